// The intake list: intake lines by client, business and intake date, each
// beside the first estimate, commission and payment slip made from it
// (first in key order), read in one statement.
#pragma once

#include "lists/core/CaseFilter.h"
#include "lists/core/ListRows.h"
#include "lists/core/ListSource.h"

#include "platform/db/Database.h"

namespace kadrelo::lists {

// The intake list's columns.
enum IntakeColumn {
    IntakeDno,
    IntakeDate,
    IntakeTorCode,
    IntakeClient,
    IntakeCategory,
    IntakeContent,
    IntakeMitDno,
    IntakeMitDate,
    IntakeJutDno,
    IntakeJutDate,
    IntakeSinseiDate,
    IntakeNinkaDate,
    IntakeNinkaNo,
    IntakeSeikyuDate,
    IntakeDnyDno,
    IntakeDnyDate,
    IntakeEda,
    IntakeColumnCount
};

ListSource intakeList(const db::Database& db, const CaseFilter& filter);
ListRows intakeListRows(const db::Database& db, const CaseFilter& filter);

} // namespace kadrelo::lists
