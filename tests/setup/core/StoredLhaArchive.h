// Writes small LHA archives whose members are stored uncompressed
// ("-lh0-", level-0 headers), so tests can make any archive they need.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

#include <cstdint>
#include <stdexcept>
#include <vector>

namespace kadrelo::testing {

// The name is written byte for byte, so the caller picks its encoding. The header's length must
// fit one byte: 22 fixed bytes plus the name, which allows names of up to 233 bytes.
struct StoredMember {
    QByteArray name;
    QByteArray data;
    QByteArray method = QByteArrayLiteral("-lh0-");
};

// Works from the lowest bit up, starting at zero: the single byte 0x01 gives 0xC0C1, and empty
// data gives 0.
inline std::uint16_t lhaCrc16(const QByteArray& data) {
    std::uint16_t crc = 0;
    for (const char byte : data) {
        // Without the cast a byte from 0x80 up could be sign-extended and disturb the high half of
        // the CRC.
        crc ^= static_cast<std::uint8_t>(byte);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc & 1) ? static_cast<std::uint16_t>((crc >> 1) ^ 0xA001) : crc >> 1;
    }
    return crc;
}

// Lowest byte first: 0x5A810000 in 4 bytes becomes 00 00 81 5A. `bytes` must not exceed 4, the
// width of `value`.
inline void appendLittleEndian(QByteArray& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i)
        out.append(static_cast<char>((value >> (8 * i)) & 0xFF));
}

inline QByteArray storedLhaArchive(const std::vector<StoredMember>& members) {
    QByteArray archive;
    for (const StoredMember& member : members) {
        QByteArray header;
        header.append(member.method);
        // Packed size, then original size: equal because nothing is compressed.
        appendLittleEndian(header, static_cast<std::uint32_t>(member.data.size()), 4);
        appendLittleEndian(header, static_cast<std::uint32_t>(member.data.size()), 4);
        appendLittleEndian(header, 0x5A810000u, 4); // an MS-DOS time stamp in 2025
        header.append('\x20');                      // attribute: archive
        header.append('\x00');                      // header level 0
        header.append(static_cast<char>(member.name.size()));
        header.append(member.name);
        appendLittleEndian(header, lhaCrc16(member.data), 2);
        // Summed once the header is complete; neither the length byte nor the checksum itself is
        // included.
        std::uint8_t checksum = 0;
        for (const char byte : header)
            checksum = static_cast<std::uint8_t>(checksum + static_cast<std::uint8_t>(byte));
        archive.append(static_cast<char>(header.size()));
        archive.append(static_cast<char>(checksum));
        archive.append(header);
        archive.append(member.data);
    }
    // A zero where the next header's length would stand marks the end of the archive.
    archive.append('\0');
    return archive;
}

inline void writeFile(const QString& path, const QByteArray& contents) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(contents) != contents.size())
        throw std::runtime_error("cannot write test file");
}

} // namespace kadrelo::testing
