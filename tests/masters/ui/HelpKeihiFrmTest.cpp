// The advance and expense item picker: its lists per kind, the pick by
// click and Enter with code and name, Esc and the close box, the search
// and the copy of the list.
#include "masters/ui/HelpKeihi_frm.h"
#include "pickers/ui/PickerLoader.h"
#include "platform/ui/Grid.h"
#include "platform/ui/ShiftJisLineEdit.h"
#include "support/AppFixture.h"
#include "support/QtPrinters.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace kadrelo;
using CallKind = ui::ScriptedUiServices::CallKind;

namespace {

// Opens the item picker on one of two tables and plays the user inside its modal wait. A script
// queued with queueModal runs when showModal is called, so it has to be queued first. The pick is
// then read from the picker itself: receiveFlg tells whether there was one, receiveValue and
// receiveValueSub carry code and name. A pick only hides the picker, while Esc and the close box
// unload it, which decides whether the next open() meets the same object.
class HelpKeihiFrmTest : public ::testing::Test {
protected:
    HelpKeihiFrmTest() {
        // Code 0 and the space after 印紙代 are there on purpose: searches leave the former out, and
        // a pick hands the name back without the latter.
        f.db().execute(u"INSERT INTO Tatekae (Code, Namae) VALUES (0, '未設定'), (1, '印紙代 '), "
                       u"(2, '証紙代'), (3, '郵送料')"_s);
        f.db().execute(u"INSERT INTO Keihi (Code, Namae) VALUES (1, '交通費'), (2, '印刷代')"_s);
    }

    // Gives the same picker as long as it is loaded and a fresh one after an unload; init fills
    // the list for the kind and resets receiveFlg.
    HelpKeihi_frm& open(const QString& kind) {
        HelpKeihi_frm& picker = pickers::loadPicker<HelpKeihi_frm>(f.app);
        picker.init(kind);
        return picker;
    }

    static QStringList codes(const ui::Grid& grid) {
        QStringList texts;
        // Row 0 holds the column titles, so a list without items still has one row.
        for (int row = 1; row < grid.rows(); ++row)
            texts << grid.textMatrix(row, 0);
        return texts;
    }

    fixtures::AppOnFolder f;
};

TEST_F(HelpKeihiFrmTest, ClickPicksCodeAndNameAndHides) {
    HelpKeihi_frm& picker = open(u"Tatekae"_s);
    EXPECT_EQ(picker.windowTitle(), u"立替金"_s);
    EXPECT_EQ(picker.kindLabel().text(), u"立替金"_s);
    EXPECT_EQ(codes(picker.list()), (QStringList{u"0"_s, u"1"_s, u"2"_s, u"3"_s}));
    EXPECT_EQ(picker.list().textMatrix(0, 0), u"ｺｰﾄﾞ"_s);
    f.services.queueModal([](QDialog& dialog) {
        auto& p = static_cast<HelpKeihi_frm&>(dialog);
        p.show();
        // A click on the header picks nothing.
        QTest::mouseClick(p.list().horizontalHeader()->viewport(), Qt::LeftButton, {},
                          QPoint(5, 5));
        EXPECT_TRUE(p.isVisible());
        // Grid row 2 is the second item because of the title row, hence code 1. The click is on
        // the name column and still hands back the code.
        QTest::mouseClick(p.list().viewport(), Qt::LeftButton, {},
                          p.list().cellRect(2, 1).center());
        return p.result();
    });
    picker.showModal();
    EXPECT_TRUE(picker.receiveFlg());
    EXPECT_EQ(picker.receiveValue(), u"1"_s);
    EXPECT_EQ(picker.receiveValueSub(), u"印紙代"_s);
    EXPECT_FALSE(picker.isVisible());
    EXPECT_EQ(&open(u"Keihi"_s), &picker); // still loaded
    EXPECT_FALSE(picker.receiveFlg());
    EXPECT_EQ(picker.windowTitle(), u"経費"_s);
}

TEST_F(HelpKeihiFrmTest, EnterOnTheGridPicksAndEnterInTheSearchBoxDoesNothing) {
    HelpKeihi_frm& picker = open(u"Keihi"_s);
    f.services.queueModal([](QDialog& dialog) {
        auto& p = static_cast<HelpKeihi_frm&>(dialog);
        p.show();
        // Only one expense item contains this text, so a search would leave 2 rows; the 3 rows
        // below show that Enter did not start one.
        p.searchBox().setText(u"印刷"_s);
        QTest::keyClick(&p.searchBox(), Qt::Key_Return);
        EXPECT_EQ(p.list().rows(), 3);
        EXPECT_TRUE(p.isVisible());
        p.list().setCurrentCell(2, 0);
        QTest::keyClick(&p.list(), Qt::Key_Return);
        return p.result();
    });
    picker.showModal();
    EXPECT_EQ(picker.receiveValue(), u"2"_s);
    EXPECT_EQ(picker.receiveValueSub(), u"印刷代"_s);
}

TEST_F(HelpKeihiFrmTest, SearchUsesTheKindShownAndKeepsItsText) {
    HelpKeihi_frm& picker = open(u"Tatekae"_s);
    picker.searchBox().setText(u"紙"_s);
    picker.searchButton().click();
    // 紙 occurs in 印紙代 and 証紙代 but not in 郵送料.
    EXPECT_EQ(codes(picker.list()), (QStringList{u"1"_s, u"2"_s}));
    picker.searchBox().setText(u"  "_s);
    picker.searchButton().click();
    // A blank search lists the items again but without code 0, unlike the list shown on opening.
    EXPECT_EQ(codes(picker.list()), (QStringList{u"1"_s, u"2"_s, u"3"_s}));
    picker.searchBox().setText(u"該当なし"_s);
    picker.searchButton().click();
    EXPECT_EQ(picker.list().rows(), 1);

    open(u"Keihi"_s);
    EXPECT_EQ(picker.searchBox().text(), u"該当なし"_s); // init keeps the text
    picker.searchBox().setText(u"代"_s);
    picker.searchButton().click();
    // Among the expense items only 印刷代 contains 代. A search still running on the advance items
    // would give 1 and 2.
    EXPECT_EQ(codes(picker.list()), QStringList{u"2"_s});
}

TEST_F(HelpKeihiFrmTest, EscAndTheCloseBoxHandBackNoPickAndUnload) {
    HelpKeihi_frm* picker = &open(u"Tatekae"_s);
    picker->searchBox().setText(u"紙"_s);
    f.services.queueModal([](QDialog& dialog) {
        auto& p = static_cast<HelpKeihi_frm&>(dialog);
        p.show();
        // Grid row 3 is the third item, code 2, the value that is still there after Esc below.
        QTest::mouseClick(p.list().viewport(), Qt::LeftButton, {},
                          p.list().cellRect(3, 1).center());
        return p.result();
    });
    picker->showModal();
    ASSERT_TRUE(picker->receiveFlg());

    // Resets the flag from the first pick but not the value, so callers must check receiveFlg
    // before using receiveValue.
    picker->init(u"Tatekae"_s);
    f.services.queueModal([](QDialog& dialog) {
        dialog.show();
        QTest::keyClick(&dialog, Qt::Key_Escape);
        return dialog.result();
    });
    picker->showModal();
    EXPECT_FALSE(picker->receiveFlg());
    EXPECT_EQ(picker->receiveValue(), u"2"_s); // kept; the caller goes by receiveFlg
    EXPECT_TRUE(picker->isUnloading());
    // Unloaded: the next opening starts with an empty search box.
    picker = &open(u"Tatekae"_s);
    EXPECT_TRUE(picker->searchBox().text().isEmpty());

    f.services.queueModal([](QDialog& dialog) {
        dialog.show();
        // Goes through the dialog's close event, as its close box does, and must end like Esc.
        dialog.close();
        return dialog.result();
    });
    picker->showModal();
    EXPECT_FALSE(picker->receiveFlg());
    EXPECT_TRUE(picker->isUnloading());
}

TEST_F(HelpKeihiFrmTest, CopyPutsTheHeaderAndEveryItemOnTheClipboard) {
    HelpKeihi_frm& picker = open(u"Keihi"_s);
    picker.show();
    QApplication::setActiveWindow(&picker);
    // Without an active window the application has no focus widget, and the key press below would
    // have no target.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&picker));
    EXPECT_EQ(picker.x(), 0);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_E,
                    Qt::ControlModifier | Qt::ShiftModifier);
    // Columns are parted by a tab and each line ends in CR LF, the last one included.
    EXPECT_EQ(QGuiApplication::clipboard()->text(), u"ｺｰﾄﾞ\t名称\r\n1\t交通費\r\n2\t印刷代\r\n"_s);
    EXPECT_EQ(f.services.callsOf(CallKind::ShowWait).size(), 1u);
    // The wait display was shown once for the copy and must be gone again when it is done.
    EXPECT_FALSE(f.services.waitShown());
    picker.hide();
}

} // namespace
