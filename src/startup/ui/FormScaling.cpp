/*
 * Supplies the session's scale factor and screen size to the platform's window functions.
 * FormScale and FormResize both end in FormCenter, so a window is placed by its final size.
 */
#include "startup/ui/FormScaling.h"

#include "platform/ui/FormLayout.h"
#include "platform/ui/WindowFrame.h"
#include "platform/ui/WindowScaling.h"
#include "startup/core/Session.h"

#include <QMainWindow>
#include <QMdiArea>
#include <QStatusBar>

using namespace Qt::StringLiterals;

namespace kadrelo {

namespace {

// In twips, 1440 to the inch: at 96 dots per inch and a factor of 1 that is 1087 × 800 pixels.
constexpr ui::TwipsSize MainWindowStandardSize{16305, 12000};

QSize screenOf(const Session& session) {
    return {session.gScreenX, session.gScreenY};
}

} // namespace

void FormScale(Session& session, QWidget& window) {
    // May change gScale, so it must come before the next line reads the factor.
    ui::settleScale(session.gScale, screenOf(session));
    if (ui::scaleOnce(window, session.gScale.toDouble()))
        FormCenter(session, window);
}

void FormResize(const Session& session, QWidget& window) {
    if (ui::isMinimised(window))
        return;
    // A window without a FormLayout is only centred.
    if (ui::FormLayout* layout = ui::FormLayout::of(window))
        layout->relayout();
    FormCenter(session, window);
}

void FormCenter(const Session& session, QWidget& window) {
    ui::centreWindow(window, screenOf(session));
}

void ShowChildList(QMainWindow& mainWindow) {
    if (const auto* area = mainWindow.findChild<QMdiArea*>())
        ui::showChildList(*area, *mainWindow.statusBar());
}

void RescaleMenu(QMainWindow& mainWindow, double widthFactor, double heightFactor) {
    // A main window without an MDI area is left as it is.
    if (auto* area = mainWindow.findChild<QMdiArea*>())
        ui::rescaleChildren(*area, {u"newMenu_frm"_s, u"menu_frm"_s}, widthFactor, heightFactor);
}

void ResetMainSize(const Session& session, QMainWindow& mainWindow) {
    const double scale = session.gScale.toDouble();
    ui::resizeMainWindow(mainWindow, MainWindowStandardSize.toPixels(scale, scale));
}

} // namespace kadrelo
