/*
 * Walks a window's rule table to find what a click does to a row's mark, and holds the approval
 * window's table.
 */
#include "deadlines/core/DateMarks.h"

#include "deadlines/core/DateRows.h"

namespace kadrelo::deadlines {

std::optional<MarkStep> nextMark(const std::vector<MarkRule>& rules, const QString& mark,
                                 bool starred) {
    for (const MarkRule& rule : rules) {
        if (rule.before != mark)
            continue;
        // For "○" on a starred row, the approval table's Starred::No rule is passed over here and
        // the Starred::Yes rule after it gives "取消".
        if (rule.starred != Starred::Any && (rule.starred == Starred::Yes) != starred)
            continue;
        return MarkStep{rule.after, rule.emptiesDate, rule.asks};
    }
    return std::nullopt;
}

bool markCommandsChange(const QString& mark) {
    return mark != SetMark && mark != TotalsMark;
}

const std::vector<MarkRule>& approvalMarkRules() {
    // Built once and returned by reference. The null QString in the first rule equals an empty
    // mark cell.
    static const std::vector<MarkRule> rules{
        {QString(), Starred::Any, ChosenMark, false, false},
        {ChosenMark, Starred::No, QString(), true, false},
        {ChosenMark, Starred::Yes, CancelMark, false, false},
        {CancelMark, Starred::Yes, SetMark, false, false},
        {SetMark, Starred::Any, ChosenMark, false, true},
    };
    return rules;
}

} // namespace kadrelo::deadlines
