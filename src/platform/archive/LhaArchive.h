// Reading LHA archives (the format the postal-code dictionary is shipped
// in) through liblhasa: the members' headers, and one member decompressed
// into a file of our choosing. Folder names stored in the archive are never
// used, so a member cannot land outside the folder the caller picked.
#pragma once

#include <QByteArray>
#include <QString>

#include <optional>
#include <vector>

namespace kadrelo::archive {

struct LhaMember {
    QByteArray fileName;      // as stored, without its folder; bytes of the archive's code page
    qint64 length = 0;        // decompressed size
    bool regularFile = false; // false for folders and links
};

// The archive's members in order; nullopt when the file cannot be read or
// holds no member.
std::optional<std::vector<LhaMember>> readLhaMembers(const QString& archivePath);

// Decompresses member `index` into the new file `destination`, checking its
// CRC, as an ordinary file of ours whatever owner and mode the archive
// names. Refuses folders, links and members longer than `maxBytes`; on any
// failure no file is left at `destination`.
bool extractLhaMember(const QString& archivePath, std::size_t index, const QString& destination,
                      qint64 maxBytes);

} // namespace kadrelo::archive
