// What must hold after every action of a sequence: no modal window left
// open, every failure told once, the stored-data rules, the stored totals
// of every line the action wrote equal to its recompute (a line written
// before a change of rates or withholding keeps its totals), and no payment
// slip gone without a question that guarded it.
#pragma once

#include "platform/ui/ScriptedUiServices.h"
#include "startup/core/Session.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

class QWidget;

namespace kadrelo::sequences {

struct CheckFault {
    QString check; // empty: all held
    QString detail;
};

// The state an action starts from, for the checks after it.
struct BeforeAction {
    QStringList slips; // every stored slip's number
    std::size_t calls = 0;
    QStringList lines; // every estimate and commission line, as text
};

// The failures told from call `from` on, in order.
QStringList failuresToldSince(const ui::ScriptedUiServices& answers, std::size_t from);

BeforeAction beforeAction(Session& session, const ui::ScriptedUiServices& answers);
CheckFault checkAfterAction(Session& session, const ui::ScriptedUiServices& answers,
                            const BeforeAction& before);
// What the windows show is what is stored: every row of an advances or
// expenses grid that carries a stored row's number is that row, with its
// amount, unless marked "×", when no such row is stored; and every stored
// row of a line a grid shows is in the grid.
CheckFault checkShownRows(Session& session, const std::vector<QWidget*>& windows);

} // namespace kadrelo::sequences
