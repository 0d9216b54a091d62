// The address-label window "DM" ("DM発行"): the user names the label of the
// first sheet at which printing starts (row from the top, column from the
// left), so a partly used sheet can be fed again, and "印刷" prints one
// label for each client in TempDM after the printer choice, on the printer
// or in the preview. The window stays open after a run and keeps its
// start place; the list windows refill TempDM and bring it forward.
#pragma once

#include "output/core/PB.h"
#include "platform/print/DrawingTarget.h"
#include "startup/ui/AppWindow.h"
#include "startup/ui/TaskWindow.h"

#include <memory>

class QPushButton;

namespace kadrelo::ui {
class ShiftJisLineEdit;
}

namespace kadrelo::output {

class DMPublish_frm : public AppWindow, public TaskWindow {
    Q_OBJECT

public:
    explicit DMPublish_frm(AppContext& app, QWidget* parent = nullptr);
    ~DMPublish_frm() override;

    void init(const TaskArgument& argument) override;

    ui::ShiftJisLineEdit& startRow() const { return *m_startRow; }
    ui::ShiftJisLineEdit& startColumn() const { return *m_startColumn; }
    QPushButton& printButton() const { return *m_print; }
    QPushButton& cancelButton() const { return *m_cancel; }

protected:
    // The window has no help page and handles no function key.
    void onF12() override {}

private:
    void printLabels();

    PB m_pb;
    // The sheets' target of the run under way: the printer or the preview.
    std::unique_ptr<print::DrawingTarget> m_target;
    ui::ShiftJisLineEdit* m_startRow = nullptr;
    ui::ShiftJisLineEdit* m_startColumn = nullptr;
    QPushButton* m_print = nullptr;
    QPushButton* m_cancel = nullptr;
};

} // namespace kadrelo::output
