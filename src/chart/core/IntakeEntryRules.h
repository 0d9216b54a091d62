// The figures the chart's entry rules put into the intake fields while the
// user moves through them: what choosing a business content fills in, the
// tax on entering the tax box, the total on Enter and the end of the
// validity period. Pure functions of the fields, the session's tax rates
// and the business-content master; the focus moves are the window's.
//
// The rate is the one for the intake date; while the date boxes form no
// date (the checks on leaving them keep that from lasting), today's rate.
#pragma once

#include "chart/core/IntakeEntry.h"
#include "startup/core/Session.h"

#include <QString>
#include <QStringView>

#include <cstdint>
#include <optional>

namespace kadrelo::chart {

// The fields after the content combo is left with a content chosen. For a
// new intake (not loaded from its row) the content's standard fee, the tax
// on it (rounded half away from zero), its renewal interval and an empty
// validity period; for a loaded intake the fee, tax and renewal fields
// stay. Either way the advances become the content's default advances, the
// total fee + tax + advances; 着手金 and 請負額 are emptied for a new intake
// and kept for a loaded one (its retainer slip and contract change only by
// typing).
// The fields are filled only when the chosen content differs from
// `filledFor`, the content they were last loaded or filled with (none for
// a cleared entry): passing through the combo changes nothing, while a
// new category makes even the same item number another content.
IntakeEntry afterContentChosen(const Session& session, const IntakeEntry& entry,
                               const ContentKey& filledFor, bool stored);

// The tax box's text when it gets the focus: the fee times the rate, cut
// toward zero to whole yen, in plain digits; nothing (the box keeps its
// text) when the fee is 0 or less or beyond what an amount holds.
std::optional<QString> taxOnEntering(const Session& session, const IntakeEntry& entry);

// The total box's text on Enter in the fee or tax box: fee + tax +
// advances in plain digits (a fraction only when there is one); nothing
// when a box or the sum is beyond what an amount holds.
std::optional<QString> totalOnEnter(const IntakeEntry& entry);

// The validity end on Enter in the start box: start + years − 1 day when
// the years are above 0, else start + months − 1 day when the months are
// above 0 (a day past the end of the month reached is that month's last
// day), as "yyyy/mm/dd". Nothing when the start is not a date or both are 0.
std::optional<QString> validityEnd(QStringView start, QStringView years, QStringView months);

} // namespace kadrelo::chart
