/*
 * Carries out pad clicks on a Qt entry box, either by changing its text directly or by handing
 * keystrokes to a KeyDelivery. applyTextAction sends each kind of action down one of these ways.
 * The box's type is found at run time, with line edits and combo boxes handled alike through
 * lineEditOf.
 */
#include "pickers/ui/BoxTyping.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace kadrelo::pickers {

namespace {

// The line edit that holds the box's text, if the box is one or has one.
QLineEdit* lineEditOf(QWidget& box) {
    if (auto* edit = qobject_cast<QLineEdit*>(&box))
        return edit;
    // Null for a combo box that isn't editable; the callers' later casts then fail too, and the
    // box stays unchanged.
    if (auto* combo = qobject_cast<QComboBox*>(&box))
        return combo->lineEdit();
    return nullptr;
}

} // namespace

void appendToBox(QWidget& box, const QString& text) {
    if (QLineEdit* edit = lineEditOf(box)) {
        edit->setText(edit->text() + text);
    } else if (auto* plain = qobject_cast<QPlainTextEdit*>(&box)) {
        // insertPlainText writes at the caret and replaces a selection, so moving to the end first
        // both places the text and drops any selection.
        plain->moveCursor(QTextCursor::End);
        plain->insertPlainText(text);
    } else if (auto* rich = qobject_cast<QTextEdit*>(&box)) {
        rich->moveCursor(QTextCursor::End);
        rich->insertPlainText(text);
    }
    caretToEnd(box);
}

void caretToEnd(QWidget& box) {
    if (QLineEdit* edit = lineEditOf(box))
        edit->setCursorPosition(static_cast<int>(edit->text().size()));
    else if (auto* plain = qobject_cast<QPlainTextEdit*>(&box))
        plain->moveCursor(QTextCursor::End);
    else if (auto* rich = qobject_cast<QTextEdit*>(&box))
        rich->moveCursor(QTextCursor::End);
}

void sendToBox(KeyDelivery& delivery, QWidget& box, const KeyStrokes& strokes, KanaInput input) {
    // A voicing mark with no kana to act on gives an empty batch; returning here leaves the focus
    // where it was.
    if (strokes.empty())
        return;
    box.setFocus();
    delivery.deliver(box, strokes, input);
}

void applyTextAction(KeyDelivery& delivery, QWidget& box, const TextAction& action) {
    switch (action.kind) {
    case TextAction::Kind::Append:
        appendToBox(box, action.text);
        break;
    case TextAction::Kind::SendKey:
        // Editing keys read the same under either input.
        sendToBox(delivery, box, keyStroke(action.vk), KanaInput::Romaji);
        break;
    case TextAction::Kind::CaretToEnd:
        caretToEnd(box);
        break;
    }
}

} // namespace kadrelo::pickers
