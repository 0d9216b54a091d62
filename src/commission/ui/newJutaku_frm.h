// The commission window "受託入力": the commission configuration of the
// line-entry window. Besides `init` it opens on a client's commission
// (`EtcExec`), on the commission of an intake (`JExec`), and after the
// client chart's transfer it creates the chosen intake lines' commissions
// (`Exec`). The shown line's status tells whether its invoice was issued
// and what was paid on it.
#pragma once

#include "commission/ui/LineEntryWindow.h"

namespace kadrelo {

class newJutaku_frm : public commission::LineEntryWindow {
    Q_OBJECT

public:
    explicit newJutaku_frm(AppContext& app, QWidget* parent = nullptr);

    static constexpr int HelpContextId = 10019;

    using LineEntryWindow::init;
    void EtcExec(std::int32_t aTorCode, std::int32_t aDno);
    void JExec(std::int32_t aTorCode, std::int32_t aUDno, std::int32_t aMDno, std::int32_t aJDno);

    void enter(const TaskEntry& entry) override;

protected:
    void showLineStatus(const commission::StoredLine& line) override;
};

} // namespace kadrelo
