#include "output/core/Receipts.h"

#include "commission/core/LineRows.h"
#include "output/core/ReceiptParties.h"
#include "output/core/SlipReceipt.h"
#include "payments/core/LineAmounts.h"
#include "payments/core/SlipRecord.h"
#include "startup/core/CaseLookups.h"
#include "startup/core/DisplayFormat.h"
#include "startup/core/MasterLookups.h"

#include <algorithm>
#include <optional>
#include <vector>

using namespace Qt::StringLiterals;

namespace kadrelo::output {

namespace {

constexpr int BlockRows = 39;
constexpr int LinesPerBlock = 7;
constexpr int FirstLineRow = 21;
constexpr std::int16_t ReceiptLine = 1;
constexpr std::int64_t TaxInclusiveLastRowHeight = 465000; // 46.5 pt

// A slip that yields no cells prints nothing, because the writer is not called at all.
void printSlip(const Session& session, EX& ex, const payments::Slip& slip, SlipReceiptStyle style) {
    const std::vector<ReceiptCell> cells = slipReceiptCells(session.db(), slip, style);
    if (!cells.empty())
        writeReceipt(ex, cells);
}

// "##,###,###": an amount of 0 leaves its cell empty.
QString amountText(Currency amount) {
    return formatDisplay(amount, u"##,###,###");
}

QString cellAt(QChar column, int row) {
    return column + QString::number(row);
}

struct CommissionLine {
    std::int32_t torCode = 0;
    std::int32_t bcode = 0;
    std::int32_t code = 0;
    std::int16_t kubun = 0;
    QString item; // the content's name without its kind
    Currency hosyuu;
    Currency zei;
    Currency gensen;
    Currency nebiki;
    Currency nebikiZei;
    Currency billed;
    Currency received;
    QDate lastPaid;

    // Fee and tax less the withholding: 100000 + 10000 - 10210 gives 99790.
    Currency fee() const { return hosyuu + zei - gensen; }
};

struct DetailLine {
    QString name;
    Currency amount;
};

enum class ReceiptKind { Whole, Unpaid };

std::optional<CommissionLine> readCommissionLine(const db::Database& db, std::int32_t dno) {
    // Fields are read by position below, so the select list and the indexes must change together;
    // the billed expression put in for %1 is field 9.
    const db::Recordset rs = db.query(
        u"SELECT j.TorCode, j.BCode, j.Code, j.Kubun, j.Hosyuu, j.Zei, j.Gensen, j.Nebiki, "
        u"j.NebikiZei, %1 FROM Jutaku AS j WHERE j.Dno = ? AND j.DEda = ?"_s.arg(
            payments::billedAmountExpression(u"j")),
        {dno, ReceiptLine});
    if (rs.eof())
        return std::nullopt;
    const auto amount = [&](int field) { return rs.field(field).toCurrency(); };
    CommissionLine line{
        .torCode = static_cast<std::int32_t>(rs.field(0).toLong()),
        .bcode = static_cast<std::int32_t>(rs.field(1).toLong()),
        .code = static_cast<std::int32_t>(rs.field(2).toLong()),
        .kubun = static_cast<std::int16_t>(rs.field(3).toLong()),
        .item = {},
        .hosyuu = amount(4),
        .zei = amount(5),
        .gensen = amount(6),
        .nebiki = amount(7),
        .nebikiZei = amount(8),
        .billed = amount(9),
        .received = payments::PaidToDate(db, dno, ReceiptLine),
        .lastPaid = payments::LastPaidDate(db, dno, ReceiptLine),
    };
    line.item = BNaiyoName(db, line.bcode, line.code, line.kubun);
    return line;
}

// The advances of the line's own business, the expenses with their tax,
// the discount with its tax and, on the unpaid-part receipt, what was paid.
std::vector<DetailLine> detailLines(Session& session, std::int32_t dno, const CommissionLine& line,
                                    ReceiptKind kind) {
    const commission::LineRows rows(session, commission::LineKind::Commission);
    std::vector<DetailLine> details;
    for (const commission::AdvanceRow& advance : rows.advances(dno, ReceiptLine)) {
        // All three keys must match: advances booked on the same line for other content stay off
        // the receipt. The expenses below are taken without such a test.
        if (advance.bcode == line.bcode && advance.code == line.code && advance.kubun == line.kubun)
            details.push_back({advance.text, advance.amount});
    }
    for (const commission::ExpenseRow& expense : rows.expenses(dno, ReceiptLine))
        details.push_back({expense.text, expense.amount + expense.tax});
    // The discount goes into the list with its stored sign; nothing here negates it.
    if (!line.nebiki.isZero())
        details.push_back({u"値引"_s, line.nebiki + line.nebikiZei});
    if (kind == ReceiptKind::Unpaid && !line.received.isZero())
        details.push_back({u"入金額"_s, line.received});
    return details;
}

// Formats and formulas of block 1, made before the further blocks are
// copied from it, so each copy carries them.
void prepareFirstBlock(const Session& session, EX& ex) {
    // These two rows hold the subtotal and the tax, which a tax-inclusive receipt does not state
    // separately.
    if (session.gZeiKubun != 0) {
        ex.ExHideRows(u"I18:I19"_s);
        ex.ExRowHeight(u"A39"_s, Currency::fromRaw(TaxInclusiveLastRowHeight));
    }
    ex.ExNumFormat(u"I9:I28"_s);
    // In block 1 writeFeePart later replaces I20 with a value, and I18 and I19 as well when tax is
    // shown separately. In further blocks the copied formulas are blanked.
    ex.ExSetFormula(u"I18"_s, u"=Sum(I9:I17)"_s);
    ex.ExSetFormula(u"I19"_s, u"=Sum(P9:P17)"_s);
    ex.ExSetFormula(u"I20"_s, u"=Sum(I18:I19)"_s);
    // Emptied before the copying so that no further block shows a receipt amount; block 1 gets its
    // own at the end.
    ex.ExSetCell(u"I28"_s, QString());
}

void writeParties(const Session& session, EX& ex, const CommissionLine& line, int blocks) {
    const QString addressee = receiptAddressee(session.db(), line.torCode);
    // A line without a valid last payment date gets a blank date.
    const QString date =
        line.lastPaid.isValid() ? formatDisplay(line.lastPaid, u"yyyy年mm月dd日") : QString();
    const ReceiptOffice office = readReceiptOffice(session.db());
    for (int block = 0; block < blocks; ++block) {
        // Rows above this block. In the second block r is 39, so the addressee goes to E44 and the
        // date to L69.
        const int r = block * BlockRows;
        ex.ExSetCell(cellAt(u'E', r + 5), addressee);
        ex.ExSetCell(cellAt(u'L', r + 30), date);
        ex.ExSetCell(cellAt(u'G', r + 34), office.address);
        ex.ExSetCell(cellAt(u'F', r + 32), office.syozoku);
        ex.ExSetCell(cellAt(u'G', r + 36), office.kaisya);
        ex.ExSetCell(cellAt(u'G', r + 38), office.daihyo);
    }
}

// Fills the fee lines of block 1. With fee 100000, tax 10000 and withholding 10210, the
// tax-inclusive form puts 99790 into I9 and I20. The other form puts 100000 into I9 and I18,
// -10210 into I10, 10000 into I19 and 99790 into I20.
void writeFeePart(const Session& session, EX& ex, const CommissionLine& line) {
    ex.ExSetCell(u"A9"_s, line.item);
    if (session.gZeiKubun != 0) {
        ex.ExSetCell(u"I9"_s, amountText(line.fee()));
    } else {
        ex.ExSetCell(u"I9"_s, amountText(line.hosyuu));
        if (!line.gensen.isZero()) {
            ex.ExSetCell(u"A10"_s, u"源泉税"_s);
            ex.ExSetCell(u"I10"_s, amountText(-line.gensen));
        }
        // I18 takes the fee before withholding, so the withholding enters the total only through
        // fee() in I20.
        ex.ExSetCell(u"I18"_s, amountText(line.hosyuu));
        ex.ExSetCell(u"I19"_s, amountText(line.zei));
    }
    ex.ExSetCell(u"I20"_s, amountText(line.fee()));
}

void printCommission(Session& session, EX& ex, std::int32_t dno, ReceiptKind kind) {
    const std::optional<CommissionLine> line = readCommissionLine(session.db(), dno);
    // Leaves before the template is opened, so there is nothing to quit.
    if (!line)
        return;
    const std::vector<DetailLine> details = detailLines(session, dno, *line, kind);
    // Rounds up to whole blocks, with at least one for the fee part: 0 details give 6 / 7 = 0,
    // raised to 1; 7 give 13 / 7 = 1; 8 give 14 / 7 = 2.
    const int blocks =
        std::max(1, static_cast<int>(details.size() + LinesPerBlock - 1) / LinesPerBlock);

    ex.ExOpenTemplate(u"領収証"_s);
    // The template is already open here, so any exception from the filling or the finishing must
    // pass through ExQuit before it goes on to the caller.
    try {
        prepareFirstBlock(session, ex);
        for (int block = 1; block < blocks; ++block) {
            // For block 1, the second one, this copies rows 1:39 to 40:78.
            ex.ExCopyRows(u"%1:%2"_s.arg(block * BlockRows + 1).arg((block + 1) * BlockRows),
                          u"1:%1"_s.arg(BlockRows));
        }
        // Only block 1 states the fee: a further block with the copied sums
        // would read as a second receipt of the same money.
        for (int block = 1; block < blocks; ++block) {
            const int r = block * BlockRows;
            ex.ExSetCell(u"I%1:I%2"_s.arg(r + 18).arg(r + 20), QString());
        }
        ex.ExPrintArea(u"$A$1:$N$%1"_s.arg(blocks * BlockRows));
        writeParties(session, ex, *line, blocks);
        writeFeePart(session, ex, *line);
        for (std::size_t k = 0; k < details.size(); ++k) {
            const int block = static_cast<int>(k) / LinesPerBlock;
            // Detail k = 9 falls in block 1 at offset 2, so its row is 39 + 21 + 2 = 62.
            const int row = block * BlockRows + FirstLineRow + static_cast<int>(k) % LinesPerBlock;
            ex.ExSetCell(cellAt(u'D', row), details[k].name);
            ex.ExSetCell(cellAt(u'I', row), amountText(details[k].amount));
        }
        // With 110000 billed and 30000 received, the unpaid receipt states 80000 and the whole one
        // 110000.
        const Currency due =
            kind == ReceiptKind::Unpaid ? line->billed - line->received : line->billed;
        ex.ExSetCell(u"I28"_s, amountText(due));
        ex.ExFinish();
    } catch (...) {
        ex.ExQuit();
        throw;
    }
    ex.ExQuit();
}

} // namespace

void PrtRyosyuDny(const Session& session, EX& ex, std::int32_t dno) {
    if (const auto slip = payments::loadSlip(session.db(), dno))
        printSlip(session, ex, *slip, SlipReceiptStyle::KindNames);
}

void PrtRyosyuJut(Session& session, EX& ex, std::int32_t dno) {
    printCommission(session, ex, dno, ReceiptKind::Whole);
}

void PrtRyosyuMinyu(Session& session, EX& ex, std::int32_t dno) {
    printCommission(session, ex, dno, ReceiptKind::Unpaid);
}

void slipWindowReceipt(Session& session, EX& ex, std::int32_t dno) {
    const auto slip = payments::loadSlip(session.db(), dno);
    if (!slip)
        return;
    const Currency total = slip->total();
    // front() relies on a loaded slip having at least one line; the first line alone decides which
    // commission is compared.
    const std::int32_t commission = slip->lines.front().udno;
    // The tests run left to right, so the commission total is looked up only for a nonzero slip
    // with a positive commission number. A partial payment, or one above the total, takes the slip
    // route.
    if (!total.isZero() && commission > 0 && JutTotal(session.db(), commission) == total)
        PrtRyosyuJut(session, ex, commission);
    else
        printSlip(session, ex, *slip, SlipReceiptStyle::PaymentAmounts);
}

} // namespace kadrelo::output
