// The intake list "受付一覧": intake lines by client, business and intake
// date, with the estimate, commission and payment slip made from each. A
// click on a number opens the chart, the client register, the estimate,
// the commission or the slip on it.
#pragma once

#include "lists/ui/ListWindow.h"

namespace kadrelo {

class UketukeList_frm : public lists::ListWindow {
    Q_OBJECT

public:
    explicit UketukeList_frm(AppContext& app, QWidget* parent = nullptr);

    static constexpr int HelpContextId = 10015;

protected:
    lists::ListSource query(const lists::CaseFilter& filter) override;
    void rowClicked(int row, int col) override;
    void ExportList() override;
    void PrintList() override;
};

} // namespace kadrelo
