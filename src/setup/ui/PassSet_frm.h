// The password window "パスワード設定": the old password confirmed with
// Enter, the new one saved with F10 or "保存(F10)", after which the window
// always closes. The new password is stored only as its hash.
#pragma once

#include "startup/ui/AppWindow.h"
#include "startup/ui/TaskWindow.h"

#include <array>

class QLineEdit;
class QPushButton;

namespace kadrelo {

namespace ui {
class ClickableImage;
}

class PassSet_frm : public AppWindow, public TaskWindow {
    Q_OBJECT

public:
    explicit PassSet_frm(AppContext& app, QWidget* parent = nullptr);

    static constexpr int HelpContextId = 10059;

    // Reads the stored password; both boxes stay empty.
    void init(const TaskArgument& argument) override;

    // ebox(0) the old password, ebox(1) the new one.
    QLineEdit& ebox(int index) const { return *m_ebox.at(index); }
    QPushButton& closeButton() const { return *m_close; }
    QPushButton& saveButton() const { return *m_save; }

protected:
    void onF10() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void oldPasswordEntered();
    void PassSetSave();

    std::array<QLineEdit*, 2> m_ebox{};
    QPushButton* m_close = nullptr;
    QPushButton* m_save = nullptr;
    ui::ClickableImage* m_help = nullptr;
    QString m_stored;
};

} // namespace kadrelo
