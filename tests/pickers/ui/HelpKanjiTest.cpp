// The code and name picker played through the picker protocol: the lists
// per kind, picks by click and by the cursor box, Esc and the close box,
// the copy of the list, and the loading once per run.
#include "pickers/ui/HelpKanji_frm.h"
#include "pickers/ui/PickCode.h"
#include "pickers/ui/PickerLoader.h"
#include "platform/ui/Grid.h"
#include "platform/ui/GridCellEditor.h"
#include "platform/ui/ShiftJisLineEdit.h"
#include "support/AppFixture.h"
#include "support/PickerTestSupport.h"
#include "support/QtPrinters.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace kadrelo;
using namespace kadrelo::testing;
using CallKind = ui::ScriptedUiServices::CallKind;

namespace {

class HelpKanjiTest : public ::testing::Test {
protected:
    HelpKanjiTest() {
        f.db().execute(
            u"INSERT INTO Katagaki (Code, Namae) VALUES (0, '未設定'), (1, '代表取締役'), "
            u"(2, '取締役'), (3, '部長')"_s);
        f.db().execute(u"INSERT INTO BNaiyo (BCode, Code, Kubun, Namae, Gaku) VALUES "
                       u"(3, 5, 0, '収集運搬', 123450000), (3, 5, 1, '収集運搬', 0), "
                       u"(3, 7, 0, '処分業', NULL), (4, 8, 0, '他分類', 0)"_s);
    }

    HelpKanji_frm& picker() { return pickers::loadPicker<HelpKanji_frm>(f.app); }

    static void clickRow(HelpKanji_frm& p, int row) {
        const QRect cell = p.list().cellRect(row, 1);
        QTest::mouseClick(p.list().viewport(), Qt::LeftButton, {}, cell.center());
    }

    fixtures::AppOnFolder f;
};

QStringList rowTexts(const ui::Grid& grid) {
    QStringList rows;
    for (int row = 0; row < grid.rows(); ++row) {
        QStringList cells;
        for (int col = 0; col < grid.cols(); ++col)
            cells << grid.textMatrix(row, col);
        rows << cells.join(u'|');
    }
    return rows;
}

TEST_F(HelpKanjiTest, InitListsTheWholeTableOfTheKind) {
    HelpKanji_frm& p = picker();
    p.nameBox().setText(u"前の検索"_s);
    p.init(u"Katagaki"_s, QString());
    EXPECT_EQ(p.windowTitle(), u"さがす"_s);
    EXPECT_EQ(p.kindLabel().text(), u"肩書"_s);
    EXPECT_TRUE(p.nameBox().text().isEmpty());
    EXPECT_FALSE(p.receiveFlg());
    EXPECT_EQ(rowTexts(p.list()),
              (QStringList{u"0|未設定"_s, u"1|代表取締役"_s, u"2|取締役"_s, u"3|部長"_s}));
    EXPECT_EQ(p.list().colWidthTwips(0), 800);
    EXPECT_EQ(p.list().colWidthTwips(1), 3500);
    EXPECT_EQ(p.message().text(), u"クリック または　Enter で決定"_s);

    p.init(u"Tor"_s, QString());
    EXPECT_EQ(p.list().rows(), 0);
}

TEST_F(HelpKanjiTest, ClickOnARowPicksItsCodeAndHidesThePicker) {
    f.services.queueModal([](QDialog& dialog) {
        auto& p = static_cast<HelpKanji_frm&>(dialog);
        showActive(p);
        clickRow(p, 2);
        EXPECT_FALSE(p.isVisible());
        return p.result();
    });
    EXPECT_EQ(pickers::pickCode(f.app, u"Katagaki"_s), u"2"_s);
    // Loaded once: the next use finds the same, hidden window.
    HelpKanji_frm* first = &picker();
    EXPECT_FALSE(first->isVisible());
    EXPECT_EQ(first->receiveValue(), u"2"_s);
    EXPECT_EQ(&picker(), first);
}

TEST_F(HelpKanjiTest, CursorBoxMovesAndEnterPicksTheRowsCodeNotTheTypedText) {
    f.services.queueModal([](QDialog& dialog) {
        auto& p = static_cast<HelpKanji_frm&>(dialog);
        showActive(p);
        ui::GridCellEditor& cursor = *p.cursorBox();
        EXPECT_TRUE(cursor.isVisible());
        EXPECT_EQ(cursor.row(), 0);
        EXPECT_EQ(cursor.col(), 0);
        EXPECT_EQ(p.x(), 0); // every activation at the left edge of the screen
        QTest::keyClick(&cursor, Qt::Key_Down);
        QTest::keyClick(&cursor, Qt::Key_Down);
        QTest::keyClick(&cursor, Qt::Key_Up);
        EXPECT_EQ(cursor.row(), 1);
        QTest::keyClicks(&cursor, u"99"_s);
        QTest::keyClick(&cursor, Qt::Key_Return);
        return p.result();
    });
    EXPECT_EQ(pickers::pickCode(f.app, u"Katagaki"_s), u"1"_s);
    EXPECT_EQ(picker().list().textMatrix(1, 0), u"1"_s);
}

TEST_F(HelpKanjiTest, UpOnTheFirstRowAndDownOnTheLastStay) {
    f.services.queueModal([](QDialog& dialog) {
        auto& p = static_cast<HelpKanji_frm&>(dialog);
        p.init(u"Katagaki"_s, QString()); // the caller's init ran already; again is harmless
        showActive(p);
        ui::GridCellEditor& cursor = *p.cursorBox();
        QTest::keyClick(&cursor, Qt::Key_Up);
        EXPECT_EQ(cursor.row(), 0);
        EXPECT_TRUE(cursor.hasFocus());
        for (int i = 0; i < 5; ++i)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        EXPECT_EQ(p.cursorBox()->row(), 3);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        return p.result();
    });
    EXPECT_FALSE(pickers::pickCode(f.app, u"Katagaki"_s).has_value());
}

TEST_F(HelpKanjiTest, EscAndTheCloseBoxEndTheWaitWithoutAPick) {
    // A pick first, so Esc has something to clear.
    f.services.queueModal([](QDialog& dialog) {
        auto& p = static_cast<HelpKanji_frm&>(dialog);
        showActive(p);
        clickRow(p, 1);
        return p.result();
    });
    ASSERT_TRUE(pickers::pickCode(f.app, u"Katagaki"_s).has_value());
    HelpKanji_frm* loaded = &picker();

    f.services.queueModal([](QDialog& dialog) {
        showActive(dialog);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        EXPECT_FALSE(dialog.isVisible());
        return dialog.result();
    });
    EXPECT_FALSE(pickers::pickCode(f.app, u"Katagaki"_s).has_value());
    EXPECT_TRUE(loaded->receiveValue().isEmpty());
    EXPECT_EQ(&picker(), loaded); // Esc hides; the window stays loaded

    f.services.queueModal([](QDialog& dialog) {
        showActive(dialog);
        dialog.close();
        return dialog.result();
    });
    EXPECT_FALSE(pickers::pickCode(f.app, u"Katagaki"_s).has_value());
    EXPECT_TRUE(loaded->isUnloading());
    EXPECT_FALSE(loaded->receiveFlg());
    EXPECT_TRUE(loaded->receiveValue().isEmpty());
    // The close box unloaded it: the next use loads a new window.
    QPointer<HelpKanji_frm> old = loaded;
    HelpKanji_frm* reloaded = &picker();
    EXPECT_TRUE(old.isNull());
    EXPECT_FALSE(reloaded->isUnloading());
}

TEST_F(HelpKanjiTest, AClickOnAnEmptyListPicksNothing) {
    f.services.queueModal([](QDialog& dialog) {
        auto& p = static_cast<HelpKanji_frm&>(dialog);
        showActive(p);
        p.nameBox().setText(u"該当なし"_s);
        p.searchButton().click();
        EXPECT_EQ(p.list().rows(), 0);
        EXPECT_FALSE(p.cursorBox()->isVisible());
        QTest::mouseClick(p.list().viewport(), Qt::LeftButton, {}, QPoint(5, 5));
        EXPECT_TRUE(p.isVisible());
        EXPECT_FALSE(p.receiveFlg());
        p.close();
        return p.result();
    });
    EXPECT_FALSE(pickers::pickCode(f.app, u"Katagaki"_s).has_value());
}

TEST_F(HelpKanjiTest, SearchClearAndEnterInTheNameBox) {
    HelpKanji_frm& p = picker();
    p.init(u"Katagaki"_s, QString());
    p.show();
    p.nameBox().setText(u"取締"_s);
    p.nameBox().setFocus();
    QTest::keyClick(&p.nameBox(), Qt::Key_Return); // Enter does not search
    EXPECT_EQ(p.list().rows(), 4);
    p.searchButton().click();
    EXPECT_EQ(rowTexts(p.list()), (QStringList{u"1|代表取締役"_s, u"2|取締役"_s}));
    p.nameBox().clear();
    p.searchButton().click(); // a blank search lists codes above 0
    EXPECT_EQ(p.list().rows(), 3);

    QTest::mouseClick(&p.clearLabel(), Qt::LeftButton);
    EXPECT_EQ(p.list().rows(), 0);
    EXPECT_TRUE(p.nameBox().text().isEmpty());
    p.hide();
}

TEST_F(HelpKanjiTest, ContentsOfOneCategoryReturnTheContentCodeAndCopyWithoutTheCategory) {
    f.services.queueModal([](QDialog& dialog) {
        auto& p = static_cast<HelpKanji_frm&>(dialog);
        showActive(p);
        EXPECT_EQ(p.kindLabel().text(), u"業務内容"_s);
        EXPECT_EQ(p.list().colWidthTwips(0), 1);
        EXPECT_EQ(p.cursorBox()->col(), 1);
        QTest::keyClick(p.cursorBox(), Qt::Key_E, Qt::ControlModifier | Qt::ShiftModifier);
        EXPECT_EQ(QGuiApplication::clipboard()->text(),
                  u"5\t0\t収集運搬\t12,345\r\n7\t0\t処分業\t\r\n"_s);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        return p.result();
    });
    EXPECT_EQ(pickers::pickCode(f.app, u"BNaiyo"_s, u"3"_s), u"5"_s);
    EXPECT_TRUE(f.services.callsOf(CallKind::ShowWait).empty()); // no wait window

    // Without a category: every category, the category column shown.
    HelpKanji_frm& p = picker();
    p.init(u"BNaiyo"_s, QString());
    EXPECT_EQ(p.list().rows(), 3);
    EXPECT_EQ(p.list().colWidthTwips(0), 400);
    EXPECT_EQ(p.list().clipText(),
              u"3\t5\t0\t収集運搬\t12,345\r\n3\t7\t0\t処分業\t\r\n4\t8\t0\t他分類\t\r\n"_s);
}

TEST_F(HelpKanjiTest, AccessoryKeysStartTheirPrograms) {
    HelpKanji_frm& p = picker();
    p.init(u"Katagaki"_s, QString());
    showActive(p);
    for (Qt::Key key : {Qt::Key_D, Qt::Key_N, Qt::Key_K, Qt::Key_M})
        QTest::keyClick(QApplication::focusWidget(), key, Qt::ControlModifier | Qt::ShiftModifier);
    QStringList started;
    for (const auto& call : f.services.callsOf(CallKind::StartAccessory))
        started << call.texts;
    EXPECT_EQ(started,
              (QStringList{u"calculator"_s, u"text editor"_s, u"character map"_s, u"magnifier"_s}));
    p.hide();
}

TEST_F(HelpKanjiTest, AWorkWindowClosingUnloadsThePicker) {
    HelpKanji_frm* p = &picker();
    QPointer<HelpKanji_frm> guard = p;
    pickers::unloadPicker(f.app, HelpKanji_frm::windowClassName());
    EXPECT_TRUE(p->isUnloading());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(guard.isNull());
    EXPECT_EQ(f.windows.sharedInstance(HelpKanji_frm::windowClassName()), nullptr);
}

} // namespace
