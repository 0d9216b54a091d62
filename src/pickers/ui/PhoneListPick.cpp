/*
 * Returns a step that captures `app` by reference, so `app` must outlive it; each call fills the
 * list before showing it, and receiveFlg, not the text, decides whether a code comes back.
 */
#include "pickers/ui/PhoneListPick.h"

#include "pickers/ui/HelpTorList_frm.h"
#include "pickers/ui/PickerLoader.h"

#include <QLabel>

namespace kadrelo::pickers {

TorListPicker phoneListPicker(AppContext& app) {
    return [&app](const TorListRequest& request) -> std::optional<QString> {
        HelpTorList_frm& picker = loadPicker<HelpTorList_frm>(app);
        picker.sKubun().setText(request.heading);
        picker.init(request.sql, request.params);
        picker.showModal();
        if (!picker.receiveFlg())
            return std::nullopt;
        return picker.receiveValue();
    };
}

} // namespace kadrelo::pickers
