// The print script's preview: the sheet is the chosen printer's drawable
// page, a paper key takes only a paper the printer lists (a printer that
// lists none ends the run), and the preview window shows the sheet in its
// frame with the scroll bars along the top and left edges, 30 twips a
// step, closed by its close box only.
#include "output/ui/PreviewTarget.h"
#include "output/ui/FM.h"
#include "platform/ui/ScriptedUiServices.h"
#include "support/ScriptedModal.h"
#include "support/WidgetTestApp.h"

#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QScrollBar>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using kadrelo::output::FM;
using kadrelo::output::PreviewTarget;

namespace {

class PreviewTargetTest : public ::testing::Test {
protected:
    PreviewTargetTest() {
        kadrelo::testing::widgetTestApp();
        setup.pageSize = QPageSize(QPageSize::A4);
        setup.printableMarginsMm = {4, 5, 6, 7};
        setup.supportedPageSizes = {QPageSize(QPageSize::A4), QPageSize(QPageSize::JisB5)};
    }

    static int refusalOf(PreviewTarget& target, int paper, int orientation) {
        try {
            target.setPaper(paper, orientation);
        } catch (const kadrelo::print::DrawingError& error) {
            return error.number();
        }
        return 0;
    }

    kadrelo::print::PrinterSetup setup;
    kadrelo::ui::ScriptedUiServices ui;
};

TEST_F(PreviewTargetTest, APaperKeyTakesTheDrawablePageOfAListedPaper) {
    PreviewTarget target(ui, setup, 96);
    EXPECT_EQ(target.scaleWidth(), 11339); // 210 mm less 4 and 6
    target.setPaper(13, 2);                // B5 landscape: 257 mm less 10
    EXPECT_EQ(target.scaleWidth(), 14003);
    EXPECT_EQ(refusalOf(target, 8, 1), 380); // A3: not a paper of this printer
    EXPECT_EQ(refusalOf(target, 9, 3), 380);

    setup.supportedPageSizes.clear();
    PreviewTarget noList(ui, setup, 96);
    EXPECT_EQ(refusalOf(noList, 9, 1), 482); // the run ends with the printer's error
}

TEST_F(PreviewTargetTest, ThePreviewScrollsThePageInsideItsFrame) {
    PreviewTarget target(ui, setup, 96);
    kadrelo::testing::whenShownModally<FM>(ui, [](FM& preview) {
        preview.setWindowState(Qt::WindowNoState);
        preview.resize(600, 500);
        QCoreApplication::processEvents();
        QScrollBar& across = preview.hScroll1();
        QScrollBar& down = preview.vScroll1();
        EXPECT_EQ(across.geometry().top(), 0);
        EXPECT_EQ(down.geometry().left(), 0);
        for (QScrollBar* bar : {&across, &down}) {
            EXPECT_EQ(bar->singleStep(), 30);
            EXPECT_EQ(bar->pageStep(), 30);
            EXPECT_EQ(bar->maximum(), 32767);
        }
        // The page lies in its frame, which clips it to the window.
        EXPECT_EQ(preview.picture1().parentWidget(), &preview.picture2());
        EXPECT_TRUE(preview.rect().contains(preview.picture2().geometry()));
        EXPECT_EQ(preview.picture1().pos(), QPoint(0, 0));
        across.triggerAction(QAbstractSlider::SliderSingleStepAdd);
        down.setValue(1500); // 100 pixels at 96 dpi
        EXPECT_EQ(preview.picture1().pos(), QPoint(-2, -100));

        QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QCoreApplication::sendEvent(&preview, &escape);
        EXPECT_TRUE(preview.isVisible());
        preview.close();
        EXPECT_FALSE(preview.isVisible());
    });
    target.beginPage();
    target.drawText({u"ＭＳ Ｐ明朝"_s, 10}, {0, 0}, u"あ"_s);
    target.endPage();
    EXPECT_EQ(ui.unusedAnswers(), 0u);
}

} // namespace
