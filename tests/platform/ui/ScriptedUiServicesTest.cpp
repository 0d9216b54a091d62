// The scripted services every window test relies on: answers come back in
// the order queued, every call is recorded with its texts, and a question
// nobody answered fails at once instead of blocking.
#include "platform/ui/ScriptedUiServices.h"

#include "support/WidgetTestApp.h"

#include <QDialog>
#include <QLineEdit>
#include <QUrl>

#include <gtest/gtest.h>

#include <stdexcept>

using namespace Qt::StringLiterals;

namespace kadrelo::ui {
namespace {

using Kind = ScriptedUiServices::CallKind;

TEST(ScriptedUiServicesTest, AnswersInQueuedOrderAndRecordsEveryCall) {
    ScriptedUiServices ui;
    // Each kind of question takes its own answers in order, but saving and opening share the file
    // names: saveFileName gets the first and openFileName the second. An empty name counts as an
    // answer, not as a missing one.
    ui.queueYesNo(true);
    ui.queueYesNo(false);
    ui.queueConfirm(false);
    ui.queueFileName(u"/tmp/一覧.xls"_s);
    ui.queueFileName(QString());

    ui.showWait(u"ＤＭ発行中です。"_s);
    EXPECT_TRUE(ui.waitShown());
    EXPECT_TRUE(ui.askYesNo(u"削除しますか。"_s, u"はい"_s, u"いいえ"_s));
    EXPECT_FALSE(ui.askYesNo(u"続けますか。"_s, u"OK"_s, u"終了"_s));
    EXPECT_FALSE(ui.confirmBox(u"削除してよろしいですか。"_s, u"削除"_s, BoxIcon::Question));
    EXPECT_EQ(ui.saveFileName(nullptr, u"保存"_s, u"/tmp"_s, u"*.xls"_s), u"/tmp/一覧.xls"_s);
    EXPECT_EQ(ui.openFileName(nullptr, u"開く"_s, u"/tmp"_s, u"*.*"_s), QString());
    ui.hideWait();
    EXPECT_FALSE(ui.waitShown());
    ui.showAlert(u"登録しました。"_s);
    ui.messageBox(u"既に存在します。"_s, QString(), BoxIcon::Information);
    // Opening an address and starting an accessory succeed with nothing queued for them.
    EXPECT_TRUE(ui.openUrl(QUrl(u"mailto:info@example.jp"_s)));
    EXPECT_TRUE(ui.startAccessory(Accessory::Calculator));
    ui.showHelp(10061);

    // Queueing answers and asking waitShown leave no record. Icons and accessories are recorded as
    // words and the help number as text; the window passed to the file dialogs is left out.
    const std::vector<ScriptedUiServices::Call> expected = {
        {Kind::ShowWait, {u"ＤＭ発行中です。"_s}},
        {Kind::AskYesNo, {u"削除しますか。"_s, u"はい"_s, u"いいえ"_s}},
        {Kind::AskYesNo, {u"続けますか。"_s, u"OK"_s, u"終了"_s}},
        {Kind::ConfirmBox, {u"削除してよろしいですか。"_s, u"削除"_s, u"question"_s}},
        {Kind::SaveFileName, {u"保存"_s, u"/tmp"_s, u"*.xls"_s}},
        {Kind::OpenFileName, {u"開く"_s, u"/tmp"_s, u"*.*"_s}},
        {Kind::HideWait, {}},
        {Kind::ShowAlert, {u"登録しました。"_s}},
        {Kind::MessageBox, {u"既に存在します。"_s, QString(), u"information"_s}},
        {Kind::OpenUrl, {u"mailto:info@example.jp"_s}},
        {Kind::StartAccessory, {u"calculator"_s}},
        {Kind::ShowHelp, {u"10061"_s}},
    };
    // Stops the test if the counts differ, so the loop cannot index past the shorter list.
    ASSERT_EQ(ui.calls().size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(ui.calls()[i].kind, expected[i].kind) << "call " << i;
        EXPECT_EQ(ui.calls()[i].texts, expected[i].texts) << "call " << i;
    }
    EXPECT_EQ(ui.callsOf(Kind::AskYesNo).size(), 2U);
    EXPECT_EQ(ui.unusedAnswers(), 0U);
}

TEST(ScriptedUiServicesTest, QuestionWithoutAnAnswerThrowsNamingIt) {
    ScriptedUiServices ui;
    ui.queueConfirm(true); // answers another kind of question only
    // Caught by hand instead of with EXPECT_THROW, because the message has to be read: it must
    // contain the question, so that a failing window test shows which answer it lacked.
    try {
        ui.askYesNo(u"削除しますか。"_s, u"はい"_s, u"いいえ"_s);
        FAIL() << "no exception";
    } catch (const std::logic_error& error) {
        EXPECT_NE(QString::fromUtf8(error.what()).indexOf(u"削除しますか。"_s), -1) << error.what();
    }
    EXPECT_THROW(ui.openFileName(nullptr, u"開く"_s, {}, {}), std::logic_error);
    // The application object has to exist before the QDialog is built; the questions above need no
    // widget.
    testing::widgetTestApp();
    QDialog picker;
    EXPECT_THROW(ui.execModal(picker), std::logic_error);
    // The confirm answer is still queued, so none of the three failed questions took it.
    EXPECT_EQ(ui.unusedAnswers(), 1U);
}

TEST(ScriptedUiServicesTest, ModalScriptDrivesTheDialogBeforeItCloses) {
    testing::widgetTestApp();
    ScriptedUiServices ui;
    QDialog picker;
    picker.setObjectName(u"HelpTor_frm"_s);
    auto* search = new QLineEdit(&picker);
    // The script runs inside execModal and stands in for the user: it fills the field, closes the
    // dialog and returns the value that execModal passes on. The captured pointer stays valid
    // because picker owns the field and outlives both calls.
    ui.queueModal([search](QDialog& dialog) {
        search->setText(u"ｶﾄｳ"_s);
        dialog.accept();
        return static_cast<int>(QDialog::Accepted);
    });
    ui.queueModalResult(QDialog::Rejected);

    EXPECT_EQ(ui.execModal(picker), QDialog::Accepted);
    EXPECT_EQ(search->text(), u"ｶﾄｳ"_s);
    EXPECT_EQ(ui.execModal(picker), QDialog::Rejected);
    // The first run left Accepted in the dialog, so a queued result must also be set on the dialog
    // itself and not just returned.
    EXPECT_EQ(picker.result(), QDialog::Rejected);
    ASSERT_EQ(ui.callsOf(Kind::ExecModal).size(), 2U);
    // A dialog is recorded by its object name, which is why the test sets one.
    EXPECT_EQ(ui.callsOf(Kind::ExecModal)[0].texts, QStringList{u"HelpTor_frm"_s});
}

TEST(ScriptedUiServicesTest, OutsideStepsCanBeMadeToFail) {
    ScriptedUiServices ui;
    ui.setOutsideStepsSucceed(false);
    EXPECT_FALSE(ui.openUrl(QUrl::fromLocalFile(u"/tmp/添付.pdf"_s)));
    EXPECT_FALSE(ui.startAccessory(Accessory::Magnifier));
    // A step made to fail is still recorded like one that succeeds.
    EXPECT_EQ(ui.callsOf(Kind::StartAccessory)[0].texts, QStringList{u"magnifier"_s});
}

} // namespace
} // namespace kadrelo::ui
