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

// Focus decides much of the behaviour tested here, so the boxes sit in a real, shown window. The
// third box, next, only serves as a place for the focus to go.
class BusinessCombosTest : public ::testing::Test {
protected:
    BusinessCombosTest() {
        // The table is emptied first so that the item counts and positions expected below depend
        // on these three rows alone. The third has Disp 0 and must not appear in the box.
        db().execute(u"DELETE FROM Bunrui"_s);
        db().execute(u"INSERT INTO Bunrui (Code, Namae, Disp) VALUES (1, '建設業', 1),"
                     u" (2, '宅建業', 1), (3, '産廃', 0)"_s);
        // Category 1 has two contents and category 2 has one. Hindo is higher for the second
        // content of category 1 (9 against 1), so ordering by use puts it ahead of the lower Code.
        // Kubun 0 shows as 新規 and 1 as 更新 behind the name.
        db().execute(
            u"INSERT INTO BNaiyo (BCode, Code, Kubun, Namae, Disp, Hindo) VALUES"
            u" (1, 1, 0, '許可', 1, 1), (1, 2, 1, '決算', 1, 9), (2, 5, 0, '免許', 1, 0)"_s);
        auto* layout = new QVBoxLayout(&window);
        for (QComboBox* box : {&category, &content, &next})
            layout->addWidget(box);
        next.setEditable(true);
        // The categories are read here, so the rows have to be in the table by now.
        combos.fillCategories();
        window.show();
        // Widgets get focus events only while their window is active, so the tests cannot start
        // before the activation has come through.
        QApplication::setActiveWindow(&window);
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    db::Database& db() { return app.db(); }

    void typeInto(QComboBox& box, const QString& text) {
        box.setFocus();
        // Typed as characters: the test keyboard knows no kana keys.
        for (QChar character : text) {
            // Each character arrives as its own key press, so the box reacts after every one and
            // not just to the finished text.
            QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, character);
            QApplication::sendEvent(box.lineEdit(), &press);
        }
    }

    // The user closes any list dropped down and comes back to the box.
    void focus(QComboBox& box) {
        category.hidePopup();
        content.hidePopup();
        // Focusing a box that already has the focus raises no event. Going through next first
        // makes sure the box is really entered anew.
        next.setFocus();
        box.setFocus();
    }

    fixtures::AppOnFolder app;
    // The order of the members matters. The boxes are destroyed before the window that is their
    // parent, so it never deletes them itself, and combos is built after the database and the
    // boxes it is given and goes before them.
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
    // 業 is in both 建設業 and 宅建業, and the earlier item wins. 産 is only in the hidden category, so
    // the typed text stays as it is and the data reads 0.
    const Case cases[] = {
        {u"業"_s, u"建設業"_s, 1},
        {u"宅"_s, u"宅建業"_s, 2},
        {u"産"_s, u"産"_s, 0}, // not shown on screens
    };
    for (const Case& c : cases) {
        // Without the clearing, the next character would be added to the text left by the previous
        // case.
        combos.clear();
        typeInto(category, c.typed);
        EXPECT_EQ(category.currentText(), c.text) << c.typed.toStdString();
        EXPECT_EQ(ui::CboData(category), c.chosen) << c.typed.toStdString();
    }
}

TEST_F(BusinessCombosTest, ErasingTheTextLeavesNoChoice) {
    typeInto(category, u"宅"_s);
    ASSERT_EQ(ui::CboData(category), 2);
    // Typing 宅 has completed the text to 宅建業, so the whole text has to be selected for a single
    // Backspace to empty the box.
    category.lineEdit()->selectAll();
    QTest::keyClick(category.lineEdit(), Qt::Key_Backspace);
    EXPECT_EQ(category.currentIndex(), -1);
}

TEST_F(BusinessCombosTest, ContentsFollowTheCategoryChosen) {
    // Setting the category alone is not what is checked: the contents are looked at after their
    // box has been entered.
    ui::CboSetData(category, 1);
    focus(content);
    ASSERT_EQ(content.count(), 2);
    EXPECT_EQ(content.itemText(0), u"決算 更新"_s) << "entered empty: by use";
    // The data of a content combines Code and Kubun: 100 is Code 1 with Kubun 0, and 201, used
    // further down, is Code 2 with Kubun 1.
    ui::CboSetData(content, 100);
    focus(content);
    EXPECT_EQ(ui::CboData(content), 100) << "a content of the category stays";

    ui::CboSetData(category, 2);
    // Content 100 belongs to category 1, so entering the box under category 2 drops both the
    // choice and its text and leaves the one content of category 2 in the list.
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
    // No category contains 無い, so the box holds a text without a choice, the one state from which
    // Enter must not move on.
    typeInto(category, u"無い"_s);
    combos.enter(category, content);
    EXPECT_TRUE(category.view()->isVisible()) << "the list drops down instead";
    EXPECT_FALSE(content.hasFocus());
    category.hidePopup();

    // An empty box counts as a valid answer, so from here the same call has to pass the focus on.
    combos.clear();
    focus(category);
    category.hidePopup();
    combos.enter(category, content);
    EXPECT_TRUE(content.hasFocus());
}

} // namespace

namespace {

// The three behaviours side by side, each on its own pair of boxes.
class ComboVariantsTest : public BusinessCombosTest {
protected:
    // Each pair adds its boxes to the window of the fixture and takes them away again when it is
    // destroyed, so pairs made one after the other do not disturb each other. The boxes are
    // declared before combos because it is built on them.
    struct Pair {
        QComboBox category;
        QComboBox content;
        BusinessCombos combos;
        Pair(ComboVariantsTest& test, BusinessCombosDesign design)
            : category(&test.window), content(&test.window),
              combos(test.app.db(), category, content, design) {
            test.window.layout()->addWidget(&category);
            test.window.layout()->addWidget(&content);
            // A widget added to a window already on screen is not visible at once, and a hidden
            // box cannot take the focus.
            category.show();
            content.show();
            combos.fillCategories();
            QApplication::setActiveWindow(&test.window);
            EXPECT_TRUE(QTest::qWaitForWindowActive(&test.window));
        }
    };

public:
    // The cases' steps use these.
    using BusinessCombosTest::focus;
    using BusinessCombosTest::typeInto;
    // Unlike focus(), this does not come back to the box. It is public because a test body, which
    // is a class derived from this one, cannot reach protected members through a plain
    // ComboVariantsTest reference.
    void leave(QComboBox& box) {
        box.hidePopup();
        next.setFocus();
    }
};

TEST_F(ComboVariantsTest, EachBehaviourTreatsTypingFocusAndLeavingItsOwnWay) {
    struct Case {
        const char* what;
        BusinessCombosDesign design;
        std::function<void(ComboVariantsTest&, Pair&)> act;
        QString categoryText;
        // -1 stands for no item selected. It has to differ from 0, which is the data of 全て.
        std::int32_t categoryChoice;
        QString contentText;
        int contentItems;
        bool contentFocused;
        bool categoryDropped;
    };
    const BusinessCombosDesign frame{};
    const BusinessCombosDesign clearing{.variant = ComboVariant::Clearing, .allItem = true};
    // Only the search's category list starts with "全て".
    const BusinessCombosDesign search{
        .variant = ComboVariant::Search, .allItem = true, .allContents = false};
    const Case cases[] = {
        {"frame: typing picks the first item containing the text",
         frame,
         [](auto& t, Pair& p) { t.typeInto(p.category, u"業"_s); },
         u"建設業"_s,
         1,
         {},
         0,
         false,
         true},
        {"frame: a content not under a changed category is cleared on focus",
         frame,
         [](auto& t, Pair& p) {
             // The first focus fills the list for category 1, so that 201 can be chosen at all.
             // The category then changes behind it, and the second focus finds 201 missing under
             // category 2 and clears it, leaving one item to choose from.
             ui::CboSetData(p.category, 1);
             t.focus(p.content);
             ui::CboSetData(p.content, 201);
             ui::CboSetData(p.category, 2);
             t.focus(p.content);
         },
         u"宅建業"_s,
         2,
         {},
         1,
         true,
         false},
        {"clearing: every focus empties the box",
         clearing,
         [](auto& t, Pair& p) {
             // The choice is made, the box left and entered again: the return alone wipes it.
             ui::CboSetData(p.category, 1);
             t.leave(p.category);
             p.category.setFocus();
         },
         {},
         -1,
         {},
         0,
         false,
         false},
        {"clearing: typing selects nothing",
         clearing,
         [](auto& t, Pair& p) { t.typeInto(p.category, u"建設"_s); },
         u"建設"_s,
         -1,
         {},
         0,
         false,
         false},
        {"clearing: the content lists 全て and the category's contents",
         clearing,
         [](auto& t, Pair& p) {
             // The focus comes before the choice, because entering the box empties it and would
             // undo a choice made earlier. The three contents are 全て and the two of category 1.
             p.category.setFocus();
             ui::CboSetData(p.category, 1);
             t.leave(p.category);
             p.content.setFocus();
         },
         u"建設業"_s,
         1,
         {},
         3,
         true,
         false},
        {"clearing: 全て as category leaves the content list empty",
         clearing,
         [](auto& t, Pair& p) {
             p.category.setFocus();
             // Index 0 is 全て. It is a real choice with the data 0, yet no contents are listed
             // under it, not even another 全て.
             p.category.setCurrentIndex(0);
             t.leave(p.category);
             p.content.setFocus();
         },
         u"全て"_s,
         0,
         {},
         0,
         true,
         false},
        {"search: typing only drops the list",
         search,
         [](auto& t, Pair& p) { t.typeInto(p.category, u"建設"_s); },
         u"建設"_s,
         -1,
         {},
         0,
         false,
         true},
        {"search: leaving the category rebuilds the contents, no 全て, and moves the focus",
         search,
         [](auto& t, Pair& p) {
             p.category.setFocus();
             ui::CboSetData(p.category, 2);
             // The step sends the focus to next, but it ends in the content box. The single item
             // is the one content of category 2, without 全て because allContents is off.
             t.leave(p.category);
         },
         u"宅建業"_s,
         2,
         {},
         1,
         true,
         false},
    };
    for (const Case& c : cases) {
        Pair pair(*this, c.design);
        c.act(*this, pair);
        // Work that the step left in the event queue has to run before the state is compared.
        QApplication::processEvents();
        EXPECT_EQ(pair.category.currentText(), c.categoryText) << c.what;
        EXPECT_EQ(pair.category.currentIndex() < 0 ? -1 : ui::CboData(pair.category),
                  c.categoryChoice)
            << c.what;
        EXPECT_EQ(pair.content.currentText(), c.contentText) << c.what;
        EXPECT_EQ(pair.content.count(), c.contentItems) << c.what;
        // An open list is a popup of its own and may hold the focus in place of its box, so a
        // visible content list counts as being in the box.
        EXPECT_EQ(QApplication::focusWidget() == &pair.content || pair.content.view()->isVisible(),
                  c.contentFocused)
            << c.what;
        EXPECT_EQ(pair.category.view()->isVisible(), c.categoryDropped) << c.what;
        // A list left open would still be on screen when the next case puts its own boxes in the
        // window.
        pair.category.hidePopup();
        pair.content.hidePopup();
    }
}

TEST_F(ComboVariantsTest, AllComesFirstOnlyWhenTheQueryGaveRows) {
    Pair pair(*this, {.variant = ComboVariant::Clearing, .allItem = true});
    EXPECT_EQ(pair.category.itemText(0), u"全て"_s);
    // The two shown categories and 全て make three items. None is chosen after filling, so 全て is
    // offered but not preset.
    EXPECT_EQ(pair.category.count(), 3);
    EXPECT_EQ(pair.category.currentIndex(), -1);

    db().execute(u"DELETE FROM Bunrui"_s);
    // Filling again replaces the old items. Since the query gives no rows, 全て is left out too and
    // the box is empty.
    pair.combos.fillCategories();
    EXPECT_EQ(pair.category.count(), 0);
}

} // namespace
