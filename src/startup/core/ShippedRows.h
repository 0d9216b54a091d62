// The rows of the lookup lists that every new database brings and the
// program only reads.
#pragma once

#include <QString>

#include <vector>

namespace kadrelo::schema {

struct ShippedRow {
    QString table;
    int code;
    QString name;
};

const std::vector<ShippedRow>& shippedRows();

} // namespace kadrelo::schema
