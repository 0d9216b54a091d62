// How a click on a date window's mark cell moves a row through its marks:
// each window gives a table of rules (the mark before, whether the row's
// "*" cell is set, the mark after, whether the date cell is emptied, and
// whether the user is asked first); the first rule that matches applies,
// and a mark no rule names stays as it is.
#pragma once

#include <QString>

#include <optional>
#include <vector>

namespace kadrelo::deadlines {

enum class Starred { Any, No, Yes };

struct MarkRule {
    QString before;
    Starred starred = Starred::Any;
    QString after;
    bool emptiesDate = false;
    bool asks = false;
};

struct MarkStep {
    QString mark;
    bool emptiesDate = false;
    bool asks = false;
    friend bool operator==(const MarkStep&, const MarkStep&) = default;
};

std::optional<MarkStep> nextMark(const std::vector<MarkRule>& rules, const QString& mark,
                                 bool starred);

// Whether 全ﾁｪｯｸ and ﾁｪｯｸ消 change a row with this mark: not a row whose
// date was set when listed, not the totals row.
bool markCommandsChange(const QString& mark);

// The approval window's cycle.
const std::vector<MarkRule>& approvalMarkRules();

} // namespace kadrelo::deadlines
