#include "platform/ui/ShiftJisLineEdit.h"

#include "platform/text/ShiftJis.h"

#include <QFocusEvent>

namespace kadrelo::ui {

ShiftJisLineEdit::ShiftJisLineEdit(QWidget* parent) : QLineEdit(parent) {}

void ShiftJisLineEdit::cutToMaxBytes() {
    if (m_maxBytes <= 0)
        return;
    const QString cut = leftShiftJisBytes(text(), m_maxBytes);
    if (cut != text())
        setText(cut);
}

void ShiftJisLineEdit::focusOutEvent(QFocusEvent* event) {
    // A context menu taking the focus for a moment is not leaving the box.
    if (event->reason() != Qt::PopupFocusReason)
        cutToMaxBytes();
    QLineEdit::focusOutEvent(event);
}

void CutMaxLen(QWidget& box) {
    if (auto* limited = qobject_cast<ShiftJisLineEdit*>(&box))
        limited->cutToMaxBytes();
}

} // namespace kadrelo::ui
