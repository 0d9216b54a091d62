// The commission receipts' data: the receipt fixture with commission 200/1
// and helpers that add advance and expense rows and payments of the line.
#pragma once

#include "ReceiptFixture.h"

namespace kadrelo::fixtures {

using namespace Qt::StringLiterals;

// Commission 200/1 of client 5 (建設業許可 新規): fee 50,000, tax 4,000 at
// 8 %, withholding 5,105 (10.21 %), the advance 印紙代 3,000 and a discount
// of −5,000 with −400 tax, so the contract amount 46,495 is the billed total.
struct CommissionReceiptFixture : ReceiptFixture {
    CommissionReceiptFixture() {
        session.gPreview = false;
        db().execute(
            u"INSERT INTO Jutaku (Dno, DEda, UDno, UEda, TorCode, BCode, Code, Kubun, "
            u"Hizuke, Hosyuu, Zei, Gensen, Tatekae, Nebiki, NebikiZei, IraiGaku) VALUES "
            u"(200, 1, 200, 1, 5, 1, 1, 0, '2015-06-01', ?, ?, ?, ?, ?, ?, ?)"_s,
            {yen(50000), yen(4000), yen(5105), yen(3000), yen(-5000), yen(-400), yen(46495)});
        addAdvance(1, 1, u"印紙代"_s, 3000);
    }

    static Currency yen(std::int64_t v) { return Currency::fromYen(v); }

    void addAdvance(std::int16_t deda, std::int32_t bcode, const QString& namae,
                    std::int64_t gaku) {
        db().execute(
            u"INSERT INTO JTatekae (Dno, DEda, Eda, BCode, Code, Kubun, TatekaeCode, "
            u"Namae, Gaku) VALUES (200, ?, (SELECT IFNULL(MAX(Eda), 0) + 1 FROM JTatekae), "
            u"?, 1, 0, 1, ?, ?)"_s,
            {deda, bcode, namae, yen(gaku)});
    }
    void addExpense(const QString& namae, std::int64_t gaku, std::int64_t zei) {
        db().execute(u"INSERT INTO JKeihi (Dno, DEda, Eda, KeihiCode, Namae, Gaku, ZeiFlag, Zei) "
                     u"VALUES (200, 1, (SELECT IFNULL(MAX(Eda), 0) + 1 FROM JKeihi), 1, ?, ?, 1, "
                     u"?)"_s,
                     {namae, yen(gaku), yen(zei)});
    }
    void addPayment(std::int32_t dno, const QString& hizuke, std::int64_t gaku,
                    std::int32_t udno = 200) {
        db().execute(u"INSERT INTO Dny (Dno, Eda, TorCode, Hizuke, Gaku, Naiyo, Kubun, UDno, DEda) "
                     u"VALUES (?, 1, 5, ?, ?, 'x', 1, ?, 1)"_s,
                     {dno, hizuke, yen(gaku), udno});
    }
};

} // namespace kadrelo::fixtures
