// A session on a fresh data folder with the fixed withholding categories
// and qualifications, rates of 10 % (8 % up to 2019-09-30) and "today"
// fixed at 2024-05-01, plus the rows the line tests build on.
#pragma once

#include "platform/db/Currency.h"
#include "startup/core/SeedMasters.h"
#include "support/SessionFixture.h"

#include <QDateTime>
#include <QString>

#include <cstdint>

namespace kadrelo::commission::testing {

using namespace Qt::StringLiterals;

inline Currency yen(std::int64_t v) {
    return Currency::fromYen(v);
}

// Qualification 7 (行政書士) withholds by category 6, 10.21 %.
inline constexpr std::int16_t Sikaku1021 = 7;
inline const QDate Today{2024, 5, 1};

struct LineFixture : fixtures::SessionOnFolder {
    LineFixture() {
        SeedMasters(session.db());
        session.gZeiritu = Rate::fromPercent(10);
        session.gZenZeiritu = Rate::fromPercent(8);
        session.gZeiHizuke = QDate(2019, 9, 30);
        session.setClock([] { return QDateTime(Today, QTime(9, 0)); });
    }

    db::Database& db() { return session.db(); }

    db::Value value(const QString& sql, const db::Params& params = {}) {
        return db().scalar(sql, params);
    }
    std::int64_t count(const QString& table, std::int32_t dno) {
        return value(u"SELECT COUNT(*) FROM "_s + table + u" WHERE Dno = ?"_s, {dno}).toLong();
    }

    // Intake line `dno`/1 of client `torCode`: fee 100 000, its tax 10 000,
    // advances 5 000, contract 0, content 1/1/0, renewal 3 years from
    // 2024-04-01 to 2027-03-31.
    void addIntake(std::int32_t dno, std::int32_t torCode) {
        db().execute(u"INSERT INTO Uketuke (Dno, Eda, TorCode, Hizuke, Sikaku, BCode, Code, Kubun, "
                     u"Hosyuu, Zei, Tatekae, IraiGaku, Nyukin, KosinN, KosinT, KosinYoteiBi, "
                     u"EKosinYoteiBi) VALUES (?, 1, ?, '2024-04-01', ?, 1, 1, 0, ?, ?, ?, 0, 0, "
                     u"3, 0, '2024-04-01', '2027-03-31')"_s,
                     {dno, torCode, Sikaku1021, yen(100000), yen(10000), yen(5000)});
    }

    // A stored line of `table` (Jutaku or Mitumori) with the amounts of
    // addIntake and the given date.
    void addLine(const QString& table, std::int32_t dno, std::int16_t deda, std::int32_t udno,
                 std::int32_t torCode, const QString& hizuke = u"2024-04-10"_s) {
        db().execute(
            u"INSERT INTO "_s + table +
                u" (Dno, DEda, UDno, UEda, TorCode, Hizuke, Sikaku, BCode, Code, Kubun, "
                u"Hosyuu, Zei, Tatekae, Keihi, KZei, NZKeihi, Nebiki, NebikiZei, "
                u"IraiGaku, Gensen) "
                u"VALUES (?, ?, ?, 1, ?, ?, ?, 1, 1, 0, ?, ?, ?, 0, 0, 0, 0, 0, 0, 0)"_s,
            {dno, deda, udno, torCode, hizuke, Sikaku1021, yen(100000), yen(10000), yen(5000)});
    }

    void addAdvance(const QString& table, std::int32_t dno, std::int16_t deda, std::int16_t eda,
                    std::int64_t amount, const QString& text = u"証紙代"_s) {
        db().execute(u"INSERT INTO "_s + table +
                         u" (Dno, DEda, BCode, Code, Kubun, Eda, TatekaeCode, Namae, Gaku) "
                         u"VALUES (?, ?, 1, 1, 0, ?, 2, ?, ?)"_s,
                     {dno, deda, eda, text, yen(amount)});
    }

    void addExpense(const QString& table, std::int32_t dno, std::int16_t deda, std::int16_t eda,
                    std::int64_t amount, std::int16_t zeiFlag, std::int64_t tax) {
        db().execute(u"INSERT INTO "_s + table +
                         u" (Dno, DEda, Eda, KeihiCode, Namae, Gaku, Zei, ZeiFlag) "
                         u"VALUES (?, ?, ?, 3, '交通費', ?, ?, ?)"_s,
                     {dno, deda, eda, yen(amount), yen(tax), zeiFlag});
    }
};

} // namespace kadrelo::commission::testing
