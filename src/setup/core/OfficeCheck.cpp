/*
 * Tests the required entries one by one and stops at the first that fails, so the user gets one
 * message and one box at a time.
 */
#include "setup/core/OfficeCheck.h"

#include "platform/text/Kana.h"
#include "startup/core/Conversions.h"

using namespace Qt::StringLiterals;

namespace kadrelo::setup {

std::optional<OfficeRefusal> KaisyaCheck(const OfficeEntry& entry) {
    // Takes only boxes of the array; ZeiHizukeBox and ZenZeiBox lie past its end.
    const auto blank = [&](OfficeBox box) { return !HasValue(entry.ebox[box]); };
    if (blank(KaisyaBox))
        return OfficeRefusal{KaisyaBox, u"事務所名が入力されていません。"_s};
    if (blank(DaihyoBox))
        return OfficeRefusal{DaihyoBox, u"代表者名が入力されていません。"_s};
    if (blank(SyozokuBox))
        return OfficeRefusal{SyozokuBox, u"所属会名が入力されていません。"_s};
    // Full-width digits count as typed half-width.
    if (ValNum(toHalfWidth(entry.ebox[ZeirituBox])) == 0)
        return OfficeRefusal{ZeirituBox, u"消費税率が入力されていません。"_s};
    if (blank(TelBox))
        return OfficeRefusal{TelBox, u"電話番号が入力されていません。"_s};
    return std::nullopt;
}

} // namespace kadrelo::setup
