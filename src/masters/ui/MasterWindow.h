// What every master window shares beyond the work window: the session and
// services it runs on, the back colour and focus colours of the office's
// settings, the window's help page, the steps that touch the database
// (an engine error or a value that does not fit ends the step and is
// reported in the message window, and the program goes on), and the
// unloading of the code and name picker when the window closes.
#pragma once

#include "platform/ui/WorkWindow.h"

#include <cstdint>
#include <functional>

namespace kadrelo {
struct AppContext;
}

namespace kadrelo::db {
class Database;
}

namespace kadrelo::masters {

struct SaveOutcome;

class MasterWindow : public ui::WorkWindow {
    Q_OBJECT

public:
    MasterWindow(AppContext& app, int helpContextId, QWidget* parent = nullptr);

protected:
    AppContext& app() const { return m_app; }
    db::Database& db() const;

    // Runs one step of a command; false when an error ended it.
    bool runStep(const std::function<void()>& step);
    // After a save that wrote its row: tells of a key that already existed
    // and of a code moved to the next free one, which showCode first puts
    // on the screen.
    void reportSaved(const SaveOutcome& outcome, const std::function<void(std::int32_t)>& showCode);

    // The titles window leaves the picker to its close button.
    void setUnloadsPickerOnClose(bool on) { m_unloadsPickerOnClose = on; }
    // Closes the window through its frame, as its close button does.
    void closeWindow();
    void unloadCodePicker();

    void closeEvent(QCloseEvent* event) override;

private:
    AppContext& m_app;
    bool m_unloadsPickerOnClose = true;
};

} // namespace kadrelo::masters
