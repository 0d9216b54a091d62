// The lists of the chart's three intake combos: the staff (qualifications
// in charge, two lists switched by the intake year), the business
// categories on display and the business contents of a category; and the
// "contains" choice by which typing in a combo picks its item.
#pragma once

#include "startup/core/ComboItems.h"

#include <QStringList>
#include <QStringView>

#include <cstdint>
#include <vector>

namespace kadrelo::chart {

// Which staff list the staff combo holds (the chart's tantouKind): the
// qualifications numbered below 5 served intakes up to 2012, those from 5
// on serve intakes from 2013.
enum class StaffList { Old = 0, New = 1 };

// The list for an intake of that year (a four-digit year; see intakeYear).
StaffList staffListForYear(int year);
// The year a year box stands for: a year of 1 to 99 is read as the typed-
// date parser reads it (12 is 2012); 0 for a text that is no year (below 1
// or beyond 9999).
int intakeYear(QStringView yearText);

// "name category": the qualification's name, a blank and its withholding
// category's name; numbered by the qualification's code, in code order.
std::vector<ComboItem> staffItems(const db::Database& db, StaffList list);
// The categories shown in the lists (Disp = 1), by code.
std::vector<ComboItem> categoryItems(const db::Database& db);

enum class ContentOrder {
    ByUse,  // the use counter, largest first
    ByName, // the name, then as ByUse
};
// "content kind" of the contents shown in the lists (Disp = 1) of the
// category, numbered code × 100 + kind.
std::vector<ComboItem> contentItems(const db::Database& db, std::int32_t bcode, ContentOrder order);

// The first item whose text contains the typed text, compared character by
// character (no folding of case or width); -1 when none does. An empty
// text is contained in every item, so it gives the first one.
int firstContaining(const QStringList& itemTexts, QStringView typed);

} // namespace kadrelo::chart
