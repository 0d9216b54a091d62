/*
 * Works out the figures that follow from a chosen content, a fee or a start date. Each rule takes
 * the entry's texts, parses them and returns new texts, leaving the entry it was given untouched.
 * An empty optional means there is nothing to put in the box, whereas afterContentChosen always
 * returns a whole entry, unchanged if no refill is due.
 */
#include "chart/core/IntakeEntryRules.h"

#include "commission/core/ValidityEnd.h"
#include "platform/db/DbError.h"
#include "platform/text/TypedDate.h"
#include "startup/core/Conversions.h"
#include "startup/core/DisplayFormat.h"
#include "startup/core/MasterLookups.h"
#include "startup/core/TaxRates.h"

#include <limits>

using namespace Qt::StringLiterals;

namespace kadrelo::chart {

namespace {

constexpr QStringView AmountPattern = u"#,###,##0";
constexpr QStringView IntervalPattern = u"##";

Rate rateFor(const Session& session, const IntakeEntry& entry) {
    return taxRateFor(session, entry.date().value_or(session.today()));
}

// SUM returns one row even for a content without default advances; its value is then NULL.
Currency defaultAdvances(const db::Database& db, const ContentKey& content) {
    return db
        .scalar(u"SELECT SUM(Gaku) FROM BTatekae WHERE BCode = ? AND Code = ? AND Kubun = ?"_s,
                {content.bcode, content.code, content.kubun})
        .toCurrency();
}

// The sum of the amounts; nothing when one of them or the sum does not fit.
std::optional<Currency> sumOf(std::initializer_list<QStringView> texts) {
    // Two failures are caught separately: a text that amountOf cannot hold, and amounts that each
    // fit but overflow when added.
    Currency sum;
    for (QStringView text : texts) {
        const std::optional<Currency> amount = amountOf(text);
        if (!amount)
            return std::nullopt;
        try {
            sum += *amount;
        } catch (const db::DbError&) {
            return std::nullopt;
        }
    }
    return sum;
}

// Cuts a fraction off and gives 0 outside 1 to 32767: 2.9 becomes 2, while 0.5 and 40000 become 0.
// The range is tested before the cast because converting a double that does not fit an int is
// undefined.
int wholeValue(QStringView text) {
    const double value = ValNum(text);
    return value >= 1 && value <= std::numeric_limits<std::int16_t>::max() ? static_cast<int>(value)
                                                                           : 0;
}

} // namespace

IntakeEntry afterContentChosen(const Session& session, const IntakeEntry& entry,
                               const ContentKey& filledFor, bool stored) {
    const ContentKey content = ContentKey::fromItem(entry.category, entry.contentItem);
    // Equal keys return the entry as it is, so amounts the user typed over the content's defaults
    // survive passing through the combo.
    if (content == filledFor)
        return entry;
    const db::Database& db = session.db();
    IntakeEntry filled = entry;
    if (!stored) {
        const Currency fee = BNaiyoGaku(db, content.bcode, content.code, content.kubun);
        const RenewalPeriod period = BNaiyoKosin(db, content.bcode, content.code, content.kubun);
        filled.fee = formatDisplay(fee, AmountPattern);
        // Rounds where taxOnEntering truncates, so the two can differ by one: at a rate of 10
        // percent a fee of 10,005 gives 1,000.5, which is 1,001 here and 1,000 there.
        filled.tax = formatDisplay((fee * rateFor(session, entry)).roundHalfAway(), AmountPattern);
        filled.years = formatDisplay(period.kosinN, IntervalPattern);
        filled.months = formatDisplay(period.kosinT, IntervalPattern);
        filled.validFrom.clear();
        filled.validTo.clear();
    }
    const Currency advances = defaultAdvances(db, content);
    filled.advances = formatDisplay(advances, AmountPattern);
    // A stored intake keeps what was received and agreed: a retainer slip
    // and the contract of its estimate and commission change only by typing.
    if (!stored) {
        filled.retainer.clear();
        filled.contract.clear();
    }
    // Summed from the box texts, so it has to come after the advances are filled; for a stored
    // intake it takes in the fee and tax that were kept. A sum that cannot be formed empties the
    // box.
    const std::optional<Currency> total = sumOf({filled.fee, filled.tax, filled.advances});
    filled.total = total ? formatDisplay(*total, AmountPattern) : QString();
    return filled;
}

std::optional<QString> taxOnEntering(const Session& session, const IntakeEntry& entry) {
    const std::optional<Currency> fee = amountOf(entry.fee);
    // The fee is tested before any rate is looked up.
    if (!fee || *fee <= Currency())
        return std::nullopt;
    return (*fee * rateFor(session, entry)).truncate().toString();
}

std::optional<QString> totalOnEnter(const IntakeEntry& entry) {
    // On failure the caller gets nothing and the old total can stay, unlike afterContentChosen,
    // which blanks it.
    const std::optional<Currency> total = sumOf({entry.fee, entry.tax, entry.advances});
    if (!total)
        return std::nullopt;
    return total->toString();
}

std::optional<QString> validityEnd(QStringView start, QStringView years, QStringView months) {
    const std::optional<QDate> from = parseTypedDate(start);
    if (!from)
        return std::nullopt;
    // An interval that wholeValue cannot use arrives as 0 and so counts as not given. A start of
    // 2008/01/12 with 1 year ends on 2009/01/11.
    const std::optional<QDate> end =
        commission::proposedValidityEnd(*from, wholeValue(years), wholeValue(months));
    if (!end)
        return std::nullopt;
    return formatDisplay(*end, u"yyyy/mm/dd");
}

} // namespace kadrelo::chart
