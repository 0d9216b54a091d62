// A known office whose file lost one page comes back at start-up with every
// row that was not on that page, whichever page it was: a data page, the
// schema's root page or one of its leaves.
#include "platform/db/DbError.h"
#include "platform/db/PageDamage.h"
#include "startup/OfficeFiles.h"
#include "startup/core/Catalog.h"
#include "startup/core/DataFolder.h"
#include "startup/core/Login.h"
#include "startup/core/OpenDatabase.h"
#include "support/QtPrinters.h"
#include "support/TableRows.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>

using namespace Qt::StringLiterals;
using namespace kadrelo;
using kadrelo::testing::overwritePage;
using kadrelo::testing::PageInfo;
using kadrelo::testing::pageOf;

namespace {

// Clients with many note lines, and rows in the code tables that share one
// shape, so a table found without its schema entry must be the right one.
void fillOffice(db::Database& db) {
    db::Transaction tx(db);
    for (int code = 1; code <= 120; ++code) {
        db.execute(u"INSERT INTO Tor (Code, Kana, Namae) VALUES (?, ?, ?)"_s,
                   {code, u"ｸﾗｲｱﾝﾄ%1"_s.arg(code), u"顧客 %1 株式会社"_s.arg(code)});
        for (int line = 1; line <= 25; ++line)
            db.execute(u"INSERT INTO TorBikou (TorCode, Eda, Komoku, Namae) VALUES (?, ?, ?, ?)"_s,
                       {code, line, u"項目%1"_s.arg(line), u"備考 %1-%2"_s.arg(code).arg(line)});
    }
    for (const QString& table : {u"Katagaki"_s, u"Tatekae"_s, u"Keihi"_s}) {
        for (int code = 1; code <= 4; ++code)
            db.execute(u"INSERT INTO %1 (Code, Namae) VALUES (?, ?)"_s.arg(table),
                       {code, table + QString::number(code)});
    }
    db.execute(u"INSERT INTO Com (Kaisya, Zeiritu) VALUES ('山田事務所', 10)"_s);
    tx.commit();
}

// Made once per test program; each case damages a copy.
QString officeDatabase() {
    static const QTemporaryDir folder;
    static const bool made = [] {
        kadrelo::testing::copyNewOffice(folder.path());
        fillOffice(*db::Database::open(databasePath(folder.path())));
        return true;
    }();
    Q_UNUSED(made);
    return databasePath(folder.path());
}

std::map<QString, QStringList> contentsOf(const db::Database& db) {
    std::map<QString, QStringList> contents;
    for (const schema::TableDef& table : schema::tables()) {
        if (!table.scratch)
            contents[table.name] = fixtures::tableRows(db, table.name);
    }
    return contents;
}

TEST(OfficeRepairTest, DamagedOfficeComesBackWithEveryIntactRow) {
    const std::map<QString, QStringList> original =
        contentsOf(*db::Database::open(officeDatabase()));
    const struct {
        const char* name;
        std::function<PageInfo(const db::Database&)> damage;
        QString lossIn;
    } cases[] = {
        {"a data page of the client notes",
         [](const db::Database& db) { return pageOf(db, u"TorBikou"_s, u"leaf"_s, 4); },
         u"TorBikou"_s},
        {"the schema's root page",
         [](const db::Database&) {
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
        ASSERT_TRUE(QFile::copy(officeDatabase(), path));
        const PageInfo damage = c.damage(*db::Database::open(path));
        ASSERT_GT(damage.page, 0);
        overwritePage(path, damage.page);

        OpenedDatabase opened = OpenDB(folder.path());
        ASSERT_TRUE(opened.repair.has_value());
        EXPECT_TRUE(QFile::exists(opened.repair->damagedCopy));
        EXPECT_TRUE(repairNotice(*opened.repair).contains(opened.repair->damagedCopy));
        EXPECT_EQ(checkLogin(*opened.db, u"1"_s), LoginCheck::Match);
        const std::map<QString, QStringList> repaired = contentsOf(*opened.db);
        for (const auto& [table, before] : original) {
            SCOPED_TRACE(table.toStdString());
            const QStringList& after = repaired.at(table);
            EXPECT_TRUE(std::includes(before.begin(), before.end(), after.begin(), after.end()));
            EXPECT_EQ(after.size(), before.size() - (table == c.lossIn ? damage.cells : 0));
        }
    }
}

TEST(OfficeRepairTest, NoticeSaysWhatWasKeptAndWhatWasLost) {
    const db::RepairReport report{u"/data/Zurizu.MDB.damaged-20240401100000"_s,
                                  {{u"Tor"_s, 120, true, true},
                                   {u"TorBikou"_s, 2975, true, false},
                                   {u"UserOP"_s, 0, false, false}}};
    const QString notice = repairNotice(report);
    EXPECT_TRUE(notice.contains(u"3,095 件"_s)) << notice.toStdString();
    EXPECT_TRUE(notice.contains(u"TorBikou（2,975 件を残しました）"_s)) << notice.toStdString();
    EXPECT_TRUE(notice.contains(u"UserOP（見つかりません）"_s)) << notice.toStdString();
    EXPECT_FALSE(notice.contains(u"Tor（"_s)) << notice.toStdString();
    EXPECT_TRUE(notice.endsWith(u"/data/Zurizu.MDB.damaged-20240401100000"_s));
}

} // namespace
