// The print-settings window "印刷設定": preview before printing or print
// directly, invoices for window envelopes, and the kind of business on
// invoices and estimates. "設定" stores the three and closes the window;
// "閉じる" closes it without writing. Opened from the menu bar it shows the
// print mode in force (its init with gPreview); from the icon menu, the
// stored one.
#pragma once

#include "startup/ui/AppWindow.h"
#include "startup/ui/TaskWindow.h"

class QCheckBox;
class QPushButton;
class QRadioButton;

namespace kadrelo::output {

class PrtStateSet_frm : public AppWindow, public TaskWindow {
    Q_OBJECT

public:
    explicit PrtStateSet_frm(AppContext& app, QWidget* parent = nullptr);

    static constexpr int HelpContextId = 10060;

    // A 16-bit aState: "プレビュー後印刷" when not 0, else "直接印刷".
    void init(const TaskArgument& argument) override;

    QRadioButton& option1() const { return *m_option1; }
    QRadioButton& option2() const { return *m_option2; }
    QCheckBox& check1() const { return *m_check1; }
    QCheckBox& check2() const { return *m_check2; }
    QPushButton& closeButton() const { return *m_close; }
    QPushButton& saveButton() const { return *m_save; }

private:
    void showStored();
    void saveAndClose();

    QRadioButton* m_option1 = nullptr;
    QRadioButton* m_option2 = nullptr;
    QCheckBox* m_check1 = nullptr;
    QCheckBox* m_check2 = nullptr;
    QPushButton* m_close = nullptr;
    QPushButton* m_save = nullptr;
};

} // namespace kadrelo::output
