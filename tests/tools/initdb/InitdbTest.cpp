// kadrelo-initdb run as a script runs it: the password from standard input
// (never an argument), the database made under a temporary name and renamed
// only when complete, and a run that stopped half-way finished by the next.
#include "platform/db/Database.h"
#include "startup/core/Login.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace kadrelo;

namespace {

struct Outcome {
    int exitCode = -1;
    QString errors;
};

Outcome initdb(const QStringList& arguments, const QByteArray& input) {
    QProcess process;
    process.start(QString::fromUtf8(KADRELO_INITDB_PROGRAM), arguments);
    if (!process.waitForStarted())
        return {};
    process.write(input);
    process.closeWriteChannel();
    if (!process.waitForFinished(60'000))
        return {};
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromUtf8(process.readAllStandardError())};
}

class InitdbTest : public ::testing::Test {
protected:
    QString folder() const { return root.filePath(u"office"_s); }
    QString file(const QString& name) const { return QDir(folder()).filePath(name); }
    bool passwordIs(const QString& typed) const {
        return checkLoginPassword(*db::Database::open(file(u"Zurizu.MDB"_s)), typed);
    }
    QStringList partialFiles() const {
        return QDir(folder()).entryList({u"*.partial*"_s}, QDir::AllEntries | QDir::Hidden);
    }

    QTemporaryDir root;
};

TEST_F(InitdbTest, PasswordComesFromTheFirstLineOfStandardInput) {
    const struct {
        QByteArray input;
        QString password;
    } rows[] = {
        {"  geheim \r\nnot this line\n", u"geheim"_s}, // trimmed of blanks, as the login does
        {"パス語\n", u"パス語"_s},
        {"", u"1"_s}, // nothing given: the initial password the login window names
        {"   \n", u"1"_s},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.input.toStdString());
        QDir(folder()).removeRecursively();
        const Outcome run = initdb({folder()}, row.input);
        ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
        EXPECT_TRUE(passwordIs(row.password));
        EXPECT_FALSE(passwordIs(u"not this line"_s));
        EXPECT_TRUE(partialFiles().isEmpty()) << partialFiles().join(u' ').toStdString();
    }
}

TEST_F(InitdbTest, RefusesAPasswordArgumentAndAnExistingDatabase) {
    EXPECT_NE(initdb({folder(), u"--password"_s, u"secret"_s}, "").exitCode, 0);
    EXPECT_FALSE(QFileInfo::exists(file(u"Zurizu.MDB"_s)));

    ASSERT_EQ(initdb({folder()}, "first\n").exitCode, 0);
    const Outcome again = initdb({folder()}, "second\n");
    EXPECT_EQ(again.exitCode, 1);
    EXPECT_TRUE(again.errors.contains(u"既にあります"_s)) << again.errors.toStdString();
    EXPECT_TRUE(passwordIs(u"first"_s));
}

// What a run killed half-way leaves: the shipped files and a partial
// database. The next run makes the database afresh and keeps the files.
TEST_F(InitdbTest, ARunThatStoppedHalfWayIsFinishedByTheNext) {
    ASSERT_TRUE(QDir().mkpath(QDir(folder()).filePath(u"Prt"_s)));
    for (const auto& [name, bytes] : {std::pair{u"Zurizu.MDB.partial"_s, "half a database"},
                                      {u"Zurizu.MDB.partial-wal"_s, "half a journal"},
                                      {u"Prt/請求書.xls"_s, "the office's own template"}}) {
        QFile made(file(name));
        ASSERT_TRUE(made.open(QIODevice::WriteOnly));
        made.write(bytes);
    }
    const Outcome run = initdb({folder()}, "geheim\n");
    ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
    EXPECT_TRUE(passwordIs(u"geheim"_s));
    EXPECT_TRUE(partialFiles().isEmpty()) << partialFiles().join(u' ').toStdString();
    QFile kept(file(u"Prt/請求書.xls"_s));
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), "the office's own template");
}

// A database that cannot be completed is never given its name.
TEST_F(InitdbTest, AFailedRunLeavesNoDatabase) {
    // A folder in the way of the temporary file: the database cannot be made.
    ASSERT_TRUE(QDir().mkpath(file(u"Zurizu.MDB.partial"_s)));
    const Outcome run = initdb({folder()}, "geheim\n");
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_FALSE(QFileInfo::exists(file(u"Zurizu.MDB"_s)));
}

// An office's edited template is kept as a dated copy when the shipped
// one is put in its place; a missing template comes back; a template as
// shipped is left alone, so a second run changes nothing.
TEST_F(InitdbTest, UpdateTemplatesKeepsTheReplacedFileAsADatedCopy) {
    ASSERT_EQ(initdb({folder()}, "geheim\n").exitCode, 0);
    const QString shippedFolder = root.filePath(u"shipped"_s);
    ASSERT_EQ(initdb({shippedFolder}, "\n").exitCode, 0);
    const QDir shipped(QDir(shippedFolder).filePath(u"Prt"_s));
    const QStringList templates = shipped.entryList({u"*.xls"_s}, QDir::Files);
    ASSERT_TRUE(templates.contains(u"請求書.xls"_s));
    const auto bytes = [](const QString& path) {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    {
        QFile edited(file(u"Prt/請求書.xls"_s));
        ASSERT_TRUE(edited.open(QIODevice::WriteOnly | QIODevice::Truncate));
        edited.write("the office's own template");
    }
    const QString removed = templates.last();
    if (removed != u"請求書.xls"_s) {
        ASSERT_TRUE(QFile::remove(file(u"Prt/"_s + removed)));
    }

    const Outcome run = initdb({u"--update-templates"_s, folder()}, "not a password\n");
    ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
    for (const QString& name : templates)
        EXPECT_EQ(bytes(file(u"Prt/"_s + name)), bytes(shipped.filePath(name)))
            << name.toStdString();
    const QStringList copies = QDir(file(u"Prt"_s))
                                   .entryList({u"請求書-*.xls"_s}, QDir::Files)
                                   .filter(QRegularExpression(uR"(^請求書-\d{8}-\d{6}\.xls$)"_s));
    ASSERT_EQ(copies.size(), 1) << copies.join(u' ').toStdString();
    EXPECT_EQ(bytes(file(u"Prt/"_s + copies[0])), "the office's own template");
    EXPECT_TRUE(passwordIs(u"geheim"_s));

    ASSERT_EQ(initdb({u"--update-templates"_s, folder()}, "").exitCode, 0);
    EXPECT_EQ(QDir(file(u"Prt"_s)).entryList(QDir::Files).size(), templates.size() + 1);
}

TEST_F(InitdbTest, UpdateTemplatesNeedsAnExistingDataFolder) {
    ASSERT_TRUE(QDir().mkpath(folder()));
    const Outcome run = initdb({u"--update-templates"_s, folder()}, "");
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.errors.contains(u"Zurizu.MDB"_s)) << run.errors.toStdString();
    EXPECT_TRUE(QDir(folder()).isEmpty());
}

} // namespace
