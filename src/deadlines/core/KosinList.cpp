#include "deadlines/core/KosinList.h"

#include "startup/core/Conversions.h"

using namespace Qt::StringLiterals;

namespace kadrelo::deadlines {

namespace {

QString intervalText(const DateLine& line) {
    if (line.kosinN > 0)
        return QString::number(line.kosinN);
    if (line.kosinT > 0)
        return u'(' + QString::number(line.kosinT) + u')';
    return {};
}

} // namespace

lists::ListRows renewalRows(const db::Database& db, const RenewalFilter& filter) {
    DateLineQuery query;
    query.throughIntake = false;
    lists::ListConditions& c = query.conditions;
    addDateStateCondition(c, u"j.KosinHizuke", filter.unset, filter.set);
    // Due is the day after the term's last day: the bounds move back a day
    // so the indexed column is compared as stored.
    c.add(u"j.EKosinYoteiBi BETWEEN ? AND ?"_s, {filter.start.addDays(-1), filter.end.addDays(-1)});
    lists::addCaseConditions(c, u"j", filter.business);

    lists::ListRows rows;
    for (const DateLine& line : readDateLines(db, query)) {
        lists::ListRow row(RenewalColumnCount);
        setCommonColumns(row, line, HizukeForm::Full);
        row.setDate(RenewalSinseiColumn, line.sinseiHizuke);
        row.setDate(RenewalNinkaColumn, line.ninkaHizuke);
        row.set(RenewalNinkaNoColumn, line.ninkaNo);
        row.set(IntervalColumn, intervalText(line));
        row.setDate(DueColumn, line.eKosinYoteibi.addDays(1));
        if (line.declined) {
            row.set(MarkColumn, DeclinedMark);
        } else if (line.kosinHizuke.isValid()) {
            row.set(MarkColumn, SetMark);
            row.setDate(KosinColumn, line.kosinHizuke);
            row.set(RenewalStarColumn, u"*"_s);
        }
        setKeyColumns(row, RenewalKeyColumn, line);
        row.set(SikakuColumn, QString::number(line.sikaku));
        row.set(YearsColumn, QString::number(line.kosinN));
        row.set(MonthsColumn, QString::number(line.kosinT));
        row.appendTo(rows);
    }
    return rows;
}

bool periodBoxRefuses(int box, const std::array<QString, 6>& texts) {
    const auto number = [&](int i) { return ValNum(texts[static_cast<std::size_t>(i)]); };
    switch (box) {
    case 0:
    case 3:
        return number(box) < 0;
    case 1:
    case 4:
        return number(box) < 1 || number(box) > 12;
    case 2:
        return !QDate(static_cast<int>(number(0)), static_cast<int>(number(1)),
                      static_cast<int>(number(2)))
                    .isValid();
    default:
        return false;
    }
}

const std::vector<MarkRule>& renewalMarkRules() {
    static const std::vector<MarkRule> rules{
        {QString(), Starred::Any, ChosenMark, false, false},
        {ChosenMark, Starred::Any, DeclinedMark, false, false},
        {DeclinedMark, Starred::Any, QString(), false, false},
        {SetMark, Starred::Any, ChosenMark, false, true},
    };
    return rules;
}

RenewalOutcome saveRenewal(Session& session, const RenewalWrite& row) {
    db::Database& db = session.db();
    const QString update =
        u"UPDATE Jutaku SET KosinHizuke = ?, KosinFlag = ? WHERE Dno = ? AND DEda = 1"_s;
    if (row.mark == DeclinedMark) {
        db.execute(update, {db::Value(), -1, row.dno});
        return {RenewalOutcome::Declined, {}};
    }
    if (row.mark != ChosenMark || !row.date)
        return {};
    db::Transaction tx(db);
    db.execute(update, {*row.date, 0, row.dno});
    KosinCaseRequest next = row.next;
    next.date = *row.date;
    const KosinCaseResult created = CreateKosinCase(session, next);
    if (!created.created())
        return {RenewalOutcome::Refused, created};
    tx.commit();
    return {RenewalOutcome::Renewed, created};
}

} // namespace kadrelo::deadlines
