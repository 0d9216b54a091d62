// Which field of table Com each entry box of the office window shows and
// fills, and how: a text, a whole number shown without a zero ("##"), or
// the tax class shown as it stands ("0" included). The account types of
// the three account rows are the fields S1 to S3.
#pragma once

#include "setup/core/OfficeEntry.h"

#include <QString>

#include <array>
#include <vector>

namespace kadrelo::setup {

enum class OfficeFieldKind { Text, Number, Class };

struct OfficeField {
    OfficeBox box;
    QString name;
    OfficeFieldKind kind;
    // What a refusal of a whole-number box calls it; empty for texts.
    QString caption;
};

// Every entry box with its field, in the order a save writes them.
const std::vector<OfficeField>& officeFields();

// S1, S2, S3.
const std::array<QString, AccountCount>& accountTypeFields();

} // namespace kadrelo::setup
