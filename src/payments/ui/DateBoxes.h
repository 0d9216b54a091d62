// A date typed in a payment window's three boxes, year, month and day, and
// the check Enter makes in each: a year other than 0, a month from 1 to 12,
// a day from 1 to 31 that with the other two makes a real date. A failed
// check selects the box to type again, the year's when the three boxes make
// no date.
#pragma once

#include <QDate>
#include <QString>

#include <optional>

class QLineEdit;

namespace kadrelo::payments {

struct DateBoxes {
    QLineEdit& year;
    QLineEdit& month;
    QLineEdit& day;

    // "year/month/day" as typed.
    QString typed() const;
    std::optional<QDate> date() const;
    // Empties the boxes for an invalid date.
    void show(QDate shown) const;
    // False when the check failed and a box was selected to type again.
    bool entered(const QLineEdit& box) const;
};

} // namespace kadrelo::payments
