#include "platform/ui/FileFilters.h"

#include <QFileDialog>

using namespace Qt::StringLiterals;

namespace kadrelo::ui {

namespace {

QString qtPatterns(const QString& patterns) {
    QStringList each = patterns.split(u';', Qt::SkipEmptyParts);
    for (QString& pattern : each) {
        pattern = pattern.trimmed();
        if (pattern == u"*.*"_s)
            pattern = u"*"_s;
    }
    return each.join(u' ');
}

} // namespace

QStringList qtNameFilters(const QString& filter) {
    const QStringList parts = filter.split(u'|');
    QStringList entries;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        // The dialog reads the last bracketed group as the patterns and,
        // hiding them, shows what stands before it: the description.
        entries << u"%1 (%2)"_s.arg(parts[i], qtPatterns(parts[i + 1]));
    }
    return entries;
}

void applyNameFilters(QFileDialog& dialog, const QString& filter) {
    dialog.setOption(QFileDialog::HideNameFilterDetails);
    dialog.setNameFilters(qtNameFilters(filter));
}

} // namespace kadrelo::ui
