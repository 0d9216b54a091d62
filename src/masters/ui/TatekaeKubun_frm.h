// The advance-items master "立替金内容": the kinds of amount the office pays
// out on a client's behalf (table Tatekae), the items of the advance lines
// of estimates, commissions and the business contents' default advances.
#pragma once

#include "masters/ui/CodeMasterWindow.h"

namespace kadrelo {

class TatekaeKubun_frm : public masters::CodeMasterWindow {
    Q_OBJECT

public:
    explicit TatekaeKubun_frm(AppContext& app, QWidget* parent = nullptr);
};

} // namespace kadrelo
