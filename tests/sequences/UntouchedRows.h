// Nothing changes that the windows did not show: every row an action adds,
// changes or removes belongs to a record whose key (client code, line
// number, master code) one of the open windows showed before or after the
// action. Numbering counters, user options and the print layouts are handed
// on by the windows and left out, as is the use count of a content.
#pragma once

#include "platform/db/Database.h"

#include <QSet>
#include <QString>
#include <QStringList>

#include <map>
#include <vector>

class QWidget;

namespace kadrelo::sequences {

// Every row of every checked table, led by its key: table -> sorted rows.
using TableSnapshot = std::map<QString, QStringList>;

TableSnapshot snapshotTables(const db::Database& db);
// Every whole number the windows show: in boxes, labels, lists (text and
// item data) and grid cells.
QSet<qint64> shownNumbers(const std::vector<QWidget*>& windows);
// The first changed row whose key no window showed, described; empty when
// none.
QString unshownChange(const TableSnapshot& before, const TableSnapshot& after,
                      const QSet<qint64>& shown);

} // namespace kadrelo::sequences
