// Controls made from a window's design: places by row in twips, entry boxes
// with their input-method mark and limits, the focus rules of buttons and
// option buttons, and designed fonts that later scalings start from.
#include "platform/ui/FormBuilder.h"

#include "platform/ui/ShiftJisLineEdit.h"
#include "support/WidgetTestApp.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::StringLiterals;
using namespace kadrelo::ui;

namespace {

// Makes controls through the builder and reads them back both as Qt widgets and through the layout
// that the builder attaches to the window. That layout keeps each control's design in twips, so a
// later scaling works from the design and not from pixels already rounded. The builder is declared
// after the window it works on and so is destroyed before it.
class FormBuilderTest : public ::testing::Test {
protected:
    void SetUp() override {
        kadrelo::testing::widgetTestApp();
        window = std::make_unique<QWidget>();
        // The rows start at 600 twips, follow each other every 450 and are 330 high.
        builder =
            std::make_unique<FormBuilder>(*window, TwipsSize{9000, 6000}, FormRows{600, 450, 330});
    }

    std::unique_ptr<QWidget> window;
    std::unique_ptr<FormBuilder> builder;
};

TEST_F(FormBuilderTest, RowsGiveTheDesignPlaces) {
    FormBuilder& b = *builder;
    FormLayout& layout = *FormLayout::of(*window);
    // Rows count from 0: 600 + 2 * 450 gives a top of 1500. The other two numbers are the left
    // edge and the width.
    const TwipsRect third = b.at(2, 1320, 900);
    EXPECT_EQ(third.top, 1500);
    EXPECT_EQ(third.left, 1320);
    EXPECT_EQ(third.width, 900);
    EXPECT_EQ(third.height, 330);

    QComboBox* list = b.list(third, ListEntry::ListOnly);
    EXPECT_EQ(layout.designOf(*list).top, 1500);
    // At 15 twips a pixel, 1320, 1500, 900 and 330 become 88, 100, 60 and 22.
    EXPECT_EQ(list->geometry(), QRect(88, 100, 60, 22));
}

TEST_F(FormBuilderTest, BoxesCarryTheirMarkLimitsAndLook) {
    struct Case {
        const char* what;
        BoxDesign design;
        ImeMode mark;
        bool inputMethod;
        int maxLength;
    };
    // The byte limit and the character limit are separate. 32767 is QLineEdit's own default, left
    // alone unless the design gives a last number, as the fourth case does with 2. Of these modes
    // only Off switches the input method off; NoControl leaves it available.
    const std::vector<Case> cases = {
        {"code", {{0, 0, 900, 330}, 5, ImeMode::Off, {}, true}, ImeMode::Off, false, 32767},
        {"name",
         {{0, 0, 900, 330}, 50, ImeMode::Hiragana, u"全角で２５文字まで"_s},
         ImeMode::Hiragana,
         true,
         32767},
        {"reading",
         {{0, 0, 900, 330}, 20, ImeMode::HalfKatakana},
         ImeMode::HalfKatakana,
         true,
         32767},
        {"no mark, typing limited",
         {{0, 0, 900, 330}, 2, ImeMode::NoControl, {}, false, 2},
         ImeMode::NoControl,
         true,
         2},
    };
    for (const Case& c : cases) {
        ShiftJisLineEdit* box = builder->box(c.design);
        EXPECT_EQ(box->maxBytes(), c.design.maxBytes) << c.what;
        EXPECT_EQ(box->maxLength(), c.maxLength) << c.what;
        EXPECT_EQ(imeModeOf(*box), c.mark) << c.what;
        EXPECT_EQ(box->testAttribute(Qt::WA_InputMethodEnabled), c.inputMethod) << c.what;
        EXPECT_EQ(box->toolTip(), c.design.toolTip) << c.what;
        EXPECT_EQ(box->alignment().testFlag(Qt::AlignRight), c.design.rightAligned) << c.what;
    }
}

TEST_F(FormBuilderTest, ListsButtonsAndOptionsFollowTheFocusRules) {
    FormBuilder& b = *builder;
    EXPECT_FALSE(b.list(b.at(0, 0, 900), ListEntry::ListOnly)->isEditable());
    QComboBox* typed = b.list(b.at(1, 0, 900), ListEntry::TypedToo);
    EXPECT_TRUE(typed->isEditable());
    // By default Qt adds a typed text to an editable list on Enter; here the list must keep only
    // its own items.
    EXPECT_EQ(typed->insertPolicy(), QComboBox::NoInsert);

    QPushButton* save = b.button(u"保存(F10)"_s, {0, 0, 1400, 450}, TabStop::Yes);
    QPushButton* walk = b.button(u"次へ →"_s, {0, 0, 1000, 300}, TabStop::No);
    EXPECT_EQ(save->focusPolicy(), Qt::StrongFocus);
    // ClickFocus keeps the button usable by mouse while Tab passes over it.
    EXPECT_EQ(walk->focusPolicy(), Qt::ClickFocus);
    // In a dialog an auto-default button can be pressed by Enter from another field, so this is
    // switched off.
    EXPECT_FALSE(save->autoDefault());
    EXPECT_EQ(b.option(u"前に組織名"_s, b.at(3, 0, 1500))->focusPolicy(), Qt::ClickFocus);
}

TEST_F(FormBuilderTest, DesignedFontsAndCheckBoxesScaleFromTheirDesign) {
    FormBuilder& b = *builder;
    QLabel* title = b.label(u"得意先登録"_s, {240, 120, 3000, 420}, 14.25);
    QCheckBox* check = b.check(u"更新"_s, {1300, 1215, 900, 300}, 9);
    QLabel* value = b.valueLabel({5850, 720, 2700, 330}, Qt::AlignRight, 11.25);
    EXPECT_EQ(value->alignment(), Qt::AlignRight);
    EXPECT_EQ(value->frameShape(), QFrame::Box);

    // The fonts shrink from their designed sizes, 14.25 to 12.825 and 11.25 to 10.125 points.
    FormLayout::of(*window)->scaleFirstShow(0.9);
    EXPECT_DOUBLE_EQ(title->font().pointSizeF(), 14.25 * 0.9);
    EXPECT_DOUBLE_EQ(value->font().pointSizeF(), 11.25 * 0.9);
    // A check box is only moved by the first scaling.
    EXPECT_DOUBLE_EQ(check->font().pointSizeF(), 9);
    EXPECT_EQ(check->width(), twipsToPixels(900));
    // The position does scale: 1300 twips at 0.9 are 1170, or 78 pixels, while the width stays at
    // the 60 pixels of 900 twips.
    EXPECT_EQ(check->x(), twipsToPixels(1300, 0.9));
}

} // namespace
