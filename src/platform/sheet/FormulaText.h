// Formula texts read piece by piece: the parts in quotes ("text" and
// 'sheet names') are kept exactly, the parts between them are rewritten.
#pragma once

#include <QString>
#include <QStringView>

#include <functional>

namespace kadrelo::sheet {

QString rewriteOutsideQuotes(const QString& formula,
                             const std::function<QString(QStringView)>& rewrite);

// A formula in the spreadsheet's own notation ("," between arguments) in the
// notation the office's programming interface reads and writes (";"), and back.
QString toApiFormula(const QString& formula);
QString fromApiFormula(const QString& formula);

} // namespace kadrelo::sheet
