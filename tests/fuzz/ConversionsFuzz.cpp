// Entry text, the whole input, through the shared conversions and the
// typed-date parser. ValNum never fails; ValNumCur, ValCur, ValInt and
// ValLng fail only with a ConversionError, and give 0 whenever ValNum reads
// 0. Where they read a number they agree with ValNum, which reads the same
// characters another way: ValCur as ValNumCur, ValLng within rounding, and
// ValInt as ValLng. A date read from the text reads back the same from its
// own "yyyy/MM/dd" form.
#include "fuzz/FuzzInput.h"

#include "platform/text/TypedDate.h"
#include "startup/core/Conversions.h"

#include <cmath>
#include <optional>

using namespace kadrelo;
using namespace kadrelo::fuzz;

namespace {

template <typename Convert>
auto readOrNothing(Convert convert) -> std::optional<decltype(convert())> {
    try {
        return convert();
    } catch (const ConversionError&) {
        return std::nullopt;
    }
}

void checkNumbers(const QString& text) {
    const double number = ValNum(text);
    const auto exact = readOrNothing([&] { return ValNumCur(text); });
    const auto currency = readOrNothing([&] { return ValCur(text); });
    const auto int16 = readOrNothing([&] { return ValInt(text); });
    const auto int32 = readOrNothing([&] { return ValLng(text); });
    if (number == 0 && (currency != Currency() || int16 != 0 || int32 != 0))
        broken("a text ValNum reads as 0 converts to 0");
    if (currency && currency != exact)
        broken("ValCur reads the number ValNumCur reads");
    // A whole number below 2^31 is exact in a double; only the rounding of
    // the fraction parts them.
    if (int32 && std::abs(*int32 - number) > 0.5)
        broken("ValLng is ValNum rounded");
    if (int16 && int32 != *int16)
        broken("ValInt and ValLng agree");
}

void checkDate(const QString& text) {
    const std::optional<QDate> date = parseTypedDate(text);
    if (!date)
        return;
    if (!date->isValid())
        broken("a parsed date is a real day");
    if (parseTypedDate(date->toString(u"yyyy/MM/dd")) != date)
        broken("a parsed date reads back from its yyyy/MM/dd form");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QString text = inputText(data, size);
    checkNumbers(text);
    checkDate(text);
    return 0;
}
