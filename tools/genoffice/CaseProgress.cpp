// What happens to a commission once it is made: the application and the
// approval, the validity period of a permit, the invoice, the payments and
// the renewal when the permit runs out.
#include "genoffice/CaseHistory.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace kadrelo::genoffice {

namespace {

constexpr int AppliedPercent = 85;
constexpr int ApprovedPercent = 90;
constexpr int BilledPercent = 95;
constexpr int MonthEndClosing = 31;

enum class PaymentPlan { Full, Halves, Instalments, Partial, None };
constexpr int PaymentPlanShares[] = {54, 20, 16, 6, 4};

enum class RenewalOutcome { Renewed, Declined, Lapsed };
constexpr int RenewalShares[] = {75, 10, 15};

// The billing year and month of an invoice dated `day` for a client closing
// on `closingDay`: a day after the closing day belongs to the next month; a
// closing day of 31 means the month's end.
std::pair<std::int16_t, std::int16_t> billingMonth(QDate day, std::int16_t closingDay) {
    QDate month(day.year(), day.month(), 1);
    if (closingDay != MonthEndClosing && day.day() > closingDay)
        month = month.addMonths(1);
    return {static_cast<std::int16_t>(month.year()), static_cast<std::int16_t>(month.month())};
}

Currency roundedDownToThousand(Currency amount) {
    return Currency::fromYen(amount.truncate().toYenExact() / 1000 * 1000);
}

} // namespace

void CaseHistory::progress(std::size_t commissionIndex, bool followOn) {
    Commission& c = m_model->commissions[commissionIndex];
    apply(c);
    if (!followOn)
        setValidity(c);
    bill(c);
    if (c.seikyuHizuke.isValid()) {
        // What the client still owes: the billed total less the retainer
        // received on the same case number.
        const Currency retainer =
            followOn ? Currency() : m_retainerOfIntake[static_cast<std::size_t>(c.udno - 1)];
        const Currency due = c.amounts.billedTotal() - retainer;
        if (due > Currency())
            planPayments(commissionIndex, due);
    }
    planRenewal(commissionIndex);
}

void CaseHistory::apply(Commission& c) {
    if (!m_random.chance(AppliedPercent))
        return;
    const QDate applied = c.hizuke.addDays(m_random.between(3, 40));
    if (applied > m_last)
        return;
    c.sinseiHizuke = applied;
    if (!m_random.chance(ApprovedPercent))
        return;
    const QDate approved = applied.addDays(m_random.between(14, 90));
    if (approved > m_last)
        return;
    c.ninkaHizuke = approved;
    if (contentOf(c.content).profession == Profession::Gyosei)
        c.ninkaNo = u"第%1号"_s.arg(m_random.between(10000, 99999));
}

void CaseHistory::setValidity(Commission& c) {
    // A permit runs from its approval; the chart records the period on the
    // intake and carries it into the commission.
    if (!c.ninkaHizuke.isValid() || !kindOf(c.content).renews())
        return;
    c.kosinYoteiBi = c.ninkaHizuke;
    c.eKosinYoteiBi = validityEnd(c.kosinYoteiBi, c.kosinN, c.kosinT);
    Intake& intake = m_model->intakes[static_cast<std::size_t>(c.udno - 1)];
    intake.kosinYoteiBi = c.kosinYoteiBi;
    intake.eKosinYoteiBi = c.eKosinYoteiBi;
}

void CaseHistory::bill(Commission& c) {
    if (!m_random.chance(BilledPercent))
        return;
    const QDate from = c.ninkaHizuke.isValid()    ? c.ninkaHizuke
                       : c.sinseiHizuke.isValid() ? c.sinseiHizuke
                                                  : c.hizuke;
    const QDate billed = from.addDays(m_random.between(0, 20));
    if (billed > m_last)
        return;
    c.seikyuHizuke = billed;
    std::tie(c.nen, c.getudo) = billingMonth(billed, clientOf(c.torCode).sime);
    c.seiPrt = 1;
    ++m_model->invoicesPrinted;
}

void CaseHistory::planPayments(std::size_t commissionIndex, Currency due) {
    std::vector<Currency> parts;
    switch (static_cast<PaymentPlan>(m_random.weighted(PaymentPlanShares))) {
    case PaymentPlan::Full:
        parts = {due};
        break;
    case PaymentPlan::Halves: {
        const Currency first = roundedDownToThousand(Currency::fromRaw(due.raw() / 2));
        parts = {first, due - first};
        break;
    }
    case PaymentPlan::Instalments: {
        const auto count = m_random.between(3, 6);
        const Currency each = Currency::fromRaw(due.raw() / count).truncate();
        for (std::int64_t i = 1; i < count; ++i)
            parts.push_back(each);
        parts.push_back(due - Currency::fromRaw(each.raw() * (count - 1)));
        break;
    }
    case PaymentPlan::Partial: {
        const std::int64_t percent = m_random.between(50, 90);
        parts = {roundedDownToThousand(Currency::fromRaw(due.raw() / 100 * percent))};
        break;
    }
    case PaymentPlan::None:
        break;
    }
    QDate day = m_model->commissions[commissionIndex].seikyuHizuke.addDays(m_random.between(5, 60));
    for (const Currency& part : parts) {
        if (part > Currency())
            plan(day, Step::Payment, commissionIndex, part);
        day = day.addDays(m_random.between(25, 35));
    }
}

void CaseHistory::planRenewal(std::size_t commissionIndex) {
    Commission& c = m_model->commissions[commissionIndex];
    if (!c.eKosinYoteiBi.isValid())
        return;
    // The renewal is done some weeks before the period runs out.
    const QDate due = c.eKosinYoteiBi.addDays(1);
    const std::int64_t period = c.kosinYoteiBi.daysTo(due);
    const QDate day = due.addDays(-m_random.between(10, std::min<std::int64_t>(90, period / 3)));
    if (day > m_last)
        return;
    switch (static_cast<RenewalOutcome>(m_random.weighted(RenewalShares))) {
    case RenewalOutcome::Renewed:
        plan(day, Step::Renewal, commissionIndex);
        break;
    case RenewalOutcome::Declined:
        c.kosinFlag = -1;
        break;
    case RenewalOutcome::Lapsed:
        break;
    }
}

} // namespace kadrelo::genoffice
