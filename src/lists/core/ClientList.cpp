/*
 * Lists clients from the typed boxes: each box that is filled adds one condition with bound
 * values, and a box left empty adds none. The three phone boxes form a single condition among
 * them. The callback then reads the columns by name and joins phone and address parts into one
 * text each. Since the conditions are built before the source is returned, later changes to the
 * texts do not affect it.
 */
#include "lists/core/ClientList.h"

#include "lists/core/ListConditions.h"
#include "platform/db/JetLike.h"
#include "platform/text/Blanks.h"
#include "startup/core/ClientLookups.h"
#include "startup/core/Conversions.h"
#include "startup/core/EmptyValues.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace kadrelo::lists {

namespace {

// Wraps the typed text in wildcards so that it matches anywhere: "abc" becomes "*abc*".
QString contains(QStringView typed) {
    return u'*' + db::jetLikeTyped(typed) + u'*';
}

// One matching phone part is enough. The parentheses keep the OR together beside the other
// conditions; without them a phone match could bypass those.
void addPhoneGroup(ListConditions& conditions, const std::array<QString, 3>& tel) {
    static const std::array<QString, 3> fields{u"Tel0"_s, u"Tel1"_s, u"Tel2"_s};
    QStringList parts;
    db::Params params;
    for (std::size_t i = 0; i < tel.size(); ++i) {
        // A box of blanks counts: it matches every phone part that is set.
        if (tel[i].isEmpty())
            continue;
        parts << u"JETLIKE(%1, ?)"_s.arg(fields[i]);
        params.emplace_back(contains(trimBlanks(tel[i])));
    }
    if (!parts.isEmpty())
        conditions.add(u'(' + parts.join(u" OR "_s) + u')', std::move(params));
}

// A typed 0, or text that ValNum reads as 0, finds clients without a closing day, stored either as
// 0 or as NULL. Any other number must match exactly, so 20 finds Sime 20.
void addSime(ListConditions& conditions, QStringView typed) {
    const double day = std::nearbyint(ValNum(typed));
    if (day == 0)
        conditions.add(u"(Sime = 0 OR Sime IS NULL)"_s);
    else
        conditions.add(u"Sime = ?"_s, {static_cast<std::int64_t>(day)});
}

QString trimmed(const db::Value& value) {
    return trimBlanks(NzStr(value));
}

} // namespace

ListSource clientList(const db::Database& db, const ClientListTexts& texts) {
    ListConditions conditions;
    conditions.add(u"Code > 0"_s);
    addPhoneGroup(conditions, texts.tel);
    // The reading gets a wildcard at its end alone and so matches from its start, which suits a
    // list in reading order.
    if (const QString kana = trimBlanks(texts.kana); !kana.isEmpty())
        conditions.add(u"JETLIKE(Kana, ?)"_s, {db::jetLikeTyped(kana) + u'*'});
    if (const QString name = trimBlanks(texts.name); !name.isEmpty())
        conditions.add(u"JETLIKE(Namae, ?)"_s, {contains(name)});
    if (const QString keitai = trimBlanks(texts.keitai); !keitai.isEmpty())
        conditions.add(u"JETLIKE(keitai, ?)"_s, {contains(keitai)});
    if (const QString sime = trimBlanks(texts.sime); !sime.isEmpty())
        addSime(conditions, sime);
    // The rank gets no wildcards of its own: "A" finds rank A but not AB, while a typed "A*" finds
    // both.
    if (const QString rank = trimBlanks(texts.rank); !rank.isEmpty())
        conditions.add(u"JETLIKE(Rank, ?)"_s, {db::jetLikeTyped(rank)});

    // Code settles the order of clients with the same reading, so the list comes out the same on
    // every run.
    const QString sql = u"SELECT Code, Kana, Tel0, Tel1, Tel2, keitai, Yubin, Addr1, Addr2, Addr3,"
                        u" Sime, Rank, "_s +
                        TorDispNameColumns(u"Tor") + u" FROM Tor"_s + conditions.where() +
                        u" ORDER BY Kana COLLATE KANA_READING, Code"_s;
    return {db, sql, conditions.params(), [](const db::Recordset& rs, ListRows& rows) {
                ListRow row(ClientColumnCount);
                row.set(ClientMark, QString::fromUtf16(ClientMarked));
                row.setNumber(ClientCode, rs.field(u"Code").toLong());
                row.set(ClientName, TorDispNameOf(rs));
                row.set(ClientKana, trimmed(rs.field(u"Kana")));
                // The hyphens are set even beside empty parts: "03", "1234" and an empty third
                // part give "03-1234-", and a client without a phone shows "--".
                row.set(ClientTel, trimmed(rs.field(u"Tel0")) + u'-' + trimmed(rs.field(u"Tel1")) +
                                       u'-' + trimmed(rs.field(u"Tel2")));
                row.set(ClientKeitai, trimmed(rs.field(u"keitai")));
                row.set(ClientYubin, trimmed(rs.field(u"Yubin")));
                row.set(ClientAddress, trimmed(rs.field(u"Addr1")) + trimmed(rs.field(u"Addr2")) +
                                           trimmed(rs.field(u"Addr3")));
                row.setNumber(ClientSime, rs.field(u"Sime").toLong());
                row.set(ClientRank, trimmed(rs.field(u"Rank")));
                row.appendTo(rows);
            }};
}

ListRows clientListRows(const db::Database& db, const ClientListTexts& texts) {
    return readAll(clientList(db, texts));
}

} // namespace kadrelo::lists
