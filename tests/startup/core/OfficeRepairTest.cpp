// A known office whose file lost one page comes back at start-up with every
// row that was not on that page, whichever page it was: a data page, the
// schema's root page or one of its leaves.
#include "platform/db/DbError.h"
#include "platform/db/PageDamage.h"
#include "startup/OfficeFiles.h"
#include "startup/core/DataFolder.h"
#include "startup/core/Login.h"
#include "startup/core/OpenDatabase.h"
#include "support/QtPrinters.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>

using namespace Qt::StringLiterals;
using namespace kadrelo;
using kadrelo::testing::knownOfficeDatabase;
using kadrelo::testing::officeContents;
using kadrelo::testing::overwritePage;
using kadrelo::testing::PageInfo;
using kadrelo::testing::pageOf;

namespace {

// The intact office is read once as the yardstick. Each case then copies that office to a fresh
// folder, overwrites one page, opens the folder the way start-up does and compares the result
// table by table.
TEST(OfficeRepairTest, DamagedOfficeComesBackWithEveryIntactRow) {
    const std::map<QString, QStringList> original =
        officeContents(*db::Database::open(knownOfficeDatabase()));
    const struct {
        const char* name;
        // Picks the page to overwrite by asking the case's own copy, so the choice follows the
        // file's real layout instead of a fixed page number.
        std::function<PageInfo(const db::Database&)> damage;
        // The one table expected to lose rows. Left empty for damage to the schema, where it
        // equals no table name and so no loss is allowed anywhere.
        QString lossIn;
    } cases[] = {
        {"a data page of the client notes",
         [](const db::Database& db) { return pageOf(db, u"TorBikou"_s, u"leaf"_s, 4); },
         u"TorBikou"_s},
        {"the schema's root page",
         [](const db::Database&) {
             // SQLite keeps the root of its schema on page 1. The cell count is 0 because no
             // office rows are expected to go with it.
             return PageInfo{1, 0};
         },
         {}},
        {"a page of the schema's entries",
         [](const db::Database& db) { return pageOf(db, u"sqlite_schema"_s, u"leaf"_s, 1); },
         {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir folder;
        const QString path = databasePath(folder.path());
        ASSERT_TRUE(QFile::copy(knownOfficeDatabase(), path));
        // The page has to be looked up while the copy is still whole. The database opened for it
        // is a temporary, gone before the file is overwritten.
        const PageInfo damage = c.damage(*db::Database::open(path));
        // SQLite numbers pages from 1, so a 0 here would mean that there is no page to damage.
        ASSERT_GT(damage.page, 0);
        overwritePage(path, damage.page);

        OpenedDatabase opened = OpenDB(folder.path());
        // Must stop the test on failure, since the lines below dereference the report.
        ASSERT_TRUE(opened.repair.has_value());
        EXPECT_TRUE(QFile::exists(opened.repair->damagedCopy));
        EXPECT_TRUE(repairNotice(*opened.repair).contains(opened.repair->damagedCopy));
        EXPECT_EQ(checkLogin(*opened.db, u"1"_s), LoginCheck::Match);
        const std::map<QString, QStringList> repaired = officeContents(*opened.db);
        for (const auto& [table, before] : original) {
            SCOPED_TRACE(table.toStdString());
            const QStringList& after = repaired.at(table);
            // std::includes needs both lists sorted the same way. It proves that the repair
            // invented and altered nothing: from a, b, c the rows a, c pass, but a, d do not.
            EXPECT_TRUE(std::includes(before.begin(), before.end(), after.begin(), after.end()));
            // The loss must be exact as well. If the damaged leaf held 40 cells and the table
            // 3,000 rows, 2,960 must remain; other tables keep their full count.
            EXPECT_EQ(after.size(), before.size() - (table == c.lossIn ? damage.cells : 0));
        }
    }
}

TEST(OfficeRepairTest, NoticeSaysWhatWasKeptAndWhatWasLost) {
    // The three counts add up to the total looked for below: 120 + 2,975 + 0 = 3,095. Only the
    // first table has both flags set, and it is the one the notice must not list.
    const db::RepairReport report{u"/data/Zurizu.MDB.damaged-20240401100000"_s,
                                  {{u"Tor"_s, 120, true, true},
                                   {u"TorBikou"_s, 2975, true, false},
                                   {u"UserOP"_s, 0, false, false}}};
    const QString notice = repairNotice(report);
    EXPECT_TRUE(notice.contains(u"3,095 件"_s)) << notice.toStdString();
    EXPECT_TRUE(notice.contains(u"TorBikou（2,975 件を残しました）"_s)) << notice.toStdString();
    EXPECT_TRUE(notice.contains(u"UserOP（見つかりません）"_s)) << notice.toStdString();
    // The opening bracket belongs to the search text: without it, the listed TorBikou would match
    // too.
    EXPECT_FALSE(notice.contains(u"Tor（"_s)) << notice.toStdString();
    EXPECT_TRUE(notice.endsWith(u"/data/Zurizu.MDB.damaged-20240401100000"_s));
}

} // namespace
