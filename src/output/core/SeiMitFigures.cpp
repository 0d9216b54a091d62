/*
 * Reads one line's stored amounts and detail rows and derives the printed totals from them.
 * feeBlockOf and detailsTotal work on the figures alone, without the database, and split the same
 * amounts between the fee block and the details according to the layout. readDetailRows must apply
 * the same split, or the listed rows no longer add up to detailsTotal.
 */
#include "output/core/SeiMitFigures.h"

#include "commission/core/LineCalculator.h"
#include "commission/core/LineRows.h"
#include "payments/core/LineAmounts.h"
#include "startup/core/CaseLookups.h"
#include "startup/core/MasterLookups.h"

using namespace Qt::StringLiterals;

namespace kadrelo::output {

namespace {

constexpr std::int16_t PrintKindName = 1;

} // namespace

std::optional<SeiMitLayout> layoutOfPatarn(std::int16_t patarn) {
    switch (patarn) {
    case 1:
        return SeiMitLayout::Separate;
    case 2:
        return SeiMitLayout::ExpensesInFee;
    }
    return std::nullopt;
}

Currency SeiMitFigures::requested() const {
    // The discount is added, so it lowers the amount only when stored as a negative. Fee 100000,
    // tax 10000, discount -5000 with tax -500, received 30000 and withholding 10210 give 64290.
    return hosyuu + zei + tatekae + keihi + kzei + nzkeihi + nebiki + nebikiZei - received - gensen;
}

std::optional<SeiMitFigures> readSeiMitFigures(const Session& session, SeiMitKind kind,
                                               std::int32_t dno, std::int16_t deda) {
    const db::Database& db = session.db();
    const commission::LineTraits& traits = commission::traitsOf(lineKindOf(kind));
    // Fields are read by name below, so the line tables of both kinds need the same amount
    // columns.
    const db::Recordset line = db.query(
        u"SELECT * FROM %1 WHERE Dno = ? AND DEda = ?"_s.arg(traits.lineTable), {dno, deda});
    if (line.eof())
        return std::nullopt;
    const auto amount = [&](const char16_t* field) {
        return line.field(QStringView(field)).toCurrency();
    };
    const auto bcode = static_cast<std::int32_t>(line.field(u"BCode").toLong());
    const auto code = static_cast<std::int32_t>(line.field(u"Code").toLong());
    const auto kubun = static_cast<std::int16_t>(line.field(u"Kubun").toLong());
    SeiMitFigures figures;
    figures.contentName = session.gPrtSinki == PrintKindName
                              ? BNaiyoFullName(db, bcode, code, kubun)
                              : BNaiyoName(db, bcode, code, kubun);
    figures.hosyuu = amount(u"Hosyuu");
    figures.zei = amount(u"Zei");
    figures.gensen = amount(u"Gensen");
    figures.tatekae = amount(u"Tatekae");
    figures.keihi = amount(u"Keihi");
    figures.kzei = amount(u"KZei");
    figures.nzkeihi = amount(u"NZKeihi");
    figures.nebiki = amount(u"Nebiki");
    figures.nebikiZei = amount(u"NebikiZei");
    // Payments are looked up for invoices only; otherwise received keeps its initial value.
    if (kind == SeiMitKind::Invoice)
        figures.received = payments::PaidToDate(db, dno, deda);
    return figures;
}

std::vector<DetailRow> readDetailRows(Session& session, SeiMitKind kind, SeiMitLayout layout,
                                      std::int32_t dno, std::int16_t deda) {
    const commission::LineRows rows(session, lineKindOf(kind));
    std::vector<DetailRow> details;
    for (const commission::AdvanceRow& advance : rows.advances(dno, deda))
        details.push_back({advance.text, advance.amount});
    for (const commission::ExpenseRow& expense : rows.expenses(dno, deda)) {
        // In this layout feeBlockOf has already counted the taxable expenses in the fee, so
        // listing them here would show them twice.
        if (layout == SeiMitLayout::ExpensesInFee && commission::isTaxableExpense(expense.zeiFlag))
            continue;
        details.push_back({expense.text, expense.amount + expense.tax});
    }
    return details;
}

// With fee 100000, tax 10000, expenses 2000 with tax 200 and withholding 10210, ExpensesInFee
// gives fee 102000, tax 10200, subtotal 91790 and total 101990. With taxInclusive the fee becomes
// 112200, the total stays 101990, and subtotal and tax stay unset.
FeeBlock feeBlockOf(const SeiMitFigures& f, SeiMitLayout layout, bool taxInclusive) {
    const bool expensesInFee = layout == SeiMitLayout::ExpensesInFee;
    const Currency fee = expensesInFee ? f.hosyuu + f.keihi : f.hosyuu;
    const Currency tax = expensesInFee ? f.zei + f.kzei : f.zei;
    FeeBlock block;
    block.fee = taxInclusive ? fee + tax : fee;
    block.total = fee + tax - f.gensen;
    block.taxInclusive = taxInclusive;
    if (!taxInclusive) {
        block.subtotal = fee - f.gensen;
        block.tax = tax;
    }
    return block;
}

// Whatever the layout moves into the fee block leaves this sum, so block total plus details total
// is the same for both layouts. In the example of feeBlockOf, Separate gives 99790 + 2200 and
// ExpensesInFee 101990 + 0.
Currency detailsTotal(const SeiMitFigures& f, SeiMitLayout layout) {
    if (layout == SeiMitLayout::ExpensesInFee)
        return f.tatekae + f.nzkeihi;
    return f.tatekae + f.keihi + f.kzei + f.nzkeihi;
}

} // namespace kadrelo::output
