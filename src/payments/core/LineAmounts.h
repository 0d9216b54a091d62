// The two amounts every payment list shows of a commission line, as SQL
// expressions over a Jutaku row named by its alias, so a list reads them
// with its lines in one query, and the paid-to-date of one line.
//
// Billed amount: Hosyuu + Zei + Tatekae + Keihi + KZei + NZKeihi + Nebiki +
// NebikiZei − Gensen, an empty field counting 0 (JutTotal's sum).
// Paid-to-date: the client's slip lines not marked deleted that were
// recorded against this commission line — UDno the line's intake number or
// the commission's own number (a renewal commission, numbered apart from
// its new intake, also counts the payments written against its own number
// besides the retainer of its intake), and DEda the line's DEda; a slip
// recorded with no line (DEda empty or 0, as older data holds) counts for
// line 1. One rule for every list, receipt and invoice, so paying line 1
// never shows line 2 as paid.
#pragma once

#include "platform/db/Currency.h"
#include "platform/db/Database.h"

#include <QDate>
#include <QString>
#include <QStringView>

#include <cstdint>

namespace kadrelo::payments {

// `alias` is the query's own name for Jutaku, never typed text. An empty
// field counts 0. The billed amount is the part without tax
// (Hosyuu + Tatekae + Keihi + NZKeihi + Nebiki − Gensen) plus the tax
// (Zei + KZei + NebikiZei); a grouped query sums the two parts per client as
// SeiSumUntil splits its sums.
QString billedWithoutTaxExpression(QStringView alias);
QString billedTaxExpression(QStringView alias);
QString billedAmountExpression(QStringView alias);
// The slips that pay the Jutaku row `alias`, as a condition on Dny rows
// named "paid"; the slip index on UDno serves it.
QString paidSlipsCondition(QStringView alias);
// Correlated over Dny.
QString paidToDateExpression(QStringView alias);

// Of commission line `dno`/`deda`; 0 when the line does not exist.
Currency PaidToDate(const db::Database& db, std::int32_t dno, std::int16_t deda);
// The latest payment date of the slips PaidToDate sums; invalid when none.
QDate LastPaidDate(const db::Database& db, std::int32_t dno, std::int16_t deda);

} // namespace kadrelo::payments
