// The commission list "受託一覧": commission lines by client, business and
// commission date with their totals, dates and renewal mark, closed by a
// totals row. A click on a commission number opens that commission. No
// menu command opens it; the launcher knows it by its class name.
#pragma once

#include "lists/ui/ListWindow.h"

namespace kadrelo {

class JutakuList_frm : public lists::ListWindow {
    Q_OBJECT

public:
    explicit JutakuList_frm(AppContext& app, QWidget* parent = nullptr);

protected:
    lists::ListSource query(const lists::CaseFilter& filter) override;
    void rowClicked(int row, int col) override;
    void ExportList() override;
    void PrintList() override;
};

} // namespace kadrelo
