/*
 * Walks an LHA archive from its start with liblhasa, once per call. Listing records each header,
 * folders and links included, so a position in the list is the index that extraction expects.
 * Extraction opens the archive again, steps to that index, checks the member and writes it under
 * the caller's file name.
 */
#include "platform/archive/LhaArchive.h"

#include <QFile>
#include <QFileInfo>

extern "C" {
#include <lhasa.h>
}

#include <cstring>
#include <memory>

namespace kadrelo::archive {

namespace {

struct StreamDeleter {
    void operator()(LHAInputStream* stream) const { lha_input_stream_free(stream); }
};
struct ReaderDeleter {
    void operator()(LHAReader* reader) const { lha_reader_free(reader); }
};

// One pass over an archive: the stream and its reader, freed together.
class ArchivePass {
public:
    explicit ArchivePass(const QString& archivePath) {
        QByteArray path = QFile::encodeName(archivePath);
        m_stream.reset(lha_input_stream_from(path.data()));
        if (m_stream)
            m_reader.reset(lha_reader_new(m_stream.get()));
    }
    // Gives null at the end of the archive and also when the stream or reader could not be opened,
    // so callers need no separate check.
    LHAFileHeader* next() { return m_reader ? lha_reader_next_file(m_reader.get()) : nullptr; }
    LHAReader* reader() const { return m_reader.get(); }

private:
    // Declared before the reader, so it is destroyed after it: the reader still refers to the
    // stream.
    std::unique_ptr<LHAInputStream, StreamDeleter> m_stream;
    std::unique_ptr<LHAReader, ReaderDeleter> m_reader;
};

bool isRegularFile(const LHAFileHeader& header) {
    return header.filename != nullptr && header.symlink_target == nullptr &&
           std::strcmp(header.compress_method, LHA_COMPRESS_TYPE_DIR) != 0;
}

} // namespace

std::optional<std::vector<LhaMember>> readLhaMembers(const QString& archivePath) {
    if (!QFileInfo(archivePath).isFile())
        return std::nullopt;
    ArchivePass pass(archivePath);
    std::vector<LhaMember> members;
    while (const LHAFileHeader* header = pass.next()) {
        members.push_back({header->filename ? QByteArray(header->filename) : QByteArray(),
                           static_cast<qint64>(header->length), isRegularFile(*header)});
    }
    // An archive that could not be opened ends the loop at once and is reported here like an empty
    // one.
    if (members.empty())
        return std::nullopt;
    return members;
}

bool extractLhaMember(const QString& archivePath, std::size_t index, const QString& destination,
                      qint64 maxBytes) {
    // Since an existing file is refused here, the removal after a failed extraction does not
    // delete a file that was there before.
    if (QFileInfo::exists(destination))
        return false;
    ArchivePass pass(archivePath);
    LHAFileHeader* header = nullptr;
    // The reader only moves forward: index 2 takes three calls of next(), and an index past the
    // last member fails.
    for (std::size_t i = 0; i <= index; ++i) {
        header = pass.next();
        if (header == nullptr)
            return false;
    }
    if (!isRegularFile(*header) || static_cast<qint64>(header->length) > maxBytes)
        return false;
    // liblhasa would give the file the owner and mode the archive names: a
    // set-id bit, another user, or no read permission for us. The member
    // becomes an ordinary file of ours instead.
    header->extra_flags &=
        ~static_cast<unsigned>(LHA_FILE_UNIX_PERMS | LHA_FILE_UNIX_UID_GID | LHA_FILE_OS9_PERMS);
    QByteArray target = QFile::encodeName(destination);
    if (lha_reader_extract(pass.reader(), target.data(), nullptr, nullptr) != 0)
        return true;
    // A failed decompression or CRC check can leave a partly written file behind.
    QFile::remove(destination);
    return false;
}

} // namespace kadrelo::archive
