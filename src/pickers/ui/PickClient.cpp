/*
 * Both entry points run init before showing the picker, then read receiveFlg before the code.
 */
#include "pickers/ui/PickClient.h"

#include "pickers/ui/HelpTor_frm.h"
#include "pickers/ui/PickerLoader.h"

using namespace Qt::StringLiterals;

namespace kadrelo::pickers {

namespace {

HelpTor_frm& preparedPicker(AppContext& app) {
    HelpTor_frm& picker = loadPicker<HelpTor_frm>(app);
    picker.init(u"Tor"_s, QString());
    return picker;
}

std::optional<QString> pickedCode(const HelpTor_frm& picker) {
    if (!picker.receiveFlg())
        return std::nullopt;
    return picker.receiveValue();
}

} // namespace

std::optional<QString> pickClient(AppContext& app) {
    HelpTor_frm& picker = preparedPicker(app);
    picker.showModal();
    return pickedCode(picker);
}

void pickOrRegisterClient(AppContext& app, QObject& receiver,
                          std::function<void(const QString& code)> take) {
    HelpTor_frm& picker = preparedPicker(app);
    // Set before the modal wait, since the user may leave through 新規登録 during it. `take` is passed
    // without being moved because a normal pick still calls it below.
    picker.setRegisteredClientTaker(receiver, take);
    picker.showModal();
    if (const std::optional<QString> code = pickedCode(picker))
        take(*code);
}

} // namespace kadrelo::pickers
