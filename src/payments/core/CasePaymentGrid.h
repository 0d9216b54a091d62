// The rules of one row of the case payment grid, apart from any widget: its
// columns, what a click on the mark or an amount typed in the editor makes
// of the row's payment cells, and which receipt the row stands for. Every
// amount is read back from the text the row shows, so what is saved and
// printed is what the user saw.
#pragma once

#include "platform/db/Currency.h"

#include <QString>
#include <QStringList>
#include <QStringView>

#include <optional>

namespace kadrelo::payments {

namespace case_column {
enum : int {
    BilledOn,     // 請求日
    Dno,          // 伝No: the commission
    DEda,         // 枝
    Category,     // 業務分類
    Content,      // 業務内容
    BilledAmount, // 請求金額
    Paid,         // 入金累計
    Balance,      // 請求残高
    Mark,         // 全入金
    Payment,      // 今回入金
    Left,         // 今回残高
    SlipNo,       // 入金伝No
    Receipt,      // 領収書
    Count,
};
} // namespace case_column

inline constexpr QStringView PaidInFullMark = u"○";
inline constexpr QStringView PartPaymentMark = u"△";

// Columns 9 (this payment), 10 (left after it) and 8 (the mark).
struct PaymentCells {
    QString payment;
    QString left;
    QString mark;
    friend bool operator==(const PaymentCells&, const PaymentCells&) = default;
};

// A click on the mark (no typed text) or the text entered in the amount
// editor, on a row whose balance (billed less paid to date) is `balance`.
// A click marks an open balance paid in full and a second click takes the
// mark off; a part payment's mark stays. An amount above 0 is shown with
// what it leaves and marks the row "○" when it leaves nothing, else "△";
// 0 (or no digits) clears the row; a negative amount stays as typed and
// marks the row only when it pays a negative balance exactly.
PaymentCells paymentCells(Currency balance, const PaymentCells& shown,
                          const std::optional<QString>& typed);

// Balance of a row: billed less paid to date, as the row shows them.
Currency rowBalance(const QStringList& cells);
bool isMarked(const QStringList& cells);

enum class RowReceipt {
    Commission,  // paid in full, before or by this payment: the commission's receipt
    Slip,        // a slip was written now: that slip's receipt
    NothingPaid, // neither, and nothing paid yet
    PartPaid,    // neither, and a part paid before
};

RowReceipt receiptOf(const QStringList& cells);

} // namespace kadrelo::payments
