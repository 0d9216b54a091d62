// Bytes of a binary file format laid down in little-endian order, as the
// old office formats store every number.
#pragma once

#include <QByteArray>
#include <QString>

#include <bit>
#include <cstdint>

namespace kadrelo::sheet {

class LittleEndianBytes {
public:
    LittleEndianBytes() = default;
    explicit LittleEndianBytes(qsizetype reserved) { m_bytes.reserve(reserved); }

    void u8(std::uint8_t value) { m_bytes.append(static_cast<char>(value)); }
    void u16(std::uint16_t value) {
        u8(static_cast<std::uint8_t>(value));
        u8(static_cast<std::uint8_t>(value >> 8));
    }
    void u32(std::uint32_t value) {
        u16(static_cast<std::uint16_t>(value));
        u16(static_cast<std::uint16_t>(value >> 16));
    }
    void f64(double value) {
        const auto bits = std::bit_cast<std::uint64_t>(value);
        u32(static_cast<std::uint32_t>(bits));
        u32(static_cast<std::uint32_t>(bits >> 32));
    }
    // UTF-16 code units, no length and no terminator.
    void utf16(QStringView text) {
        for (const QChar c : text)
            u16(c.unicode());
    }
    void zeros(qsizetype count) { m_bytes.append(count, '\0'); }
    void padTo(qsizetype size) { zeros(size - m_bytes.size()); }

    qsizetype size() const { return m_bytes.size(); }
    const QByteArray& bytes() const { return m_bytes; }
    QByteArray& bytes() { return m_bytes; }

private:
    QByteArray m_bytes;
};

} // namespace kadrelo::sheet
