// The rules of a row of the case payment grid without widgets: what a
// click on the mark and an amount typed in the editor make of the payment
// cells, and which receipt a row stands for.
#include "payments/core/CasePaymentGrid.h"

#include <gtest/gtest.h>

#include <optional>

using namespace Qt::StringLiterals;
using namespace kadrelo;
using namespace kadrelo::payments;

namespace {

// Two tables of cases check the row rules as plain functions, with no window or database.
// paymentCells takes the open balance, the cells now shown and perhaps a typed text, and returns
// the payment, what is left and the mark. receiptOf reads a whole row of cell texts and decides
// which receipt it stands for. The amounts pass between the two as formatted texts, so the
// expected values carry separators.
Currency yen(std::int64_t v) {
    return Currency::fromYen(v);
}

const PaymentCells Unmarked{};
const PaymentCells PaidInFull{u"12,000"_s, u"0"_s, u"○"_s};
// 12,000 less 5,000 leaves 7,000, hence the triangle; the circle is for a payment that leaves
// nothing.
const PaymentCells PartPaid{u"5,000"_s, u"7,000"_s, u"△"_s};

TEST(CasePaymentGridTest, MarkClicksAndTypedAmountsGiveThePaymentCells) {
    // A missing `typed` is a click on the mark, which is not the same as an editor holding a text
    // without digits: that clears the line.
    struct Case {
        const char* what;
        std::int64_t balance;
        PaymentCells shown;
        std::optional<QString> typed; // none: a click on the mark
        PaymentCells expected;
    };
    // Taking a mark off leaves "0" in both amounts, not the empty cells of an untouched line.
    // Typing 15,000 against 12,000 leaves -3,000 and the triangle, as the rest is not zero. A
    // negative amount is kept as typed and leaves the other cells alone, unless it equals the
    // balance, as -500 does, and earns the circle. 4999.6 is first rounded to 5,000, so nothing is
    // left of a balance of 5,000.
    const Case cases[] = {
        {"click marks an open balance", 12000, Unmarked, std::nullopt, PaidInFull},
        {"second click takes the mark off",
         12000,
         PaidInFull,
         std::nullopt,
         {u"0"_s, u"0"_s, QString()}},
        {"click leaves a part payment", 12000, PartPaid, std::nullopt, PartPaid},
        {"click on a paid line", 0, Unmarked, std::nullopt, Unmarked},
        {"click on an overpaid line", -3000, Unmarked, std::nullopt, Unmarked},
        {"part payment", 12000, Unmarked, u"5000"_s, PartPaid},
        {"the whole balance typed", 12000, Unmarked, u"12000"_s, PaidInFull},
        {"typed with separators", 12000, PartPaid, u"12,000"_s, PaidInFull},
        {"more than the balance", 12000, Unmarked, u"15000"_s, {u"15,000"_s, u"-3,000"_s, u"△"_s}},
        {"0 clears a marked line", 12000, PaidInFull, u"0"_s, {u"0"_s, u"0"_s, QString()}},
        {"no digits clear the line", 12000, PartPaid, u"abc"_s, {u"0"_s, u"0"_s, QString()}},
        {"a negative amount stays as typed",
         12000,
         Unmarked,
         u"-500"_s,
         {u"-500"_s, QString(), QString()}},
        {"a negative amount keeps the mark",
         12000,
         PartPaid,
         u"-500"_s,
         {u"-500"_s, u"7,000"_s, u"△"_s}},
        {"a negative amount paying a negative balance",
         -500,
         Unmarked,
         u"-500"_s,
         {u"-500"_s, QString(), u"○"_s}},
        {"the shown whole yen decides", 5000, Unmarked, u"4999.6"_s, {u"5,000"_s, u"0"_s, u"○"_s}},
    };
    // Each case starts from its own cells, so their order does not matter and a failure names its
    // case.
    for (const Case& c : cases) {
        EXPECT_EQ(paymentCells(yen(c.balance), c.shown, c.typed), c.expected) << c.what;
    }
}

TEST(CasePaymentGridTest, RowReceiptFollowsWhatTheRowShows) {
    // Columns 6, 7, 9, 10 and 11 of a row.
    struct Case {
        const char* what;
        QString paid, balance, payment, left, slip;
        RowReceipt expected;
    };
    // Two rows end with nothing left and differ only by what was paid before: with 0 before, a
    // payment of 12,000 covers the whole commission, while 7,000 after an earlier 5,000 gets the
    // receipt of its slip. The full mark counts even without a slip number. A payment of 0 is no
    // payment, so the failed line stands for nothing paid.
    const Case cases[] = {
        {"paid in full before", u"12,000"_s, u"0"_s, QString(), QString(), QString(),
         RowReceipt::Commission},
        {"paid in full by this payment", u"0"_s, u"12,000"_s, u"12,000"_s, u"0"_s, u"42"_s,
         RowReceipt::Commission},
        {"marked in full, not saved yet", u"0"_s, u"12,000"_s, u"12,000"_s, u"0"_s, QString(),
         RowReceipt::Commission},
        {"completed after a part payment", u"5,000"_s, u"7,000"_s, u"7,000"_s, u"0"_s, u"43"_s,
         RowReceipt::Slip},
        {"part payment", u"0"_s, u"12,000"_s, u"5,000"_s, u"7,000"_s, u"44"_s, RowReceipt::Slip},
        {"a zero line that failed", u"0"_s, u"12,000"_s, u"0"_s, u"0"_s, u"失敗"_s,
         RowReceipt::NothingPaid},
        {"nothing paid, nothing marked", u"0"_s, u"12,000"_s, QString(), QString(), QString(),
         RowReceipt::NothingPaid},
        {"a part paid before", u"5,000"_s, u"7,000"_s, QString(), QString(), QString(),
         RowReceipt::PartPaid},
    };
    for (const Case& c : cases) {
        // Starts with every column empty and fills only those that matter here; the billed amount
        // is the same 12,000 in all cases.
        QStringList cells(case_column::Count);
        cells[case_column::BilledAmount] = u"12,000"_s;
        cells[case_column::Paid] = c.paid;
        cells[case_column::Balance] = c.balance;
        cells[case_column::Payment] = c.payment;
        cells[case_column::Left] = c.left;
        cells[case_column::SlipNo] = c.slip;
        EXPECT_EQ(receiptOf(cells), c.expected) << c.what;
    }
}

} // namespace
