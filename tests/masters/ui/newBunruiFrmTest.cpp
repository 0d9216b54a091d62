// The business categories master: the new record's defaults, the Enter
// path through its fields, the fields a save writes and shows again, and
// the delete guards.
#include "masters/ui/newBunrui_frm.h"
#include "platform/ui/ShiftJisLineEdit.h"
#include "support/AppFixture.h"
#include "support/PickerTestSupport.h"
#include "support/QtPrinters.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>

#include <memory>

using namespace Qt::StringLiterals;
using namespace kadrelo;
using namespace kadrelo::testing;
using CallKind = ui::ScriptedUiServices::CallKind;

namespace {

// Each test starts on an active window already prepared for a new record, over a data folder
// without categories. Rows a test inserts come later than that, so it must enter a code to bring
// them up. The folder fixture is declared before the window because the window is built on its app
// and has to be destroyed first.
class NewBunruiFrmTest : public ::testing::Test {
protected:
    NewBunruiFrmTest() {
        window = std::make_unique<newBunrui_frm>(f.app);
        showActive(*window);
        window->init();
    }

    // Keeps only the message of each message box, in call order. Alerts are a separate kind of
    // call and do not appear here.
    QStringList boxes() const {
        QStringList texts;
        for (const auto& call : f.services.callsOf(CallKind::MessageBox))
            texts << call.texts.first();
        return texts;
    }

    fixtures::AppOnFolder f;
    std::unique_ptr<newBunrui_frm> window;
};

TEST_F(NewBunruiFrmTest, NewScreenOffersTheNextCodeAndTheDefaults) {
    EXPECT_EQ(window->codeBox().text(), u"1"_s);
    EXPECT_EQ(window->displayCombo().currentText(), u"使用する"_s);
    EXPECT_TRUE(window->kindBox(0).isChecked());
    for (int i = 1; i < 4; ++i)
        EXPECT_FALSE(window->kindBox(i).isChecked());
    EXPECT_EQ(window->windowTitle(), u"業務分類"_s);
}

// Seven Enters after the starting field make eight stops. The path goes from the combo straight to
// kind box 1, so box 0 is the one passed over, and it ends on a command button.
TEST_F(NewBunruiFrmTest, EnterVisitsTheFieldsInOrderAndSkipsRenewal) {
    window->codeBox().setFocus();
    QList<QWidget*> visited{window->focusWidget()};
    for (int i = 0; i < 7; ++i) {
        QTest::keyClick(window->focusWidget(), Qt::Key_Return);
        visited << window->focusWidget();
        // A blank name keeps the focus; the code's Enter cleared the box.
        if (i == 0)
            window->nameBox().setText(u"建設業許可"_s);
    }
    EXPECT_EQ(visited,
              (QList<QWidget*>{&window->codeBox(), &window->nameBox(), &window->renewalBox(),
                               &window->displayCombo(), &window->kindBox(1), &window->kindBox(2),
                               &window->kindBox(3), &window->command(3)}));
    // Up goes back from the combo and the renewal box.
    window->displayCombo().setFocus();
    QTest::keyClick(&window->displayCombo(), Qt::Key_Up);
    EXPECT_EQ(window->focusWidget(), &window->renewalBox());
    QTest::keyClick(&window->renewalBox(), Qt::Key_Up);
    EXPECT_EQ(window->focusWidget(), &window->nameBox());
}

// Covers the values that change on their way to the table: the spaces around the name are trimmed,
// a renewal box left alone is stored as 0, and a combo with nothing selected is stored as 0.
TEST_F(NewBunruiFrmTest, SaveWritesTheFieldsAndDisplayShowsThemAgain) {
    window->nameBox().setText(u" 建設業許可 "_s);
    window->kindBox(2).setChecked(true);
    window->displayCombo().setCurrentIndex(-1);
    ASSERT_TRUE(window->Register());
    const db::Recordset row = f.db().query(u"SELECT * FROM Bunrui WHERE Code = 1"_s);
    EXPECT_EQ(row.field(u"Namae").toText(), u"建設業許可"_s);
    EXPECT_EQ(row.field(u"KosinN").toLong(), 0);
    // With kind boxes 0 and 2 checked, KosinF and ItenF are stored as 1 and TuikaF as 0.
    EXPECT_EQ(row.field(u"KosinF").toLong(), 1);
    EXPECT_EQ(row.field(u"ItenF").toLong(), 1);
    EXPECT_EQ(row.field(u"TuikaF").toLong(), 0);
    EXPECT_EQ(row.field(u"Disp").toLong(), 0);

    // Preparing a new record first makes sure that what Enter shows next comes from the table and
    // is not left over from the save. Disp 0 comes back as no selection, and the empty renewal box
    // now reads 0.
    window->init();
    window->codeBox().setText(u"1"_s);
    pressEnter(window->codeBox());
    EXPECT_EQ(window->renewalBox().text(), u"0"_s);
    EXPECT_TRUE(window->kindBox(2).isChecked());
    EXPECT_FALSE(window->kindBox(1).isChecked());
    EXPECT_EQ(window->displayCombo().currentIndex(), -1);
    EXPECT_FALSE(window->newFlg());

    window->init();
    window->nameBox().setText(QString());
    EXPECT_FALSE(window->Register());
    const auto alerts = f.services.callsOf(CallKind::ShowAlert);
    // The calls are not cleared in this test, so a single alert also shows that the first save
    // raised none.
    ASSERT_EQ(alerts.size(), 1u);
    EXPECT_EQ(alerts[0].texts, QStringList{u"分類名が入力されていません。"_s});
}

// Category 1 has a content row and a reception row, category 2 has neither. The refusal comes as a
// message box before any confirmation.
TEST_F(NewBunruiFrmTest, ACategoryInUseCannotBeDeleted) {
    f.db().execute(u"INSERT INTO Bunrui (Code, Namae) VALUES (1, '建設'), (2, '宅建')"_s);
    f.db().execute(u"INSERT INTO BNaiyo (BCode, Code, Kubun, Namae) VALUES (1, 1, 0, 'x')"_s);
    f.db().execute(u"INSERT INTO Uketuke (Dno, Eda, BCode, Code) VALUES (1, 1, 1, 1)"_s);
    window->codeBox().setText(u"1"_s);
    pressEnter(window->codeBox());
    EXPECT_FALSE(window->Delete());
    EXPECT_EQ(boxes(), QStringList{u"このコードは使用されています。"_s});
    const auto box = f.services.callsOf(CallKind::MessageBox).front();
    EXPECT_EQ(box.texts, (QStringList{u"このコードは使用されています。"_s, QString(), u"none"_s}));
    EXPECT_TRUE(f.services.callsOf(CallKind::ConfirmBox).empty());

    // A code whose row is gone says so.
    window->codeBox().setText(u"7"_s);
    // The code was changed without Enter, so the delete goes by what the box holds and not by the
    // category last shown. The earlier refusal is still recorded, which is why the last message is
    // compared.
    EXPECT_FALSE(window->Delete());
    EXPECT_EQ(boxes().last(), u"このコードは登録されていません。"_s);

    // The yes has to be queued before F2, as the question is answered while the key is handled.
    f.services.queueConfirm(true);
    window->codeBox().setText(u"2"_s);
    pressEnter(window->codeBox());
    QTest::keyClick(window->focusWidget(), Qt::Key_F2);
    EXPECT_EQ(f.db().scalar(u"SELECT COUNT(*) FROM Bunrui"_s).toLong(), 1);
    // Only category 1 is left, so the next code is 2 again, the same number as the deleted one.
    EXPECT_EQ(window->codeBox().text(), u"2"_s);
}

} // namespace
