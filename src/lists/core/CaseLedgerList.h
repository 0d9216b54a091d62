// The case ledger list: commission lines by client, business and
// commission date, each with its count, its total, its client's name,
// address and phone and its application, approval and billing dates,
// read in one statement.
#pragma once

#include "lists/core/CaseFilter.h"
#include "lists/core/ListRows.h"
#include "lists/core/ListSource.h"

#include "platform/db/Database.h"

namespace kadrelo::lists {

enum LedgerColumn {
    LedgerDno,
    LedgerDate,
    LedgerCategory,
    LedgerContent,
    LedgerCount,
    LedgerTotal,
    LedgerTorCode,
    LedgerClient,
    LedgerAddress,
    LedgerPhone,
    LedgerSinseiDate,
    LedgerNinkaDate,
    LedgerNinkaNo,
    LedgerSeikyuDate,
    LedgerBCode,
    LedgerCode,
    LedgerKubun,
    LedgerDEda,
    LedgerColumnCount
};

ListSource caseLedger(const db::Database& db, const CaseFilter& filter);
ListRows caseLedgerRows(const db::Database& db, const CaseFilter& filter);

} // namespace kadrelo::lists
