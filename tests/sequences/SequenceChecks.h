// What must hold after every action of a sequence: no modal window left
// open, every failure told once, the stored-data rules, the stored totals
// of every line the action wrote equal to its recompute (a line written
// before a change of rates or withholding keeps its totals), no payment
// slip gone without a question that guarded it, nothing changed that no
// window showed, and the windows showing what is stored.
#pragma once

#include "UntouchedRows.h"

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
    TableSnapshot tables;
    QSet<qint64> shown; // the numbers the windows showed
};

// The failures told from call `from` on, in order.
QStringList failuresToldSince(const ui::ScriptedUiServices& answers, std::size_t from);

// `windows`: those open, a closed one as null.
BeforeAction beforeAction(Session& session, const ui::ScriptedUiServices& answers,
                          const std::vector<QWidget*>& windows);
CheckFault checkAfterAction(Session& session, const ui::ScriptedUiServices& answers,
                            const BeforeAction& before, const std::vector<QWidget*>& windows);

} // namespace kadrelo::sequences
