// The renewal-date window's list and save. The list holds the commission
// lines whose permit falls due (the day after the term's last day) within
// the period, by their renewal state, business and client: a declined line
// comes "×", a renewed one "設定済" with "*" and its date, every other one
// "○". The save handles one row at a time, each in its own transaction: a
// renewed row stores its date and creates the case of the next term, a
// declined row clears its date.
#pragma once

#include "deadlines/core/DateMarks.h"
#include "deadlines/core/DateRows.h"
#include "deadlines/core/KosinCase.h"
#include "lists/core/CaseFilter.h"

#include <array>

namespace kadrelo::deadlines {

enum RenewalColumn {
    RenewalSinseiColumn = CommonColumnCount,
    RenewalNinkaColumn,
    RenewalNinkaNoColumn,
    IntervalColumn,
    DueColumn,
    KosinColumn,
    RenewalStarColumn,
    NewIntakeColumn,
    NewCommissionColumn,
    RenewalKeyColumn, // bunrui, code, kubun, deda
    SikakuColumn = RenewalKeyColumn + 4,
    YearsColumn,
    MonthsColumn,
    ListedStateColumn, // the line's renewal state when listed (see saveRenewal)
    RenewalColumnCount
};

inline const QString DeclinedMark = QStringLiteral("×");

struct RenewalFilter {
    bool unset = true;          // 更新日未設定
    bool set = false;           // 更新日設定済
    lists::CaseFilter business; // client, category, content; its dates unused
    QDate start;                // the period of due dates, both included
    QDate end;
};

lists::ListSource renewalList(const db::Database& db, const RenewalFilter& filter);
lists::ListRows renewalRows(const db::Database& db, const RenewalFilter& filter);

// "受託No.{n}は他で更新日が変更されたため保存しませんでした。"
QString staleRenewalMessage(std::int32_t dno);

// The line's renewal state as stored now, in the form the list keeps in
// ListedStateColumn: "-1" declined, else its renewal date ("" none).
QString storedRenewalState(const db::Database& db, std::int32_t dno);

// The period's boxes in order: start year, month, day, end year, month,
// day. Whether the box `box` refuses its value on leaving: a year below 0,
// a month outside 1 to 12, a start day that with the start year and month
// forms no date. The other boxes take anything.
bool periodBoxRefuses(int box, const std::array<QString, 6>& texts);

// "" → "○" → "×" → "", and "設定済" → "○" after the question.
const std::vector<MarkRule>& renewalMarkRules();

struct RenewalWrite {
    std::int32_t dno = 0;
    QString listedState; // the ListedStateColumn of its row
    QString mark;
    std::optional<QDate> date; // the 更新日 cell's date
    KosinCaseRequest next;     // the line's client, business and interval
};

struct RenewalOutcome {
    // Stale: another window changed the line's renewal state since it was
    // listed; nothing written.
    enum Kind { Skipped, Renewed, Declined, Refused, Stale } kind = Skipped;
    KosinCaseResult created; // the new numbers, or why nothing was written
    QString state;           // Renewed, Declined: the state now stored
};

// "○" with a date: KosinFlag 0, KosinHizuke and the next term's case;
// "×": KosinHizuke Null, KosinFlag -1; other rows: nothing. Either is
// written only while the line's stored state (KosinHizuke, KosinFlag) is
// still the one listed, read inside the row's transaction, so two windows
// listing the same line never renew it twice, and a decline saved from an
// older list never clears a renewal made meanwhile. All of one row or
// none of it is written; a database error throws, having written nothing
// of the row.
RenewalOutcome saveRenewal(Session& session, const RenewalWrite& row);

} // namespace kadrelo::deadlines
