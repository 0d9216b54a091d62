// The label list refill (FillTempDM). TempDM is a TEMP table of the
// connection: it lives and dies with the program, so a kill can leave
// nothing of it in the file, and the next run starts with an empty one.
// What a kill cannot touch is checked after it: no stored TempDM, and the
// clients the labels come from whole. What the transaction promises is
// checked in the round, on the child's own connection: after a refill the
// list is exactly the chosen clients with their addresses, and a refill
// failing halfway (a code out of range) leaves the list as it was.
#include "MarkedRows.h"
#include "OfficePathParts.h"
#include "PathRounds.h"
#include "RoundData.h"

#include "output/core/LabelOpener.h"
#include "platform/db/DbError.h"
#include "startup/core/ClientLookups.h"
#include "startup/core/EmptyValues.h"

#include <stdexcept>

using namespace Qt::StringLiterals;

namespace kadrelo::reliability {

namespace {

constexpr int LabelClients = 8;

QString labelClientName(int i) {
    return u"信頼性試験 宛名%1"_s.arg(i);
}

std::vector<std::int32_t> labelClients(const db::Database& db) {
    std::vector<std::int32_t> codes;
    for (int i = 1; i <= LabelClients; ++i)
        codes.push_back(markedClient(db, labelClientName(i)));
    return codes;
}

QStringList labelList(const db::Database& db) {
    QStringList rows;
    for (db::Recordset rs = db.query(u"SELECT Code, Namae, Yubin, Addr1, Addr2, Addr3 FROM TempDM"
                                     u" ORDER BY rowid"_s);
         !rs.eof(); rs.moveNext()) {
        QStringList fields;
        for (int i = 0; i < 6; ++i)
            fields << NzStr(rs.field(i));
        rows << fields.join(u'|');
    }
    return rows;
}

QStringList expectedList(const db::Database& db, const std::vector<output::DMLabelChoice>& chosen) {
    QStringList rows;
    for (const output::DMLabelChoice& choice : chosen) {
        const ClientAddress address = TorAddr(db, choice.code.toInt());
        rows << QStringList{choice.code,   choice.name,   address.yubin,
                            address.addr1, address.addr2, address.addr3}
                    .join(u'|');
    }
    return rows;
}

QString labelRound(Session& session, int round) {
    db::Database& db = session.db();
    RoundData data(u"label-refill"_s, round);
    std::vector<output::DMLabelChoice> chosen;
    for (std::int32_t code : labelClients(db)) {
        if (chosen.empty() || data.number(0, 1) == 0)
            chosen.push_back({QString::number(code), u"宛名%1-%2"_s.arg(code).arg(round)});
    }
    if (!output::FillTempDM(db, chosen))
        throw std::runtime_error("the label list refused its clients");
    const QStringList filled = labelList(db);
    const bool same = filled == expectedList(db, chosen);

    std::vector<output::DMLabelChoice> failing = chosen;
    failing.push_back({u"99999999999"_s, u"範囲外"_s});
    bool refused = false;
    try {
        output::FillTempDM(db, failing);
    } catch (const db::DbError&) {
        refused = true;
    }
    const bool kept = refused && labelList(db) == filled;
    return receiptOf(round, {QString::number(filled.size()), same ? u"same"_s : u"different"_s,
                             kept ? u"kept"_s : u"changed"_s});
}

QStringList checkLabels(db::Database& db, const QStringList& receipts) {
    QStringList problems;
    for (const auto& [round, words] : receiptsByRound(receipts)) {
        if (words.value(1) != u"same"_s)
            problems << u"回 %1 の宛名リストが選んだ得意先と違います"_s.arg(round);
        if (words.value(2) != u"kept"_s)
            problems << u"回 %1 の失敗した詰め替えが宛名リストを変えました"_s.arg(round);
    }
    if (db.scalar(u"SELECT COUNT(*) FROM sqlite_master WHERE name = 'TempDM' COLLATE NOCASE"_s)
            .toLong() != 0)
        problems << u"TempDM がファイルに残っています"_s;
    for (std::int32_t code : labelClients(db)) {
        if (code == 0 || TorAddr(db, code).addr3 != u"千代田%1番"_s.arg(code))
            problems << u"宛名の得意先 %1 が揃っていません"_s.arg(code);
    }
    return problems;
}

} // namespace

SavePath labelRefillPath() {
    return {.name = u"label-refill"_s,
            .prepare =
                [](Session& session) {
                    for (int i = 1; i <= LabelClients; ++i)
                        addMarkedClient(session.db(), labelClientName(i), 31);
                },
            .saveRound = labelRound,
            .check = checkLabels};
}

} // namespace kadrelo::reliability
