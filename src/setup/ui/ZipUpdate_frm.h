// The postal-code dictionary update "郵便番号辞書更新": a window of its own,
// opened from the menu screen by Ctrl+Shift+Y. The user picks the published
// archive (or the dictionary file already extracted) and starts the update,
// which replaces every postal code at once or keeps the old ones.
#pragma once

#include "startup/ui/AppWindow.h"
#include "startup/ui/TaskWindow.h"

class QCheckBox;
class QLabel;
class QPushButton;

namespace kadrelo {

class ZipUpdate_frm : public AppWindow, public TaskWindow {
    Q_OBJECT

public:
    explicit ZipUpdate_frm(AppContext& app, QWidget* parent = nullptr);

    // The menu screen shows the window without preparing it.
    void init(const TaskArgument&) override {}

    QLabel& sNewZip() const { return *m_sNewZip; }
    QCheckBox& optKaitou() const { return *m_optKaitou; }
    QPushButton& browseButton() const { return *m_browse; }
    QPushButton& startButton() const { return *m_start; }

protected:
    void onF1() override { ZipStart(); }
    void onF10() override { ZipBrowse(); }
    // The window has no help page.
    void onF12() override {}
    void keyPressEvent(QKeyEvent* event) override;

private:
    void ZipBrowse();
    void ZipStart();

    QLabel* m_sNewZip = nullptr;
    QCheckBox* m_optKaitou = nullptr;
    QPushButton* m_browse = nullptr;
    QPushButton* m_start = nullptr;
};

} // namespace kadrelo
