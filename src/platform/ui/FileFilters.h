// A file dialog's filter as the windows write it: "description|patterns"
// pairs joined by "|" ("郵便番号(*.lzh)|*.lzh|すべてのファイル (*.*)|*.*").
// The dialog shows each description exactly as written and lists the files
// its patterns match; "*.*" means every file, names without a dot included,
// as it did on the system the windows were designed on.
#pragma once

#include <QStringList>

class QFileDialog;

namespace kadrelo::ui {

// The entries for a Qt file dialog that hides the patterns and so shows
// only the descriptions.
QStringList qtNameFilters(const QString& filter);
// Gives the dialog those entries, shown by their descriptions alone.
void applyNameFilters(QFileDialog& dialog, const QString& filter);

} // namespace kadrelo::ui
