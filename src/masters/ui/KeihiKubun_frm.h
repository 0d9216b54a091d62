// The expense-items master "経費内容": the kinds of expense (table Keihi),
// the items of the expense lines of estimates and commissions.
#pragma once

#include "masters/ui/CodeMasterWindow.h"

namespace kadrelo {

class KeihiKubun_frm : public masters::CodeMasterWindow {
    Q_OBJECT

public:
    explicit KeihiKubun_frm(AppContext& app, QWidget* parent = nullptr);
};

} // namespace kadrelo
