// The qualifications master: opening after the fixed rows, a new entry
// under a free code, the silent renumbering of a new entry typed over a
// stored code, the refusals of the save in their order, the in-use guard
// of the delete, and an edit whose code box names another stored row.
#include "platform/ui/ComboData.h"
#include "platform/ui/ShiftJisLineEdit.h"
#include "setup/ui/Tantou_frm.h"
#include "startup/core/SeedMasters.h"
#include "support/AppFixture.h"
#include "support/QtPrinters.h"
#include "support/TableRows.h"

#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::StringLiterals;
using namespace kadrelo;
using CallKind = ui::ScriptedUiServices::CallKind;

namespace {

// Each test starts on a window already opened over the seeded rows, with a new entry offered under
// the next code. Enter in the code box loads a stored row for editing, whereas setting the text
// alone leaves the entry new, and the save treats the two differently. Results are read from the
// Tantou rows as text joined with bars and from the calls recorded by the scripted services.
class TantouFrmTest : public ::testing::Test {
protected:
    TantouFrmTest() {
        // The rows are seeded before init() so that the code it offers already counts them.
        SeedMasters(f.db());
        window = std::make_unique<Tantou_frm>(f.app);
        window->show();
        QApplication::setActiveWindow(window.get());
        // A constructor cannot use the ASSERT macros, which return from the function, so a window
        // that fails to become active is only reported here.
        EXPECT_TRUE(QTest::qWaitForWindowActive(window.get()));
        window->init();
    }

    void enterCode(const QString& code) {
        window->codeBox().setFocus();
        window->codeBox().setText(code);
        QTest::keyClick(&window->codeBox(), Qt::Key_Return);
    }
    QStringList said(CallKind kind) const {
        QStringList texts;
        for (const auto& call : f.services.callsOf(kind))
            texts << call.texts.first();
        return texts;
    }
    QStringList tantou() { return fixtures::tableRows(f.db(), u"Tantou"_s); }

    // Declared before the window, which is built on f.app, so that the window is destroyed first.
    fixtures::AppOnFolder f;
    std::unique_ptr<Tantou_frm> window;
};

TEST_F(TantouFrmTest, ANewEntryUnderAFreeCode) {
    EXPECT_EQ(window->windowTitle(), u"業務資格"_s);
    EXPECT_EQ(window->codeBox().text(), u"9"_s);
    EXPECT_EQ(window->categoryCombo().count(), 11);
    EXPECT_EQ(window->categoryCombo().currentIndex(), -1);
    enterCode(u"20"_s);
    EXPECT_EQ(window->codeBox().text(), u"20"_s);
    EXPECT_EQ(window->focusWidget(), &window->nameBox());
    window->nameBox().setText(u"土地家屋調査士"_s);
    QTest::keyClick(&window->nameBox(), Qt::Key_Return);
    EXPECT_EQ(window->focusWidget(), &window->categoryCombo());
    // The choice is made by the entry's data and not by its position; the same 5 ends the stored
    // row below.
    ui::CboSetData(window->categoryCombo(), 5);
    QTest::keyClick(&window->categoryCombo(), Qt::Key_Return);
    EXPECT_EQ(window->focusWidget(), &window->command(3));
    window->command(3).click();
    EXPECT_TRUE(tantou().contains(u"20|土地家屋調査士|5"_s));
    // The next code offered is one past the highest stored, 21 after 20, and not the first gap at
    // 10.
    EXPECT_EQ(window->codeBox().text(), u"21"_s);
    EXPECT_TRUE(f.services.calls().empty());
}

TEST_F(TantouFrmTest, ANewEntryTypedOverAStoredCodeIsRenumberedSilently) {
    const QStringList before = tantou();
    // Without Enter, row 3 is not loaded and the entry stays new. The save therefore leaves row 3
    // alone and stores the entry under 9, the next free code.
    window->codeBox().setText(u"3"_s);
    window->nameBox().setText(u"海事代理士"_s);
    ui::CboSetData(window->categoryCombo(), 2);
    window->nameBox().setFocus();
    QTest::keyClick(&window->nameBox(), Qt::Key_F10);
    EXPECT_EQ(tantou(), QStringList(before) << u"9|海事代理士|2"_s);
    EXPECT_TRUE(f.services.calls().empty());
    EXPECT_EQ(window->codeBox().text(), u"10"_s);
}

TEST_F(TantouFrmTest, SaveRefusals) {
    const QStringList before = tantou();
    // A name of spaces counts as missing. It is told before the missing category, which gets its
    // own message once a name is there.
    window->nameBox().setText(u"   "_s);
    window->command(3).click();
    window->nameBox().setText(u"弁理士"_s);
    window->command(3).click();
    EXPECT_EQ(said(CallKind::ShowAlert), (QStringList{u"業務資格名が入力されていません。"_s,
                                                      u"源泉徴収が選択されていません。"_s}));
    // An edit of row 3 whose code box is changed to 4 writes nothing.
    enterCode(u"3"_s);
    EXPECT_EQ(window->nameBox().text(), u"行政書士"_s);
    EXPECT_EQ(ui::CboData(window->categoryCombo()), 2);
    window->codeBox().setText(u"4"_s);
    window->command(3).click();
    EXPECT_EQ(said(CallKind::ShowAlert).last(), u"既に存在します。"_s);
    EXPECT_EQ(tantou(), before);
}

TEST_F(TantouFrmTest, AQualificationInUseIsNotDeleted) {
    // Code 3 is used in both tables but only the reception message is expected for it, so that
    // table is checked first. Code 4 is used in Jutaku alone and brings out the second message.
    f.db().execute(u"INSERT INTO Uketuke (Dno, Eda, Sikaku) VALUES (1, 1, 3)"_s);
    f.db().execute(u"INSERT INTO Jutaku (Dno, DEda, Sikaku) VALUES (1, 1, 3)"_s);
    f.db().execute(u"INSERT INTO Jutaku (Dno, DEda, Sikaku) VALUES (2, 1, 4)"_s);
    const QStringList before = tantou();
    enterCode(u"3"_s);
    QTest::keyClick(window->focusWidget(), Qt::Key_F2);
    enterCode(u"4"_s);
    window->command(2).click();
    EXPECT_EQ(said(CallKind::MessageBox), (QStringList{u"このコードは受付で使用されています。"_s,
                                                       u"このコードは受託で使用されています。"_s}));
    // The guard comes before the question, so the user is not asked to confirm a delete that would
    // be refused.
    EXPECT_TRUE(said(CallKind::ConfirmBox).isEmpty());
    EXPECT_EQ(tantou(), before);
}

} // namespace
