// How the on-screen kana pad and keyboard type into an entry box (a line
// edit, an editable combo box or a multi-line box): a text is appended at
// the end of the box's text, wherever its caret stood, and the caret is
// then put at the end; keystrokes go to the box after it has been given
// the focus. A box that cannot take text (a combo box without an edit
// part) is left alone.
#pragma once

#include "pickers/core/KanaTextAction.h"
#include "pickers/ui/KeyDelivery.h"

#include <QString>

class QWidget;

namespace kadrelo::pickers {

// The box's length limit still holds: a line edit keeps what fits.
void appendToBox(QWidget& box, const QString& text);
void caretToEnd(QWidget& box);

// The box gets the focus, then the strokes.
void sendToBox(KeyDelivery& delivery, QWidget& box, const KeyStrokes& strokes, KanaInput input);

// Appends the action's text, sends its key (pressed and released), or puts
// the caret at the end.
void applyTextAction(KeyDelivery& delivery, QWidget& box, const TextAction& action);

} // namespace kadrelo::pickers
