/*
 * Converts between the texts and item numbers of the intake fields and the dates, content keys and
 * amounts the rules work with. Bad input comes back as an empty optional, so callers must test
 * before using a value.
 */
#include "chart/core/IntakeEntry.h"

#include "platform/text/TypedDate.h"
#include "startup/core/ComboItems.h"
#include "startup/core/Conversions.h"

using namespace Qt::StringLiterals;

namespace kadrelo::chart {

namespace {

// Limits a kind to 0 to 99 within an item number; a larger one would spill into the content code.
constexpr std::int32_t KindsPerContent = 100;

} // namespace

QString IntakeEntry::dateText() const {
    return year + u'/' + month + u'/' + day;
}

std::optional<QDate> IntakeEntry::date() const {
    return parseTypedDate(dateText());
}

// Item 1203 gives code 12 and kind 3; item 0, nothing chosen, gives code 0 and kind 0.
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

// Turns only ConversionError into an empty result; other exceptions pass through to the caller.
std::optional<Currency> amountOf(QStringView text) {
    try {
        return ValNumCur(text);
    } catch (const ConversionError&) {
        return std::nullopt;
    }
}

QString amountCaption(IntakeAmount amount) {
    switch (amount) {
    case IntakeAmount::Fee:
        return u"報酬額"_s;
    case IntakeAmount::Tax:
        return u"消費税"_s;
    case IntakeAmount::Advances:
        return u"立替額"_s;
    case IntakeAmount::Retainer:
        return u"着手金"_s;
    case IntakeAmount::Contract:
        return u"請負額"_s;
    }
    return {};
}

// Returns a reference into the entry, so it must not outlive the entry; a temporary entry would
// leave it dangling.
const QString& amountText(const IntakeEntry& entry, IntakeAmount amount) {
    switch (amount) {
    case IntakeAmount::Fee:
        return entry.fee;
    case IntakeAmount::Tax:
        return entry.tax;
    case IntakeAmount::Advances:
        return entry.advances;
    case IntakeAmount::Retainer:
        return entry.retainer;
    case IntakeAmount::Contract:
        break;
    }
    return entry.contract;
}

// Goes through IntakeAmounts in its order, so with both the tax and the contract unreadable it
// reports the tax.
std::optional<IntakeAmount> firstBadAmount(const IntakeEntry& entry) {
    for (const IntakeAmount amount : IntakeAmounts) {
        if (!TypedNumber(amountText(entry, amount)))
            return amount;
    }
    return std::nullopt;
}

} // namespace kadrelo::chart
