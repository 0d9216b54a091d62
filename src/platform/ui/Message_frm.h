// The wait window: one line of text shown while a long step runs. It is not
// modal and has no button; the caller closes it when the step is done.
#pragma once

#include <QWidget>

class QLabel;

namespace kadrelo::ui {

class Message_frm : public QWidget {
    Q_OBJECT
public:
    explicit Message_frm(QWidget* parent = nullptr);

    // Shows the text at once, even though the caller keeps the event loop
    // busy with its work right after.
    void showMessage(const QString& message);

    QLabel& messageLabel() const { return *m_message; }

private:
    QLabel* m_message = nullptr;
};

} // namespace kadrelo::ui
