// What every master window adds to the application window: the report of
// a save that wrote its row (a key that existed, a code moved to the next
// free one) and the unloading of the code and name picker when the window
// closes.
#pragma once

#include "startup/ui/AppWindow.h"

#include <cstdint>
#include <functional>

namespace kadrelo::masters {

struct SaveOutcome;

class MasterWindow : public AppWindow {
    Q_OBJECT

public:
    MasterWindow(AppContext& app, int helpContextId, QWidget* parent = nullptr);

protected:
    // After a save that wrote its row: tells of a key that already existed
    // and of a code moved to the next free one, which showCode first puts
    // on the screen.
    void reportSaved(const SaveOutcome& outcome, const std::function<void(std::int32_t)>& showCode);

    // The titles window leaves the picker to its close button.
    void setUnloadsPickerOnClose(bool on) { m_unloadsPickerOnClose = on; }
    void unloadCodePicker();

    void closeEvent(QCloseEvent* event) override;

private:
    bool m_unloadsPickerOnClose = true;
};

} // namespace kadrelo::masters
