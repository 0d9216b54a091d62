/*
 * Builds a payment slip's receipt in two steps: slipReceiptCells works out addresses and texts
 * from the slip and the database, and writeReceipt puts such a list on the template. The list is
 * the sole link between them, so the content can be examined without opening a sheet. Parties and
 * date come first, then the business, then either one retainer line or the slip's own lines.
 */
#include "output/core/SlipReceipt.h"

#include "output/core/EX.h"
#include "output/core/ReceiptParties.h"
#include "startup/core/DisplayFormat.h"
#include "startup/core/MasterLookups.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace kadrelo::output {

namespace {

constexpr char16_t AmountPattern[] = u"##,###,##0";
// Rows 21 to 27 hold the detail lines of a receipt's block.
constexpr int FirstLineRow = 21;
constexpr std::size_t LineRows = 7;

// The business of the intake line the slip pays: content with its kind.
QString paidBusiness(const db::Database& db, const payments::SlipLine& first) {
    const db::Recordset rs = db.query(u"SELECT BCode, Code, Kubun FROM Uketuke "
                                      u"WHERE Dno = ? AND Eda = ?"_s,
                                      {first.udno, first.deda});
    // An intake line that is not found gives an empty business and does not stop the receipt.
    if (rs.eof())
        return {};
    return BNaiyoFullName(db, static_cast<std::int32_t>(rs.field(0).toLong()),
                          static_cast<std::int32_t>(rs.field(1).toLong()),
                          static_cast<std::int16_t>(rs.field(2).toLong()));
}

void addOffice(std::vector<ReceiptCell>& cells, const ReceiptOffice& office) {
    // Each office line but the association starts with a blank.
    const auto spaced = [&](const QString& text) {
        // The blank is tied to office.found, so a missing office gives empty texts and not cells
        // holding a lone blank.
        return office.found ? u" "_s + text : QString();
    };
    cells.push_back({u"F32"_s, office.syozoku});
    cells.push_back({u"G34"_s, spaced(office.address)});
    cells.push_back({u"G36"_s, spaced(office.kaisya)});
    cells.push_back({u"G38"_s, spaced(office.daihyo)});
}

void addLine(std::vector<ReceiptCell>& cells, int row, const QString& caption, Currency amount,
             const QString& text) {
    const QString r = QString::number(row);
    cells.push_back({u"D"_s + r, caption});
    cells.push_back({u"I"_s + r, formatDisplay(amount, AmountPattern)});
    cells.push_back({u"L"_s + r, text});
}

} // namespace

std::vector<ReceiptCell> slipReceiptCells(const db::Database& db, const payments::Slip& slip,
                                          SlipReceiptStyle style) {
    const Currency total = slip.total();
    if (total.isZero())
        return {};
    // A slip without lines adds up to 0 and has returned above, so front() has a line to refer to.
    const payments::SlipLine& first = slip.lines.front();
    // The template's fee captions (報酬額, 消費税, 小計) and their amounts
    // belong to a commission receipt: a slip's receipt leaves them empty.
    std::vector<ReceiptCell> cells{{u"E5"_s, receiptAddressee(db, first.torCode)},
                                   {u"L30"_s, formatDisplay(first.hizuke, u"yyyy年mm月dd日")},
                                   {u"H18:I20"_s, QString()}};
    addOffice(cells, readReceiptOffice(db));

    const auto retainer =
        std::find_if(slip.lines.begin(), slip.lines.end(),
                     [](const payments::SlipLine& line) { return isRetainerText(line.naiyo); });
    const bool named = retainer != slip.lines.end() || style == SlipReceiptStyle::PaymentAmounts;
    // A9 is written even when no business is named; the empty text then replaces whatever the
    // template holds there.
    cells.push_back({u"A9"_s, named ? paidBusiness(db, first) : QString()});
    if (retainer != slip.lines.end()) {
        // The text is that of the first retainer line, but the amount covers the whole slip: a
        // retainer of 100,000 beside another line of 8,000 prints as one line of 108,000.
        addLine(cells, FirstLineRow, u"着手金"_s, total, retainer->naiyo);
        return cells;
    }
    // The limit keeps the lines within rows 21 to 27; an eighth would fall on row 28, where the
    // template has its sum.
    for (std::size_t i = 0; i < std::min(slip.lines.size(), LineRows); ++i) {
        const payments::SlipLine& line = slip.lines[i];
        // The row follows the index and not a count of printed lines, so amounts of 500, 0 and 300
        // stand on rows 21 and 23.
        if (line.gaku.isZero())
            continue;
        const QString caption = style == SlipReceiptStyle::PaymentAmounts
                                    ? u"入金額"_s
                                    : GetNamae(db, u"NyukinKubun", line.kubun);
        addLine(cells, FirstLineRow + static_cast<int>(i), caption, line.gaku, line.naiyo);
    }
    return cells;
}

void writeReceipt(EX& ex, const std::vector<ReceiptCell>& cells) {
    ex.ExOpenTemplate(u"領収証"_s);
    // Opening stands before the try, so ExQuit is called here only once the template has been
    // opened.
    try {
        for (const ReceiptCell& cell : cells)
            ex.ExSetCell(cell.address, cell.text);
        ex.ExFinish();
    } catch (...) {
        ex.ExQuit();
        // Rethrown unchanged, so the caller receives the original failure after the sheet has been
        // closed.
        throw;
    }
    ex.ExQuit();
}

} // namespace kadrelo::output
