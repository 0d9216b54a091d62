// The base of every work window, the windows that live in the main
// window's MDI area. It previews the keys of all its controls, as the
// ledger's windows do: the function keys reach the window's own handlers
// wherever the focus is, Ctrl+Shift+E copies its grids, Ctrl+Shift+D, N, K
// and M start the accessory programs, and Enter and Up move between the
// fields by tab index (Tab and Shift+Tab too where a window asks for it).
// It colours the field with the focus, selects a box's text on entry,
// tells the shell when it has closed, for the return to the menu screen,
// and hears from the window registry when it has become the active work
// window after another one.
#pragma once

#include "platform/ui/FocusColours.h"

#include <QList>
#include <QWidget>

#include <optional>

class QChildEvent;
class QKeyEvent;

namespace kadrelo::ui {

class Grid;
class UiServices;

class WorkWindow : public QWidget {
    Q_OBJECT

public:
    explicit WorkWindow(UiServices& ui, QWidget* parent = nullptr);

    UiServices& ui() const { return m_ui; }

    // The help page F12 opens.
    int helpContextId() const { return m_helpContextId; }
    void setHelpContextId(int contextId) { m_helpContextId = contextId; }

    // Without colours the fields keep their own backgrounds.
    void setFocusColours(const FocusColours& colours) { m_focusColours = colours; }
    // A box outside the Tab order (taken with the mouse) that still shows
    // the focus colours; its text is not selected on entry.
    static void colourFocusOutsideTabOrder(QWidget& box);

    // Tab acts as Enter and Shift+Tab as Up in the fields that move on Enter.
    void setTabToEnter(bool on) { m_tabToEnter = on; }
    bool tabToEnter() const { return m_tabToEnter; }

    // One-line text boxes with a tab index move on Enter and Up unless told
    // otherwise; any other field with a tab index can be told to.
    void setEnterNavigation(QWidget& field, bool on);
    bool hasEnterNavigation(const QWidget& field) const;

    // The grids, one after the other with an empty line between, to the
    // clipboard as tab-separated text, with the wait window meanwhile.
    void copyGridsToClipboard();

    // The size the window's twips layout gives, so the MDI frame fits it.
    QSize sizeHint() const override;

    // The registry's word that the window has become the active work window
    // after another one (which may have closed). A modal dialog, the help
    // window or another program taking the focus and giving it back is no
    // such change.
    void activatedAfterAnother() { onActivatedAfterAnother(); }

Q_SIGNALS:
    // The window has accepted to close.
    void closed();

protected:
    // The function keys, wherever the focus is in the window. The meaning
    // is the window's: F1 clears, F2 deletes, F6 opens a picker, F7 prints
    // labels, F8 exports, F9 prints, F10 saves; F12 opens the help.
    virtual void onF1() {}
    virtual void onF2() {}
    virtual void onF6() {}
    virtual void onF7() {}
    virtual void onF8() {}
    virtual void onF9() {}
    virtual void onF10() {}
    virtual void onF12();

    virtual void onActivatedAfterAnother() {}

    // Enter and Up in a field that moves on them. By default the box is cut
    // to its maximum length and the focus moves on or back by tab index; a
    // window that checks the box first does so and then calls these.
    virtual void onEnter(QWidget& field);
    virtual void onUp(QWidget& field);

    // What Ctrl+Shift+E copies: every grid of the window in its order.
    virtual QList<Grid*> gridsToCopy() const;
    // Fills grids still being filled completely, so a copy holds them whole.
    virtual void completeGrids() {}

    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void watchAdded(const QChildEvent& event);
    void watch(QWidget& widget);
    QWidget& keyTarget();
    bool previewKey(const QObject& receiver, QKeyEvent& event);
    bool isWindowKey(const QKeyEvent& event) const;
    void runWindowKey(const QKeyEvent& event);
    bool handleKey(QWidget& target, const QKeyEvent& event);
    void showFocus(QWidget& widget, bool focused);

    UiServices& m_ui;
    int m_helpContextId = 0;
    std::optional<FocusColours> m_focusColours;
    bool m_tabToEnter = false;
};

} // namespace kadrelo::ui
