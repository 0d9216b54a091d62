/*
 * Compares line entry windows at rest with the database and describes the first difference found.
 * shownLineFault picks the windows that can be compared, and lineFault does the comparing: it
 * looks the shown line up by its number and line, then checks the amounts through AmountFields and
 * last the date. Nothing is written, and the search ends at the first fault, so later windows may
 * hold further ones.
 */
#include "ShownLineCheck.h"

#include "commission/core/LineKind.h"
#include "commission/ui/LineEntryWindow.h"
#include "platform/text/TypedDate.h"
#include "platform/ui/ShiftJisLineEdit.h"
#include "startup/core/Conversions.h"

#include <QLineEdit>

using namespace Qt::StringLiterals;

namespace kadrelo::sequences {

namespace {

using namespace commission;

struct ShownField {
    LineBox box;
    const char16_t* field; // the stored amount, in yen
};

// Pairs a box with the column holding its amount; lineFault walks this table, so a pair added here
// is compared with no other change.
const ShownField AmountFields[] = {
    {FeeBox, u"Hosyuu"},        {FeeTaxBox, u"Zei"},
    {AdvancesBox, u"Tatekae"},  {ExpensesBox, u"Keihi"},
    {ExpenseTaxBox, u"KZei"},   {NonTaxableBox, u"NZKeihi"},
    {ContractBox, u"IraiGaku"}, {WithholdingBox, u"Gensen"},
    {DiscountBox, u"Nebiki"},   {DiscountTaxBox, u"NebikiZei"},
};

QString lineFault(Session& session, const LineEntryWindow& window) {
    const LineTraits& traits = traitsOf(window.kind());
    const LineEntryScreen& screen = window.screen();
    const QString number = screen.uebox[NumberBox]->text();
    // The table name depends on the window's kind and cannot be a bound parameter, so it is put
    // into the text; the number and line are bound.
    const db::Recordset stored = session.db().query(
        u"SELECT * FROM %1 WHERE Dno = ? AND DEda = ?"_s.arg(traits.lineTable),
        {static_cast<qint64>(ValNum(number)), traits.addressedLine(window.shownLine())});
    // Without this stop the comparisons below would read fields of an empty result.
    if (stored.eof())
        return u"%1 shows line %2/%3, which is not stored"_s.arg(window.objectName(), number)
            .arg(window.shownLine());
    // The box being typed in keeps the window's focus while the user turns
    // to another window.
    const QWidget* typing = window.focusWidget();
    for (const ShownField& shown : AmountFields) {
        const QLineEdit& box = *screen.uebox[shown.box];
        if (&box == typing)
            continue;
        // Amounts are compared as Currency; only the message drops the decimals.
        const Currency storedAmount = stored.field(QStringView(shown.field)).toCurrency();
        if (TypedAmount(box.text()) != storedAmount)
            return u"%1 line %2/%3 shows %4 \"%5\", %6 is stored"_s.arg(window.objectName(), number)
                .arg(window.shownLine())
                .arg(QString::fromUtf16(shown.field), box.text())
                .arg(storedAmount.toDouble(), 0, 'f', 0);
    }
    const QDate storedDate = stored.field(u"Hizuke").toDate();
    // One date is spread over three boxes, so typing in the day box leaves year and month
    // uncompared too.
    const bool typingDate = typing == screen.uebox[YearBox] || typing == screen.uebox[MonthBox] ||
                            typing == screen.uebox[DayBox];
    if (!typingDate && parseTypedDate(window.typedDateText()) != storedDate)
        return u"%1 line %2/%3 shows the date %4, %5 is stored"_s.arg(window.objectName(), number)
            .arg(window.shownLine())
            .arg(window.typedDateText(), storedDate.toString(Qt::ISODate));
    return {};
}

} // namespace

QString shownLineFault(Session& session, const std::vector<QWidget*>& windows) {
    for (QWidget* shown : windows) {
        const auto* window = qobject_cast<const LineEntryWindow*>(shown);
        // The cast gives null for other kinds of window, so it is tested before the rest.
        if (!window || !window->isVisible() || window->hasPendingEdit() || window->shownLine() == 0)
            continue;
        if (QString fault = lineFault(session, *window); !fault.isEmpty())
            return fault;
    }
    return {};
}

} // namespace kadrelo::sequences
