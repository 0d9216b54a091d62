// The paper a print target takes for the print script's paper key: the
// code must name a paper the printer lists, in portrait (1) or landscape
// (2). A printer that lists no paper at all fails the step, so the script
// ends with that error rather than printing on a paper nobody chose.
#pragma once

#include "platform/print/DrawingTarget.h"

#include <QList>
#include <QPageLayout>
#include <QPageSize>
#include <QString>

namespace kadrelo::print {

// Whether the list holds the paper of that Windows paper code.
bool listsPaper(const QList<QPageSize>& papers, int paperCode);

struct TargetPaper {
    QPageSize size;
    QPageLayout::Orientation orientation = QPageLayout::Portrait;
};

// Throws DrawingError: PrinterError for an empty list, InvalidPropertyValue
// for an orientation or a code the list does not take.
TargetPaper listedPaper(const QList<QPageSize>& papers, int paperCode, int orientation);

// "プロパティの値が不正です: " and why, as a target refuses a setting.
DrawingError propertyRefused(const QString& why);

} // namespace kadrelo::print
