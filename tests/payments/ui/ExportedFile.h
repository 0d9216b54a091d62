// The spreadsheet an F8 export handed to the desktop, read back once: its
// file name and its cells as text. Its folder is removed so no test leaves files behind.
#pragma once

#include "platform/ui/ScriptedUiServices.h"
#include "support/XlsText.h"

#include <QDir>
#include <QFileInfo>
#include <QUrl>

#include <gtest/gtest.h>

namespace kadrelo::testing {

struct ExportedFile {
    QString fileName;
    QString text;
};

// Empty, with a failed expectation, unless exactly one file was opened.
inline ExportedFile takeExportedFile(const ui::ScriptedUiServices& services) {
    const auto opened = services.callsOf(ui::ScriptedUiServices::CallKind::OpenUrl);
    EXPECT_EQ(opened.size(), 1u);
    if (opened.size() != 1)
        return {};
    const QFileInfo file(QUrl(opened[0].texts[0]).toLocalFile());
    ExportedFile exported{file.fileName(), xlsText(file.filePath())};
    QDir(file.path()).removeRecursively();
    return exported;
}

} // namespace kadrelo::testing
