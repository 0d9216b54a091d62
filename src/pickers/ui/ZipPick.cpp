/*
 * Runs the postal-code picker modally and turns its received values into a result, or nullopt when
 * its receive flag is not set. Both ways call init() first, because the picker may be an instance
 * kept from an earlier use.
 */
#include "pickers/ui/ZipPick.h"

#include "pickers/ui/HelpYubin_frm.h"
#include "pickers/ui/PickerLoader.h"

#include <QLineEdit>

namespace kadrelo::pickers {

std::optional<ZipRow> pickZip(AppContext& app) {
    HelpYubin_frm& picker = loadPicker<HelpYubin_frm>(app);
    picker.init();
    picker.showModal();
    if (!picker.receiveFlg())
        return std::nullopt;
    return ZipRow{picker.receiveValue1(), picker.receiveValue2(), picker.receiveValue3(),
                  picker.receiveValue4()};
}

YubinPicker townPicker(AppContext& app) {
    // Holds a reference to app, which must outlive the returned function.
    return [&app](const QString& yubin) -> std::optional<ZipAddress> {
        HelpYubin_frm& picker = loadPicker<HelpYubin_frm>(app);
        picker.init();
        picker.Yubinkensaku().setText(yubin);
        picker.Btn_Click();
        picker.showModal();
        if (!picker.receiveFlg())
            return std::nullopt;
        return ZipAddress{picker.receiveValue2(), picker.receiveValue3(), picker.receiveValue4()};
    };
}

} // namespace kadrelo::pickers
