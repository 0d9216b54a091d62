/*
 * Sets up the shared code master window for the expense items: it supplies only the table, the
 * texts and the layout, and leaves all behaviour to CodeMasterWindow.
 */
#include "masters/ui/KeihiKubun_frm.h"

using namespace Qt::StringLiterals;

namespace kadrelo {

namespace {

masters::CodeMasterConfig expenseItemsConfig() {
    masters::CodeMasterConfig config;
    config.className = u"KeihiKubun_frm"_s;
    // The table and the picker kind are separate settings that name the same items; changing one
    // alone would make the picker list something other than what the window edits.
    config.table = u"Keihi"_s;
    config.pickerKind = u"Keihi"_s;
    config.caption = u"経費内容"_s;
    config.title = u"経費内容"_s;
    config.closeCaption = u"経費内容を閉じる"_s;
    config.helpToolTip = u"経費内容のヘルプを表示します　(F12)"_s;
    config.pickerToolTip = u"登録されている経費を表示します。( F6 )"_s;
    config.hint = u"Ｅｎｔｅｒキーで次の項目に進む"_s;
    config.helpContextId = 10032;
    config.blankNameMessage = u"名称が入力されていません。"_s;
    // Filled by position: one pair, then fourteen groups of four. Swapping or dropping a group
    // gives the later places to the wrong controls.
    config.layout = {{7650, 3660},
                     {2340, 180, 2640, 390},
                     {1305, 930, 1095, 285},
                     {2505, 915, 1335, 330},
                     {3930, 990, 210, 210},
                     {4320, 930, 1050, 300},
                     {5505, 930, 1050, 300},
                     {1305, 1440, 1095, 285},
                     {2505, 1425, 3750, 330},
                     {1050, 2250, 5220, 285},
                     {630, 2940, 2025, 330},
                     {2760, 2940, 1440, 330},
                     {4320, 2940, 1215, 330},
                     {5610, 2940, 1335, 330},
                     {7140, 105, 330, 330}};
    return config;
}

} // namespace

KeihiKubun_frm::KeihiKubun_frm(AppContext& app, QWidget* parent)
    : CodeMasterWindow(app, expenseItemsConfig(), parent) {}

} // namespace kadrelo
