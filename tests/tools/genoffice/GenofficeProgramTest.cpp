// kadrelo-genoffice run as a user runs it: a folder the program can open,
// and nothing made when the command line is wrong or a database is there.
#include "startup/core/Login.h"
#include "startup/core/OpenDatabase.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace kadrelo;

namespace {

// Gives the program's exit code, or -1 if it could not start, crashed or ran longer than 60
// seconds, so a hang cannot pass for a refusal.
int genoffice(const QStringList& arguments) {
    QProcess process;
    process.start(QString::fromUtf8(KADRELO_GENOFFICE_PROGRAM), arguments);
    if (!process.waitForFinished(60'000) || process.exitStatus() != QProcess::NormalExit)
        return -1;
    return process.exitCode();
}

// An unreadable file gives an empty array, which differs from any real digest.
QByteArray fileHash(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256);
}

TEST(GenofficeProgramTest, MakesAFolderTheProgramOpens) {
    QTemporaryDir root;
    const QString folder = root.filePath(u"office"_s);
    // Stops the test on failure, as the checks below need a finished folder.
    ASSERT_EQ(genoffice({folder, u"--clients"_s, u"20"_s, u"--years"_s, u"1"_s}), 0);
    const QDir dir(folder);
    EXPECT_TRUE(QFile::exists(dir.filePath(u"Prt/請求書.xls"_s)));
    // Opened as the start-up opens it: no repair, the login password 1.
    const OpenedDatabase opened = OpenDB(folder);
    EXPECT_FALSE(opened.repair);
    EXPECT_TRUE(checkLoginPassword(*opened.db, u"1"_s));
    EXPECT_EQ(opened.db->scalar(u"SELECT COUNT(*) FROM Tor"_s).toLong(), 20);
    EXPECT_EQ(opened.db->scalar(u"SELECT COUNT(*) FROM Com"_s).toLong(), 1);
    // No file under the unfinished name may remain beside the finished database.
    EXPECT_FALSE(QFile::exists(dir.filePath(u"Zurizu.MDB.partial"_s)));
}

// The exit code tells the two refusals apart: 2 for a wrong command line, 1 for a folder that
// already holds an office. In the first case not even the folder may appear.
TEST(GenofficeProgramTest, WrongCommandLineOrExistingOfficeMakesNothing) {
    QTemporaryDir root;
    const QString folder = root.filePath(u"office"_s);
    EXPECT_EQ(genoffice({folder, u"--clients"_s, u"0"_s}), 2);
    EXPECT_EQ(genoffice({}), 2);
    EXPECT_FALSE(QDir(folder).exists());

    ASSERT_EQ(genoffice({folder, u"--clients"_s, u"5"_s, u"--years"_s, u"1"_s}), 0);
    const QString file = QDir(folder).filePath(u"Zurizu.MDB"_s);
    const QByteArray before = fileHash(file);
    // Asks for 10 clients where the first run made 5, so a rewritten database would have other
    // contents and the hash would show it.
    EXPECT_EQ(genoffice({folder, u"--clients"_s, u"10"_s, u"--years"_s, u"1"_s}), 1);
    EXPECT_EQ(fileHash(file), before);
}

} // namespace
