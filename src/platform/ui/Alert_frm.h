// The program's message window: one text and an OK button. Results and
// refusals are reported here rather than in the system's message box.
#pragma once

#include "platform/ui/PlainKeysDialog.h"

class QLabel;
class QPushButton;

namespace kadrelo::ui {

class Alert_frm : public PlainKeysDialog {
    Q_OBJECT
public:
    explicit Alert_frm(const QString& message, QWidget* parent = nullptr);

    QLabel& messageLabel() const { return *m_message; }
    QPushButton& okButton() const { return *m_ok; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void fitMessage();

    QLabel* m_message = nullptr;
    QPushButton* m_ok = nullptr;
};

} // namespace kadrelo::ui
