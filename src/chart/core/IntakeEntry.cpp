#include "chart/core/IntakeEntry.h"

#include "platform/text/TypedDate.h"
#include "startup/core/ComboItems.h"
#include "startup/core/Conversions.h"

namespace kadrelo::chart {

namespace {

constexpr std::int32_t KindsPerContent = 100;

} // namespace

QString IntakeEntry::dateText() const {
    return year + u'/' + month + u'/' + day;
}

std::optional<QDate> IntakeEntry::date() const {
    return parseTypedDate(dateText());
}

ContentKey ContentKey::fromItem(std::int32_t bcode, std::int32_t item) {
    return {bcode, item / KindsPerContent, static_cast<std::int16_t>(item % KindsPerContent)};
}

std::int32_t ContentKey::item() const {
    return kubunItemNumber(code, kubun);
}

IntakeEntry clearedEntry(QDate workDate) {
    IntakeEntry entry;
    entry.year = QString::number(workDate.year());
    entry.month = QString::number(workDate.month());
    entry.day = QString::number(workDate.day());
    return entry;
}

std::optional<Currency> amountOf(QStringView text) {
    try {
        return ValNumCur(text);
    } catch (const ConversionError&) {
        return std::nullopt;
    }
}

} // namespace kadrelo::chart
