// The question window: a question and two labelled choices, the first one
// chosen to begin with, and OK. Closing the window chooses the second.
#pragma once

#include "platform/ui/PlainKeysDialog.h"

class QPushButton;
class QRadioButton;

namespace kadrelo::ui {

class CaptionFrame;

class Confirm_frm : public PlainKeysDialog {
    Q_OBJECT
public:
    Confirm_frm(const QString& question, const QString& firstChoice, const QString& secondChoice,
                QWidget* parent = nullptr);

    // Which choice is selected now; after the window has gone away, the
    // answer to the question.
    bool firstChoiceSelected() const;

    CaptionFrame& frame() const { return *m_frame; }
    QRadioButton& firstChoice() const { return *m_first; }
    QRadioButton& secondChoice() const { return *m_second; }
    QPushButton& okButton() const { return *m_ok; }

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void fitTexts();

    CaptionFrame* m_frame = nullptr;
    QRadioButton* m_first = nullptr;
    QRadioButton* m_second = nullptr;
    QPushButton* m_ok = nullptr;
};

} // namespace kadrelo::ui
