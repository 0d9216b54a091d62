// Puts the templates shipped with this build into the Prt folder of an
// existing data folder, for an office whose templates are older than the
// program. A file that differs from the shipped one is not lost: it is
// renamed first to a dated copy beside it ("請求書-20240401-090507.xls"),
// which the program never opens. A file equal to the shipped one is left
// as it is.
#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

namespace kadrelo::initdb {

struct TemplateUpdate {
    QStringList placed;     // Prt/… new or replaced
    QStringList keptCopies; // Prt/… dated copies of the replaced files
    QStringList unchanged;  // Prt/… already as shipped
};

// Throws std::runtime_error, with a text for the user, when the folder holds
// no database or a file cannot be renamed or copied; the files handled
// before stay handled, and a renamed file is put back when its copy failed.
TemplateUpdate updateTemplates(const QString& dataFolder, const QDateTime& now);

} // namespace kadrelo::initdb
