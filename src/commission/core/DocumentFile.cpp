#include "commission/core/DocumentFile.h"

#include "platform/text/Blanks.h"

#include <QFileInfo>

#include <algorithm>
#include <array>

using namespace Qt::StringLiterals;

namespace kadrelo::commission {

namespace {

// Suffixes the desktop starts as programs whatever their permissions.
bool isLauncher(const QFileInfo& file) {
    static const std::array<QString, 6> suffixes = {u"desktop"_s, u"exe"_s, u"com"_s,
                                                    u"bat"_s,     u"cmd"_s, u"msi"_s};
    const QString suffix = file.suffix();
    return std::any_of(suffixes.begin(), suffixes.end(), [&](const QString& launcher) {
        return suffix.compare(launcher, Qt::CaseInsensitive) == 0;
    });
}

} // namespace

std::optional<QString> openableDocument(const QString& path) {
    const QString trimmed = trimBlanks(path);
    if (trimmed.isEmpty())
        return std::nullopt;
    const QFileInfo file(trimmed);
    if (!file.isFile() || file.isExecutable())
        return std::nullopt;
    // A link is judged by what it points to as well as by its own name.
    const QFileInfo target(file.canonicalFilePath());
    if (isLauncher(file) || isLauncher(target) || target.isExecutable())
        return std::nullopt;
    return target.absoluteFilePath();
}

} // namespace kadrelo::commission
