// The modern menu screen. It rebuilds its page at every activation and keeps
// the job last pointed at or opened highlighted when it returns. It adds
// the missing fixed rows of withholding categories and qualifications each
// time it loads. Ctrl+Shift+Y opens the postal-code dictionary update.
#pragma once

#include "shell/ui/MenuScreen.h"

namespace kadrelo::shell {

class menu_frm : public MenuScreen {
    Q_OBJECT

public:
    menu_frm(AppContext& app, TaskLauncher& launcher);

    // Image0_Click.
    void groupClick(int group) override;

    void ShowGroupPage();
    void BuildJobPage();

protected:
    void hiddenKey(int key) override;
    void onActivated() override;
};

} // namespace kadrelo::shell
