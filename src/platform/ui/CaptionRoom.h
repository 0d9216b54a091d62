// Room for a control's fixed text. The windows were designed with a
// proportional face whose kana are narrower than those of the faces that
// stand in for it here, so a caption, a check box or a button sized to the
// design can be a few pixels too narrow for its own text. Such a control
// grows, away from the side its text is aligned to, until its text shows
// whole; free texts (value labels with a frame, wrapped notes) are left as
// placed.
#pragma once

#include <QRect>

class QWidget;

namespace kadrelo::ui {

// The place at which the control, in its present font, shows its text whole.
QRect placeShowingCaption(const QWidget& control, const QRect& placed);

} // namespace kadrelo::ui
