// The receivable-balance list: for one month, what each client owes at its
// closing day, one pass per closing day with its totals line. The list
// reads commission lines, clients and payment slips and writes nothing.
//
// Each pass runs two grouped queries, whatever the number of clients: the
// commission lines billed through the closing date and, among them, those
// billed before the period (with the clients' names), and the payments
// before the period and within it, each by client. Per client they give
// what SeiSumUntil, ZanSumUntil and ZanSumPeriod give. Balances brought
// forward (Zan) play no part.
#pragma once

#include "payments/core/BalanceAmounts.h"
#include "payments/core/ClosingPeriod.h"
#include "platform/db/Database.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace kadrelo::payments {

struct BalanceRequest {
    int year = 0;
    int month = 0;
    int closingDay = 0;      // 0: every closing day of the client register
    std::int32_t client = 0; // 0: every client
};

// "年月を指定して下さい。" when the year or the month is 0; "" when the
// request can run.
QString balanceRefusal(const BalanceRequest& request);

struct BalanceRow {
    std::int32_t code = 0;
    int clientIndex = 0; // 1-based place among the pass's clients, as the progress shows
    QString name;        // TorDispName
    int closingDay = 0;  // Tor.Sime; 0 when the client has none
    BalanceAmounts amounts;
};

struct BalancePass {
    int closingDay = 0;
    ClosingPeriod period;
    int clientCount = 0;          // clients billed through the closing date
    std::vector<BalanceRow> rows; // those of them whose balance is not 0, by code
    BalanceAmounts totals;        // the rows' amounts as shown, added up

    // The pass's clients after these, read apart: their rows follow, their
    // places count on.
    BalancePass& operator+=(BalancePass later);
};

// The passes in ascending closing day. Day 31 closes at the month end. With
// every closing day asked for, the clients without one (Sime 0 or empty)
// form one pass of day 0 that closes at the end of the month before; each
// client is in one pass only. A pass without a client billed through its
// closing date is left out (no rows, no totals); one whose clients all owe
// nothing has totals of 0.
std::vector<BalancePass> balanceList(const db::Database& db, const BalanceRequest& request);

// The list read in two steps, so that a window shows its first rows before
// the rest is read: first the first pass for its first clients of the
// register, then the rest of the list.
class BalanceListRead {
public:
    explicit BalanceListRead(const BalanceRequest& request) : m_request(request) {}

    // The rows of the first pass's first `clients` clients of the register.
    std::vector<BalanceRow> first(const db::Database& db, int clients);
    // The whole list, as balanceList gives it; its first rows are those
    // `first` gave.
    std::vector<BalancePass> rest(const db::Database& db);

private:
    BalanceRequest m_request;
    std::vector<int> m_closingDays;
    BalancePass m_firstPart;
    std::int32_t m_firstPartUpTo = 0; // 0: the first pass was read whole
};

} // namespace kadrelo::payments
