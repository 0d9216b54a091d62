// The payment fixture with clients and fully priced commission lines, for
// the lists that read them together: the receivable balances and the
// unpaid cases.
#pragma once

#include "PaymentFixture.h"

#include <optional>

namespace kadrelo::payments::testing {

struct ClientRow {
    std::int32_t code;
    std::optional<int> sime = {}; // none: the field left empty
    QString namae = u"得意先"_s;
    int kubunCode = 1; // 2: an organisation
    int kabuFlag = 0;
    QString kaisya = {};
};

struct BilledLine {
    std::int32_t dno;
    std::int16_t deda = 1;
    std::int32_t torCode;
    QString seikyuHizuke = {}; // ISO date; empty: not billed
    std::int64_t hosyuu = 0;
    std::int64_t zei = 0;
    std::int64_t tatekae = 0;
    std::int32_t udno = 0; // 0: the commission's own number
    int bcode = 1;
    int code = 1;
    int kubun = 0;
};

struct BalanceFixture : PaymentFixture {
    void addClient(const ClientRow& c) {
        db().execute(u"INSERT INTO Tor (Code, Namae, KubunCode, KabuFlag, Kaisya, Sime) "
                     u"VALUES (?, ?, ?, ?, ?, ?)"_s,
                     {c.code, c.namae, c.kubunCode, c.kabuFlag, c.kaisya,
                      c.sime ? db::Value(*c.sime) : db::Value()});
    }

    void addLine(const BilledLine& l) {
        db().execute(u"INSERT INTO Jutaku (Dno, DEda, UDno, UEda, TorCode, BCode, Code, Kubun, "
                     u"Hosyuu, Zei, Tatekae, SeikyuHizuke) VALUES (?, ?, ?, 1, ?, ?, ?, ?, ?, ?, "
                     u"?, ?)"_s,
                     {l.dno, l.deda, l.udno != 0 ? l.udno : l.dno, l.torCode, l.bcode, l.code,
                      l.kubun, yen(l.hosyuu), yen(l.zei), yen(l.tatekae),
                      l.seikyuHizuke.isEmpty() ? db::Value() : db::Value(l.seikyuHizuke)});
    }

    // One payment of `gaku` yen under slip `dno`, for case `udno`.
    void pay(std::int32_t dno, std::int32_t torCode, const QString& hizuke, std::int64_t gaku,
             std::int32_t udno = 0) {
        addSlipLine({.dno = dno,
                     .eda = 1,
                     .torCode = torCode,
                     .hizuke = hizuke,
                     .gaku = gaku,
                     .udno = udno});
    }
};

} // namespace kadrelo::payments::testing
