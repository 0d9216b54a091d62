// The Edo-style menu screen. It builds its page when it loads and on group
// clicks; a job it returns to is no longer highlighted. Ctrl+Shift+C opens
// the colour window beside it.
#pragma once

#include "shell/ui/MenuScreen.h"

namespace kadrelo::shell {

class newMenu_frm : public MenuScreen {
    Q_OBJECT

public:
    newMenu_frm(AppContext& app, TaskLauncher& launcher);

    // Image0_Click.
    void groupClick(int group) override;

    void ShowGroupPage();
    void BuildJobPage(int group);
    void ResetGroupImage(int group);

protected:
    void hiddenKey(int key) override;
};

} // namespace kadrelo::shell
