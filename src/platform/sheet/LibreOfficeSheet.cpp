/*
 * Reads and changes the worksheet "Sheet1" of one open Calc document through UNO. A public method
 * turns its address into zero-based positions and does its office work in a callback given to run,
 * which passes it to the session. Construction finds the sheet and its column count, which the
 * address parsing needs, and destruction closes the document. Number formats are handled by their
 * keys in the document, and what is learned about a key is kept for later calls. Single cells are
 * written one by one, while tables go through writeBlock in large pieces.
 */
#include "platform/sheet/LibreOfficeSheet.h"

#include "platform/sheet/CalcValues.h"
#include "platform/sheet/CellInput.h"
#include "platform/sheet/DocumentArguments.h"
#include "platform/sheet/FormulaShift.h"
#include "platform/sheet/FormulaText.h"
#include "platform/sheet/OfficeSession.h"
#include "platform/sheet/SheetError.h"
#include "platform/sheet/UnoValues.h"

#include <com/sun/star/container/XIndexAccess.hpp>
#include <com/sun/star/container/XNameAccess.hpp>
#include <com/sun/star/frame/XStorable.hpp>
#include <com/sun/star/lang/Locale.hpp>
#include <com/sun/star/sheet/CellFlags.hpp>
#include <com/sun/star/sheet/XCalculatable.hpp>
#include <com/sun/star/sheet/XCellRangeAddressable.hpp>
#include <com/sun/star/sheet/XCellRangeData.hpp>
#include <com/sun/star/sheet/XCellRangeMovement.hpp>
#include <com/sun/star/sheet/XCellRangesQuery.hpp>
#include <com/sun/star/sheet/XPrintAreas.hpp>
#include <com/sun/star/sheet/XSheetCellCursor.hpp>
#include <com/sun/star/sheet/XSheetCellRanges.hpp>
#include <com/sun/star/sheet/XSheetOperation.hpp>
#include <com/sun/star/sheet/XSpreadsheetDocument.hpp>
#include <com/sun/star/sheet/XUniqueCellFormatRangesSupplier.hpp>
#include <com/sun/star/sheet/XUsedAreaCursor.hpp>
#include <com/sun/star/style/XStyleFamiliesSupplier.hpp>
#include <com/sun/star/table/BorderLine2.hpp>
#include <com/sun/star/table/CellContentType.hpp>
#include <com/sun/star/table/XColumnRowRange.hpp>
#include <com/sun/star/text/XText.hpp>
#include <com/sun/star/util/NumberFormat.hpp>
#include <com/sun/star/util/XCloseable.hpp>
#include <com/sun/star/util/XNumberFormatTypes.hpp>
#include <com/sun/star/util/XNumberFormatsSupplier.hpp>

#include <QFile>

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

using namespace Qt::StringLiterals;
using css::uno::Any;
using css::uno::Reference;
using css::uno::UNO_QUERY_THROW;

namespace kadrelo::sheet {

namespace {

rtl::OUString borderProperty(Edge edge) {
    return edge == Edge::Top ? rtl::OUString("TopBorder") : rtl::OUString("BottomBorder");
}

// Whether Calc could read a text as a number, date, time, truth value or
// formula: only then does it give the cell the text format.
bool calcMightInterpret(const QString& text) {
    static const QString starts = u"=+-'@"_s;
    if (!text.isEmpty() && starts.contains(text.front()))
        return true;
    for (QChar c : text) {
        // One digit anywhere is enough, so "Room 5" counts too. A needless yes costs only some
        // extra format work, while a wrong no would leave a cell with a changed format. isDigit
        // also accepts full-width digits.
        if (c.isDigit())
            return true;
    }
    const QString word = text.trimmed();
    return word.compare(u"TRUE"_s, Qt::CaseInsensitive) == 0 ||
           word.compare(u"FALSE"_s, Qt::CaseInsensitive) == 0;
}

css::lang::Locale english() {
    return css::lang::Locale("en", "US", rtl::OUString());
}

} // namespace

// An object whose constructor throws gets no destructor call. The document is therefore closed
// here before a SheetError leaves, or it would stay open in the office.
LibreOfficeSheet::LibreOfficeSheet(OfficeSession& session,
                                   Reference<css::lang::XComponent> document)
    : m_session(session), m_document(std::move(document)) {
    bool found = false;
    try {
        found = findSheet();
    } catch (const SheetError&) {
        closeQuietly();
        throw;
    }
    if (!found) {
        closeQuietly();
        throw SheetError(u"ワークシート「Sheet1」がありません。"_s);
    }
}

bool LibreOfficeSheet::findSheet() {
    bool found = false;
    run(u"ワークシートの確認"_s, [&] {
        const auto sheets =
            Reference<css::sheet::XSpreadsheetDocument>(m_document, UNO_QUERY_THROW)->getSheets();
        found = sheets->hasByName("Sheet1");
        // This leaves only the callback; found carries the answer out, and the members below stay
        // unset.
        if (!found)
            return;
        m_sheet.set(sheets->getByName("Sheet1"), UNO_QUERY_THROW);
        // Print areas and copies name their sheet by number inside an address structure, so the
        // index is kept beside the sheet itself.
        m_sheetIndex = Reference<css::sheet::XCellRangeAddressable>(m_sheet, UNO_QUERY_THROW)
                           ->getRangeAddress()
                           .Sheet;
        // This is the column limit for range and shiftFormula, so it must be set before an address
        // is parsed or a formula is moved.
        m_columnCount = Reference<css::table::XColumnRowRange>(m_sheet, UNO_QUERY_THROW)
                            ->getColumns()
                            ->getCount();
    });
    return found;
}

LibreOfficeSheet::~LibreOfficeSheet() {
    closeQuietly();
}

// Used by the destructor and by the failing constructor. A SheetError from closing must not leave
// the one or replace the error already under way in the other.
void LibreOfficeSheet::closeQuietly() noexcept {
    try {
        close();
    } catch (const SheetError&) {
        // The office has gone, and the document with it.
    }
}

void LibreOfficeSheet::close() {
    run(u"ブックを閉じる"_s, [&] {
        // Plain UNO_QUERY gives an empty reference when the interface is absent, which selects
        // dispose. With close(true), a party that vetoes the closing takes over the duty to close
        // the document later.
        const Reference<css::util::XCloseable> closeable(m_document, css::uno::UNO_QUERY);
        if (closeable.is())
            closeable->close(true);
        else
            m_document->dispose();
    });
}

// All office work of this class passes through here. The helpers below that touch UNO objects
// (cells, firstCell, rows, pageStyle, formats and the format key lookups) do not call run
// themselves, so call them only from inside a callback given to run.
void LibreOfficeSheet::run(const QString& step, const std::function<void()>& work) const {
    m_session.call(step, work);
}

// This is parsing only, with the stored column count as the limit, so the methods that call it
// before run find a bad address before any office work begins.
CellRange LibreOfficeSheet::range(const QString& address) const {
    return CellRange::parse(address, m_columnCount);
}

LibreOfficeSheet::Properties LibreOfficeSheet::cells(const CellRange& where) const {
    return Properties(m_sheet->getCellRangeByPosition(where.firstColumn, where.firstRow,
                                                      where.lastColumn, where.lastRow),
                      UNO_QUERY_THROW);
}

// The reading methods built on this report the top left cell of a range; cells further on may look
// different.
LibreOfficeSheet::Properties LibreOfficeSheet::firstCell(const QString& address) const {
    const CellRange where = range(address);
    return Properties(m_sheet->getCellByPosition(where.firstColumn, where.firstRow),
                      UNO_QUERY_THROW);
}

// The rows come from the block's own row collection, so its columns make no difference to which
// rows are meant. Callers with row numbers alone pass column 0.
LibreOfficeSheet::Properties LibreOfficeSheet::rows(const CellRange& where) const {
    const Reference<css::table::XColumnRowRange> block(
        m_sheet->getCellRangeByPosition(where.firstColumn, where.firstRow, where.lastColumn,
                                        where.lastRow),
        UNO_QUERY_THROW);
    return Properties(block->getRows(), UNO_QUERY_THROW);
}

// A sheet knows its page style only by name, and the style itself lives in the document's
// "PageStyles" family. A change made through the result therefore reaches every sheet that uses
// the same style.
LibreOfficeSheet::Properties LibreOfficeSheet::pageStyle() const {
    rtl::OUString name;
    Properties(m_sheet, UNO_QUERY_THROW)->getPropertyValue("PageStyle") >>= name;
    const auto families = Reference<css::style::XStyleFamiliesSupplier>(m_document, UNO_QUERY_THROW)
                              ->getStyleFamilies();
    const Reference<css::container::XNameAccess> pageStyles(families->getByName("PageStyles"),
                                                            UNO_QUERY_THROW);
    return Properties(pageStyles->getByName(name), UNO_QUERY_THROW);
}

// The collection is fetched on first use and then kept, since the key lookups below ask for it
// again and again.
Reference<css::util::XNumberFormats> LibreOfficeSheet::formats() const {
    if (!m_formats.is())
        m_formats = Reference<css::util::XNumberFormatsSupplier>(m_document, UNO_QUERY_THROW)
                        ->getNumberFormats();
    return m_formats;
}

sal_Int32 LibreOfficeSheet::formatKey(const QString& format) const {
    // Format codes are read as English ones, whatever the office's locale.
    if (const auto found = m_formatKeys.constFind(format); found != m_formatKeys.cend())
        return *found;
    // queryKey answers -1 when the document does not have the code yet; only then is it added.
    // Either way the key is remembered, so a format used for thousands of cells is looked up once.
    sal_Int32 key = formats()->queryKey(toUno(format), english(), false);
    if (key == -1)
        key = formats()->addNew(toUno(format), english());
    m_formatKeys.insert(format, key);
    return key;
}

bool LibreOfficeSheet::isTextFormat(sal_Int32 key) const {
    if (const auto found = m_textKeys.constFind(key); found != m_textKeys.cend())
        return *found;
    const auto type = formats()->getByKey(key)->getPropertyValue("Type").get<sal_Int16>();
    // The type is a set of bits. A text format defined by a user carries a further bit beside
    // TEXT, so a test for equality would miss it.
    const bool text = (type & css::util::NumberFormat::TEXT) != 0;
    m_textKeys.insert(key, text);
    return text;
}

bool LibreOfficeSheet::isGeneralFormat(sal_Int32 key) const {
    if (const auto found = m_generalKeys.constFind(key); found != m_generalKeys.cend())
        return *found;
    // Each locale has a general format of its own. The key is compared with the standard one of
    // its own locale, so a cell formatted under another language is still recognised as general.
    const auto locale =
        formats()->getByKey(key)->getPropertyValue("Locale").get<css::lang::Locale>();
    const bool general = Reference<css::util::XNumberFormatTypes>(formats(), UNO_QUERY_THROW)
                             ->getStandardIndex(locale) == key;
    m_generalKeys.insert(key, general);
    return general;
}

// Writes the same text to every cell of the range. The text is interpreted once, but what is
// stored depends on the format each cell already has, so numbers and texts go cell by cell.
void LibreOfficeSheet::setCell(const QString& address, const QString& text) {
    const CellRange where = range(address);
    const CellInput input = CellInput::read(text);
    run(u"セル "_s + address + u" への書き込み"_s, [&] {
        if (input.kind == CellInput::Kind::Empty) {
            // One call for the whole range; formats stay as they are.
            using namespace css::sheet::CellFlags;
            Reference<css::sheet::XSheetOperation>(
                m_sheet->getCellRangeByPosition(where.firstColumn, where.firstRow, where.lastColumn,
                                                where.lastRow),
                UNO_QUERY_THROW)
                ->clearContents(VALUE | DATETIME | STRING | FORMULA);
            return;
        }
        for (int row = where.firstRow; row <= where.lastRow; ++row) {
            for (int column = where.firstColumn; column <= where.lastColumn; ++column) {
                const auto cell = m_sheet->getCellByPosition(column, row);
                switch (input.kind) {
                case CellInput::Kind::Empty: // cleared above
                    break;
                case CellInput::Kind::Number: {
                    const Properties properties(cell, UNO_QUERY_THROW);
                    const auto key = properties->getPropertyValue("NumberFormat").get<sal_Int32>();
                    // A cell with the text format takes the characters as they were given.
                    // setString does not interpret them, so the cell holds a text and not the
                    // number.
                    if (isTextFormat(key)) {
                        Reference<css::text::XText>(cell, UNO_QUERY_THROW)->setString(toUno(text));
                        break;
                    }
                    cell->setValue(input.number);
                    // A format that the spelling of the number implies is set only where the cell
                    // is still general. A format chosen in the template wins.
                    if (!input.impliedFormat.isEmpty() && isGeneralFormat(key))
                        properties->setPropertyValue("NumberFormat",
                                                     Any(formatKey(input.impliedFormat)));
                    break;
                }
                case CellInput::Kind::Text: {
                    const Reference<css::text::XText> textCell(cell, UNO_QUERY_THROW);
                    // A text without digits, special first character or truth value needs this one
                    // call and no look at the format.
                    if (!calcMightInterpret(input.text)) {
                        textCell->setString(toUno(input.text));
                        break;
                    }
                    // Calc gives a text that it could have read as a number
                    // or formula the text format "@"; the cell keeps its own,
                    // so a number written there later shows as the template says.
                    const Properties properties(cell, UNO_QUERY_THROW);
                    // The format must be read before setString, which may replace it. It is
                    // written back only if it did change.
                    const Any format = properties->getPropertyValue("NumberFormat");
                    textCell->setString(toUno(input.text));
                    if (properties->getPropertyValue("NumberFormat") != format)
                        properties->setPropertyValue("NumberFormat", format);
                    break;
                }
                }
            }
        }
    });
}

// Writes a table of texts with its top left corner at the first cell of the address. The rows may
// differ in length: the longest sets the width, and writeBlock fills the shorter ones with empty
// texts, so cells to their right within the width are written as well.
void LibreOfficeSheet::setCells(const QString& topLeft, const std::vector<QStringList>& rows) {
    const CellRange start = range(topLeft);
    qsizetype width = 0;
    for (const QStringList& texts : rows)
        width = std::max(width, texts.size());
    // With no rows or only empty ones there is no block to write, and the sheet stays untouched.
    if (rows.empty() || width == 0)
        return;
    const CellRange whole =
        CellRange::block(start.firstRow, start.firstColumn, static_cast<int>(rows.size()),
                         static_cast<int>(width), m_columnCount);
    // In parts, so that no single call into the office runs long.
    constexpr int RowsPerCall = 8000;
    // For 20000 rows, first takes the values 0, 8000 and 16000, and the parts hold 8000, 8000 and
    // 4000 rows. The same number places the part on the sheet and finds its texts in the table. If
    // a later part fails, the earlier ones stay written.
    for (int first = 0; first < whole.rowCount(); first += RowsPerCall) {
        const int count = std::min(RowsPerCall, whole.rowCount() - first);
        writeBlock(CellRange{whole.firstRow + first, whole.firstColumn,
                             whole.firstRow + first + count - 1, whole.lastColumn},
                   rows, first);
    }
}

// Writes one part of a table: it reads the formats of the cells, prepares values and wanted
// formats in memory, stores all values in one call and then sets the formats. firstText is the
// index in rows of the block's first row; the block and the texts must reach equally far.
void LibreOfficeSheet::writeBlock(const CellRange& block, const std::vector<QStringList>& rows,
                                  int firstText) {
    const int rowCount = block.rowCount();
    const int columnCount = block.lastColumn - block.firstColumn + 1;
    // Index of a cell in the flat vectors, row after row, counted from the block's corner. With 3
    // columns, row 2 and column 1 give 2 * 3 + 1 = 7. at(rowCount, 0) is one past the last cell
    // and so the number of cells.
    const auto at = [&](int row, int column) {
        return static_cast<std::size_t>(row) * static_cast<std::size_t>(columnCount) +
               static_cast<std::size_t>(column);
    };
    run(u"セル "_s + block.absoluteText() + u" への書き込み"_s, [&] {
        const auto cellBlock = m_sheet->getCellRangeByPosition(block.firstColumn, block.firstRow,
                                                               block.lastColumn, block.lastRow);
        // The formats the cells have now, from the block's groups of alike cells.
        std::vector<sal_Int32> keys(at(rowCount, 0));
        const Reference<css::container::XIndexAccess> groups =
            Reference<css::sheet::XUniqueCellFormatRangesSupplier>(cellBlock, UNO_QUERY_THROW)
                ->getUniqueCellFormatRanges();
        // Cells with the same formatting come as one group, so the office is asked once per group
        // for the key instead of once per cell.
        for (sal_Int32 group = 0; group < groups->getCount(); ++group) {
            const Reference<css::sheet::XSheetCellRanges> ranges(groups->getByIndex(group),
                                                                 UNO_QUERY_THROW);
            const auto key = Properties(ranges, UNO_QUERY_THROW)
                                 ->getPropertyValue("NumberFormat")
                                 .get<sal_Int32>();
            // The areas are in sheet positions, while keys counts from the corner of the block,
            // hence the subtraction below.
            for (const auto& area : ranges->getRangeAddresses()) {
                for (sal_Int32 row = area.StartRow; row <= area.EndRow; ++row)
                    for (sal_Int32 column = area.StartColumn; column <= area.EndColumn; ++column)
                        keys[at(row - block.firstRow, column - block.firstColumn)] = key;
            }
        }
        // Calc gives a text it could have read as a number the text format,
        // and a grouped number takes the grouped format as setCell says; each
        // cell's format afterwards, where it must be set.
        std::vector<std::optional<sal_Int32>> formatsAfter(keys.size());
        css::uno::Sequence<css::uno::Sequence<Any>> data(rowCount);
        auto* dataRows = data.getArray();
        for (int row = 0; row < rowCount; ++row) {
            const QStringList& texts = rows[static_cast<std::size_t>(firstText + row)];
            // setDataArray takes data of exactly the size of the range, so each row gets the full
            // width even when its list is shorter.
            dataRows[row].realloc(columnCount);
            auto* values = dataRows[row].getArray();
            for (int column = 0; column < columnCount; ++column) {
                // value gives an empty string past the end of the list, where operator[] would not
                // be allowed.
                const QString text = texts.value(column);
                const sal_Int32 key = keys[at(row, column)];
                const CellInput input = CellInput::read(text);
                auto& formatAfter = formatsAfter[at(row, column)];
                // A number is handed over as a number, so Calc has nothing to interpret. In a cell
                // with the text format it goes on below as a text, as in setCell.
                if (input.kind == CellInput::Kind::Number && !isTextFormat(key)) {
                    values[column] <<= input.number;
                    if (!input.impliedFormat.isEmpty() && isGeneralFormat(key))
                        formatAfter = formatKey(input.impliedFormat);
                    continue;
                }
                values[column] <<= toUno(text);
                // The cell's present key is noted to be set again after the write. A cell that has
                // the text format already loses nothing and needs no entry.
                if (calcMightInterpret(text) && !isTextFormat(key))
                    formatAfter = key;
            }
        }
        // The values must go in before the formats, because this call may itself change the format
        // of a cell. Formats set earlier could be lost again.
        Reference<css::sheet::XCellRangeData>(cellBlock, UNO_QUERY_THROW)->setDataArray(data);
        // Formats are set down each column, a run of alike cells at a time.
        for (int column = 0; column < columnCount; ++column) {
            for (int row = 0; row < rowCount;) {
                const auto format = formatsAfter[at(row, column)];
                // Cells without a wanted format compare equal as well, so they form runs that are
                // passed over. Down a column with the keys 7, 7, none, none, 7 the runs are rows 0
                // to 1, 2 to 3 and 4, and only two calls are made.
                int last = row;
                while (last + 1 < rowCount && formatsAfter[at(last + 1, column)] == format)
                    ++last;
                if (format) {
                    const int sheetColumn = block.firstColumn + column;
                    cells(CellRange{block.firstRow + row, sheetColumn, block.firstRow + last,
                                    sheetColumn})
                        ->setPropertyValue("NumberFormat", Any(*format));
                }
                row = last + 1;
            }
        }
    });
}

// The formula is meant for the first cell of the range, and every other cell gets it moved by its
// distance from there. "=A1*2" written to B1:B3 gives =A1*2, =A2*2 and =A3*2.
void LibreOfficeSheet::setFormula(const QString& address, const QString& formula) {
    const CellRange where = range(address);
    run(u"セル "_s + address + u" への式の書き込み"_s, [&] {
        for (int row = where.firstRow; row <= where.lastRow; ++row) {
            for (int column = where.firstColumn; column <= where.lastColumn; ++column) {
                const QString moved = shiftFormula(formula, row - where.firstRow,
                                                   column - where.firstColumn, m_columnCount);
                // setFormula expects semicolons between arguments, so the text is changed to that
                // notation just before the call.
                m_sheet->getCellByPosition(column, row)->setFormula(toUno(toApiFormula(moved)));
            }
        }
    });
}

// Copies whole rows, with their heights and hidden state, over the rows that start at the
// destination. Of the destination only the first row counts; the number of rows comes from the
// source.
void LibreOfficeSheet::copyRows(const QString& sourceRows, const QString& destination) {
    const CellRange source = range(sourceRows);
    if (!source.wholeRows)
        throw SheetError(u"行の番地ではありません: "_s + sourceRows);
    const int target = range(destination).firstRow;
    // Rows count from 0, so the sum is the row after the last copied one. It may equal MaxRows
    // when the copy ends on the last row of the sheet.
    if (target + source.rowCount() > MaxRows)
        throw SheetError(u"複写先がシートに収まりません: "_s + destination);
    run(u"行 "_s + sourceRows + u" の複写"_s, [&] {
        // Calc copies the cells only: heights and hidden rows are read first
        // (an overlapping copy changes them) and set on the copies in runs
        // of alike rows. The copy reaches as far right as anything on the
        // sheet does: all 1024 columns would make this and every later step
        // many times slower for nothing.
        struct Look {
            sal_Int32 height = 0;
            // Rows count as hidden until the query for visible cells names them.
            bool shown = false;
            // Two rows fall into one run only if both height and visibility agree.
            bool operator==(const Look&) const = default;
        };
        std::vector<Look> looks(source.rowCount());
        const auto allRows =
            Reference<css::table::XColumnRowRange>(m_sheet, UNO_QUERY_THROW)->getRows();
        for (int offset = 0; offset < source.rowCount(); ++offset) {
            looks[offset].height =
                Properties(allRows->getByIndex(source.firstRow + offset), UNO_QUERY_THROW)
                    ->getPropertyValue("Height")
                    .get<sal_Int32>();
        }
        // One cell per row, in the first column, is enough to ask which rows are shown. The answer
        // comes as areas in sheet positions: for source rows 18 to 28, which are 17 to 27 here, an
        // area from 17 to 19 marks the looks 0 to 2.
        const Reference<css::sheet::XCellRangesQuery> query(
            m_sheet->getCellRangeByPosition(0, source.firstRow, 0, source.lastRow),
            UNO_QUERY_THROW);
        for (const auto& visible : query->queryVisibleCells()->getRangeAddresses()) {
            for (sal_Int32 row = visible.StartRow; row <= visible.EndRow; ++row)
                looks[row - source.firstRow].shown = true;
        }
        const auto cursor = m_sheet->createCursor();
        // With false the cursor moves to the last used cell instead of stretching up to it. The
        // end column of its address is then the last used column of the sheet.
        Reference<css::sheet::XUsedAreaCursor>(cursor, UNO_QUERY_THROW)->gotoEndOfUsedArea(false);
        const sal_Int32 lastUsedColumn =
            Reference<css::sheet::XCellRangeAddressable>(cursor, UNO_QUERY_THROW)
                ->getRangeAddress()
                .EndColumn;
        // The target is given by its top left cell alone. The office adjusts relative references
        // in the copied formulas itself, so shiftFormula is not needed here.
        Reference<css::sheet::XCellRangeMovement>(m_sheet, UNO_QUERY_THROW)
            ->copyRange(css::table::CellAddress(m_sheetIndex, 0, target),
                        css::table::CellRangeAddress(m_sheetIndex, 0, source.firstRow,
                                                     lastUsedColumn, source.lastRow));
        for (std::size_t first = 0; first < looks.size();) {
            std::size_t last = first;
            while (last + 1 < looks.size() && looks[last + 1] == looks[first])
                ++last;
            // Inside this loop the local name run hides the method run.
            const Properties run = rows(
                CellRange{target + static_cast<int>(first), 0, target + static_cast<int>(last), 0});
            run->setPropertyValue("Height", Any(looks[first].height));
            // Visibility is set in both cases, since a target row may have been hidden before the
            // copy.
            run->setPropertyValue("IsVisible", Any(looks[first].shown));
            first = last + 1;
        }
    });
}

void LibreOfficeSheet::setNumberFormat(const QString& address, const QString& format) {
    const CellRange where = range(address);
    // formatKey may ask the office for the key or add a new format, so it is called inside the
    // callback.
    run(u"セル "_s + address + u" の表示形式"_s,
        [&] { cells(where)->setPropertyValue("NumberFormat", Any(formatKey(format))); });
}

void LibreOfficeSheet::setFontSize(const QString& address, double size) {
    const CellRange where = range(address);
    // The character height properties are of type float, so the size is converted before it goes
    // into the Any.
    const Any height(static_cast<float>(size));
    run(u"セル "_s + address + u" の文字の大きさ"_s, [&] {
        const Properties properties = cells(where);
        properties->setPropertyValue("CharHeight", height);
        // Calc keeps separate sizes for western, Asian and complex scripts. With only the first
        // one set, Japanese text in the cell would keep its old size.
        properties->setPropertyValue("CharHeightAsian", height);
        properties->setPropertyValue("CharHeightComplex", height);
    });
}

void LibreOfficeSheet::setBorder(const QString& address, Edge edge, BorderLine line) {
    CellRange where = range(address);
    // The range shrinks to the row at the wanted edge. For the bottom edge of B2:D5 only B5:D5
    // gets the line; otherwise every row of the range would be underlined.
    if (edge == Edge::Top)
        where.lastRow = where.firstRow;
    else
        where.firstRow = where.lastRow;
    run(u"セル "_s + address + u" の罫線"_s,
        [&] { cells(where)->setPropertyValue(borderProperty(edge), Any(toCalcLine(line))); });
}

// Takes the height in points and stores it in hundredths of a millimetre. Zero or less hides the
// rows and leaves their stored height alone, while a positive height also shows rows that were
// hidden.
void LibreOfficeSheet::setRowHeight(const QString& address, double height) {
    const CellRange where = range(address);
    run(u"行 "_s + address + u" の高さ"_s, [&] {
        const Properties properties = rows(where);
        if (height <= 0) {
            properties->setPropertyValue("IsVisible", Any(false));
        } else {
            properties->setPropertyValue("Height", Any(hundredthMm(height)));
            properties->setPropertyValue("IsVisible", Any(true));
        }
    });
}

void LibreOfficeSheet::hideRows(const QString& address) {
    setRowHeight(address, 0);
}

void LibreOfficeSheet::startPage(const QString& address) {
    const CellRange where = range(address);
    run(u"行 "_s + address + u" の改ページ"_s, [&] {
        // Only the first row of the address gets the break, which falls above it. With the whole
        // range, each of its rows would begin a page.
        rows(CellRange{where.firstRow, 0, where.firstRow, 0})
            ->setPropertyValue("IsStartOfNewPage", Any(true));
    });
}

void LibreOfficeSheet::setPrintArea(const QString& address) {
    const CellRange where = range(address);
    run(u"印刷範囲 "_s + address, [&] {
        // setPrintAreas replaces the areas the sheet had, so afterwards this one is the only one.
        Reference<css::sheet::XPrintAreas>(m_sheet, UNO_QUERY_THROW)
            ->setPrintAreas(sequenceOf(
                {css::table::CellRangeAddress(m_sheetIndex, where.firstColumn, where.firstRow,
                                              where.lastColumn, where.lastRow)}));
    });
}

void LibreOfficeSheet::centerPage() {
    run(u"ページの中央寄せ"_s, [&] {
        // Centring belongs to the page style and not to the sheet, so other sheets with the same
        // style are centred too.
        const Properties style = pageStyle();
        style->setPropertyValue("CenterHorizontally", Any(true));
        style->setPropertyValue("CenterVertically", Any(true));
    });
}

void LibreOfficeSheet::setLeftMargin(double margin) {
    run(u"左余白"_s,
        [&] { pageStyle()->setPropertyValue("LeftMargin", Any(hundredthMm(margin))); });
}

void LibreOfficeSheet::recalculate() {
    // calculateAll works out every formula again, not only those whose inputs are known to have
    // changed.
    run(u"再計算"_s,
        [&] { Reference<css::sheet::XCalculatable>(m_document, UNO_QUERY_THROW)->calculateAll(); });
}

void LibreOfficeSheet::exportPdf(const QString& path) {
    // The old file goes first because store judges success by the file it finds: an earlier PDF
    // left in place could pass for the new one.
    if (QFileInfo::exists(path) && !QFile::remove(path))
        throw SheetError(u"古い PDF を消せません: "_s + path);
    store(path, u"calc_pdf_Export"_s, true);
}

void LibreOfficeSheet::saveCopyAsXls(const QString& path) {
    // Unlike exportPdf, this refuses an existing file. That also keeps the size check in store
    // from being met by an old one.
    if (QFileInfo::exists(path))
        throw SheetError(u"ファイルが既にあります: "_s + path);
    store(path, u"MS Excel 97"_s, false);
}

// storeToURL writes a copy, and the open document keeps its own location and can be worked on
// further. The check after the call covers two cases at once, because QFileInfo gives size 0 for a
// missing file as well as for an empty one.
void LibreOfficeSheet::store(const QString& path, const QString& filter, bool overwrite) {
    run(u"ファイル "_s + path + u" の書き出し"_s, [&] {
        Reference<css::frame::XStorable>(m_document, UNO_QUERY_THROW)
            ->storeToURL(fileUrl(path), storeArguments(filter, overwrite));
    });
    // Some filters report a file they could not write as success.
    if (QFileInfo(path).size() <= 0)
        throw SheetError(u"ファイルを書けませんでした: "_s + path);
}

// Reads the first cell of the address. An empty cell matches none of the three cases and leaves
// the content as it was constructed.
CellContent LibreOfficeSheet::cell(const QString& address) const {
    const CellRange where = range(address);
    CellContent content;
    run(u"セル "_s + address + u" の読み取り"_s, [&] {
        const auto cell = m_sheet->getCellByPosition(where.firstColumn, where.firstRow);
        switch (cell->getType()) {
        case css::table::CellContentType_VALUE:
            content.kind = CellContent::Kind::Number;
            content.number = cell->getValue();
            break;
        case css::table::CellContentType_TEXT:
            content.kind = CellContent::Kind::Text;
            content.text = fromUno(Reference<css::text::XText>(cell, UNO_QUERY_THROW)->getString());
            break;
        case css::table::CellContentType_FORMULA:
            content.kind = CellContent::Kind::Formula;
            // For a formula cell its text is returned and not its result, with commas between the
            // arguments again as setFormula takes them.
            content.formula = fromApiFormula(fromUno(cell->getFormula()));
            break;
        default:
            break;
        }
    });
    return content;
}

QString LibreOfficeSheet::numberFormat(const QString& address) const {
    QString format;
    run(u"セル "_s + address + u" の表示形式の読み取り"_s, [&] {
        const sal_Int32 key = firstCell(address)->getPropertyValue("NumberFormat").get<sal_Int32>();
        // The general format is spelled differently from one language to another, so it is
        // recognised by its key and reported under one fixed name.
        if (isGeneralFormat(key)) {
            format = QString::fromUtf16(GeneralFormat);
            return;
        }
        format = fromUno(
            formats()->getByKey(key)->getPropertyValue("FormatString").get<rtl::OUString>());
    });
    return format;
}

FontSizes LibreOfficeSheet::fontSizes(const QString& address) const {
    FontSizes sizes;
    run(u"セル "_s + address + u" の文字の大きさの読み取り"_s, [&] {
        const Properties cell = firstCell(address);
        sizes.western = cell->getPropertyValue("CharHeight").get<float>();
        sizes.asian = cell->getPropertyValue("CharHeightAsian").get<float>();
    });
    return sizes;
}

BorderLine LibreOfficeSheet::border(const QString& address, Edge edge) const {
    css::table::BorderLine2 line;
    run(u"セル "_s + address + u" の罫線の読み取り"_s,
        [&] { firstCell(address)->getPropertyValue(borderProperty(edge)) >>= line; });
    return fromCalcLine(line);
}

// The row number counts from 1 as on the sheet, while getByIndex counts from 0. rowHidden and
// startsPage take their row the same way.
double LibreOfficeSheet::rowHeight(int row) const {
    sal_Int32 height = 0;
    run(u"行の高さの読み取り"_s, [&] {
        height = Properties(Reference<css::table::XColumnRowRange>(m_sheet, UNO_QUERY_THROW)
                                ->getRows()
                                ->getByIndex(row - 1),
                            UNO_QUERY_THROW)
                     ->getPropertyValue("Height")
                     .get<sal_Int32>();
    });
    return points(height);
}

bool LibreOfficeSheet::rowHidden(int row) const {
    bool visible = true;
    run(u"行の表示の読み取り"_s, [&] {
        visible = Properties(Reference<css::table::XColumnRowRange>(m_sheet, UNO_QUERY_THROW)
                                 ->getRows()
                                 ->getByIndex(row - 1),
                             UNO_QUERY_THROW)
                      ->getPropertyValue("IsVisible")
                      .get<bool>();
    });
    return !visible;
}

bool LibreOfficeSheet::startsPage(int row) const {
    bool manualBreak = false;
    run(u"改ページの読み取り"_s, [&] {
        // IsStartOfNewPage also reports the breaks Calc makes itself.
        manualBreak = Properties(Reference<css::table::XColumnRowRange>(m_sheet, UNO_QUERY_THROW)
                                     ->getRows()
                                     ->getByIndex(row - 1),
                                 UNO_QUERY_THROW)
                          ->getPropertyValue("IsManualPageBreak")
                          .get<bool>();
    });
    return manualBreak;
}

std::optional<QString> LibreOfficeSheet::printArea() const {
    std::optional<QString> area;
    run(u"印刷範囲の読み取り"_s, [&] {
        const auto areas =
            Reference<css::sheet::XPrintAreas>(m_sheet, UNO_QUERY_THROW)->getPrintAreas();
        // Without a print area the result stays empty. If the sheet has several, the first one is
        // reported.
        if (areas.hasElements()) {
            const auto& a = areas[0];
            area = CellRange{a.StartRow, a.StartColumn, a.EndRow, a.EndColumn}.absoluteText();
        }
    });
    return area;
}

PageLayout LibreOfficeSheet::pageLayout() const {
    PageLayout layout;
    run(u"ページ設定の読み取り"_s, [&] {
        const Properties style = pageStyle();
        layout.centerHorizontally = style->getPropertyValue("CenterHorizontally").get<bool>();
        layout.centerVertically = style->getPropertyValue("CenterVertically").get<bool>();
        // The style holds the margin in hundredths of a millimetre; it is handed out in points,
        // the reverse of the conversion in setLeftMargin.
        layout.leftMarginPoints = points(style->getPropertyValue("LeftMargin").get<sal_Int32>());
    });
    return layout;
}

} // namespace kadrelo::sheet
