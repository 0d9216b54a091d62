// The titles master "肩書登録": the titles of a client's contact person
// (table Katagaki), offered by the client register's title combo.
#pragma once

#include "masters/ui/CodeMasterWindow.h"

namespace kadrelo {

class Katagaki_frm : public masters::CodeMasterWindow {
    Q_OBJECT

public:
    explicit Katagaki_frm(AppContext& app, QWidget* parent = nullptr);
};

} // namespace kadrelo
