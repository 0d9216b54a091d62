/*
 * Simulates an office's cases as a queue of dated events and writes the resulting records into the
 * model. Intakes are planned first for all clients. Handling an event then adds its records and
 * plans later events, until none is left up to the last day. Intakes, estimates and commissions
 * refer to each other by vector index or by number, so records are only appended. Random choices
 * draw from one shared generator, so adding or reordering a draw changes what the later ones
 * yield.
 */
#include "genoffice/CaseHistory.h"

#include "genoffice/ClientMaker.h"
#include "genoffice/LineCalculator.h"

#include "commission/core/LineCalculator.h"
#include "genoffice/NamePools.h"

#include "startup/core/DateHelpers.h"

#include <algorithm>
#include <stdexcept>

using namespace Qt::StringLiterals;

namespace kadrelo::genoffice {

namespace {

// Intakes a client brings per year, on average over all clients; a few
// busy clients bring many, most bring a few. Renewals come on top.
constexpr int IntakesPerHundredClientYears = 45;
// Paired by index with ActivityShares: half the clients get weight 1, one in twenty gets weight
// 25.
constexpr int ActivityWeights[] = {1, 3, 8, 25};
constexpr int ActivityShares[] = {50, 30, 15, 5};
// Written out by hand from the two arrays above, so it must change with them. It comes to 3.85,
// and dividing by it keeps the average at 0.45 intakes a year; a client of weight 25 gets about
// 2.9.
constexpr double MeanActivityWeight = (1 * 50 + 3 * 30 + 8 * 15 + 25 * 5) / 100.0;

// Kinds share their content's weight in proportion to their own weights.
constexpr int KindShareScale = 1000;
constexpr int EstimatePercent = 30;
// Most intakes are handed to commission entry the day they are taken.
constexpr int SameDayCommissionPercent = 60;
// Applies to intakes without an estimate; those with one use the next percentage instead. Together
// 0.70 * 88 + 0.30 * 80, or 85.6 percent of intakes, are meant to become commissions.
constexpr int CommissionPercent = 88;
constexpr int CommissionAfterEstimatePercent = 80;
constexpr int ContractPercent = 15;
constexpr int RetainerPercent = 20;
constexpr int IntakeNotePercent = 30;
constexpr int DocumentPercent = 5;
constexpr int EstimatePrintedPercent = 85;
// What users change on a line after it was made: the fee, expense rows
// where it has none, an advance row of their own.
constexpr int EstimateFeeChangePercent = 10;
constexpr int EstimateExpensePercent = 40;
constexpr int CommissionFeeChangePercent = 12;
// Drawn only if the line still has no expense rows. A commission copied from an estimate therefore
// ends up with some in 40 + 60 * 0.35 = 61 percent of cases.
constexpr int CommissionExpensePercent = 35;
constexpr int ExtraAdvancePercent = 15;
// 100 stands three times, so half the draws keep the kind's own fee before rounding.
constexpr int FeePercents[] = {90, 100, 100, 100, 110, 120};
const Currency Retainers[] = {Currency::fromYen(10000), Currency::fromYen(30000),
                              Currency::fromYen(50000)};

// The kind that renew looks up within the old commission's own content, whatever kind that
// commission had.
constexpr std::int16_t RenewalKind = 1;

// Rounds halves up for amounts that are not negative: 43,500 becomes 44,000 and 43,499 becomes
// 43,000.
Currency roundedToThousand(std::int64_t yen) {
    return Currency::fromYen((yen + 500) / 1000 * 1000);
}

Currency sumOf(const std::vector<AdvanceRow>& rows) {
    Currency total;
    for (const AdvanceRow& row : rows)
        total += row.gaku;
    return total;
}

} // namespace

// The day before the anniversary: 5 years from 1 April 2020 end on 31 March 2025. Years win if
// both are given. The null date for 0 and 0 matters to callers, as planRenewal plans nothing
// without a valid end.
QDate validityEnd(QDate start, std::int16_t years, std::int16_t months) {
    if (years > 0)
        return DateAdd(DateInterval::Year, years, start).addDays(-1);
    if (months > 0)
        return DateAdd(DateInterval::Month, months, start).addDays(-1);
    return {};
}

// Keeps references to the rules and the generator, so both must outlive this object.
CaseHistory::CaseHistory(const CaseRules& rules, Random& random, QDate first, QDate last)
    : m_rules(rules), m_random(random), m_first(first), m_last(last) {
    // The business an intake brings: a content its kind of client brings,
    // and one of the content's kinds.
    for (const CategoryDef& category : categories()) {
        if (!category.listed)
            continue;
        for (const ContentDef& content : category.contents) {
            for (const ContentKind& kind : content.kinds) {
                // Whole-number division: kinds weighted 1 and 2 get 333 and 666 of 1000. The scale
                // keeps small weights from being cut to 0 before they are multiplied by the
                // content's weight.
                const int share = kind.weight * KindShareScale / content.totalKindWeight();
                // The three vectors grow together, so an index drawn from either weight list is
                // also valid in m_contents.
                m_contents.push_back({category.code, content.code, kind.kubun});
                m_organisationWeights.push_back(content.organisationWeight * share);
                m_personWeights.push_back(content.personWeight * share);
            }
        }
    }
}

// The handlers reach the model through m_model, which is set only during this call. The vectors
// kept by intake index are not cleared here, so the model must start without intakes and an object
// plays one history.
void CaseHistory::play(OfficeModel& model) {
    m_model = &model;
    planIntakes();
    while (!m_events.empty()) {
        // Copied before the pop, because the handler may push new events and the queue's top is
        // gone by then.
        const Event event = m_events.top();
        m_events.pop();
        handle(event);
    }
    m_model = nullptr;
}

// Events after m_last are dropped here, which also ends a chain of renewals. The running m_order
// makes events of the same day and step come out in the order they were planned, which the heap
// alone would not ensure.
void CaseHistory::plan(QDate day, Step step, std::size_t subject, Currency amount) {
    if (day > m_last)
        return; // after the office's last day: it has not happened yet
    m_events.push({day, step, m_order++, subject, amount});
}

void CaseHistory::planIntakes() {
    const double yearDays = 365.25;
    for (std::size_t i = 0; i < m_model->clients.size(); ++i) {
        const Client& client = m_model->clients[i];
        const int weight = ActivityWeights[m_random.weighted(ActivityShares)];
        const double years = static_cast<double>(client.since.daysTo(m_last)) / yearDays;
        // A client of weight 8 registered for 4 years expects 0.45 * 8 / 3.85 * 4 = 3.74 intakes:
        // 3 for certain, and a fourth with a chance of about 74 percent.
        const double expected =
            IntakesPerHundredClientYears / 100.0 * weight / MeanActivityWeight * years;
        auto count = static_cast<std::int64_t>(expected);
        if (m_random.below(1000) <
            static_cast<std::int64_t>((expected - static_cast<double>(count)) * 1000))
            ++count;
        // A client registered after the first day came with a first case.
        if (client.since > m_first) {
            // This intake is planned even when count is 0; count then becomes -1 and the loop
            // below adds nothing.
            plan(client.since, Step::Intake, i);
            --count;
        }
        for (std::int64_t n = 0; n < count; ++n)
            plan(m_random.dayBetween(client.since, m_last), Step::Intake, i);
    }
}

// The step decides what subject indexes: clients for an intake, intakes for an estimate or
// commission, commissions for a payment or renewal.
void CaseHistory::handle(const Event& event) {
    switch (event.step) {
    case Step::Intake:
        takeIntake(event.subject, event.day);
        break;
    case Step::Estimate:
        makeEstimate(event.subject, event.day);
        break;
    case Step::Commission:
        makeCommission(event.subject, event.day);
        break;
    case Step::Payment:
        receivePayment(event.subject, event.day, event.amount);
        break;
    case Step::Renewal:
        renew(event.subject, event.day);
        break;
    }
}

// Client codes must run from 1 without gaps in vector order, so that code 1 is at index 0.
const Client& CaseHistory::clientOf(std::int32_t code) const {
    return m_model->clients[static_cast<std::size_t>(code - 1)];
}

std::vector<AdvanceRow> CaseHistory::defaultAdvances(const ContentKey& content) const {
    std::vector<AdvanceRow> rows;
    std::int16_t eda = 0;
    for (const DefaultAdvance& advance : kindOf(content).advances)
        rows.push_back({++eda, content, advance.tatekaeCode, advanceItem(advance.tatekaeCode).namae,
                        advance.gaku});
    return rows;
}

void CaseHistory::takeIntake(std::size_t clientIndex, QDate day) {
    const Client& client = m_model->clients[clientIndex];
    const bool organisation = isOrganisation(client);

    Intake intake;
    // The number is always the index plus one, here and in renew. CaseProgress.cpp relies on this
    // when it finds the intake at udno - 1.
    intake.dno = static_cast<std::int32_t>(m_model->intakes.size()) + 1;
    intake.torCode = client.code;
    intake.hizuke = day;
    intake.content =
        m_contents[m_random.weighted(organisation ? m_organisationWeights : m_personWeights)];
    const ContentKind& kind = kindOf(intake.content);
    const std::int64_t percent = FeePercents[m_random.below(std::ssize(FeePercents))];
    intake.hosyuu = roundedToThousand(kind.fee.toYenExact() * percent / 100);
    // The qualification depends on the fee, so the fee must be settled first.
    intake.sikaku = CaseRules::qualification(contentOf(intake.content).profession, organisation,
                                             day, intake.hosyuu);
    intake.zei = feeTax(intake.hosyuu, m_rules.rateOn(day));
    intake.tatekae = sumOf(defaultAdvances(intake.content));
    if (m_random.chance(ContractPercent)) {
        const Currency total = intake.hosyuu + intake.zei + intake.tatekae;
        const std::int64_t cut = m_random.between(0, 2) * 10000;
        // The total rounded to the nearest 10,000, less up to 20,000, but at least 10,000. A total
        // of 118,800 rounds to 120,000, and a cut of 10,000 leaves 110,000; 12,000 with a cut of
        // 20,000 would go negative and is raised to 10,000.
        intake.iraiGaku = Currency::fromYen(
            std::max<std::int64_t>(10000, (total.toYenExact() + 5000) / 10000 * 10000 - cut));
    }
    if (m_random.chance(RetainerPercent))
        intake.nyukin = Retainers[m_random.below(std::ssize(Retainers))];
    intake.kosinN = kind.kosinN;
    intake.kosinT = kind.kosinT;
    // Counts only drawn business; intakes made by renew are not included.
    ++m_use[{intake.content.bcode, intake.content.code, intake.content.kubun}];

    const std::size_t index = m_model->intakes.size();
    m_model->intakes.push_back(intake);
    // Both vectors must gain one entry per intake, in renew too, or later lookups by index would
    // hit another case.
    m_estimateOfIntake.push_back(-1);
    m_retainerOfIntake.push_back(intake.nyukin);
    // The intake save writes the retainer slip at once.
    if (!intake.nyukin.isZero())
        m_model->slips.push_back({static_cast<std::int32_t>(m_model->slips.size()) + 1, client.code,
                                  day, intake.nyukin, m_rules.retainerText(intake.content),
                                  std::nullopt, intake.dno});
    addIntakeNotes(intake);

    QDate after = day;
    bool commission = m_random.chance(CommissionPercent);
    if (m_random.chance(EstimatePercent)) {
        // The commission's delay counts from this day, so it never precedes the estimate. If both
        // fall on one day, the order of Step still puts the estimate first, and makeCommission can
        // copy it.
        after = day.addDays(m_random.between(0, 10));
        plan(after, Step::Estimate, index);
        commission = m_random.chance(CommissionAfterEstimatePercent);
    }
    if (commission) {
        const auto delay = m_random.chance(SameDayCommissionPercent) ? 0 : m_random.between(1, 21);
        plan(after.addDays(delay), Step::Commission, index);
    }
}

void CaseHistory::addIntakeNotes(const Intake& intake) {
    const QDate until = std::min(m_last, intake.hizuke.addDays(120));
    if (m_random.chance(IntakeNotePercent)) {
        std::vector<QDate> days(static_cast<std::size_t>(m_random.between(1, 3)));
        for (QDate& d : days)
            d = m_random.dayBetween(intake.hizuke, until);
        // Sorted before numbering, so that the note numbers follow the dates.
        std::sort(days.begin(), days.end());
        std::int16_t meda = 0;
        for (const QDate& d : days)
            m_model->intakeNotes.push_back(
                {intake.dno, ++meda, intake.torCode, d, m_random.pick(intakeNotes())});
    }
    if (m_random.chance(DocumentPercent))
        m_model->intakeDocuments.push_back(
            {intake.dno, 1, intake.torCode,
             u"/home/jimusho/資料/%1/"_s.arg(intake.dno) + m_random.pick(documentNames())});
}

// Changes the inputs of an estimate or commission. Callers must run recalculate afterwards, since
// the other amounts still belong to the old fee and rows.
void CaseHistory::editLine(CaseLine& line, Rate rate, int feeChangePercent, int expensePercent) {
    if (m_random.chance(feeChangePercent)) {
        const std::int64_t percent = m_random.between(70, 130);
        line.amounts.hosyuu = roundedToThousand(line.amounts.hosyuu.toYenExact() * percent / 100);
        line.amounts.zei = feeTax(line.amounts.hosyuu, rate);
    }
    if (line.expenses.empty() && m_random.chance(expensePercent))
        addExpenses(line, rate);
}

// Adds one to three rows numbered from 1, which is why the line must have none yet. Items are
// drawn independently, so one may appear twice.
void CaseHistory::addExpenses(CaseLine& line, Rate rate) {
    const auto rows = m_random.between(1, 3);
    for (std::int16_t eda = 1; eda <= rows; ++eda) {
        const ExpenseItem& item = m_random.pick(expenseItems());
        const Currency gaku = Currency::fromYen(m_random.between(item.lowYen, item.highYen));
        line.expenses.push_back({eda, item.code, item.namae, gaku,
                                 commission::expenseRowTax(gaku, item.zeiFlag, rate),
                                 item.zeiFlag});
    }
}

// Reads sikaku and hizuke as well as the rows, so all of them must be set before the call. It
// replaces the amounts as a whole.
void CaseHistory::recalculate(CaseLine& line) const {
    line.amounts =
        calculateLine(line, m_rules.withholdingCategory(line.sikaku), m_rules.rateOn(line.hizuke));
}

void CaseHistory::makeEstimate(std::size_t intakeIndex, QDate day) {
    const Intake& intake = m_model->intakes[intakeIndex];
    Estimate e;
    e.dno = intake.dno;
    e.udno = intake.dno;
    e.torCode = intake.torCode;
    e.hizuke = day;
    e.sikaku = intake.sikaku;
    e.content = intake.content;
    e.amounts.hosyuu = intake.hosyuu;
    e.amounts.zei = intake.zei;
    e.amounts.iraiGaku = intake.iraiGaku;
    e.advances = defaultAdvances(intake.content);
    editLine(e, m_rules.rateOn(day), EstimateFeeChangePercent, EstimateExpensePercent);
    recalculate(e);
    if (m_random.chance(EstimatePrintedPercent)) {
        const QDate printed = day.addDays(m_random.between(0, 3));
        // A print date after the last day has not come yet, so the estimate stays unprinted.
        if (printed <= m_last) {
            e.mitPrt = 1;
            e.mitumoriHizuke = printed;
            ++m_model->estimatesPrinted;
        }
    }
    // Taken before the push, when the size is the index the estimate is about to get.
    m_estimateOfIntake[intakeIndex] = static_cast<std::ptrdiff_t>(m_model->estimates.size());
    m_model->estimates.push_back(std::move(e));
}

void CaseHistory::makeCommission(std::size_t intakeIndex, QDate day) {
    const Intake& intake = m_model->intakes[intakeIndex];
    // The commission wants its intake's own number. If commissions have reached 40 and a renewal
    // takes 41 while intake 41 still waits, that intake is refused here and nothing further is
    // planned for it.
    if (commissionNumberTaken(intake.dno)) {
        ++m_refused;
        return;
    }
    Commission c;
    c.dno = intake.dno;
    c.udno = intake.dno;
    c.torCode = intake.torCode;
    c.hizuke = day;
    c.sikaku = intake.sikaku;
    c.content = intake.content;
    c.kosinN = intake.kosinN;
    c.kosinT = intake.kosinT;
    const std::ptrdiff_t estimateIndex = m_estimateOfIntake[intakeIndex];
    if (estimateIndex >= 0) {
        // Copied from the estimate, which then names the commission.
        Estimate& e = m_model->estimates[static_cast<std::size_t>(estimateIndex)];
        c.amounts = e.amounts;
        c.advances = e.advances;
        c.expenses = e.expenses;
        c.mdno = e.dno;
        c.meda = 1;
        e.jdno = c.dno;
        e.jeda = 1;
    } else {
        c.amounts.hosyuu = intake.hosyuu;
        c.amounts.zei = intake.zei;
        c.amounts.iraiGaku = intake.iraiGaku;
        c.advances = defaultAdvances(intake.content);
    }
    const Rate rate = m_rules.rateOn(day);
    editLine(c, rate, CommissionFeeChangePercent, CommissionExpensePercent);
    if (m_random.chance(ExtraAdvancePercent)) {
        const DefaultAdvance& extra = m_random.pick(extraAdvances());
        std::int16_t eda = 0;
        for (const AdvanceRow& row : c.advances)
            eda = std::max(eda, row.eda);
        // One above the largest row number in use: 3 after rows 1 and 2, or 1 if there are none.
        c.advances.push_back({static_cast<std::int16_t>(eda + 1), c.content, extra.tatekaeCode,
                              advanceItem(extra.tatekaeCode).namae, extra.gaku});
    }
    recalculate(c);
    record(std::move(c), false);
}

// Closes the old commission and starts the next term. `old` points into the commissions vector,
// which record may reallocate, so what is needed from it is copied first.
void CaseHistory::renew(std::size_t commissionIndex, QDate day) {
    Commission& old = m_model->commissions[commissionIndex];
    old.kosinHizuke = day;
    old.kosinFlag = 0;
    const ContentKey content{old.content.bcode, old.content.code, RenewalKind};
    const ContentKind& kind = kindOf(content);
    const std::int32_t torCode = old.torCode;
    const std::int16_t sikaku = old.sikaku;

    // The renewal adds an intake of the kind 更新, its chart header and the
    // commission of the next term under the next commission number.
    Intake intake;
    intake.dno = static_cast<std::int32_t>(m_model->intakes.size()) + 1;
    intake.torCode = torCode;
    intake.hizuke = day;
    intake.sikaku = sikaku;
    intake.content = content;
    intake.hosyuu = kind.fee;
    intake.zei = feeTax(kind.fee, m_rules.rateOn(day));
    intake.tatekae = sumOf(defaultAdvances(content));
    intake.kosinN = kind.kosinN;
    intake.kosinT = kind.kosinT;
    intake.kosinYoteiBi = day;
    // Set here because progress skips setValidity for a follow-on commission. The new term starts
    // on the renewal day, and its end lets planRenewal plan the next renewal.
    intake.eKosinYoteiBi = validityEnd(day, kind.kosinN, kind.kosinT);
    m_model->intakes.push_back(intake);
    m_estimateOfIntake.push_back(-1);
    m_retainerOfIntake.push_back(Currency());
    m_model->chartHeaders.push_back({intake.dno, torCode, day});

    Commission c;
    // From here on commission and intake numbers can differ, so udno is what leads back to the
    // intake.
    c.dno = ++m_maxCommissionDno;
    c.udno = intake.dno;
    c.ueda = std::nullopt;
    c.meda = std::nullopt;
    c.torCode = torCode;
    c.hizuke = day;
    c.sikaku = sikaku;
    c.content = content;
    c.amounts.hosyuu = intake.hosyuu;
    c.amounts.zei = intake.zei;
    c.advances = defaultAdvances(content);
    c.kosinN = intake.kosinN;
    c.kosinT = intake.kosinT;
    c.kosinYoteiBi = intake.kosinYoteiBi;
    c.eKosinYoteiBi = intake.eKosinYoteiBi;
    recalculate(c);
    record(std::move(c), true);
}

// A number beyond the table has not been recorded yet and counts as free.
bool CaseHistory::commissionNumberTaken(std::int32_t dno) const {
    const auto n = static_cast<std::size_t>(dno);
    return n < m_commissionNumberTaken.size() && m_commissionNumberTaken[n];
}

// Each commission must be stored through here, or its number would look free and
// m_maxCommissionDno could hand it out again.
void CaseHistory::record(Commission&& c, bool followOn) {
    const auto n = static_cast<std::size_t>(c.dno);
    if (m_commissionNumberTaken.size() <= n)
        m_commissionNumberTaken.resize(n * 2 + 1);
    m_commissionNumberTaken[n] = true;
    m_maxCommissionDno = std::max(m_maxCommissionDno, c.dno);
    m_model->commissions.push_back(std::move(c));
    // Progress takes an index, so the commission must already be stored. With followOn it also
    // leaves out the retainer, as a renewal's intake has none.
    progress(m_model->commissions.size() - 1, followOn);
}

// The amount was fixed when the payment was planned. Unlike the retainer slip, this one carries
// the client's closing day and the commission's number, not the intake's.
void CaseHistory::receivePayment(std::size_t commissionIndex, QDate day, Currency amount) {
    const Commission& c = m_model->commissions[commissionIndex];
    m_model->slips.push_back({static_cast<std::int32_t>(m_model->slips.size()) + 1, c.torCode, day,
                              amount, m_rules.paymentText(c.content), clientOf(c.torCode).sime,
                              c.dno});
}

} // namespace kadrelo::genoffice
