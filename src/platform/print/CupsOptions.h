// A printer's options as lpoptions lists them: "name=value" words separated
// by blanks, a value quoted with ' or " or its characters escaped with a
// backslash where it holds blanks or quotes, a bare name for an empty value.
#pragma once

#include <QMap>
#include <QString>

namespace kadrelo::print {

QMap<QString, QString> parseCupsOptions(const QString& listing);

} // namespace kadrelo::print
