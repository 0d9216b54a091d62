// What the payment, deadline and office paths share about rounds. Rounds
// count from 1, each working on a day of its own; a receipt is the round's
// number followed by the numbers the round reported (RoundData's words).
#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

#include <map>

namespace kadrelo::reliability {

QString receiptOf(int round, const QStringList& numbers);

// The receipts' numbers (the words after the round), by round.
std::map<int, QStringList> receiptsByRound(const QStringList& receipts);
// The last receipted round; 0 when none, as round 1 comes first.
int lastRound(const std::map<int, QStringList>& byRound);

QDate roundDate(int round);
// The date as typed into a date box.
QString dateText(QDate date);

} // namespace kadrelo::reliability
