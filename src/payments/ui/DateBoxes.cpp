/*
 * Treats three edit boxes as one date: joins them into typed text, fills them from a date and
 * checks a box the user has entered.
 */
#include "payments/ui/DateBoxes.h"

#include "platform/text/TypedDate.h"
#include "platform/ui/Navigation.h"
#include "startup/core/Conversions.h"

#include <QLineEdit>

namespace kadrelo::payments {

QString DateBoxes::typed() const {
    return year.text() + u'/' + month.text() + u'/' + day.text();
}

std::optional<QDate> DateBoxes::date() const {
    return parseTypedDate(typed());
}

// An invalid date empties all three boxes.
void DateBoxes::show(QDate shown) const {
    const bool valid = shown.isValid();
    year.setText(valid ? QString::number(shown.year()) : QString());
    month.setText(valid ? QString::number(shown.month()) : QString());
    day.setText(valid ? QString::number(shown.day()) : QString());
}

// The box is recognised by its address. A month of 13 is sent back to the month box, but a day
// within 1 to 31 that makes no date with the other two sends the user to the year, to retype from
// the start.
bool DateBoxes::entered(const QLineEdit& box) const {
    const double value = ValNum(box.text());
    QLineEdit* retype = nullptr;
    if (&box == &year && value == 0)
        retype = &year;
    else if (&box == &month && (value < 1 || value > 12))
        retype = &month;
    else if (&box == &day && (value < 1 || value > 31))
        retype = &day;
    else if (&box == &day && !date())
        retype = &year;
    if (retype != nullptr)
        ui::FocusSelect(*retype);
    return retype == nullptr;
}

} // namespace kadrelo::payments
