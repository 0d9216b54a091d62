// The two lists of one client that stand beside a slip: what was billed (a
// balance brought forward from Zan, then every billed commission line) and
// what was paid (every slip line), each with its exact total. The
// billing-and-payment list reads the same lists within a range. DelF is not
// consulted: a line marked deleted is still listed.
//
// Rows come in the order the screens show them, ties broken by number so
// that two lines of one date always stand in the same order.
#pragma once

#include "platform/db/Currency.h"
#include "platform/db/Database.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>
#include <vector>

namespace kadrelo::payments {

// Limits of a list; an unset side does not limit.
struct ListRange {
    std::optional<QDate> from; // billing / payment dates, both ends included
    std::optional<QDate> to;
    std::optional<int> fromYearMonth; // year × 100 + month of the Zan row taken
    std::optional<int> toYearMonth;
    bool numberedOnly = false; // lines with a number above 0 only
};

struct BillingRow {
    bool carryOver = false; // the balance brought forward, "繰越"
    std::int32_t dno = 0;   // the commission; 0 for the carry-over
    QString dateText;       // the billing date in the short date form
    Currency amount;        // the billed amount, or the balance brought forward
};

struct PaymentRow {
    std::int32_t dno = 0; // the slip
    std::int16_t eda = 0;
    QString dateText; // the payment date in the short date form
    Currency amount;
    std::int32_t udno = 0; // the case paid; 0 when missing
};

template <typename Row>
struct ClientList {
    std::vector<Row> rows;
    Currency total;
};

using BillingList = ClientList<BillingRow>;
using PaymentList = ClientList<PaymentRow>;

// The client's latest Zan row (within the year-month range) gives the
// carry-over when its amount is not 0; then the commission lines with a
// billing date, by billing date and line.
BillingList billingList(const db::Database& db, std::int32_t torCode, const ListRange& range = {});
// The client's slip lines by payment date and line.
PaymentList paymentList(const db::Database& db, std::int32_t torCode, const ListRange& range = {});

// The carry-over's date: the last day of the month for closing day 31,
// else year/month/(closing day + 1) without leading zeros, even when that
// day does not exist ("2015/2/31").
QString carryOverDateText(int year, int month, int closingDay);

// The rows as the slip window's grids show them: 受託No ("#,###,##0",
// "繰越"), 年月日, 請求金額; and 入金No, 年月日, 入金額, 受託No.
QStringList billingCells(const BillingRow& row);
QStringList paymentCells(const PaymentRow& row);

// What the client still owes once the slip as shown replaces its stored
// version: billed − (paid − stored slip) − shown slip.
Currency slipBalance(Currency billed, Currency paid, Currency storedSlip, Currency shownSlip);

} // namespace kadrelo::payments
