// The name of the Excel copy of a document: the template's copy base
// (Prt/Excel/ + template name) followed by hour, minute and second of the
// saving without leading zeros ("請求書9-5-7.xls"). A name already taken gets
// " (2)", " (3)" … before ".xls", so a copy never replaces an earlier one.
#pragma once

#include <QString>
#include <QTime>

namespace kadrelo::output {

QString excelCopyPath(const QString& copyBase, QTime time);

} // namespace kadrelo::output
