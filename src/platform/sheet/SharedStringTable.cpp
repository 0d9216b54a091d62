#include "platform/sheet/SharedStringTable.h"

#include "platform/sheet/BiffRecord.h"

#include <algorithm>

namespace kadrelo::sheet {

namespace {

// Every text is stored as UTF-16 (the "high byte" flag), so a text split
// between two records is always split between two characters.
constexpr std::uint8_t Utf16Flag = 0x01;
constexpr qsizetype TextHeaderSize = 3; // length and flags
// The index names every so many strings' places: 8 at least, and as many as
// keep it to 128 places, or as close to that as its 16-bit count allows.
constexpr std::uint32_t MinStringsPerBucket = 8;
constexpr std::uint32_t MaxStringsPerBucket = 0xFFFF;
constexpr std::uint32_t PreferredBuckets = 128;

struct BucketStart {
    std::uint32_t streamOffset = 0;
    std::uint16_t recordOffset = 0;
};

// The table's body cut into records of at most MaxBiffBody bytes; a text
// may not begin in one record and have its length or flags in the next, and
// the part of a text that goes on in a CONTINUE record starts with its flags.
class TableWriter {
public:
    explicit TableWriter(LittleEndianBytes& stream) : m_stream(stream) {}

    LittleEndianBytes& body() { return m_body; }
    qsizetype room() const { return MaxBiffBody - m_body.size(); }
    // Where the next byte of the body lands, in the stream and in its record.
    BucketStart here() const {
        const auto inRecord = static_cast<std::uint16_t>(4 + m_body.size());
        return {static_cast<std::uint32_t>(m_stream.size() + inRecord), inRecord};
    }
    void nextRecord() {
        appendBiffRecord(m_stream, m_type, m_body);
        m_type = biff::Continue;
        m_body = LittleEndianBytes(MaxBiffBody);
    }
    void finish() { appendBiffRecord(m_stream, m_type, m_body); }

private:
    LittleEndianBytes& m_stream;
    std::uint16_t m_type = biff::SharedStrings;
    LittleEndianBytes m_body{MaxBiffBody};
};

} // namespace

std::uint32_t SharedStringTable::use(const QString& text) {
    ++m_uses;
    if (const auto known = m_places.constFind(text); known != m_places.cend())
        return known.value();
    const auto place = static_cast<std::uint32_t>(m_texts.size());
    m_places.insert(text, place);
    m_texts.push_back(text);
    return place;
}

void SharedStringTable::appendTo(LittleEndianBytes& stream) const {
    const auto count = static_cast<std::uint32_t>(m_texts.size());
    const std::uint32_t perBucket = std::clamp((count + PreferredBuckets - 1) / PreferredBuckets,
                                               MinStringsPerBucket, MaxStringsPerBucket);
    std::vector<BucketStart> buckets;
    TableWriter table(stream);
    table.body().u32(m_uses);
    table.body().u32(count);
    for (std::uint32_t place = 0; place < count; ++place) {
        const QString& text = m_texts[place];
        if (table.room() < TextHeaderSize + (text.isEmpty() ? 0 : 2))
            table.nextRecord();
        if (place % perBucket == 0)
            buckets.push_back(table.here());
        table.body().u16(static_cast<std::uint16_t>(text.size()));
        table.body().u8(Utf16Flag);
        for (qsizetype written = 0; written < text.size();) {
            if (table.room() < 2) {
                table.nextRecord();
                table.body().u8(Utf16Flag);
            }
            const qsizetype part = std::min(table.room() / 2, text.size() - written);
            table.body().utf16(QStringView(text).mid(written, part));
            written += part;
        }
    }
    table.finish();

    LittleEndianBytes index;
    index.u16(static_cast<std::uint16_t>(perBucket));
    for (const BucketStart& bucket : buckets) {
        index.u32(bucket.streamOffset);
        index.u16(bucket.recordOffset);
        index.u16(0);
    }
    appendBiffRecord(stream, biff::SharedStringIndex, index);
}

} // namespace kadrelo::sheet
