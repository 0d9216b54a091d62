// The spreadsheet an F8 export handed to the desktop, read back once: its
// file name and text. Its folder is removed so no test leaves files behind.
#pragma once

#include "platform/ui/ScriptedUiServices.h"

#include <QDir>
#include <QFile>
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
    QFile saved(file.filePath());
    EXPECT_TRUE(saved.open(QIODevice::ReadOnly)) << file.filePath().toStdString();
    ExportedFile exported{file.fileName(), QString::fromUtf8(saved.readAll())};
    QDir(file.path()).removeRecursively();
    return exported;
}

} // namespace kadrelo::testing
