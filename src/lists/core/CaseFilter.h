// What the condition frame of a case list asks for: a client, a business
// category, a business content (its combo number: code × 100 + kind) and a
// date range. 0 means "any".
#pragma once

#include "lists/core/ListConditions.h"

#include <cstdint>

namespace kadrelo::lists {

struct CaseFilter {
    std::int32_t torCode = 0;
    std::int32_t category = 0;
    std::int32_t content = 0;
    DateRange dates;
};

// The client, category and content conditions on the columns of `alias`;
// the content holds without the category.
void addCaseConditions(ListConditions& conditions, QStringView alias, const CaseFilter& filter);

} // namespace kadrelo::lists
