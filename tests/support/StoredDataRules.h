// The stored-data rules: what every stored office keeps, each rule a query
// counting the rows that break it. The first groups hold after any save of
// the program (back-links both ways, line totals and their rows, the
// contents' use counters); the last holds for the generated office, whose
// history also runs in date order and keeps its counters and balances.
#pragma once

#include <QString>

#include <vector>

namespace kadrelo::fixtures {

struct StoredDataRule {
    const char* name;
    QString violations; // a query counting the rows that break the rule
};

// Back-links between clients, intakes, estimates, commissions, slips and notes.
std::vector<StoredDataRule> linkRules();
// Rules every case table (intake, estimate, commission) and row table keeps alike.
std::vector<StoredDataRule> caseTableRules();
// A business content's use count is the intakes the chart took.
std::vector<StoredDataRule> useCountRules();
// The rules above together.
std::vector<StoredDataRule> consistencyRules();
// What a generated office keeps besides: every back-link naming a stored
// line, amounts as its history made them, numbers in date order without
// gaps, output counters and balances.
std::vector<StoredDataRule> generatedHistoryRules();

} // namespace kadrelo::fixtures
