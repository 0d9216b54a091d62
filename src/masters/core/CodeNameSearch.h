// The lists of code and name rows the pickers and the business contents
// window show, and the search by a part of the name. The typed text is
// bound as a Jet Like pattern with "*" before and after it, never written
// into the SQL text; a "*", "?" or "#" the user types keeps its Jet
// meaning, so the office can still search with wildcards.
#pragma once

#include "platform/db/Database.h"

#include <QString>
#include <QStringList>
#include <QStringView>

#include <optional>
#include <vector>

namespace kadrelo::masters {

// The Like pattern for "the name contains the trimmed text"; nothing when
// the text is blank, which means no name condition at all.
std::optional<QString> namePattern(QStringView typed);

// Appends " AND JETLIKE(Namae, ?)" and its pattern when the text is not
// blank.
void addNameCondition(QString& sql, db::Params& params, QStringView typed);

struct CodeName {
    QString code; // as the list shows it: digits, 0 for a missing code
    QString name; // trimmed
};

// Every row of a code and name table in Code order, code 0 and below
// included.
std::vector<CodeName> allCodeNames(const db::Database& db, QStringView table);
// The rows with Code above 0 whose name contains the typed text anywhere
// (every such row when the text is blank), in Code order.
std::vector<CodeName> searchCodeNames(const db::Database& db, QStringView table, QStringView typed);

} // namespace kadrelo::masters
