// The office's working history, played day by day: intakes arrive, some get
// an estimate, most become commissions, which are applied for, approved,
// billed and paid, and permits are renewed when their validity runs out.
// Numbers are taken in the order the events happen, as the program takes
// them (largest plus one), so a renewal's commission, which takes the next
// commission number, can take the number an intake still waiting for its
// commission would have had; that intake then gets none, as the creation
// of commissions refuses a number in use.
#pragma once

#include "genoffice/CaseRules.h"
#include "genoffice/MasterWriter.h"
#include "genoffice/OfficeModel.h"
#include "genoffice/Random.h"

#include <QDate>

#include <functional>
#include <queue>
#include <tuple>
#include <vector>

namespace kadrelo::genoffice {

class CaseHistory {
public:
    CaseHistory(const CaseRules& rules, Random& random, QDate first, QDate last);

    // Plays the history of these clients (in code order) into `model`.
    void play(OfficeModel& model);

    const ContentUse& contentUse() const { return m_use; }
    // Intakes whose commission could not be made because a renewal's
    // commission had taken their number.
    int refusedCommissions() const { return m_refused; }

private:
    // Within one day the steps come in this order, each in the order it was
    // planned.
    enum class Step { Intake, Estimate, Commission, Renewal, Payment };
    struct Event {
        QDate day;
        Step step = Step::Intake;
        std::uint64_t order = 0;
        std::size_t subject = 0; // client, intake or commission index, by step
        Currency amount;
        friend bool operator>(const Event& a, const Event& b) {
            return std::tie(a.day, a.step, a.order) > std::tie(b.day, b.step, b.order);
        }
    };

    void plan(QDate day, Step step, std::size_t subject, Currency amount = {});
    void planIntakes();
    void handle(const Event& event);

    // CaseHistory.cpp: the records as the windows create them.
    void takeIntake(std::size_t client, QDate day);
    void addIntakeNotes(const Intake& intake);
    void makeEstimate(std::size_t intake, QDate day);
    void makeCommission(std::size_t intake, QDate day);
    void renew(std::size_t commission, QDate day);
    bool commissionNumberTaken(std::int32_t dno) const;
    // Stores a new commission under its number and plays what follows it.
    void record(Commission&& c, bool followOn);
    void receivePayment(std::size_t commission, QDate day, Currency amount);
    std::vector<AdvanceRow> defaultAdvances(const ContentKey& content) const;
    void editLine(CaseLine& line, Rate rate, int feeChangePercent, int expensePercent);
    void addExpenses(CaseLine& line, Rate rate);
    void recalculate(CaseLine& line) const;

    // CaseProgress.cpp: what happens to a commission after it is made.
    void progress(std::size_t commission, bool followOn);
    void apply(Commission& c);
    void setValidity(Commission& c);
    void bill(Commission& c);
    void planPayments(std::size_t commission, Currency due);
    void planRenewal(std::size_t commission);

    const Client& clientOf(std::int32_t code) const;

    const CaseRules& m_rules;
    Random& m_random;
    QDate m_first;
    QDate m_last;
    std::vector<ContentKey> m_contents; // what an intake can bring
    std::vector<int> m_organisationWeights;
    std::vector<int> m_personWeights;
    OfficeModel* m_model = nullptr;
    std::priority_queue<Event, std::vector<Event>, std::greater<>> m_events;
    std::uint64_t m_order = 0;
    std::vector<std::ptrdiff_t> m_estimateOfIntake; // by intake index; −1 none
    std::vector<Currency> m_retainerOfIntake;       // by intake index
    std::vector<bool> m_commissionNumberTaken;      // by number
    std::int32_t m_maxCommissionDno = 0;
    ContentUse m_use;
    int m_refused = 0;
};

// The last day of a validity period that starts on `start` and runs
// `years` years, or `months` months when years is 0; a null date for 0 and 0.
QDate validityEnd(QDate start, std::int16_t years, std::int16_t months);

} // namespace kadrelo::genoffice
