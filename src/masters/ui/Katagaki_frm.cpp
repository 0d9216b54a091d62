#include "masters/ui/Katagaki_frm.h"

using namespace Qt::StringLiterals;

namespace kadrelo {

namespace {

masters::CodeMasterSpec titlesSpec() {
    masters::CodeMasterSpec spec;
    spec.className = u"Katagaki_frm"_s;
    spec.table = u"Katagaki"_s;
    spec.pickerKind = u"Katagaki"_s;
    spec.caption = u"肩書"_s;
    spec.title = u"肩書登録"_s;
    spec.closeCaption = u"肩書登録を閉じる"_s;
    spec.helpToolTip = u"肩書登録のヘルプを表示します　(F12)"_s;
    spec.pickerToolTip = u"登録されている肩書を表示します。( F6 )"_s;
    spec.hint = u"Enterキーで次の項目に進む"_s;
    spec.helpContextId = 10036;
    // A blank title is refused without a word, and Enter on it still goes
    // on to the save button.
    spec.blankNameEntersSave = true;
    // The close button unloads the picker after the window; the close box
    // leaves it loaded.
    spec.unloadsPickerOnClose = false;
    spec.layout = {{7695, 3660},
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
    return spec;
}

} // namespace

Katagaki_frm::Katagaki_frm(AppContext& app, QWidget* parent)
    : CodeMasterWindow(app, titlesSpec(), parent) {}

} // namespace kadrelo
