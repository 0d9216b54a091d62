/*
 * Turns an .xls file back into text lines. The file's sector tables are followed first to gather
 * the Workbook stream, which is then walked record by record. Fonts, formats, cell formats and
 * shared texts go into tables that cell records refer to by index, so they must come earlier in
 * the stream than the cells using them. Reads outside the data and unknown indexes throw, and the
 * entry function turns those exceptions into a test failure with an empty result.
 */
#include "XlsText.h"

#include "platform/sheet/CellRange.h"

#include <QFile>
#include <QStringList>

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <map>
#include <stdexcept>
#include <utility>
#include <vector>

using namespace Qt::StringLiterals;

namespace kadrelo::testing {

namespace {

// Little-endian reads over one block of bytes. An offset outside the block throws, so a damaged
// file ends the reading instead of yielding made-up values.
class Reader {
public:
    explicit Reader(QByteArray bytes) : m_bytes(std::move(bytes)) {}
    std::uint32_t u8(qsizetype at) const { return static_cast<std::uint8_t>(byte(at)); }
    std::uint32_t u16(qsizetype at) const { return u8(at) | u8(at + 1) << 8; }
    std::uint32_t u32(qsizetype at) const { return u16(at) | u16(at + 2) << 16; }
    double f64(qsizetype at) const {
        // The upper half is widened to 64 bits before the shift, because shifting a 32-bit value
        // by 32 is undefined.
        const std::uint64_t bits = u32(at) | static_cast<std::uint64_t>(u32(at + 4)) << 32;
        return std::bit_cast<double>(bits);
    }
    QByteArray mid(qsizetype at, qsizetype size) const {
        if (at < 0 || at + size > m_bytes.size())
            throw std::runtime_error("past the end");
        return m_bytes.mid(at, size);
    }
    qsizetype size() const { return m_bytes.size(); }

private:
    char byte(qsizetype at) const {
        if (at < 0 || at >= m_bytes.size())
            throw std::runtime_error("past the end");
        return m_bytes[at];
    }
    QByteArray m_bytes;
};

constexpr std::uint32_t EndOfChain = 0xFFFFFFFE;
constexpr std::uint32_t FreeSector = 0xFFFFFFFF;

// The 512-byte header comes before sector 0, hence the + 1: sector 2 starts at byte 1536.
QByteArray sector(const Reader& file, std::uint32_t number) {
    return file.mid((static_cast<qsizetype>(number) + 1) * 512, 512);
}

// Each table entry holds the number of the sector that follows. With fat[3] = 4 and fat[4] =
// EndOfChain, a start at 3 gives 1024 bytes. The result is whole sectors, so a caller that needs
// the exact length must cut it.
QByteArray chain(const Reader& file, const std::vector<std::uint32_t>& fat, std::uint32_t first) {
    QByteArray bytes;
    for (std::uint32_t at = first; at != EndOfChain; at = fat.at(at))
        bytes += sector(file, at);
    return bytes;
}

// The one stream "Workbook" of the compound file.
QByteArray workbookStream(const Reader& file) {
    // The header has room for 109 table sector numbers, from byte 76 up to its end at 512.
    std::vector<std::uint32_t> fatSectors;
    for (int k = 0; k < 109; ++k)
        if (const std::uint32_t at = file.u32(76 + k * 4); at != FreeSector)
            fatSectors.push_back(at);
    // A larger file lists further table sectors in extra sectors of 127 numbers each, whose last
    // entry leads to the next such sector.
    for (std::uint32_t difat = file.u32(68); difat != EndOfChain && difat != FreeSector;) {
        const Reader entries(sector(file, difat));
        for (int k = 0; k < 127; ++k)
            if (const std::uint32_t at = entries.u32(k * 4); at != FreeSector)
                fatSectors.push_back(at);
        difat = entries.u32(127 * 4);
    }
    std::vector<std::uint32_t> fat;
    for (const std::uint32_t at : fatSectors) {
        const Reader entries(sector(file, at));
        for (int k = 0; k < 128; ++k)
            fat.push_back(entries.u32(k * 4));
    }
    const Reader directory(chain(file, fat, file.u32(48)));
    for (qsizetype entry = 0; entry + 128 <= directory.size(); entry += 128) {
        // The stored name length is in bytes and includes the closing null character, so
        // "Workbook" is stored as 18 and 16 bytes are compared.
        const QByteArray name = directory.mid(entry, directory.u16(entry + 64) - 2);
        if (QString::fromUtf16(reinterpret_cast<const char16_t*>(name.constData()),
                               name.size() / 2) == u"Workbook"_s)
            return chain(file, fat, directory.u32(entry + 116)).left(directory.u32(entry + 120));
    }
    throw std::runtime_error("no Workbook stream");
}

// Texts of the string table, whose records are given one after the other:
// a text's characters that go on in the next record start with its flags.
std::vector<QString> sharedStrings(const std::vector<QByteArray>& records) {
    std::size_t record = 0;
    // The first record opens with two 32-bit counts. The second, at byte 4, is the number of
    // distinct texts and sizes the list; the texts start at byte 8.
    qsizetype at = 8;
    const auto next = [&] {
        if (at >= records.at(record).size()) {
            ++record;
            at = 0;
        }
    };
    std::vector<QString> texts(Reader(records.at(0)).u32(4));
    for (QString& text : texts) {
        next();
        Reader body(records.at(record));
        qsizetype left = body.u16(at);
        bool wide = body.u8(at + 2) & 1;
        at += 3;
        while (left > 0) {
            // A text cut by a record boundary resumes after a fresh flag byte, which may switch
            // between one and two bytes per character, so the width is read again.
            if (at >= records.at(record).size()) {
                next();
                body = Reader(records.at(record));
                wide = body.u8(at) & 1;
                at += 1;
            }
            const qsizetype width = wide ? 2 : 1;
            // Takes only the characters this record still holds: with 10 left, two bytes each and
            // 6 bytes remaining, 3 are read now and 7 from the next record.
            const qsizetype part = std::min(left, (body.size() - at) / width);
            for (qsizetype k = 0; k < part; ++k)
                text += QChar(static_cast<char16_t>(wide ? body.u16(at + k * 2) : body.u8(at + k)));
            at += part * width;
            left -= part;
        }
    }
    return texts;
}

// Fifteen significant digits hide binary rounding noise, so a stored 0.1 prints as 0.1.
QString number(double value) {
    return QString::number(value, 'g', 15);
}

QString readCells(const QByteArray& stream) {
    const Reader biff(stream);
    std::vector<std::uint32_t> fontHeights;
    // Built-in formats that cells may name by number without a format record in the file. Any
    // other number needs its record first, or the lookup throws.
    std::map<std::uint32_t, QString> formats{{0, u"General"_s}, {1, u"0"_s},        {2, u"0.00"_s},
                                             {3, u"#,##0"_s},   {4, u"#,##0.00"_s}, {49, u"@"_s}};
    std::vector<std::pair<std::uint32_t, std::uint32_t>> cellFormats; // font, format
    std::vector<QByteArray> stringRecords;
    // Keyed by row, then column, so the output runs in sheet order whatever order the records come
    // in.
    std::map<std::pair<std::uint32_t, std::uint32_t>, QStringList> cells;
    std::vector<QString> texts;
    for (qsizetype at = 0; at + 4 <= biff.size();) {
        const std::uint32_t type = biff.u16(at);
        const qsizetype length = biff.u16(at + 2);
        const Reader body(biff.mid(at + 4, length));
        // The position moves on before the record is handled, which is why the string records are
        // copied from at - length.
        at += 4 + length;
        // A continuation record counts only while the string table is being gathered. The first
        // record of another type then triggers the decoding, before any cell asks for a text.
        if (type == 0x003C && !stringRecords.empty() && texts.empty()) {
            stringRecords.push_back(biff.mid(at - length, length));
            continue;
        }
        if (!stringRecords.empty() && texts.empty())
            texts = sharedStrings(stringRecords);
        switch (type) {
        case 0x0031: // font
            fontHeights.push_back(body.u16(0));
            break;
        case 0x041E: { // format
            const qsizetype count = body.u16(2);
            QString text;
            for (qsizetype k = 0; k < count; ++k)
                text += QChar(static_cast<char16_t>(body.u16(5 + k * 2)));
            formats[body.u16(0)] = text;
            break;
        }
        case 0x00E0: // cell format
            cellFormats.emplace_back(body.u16(0), body.u16(2));
            break;
        case 0x00FC: // shared strings
            stringRecords.push_back(biff.mid(at - length, length));
            break;
        case 0x00FD:   // text
        case 0x0203:   // number
        case 0x0201: { // blank
            const std::uint32_t row = body.u16(0);
            const std::uint32_t column = body.u16(2);
            const QString name =
                sheet::columnName(static_cast<int>(column)) + QString::number(row + 1);
            QStringList& lines = cells[{row, column}];
            if (type == 0x00FD)
                lines << name + u" \""_s + texts.at(body.u32(6)) + u"\""_s;
            else if (type == 0x0203)
                lines << name + u" "_s + number(body.f64(6));
            const auto [font, format] = cellFormats.at(body.u16(4));
            if (formats.at(format) != u"General"_s)
                lines << name + u" format "_s + formats.at(format);
            // Font number 4 is never used in this format, so numbers above it sit one place lower
            // in the list: font 5 is the entry at position 4.
            const std::uint32_t height = fontHeights.at(font < 4 ? font : font - 1);
            // Heights are in twentieths of a point. The default 200, 10 points, is left out; 360
            // prints as 18/18.
            if (height != 200)
                lines << name + u" font "_s + number(height / 20.0) + u"/"_s +
                             number(height / 20.0);
            break;
        }
        default:
            break;
        }
    }
    QStringList lines;
    for (const auto& [place, cellLines] : cells)
        lines << cellLines;
    return lines.isEmpty() ? QString() : lines.join(u'\n') + u"\n"_s;
}

} // namespace

// The failures recorded here do not stop the calling test, which goes on with an empty string.
QString xlsText(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        ADD_FAILURE() << "cannot open " << path.toStdString();
        return {};
    }
    try {
        return readCells(workbookStream(Reader(file.readAll())));
    } catch (const std::exception& error) {
        ADD_FAILURE() << path.toStdString() << ": " << error.what();
        return {};
    }
}

} // namespace kadrelo::testing
