/*
 * Joins base and time, then looks on disk for a free name.
 */
#include "output/core/ExcelCopyName.h"

#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace kadrelo::output {

QString excelCopyPath(const QString& copyBase, QTime time) {
    const QString stamped =
        copyBase + u"%1-%2-%3"_s.arg(time.hour()).arg(time.minute()).arg(time.second());
    QString path = stamped + u".xls"_s;
    // With "9-5-7.xls" and "9-5-7 (2).xls" taken, n ends at 3.
    for (int n = 2; QFileInfo::exists(path); ++n)
        path = stamped + u" (%1).xls"_s.arg(n);
    return path;
}

} // namespace kadrelo::output
