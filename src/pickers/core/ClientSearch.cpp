/*
 * Turns the search texts into one SELECT over Tor and reads its result into rows for the picker's
 * list. Each filled box adds one AND term together with its bound parameter, so the placeholders
 * and the parameters stay in the same order. The six cells of a row follow the order of the six
 * columns in clientListColumns; a change to one has to be made in the other.
 */
#include "pickers/core/ClientSearch.h"

#include "masters/core/ClientEntryAids.h"
#include "platform/db/JetLike.h"
#include "platform/text/Blanks.h"
#include "startup/core/EmptyValues.h"

using namespace Qt::StringLiterals;

namespace kadrelo::pickers {

namespace {

constexpr std::int64_t Organisation = 2;

enum class KabuFlag { None = 0, Before = 1, After = 2 };

// "Begins with" the text, or "contains" it when its first character is
// one of the marks; the mark itself stands for any run of characters.
QString startOrAnywhere(const QString& text, QStringView marks) {
    // The text must not be empty, since front() reads its first character; the callers test that
    // first. "ab" becomes "ab*", while "*ab" loses its mark and becomes "**ab*", where the doubled
    // star matches the same as one.
    if (marks.contains(text.front()))
        return u"**"_s + db::jetLikeTyped(QStringView(text).mid(1)) + u'*';
    return db::jetLikeTyped(text) + u'*';
}

void addCondition(QString& sql, db::Params& params, const char16_t* field, const QString& pattern) {
    // The field name is written into the SQL itself, so it has to be a constant from the code;
    // only the pattern is bound.
    sql += u" AND JETLIKE(%1, ?)"_s.arg(QString::fromUtf16(field));
    params.emplace_back(pattern);
}

} // namespace

QString foldReading(QStringView typed) {
    return masters::typedKana(typed);
}

ListQuery clientSearchQuery(const ClientSearchTexts& texts) {
    ListQuery query{u"SELECT Code, Kana, Namae, Tel0, Tel1, Tel2, Keitai, Addr2, Addr3, "
                    u"KubunCode, KabuFlag, Kaisya FROM Tor WHERE Code > 0"_s,
                    {}};
    // Blanks are trimmed before the test, so a box holding nothing else adds no condition.
    if (const QString kana = foldReading(trimBlanks(texts.kana)); !kana.isEmpty())
        addCondition(query.sql, query.params, u"Kana", startOrAnywhere(kana, u"*%"));
    if (const QString name = trimBlanks(texts.name); !name.isEmpty())
        addCondition(query.sql, query.params, u"Namae", startOrAnywhere(name, u"*%＊％"));
    const std::array<std::pair<const char16_t*, QString>, 4> anywhere{{
        {u"Tel0", texts.tel[0]},
        {u"Tel1", texts.tel[1]},
        {u"Tel2", texts.tel[2]},
        {u"Keitai", texts.keitai},
    }};
    for (const auto& [field, typed] : anywhere) {
        if (const QString text = trimBlanks(typed); !text.isEmpty())
            addCondition(query.sql, query.params, field, u'*' + db::jetLikeTyped(text) + u'*');
    }
    query.sql += u" ORDER BY Kana COLLATE KANA_READING, Code"_s;
    return query;
}

std::vector<QStringList> clientRows(const db::Database& db, const ListQuery& query) {
    std::vector<QStringList> rows;
    // An empty query gives an empty list without going to the database.
    if (query.sql.isEmpty())
        return rows;
    for (db::Recordset rs = db.query(query.sql, query.params); !rs.eof(); rs.moveNext()) {
        const auto text = [&rs](const char16_t* field) { return NzStr(rs.field(field)); };
        const auto number = [&rs](const char16_t* field) {
            return NzNum(rs.field(field)).toLong();
        };
        rows.push_back({NzNum(rs.field(u"Code")).toText(), text(u"Kana"),
                        clientListName(number(u"KubunCode"), number(u"KabuFlag"), text(u"Namae"),
                                       text(u"Kaisya")),
                        text(u"Tel0") + u'-' + text(u"Tel1") + u'-' + text(u"Tel2"),
                        text(u"Keitai"), text(u"Addr2") + text(u"Addr3")});
    }
    return rows;
}

std::vector<ui::GridColumn> clientListColumns() {
    return {{800, ui::GridAlignment::Right}, {1500, ui::GridAlignment::Left},
            {2000, ui::GridAlignment::Left}, {1600, ui::GridAlignment::Left},
            {1600, ui::GridAlignment::Left}, {3500, ui::GridAlignment::Left}};
}

QString clientListName(std::int64_t kubunCode, std::int64_t kabuFlag, const QString& namae,
                       const QString& kaisya) {
    if (kubunCode != Organisation)
        return namae;
    switch (static_cast<KabuFlag>(kabuFlag)) {
    case KabuFlag::None:
        return namae;
    case KabuFlag::Before:
        return kaisya + u' ' + namae;
    case KabuFlag::After:
        return namae + kaisya;
    }
    // Reached by a flag outside the enum: 3, for example, matches no case and gives an empty name.
    return {};
}

} // namespace kadrelo::pickers
