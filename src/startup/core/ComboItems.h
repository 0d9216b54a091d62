// The items a combo box is filled with from a query: each row's name and
// the number the windows read back (a code-table row's Code, or a business
// content's Code × 100 + kind).
#pragma once

#include "platform/db/Database.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace kadrelo {

struct ComboItem {
    QString text;
    std::int32_t number = 0;

    friend bool operator==(const ComboItem&, const ComboItem&) = default;
};

// One item per row of a query yielding Code and Namae, in the query's order;
// a missing name gives "" and a missing code 0.
std::vector<ComboItem> comboItems(const db::Database& db, const QString& sql,
                                  const db::Params& params = {});

// As comboItems for a query yielding Code, Kubun and Namae, numbered by
// kubunItemNumber.
std::vector<ComboItem> kubunComboItems(const db::Database& db, const QString& sql,
                                       const db::Params& params = {});

// The code written with at least four digits followed by the kind written
// with two, read as a number: code 7, kind 4 gives 704; for kinds 0 to 99
// this is code × 100 + kind. Throws ConversionError when the number does
// not fit 32 bits.
std::int32_t kubunItemNumber(std::int64_t code, std::int64_t kubun);

} // namespace kadrelo
