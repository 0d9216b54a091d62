#include "lists/core/ListPrintPages.h"

#include "platform/text/TypedDate.h"

#include "startup/core/Conversions.h"
#include "startup/core/DisplayFormat.h"
#include <QRegularExpression>

#include <optional>

using namespace Qt::StringLiterals;

namespace kadrelo::lists {

namespace {

const QString TotalsMark = u"合計"_s;
const QString ChosenMark = u"○"_s;

QString cellOf(const QStringList& texts, int col) {
    return col < texts.size() ? texts[col] : QString();
}

QDate dateOf(const QList<QDate>& dates, int col) {
    return col < dates.size() ? dates[col] : QDate();
}

bool printed(const QStringList& texts, PrintedRows rows) {
    return rows != PrintedRows::Marked || cellOf(texts, 0) == ChosenMark;
}

std::vector<CellWrite> pageHeader(const ListPrintLayout& layout, const ListPrintHeader& header,
                                  int page) {
    std::vector<CellWrite> writes{
        {layout.dateCell, layout.datePrefix + formatDisplay(header.created, u"yyyy/mm/dd")},
        {layout.pageCell, u"Page "_s + QString::number(page)}};
    if (!layout.categoryCell.isEmpty())
        writes.push_back({layout.categoryCell, header.category});
    if (!layout.rangeCell.isEmpty())
        writes.push_back({layout.rangeCell, header.range});
    writes.push_back({layout.block, QString()});
    return writes;
}

void writeRecord(std::vector<CellWrite>& writes, const ListPrintLayout& layout, int slot,
                 const QStringList& texts, const QList<QDate>& dates) {
    const int firstRow = layout.firstRow + slot * layout.rowsPerRecord;
    for (const PrintCell& cell : layout.cells) {
        const QString text = printCellText(cell.kind, cellOf(texts, cell.gridColumn),
                                           dateOf(dates, cell.gridColumn));
        writes.push_back({cell.column + QString::number(firstRow + cell.rowOffset), text});
    }
    if (layout.rows == PrintedRows::AllWithTotals && cellOf(texts, 0) == TotalsMark)
        writes.push_back({layout.totalsCell + QString::number(firstRow), TotalsMark});
}

} // namespace

namespace {

struct CellPlace {
    int row = 0;    // from 1
    int column = 0; // from 0
};

int columnIndex(QStringView letters) {
    int index = 0;
    for (const QChar letter : letters)
        index = index * 26 + (letter.unicode() - u'A' + 1);
    return index - 1;
}

// "K12" → row 12, column 10; none for a range or another text.
std::optional<CellPlace> cellPlace(const QString& address) {
    static const QRegularExpression cell(u"^([A-Z]+)(\\d+)$"_s);
    const QRegularExpressionMatch match = cell.match(address);
    if (!match.hasMatch())
        return std::nullopt;
    return CellPlace{match.captured(2).toInt(), columnIndex(match.capturedView(1))};
}

} // namespace

PageBlock pageBlock(const ListPrintPage& page, const ListPrintLayout& layout) {
    const QStringList corners = layout.block.split(u':');
    const std::optional<CellPlace> first = cellPlace(corners.value(0));
    const std::optional<CellPlace> last = cellPlace(corners.value(1));
    PageBlock block;
    if (!first || !last) {
        block.others = page.writes;
        return block;
    }
    block.topLeft = corners[0];
    block.rows.assign(static_cast<std::size_t>(last->row - first->row + 1),
                      QStringList(last->column - first->column + 1));
    for (const CellWrite& write : page.writes) {
        if (write.address == layout.block)
            continue; // the matrix empties the block
        const std::optional<CellPlace> place = cellPlace(write.address);
        if (place && place->row >= first->row && place->row <= last->row &&
            place->column >= first->column && place->column <= last->column)
            block.rows[static_cast<std::size_t>(place->row - first->row)]
                      [place->column - first->column] = write.text;
        else
            block.others.push_back(write);
    }
    return block;
}

int pageRowCount(const ListPrintLayout& layout) {
    const QRegularExpressionMatch last = QRegularExpression(u"(\\d+)$"_s).match(layout.block);
    return last.hasMatch() ? last.captured(1).toInt() : 0;
}

QString listPrintArea(const ListPrintLayout& layout, int pages) {
    const QRegularExpressionMatch last = QRegularExpression(u"([A-Z]+)\\d+$"_s).match(layout.block);
    return u"$A$1:$%1$%2"_s.arg(last.captured(1)).arg(pageRowCount(layout) * pages);
}

QString rowsDown(const QString& address, int rows) {
    static const QRegularExpression cell(u"([A-Z]+)(\\d+)"_s);
    QString moved;
    qsizetype done = 0;
    for (const QRegularExpressionMatch& match : cell.globalMatch(address)) {
        moved += address.mid(done, match.capturedStart() - done);
        moved += match.captured(1) + QString::number(match.captured(2).toInt() + rows);
        done = match.capturedEnd();
    }
    return moved + address.mid(done);
}

QString printCellText(PrintCellKind kind, const QString& text, QDate date) {
    switch (kind) {
    case PrintCellKind::Text:
        return text;
    case PrintCellKind::Date: {
        // The full date kept beside the cell; a typed "yy/mm/dd" only when
        // the cell was not filled from one.
        if (!date.isValid())
            date = parseTypedDate(text).value_or(QDate());
        return formatDisplay(date, u"yyyy/mm/dd");
    }
    case PrintCellKind::Number:
        return TrimStr(ValNum(text));
    case PrintCellKind::Count:
        return formatDisplay(ValNum(text), u"#,###");
    }
    return text;
}

std::vector<ListPrintPage> listPrintPages(const ListRows& rows, const ListPrintLayout& layout,
                                          const ListPrintHeader& header) {
    std::vector<ListPrintPage> pages;
    int slot = layout.recordsPerPage;
    for (std::size_t j = 0; j < rows.texts.size(); ++j) {
        const QStringList& texts = rows.texts[j];
        if (!printed(texts, layout.rows))
            continue;
        if (slot == layout.recordsPerPage) {
            pages.push_back({pageHeader(layout, header, static_cast<int>(pages.size()) + 1), {}});
            slot = 0;
        }
        ListPrintPage& page = pages.back();
        page.records.push_back({static_cast<int>(j) + 1, page.writes.size()});
        static const QList<QDate> noDates;
        writeRecord(page.writes, layout, slot, texts,
                    j < rows.dates.size() ? rows.dates[j] : noDates);
        ++slot;
    }
    return pages;
}

} // namespace kadrelo::lists
