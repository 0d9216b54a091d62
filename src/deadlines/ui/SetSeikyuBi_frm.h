// The billing-date list "請求日一覧表": commission lines by billing state,
// intake, commission, approval and billing dates and business, each with
// its state, amounts, dates and its client's closing day, and the totals
// row. It writes nothing; F8 exports the list and F9 prints it through the
// template "請求日一覧".
#pragma once

#include "deadlines/ui/DateWindow.h"

namespace kadrelo {

class SetSeikyuBi_frm : public deadlines::DateWindow {
    Q_OBJECT

public:
    explicit SetSeikyuBi_frm(AppContext& app, QWidget* parent = nullptr);

    static constexpr int HelpContextId = 10053;

protected:
    lists::ListSource query() override;
};

} // namespace kadrelo
