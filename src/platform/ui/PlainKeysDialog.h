// The base of the message and question windows: a dialog with only a close
// box that handles no keys of its own. Escape does not close it (neither
// window has a cancel button) and Enter presses only a focused button, never
// a default one, so the user ends it by a button or by the close box.
#pragma once

#include <QDialog>

namespace kadrelo::ui {

class PlainKeysDialog : public QDialog {
    Q_OBJECT
public:
    explicit PlainKeysDialog(QWidget* parent);

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

} // namespace kadrelo::ui
