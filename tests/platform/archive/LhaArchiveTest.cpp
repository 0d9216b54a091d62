// Extracting a member whose header names a Unix owner and mode: the file is
// still an ordinary one of ours. Each archive is a level-2 header with the
// Unix extended headers (0x50 mode, 0x51 group and user), as a hostile or
// careless archiver writes them; the first was found by fuzzing.
#include "platform/archive/LhaArchive.h"

#include "setup/core/StoredLhaArchive.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <optional>

#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;
using namespace kadrelo;
using namespace kadrelo::testing;

namespace {

struct UnixOwner {
    std::uint16_t group;
    std::uint16_t user;
};

// One stored member "newzip.mdb" behind a level-2 header.
QByteArray levelTwoArchive(const QByteArray& data, std::optional<std::uint16_t> mode,
                           std::optional<UnixOwner> owner) {
    std::vector<QByteArray> extensions; // type byte and data of each
    extensions.push_back("\x01newzip.mdb");
    if (mode) {
        QByteArray extension("\x50");
        appendLittleEndian(extension, *mode, 2);
        extensions.push_back(extension);
    }
    if (owner) {
        QByteArray extension("\x51");
        appendLittleEndian(extension, owner->group, 2);
        appendLittleEndian(extension, owner->user, 2);
        extensions.push_back(extension);
    }
    QByteArray header("-lh0-");
    appendLittleEndian(header, static_cast<std::uint32_t>(data.size()), 4);
    appendLittleEndian(header, static_cast<std::uint32_t>(data.size()), 4);
    appendLittleEndian(header, 1700000000u, 4); // a Unix time stamp
    header.append('\x20');                      // attribute: archive
    header.append('\x02');                      // header level 2
    appendLittleEndian(header, lhaCrc16(data), 2);
    header.append('U'); // written on Unix
    // Each extension is preceded by its size: type, data and the next size.
    for (const QByteArray& extension : extensions) {
        appendLittleEndian(header, static_cast<std::uint32_t>(extension.size() + 2), 2);
        header.append(extension);
    }
    appendLittleEndian(header, 0, 2);
    QByteArray archive;
    appendLittleEndian(archive, static_cast<std::uint32_t>(header.size() + 2), 2);
    archive.append(header);
    archive.append(data);
    archive.append('\0');
    return archive;
}

TEST(LhaArchiveTest, ExtractedMemberIsOursWhateverOwnerAndModeTheArchiveNames) {
    struct Case {
        const char* what;
        std::optional<std::uint16_t> mode;
        std::optional<UnixOwner> owner;
    };
    const Case cases[] = {
        {"set-user-id, world-writable, another owner", 0104777, UnixOwner{1234, 1234}},
        {"no permission for anyone", 0100000, std::nullopt},
        {"set-group-id and sticky", 0103644, std::nullopt},
        {"owned by another user only", std::nullopt, UnixOwner{0, 4321}},
    };
    const QByteArray data = "1000001,HOKKAIDO\n";
    for (const Case& c : cases) {
        QTemporaryDir folder;
        const QString archive = folder.filePath(u"newzip.lzh"_s);
        writeFile(archive, levelTwoArchive(data, c.mode, c.owner));
        const QString destination = folder.filePath(u"newzip.mdb"_s);

        ASSERT_TRUE(archive::extractLhaMember(archive, 0, destination, 1024)) << c.what;
        struct stat status {};
        ASSERT_EQ(stat(QFile::encodeName(destination).constData(), &status), 0) << c.what;
        EXPECT_EQ(status.st_uid, geteuid()) << c.what;
        EXPECT_EQ(status.st_mode & (S_ISUID | S_ISGID | S_ISVTX), 0u) << c.what;
        EXPECT_EQ(status.st_mode & (S_IRUSR | S_IWUSR), static_cast<mode_t>(S_IRUSR | S_IWUSR))
            << c.what;
        EXPECT_EQ(status.st_mode & S_IWOTH, 0u) << c.what;
        QFile written(destination);
        ASSERT_TRUE(written.open(QIODevice::ReadOnly)) << c.what;
        EXPECT_EQ(written.readAll(), data) << c.what;
    }
}

} // namespace
