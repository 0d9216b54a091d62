/*
 * Writes round receipts, reads them back keyed by round, and gives each round its date.
 */
#include "PathRounds.h"

#include "RoundData.h"

using namespace Qt::StringLiterals;

namespace kadrelo::reliability {

// Round 3 with the words 12 and same becomes "3 12 same".
QString receiptOf(int round, const QStringList& numbers) {
    return (QStringList{QString::number(round)} + numbers).join(u' ');
}

std::map<int, QStringList> receiptsByRound(const QStringList& receipts) {
    std::map<int, QStringList> byRound;
    for (const QString& receipt : receipts) {
        const QStringList words = receiptWords(receipt);
        // Empty receipts are skipped, and a repeated round keeps its later receipt.
        if (!words.isEmpty())
            byRound.insert_or_assign(words.front().toInt(), words.mid(1));
    }
    return byRound;
}

int lastRound(const std::map<int, QStringList>& byRound) {
    // The map is sorted by round, so its last key is the highest.
    return byRound.empty() ? 0 : byRound.rbegin()->first;
}

QDate roundDate(int round) {
    return QDate(2024, 4, 1).addDays(round);
}

QString dateText(QDate date) {
    return date.toString(u"yyyy/MM/dd"_s);
}

} // namespace kadrelo::reliability
