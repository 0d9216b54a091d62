// A fresh data folder with helpers that store slip lines, commission lines,
// intakes and balances brought forward as the program keeps them.
#pragma once

#include "platform/db/Currency.h"
#include "support/TempDataFolder.h"

#include <QString>

#include <cstdint>

namespace kadrelo::payments::testing {

using namespace Qt::StringLiterals;

inline Currency yen(std::int64_t v) {
    return Currency::fromYen(v);
}

struct SlipLineRow {
    std::int32_t dno;
    std::int16_t eda;
    std::int32_t torCode;
    QString hizuke; // ISO date
    std::int64_t gaku;
    QString naiyo = u"入金"_s;
    std::int32_t udno = 0;
    std::int16_t deda = 1;
    std::int16_t kubun = 1;
    std::int16_t delF = 0;
};

// Meant to be inherited next to ::testing::Test. GoogleTest builds a new object for each test, so
// no test sees rows stored by another.
struct PaymentFixture {
    db::Database& db() { return folder.db(); }

    db::Value value(const QString& sql, const db::Params& params = {}) {
        return db().scalar(sql, params);
    }

    void addSlipLine(const SlipLineRow& r) {
        // Sime is always stored as 20, whatever the client's closing day.
        db().execute(u"INSERT INTO Dny (Dno, Eda, TorCode, Hizuke, Gaku, Naiyo, Kubun, Sime, UDno, "
                     u"DEda, DelF) VALUES (?, ?, ?, ?, ?, ?, ?, 20, ?, ?, ?)"_s,
                     {r.dno, r.eda, r.torCode, r.hizuke, yen(r.gaku), r.naiyo, r.kubun, r.udno,
                      r.deda, r.delF});
    }

    // A commission line whose billed amount is fee + tax; unbilled when
    // `seikyuHizuke` is empty.
    void addCommission(std::int32_t dno, std::int16_t deda, std::int32_t udno, std::int32_t torCode,
                       const QString& seikyuHizuke, std::int64_t hosyuu, std::int64_t zei = 0,
                       std::int16_t delF = 0) {
        // An empty date is stored as NULL, not as empty text. BCode, Code and Kubun are fixed at
        // 1, 1 and 0, so a test that expects joined names must store Bunrui and BNaiyo rows with
        // these codes.
        db().execute(
            u"INSERT INTO Jutaku (Dno, DEda, UDno, UEda, TorCode, BCode, Code, Kubun, "
            u"Hosyuu, Zei, SeikyuHizuke, DelF) VALUES (?, ?, ?, 1, ?, 1, 1, 0, ?, ?, ?, ?)"_s,
            {dno, deda, udno, torCode, yen(hosyuu), yen(zei),
             seikyuHizuke.isEmpty() ? db::Value() : db::Value(seikyuHizuke), delF});
    }

    void addIntake(std::int32_t dno, std::int32_t torCode, std::int64_t nyukin) {
        db().execute(u"INSERT INTO Uketuke (Dno, Eda, TorCode, Hizuke, BCode, Code, Kubun, Nyukin) "
                     u"VALUES (?, 1, ?, '2015-04-01', 1, 1, 0, ?)"_s,
                     {dno, torCode, yen(nyukin)});
    }
    Currency nyukin(std::int32_t intake) {
        return value(u"SELECT Nyukin FROM Uketuke WHERE Dno = ?"_s, {intake}).toCurrency();
    }

    void addZan(std::int32_t code, int nen, int getudo, int sime, std::int64_t gaku) {
        db().execute(u"INSERT INTO Zan (Code, Nen, Getudo, Sime, Gaku) VALUES (?, ?, ?, ?, ?)"_s,
                     {code, nen, getudo, sime, yen(gaku)});
    }

    // Owns the database that db() refers to, so that reference must not outlive the fixture.
    fixtures::TempDataFolder folder;
};

} // namespace kadrelo::payments::testing
