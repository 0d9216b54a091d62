// The qualifications (table Tantou): each a name and the withholding-tax
// category (a GensenKubun code) of the fees earned under it. A qualification
// named by an intake, an estimate or a commission cannot be deleted.
#pragma once

#include "masters/core/MasterStore.h"

#include <QString>

#include <vector>

namespace kadrelo::setup {

std::vector<masters::InUseGuard> qualificationGuards();

// The name as a master writes it and the category as a 16-bit code.
masters::FieldValues qualificationFields(const QString& name, int category);

// The category of a stored row; 0 when it has none.
int qualificationCategory(const db::Recordset& row);

} // namespace kadrelo::setup
