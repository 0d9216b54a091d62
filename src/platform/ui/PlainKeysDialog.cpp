// A focused push button takes Enter and Space itself. What reaches the
// dialog is a key pressed on another control: QDialog would then reject on
// Escape and press its default button on Enter, and both are taken here.
#include "platform/ui/PlainKeysDialog.h"

#include "platform/ui/DialogLook.h"

#include <QKeyEvent>

namespace kadrelo::ui {

PlainKeysDialog::PlainKeysDialog(QWidget* parent) : QDialog(parent) {
    useCloseOnlyFrame(*this);
}

void PlainKeysDialog::keyPressEvent(QKeyEvent* event) {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter || event->matches(QKeySequence::Cancel)) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

} // namespace kadrelo::ui
