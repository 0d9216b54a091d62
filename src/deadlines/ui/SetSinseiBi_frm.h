// The application-date window "申請日設定": commission lines chosen with
// marks in column 0 (a click moves a row through its marks, asking before
// a date already set is changed), the top date set into every chosen row,
// and the save that stores the chosen rows' dates and clears the "取消"
// rows' dates. The save stores every row in one transaction and reports
// "保存しました。" only after it ran; a database error keeps the list and
// its marks as they are.
#pragma once

#include "deadlines/ui/DateWindow.h"

namespace kadrelo {

class SetSinseiBi_frm : public deadlines::DateWindow {
    Q_OBJECT

public:
    explicit SetSinseiBi_frm(AppContext& app, QWidget* parent = nullptr);

    static constexpr int HelpContextId = 10028;

protected:
    lists::ListSource query() override;
    void ownCellClicked(int row, int col) override;
    void Save() override;

private:
    void markClicked(int row);
};

} // namespace kadrelo
