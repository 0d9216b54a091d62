// A session on a fresh data folder as the chart tests need it: the fixed
// qualifications, rates of 10 % (8 % up to and on 2019-10-01), "today"
// 2024-04-01, the connection's scratch tables, client 7, category 1
// "建設業" with content 12 ("建設業許可", kind 0 fee 1 005 and use count 5,
// kind 1) and content 13 (use count 0).
#pragma once

#include "chart/core/IntakeEntry.h"
#include "platform/db/Currency.h"
#include "startup/core/SchemaSetup.h"
#include "startup/core/SeedMasters.h"
#include "support/SessionFixture.h"

#include <QString>

#include <cstdint>

namespace kadrelo::chart::testing {

using namespace Qt::StringLiterals;

inline Currency yen(std::int64_t v) {
    return Currency::fromYen(v);
}

inline constexpr std::int32_t Client = 7;
inline constexpr std::int32_t OtherClient = 8;
// Qualification 7 (行政書士), from the list of 2013 on.
inline constexpr std::int16_t Staff = 7;

// The masters, rates and clients above, on the session's database; the
// window tests start from the same data.
inline void seedChartData(Session& session) {
    db::Database& db = session.db();
    SeedMasters(db);
    schema::createScratchTables(db);
    session.gZeiritu = Rate::fromPercent(10);
    session.gZenZeiritu = Rate::fromPercent(8);
    session.gZeiHizuke = QDate(2019, 10, 1);
    db.execute(u"INSERT INTO Tor (Code, Namae) VALUES (7, '山田'), (8, '佐藤')"_s);
    db.execute(u"INSERT INTO Bunrui (Code, Namae, Disp) VALUES (1, '建設業', 1)"_s);
    db.execute(u"INSERT INTO BNaiyo (BCode, Code, Kubun, Namae, Gaku, Disp, Hindo, KosinN, "
               u"KosinT) VALUES (1, 12, 0, '建設業許可', ?, 1, 5, 5, 0), "
               u"(1, 12, 1, '建設業許可', ?, 1, 2, 5, 0), "
               u"(1, 13, 0, '経審', ?, 1, 0, 0, 6)"_s,
               {yen(1005), yen(50000), yen(30000)});
}

// Reading and adding the rows the chart tests look at, on the fixture's
// database.
class ChartRows {
public:
    virtual ~ChartRows() = default;

    db::Value value(const QString& sql, const db::Params& params = {}) {
        return chartDb().scalar(sql, params);
    }
    std::int64_t hindo(std::int32_t code, std::int16_t kubun = 0) {
        return value(u"SELECT Hindo FROM BNaiyo WHERE BCode = 1 AND Code = ? AND Kubun = ?"_s,
                     {code, kubun})
            .toLong();
    }

    // The fields of a new intake of content 12 kind 0 dated 2024/4/1, as
    // choosing the content fills them.
    static IntakeEntry entry() {
        IntakeEntry e;
        e.year = u"2024"_s;
        e.month = u"4"_s;
        e.day = u"1"_s;
        e.staff = Staff;
        e.category = 1;
        e.contentItem = 1200;
        e.years = u"5"_s;
        e.fee = u"1,005"_s;
        e.tax = u"101"_s;
        e.advances = u"0"_s;
        e.total = u"1,106"_s;
        return e;
    }

    // A stored intake line of `torCode`, content 12 kind 0, staff 7.
    void addIntake(std::int32_t dno, std::int32_t torCode = Client,
                   const QString& hizuke = u"2024-04-01"_s, std::int64_t iraiGaku = 0) {
        chartDb().execute(
            u"INSERT INTO Uketuke (Dno, Eda, TorCode, Hizuke, Sikaku, BCode, Code, Kubun, "
            u"Hosyuu, Zei, Tatekae, IraiGaku, Nyukin, NyukinKubun, KosinN, KosinT) "
            u"VALUES (?, 1, ?, ?, ?, 1, 12, 0, ?, ?, 0, ?, 0, 0, 5, 0)"_s,
            {dno, torCode, hizuke, Staff, yen(1005), yen(100), yen(iraiGaku)});
    }

    // An estimate or commission line (`table` Mitumori or Jutaku) made
    // from intake `udno`.
    void addLine(const QString& table, std::int32_t dno, std::int32_t udno,
                 std::int32_t torCode = Client, std::int64_t iraiGaku = 0) {
        chartDb().execute(
            u"INSERT INTO "_s + table +
                u" (Dno, DEda, UDno, UEda, TorCode, Hizuke, Sikaku, BCode, Code, Kubun, "
                u"Hosyuu, Zei, Tatekae, Keihi, KZei, NZKeihi, Nebiki, NebikiZei, "
                u"IraiGaku, Gensen) VALUES (?, 1, ?, 1, ?, '2024-04-10', ?, 1, 12, 0, "
                u"?, ?, 0, 0, 0, 0, 0, 0, ?, 0)"_s,
            {dno, udno, torCode, Staff, yen(50000), yen(5000), yen(iraiGaku)});
    }

    void addSlipLine(std::int32_t dno, std::int32_t udno, const QString& naiyo,
                     const QString& hizuke = u"2024-04-01"_s, std::int64_t gaku = 10000) {
        chartDb().execute(u"INSERT INTO Dny (Dno, Eda, TorCode, Hizuke, Gaku, Naiyo, Kubun, UDno, "
                          u"DEda) VALUES (?, 1, ?, ?, ?, ?, 1, ?, 1)"_s,
                          {dno, Client, hizuke, yen(gaku), naiyo, udno});
    }

protected:
    virtual db::Database& chartDb() = 0;
};

struct ChartFixture : fixtures::SessionOnFolder, ChartRows {
    ChartFixture() { seedChartData(session); }

    db::Database& db() { return session.db(); }

protected:
    db::Database& chartDb() override { return session.db(); }
};

} // namespace kadrelo::chart::testing
