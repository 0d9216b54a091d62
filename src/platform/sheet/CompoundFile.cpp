/*
 * Writes a compound file with a single stream in one forward pass, without seeking back. The sizes
 * of all tables are therefore settled first, in a Layout, and each part is then built from it.
 * After the header come the stream, the directory, the FAT and the DIFAT, and sector numbers count
 * from 0 just after the header. The write order, the Layout methods and the order of the FAT's
 * entries must agree, or the chains point at wrong sectors.
 */
#include "platform/sheet/CompoundFile.h"

#include "platform/sheet/LittleEndianBytes.h"
#include "platform/sheet/SheetError.h"

#include <cstdint>

using namespace Qt::StringLiterals;

namespace kadrelo::sheet {

namespace {

constexpr qsizetype SectorSize = 512;
constexpr qsizetype SmallStreamCutoff = 4096;
constexpr int EntriesPerFatSector = SectorSize / 4;
// The header holds the first 109 FAT sector numbers; each further block of
// 127 goes into a DIFAT sector, whose last entry chains to the next.
constexpr int HeaderFatEntries = 109;
constexpr int FatEntriesPerDifatSector = EntriesPerFatSector - 1;

constexpr std::uint32_t DifatSector = 0xFFFFFFFC;
constexpr std::uint32_t FatSector = 0xFFFFFFFD;
constexpr std::uint32_t EndOfChain = 0xFFFFFFFE;
constexpr std::uint32_t FreeSector = 0xFFFFFFFF;
// Has the same bits as FreeSector but stands in directory links, which number entries and not
// sectors.
constexpr std::uint32_t NoEntry = 0xFFFFFFFF;

// Each part starts where the one before it ends; the directory takes exactly one sector.
struct Layout {
    std::uint32_t streamSectors = 0;
    std::uint32_t fatSectors = 0;
    std::uint32_t difatSectors = 0;
    std::uint32_t directorySector() const { return streamSectors; }
    std::uint32_t firstFatSector() const { return streamSectors + 1; }
    std::uint32_t firstDifatSector() const { return firstFatSector() + fatSectors; }
    std::uint32_t sectorCount() const { return firstDifatSector() + difatSectors; }
};

std::uint32_t sectorsFor(qsizetype bytes, qsizetype perSector) {
    return static_cast<std::uint32_t>((bytes + perSector - 1) / perSector);
}

// Enough FAT sectors to map every sector, themselves and the DIFAT included.
Layout layoutFor(qsizetype streamSize) {
    Layout layout;
    layout.streamSectors = sectorsFor(streamSize, SectorSize);
    // The tables also take up sectors that the FAT must map, so the count is raised until it
    // suffices. For a 4096-byte stream, 8 stream sectors and the directory need 1 FAT sector; the
    // second round counts 10 sectors, still needs 1, and ends. With 110 FAT sectors the first
    // DIFAT sector appears.
    for (;;) {
        const std::uint32_t difat =
            layout.fatSectors > HeaderFatEntries
                ? sectorsFor(layout.fatSectors - HeaderFatEntries, FatEntriesPerDifatSector)
                : 0;
        layout.difatSectors = difat;
        const std::uint32_t needed = sectorsFor(layout.sectorCount(), EntriesPerFatSector);
        if (needed <= layout.fatSectors)
            return layout;
        layout.fatSectors = needed;
    }
}

// The fields take 76 bytes and the 109 FAT numbers 436, together exactly the 512 that put sector 0
// in its place.
QByteArray header(const Layout& layout) {
    LittleEndianBytes out(SectorSize);
    for (const std::uint8_t byte : {0xD0, 0xCF, 0x11, 0xE0, 0xA1, 0xB1, 0x1A, 0xE1})
        out.u8(byte);
    out.zeros(16);   // class id
    out.u16(0x003E); // minor version
    out.u16(0x0003); // major version: 512-byte sectors
    out.u16(0xFFFE); // little-endian
    out.u16(9);      // sector size 2^9
    out.u16(6);      // small sector size 2^6
    out.zeros(6);    // reserved
    out.u32(0);      // directory sectors: always 0 in version 3
    out.u32(layout.fatSectors);
    out.u32(layout.directorySector());
    out.u32(0); // transaction signature
    out.u32(static_cast<std::uint32_t>(SmallStreamCutoff));
    out.u32(EndOfChain); // no small-sector allocation table
    out.u32(0);
    out.u32(layout.difatSectors > 0 ? layout.firstDifatSector() : EndOfChain);
    out.u32(layout.difatSectors);
    for (std::uint32_t k = 0; k < HeaderFatEntries; ++k)
        out.u32(k < layout.fatSectors ? layout.firstFatSector() + k : FreeSector);
    return out.bytes();
}

// Appends exactly 128 bytes. The name and its closing zero share 64 of them, so a name may have at
// most 31 UTF-16 units.
void directoryEntry(LittleEndianBytes& out, const QString& name, std::uint8_t type,
                    std::uint32_t child, std::uint32_t firstSector, std::uint32_t size) {
    const qsizetype start = out.size();
    out.utf16(name);
    out.u16(0);
    out.padTo(start + 64);
    // The length is in bytes and counts the closing zero: "Root Entry" gives 22.
    out.u16(static_cast<std::uint16_t>((name.size() + 1) * 2));
    out.u8(type);
    out.u8(1); // black, as a tree of one entry under the root is
    out.u32(NoEntry);
    out.u32(NoEntry);
    out.u32(child);
    out.zeros(16 + 4 + 8 + 8); // class id, state, creation and change times
    out.u32(firstSector);
    out.u32(size);
    out.u32(0);
}

QByteArray directory(const QString& streamName, std::uint32_t streamSize) {
    constexpr std::uint8_t Stream = 2;
    constexpr std::uint8_t Root = 5;
    LittleEndianBytes out(SectorSize);
    // The root's child is entry 1, the stream below it, whose data starts at sector 0.
    directoryEntry(out, u"Root Entry"_s, Root, 1, EndOfChain, 0);
    directoryEntry(out, streamName, Stream, NoEntry, 0, streamSize);
    // Two unused entries fill the sector's four places; their three links, from byte 68 on, must
    // say "none", since 0 would name the root.
    for (int unused = 0; unused < 2; ++unused) {
        const qsizetype start = out.size();
        out.padTo(start + 68);
        out.u32(NoEntry);
        out.u32(NoEntry);
        out.u32(NoEntry);
        out.padTo(start + 128);
    }
    return out.bytes();
}

// An entry's position is the sector it describes, and its value is the next sector of the chain.
// For 8 stream sectors the entries are 1 to 7, two chain ends, one FAT mark and 118 free ones.
QByteArray fat(const Layout& layout) {
    LittleEndianBytes out(static_cast<qsizetype>(layout.fatSectors) * SectorSize);
    for (std::uint32_t sector = 0; sector + 1 < layout.streamSectors; ++sector)
        out.u32(sector + 1);
    out.u32(EndOfChain); // the stream's last sector
    out.u32(EndOfChain); // the directory
    for (std::uint32_t k = 0; k < layout.fatSectors; ++k)
        out.u32(FatSector);
    for (std::uint32_t k = 0; k < layout.difatSectors; ++k)
        out.u32(DifatSector);
    while (out.size() < static_cast<qsizetype>(layout.fatSectors) * SectorSize)
        out.u32(FreeSector);
    return out.bytes();
}

// Carries on at FAT sector 109, where the header's list stops; the result is empty when the header
// holds them all.
QByteArray difat(const Layout& layout) {
    LittleEndianBytes out(static_cast<qsizetype>(layout.difatSectors) * SectorSize);
    std::uint32_t fatIndex = HeaderFatEntries;
    for (std::uint32_t k = 0; k < layout.difatSectors; ++k) {
        for (int entry = 0; entry < FatEntriesPerDifatSector; ++entry, ++fatIndex)
            out.u32(fatIndex < layout.fatSectors ? layout.firstFatSector() + fatIndex : FreeSector);
        out.u32(k + 1 < layout.difatSectors ? layout.firstDifatSector() + k + 1 : EndOfChain);
    }
    return out.bytes();
}

void write(QIODevice& device, const QByteArray& bytes) {
    // A short write counts as a failure too; what was written before stays on the device.
    if (device.write(bytes) != bytes.size())
        throw SheetError(u"ファイルを書けません: "_s + device.errorString());
}

} // namespace

void writeCompoundFile(QIODevice& device, const QString& streamName, QByteArray stream) {
    if (stream.size() < SmallStreamCutoff)
        stream.append(SmallStreamCutoff - stream.size(), '\0');
    const Layout layout = layoutFor(stream.size());
    // Taken after padding to the cutoff but before filling the last sector: 5000 bytes occupy 10
    // sectors, 5120 bytes, yet the directory records 5000. The field has 32 bits, so the stream
    // must stay below 4 GiB.
    const auto streamSize = static_cast<std::uint32_t>(stream.size());
    stream.append(static_cast<qsizetype>(layout.streamSectors) * SectorSize - stream.size(), '\0');
    write(device, header(layout));
    write(device, stream);
    write(device, directory(streamName, streamSize));
    write(device, fat(layout));
    write(device, difat(layout));
}

} // namespace kadrelo::sheet
