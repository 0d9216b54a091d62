// The business combos of the condition frame, as the user meets them:
// typing picks the first item containing the text, a content left from
// another category is dropped on entering its box, Enter moves on only
// from a box that holds a choice or nothing.
#include "lists/ui/BusinessCombos.h"

#include "platform/ui/ComboData.h"
#include "support/AppFixture.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace kadrelo;
using namespace kadrelo::lists;

namespace {

class BusinessCombosTest : public ::testing::Test {
protected:
    BusinessCombosTest() {
        db().execute(u"DELETE FROM Bunrui"_s);
        db().execute(u"INSERT INTO Bunrui (Code, Namae, Disp) VALUES (1, '建設業', 1),"
                     u" (2, '宅建業', 1), (3, '産廃', 0)"_s);
        db().execute(
            u"INSERT INTO BNaiyo (BCode, Code, Kubun, Namae, Disp, Hindo) VALUES"
            u" (1, 1, 0, '許可', 1, 1), (1, 2, 1, '決算', 1, 9), (2, 5, 0, '免許', 1, 0)"_s);
        auto* layout = new QVBoxLayout(&window);
        for (QComboBox* box : {&category, &content, &next})
            layout->addWidget(box);
        next.setEditable(true);
        combos.fillCategories();
        window.show();
        QApplication::setActiveWindow(&window);
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    db::Database& db() { return app.db(); }

    void typeInto(QComboBox& box, const QString& text) {
        box.setFocus();
        // Typed as characters: the test keyboard knows no kana keys.
        for (QChar character : text) {
            QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, character);
            QApplication::sendEvent(box.lineEdit(), &press);
        }
    }

    // The user closes any list dropped down and comes back to the box.
    void focus(QComboBox& box) {
        category.hidePopup();
        content.hidePopup();
        next.setFocus();
        box.setFocus();
    }

    fixtures::AppOnFolder app;
    QWidget window;
    QComboBox category{&window};
    QComboBox content{&window};
    QComboBox next{&window};
    BusinessCombos combos{app.db(), category, content, {}};
};

TEST_F(BusinessCombosTest, TypingPicksTheFirstItemContainingTheText) {
    struct Case {
        QString typed;
        QString text;
        std::int32_t chosen;
    };
    const Case cases[] = {
        {u"業"_s, u"建設業"_s, 1},
        {u"宅"_s, u"宅建業"_s, 2},
        {u"産"_s, u"産"_s, 0}, // not shown on screens
    };
    for (const Case& c : cases) {
        combos.clear();
        typeInto(category, c.typed);
        EXPECT_EQ(category.currentText(), c.text) << c.typed.toStdString();
        EXPECT_EQ(ui::CboData(category), c.chosen) << c.typed.toStdString();
    }
}

TEST_F(BusinessCombosTest, ErasingTheTextLeavesNoChoice) {
    typeInto(category, u"宅"_s);
    ASSERT_EQ(ui::CboData(category), 2);
    category.lineEdit()->selectAll();
    QTest::keyClick(category.lineEdit(), Qt::Key_Backspace);
    EXPECT_EQ(category.currentIndex(), -1);
}

TEST_F(BusinessCombosTest, ContentsFollowTheCategoryChosen) {
    ui::CboSetData(category, 1);
    focus(content);
    ASSERT_EQ(content.count(), 2);
    EXPECT_EQ(content.itemText(0), u"決算 更新"_s) << "entered empty: by use";
    ui::CboSetData(content, 100);
    focus(content);
    EXPECT_EQ(ui::CboData(content), 100) << "a content of the category stays";

    ui::CboSetData(category, 2);
    focus(content);
    EXPECT_EQ(content.currentIndex(), -1);
    EXPECT_EQ(content.currentText(), QString());
    ASSERT_EQ(content.count(), 1);
    EXPECT_EQ(content.itemText(0), u"免許 新規"_s);

    combos.clear();
    focus(content);
    EXPECT_EQ(content.count(), 0) << "no category, no contents";
}

TEST_F(BusinessCombosTest, EnterMovesOnOnlyFromAChoiceOrAnEmptyBox) {
    typeInto(category, u"無い"_s);
    combos.enter(category, content);
    EXPECT_TRUE(category.view()->isVisible()) << "the list drops down instead";
    EXPECT_FALSE(content.hasFocus());
    category.hidePopup();

    combos.clear();
    focus(category);
    category.hidePopup();
    combos.enter(category, content);
    EXPECT_TRUE(content.hasFocus());
}

} // namespace
