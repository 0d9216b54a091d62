// Damaged and foreign files against the start-up. One table of cases, each
// played twice through the program's own run (`runProgram`, from the start
// to the main window): once as the working file "Zurizu.MDB" and once as
// the copy offered for takeover, answered "はい". Whatever the file, the
// program never aborts, never works on a silently emptied office, and says
// what happened.
//
// Each case runs in a child process of its own, made before any Qt
// application exists, so an abort or a crash fails that case and the table
// goes on. Root ignores file rights, so under root the child gives its
// folder to an ordinary user and runs as that user.
#include "platform/os/FixedKeyboardState.h"
#include "platform/os/FixedScreenMetrics.h"
#include "platform/ui/ScriptedUiServices.h"
#include "platform/ui/WindowRegistry.h"
#include "startup/OfficeFiles.h"
#include "startup/ui/Pass_frm.h"
#include "startup/ui/ProgramRun.h"
#include "support/FileContents.h"
#include "support/OutputFixture.h"
#include "support/QtPrinters.h"
#include "support/WidgetTestApp.h"

#include <QApplication>
#include <QDirIterator>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTimer>

#include <gtest/gtest.h>

#include <sqlite3.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <functional>
#include <memory>
#include <string>

#include <sys/wait.h>
#include <unistd.h>

using namespace Qt::StringLiterals;
using namespace kadrelo;
using kadrelo::testing::fileBytes;
using CallKind = ui::ScriptedUiServices::CallKind;
using Contents = std::map<QString, QStringList>;

namespace {

// Far above a case's own time (the locked file waits out the busy timeout).
constexpr unsigned CaseLimitSeconds = 60;
constexpr uid_t OrdinaryUser = 65534; // nobody
constexpr gid_t OrdinaryGroup = 65534;

// The copy offered for takeover: the known office with client 1 renamed,
// one file without a log, as the backup window writes it.
QString backupOfficeDatabase() {
    static const QTemporaryDir folder;
    static const bool made = [] {
        const QString path = databasePath(folder.path());
        QFile::copy(kadrelo::testing::knownOfficeDatabase(), path);
        auto db = db::Database::open(path);
        db->execute(u"UPDATE Tor SET Namae = '控え' WHERE Code = 1"_s);
        db->executeScript(u"PRAGMA journal_mode=DELETE"_s);
        return true;
    }();
    Q_UNUSED(made);
    return databasePath(folder.path());
}

Contents contentsOf(const QString& path) {
    return kadrelo::testing::officeContents(*db::Database::openReadOnly(path));
}

// A process of its own that holds the engine's exclusive lock on a database
// file, as another program in the middle of a write does, until it is ended.
class LockHolder {
public:
    explicit LockHolder(const QString& path) {
        int ready[2];
        if (pipe(ready) != 0)
            return;
        m_pid = fork();
        if (m_pid == 0) {
            close(ready[0]);
            sqlite3* handle = nullptr;
            const bool held = sqlite3_open_v2(QFile::encodeName(path).constData(), &handle,
                                              SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK &&
                              sqlite3_exec(handle,
                                           "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE;"
                                           "SELECT count(*) FROM sqlite_schema;",
                                           nullptr, nullptr, nullptr) == SQLITE_OK;
            const char answer = held ? 'y' : 'n';
            if (write(ready[1], &answer, 1) != 1 || !held)
                _exit(1);
            for (;;)
                pause();
        }
        close(ready[1]);
        char answer = 'n';
        m_held = m_pid > 0 && read(ready[0], &answer, 1) == 1 && answer == 'y';
        close(ready[0]);
    }
    ~LockHolder() {
        if (m_pid <= 0)
            return;
        kill(m_pid, SIGKILL);
        waitpid(m_pid, nullptr, 0);
    }
    LockHolder(const LockHolder&) = delete;
    LockHolder& operator=(const LockHolder&) = delete;

    bool held() const { return m_held; }

private:
    pid_t m_pid = -1;
    bool m_held = false;
};

enum class Role { WorkingFile, OfferedBackup };

enum class Outcome {
    Fatal,          // the "エラー" box, the program ends, the file stays byte for byte
    Repaired,       // every readable row kept, and the user told what was kept and lost
    NotOffered,     // nothing to take over: the office opens as it was
    TakenOver,      // the copy became the working office; the old file kept beside it
    Refused,        // takeover refused and reported; the copy renamed aside as it was
    RefusedForLater // takeover refused and reported; the copy left as it was, offered again
};

struct Expected {
    Outcome outcome;
    QString says = {}; // a part of what the user is told
};

// Damages the file at path (in place); what it returns is undone after the run.
using Undo = std::function<void()>;
using Damage = std::function<Undo(const QString& path)>;

struct DamageCase {
    const char* name;
    Damage damage;
    Expected asWorkingFile;
    Expected asOfferedBackup;
};

Undo none() {
    return {};
}

Undo overwritePageOf(const QString& path, const QString& table, int nth) {
    const int page =
        kadrelo::testing::pageOf(*db::Database::openReadOnly(path), table, u"leaf"_s, nth).page;
    EXPECT_GT(page, 0);
    kadrelo::testing::overwritePage(path, page);
    return none();
}

Undo holdLock(const QString& path) {
    auto holder = std::make_shared<LockHolder>(path);
    EXPECT_TRUE(holder->held());
    // The lock is let go once the run is over.
    return [holder]() mutable { holder.reset(); };
}

const QString notOurs = u"このプログラムのデータベースではありません"_s;
const QString unreadableCopy = u"バックアップのファイルを読めません"_s;

const DamageCase cases[] = {
    {"missing",
     [](const QString& path) { return QFile::remove(path), none(); },
     {Outcome::Fatal, u"エラー番号 3024 "_s},
     {Outcome::NotOffered}},
    {"zero bytes",
     [](const QString& path) { return kadrelo::testing::writeFileBytes(path, {}), none(); },
     {Outcome::Fatal, notOurs},
     {Outcome::Refused, notOurs}},
    {"half its pages",
     [](const QString& path) { return kadrelo::testing::truncateToHalfItsPages(path), none(); },
     {Outcome::Repaired, u"一部または全部を読み取れませんでした"_s},
     {Outcome::Refused, unreadableCopy}},
    {"random bytes",
     [](const QString& path) {
         return kadrelo::testing::writeFileBytes(path, kadrelo::testing::randomBytes(65536, 12)),
                none();
     },
     {Outcome::Fatal, u"エラー番号 3343 "_s},
     {Outcome::Refused, unreadableCopy}},
    {"one damaged data page",
     [](const QString& path) { return overwritePageOf(path, u"TorBikou"_s, 4); },
     {Outcome::Repaired, u"TorBikou（"_s},
     {Outcome::Refused, unreadableCopy}},
    {"one damaged schema page",
     [](const QString& path) { return overwritePageOf(path, u"sqlite_schema"_s, 1); },
     {Outcome::Repaired, u"読み取れなかったデータはありません。"_s},
     {Outcome::Refused, unreadableCopy}},
    {"another program's database",
     [](const QString& path) { return kadrelo::testing::replaceWithForeignDatabase(path), none(); },
     {Outcome::Fatal, notOurs},
     {Outcome::Refused, notOurs}},
    {"read-only file",
     [](const QString& path) { return QFile::setPermissions(path, QFile::ReadOwner), none(); },
     {Outcome::Fatal, u"読み取り専用"_s},
     {Outcome::TakenOver}},
    {"read-only folder",
     [](const QString& path) {
         const QString folder = QFileInfo(path).path();
         QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner);
         return Undo([folder] {
             QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
         });
     },
     {Outcome::Fatal, u"書き込めません"_s},
     {Outcome::RefusedForLater, u"書き込めません"_s}},
    {"locked by another process",
     holdLock,
     {Outcome::Fatal, u"使用中"_s},
     {Outcome::RefusedForLater, u"使用中"_s}},
};

// The program's run in a case folder: the data folder "data" and the folder
// of offered copies "Backup". The login is answered with the office's
// password "1"; the run ends once the main window would open.
class StartupPlay {
public:
    explicit StartupPlay(const QString& root)
        : m_dataFolder(QDir(root).filePath(u"data"_s)),
          m_backupFolder(QDir(root).filePath(u"Backup"_s)) {}

    void run() {
        kadrelo::testing::widgetTestApp();
        services.queueYesNo(true);
        QTimer::singleShot(0, [] {
            for (QWidget* window : QApplication::topLevelWidgets()) {
                if (auto* login = qobject_cast<Pass_frm*>(window); login && login->isVisible()) {
                    login->passwordBox().setText(u"1"_s);
                    login->checkPassword();
                }
            }
        });
        AppContext app{session, services, windows, keyboard, screen, m_dataFolder, output.context};
        runProgram(app, m_backupFolder, [this] {
            mainWindowOpened = true;
            QCoreApplication::exit(0);
        });
        session.gDB.reset();
    }

    Session session;
    ui::ScriptedUiServices services;
    ui::WindowRegistry windows;
    os::FixedKeyboardState keyboard;
    os::FixedScreenMetrics screen{QSize(1280, 1024)};
    fixtures::TestOutput output;
    bool mainWindowOpened = false;

private:
    QString m_dataFolder;
    QString m_backupFolder;
};

std::string shown(const QStringList& texts) {
    return texts.join(u'\n').toStdString();
}

std::string shown(const QString& text) {
    return text.toStdString();
}

QStringList textsOf(const ui::ScriptedUiServices& services, CallKind kind) {
    QStringList texts;
    for (const auto& call : services.callsOf(kind))
        texts << call.texts.join(u" / "_s);
    return texts;
}

QStringList officeFilesIn(const QString& folder) {
    return QDir(folder).entryList({u"Zurizu*"_s}, QDir::Files, QDir::Name);
}

struct Files {
    QString working;
    QString offered;
    QByteArray damagedBytes; // the damaged file as it was before the run
    QStringList filesBefore; // the damaged file's folder before the run
    QByteArray workingBytes; // the working file before the run
};

void expectFatal(const StartupPlay& play, const Expected& expected, const Files& files) {
    EXPECT_FALSE(play.mainWindowOpened);
    const auto boxes = play.services.callsOf(CallKind::MessageBox);
    ASSERT_EQ(boxes.size(), 1u) << shown(textsOf(play.services, CallKind::MessageBox));
    EXPECT_EQ(boxes[0].texts.value(1), u"エラー"_s);
    EXPECT_TRUE(boxes[0].texts.value(0).startsWith(u"エラー番号 "_s))
        << shown(boxes[0].texts.value(0));
    EXPECT_TRUE(boxes[0].texts.value(0).contains(expected.says)) << shown(boxes[0].texts.value(0));
    // Nothing written into the file, nothing made beside it.
    EXPECT_EQ(fileBytes(files.working), files.damagedBytes);
    EXPECT_EQ(officeFilesIn(QFileInfo(files.working).path()), files.filesBefore);
}

void expectRepaired(const StartupPlay& play, const Expected& expected, const Files& files,
                    const Contents& known) {
    const QStringList alerts = textsOf(play.services, CallKind::ShowAlert);
    ASSERT_EQ(alerts.size(), 1) << shown(alerts);
    const QString notice = alerts[0];
    EXPECT_TRUE(notice.contains(u"修復しました"_s)) << shown(notice);
    EXPECT_TRUE(notice.contains(expected.says)) << shown(notice);
    // The damaged file is kept as it was, under the name the notice gives.
    const QString damagedCopy = notice.section(u'\n', -1);
    EXPECT_EQ(fileBytes(damagedCopy), files.damagedBytes) << shown(damagedCopy);

    const Contents repaired = contentsOf(files.working);
    int kept = 0;
    for (const auto& [table, before] : known) {
        const QStringList& after = repaired.at(table);
        kept += after.size();
        EXPECT_TRUE(std::includes(before.begin(), before.end(), after.begin(), after.end()))
            << shown(table);
        // A table that lost rows is named, with what is left of it.
        if (after.size() < before.size()) {
            EXPECT_TRUE(notice.contains(u"\u3000"_s + table + u"（"_s))
                << shown(table) << shown(notice);
        }
    }
    EXPECT_GT(kept, 0);
    // Without its login row the office cannot be entered, and the user is told why.
    const bool loginKept = !repaired.at(u"UserOP"_s).isEmpty();
    EXPECT_EQ(play.mainWindowOpened, loginKept);
    if (!loginKept) {
        EXPECT_TRUE(textsOf(play.services, CallKind::MessageBox)
                        .join(u'\n')
                        .contains(u"パスワードがデータベースにない"_s));
    }
}

void expectTakeover(const StartupPlay& play, const Expected& expected, const Files& files,
                    const Contents& known, const Contents& backup) {
    const bool offered = expected.outcome != Outcome::NotOffered;
    EXPECT_EQ(play.services.callsOf(CallKind::AskYesNo).size(), offered ? 1u : 0u);
    EXPECT_TRUE(play.mainWindowOpened) << shown(textsOf(play.services, CallKind::MessageBox));
    EXPECT_TRUE(play.services.callsOf(CallKind::MessageBox).empty())
        << shown(textsOf(play.services, CallKind::MessageBox));
    const QStringList alerts = textsOf(play.services, CallKind::ShowAlert);
    const QString dataFolder = QFileInfo(files.working).path();
    const QString backupFolder = QFileInfo(files.offered).path();
    const QRegularExpression retiredName(u"^Zurizu\\d+\\.MDB$"_s);

    if (expected.outcome == Outcome::TakenOver) {
        EXPECT_TRUE(alerts.isEmpty()) << shown(alerts);
        EXPECT_EQ(contentsOf(files.working), backup);
        const QStringList kept = officeFilesIn(dataFolder).filter(retiredName);
        ASSERT_EQ(kept.size(), 1) << shown(officeFilesIn(dataFolder));
        EXPECT_EQ(fileBytes(QDir(dataFolder).filePath(kept[0])), files.workingBytes);
    } else {
        // The working office is as it was, byte for byte, and nothing lies beside it.
        EXPECT_EQ(contentsOf(files.working), known);
        EXPECT_EQ(fileBytes(files.working), files.workingBytes);
        EXPECT_EQ(officeFilesIn(dataFolder), QStringList{u"Zurizu.MDB"_s});
    }
    if (offered && expected.outcome != Outcome::TakenOver) {
        ASSERT_EQ(alerts.size(), 1) << shown(alerts);
        EXPECT_TRUE(alerts[0].startsWith(u"バックアップを取り込みませんでした。"_s))
            << shown(alerts[0]);
        EXPECT_TRUE(alerts[0].contains(expected.says)) << shown(alerts[0]);
    }
    // The offered copy is only ever read: renamed aside so it is not offered
    // again, or left for the next start when it is in use.
    if (expected.outcome == Outcome::RefusedForLater) {
        EXPECT_EQ(officeFilesIn(backupFolder), QStringList{u"Zurizu.MDB"_s});
        EXPECT_EQ(fileBytes(files.offered), files.damagedBytes);
    } else if (offered) {
        const QStringList retired = officeFilesIn(backupFolder);
        ASSERT_EQ(retired.size(), 1) << shown(retired);
        EXPECT_TRUE(retiredName.match(retired[0]).hasMatch()) << shown(retired[0]);
        EXPECT_EQ(fileBytes(QDir(backupFolder).filePath(retired[0])), files.damagedBytes);
    }
}

int failedParts() {
    const ::testing::TestResult* result =
        ::testing::UnitTest::GetInstance()->current_test_info()->result();
    int failed = 0;
    for (int i = 0; i < result->total_part_count(); ++i)
        failed += result->GetTestPartResult(i).failed() ? 1 : 0;
    return failed;
}

// Runs play in a child process; an abort, a crash or a hang there fails the
// case, with the signal that ended it.
void runInChild(const std::function<void()>& play) {
    std::fflush(stdout);
    std::fflush(stderr);
    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        alarm(CaseLimitSeconds);
        const int before = failedParts();
        play();
        std::fflush(stdout);
        std::fflush(stderr);
        _exit(failedParts() > before ? 1 : 0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    if (WIFSIGNALED(status))
        ADD_FAILURE() << "the start-up ended by signal " << strsignal(WTERMSIG(status));
    else
        EXPECT_EQ(WEXITSTATUS(status), 0) << "the case failed (above)";
}

// Under root, gives the case folder to an ordinary user and becomes that
// user, so a read-only file or folder holds for the program as for an office.
void runAsOrdinaryUser(const QString& root) {
    if (geteuid() != 0)
        return;
    ASSERT_EQ(chown(QFile::encodeName(root).constData(), OrdinaryUser, OrdinaryGroup), 0);
    for (QDirIterator it(root, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
                         QDirIterator::Subdirectories);
         it.hasNext();) {
        ASSERT_EQ(chown(QFile::encodeName(it.next()).constData(), OrdinaryUser, OrdinaryGroup), 0);
    }
    // Qt's places for the user's own files, in the folder that user now owns.
    qputenv("HOME", QFile::encodeName(root));
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(root));
    ASSERT_EQ(setgid(OrdinaryGroup), 0);
    ASSERT_EQ(setuid(OrdinaryUser), 0);
}

void playCase(const DamageCase& damageCase, Role role, const QString& root, const Contents& known,
              const Contents& backup) {
    const QDir rootDir(root);
    Files files;
    files.working = databasePath(rootDir.filePath(u"data"_s));
    files.offered = databasePath(rootDir.filePath(u"Backup"_s));
    ASSERT_TRUE(rootDir.mkpath(u"data"_s) && rootDir.mkpath(u"Backup"_s));
    ASSERT_TRUE(QFile::copy(kadrelo::testing::knownOfficeDatabase(), files.working));
    if (role == Role::OfferedBackup) {
        ASSERT_TRUE(QFile::copy(backupOfficeDatabase(), files.offered));
    }
    runAsOrdinaryUser(root);

    const QString damaged = role == Role::WorkingFile ? files.working : files.offered;
    const Undo undo = damageCase.damage(damaged);
    files.filesBefore = officeFilesIn(QFileInfo(damaged).path());
    files.damagedBytes = fileBytes(damaged);
    files.workingBytes = fileBytes(files.working);

    StartupPlay play(root);
    play.run();
    if (undo)
        undo();

    const Expected& expected =
        role == Role::WorkingFile ? damageCase.asWorkingFile : damageCase.asOfferedBackup;
    switch (expected.outcome) {
    case Outcome::Fatal:
        expectFatal(play, expected, files);
        return;
    case Outcome::Repaired:
        expectRepaired(play, expected, files, known);
        return;
    case Outcome::NotOffered:
    case Outcome::TakenOver:
    case Outcome::Refused:
    case Outcome::RefusedForLater:
        expectTakeover(play, expected, files, known, backup);
        return;
    }
}

void playTable(Role role) {
    // Made here, before any child: every child reads the same offices.
    const Contents known = contentsOf(kadrelo::testing::knownOfficeDatabase());
    const Contents backup = contentsOf(backupOfficeDatabase());
    for (const DamageCase& damageCase : cases) {
        SCOPED_TRACE(damageCase.name);
        QTemporaryDir root;
        runInChild([&] { playCase(damageCase, role, root.path(), known, backup); });
        // A case that ended early may have left a folder read-only.
        for (const QString& folder : {u"data"_s, u"Backup"_s})
            QFile::setPermissions(QDir(root.path()).filePath(folder),
                                  QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
}

TEST(DamagedFilesTest, AsTheWorkingFile) {
    playTable(Role::WorkingFile);
}

TEST(DamagedFilesTest, AsTheCopyOfferedForTakeover) {
    playTable(Role::OfferedBackup);
}

} // namespace
