// The saved-layout picker "DMシール一覧": every label-sheet layout ever
// saved, by number, with its sheet size, remark and whether it is the
// layout in use ("選択" 1). A click or Enter picks a layout and hands back
// its number; Esc and the close box end the wait without a pick.
#pragma once

#include "pickers/ui/PickerDialog.h"

namespace kadrelo::output {

class HelpDMlist_frm : public pickers::PickerDialog {
    Q_OBJECT

public:
    explicit HelpDMlist_frm(AppContext& app, QWidget* parent = nullptr);

    static QString windowClassName();

    // The heading row, then the saved layouts.
    void init();

private:
    void SetListHeader();
    void FillLayoutList();
};

} // namespace kadrelo::output
