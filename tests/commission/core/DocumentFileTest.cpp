// Which document paths may be handed to the desktop: only existing regular
// files that are not programs or launchers.
#include "commission/core/DocumentFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace kadrelo::commission;

namespace {

// Fills a temporary folder with files, a directory and a link, hands the paths to openableDocument
// and compares whether a value comes back. makeFile writes the same PDF header into each file, so
// a refusal can't come from the content, only from the name, the owner's execute bit or what the
// path leads to.
void makeFile(const QString& path, bool executable = false) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("%PDF-1.4\n");
    file.close();
    if (executable)
        file.setPermissions(file.permissions() | QFileDevice::ExeOwner);
}

} // namespace

TEST(DocumentFileTest, OnlyExistingRegularFilesThatAreNoProgramsOpen) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString base = dir.path() + u"/"_s;
    makeFile(base + u"見積書.pdf"_s);
    makeFile(base + u"run.sh"_s, true);
    makeFile(base + u"app.desktop"_s);
    makeFile(base + u"APP.DESKTOP"_s);
    makeFile(base + u"setup.exe"_s);
    // A directory with a document's extension: the name alone must not be enough to pass.
    QDir(dir.path()).mkdir(u"folder.pdf"_s);
    QFile::link(base + u"app.desktop"_s, base + u"link.pdf"_s);

    const struct {
        QString path;
        bool opens;
    } cases[] = {
        {base + u"見積書.pdf"_s, true},
        {u"  "_s + base + u"見積書.pdf  "_s, true}, // stored paths are trimmed
        {base + u"missing.pdf"_s, false},
        {base + u"folder.pdf"_s, false},
        {base + u"run.sh"_s, false},
        {base + u"app.desktop"_s, false},
        {base + u"APP.DESKTOP"_s, false},
        {base + u"setup.exe"_s, false},
        {base + u"link.pdf"_s, false}, // a link to a launcher
        {QString(), false},            // a cancelled pick
        {u"   "_s, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        const std::optional<QString> file = openableDocument(c.path);
        EXPECT_EQ(file.has_value(), c.opens);
        // Both accepted cases name the same file, so one expected path serves them. It is the
        // canonical path, without the blanks around the stored one and with links in the temporary
        // folder's own path resolved.
        if (file) {
            EXPECT_EQ(*file, QFileInfo(base + u"見積書.pdf"_s).canonicalFilePath());
        }
    }
}
