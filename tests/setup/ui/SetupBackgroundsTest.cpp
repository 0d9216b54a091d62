// The set-up windows that keep the system's face colour, beside one that
// takes the office's "他背景" colour.
#include "setup/ui/Color_frm.h"
#include "setup/ui/PassSet_frm.h"
#include "setup/ui/ScreenSize_frm.h"
#include "setup/ui/Tantou_frm.h"
#include "setup/ui/ZipUpdate_frm.h"

#include "platform/ui/OleColor.h"
#include "support/AppFixture.h"

#include <QApplication>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace kadrelo;

// Builds each window without showing or initialising it and compares the Window colour of its
// palette, so the background has to be set by the constructor. The session colour is set first,
// because a window may take it while being built.
TEST(SetupBackgroundsTest, TheirOwnBackgroundOrTheOtherWindowsColour) {
    fixtures::AppOnFolder f;
    f.session.gColorEtc = 255; // red, unlike any system face
    const QColor etc = ui::colorFromOle(f.session.gColorEtc);
    const QColor face = QApplication::palette().color(QPalette::Window);
    // The entries hold factories instead of windows, so each window is built in the loop and
    // destroyed before the next one.
    const struct {
        const char* name;
        std::function<std::unique_ptr<QWidget>()> make;
        QColor background;
    } cases[] = {
        {"Color_frm", [&] { return std::make_unique<Color_frm>(f.app); }, face},
        {"PassSet_frm", [&] { return std::make_unique<PassSet_frm>(f.app); }, face},
        {"ScreenSize_frm", [&] { return std::make_unique<ScreenSize_frm>(f.app); }, face},
        {"ZipUpdate_frm", [&] { return std::make_unique<ZipUpdate_frm>(f.app); }, face},
        {"Tantou_frm", [&] { return std::make_unique<Tantou_frm>(f.app); }, etc},
    };
    for (const auto& c : cases) {
        const std::unique_ptr<QWidget> window = c.make();
        EXPECT_EQ(window->palette().color(QPalette::Window), c.background) << c.name;
    }
}
