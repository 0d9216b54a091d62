// A document that reached the printer carries what is stored: an estimate
// or an invoice of number N shows the total of a line of N as stored at
// that moment (the contract amount when there is one, else the line's
// amounts less the withholding), and that line is marked printed.
#pragma once

#include "platform/db/Database.h"

#include <QString>
#include <QStringList>

namespace kadrelo::sequences {

// Empty when every document agrees; `documents` as the sheet engine wrote
// them, one cell a line.
QString printedDocumentFault(const db::Database& db, const QStringList& documents);

} // namespace kadrelo::sequences
