// A whole generated office: a new data folder made as kadrelo-initdb makes
// one, filled with masters, clients and twenty years (by default) of cases,
// slips and balances. The same options give the same office.
#pragma once

#include "genoffice/GenOptions.h"

#include <QDate>

namespace kadrelo::genoffice {

// The office's history ends on this day whatever day it is generated, so
// a seed always gives the same office.
inline const QDate LastOfficeDay{2026, 11, 30};

struct OfficeSummary {
    qsizetype clients = 0;
    qsizetype intakes = 0;
    qsizetype estimates = 0;
    qsizetype commissions = 0;
    qsizetype advanceRows = 0;
    qsizetype expenseRows = 0;
    qsizetype slips = 0;
    qsizetype balances = 0;
    qsizetype notes = 0;
    int refusedCommissions = 0;
};

// Makes options.folder and fills it. Throws db::DbError when the folder
// holds a database already or a write fails; a failed or interrupted run
// leaves no database the program would open.
OfficeSummary generateOffice(const GenOptions& options);

} // namespace kadrelo::genoffice
