/*
 * Sets up the shared line-entry window for commissions and decides how it opens. A task entry
 * reaches enter, which tests it against the three kinds it knows and runs the matching opener
 * inside runStep; other entries go to the base class. EtcExec and JExec both call init before they
 * fill in anything. Whenever a stored line is shown, showLineStatus writes its billing and payment
 * state beside the number box.
 */
#include "commission/ui/newJutaku_frm.h"

#include "platform/ui/ShiftJisLineEdit.h"
#include "startup/core/CaseLookups.h"
#include "startup/core/DisplayFormat.h"
#include "startup/ui/AppContext.h"

#include <QLabel>

using namespace Qt::StringLiterals;

namespace kadrelo {

using namespace commission;

namespace {

const LineEntryDesign CommissionDesign{.title = u"受託入力"_s,
                                       .lineCaption = u"受託"_s,
                                       .numberCaption = u"受託No"_s,
                                       .twinCaption = u"見積No"_s,
                                       .dateCaption = u"受託日"_s,
                                       .closeCaption = u"受託を閉じる"_s,
                                       .printCaption = u"個別請求書印刷(F9)"_s,
                                       .helpToolTip = u"受託入力のヘルプを表示します　(F12)"_s,
                                       .backColour = &Session::gColorJutaku};

} // namespace

newJutaku_frm::newJutaku_frm(AppContext& app, QWidget* parent)
    : LineEntryWindow(app, LineKind::Commission, CommissionDesign, HelpContextId, parent) {}

void newJutaku_frm::EtcExec(std::int32_t aTorCode, std::int32_t aDno) {
    init(0);
    showNumber(aTorCode, aDno);
}

void newJutaku_frm::JExec(std::int32_t aTorCode, std::int32_t aUDno, std::int32_t aMDno,
                          std::int32_t aJDno) {
    // The window is reset first, then the client, intake and estimate numbers are filled in, and
    // ShowRecord comes last because it works on the number that setNumber has just put in.
    init(1);
    setClient(aTorCode);
    screen().uketukeDno->setText(QString::number(aUDno));
    screen().twinDno->setText(QString::number(aMDno));
    // A client code of 0 or below means no client, so no name is looked up.
    if (aTorCode > 0)
        ShowTorName();
    setNumber(aJDno);
    ShowRecord();
}

void newJutaku_frm::enter(const TaskEntry& entry) {
    if (const auto* e = std::get_if<entries::EtcExec>(&entry)) {
        runStep([&] { EtcExec(e->aTorCode, e->aDno); });
    } else if (const auto* j = std::get_if<entries::JExec>(&entry)) {
        runStep([&] { JExec(j->aTorCode, j->aUDno, j->aMDno, j->aJDno); });
    } else if (const auto* x = std::get_if<entries::ExecIntake>(&entry)) {
        runStep([&] { Exec(x->aTorCode, x->aDno); });
    } else {
        TaskWindow::enter(entry);
    }
}

void newJutaku_frm::showLineStatus(const StoredLine& line) {
    QLineEdit& number = *screen().uebox[NumberBox];
    // The sum is compared with zero rather than tested for being positive, so a negative balance
    // also counts as paid. A billed line with 5000 paid reads "(請求済 入金: 5000有)".
    const Currency paid = DnySum(db(), line.dno, 1);
    const QString paidText = formatDisplay(paid, u"0");
    const bool hasPaid = paid != Currency();
    if (line.billed) {
        markNumberBox(true);
        screen().status->setText(hasPaid ? u"(請求済 入金: %1有)"_s.arg(paidText) : u"(請求済)"_s);
        number.setToolTip(u"%1請求書発行済"_s.arg(line.billingYear));
    } else {
        // The mark and the tooltip are reset here as well, otherwise those of a billed line shown
        // earlier would stay on an unbilled one.
        markNumberBox(false);
        screen().status->setText(hasPaid ? u"(入金: %1有り)"_s.arg(paidText) : QString());
        number.setToolTip({});
    }
}

} // namespace kadrelo
