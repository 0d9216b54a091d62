/*
 * Runs one lookup from init to result; receiveFlg tells a pick from a cancelled opening, so an
 * empty code from a picked row still counts as picked.
 */
#include "pickers/ui/PickCode.h"

#include "pickers/ui/HelpKanji_frm.h"
#include "pickers/ui/PickerLoader.h"

namespace kadrelo::pickers {

std::optional<QString> pickCode(AppContext& app, const QString& aState, const QString& aSub) {
    HelpKanji_frm& picker = loadPicker<HelpKanji_frm>(app);
    picker.init(aState, aSub);
    picker.showModal();
    if (!picker.receiveFlg())
        return std::nullopt;
    return picker.receiveValue();
}

} // namespace kadrelo::pickers
