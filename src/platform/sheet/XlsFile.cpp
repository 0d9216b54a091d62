/*
 * Turns the stored cells of a sheet into BIFF8 records and wraps them in a compound file. The
 * cells first go through WorkbookStream::add, which writes their records and collects the formats
 * and texts these name by number. WorkbookStream::bytes then puts those tables ahead of the
 * records, so it has to be called after the last add. A cell this writer does not take ends in a
 * SheetError while the cells are added, before the output file is opened.
 */
#include "platform/sheet/XlsFile.h"

#include "platform/sheet/BiffRecord.h"
#include "platform/sheet/CellRange.h"
#include "platform/sheet/CellStyleTable.h"
#include "platform/sheet/CompoundFile.h"
#include "platform/sheet/MemorySheet.h"
#include "platform/sheet/SharedStringTable.h"
#include "platform/sheet/SheetError.h"

#include <QFileInfo>
#include <QSaveFile>

#include <algorithm>
#include <utility>

using namespace Qt::StringLiterals;

namespace kadrelo::sheet {

namespace {

constexpr int XlsRows = 65536;
constexpr int XlsColumns = 256;
constexpr qsizetype XlsTextLength = 32767;

constexpr std::uint16_t GlobalsPart = 0x0005;
constexpr std::uint16_t WorksheetPart = 0x0010;
constexpr std::uint16_t Utf16CodePage = 1200;
constexpr char16_t SheetName[] = u"Sheet1";

// Opens a part of the stream, the global one or the worksheet; each needs an appendEnd after its
// last record.
void appendStart(LittleEndianBytes& stream, std::uint16_t part) {
    LittleEndianBytes body;
    body.u16(0x0600); // BIFF8
    body.u16(part);
    body.u16(0x0DBB); // build and year of the format's writer
    body.u16(0x07CC);
    body.u32(0);      // file history
    body.u32(0x0006); // lowest version that reads it
    appendBiffRecord(stream, biff::Start, body);
}

void appendEnd(LittleEndianBytes& stream) {
    appendBiffRecord(stream, biff::End, LittleEndianBytes());
}

void appendU16Record(LittleEndianBytes& stream, std::uint16_t type, std::uint16_t value) {
    LittleEndianBytes body;
    body.u16(value);
    appendBiffRecord(stream, type, body);
}

void appendBookWindow(LittleEndianBytes& stream) {
    LittleEndianBytes body;
    body.u16(0); // position and size, in twips
    body.u16(0);
    body.u16(0x3A5C);
    body.u16(0x2328);
    body.u16(0x0038); // scroll bars and sheet tabs shown
    body.u16(0);      // the first sheet active, first shown, one selected
    body.u16(0);
    body.u16(1);
    body.u16(0x0258); // tab bar width ratio
    appendBiffRecord(stream, biff::BookWindow, body);
}

// The sheet's entry; its first four bytes (where the worksheet starts in the
// stream) are filled in once that is known. Returns where they stand.
qsizetype appendSheetEntry(LittleEndianBytes& stream) {
    const QString name = QString::fromUtf16(SheetName);
    LittleEndianBytes body;
    body.u32(0);
    body.u16(0); // a visible worksheet
    // The length counts characters, not bytes: 6 for "Sheet1", though its UTF-16 form takes 12.
    // One byte holds it, so a name may have at most 255.
    body.u8(static_cast<std::uint8_t>(name.size()));
    body.u8(0x01); // UTF-16
    body.utf16(name);
    // A BIFF record starts with two bytes of type and two of length, so the body, with the offset
    // as its first field, begins 4 bytes past the present end. This has to be worked out before
    // the record is appended.
    const qsizetype offsetAt = stream.size() + 4;
    appendBiffRecord(stream, biff::SheetEntry, body);
    return offsetAt;
}

// Overwrites as many bytes as it writes, so the stream keeps its length and positions already
// taken from it stay right.
void patchU32(LittleEndianBytes& stream, qsizetype at, std::uint32_t value) {
    LittleEndianBytes bytes;
    bytes.u32(value);
    stream.bytes().replace(at, bytes.size(), bytes.bytes());
}

void appendSheetWindow(LittleEndianBytes& stream) {
    LittleEndianBytes body;
    body.u16(0x06B6); // grid lines, headings and zeros shown; the sheet selected
    body.u16(0);      // top row and left column in view
    body.u16(0);
    body.u32(64); // the default heading colour
    body.u16(0);  // default zooms
    body.u16(0);
    body.u32(0);
    appendBiffRecord(stream, biff::SheetWindow, body);
}

// A range whose two corners are the same cell, so its text names that one cell in an error
// message.
QString address(int row, int column) {
    return CellRange{row, column, row, column}.text();
}

// The workbook's stream: the cells' records are added in row order, with
// the fonts, formats and texts they name and the rectangle they cover; the
// stream is then the book's global part (those tables) and the worksheet.
class WorkbookStream {
public:
    void add(int row, int column, const MemorySheet::Cell& cell) {
        // Positions count from 0, so row 65535 and column 255 are the last to pass. The casts to
        // 16 bits below rely on this check.
        if (row >= XlsRows || column >= XlsColumns)
            throw SheetError(u"Excel 97 形式のシートは 65,536 行、256 列までです: "_s +
                             address(row, column));
        if (cell.top.style != LineStyle::None || cell.bottom.style != LineStyle::None)
            throw SheetError(u"罫線はこの形式では書けません: "_s + address(row, column));
        const std::uint16_t format = m_styles.cellFormat(cell.fontSizes.western, cell.numberFormat);
        // Row, column and format open all three kinds of cell record, so they are written once and
        // each case adds just its value.
        LittleEndianBytes body;
        body.u16(static_cast<std::uint16_t>(row));
        body.u16(static_cast<std::uint16_t>(column));
        body.u16(format);
        switch (cell.content.kind) {
        case CellContent::Kind::Empty:
            // An empty cell without a format of its own leaves no record, and returning here also
            // keeps it from widening the used rectangle.
            if (format == CellStyleTable::DefaultCellFormat)
                return;
            appendBiffRecord(m_records, biff::Blank, body);
            break;
        case CellContent::Kind::Number:
            body.f64(cell.content.number);
            appendBiffRecord(m_records, biff::Number, body);
            break;
        case CellContent::Kind::Text:
            // The size is in UTF-16 code units, so a character outside the basic plane counts as
            // two.
            if (cell.content.text.size() > XlsTextLength)
                throw SheetError(u"32,767 文字を超える文字列は Excel 97 形式では書けません: "_s +
                                 address(row, column));
            // The record holds the text's number in the shared table; the text itself is written
            // with that table in bytes().
            body.u32(m_texts.use(cell.content.text));
            appendBiffRecord(m_records, biff::SharedText, body);
            break;
        case CellContent::Kind::Formula:
            throw SheetError(u"数式はこの形式では書けません: "_s + address(row, column));
        }
        if (!m_rowsUsed) {
            m_rowsUsed = {row, row};
            m_columnsUsed = {column, column};
        }
        // Rows arrive in ascending order, so the latest is the last one used. Columns start over
        // in each row and need both comparisons: cells (2,5), (4,1) and (4,7) give rows 2 to 4 and
        // columns 1 to 7.
        m_rowsUsed->second = row;
        m_columnsUsed.first = std::min(m_columnsUsed.first, column);
        m_columnsUsed.second = std::max(m_columnsUsed.second, column);
    }

    LittleEndianBytes bytes() const {
        LittleEndianBytes stream(m_records.size() + 64 * 1024);
        appendStart(stream, GlobalsPart);
        appendU16Record(stream, biff::CodePage, Utf16CodePage);
        appendBookWindow(stream);
        appendU16Record(stream, biff::DateSystem, 0); // dates from 1900
        m_styles.appendTo(stream);
        const qsizetype sheetOffsetAt = appendSheetEntry(stream);
        m_texts.appendTo(stream);
        appendEnd(stream);

        // The worksheet starts where the global part ends, so the size at this point is its
        // offset. A record put between this line and the next appendStart would make the sheet's
        // entry point to the wrong place.
        patchU32(stream, sheetOffsetAt, static_cast<std::uint32_t>(stream.size()));
        appendStart(stream, WorksheetPart);
        appendDimensions(stream);
        appendSheetWindow(stream);
        stream.bytes().append(m_records.bytes());
        appendEnd(stream);
        return stream;
    }

private:
    void appendDimensions(LittleEndianBytes& stream) const {
        LittleEndianBytes body;
        if (m_rowsUsed) {
            body.u32(static_cast<std::uint32_t>(m_rowsUsed->first));
            // Both ends are one past the last used: rows 2 to 4 are written as 2 and 5. Row 65535
            // gives 65536, which needs the 32-bit field, while column 255 gives 256 and fits in 16
            // bits.
            body.u32(static_cast<std::uint32_t>(m_rowsUsed->second + 1));
            body.u16(static_cast<std::uint16_t>(m_columnsUsed.first));
            body.u16(static_cast<std::uint16_t>(m_columnsUsed.second + 1));
        } else {
            // With no cell recorded, zeros fill the same four fields (4 + 4 + 2 + 2 bytes), so the
            // record keeps its length.
            body.zeros(12);
        }
        body.u16(0);
        appendBiffRecord(stream, biff::Dimensions, body);
    }

    CellStyleTable m_styles;
    SharedStringTable m_texts;
    LittleEndianBytes m_records;
    // Empty until the first cell record is added; m_columnsUsed has a meaning only once this is
    // set.
    std::optional<std::pair<int, int>> m_rowsUsed;
    std::pair<int, int> m_columnsUsed;
};

} // namespace

void saveAsXls(const MemorySheet& sheet, const QString& path) {
    // QSaveFile replaces an existing file on commit, so the test has to be made here.
    if (QFileInfo::exists(path))
        throw SheetError(u"ファイルが既にあります: "_s + path);
    WorkbookStream stream;
    for (const auto& [position, cell] : sheet.storedCells())
        stream.add(position.first, position.second, cell);
    // QSaveFile writes to a temporary file and puts it in place on commit, so an exception before
    // that leaves nothing at the path.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        throw SheetError(u"ファイルを書けません: "_s + path + u" ("_s + file.errorString() +
                         u")"_s);
    LittleEndianBytes workbook = stream.bytes();
    writeCompoundFile(file, u"Workbook"_s, std::move(workbook.bytes()));
    // A write that failed earlier also shows up here, as commit then returns false.
    if (!file.commit())
        throw SheetError(u"ファイルを書けません: "_s + path + u" ("_s + file.errorString() +
                         u")"_s);
}

} // namespace kadrelo::sheet
