#include "SequenceChecks.h"

#include "reliability/OfficeInvariants.h"

#include <QApplication>
#include <QWidget>

using namespace Qt::StringLiterals;

namespace kadrelo::sequences {

namespace {

using CallKind = ui::ScriptedUiServices::CallKind;

std::int64_t slipCount(Session& session) {
    return session.db().scalar(u"SELECT COUNT(*) FROM Dny"_s).toLong();
}

// The questions of the action that were answered with their first choice.
bool aQuestionGuarded(const ui::ScriptedUiServices& answers, std::size_t from) {
    const auto& calls = answers.calls();
    for (std::size_t i = from; i < calls.size(); ++i) {
        if (calls[i].kind == CallKind::AskYesNo || calls[i].kind == CallKind::ConfirmBox)
            return true;
    }
    return false;
}

QString alertToldTwice(const ui::ScriptedUiServices& answers, std::size_t from) {
    QStringList told;
    const auto& calls = answers.calls();
    for (std::size_t i = from; i < calls.size(); ++i) {
        if (calls[i].kind != CallKind::ShowAlert && calls[i].kind != CallKind::MessageBox)
            continue;
        const QString text = calls[i].texts.value(0);
        if (told.contains(text))
            return text;
        told << text;
    }
    return {};
}

} // namespace

BeforeAction beforeAction(Session& session, const ui::ScriptedUiServices& answers) {
    return {slipCount(session), answers.calls().size()};
}

CheckFault checkAfterAction(Session& session, const ui::ScriptedUiServices& answers,
                            const BeforeAction& before) {
    if (QWidget* modal = QApplication::activeModalWidget())
        return {u"modal left open"_s, modal->objectName()};
    if (const QString twice = alertToldTwice(answers, before.calls); !twice.isEmpty())
        return {u"failure told twice"_s, twice};
    if (slipCount(session) < before.slips && !aQuestionGuarded(answers, before.calls))
        return {u"slip gone unasked"_s,
                u"%1 slips before, %2 after"_s.arg(before.slips).arg(slipCount(session))};
    const QStringList problems = reliability::officeProblems(session, {});
    if (!problems.isEmpty())
        return {u"stored data"_s, problems.mid(0, 5).join(u"; "_s)};
    return {};
}

} // namespace kadrelo::sequences
