// What the work windows do in the main window at their activation and
// after the user has resized them: a window larger than the main window
// the user made smaller gives it its standard size again and is centred;
// a window resized by its frame is centred again once the mouse is let go;
// and the status bar lists the open child windows without a menu screen
// that has closed.
#include "ShellFixture.h"

#include "platform/ui/TwipsGeometry.h"

#include <QMdiSubWindow>
#include <QStatusBar>
#include <QTest>

namespace kadrelo::shell::testing {
namespace {

class WorkWindowActivationTest : public ShellFixture {
protected:
    QMdiSubWindow& frameOf(const QString& className) const {
        auto* frame = qobject_cast<QMdiSubWindow*>(shared(className)->parentWidget());
        if (!frame)
            throw std::logic_error("no frame");
        return *frame;
    }

    bool isCentred(const QMdiSubWindow& frame) const {
        const QRect room = main->mdiArea().viewport()->rect();
        return (frame.geometry().center() - room.center()).manhattanLength() <= 2;
    }

    QString childList() const { return main->statusBar()->currentMessage(); }
};

TEST_F(WorkWindowActivationTest, AWindowLargerThanTheMainWindowGivesItItsStandardSize) {
    openMainWindow();
    const QSize loaded = main->size();
    choose(u"Carte"_s);
    EXPECT_EQ(main->size(), loaded) << "a window that fits leaves the main window alone";

    main->resize(600, 400);
    settle();
    choose(u"Mitumori"_s);
    // 16305 × 12000 twips at scale 1.
    EXPECT_EQ(main->size(), QSize(ui::twipsToPixels(16305), ui::twipsToPixels(12000)));
    EXPECT_TRUE(isCentred(frameOf(u"newMitumori_frm"_s)));
}

TEST_F(WorkWindowActivationTest, AWindowResizedByItsFrameIsCentredWhenTheMouseIsLetGo) {
    openMainWindow();
    choose(u"Carte"_s);
    QMdiSubWindow& frame = frameOf(u"Carte_frm"_s);
    const QPoint corner(frame.width() - 2, frame.height() - 2);

    QTest::mousePress(&frame, Qt::LeftButton, {}, corner);
    const QPoint placed = frame.pos();
    frame.resize(frame.width() - 200, frame.height() - 100);
    EXPECT_EQ(frame.pos(), placed) << "nothing moves while the user drags";
    QTest::mouseRelease(&frame, Qt::LeftButton, {}, corner);
    EXPECT_TRUE(isCentred(frame));
    EXPECT_EQ(frame.widget()->size(), frame.contentsRect().size());

    // A resize the program makes leaves the window where it is put.
    frame.setGeometry(0, 0, 500, 300);
    settle();
    EXPECT_EQ(frame.pos(), QPoint(0, 0));
}

TEST_F(WorkWindowActivationTest, StatusBarListsNoMenuScreenThatHasClosed) {
    openMainWindow();
    EXPECT_EQ(childList(), u"メニュー - "_s);

    // From the menu bar: the screen closes before the window opens.
    choose(u"Carte"_s);
    EXPECT_EQ(childList(), u"カルテ入力 - "_s);
    closeWindow(shared(u"Carte_frm"_s));
    EXPECT_EQ(childList(), u"メニュー - "_s);

    // From the screen: it closes once the window is there.
    menu()->groupClick(0);
    menu()->jobClick(1);
    settle();
    EXPECT_EQ(childList(), u"カルテ入力 - "_s);
}

} // namespace
} // namespace kadrelo::shell::testing
