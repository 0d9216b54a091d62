#include "masters/ui/Katagaki_frm.h"

using namespace Qt::StringLiterals;

namespace kadrelo {

namespace {

masters::CodeMasterConfig titlesConfig() {
    masters::CodeMasterConfig config;
    config.className = u"Katagaki_frm"_s;
    config.table = u"Katagaki"_s;
    config.pickerKind = u"Katagaki"_s;
    config.caption = u"肩書"_s;
    config.title = u"肩書登録"_s;
    config.closeCaption = u"肩書登録を閉じる"_s;
    config.helpToolTip = u"肩書登録のヘルプを表示します　(F12)"_s;
    config.pickerToolTip = u"登録されている肩書を表示します。( F6 )"_s;
    config.hint = u"Enterキーで次の項目に進む"_s;
    config.helpContextId = 10036;
    // A blank title is refused without a word, and Enter on it still goes
    // on to the save button.
    config.blankNameEntersSave = true;
    // The close button unloads the picker after the window; the close box
    // leaves it loaded.
    config.unloadsPickerOnClose = false;
    config.layout = {{7695, 3660},
                     {2265, 270, 2640, 390},
                     {1230, 1020, 1095, 285},
                     {2430, 1005, 1335, 330},
                     {3855, 1080, 210, 210},
                     {4215, 1020, 1110, 300},
                     {5580, 1005, 1110, 300},
                     {1230, 1530, 1095, 285},
                     {2430, 1515, 3750, 330},
                     {975, 2340, 5220, 285},
                     {465, 3030, 2190, 330},
                     {2835, 3030, 1500, 330},
                     {4515, 3030, 1290, 330},
                     {5985, 3030, 1335, 330},
                     {7275, 150, 330, 330}};
    return config;
}

} // namespace

Katagaki_frm::Katagaki_frm(AppContext& app, QWidget* parent)
    : CodeMasterWindow(app, titlesConfig(), parent) {}

} // namespace kadrelo
