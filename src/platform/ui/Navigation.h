// The keyboard behaviour every entry window shares: Enter moves to the next
// field by tab index and Up to the previous one, a box reached this way has
// its whole text selected, Tab may stand for Enter and Shift+Tab for Up, and
// the screen-clear command empties every box.
#pragma once

#include <QString>

class QWidget;

namespace kadrelo::ui {

// Key codes and shift states as the key handlers pass them.
inline constexpr int KeyTab = 9;
inline constexpr int KeyReturn = 13;
inline constexpr int KeyUp = 38;
inline constexpr int ShiftMask = 1;
inline constexpr int CtrlMask = 2;
inline constexpr int AltMask = 4;

// Enter in the field with `tabIndex`: the next eligible, reachable field
// takes the focus, a text box with its whole text selected. When no field
// qualifies the focus stays where it is.
void FocusNext(QWidget& window, int tabIndex);
// Up: as FocusNext towards the first field, never wrapping to the last.
void FocusPrev(QWidget& window, int tabIndex);
// The control at `position` in the window's controls takes the focus.
void FocusCtl(QWidget& window, int position);

// The box takes the focus with its whole text selected.
void FocusSelect(QWidget& box);
// The box's whole text is selected; the focus does not move.
void SelectAll(QWidget& box);

// Every text box of the window emptied, every combo box without selection;
// item lists and all other controls stay as they are.
void FormClear(QWidget& window);

// Tab with Shift alone gives Up, Tab with any other shift state Enter;
// other keys are returned unchanged.
int TabToEnter(int keyCode, int shiftState);

// True when the control is an element of a control array.
bool IsCtlArray(const QWidget& control);
// The position among the window's controls of the first one with this name
// and tab index; -1 when none.
int FindCtlIndex(const QWidget& window, const QString& name, int tabIndex);

} // namespace kadrelo::ui
