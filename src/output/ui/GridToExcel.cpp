// The file is left behind on purpose: the spreadsheet program opens it
// after this returns and the user may keep working on it. The temporary
// folder is the system's, cleared by the system in its own time.
#include "output/ui/GridToExcel.h"

#include "output/core/GridSheetLayout.h"
#include "platform/sheet/MemorySheet.h"
#include "platform/sheet/SheetError.h"
#include "platform/sheet/XlsFile.h"
#include "platform/ui/Grid.h"
#include "startup/ui/AppContext.h"
#include "startup/ui/Dialogs.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QUrl>

#include <functional>

using namespace Qt::StringLiterals;

namespace kadrelo::output {

namespace {

ExportGrid exportGridOf(const ui::Grid& grid) {
    ExportGrid exported;
    for (int column = 0; column < grid.cols(); ++column)
        exported.columns.push_back(
            {grid.colWidthTwips(column), grid.colAlignment(column) == ui::GridAlignment::Right});
    exported.rows.reserve(static_cast<std::size_t>(grid.rows()));
    for (int row = 0; row < grid.rows(); ++row) {
        QStringList texts;
        texts.reserve(grid.cols());
        for (int column = 0; column < grid.cols(); ++column)
            texts << grid.textMatrix(row, column);
        exported.rows.push_back(std::move(texts));
    }
    return exported;
}

// A new folder for each export, so the file can carry the title as its name.
QString exportPath(const QString& title) {
    QTemporaryDir folder(QDir::temp().filePath(u"kadrelo-excel-XXXXXX"_s));
    if (!folder.isValid())
        throw sheet::SheetError(u"一時フォルダを作れません: "_s + folder.errorString());
    folder.setAutoRemove(false);
    QString name = title.isEmpty() ? u"一覧表"_s : title;
    name.replace(u'/', u'_');
    return folder.filePath(name + u".xls"_s);
}

bool exportWorkbook(AppContext& app, const QString& title,
                    const std::function<void(sheet::Sheet&)>& write) {
    ShowWait(app.ui, u"エクセルファイルを作成しています。"_s);
    QString path;
    try {
        // Written by our own file writer, not the office: a long grid takes
        // milliseconds instead of seconds, and needs no office running.
        sheet::MemorySheet book;
        write(book);
        path = exportPath(title);
        sheet::saveAsXls(book, path);
    } catch (const sheet::SheetError& error) {
        if (!path.isEmpty())
            QDir(QFileInfo(path).path()).removeRecursively();
        HideWait(app.ui);
        ShowAlert(app.ui, u"エクセルファイルを作成できませんでした。\n"_s + error.description());
        return false;
    }
    HideWait(app.ui);
    if (!app.ui.openUrl(QUrl::fromLocalFile(path))) {
        ShowAlert(app.ui, u"作成したエクセルファイルを開けませんでした。\n"_s + path);
        return false;
    }
    return true;
}

} // namespace

bool GridToExcel(AppContext& app, const QString& title, const QString& text1, const QString& text2,
                 ui::Grid& grid) {
    const ExportGrid exported = exportGridOf(grid);
    grid.setRow(grid.rows() - 1);
    return exportWorkbook(app, title, [&](sheet::Sheet& sheet) {
        writeGridSheet(sheet, app.session.today(), title, text1, text2, exported);
    });
}

bool Grid2ToExcel(AppContext& app, const QString& title, const QString& caption1,
                  const QString& caption2, ui::Grid& grid1, ui::Grid& grid2) {
    const ExportGrid exported1 = exportGridOf(grid1);
    const ExportGrid exported2 = exportGridOf(grid2);
    grid1.setRow(grid1.rows() - 1);
    grid2.setRow(grid2.rows() - 1);
    return exportWorkbook(app, title, [&](sheet::Sheet& sheet) {
        writeGrid2Sheet(sheet, app.session.today(), title, caption1, caption2, exported1,
                        exported2);
    });
}

} // namespace kadrelo::output
