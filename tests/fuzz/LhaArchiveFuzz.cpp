// The LHA reader of the postal update on the input as an archive file: the
// members are listed, and each regular one is extracted with a small size
// limit. An extraction either leaves a file of the member's length, ours
// and readable by us whatever owner and mode the archive names, or no file
// at all.
#include "fuzz/FuzzInput.h"
#include "fuzz/ScratchFiles.h"

#include "platform/archive/LhaArchive.h"

#include <QFileInfo>

#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;
using namespace kadrelo;
using namespace kadrelo::fuzz;

namespace {

// Enough for the seeds' members, small enough to keep each run quick.
constexpr qint64 MaxMemberBytes = 1 << 20;

bool ownedAndReadable(const QString& path) {
    struct stat status {};
    return stat(QFile::encodeName(path).constData(), &status) == 0 && status.st_uid == geteuid() &&
           (status.st_mode & S_IRUSR) != 0 && (status.st_mode & (S_ISUID | S_ISGID | S_ISVTX)) == 0;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QString archive = writeScratchFile(u"input.lzh"_s, data, size);
    const auto members = archive::readLhaMembers(archive);
    if (!members)
        return 0;
    const QString destination = scratchPath(u"member"_s);
    for (std::size_t index = 0; index < members->size(); ++index) {
        QFile::remove(destination);
        const bool extracted =
            archive::extractLhaMember(archive, index, destination, MaxMemberBytes);
        const QFileInfo written(destination);
        if (extracted != written.exists())
            broken("an extraction leaves a file exactly when it succeeds");
        if (extracted && written.size() != members->at(index).length)
            broken("an extracted member has its stated length");
        if (extracted && !ownedAndReadable(destination))
            broken("an extracted member is ours, readable, and no set-id file");
    }
    QFile::remove(destination);
    return 0;
}
