// The label-sheet layout window: the layout in use shown at opening, a new
// layout saved as the only one in use, a saved layout brought back by its
// number or through the picker, the margin boxes' Enter rule, closing
// without a save, and the drawing of four labels clear of the controls.
#include "output/core/LabelLayoutStore.h"
#include "output/ui/DMLabelSet_frm.h"
#include "output/ui/HelpDMlist_frm.h"
#include "platform/ui/Grid.h"
#include "platform/ui/ShiftJisLineEdit.h"
#include "support/AppFixture.h"
#include "support/ScriptedModal.h"
#include "support/TableRows.h"

#include <QApplication>
#include <QImage>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::StringLiterals;
using namespace kadrelo;
using kadrelo::output::DMLabelSet_frm;
using kadrelo::output::HelpDMlist_frm;
using kadrelo::testing::whenShownModally;

namespace {

// The boxes by array index.
enum { Across, Down, Width, Height, Top, Left, GapY, GapX };

// Each test drives a real window over a scratch application folder. open() builds and starts the
// window, the helpers type into it, and the outcome is read from the DMinf rows, the UserOP
// settings and the session fields rather than from the window alone.
class DMLabelSetFrmTest : public ::testing::Test {
protected:
    // Calling this again replaces the window with a fresh one, which shows what was really stored
    // and not what was typed before. init() comes last, once the window is active, because it sets
    // the first focus.
    void open() {
        window = std::make_unique<DMLabelSet_frm>(f.app);
        window->show();
        QApplication::setActiveWindow(window.get());
        // An ASSERT in a void helper leaves only the helper: the test itself goes on, with init()
        // not run.
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        window->init();
    }

    // The worked layout: 3 × 7 labels of 70 × 40 mm, 10 mm margins.
    void typeWorkedLayout() {
        // The pairs tie each text to its box by name, so their order here is free and need not
        // follow the enum.
        const std::pair<int, QString> typed[] = {
            {Across, u"3"_s}, {Down, u"7"_s},    {Top, u"10"_s}, {Left, u"10"_s},
            {Width, u"70"_s}, {Height, u"40"_s}, {GapX, u"0"_s}, {GapY, u"0"_s},
        };
        for (const auto& [box, text] : typed)
            window->ebox(box).setText(text);
        window->eSize().setText(u"A4"_s);
        window->eBiko().setText(u"テスト"_s);
    }

    // The key goes to the field itself, yet F1 and F10 act on the whole window from whichever box
    // has the focus.
    void press(QWidget& field, Qt::Key key) {
        field.setFocus();
        QTest::keyClick(&field, key);
    }

    // One text per stored row, with fields parted by "|": number, paper size, note, labels across
    // and down, the two margins, width, height, the two gaps, and last the mark of the layout in
    // use.
    QStringList layouts() { return fixtures::tableRows(f.db(), u"DMinf"_s); }

    // Declared before the window and so destroyed after it, since the window is built on f.app.
    fixtures::AppOnFolder f;
    std::unique_ptr<DMLabelSet_frm> window;
};

TEST_F(DMLabelSetFrmTest, AnEmptyDatabaseShowsZerosAndFocusesTheFirstBox) {
    open();
    EXPECT_EQ(window->windowTitle(), u"DMシール設定"_s);
    for (int box = 0; box < DMLabelSet_frm::LengthBoxCount; ++box)
        EXPECT_EQ(window->ebox(box).text(), u"0"_s) << box;
    EXPECT_EQ(window->eCode().text(), u"0"_s);
    EXPECT_EQ(window->eSize().text(), QString());
    EXPECT_EQ(window->eBiko().text(), QString());
    EXPECT_EQ(window->focusWidget(), &window->ebox(Across));
}

TEST_F(DMLabelSetFrmTest, SavingANewLayoutMakesItTheOnlyOneInUse) {
    open();
    press(window->ebox(Across), Qt::Key_F1);
    typeWorkedLayout();
    // F10 does the same as the save button: it stores the layout and closes the window.
    press(window->ebox(Across), Qt::Key_F10);
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(layouts(), QStringList{u"1|A4|テスト|3|7|10|10|70|40|0|0|1"_s});
    EXPECT_EQ(f.db().scalar(u"SELECT contents FROM UserOP WHERE Code = 18"_s).toText(), u"1"_s);
    // The save also updates the running session, so the new layout counts at once and not only
    // after the next start.
    EXPECT_EQ(f.session.gDMRetu, 3);
    EXPECT_EQ(f.session.gDMy, Currency::fromYen(40));

    open();
    EXPECT_EQ(window->eCode().text(), u"1"_s);
    // Typed as "70", a length comes back with two decimals, while the label counts stay whole
    // numbers.
    EXPECT_EQ(window->ebox(Width).text(), u"70.00"_s);
    // After the clear, the next save adds layout 2 instead of changing layout 1.
    window->clearButton().click();
    EXPECT_EQ(window->eSize().text(), QString());
    typeWorkedLayout();
    window->eBiko().setText(u"二枚目"_s);
    window->saveButton().click();
    // The last field moves from the old row to the new one: layout 1 drops from 1 to 0 and layout
    // 2 gets the 1.
    EXPECT_EQ(layouts(), (QStringList{u"1|A4|テスト|3|7|10|10|70|40|0|0|0"_s,
                                      u"2|A4|二枚目|3|7|10|10|70|40|0|0|1"_s}));
}

TEST_F(DMLabelSetFrmTest, ASavedLayoutComesBackByNumberOrThroughThePicker) {
    // All the values differ from those of the second layout, so a box left over from the wrong
    // layout would be noticed.
    output::SaveLayout(f.session, {u"2"_s, u"5"_s, u"8"_s, u"9"_s, u"80"_s, u"50"_s, u"1"_s, u"2"_s,
                                   QString(), u"B5"_s, u"古い"_s});
    output::SaveLayout(f.session, {u"3"_s, u"7"_s, u"10"_s, u"10"_s, u"70"_s, u"40"_s, u"0"_s,
                                   u"0"_s, QString(), u"A4"_s, u"新しい"_s});
    // The layout saved last is the one in use, so the window opens with number 2.
    open();
    EXPECT_EQ(window->eBiko().text(), u"新しい"_s);

    // A number without a layout changes nothing.
    window->eCode().setText(u"9"_s);
    press(window->eCode(), Qt::Key_Return);
    EXPECT_EQ(window->eBiko().text(), u"新しい"_s);
    EXPECT_EQ(window->eCode().text(), u"9"_s);

    window->eCode().setText(u"1"_s);
    press(window->eCode(), Qt::Key_Return);
    EXPECT_EQ(window->eBiko().text(), u"古い"_s);
    EXPECT_EQ(window->ebox(Across).text(), u"2"_s);
    // The 8 is the third value saved and the 9 the fourth, so the left margin is stored ahead of
    // the top one. The worked layout, with 10 for both, would not show a swap.
    EXPECT_EQ(window->ebox(Left).text(), u"8.00"_s);
    // Enter in the number box loads the layout but leaves the focus there, ready for another
    // number.
    EXPECT_EQ(window->focusWidget(), &window->eCode());

    // The steps must be set up before the click, because the click does not return until the
    // picker has closed.
    whenShownModally<HelpDMlist_frm>(f.services, [](HelpDMlist_frm& picker) {
        EXPECT_EQ(picker.windowTitle(), u"DMシール一覧"_s);
        // Row 0 is the header, so two layouts make three rows and layout 2 stands on row 2.
        ASSERT_EQ(picker.list().rows(), 3);
        EXPECT_EQ(picker.list().textMatrix(0, 3), u"選択"_s);
        EXPECT_EQ(picker.list().textMatrix(2, 2), u"新しい"_s);
        EXPECT_EQ(picker.list().textMatrix(2, 3), u"1"_s);
        EXPECT_EQ(picker.list().textMatrix(1, 3), u"0"_s);
        picker.list().setCurrentCell(2, 0);
        picker.list().setFocus();
        QTest::keyClick(&picker.list(), Qt::Key_Return);
    });
    window->searchButton().click();
    EXPECT_EQ(window->eBiko().text(), u"新しい"_s);
    EXPECT_EQ(window->eCode().text(), u"2"_s);

    whenShownModally<HelpDMlist_frm>(f.services, [](HelpDMlist_frm& picker) {
        QTest::keyClick(&picker.list(), Qt::Key_Escape);
    });
    // Neither saved layout has 4 across (they have 2 and 3), so the 4 survives only if Escape
    // loads nothing.
    window->ebox(Across).setText(u"4"_s);
    window->searchButton().click();
    EXPECT_EQ(window->ebox(Across).text(), u"4"_s);
}

TEST_F(DMLabelSetFrmTest, AMarginOfZeroOrLessIsEmptiedAndKeepsTheFocus) {
    open();
    // Zero, a negative number and an empty box all take the same path.
    for (const QString& typed : {u"0"_s, u"-3"_s, QString()}) {
        window->ebox(Top).setText(typed);
        press(window->ebox(Top), Qt::Key_Return);
        EXPECT_EQ(window->ebox(Top).text(), QString());
        EXPECT_EQ(window->focusWidget(), &window->ebox(Top));
    }
    window->ebox(Top).setText(u"5"_s);
    press(window->ebox(Top), Qt::Key_Return);
    // Enter goes from the top margin to the width, although Left follows Top in the enum.
    EXPECT_EQ(window->focusWidget(), &window->ebox(Width));
    // The gap box still holds the "0" from opening and Enter passes it on: the rule against zero
    // does not apply to gaps.
    press(window->ebox(GapX), Qt::Key_Return);
    EXPECT_EQ(window->focusWidget(), &window->saveButton());
}

// A layout of no label is refused with the label run's own text: nothing
// is stored over the layout in use and the window stays open.
TEST_F(DMLabelSetFrmTest, ALayoutOfNoLabelIsRefused) {
    open();
    typeWorkedLayout();
    press(window->ebox(Across), Qt::Key_F10);
    const QStringList inUse = layouts();
    // A zero in one of these four leaves no label to print, whereas margins and gaps may be zero
    // in a stored layout.
    for (const int box : {Across, Down, Width, Height}) {
        SCOPED_TRACE(box);
        // Each pass expects exactly one alert, so those of the pass before are dropped.
        f.services.clearCalls();
        // Reopening brings back the stored layout, so just one box is wrong in each pass.
        open();
        window->ebox(box).setText(u"0"_s);
        press(window->ebox(Across), Qt::Key_F10);
        EXPECT_TRUE(window->isVisible());
        EXPECT_EQ(layouts(), inUse);
        const auto alerts = f.services.callsOf(ui::ScriptedUiServices::CallKind::ShowAlert);
        ASSERT_EQ(alerts.size(), 1u);
        EXPECT_EQ(alerts[0].texts.first(), u"DMシール設定を確認して下さい。"_s);
    }
    // The empty window (F1) is no layout either.
    press(window->ebox(Across), Qt::Key_F1);
    window->saveButton().click();
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(layouts(), inUse);
    EXPECT_EQ(f.session.gDMRetu, 3);
}

TEST_F(DMLabelSetFrmTest, ClosingWithoutSavingWritesNothing) {
    open();
    typeWorkedLayout();
    window->closeButton().click();
    EXPECT_FALSE(window->isVisible());
    EXPECT_TRUE(layouts().isEmpty());
    // A save also writes to UserOP, as the row with code 18 shows, so both tables have to stay
    // untouched.
    EXPECT_EQ(f.db().scalar(u"SELECT COUNT(*) FROM UserOP WHERE Code >= 10"_s).toLong(), 0);
    EXPECT_EQ(f.session.gDMRetu, 0);
}

} // namespace

// At its design size of 9690 × 8640 twips (646 × 576 pixels at scale 1)
// every control, the drawing included, lies inside the window.
TEST_F(DMLabelSetFrmTest, TheLabelDrawingIsPaintedClearOfEveryControl) {
    open();
    // At 15 twips to the pixel, 9690 / 15 = 646 and 8640 / 15 = 576.
    EXPECT_EQ(window->size(), QSize(646, 576));
    auto* diagram = window->findChild<QWidget*>(u"LabelDiagram"_s);
    ASSERT_NE(diagram, nullptr);
    EXPECT_TRUE(diagram->isVisible());
    EXPECT_TRUE(window->rect().contains(diagram->geometry()));
    for (QWidget* control : window->findChildren<QWidget*>()) {
        // geometry() is relative to the parent, so only direct children of the window can be
        // compared with the drawing.
        if (control == diagram || control->parentWidget() != window.get() || !control->isVisible())
            continue;
        EXPECT_FALSE(control->geometry().intersects(diagram->geometry()))
            << control->metaObject()->className() << " " << control->objectName().toStdString();
        EXPECT_TRUE(window->rect().contains(control->geometry()))
            << control->metaObject()->className() << " " << control->objectName().toStdString();
    }
    // Something besides the background is drawn: the labels and arrows.
    QImage image(diagram->size(), QImage::Format_ARGB32);
    // Starting from full transparency, a pixel with any alpha must have been painted.
    image.fill(Qt::transparent);
    // DrawChildren alone leaves out the window background, which would otherwise count as ink on
    // every pixel.
    diagram->render(&image, {}, {}, QWidget::DrawChildren);
    int inked = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            inked += qAlpha(image.pixel(x, y)) != 0 ? 1 : 0;
    }
    // More than a twentieth of the area has to be painted: an image of 200 × 100 pixels would need
    // over 1000, so a stray line is not enough.
    EXPECT_GT(inked, image.width() * image.height() / 20);
}
