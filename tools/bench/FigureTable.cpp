/*
 * Turns measured offices into Markdown text. figureTable writes one bullet per office, then the
 * header and alignment lines, then one line per figure of the last office. row builds such a line
 * and looks the same figure up in each earlier office through find, so a figure that only an
 * earlier office has gets no line. A value that was not measured shows as a dash, which keeps the
 * number of cells in step with the header.
 */
#include "bench/FigureTable.h"

#include "bench/NumberText.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace kadrelo::bench {

namespace {

const QString None = u"—"_s;

double worst(const std::vector<double>& values) {
    return values.empty() ? 0 : *std::max_element(values.begin(), values.end());
}

// Matches on group and name and ignores the note; the first match wins. A name that carries a
// value picked from the data, such as a reading prefix, finds nothing in an office where another
// value was picked. The pointer refers into the office passed in.
const Figure* find(const OfficeFigures& office, const Figure& like) {
    for (const Figure& figure : office.figures)
        if (figure.group == like.group && figure.what == like.what)
            return &figure;
    return nullptr;
}

// For example, a median of 36.38 ms over 1819 rows gives 36.38 * 1000 / 1819 = 20.0 ms. The row
// check also keeps the division from zero.
QString perThousandRows(const Figure* figure) {
    if (!figure || !figure->perRow || figure->rows <= 0 || figure->oursMs.empty())
        return None;
    return milliseconds(median(figure->oursMs) * 1000.0 / static_cast<double>(figure->rows));
}

QString timeWithRows(const Figure* figure) {
    if (!figure || figure->oursMs.empty())
        return None;
    const QString ms = milliseconds(median(figure->oursMs));
    return figure->rows > 0 ? u"%1 (%2)"_s.arg(ms, grouped(figure->rows)) : ms;
}

QString row(const Figure& figure, const std::vector<OfficeFigures>& offices) {
    QStringList cells{figure.group,
                      figure.note.isEmpty() ? figure.what : figure.what + u" — "_s + figure.note};
    const bool measured = !figure.oursMs.empty();
    const bool bare = measured && !figure.bareMs.empty();
    const double ours = median(figure.oursMs);
    const double bareMedian = median(figure.bareMs);
    cells << (figure.rows > 0 ? grouped(figure.rows) : None);
    // A figure of one run has no worst apart from its median.
    if (!measured)
        cells << None;
    else if (figure.oursMs.size() == 1)
        cells << milliseconds(ours);
    else
        cells << u"%1 (%2)"_s.arg(milliseconds(ours), milliseconds(worst(figure.oursMs)));
    cells << (bare ? milliseconds(bareMedian) : None);
    // Both numbers divide by the bare median: ours 10, 12, 20 against bare 8, 8, 10 gives 12 / 8
    // and 20 / 8, written "1.50 (2.50)". A bare median of 0 gives a dash.
    cells << (bare && bareMedian > 0
                  ? u"%1 (%2)"_s.arg(QString::number(ours / bareMedian, 'f', 2),
                                     QString::number(worst(figure.oursMs) / bareMedian, 'f', 2))
                  : None);
    QStringList perRow;
    for (std::size_t i = 0; i + 1 < offices.size(); ++i) {
        const Figure* earlier = find(offices[i], figure);
        cells << timeWithRows(earlier);
        perRow << perThousandRows(earlier);
    }
    perRow << perThousandRows(&figure);
    cells << (figure.perRow ? perRow.join(u" → "_s) : None);
    return u"| "_s + cells.join(u" | "_s) + u" |\n"_s;
}

} // namespace

double median(std::vector<double> values) {
    if (values.empty())
        return 0;
    // The vector is a copy, so sorting leaves the caller's runs in their order. For 4, 1, 3, 2 the
    // middle pair is 2 and 3, giving 2.5.
    std::sort(values.begin(), values.end());
    const std::size_t mid = values.size() / 2;
    return values.size() % 2 ? values[mid] : (values[mid - 1] + values[mid]) / 2;
}

QString figureTable(const std::vector<OfficeFigures>& offices) {
    if (offices.empty())
        return {};
    QString text;
    QStringList labels;
    for (const OfficeFigures& office : offices) {
        text += u"- %1: %2\n"_s.arg(office.label, office.summary);
        labels << office.label;
    }
    const OfficeFigures& last = offices.back();
    // The columns must keep the order in which row appends its cells: six fixed ones, one per
    // earlier office, then the per-row costs. Three offices make nine.
    QStringList header{u"group"_s,         u"figure"_s,
                       u"rows"_s,          u"Kadrelo ms, median (worst)"_s,
                       u"bare query ms"_s, u"ratio, median (worst)"_s};
    for (std::size_t i = 0; i + 1 < offices.size(); ++i)
        header << u"%1: ms (rows)"_s.arg(offices[i].label);
    header << u"ms per 1 000 rows, %1"_s.arg(labels.join(u" → "_s));
    text += u"\n| "_s + header.join(u" | "_s) + u" |\n|"_s;
    for (qsizetype i = 0; i < header.size(); ++i)
        text += i < 2 ? u"---|"_s : u"--:|"_s;
    text += u'\n';
    for (const Figure& figure : last.figures)
        text += row(figure, offices);
    return text;
}

} // namespace kadrelo::bench
