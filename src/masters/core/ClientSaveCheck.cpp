/*
 * Judges an entered client by its texts alone, without touching the database. The checks stop at
 * the first failure, so the user gets one message and one box at a time. closingDay serves twice:
 * as a test here and as the value the client store writes.
 */
#include "masters/core/ClientSaveCheck.h"

#include "masters/core/CodeRange.h"
#include "platform/text/Blanks.h"
#include "startup/core/Conversions.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace kadrelo::masters {

namespace {

bool phoneMissing(const ClientEntry& entry) {
    return trimBlanks(entry.tel2).isEmpty() ||
           (trimBlanks(entry.tel0).isEmpty() && trimBlanks(entry.tel1).isEmpty());
}

} // namespace

std::optional<std::int16_t> closingDay(QStringView typed) {
    // The range is tested before rounding, so 0.6 is refused although it would round to 1, and
    // 31.4 is refused too; 2.5 passes and gives 2.
    const double day = ValNum(typed);
    if (day < 1 || day > MonthEndClosingDay)
        return std::nullopt;
    // Rounded half to even, as the Integer field takes a number.
    return static_cast<std::int16_t>(std::nearbyint(day));
}

std::optional<ClientRefusal> checkClient(const ClientEntry& entry) {
    if (ValNum(entry.code) == 0)
        return ClientRefusal{ClientField::Code, u"コードが入力されていません。"_s};
    if (!validCode(entry.code, u"Tor"))
        return ClientRefusal{ClientField::Code, codeRangeMessage(u"Tor")};
    if (trimBlanks(entry.namae).isEmpty())
        return ClientRefusal{ClientField::Name, u"名前が入力されていません。"_s};
    if (phoneMissing(entry))
        return ClientRefusal{ClientField::Phone, u"電話番号が入力されていません。"_s};
    // Zero is reported as a missing day; the range message further down is left for values such as
    // 32 or 0.5.
    if (ValNum(entry.sime) == 0)
        return ClientRefusal{ClientField::ClosingDay, u"締日が入力されていません。"_s};
    if (!closingDay(entry.sime))
        return ClientRefusal{
            ClientField::ClosingDay,
            u"締日は 1 から %1 までの数で入力して下さい。"_s.arg(MonthEndClosingDay)};
    return std::nullopt;
}

} // namespace kadrelo::masters
