// A template's flat OpenDocument source read back for checks: the text of
// each cell by address, every font name it mentions, its column widths and
// row heights, its page set-up, lengths in millimetres, and every cell of
// the sheet with its spans and the font, alignment and shrinking its style
// gives it.
#pragma once

#include <QFile>
#include <QHash>
#include <QMap>
#include <QSet>
#include <QString>
#include <QXmlStreamReader>

#include <functional>
#include <optional>
#include <vector>

namespace kadrelo::fixtures {

// What a cell style gives a cell's text, its parents' settings included.
struct CellFormat {
    enum class Align { Start, Centre, End };
    QString family;
    // The size a text gets when neither its style nor a parent sets one.
    double points = 10;
    bool bold = false;
    Align align = Align::Start;
    bool shrinkToFit = false;
};

struct SheetCell {
    int column = 0; // from 0
    int row = 0;    // from 1
    QString style;
    // A span of 1 in both directions means that the cell is not merged.
    int columnsSpanned = 1;
    int rowsSpanned = 1;
    bool covered = false; // inside another cell's span
};

// Filled by read() in one pass over the XML and then only looked up. Columns count from 0 in
// SheetCell and columnName but from 1 in sum, while rows count from 1 throughout, so a caller adds
// 1 to a cell's column before summing widths. Check valid before relying on the rest.
struct TemplateSource {
    // Holds only cells with a paragraph of text. The text of a repeated cell is kept under its
    // first address.
    QMap<QString, QString> texts; // "A17" → "摘要"
    QSet<QString> fonts;
    std::vector<double> columnWidths; // A, B, …
    // A repeated row has one entry for each repetition, so the index is always the row number less
    // 1.
    std::vector<double> rowHeights;   // row 1, 2, …
    double pageWidth = 0;
    double pageHeight = 0;
    double marginTop = 0;
    double marginBottom = 0;
    double marginLeft = 0;
    double marginRight = 0;
    bool valid = false;
    QMap<QString, SheetCell> cells;     // by address, every row of a repeated row
    QHash<QString, CellFormat> formats; // cell styles by name, resolved

    // An address the source does not mention takes the style "Default", and so does a cell whose
    // style name is unknown. read() makes sure that "Default" has an entry.
    CellFormat formatOf(const QString& address) const {
        const auto at = cells.find(address);
        return formats.value(at == cells.end() ? QStringLiteral("Default") : at->style,
                             formats.value(QStringLiteral("Default")));
    }

    static QString columnName(int column) {
        QString name;
        // Letters count from 1 with no zero digit, hence the increment at the start and the -1 in
        // each step. Column 25 gives "Z"; column 26 becomes 27, gives "A", leaves 26 / 26 = 1 and
        // gives another "A", so "AA".
        for (++column; column > 0; column = (column - 1) / 26)
            name.prepend(QChar(u'A' + (column - 1) % 26));
        return name;
    }

    // "12mm", "0.5cm", "15pt" in millimetres.
    static double millimetres(QStringView length) {
        // A point is 1/72 inch, so "15pt" is 15 x 25.4 / 72, about 5.29 mm.
        const struct {
            QStringView unit;
            double mm;
        } units[] = {{u"mm", 1}, {u"cm", 10}, {u"in", 25.4}, {u"pt", 25.4 / 72}};
        for (const auto& u : units) {
            if (length.endsWith(u.unit))
                return length.chopped(u.unit.size()).toDouble() * u.mm;
        }
        // An absent attribute or a unit not listed above counts as no length.
        return 0;
    }

    // Sum of columns [first, last] or rows [first, last], counted from 1.
    static double sum(const std::vector<double>& sizes, int first, int last) {
        double total = 0;
        // A range that runs past the last size is cut off there. The first index must be at least
        // 1, since the vector is read at i - 1.
        for (int i = first; i <= last && i <= static_cast<int>(sizes.size()); ++i)
            total += sizes[i - 1];
        return total;
    }

    // An attribute by its local name, whatever its namespace; empty when absent.
    static QStringView attribute(const QXmlStreamAttributes& attributes, QStringView name) {
        for (const QXmlStreamAttribute& a : attributes) {
            // The prefix is ignored, so callers need not know which namespace an attribute belongs
            // to. The result is a view, not a copy, and is good only while the attribute's text
            // lasts.
            if (a.name() == name)
                return a.value();
        }
        return {};
    }

    // Column, row and cell styles must come before the table in the source, because widths and
    // heights are looked up as soon as a column or row is met. Cell formats are resolved only
    // after the pass, so a style may name a parent that is written later. A file that cannot be
    // opened gives an empty source with valid false.
    static TemplateSource read(const QString& path) {
        TemplateSource source;
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return source;
        QXmlStreamReader xml(&file);
        QHash<QString, double> columnStyles;
        QHash<QString, double> rowStyles;
        // Cell styles as written: their parent and the settings of their own.
        struct RawStyle {
            QString parent;
            // Optional, so that "not set" differs from a setting equal to the default: a style
            // with normal weight must override a bold parent, while one without a weight inherits
            // it.
            std::optional<QString> family;
            std::optional<double> points;
            std::optional<bool> bold;
            std::optional<CellFormat::Align> align;
            std::optional<bool> shrinkToFit;
        };
        QHash<QString, RawStyle> rawStyles;
        QString cellStyle; // the cell style being read
        // The cell style of each column, by index from 0, used for cells that name none of their
        // own.
        std::vector<QString> columnDefaults;
        int row = 0;
        // How many sheet rows the current row element stands for.
        int rowsInGroup = 1;
        int column = 0;
        QString cell;
        while (!xml.atEnd()) {
            xml.readNext();
            if (!xml.isStartElement()) {
                // The next row starts again at column A.
                if (xml.isEndElement() && xml.name() == u"table-row")
                    column = 0;
                // Once the style is closed, text or paragraph properties found elsewhere are no
                // longer taken for its settings.
                if (xml.isEndElement() &&
                    (xml.name() == u"style" || xml.name() == u"default-style"))
                    cellStyle.clear();
                continue;
            }
            const QXmlStreamAttributes a = xml.attributes();
            for (const QXmlStreamAttribute& attribute : a) {
                // Taken from every element, and the prefix match also admits longer names that
                // begin with font-name. Quotes are removed so that a quoted family and a plain one
                // count as the same font.
                if (attribute.name().startsWith(u"font-name") || attribute.name() == u"font-family")
                    source.fonts.insert(attribute.value().toString().remove(u'\''));
            }
            const QStringView name = xml.name();
            const auto repeat = [&](QStringView count) {
                // An absent count converts to 0 and is raised to 1, so an element without a repeat
                // or span stands for itself.
                return std::max(1, attribute(a, count).toInt());
            };
            if ((name == u"style" || name == u"default-style") &&
                attribute(a, u"family") == u"table-cell") {
                // A default style goes under a key of its own, where the chain of parents ends.
                cellStyle = name == u"default-style" ? QStringLiteral("#default")
                                                     : attribute(a, u"name").toString();
                RawStyle& raw = rawStyles[cellStyle];
                raw.parent = attribute(a, u"parent-style-name").toString();
                // A style without a parent inherits from the default style. The default itself is
                // left out, or it would be its own parent.
                if (raw.parent.isEmpty() && cellStyle != u"#default")
                    raw.parent = QStringLiteral("#default");
            } else if (!cellStyle.isEmpty() && name == u"text-properties") {
                RawStyle& raw = rawStyles[cellStyle];
                if (const QStringView font = attribute(a, u"font-name"); !font.isEmpty())
                    raw.family = font.toString();
                // Goes through millimetres and back to points, so a size may be given in any
                // listed unit: "15pt" becomes 5.29 mm and then 15 again.
                if (const QStringView size = attribute(a, u"font-size"); !size.isEmpty())
                    raw.points = millimetres(size) * 72 / 25.4;
                // Any weight other than "bold" is stored as false, which still overrides a bold
                // parent.
                if (const QStringView weight = attribute(a, u"font-weight"); !weight.isEmpty())
                    raw.bold = weight == u"bold";
            } else if (!cellStyle.isEmpty() && name == u"paragraph-properties") {
                const QStringView align = attribute(a, u"text-align");
                if (align == u"center")
                    rawStyles[cellStyle].align = CellFormat::Align::Centre;
                else if (align == u"end" || align == u"right")
                    rawStyles[cellStyle].align = CellFormat::Align::End;
                else if (!align.isEmpty())
                    rawStyles[cellStyle].align = CellFormat::Align::Start;
            } else if (!cellStyle.isEmpty() && name == u"table-cell-properties") {
                if (const QStringView shrink = attribute(a, u"shrink-to-fit"); !shrink.isEmpty())
                    rawStyles[cellStyle].shrinkToFit = shrink == u"true";
            } else if (name == u"style" && attribute(a, u"family") == u"table-column") {
                const QString style = attribute(a, u"name").toString();
                // The width stands on the child element, so the reader steps into it once the
                // style's name has been copied.
                xml.readNextStartElement();
                columnStyles[style] = millimetres(attribute(xml.attributes(), u"column-width"));
            } else if (name == u"style" && attribute(a, u"family") == u"table-row") {
                const QString style = attribute(a, u"name").toString();
                xml.readNextStartElement();
                rowStyles[style] = millimetres(attribute(xml.attributes(), u"row-height"));
            } else if (name == u"page-layout-properties") {
                // Each page layout met overwrites the one before, so the last in the source
                // stands.
                source.pageWidth = millimetres(attribute(a, u"page-width"));
                source.pageHeight = millimetres(attribute(a, u"page-height"));
                source.marginTop = millimetres(attribute(a, u"margin-top"));
                source.marginBottom = millimetres(attribute(a, u"margin-bottom"));
                source.marginLeft = millimetres(attribute(a, u"margin-left"));
                source.marginRight = millimetres(attribute(a, u"margin-right"));
            } else if (name == u"table-column") {
                // A repeated column is stored once for each repetition, keeping the index equal to
                // the column number. A style without a known width gives 0.
                for (int i = repeat(u"number-columns-repeated"); i > 0; --i) {
                    source.columnWidths.push_back(
                        columnStyles.value(attribute(a, u"style-name").toString()));
                    const QStringView fallback = attribute(a, u"default-cell-style-name");
                    columnDefaults.push_back(fallback.isEmpty() ? QStringLiteral("Default")
                                                                : fallback.toString());
                }
            } else if (name == u"table-row") {
                rowsInGroup = repeat(u"number-rows-repeated");
                for (int i = 0; i < rowsInGroup; ++i)
                    source.rowHeights.push_back(
                        rowStyles.value(attribute(a, u"style-name").toString()));
                // The first row of the group: with 5 rows before it and 3 repeats, the list holds
                // 8 heights and the row is 8 - 3 + 1 = 6.
                row = static_cast<int>(source.rowHeights.size()) - rowsInGroup + 1;
            } else if (name == u"table-cell" || name == u"covered-table-cell") {
                cell = columnName(column) + QString::number(row);
                const int columns = repeat(u"number-columns-repeated");
                for (int c = column; c < column + columns; ++c) {
                    const QStringView style = attribute(a, u"style-name");
                    // The cell's own style comes first, then its column's default, then "Default"
                    // for a cell beyond the declared columns.
                    SheetCell sheetCell{c,
                                        row,
                                        style.isEmpty()
                                            ? (c < static_cast<int>(columnDefaults.size())
                                                   ? columnDefaults[static_cast<std::size_t>(c)]
                                                   : QStringLiteral("Default"))
                                            : style.toString(),
                                        repeat(u"number-columns-spanned"),
                                        repeat(u"number-rows-spanned"),
                                        name == u"covered-table-cell"};
                    // A cell repeated over 4 columns in a row repeated 3 times becomes 12 entries,
                    // each with its own column and row.
                    for (int r = row; r < row + rowsInGroup; ++r) {
                        sheetCell.row = r;
                        source.cells[columnName(c) + QString::number(r)] = sheetCell;
                    }
                }
                // Covered cells advance the column too. After a cell in A spanning three columns
                // and its two covered cells, the next one is D.
                column += columns;
            } else if (name == u"p") {
                // Child elements are included because part of a paragraph may sit in a span of its
                // own. Several paragraphs of one cell are joined without a break.
                source.texts[cell] += xml.readElementText(QXmlStreamReader::IncludeChildElements);
            }
        }
        // False after an XML error, even though whatever was read up to that point is still
        // returned.
        source.valid = !xml.hasError();
        // Each style's settings over its parents', the default style's last.
        const std::function<CellFormat(const QString&, int)> resolve = [&](const QString& style,
                                                                           int depth) {
            const auto raw = rawStyles.find(style);
            // An unknown style gives the plain defaults, and the depth limit ends the recursion if
            // styles name each other as parents.
            if (raw == rawStyles.end() || depth > 16)
                return CellFormat{};
            CellFormat format =
                raw->parent.isEmpty() ? CellFormat{} : resolve(raw->parent, depth + 1);
            // A style that sets only bold, under a parent with 11 points, comes out as 11 points
            // and bold.
            format.family = raw->family.value_or(format.family);
            format.points = raw->points.value_or(format.points);
            format.bold = raw->bold.value_or(format.bold);
            format.align = raw->align.value_or(format.align);
            format.shrinkToFit = raw->shrinkToFit.value_or(format.shrinkToFit);
            return format;
        };
        for (auto it = rawStyles.cbegin(); it != rawStyles.cend(); ++it)
            source.formats[it.key()] = resolve(it.key(), 0);
        // Gives formatOf its last resort even when the source has no style of that name.
        if (!source.formats.contains(QStringLiteral("Default")))
            source.formats[QStringLiteral("Default")] = resolve(QStringLiteral("#default"), 0);
        return source;
    }
};

} // namespace kadrelo::fixtures
