/*
 * Sets up the shared code master window for the advance items: the table, texts and layout are
 * given here, and CodeMasterWindow does the work.
 */
#include "masters/ui/TatekaeKubun_frm.h"

using namespace Qt::StringLiterals;

namespace kadrelo {

namespace {

masters::CodeMasterConfig advanceItemsConfig() {
    masters::CodeMasterConfig config;
    config.className = u"TatekaeKubun_frm"_s;
    config.table = u"Tatekae"_s;
    config.pickerKind = u"Tatekae"_s;
    config.caption = u"立替金"_s;
    config.title = u"立替金内容"_s;
    config.closeCaption = u"立替金内容を閉じる"_s;
    config.helpToolTip = u"立替金内容のヘルプを表示します　(F12)"_s;
    config.pickerToolTip = u"登録されている立替金を表示します。( F6 )"_s;
    config.hint = u"Ｅｎｔｅｒキーで次の項目に進む"_s;
    config.helpContextId = 10031;
    // Worded for this window alone, so a change here does not reach the other code masters.
    config.blankNameMessage = u"立替金名が入力されていません。"_s;
    // The values go by position, first a pair and then fourteen groups of four, so their order
    // must be kept. The last group ends at 7155 + 330 = 7485, inside the width of 7620.
    config.layout = {{7620, 3690},
                     {2310, 345, 2640, 390},
                     {1275, 1095, 1095, 285},
                     {2475, 1080, 1335, 330},
                     {3900, 1155, 210, 210},
                     {4290, 1095, 1050, 300},
                     {5475, 1095, 1050, 300},
                     {1275, 1605, 1095, 285},
                     {2475, 1590, 3750, 330},
                     {1020, 2415, 5220, 285},
                     {450, 3105, 2175, 330},
                     {2760, 3105, 1545, 330},
                     {4440, 3105, 1215, 330},
                     {5790, 3105, 1335, 330},
                     {7155, 75, 330, 330}};
    return config;
}

} // namespace

// The settings are built anew for each window and handed to the base class, so this class keeps no
// state of its own.
TatekaeKubun_frm::TatekaeKubun_frm(AppContext& app, QWidget* parent)
    : CodeMasterWindow(app, advanceItemsConfig(), parent) {}

} // namespace kadrelo
