// The screen-scale window "画面サイズ": the factor every window opened later
// is scaled by. A factor above 0 and at most 1, confirmed by leaving the
// box or by "設定", is stored as typed and the window closes; any other
// text empties the box. The box shows the stored factor each time it takes
// the focus.
#pragma once

#include "startup/ui/AppWindow.h"
#include "startup/ui/TaskWindow.h"

class QLineEdit;
class QPushButton;

namespace kadrelo {

class ScreenSize_frm : public AppWindow, public TaskWindow {
    Q_OBJECT

public:
    explicit ScreenSize_frm(AppContext& app, QWidget* parent = nullptr);

    // Puts the focus into the box, which then shows the stored factor.
    void init(const TaskArgument& argument) override;

    QLineEdit& ebox() const { return *m_ebox; }
    QPushButton& setButton() const { return *m_set; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Converts full-width digits; false (and the box emptied) out of range.
    bool acceptTyped();
    void confirm();

    QLineEdit* m_ebox = nullptr;
    QPushButton* m_set = nullptr;
    QString m_savedScale;
};

} // namespace kadrelo
