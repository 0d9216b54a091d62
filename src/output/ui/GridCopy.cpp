/*
 * Turns a whole grid into text for the clipboard or for the caller; the public copies share one
 * helper that reads the text and then moves the current cell.
 */
#include "output/ui/GridCopy.h"

#include "platform/ui/Grid.h"
#include "startup/ui/Dialogs.h"

#include <QClipboard>
#include <QGuiApplication>

using namespace Qt::StringLiterals;

namespace kadrelo::output {

namespace {

QString copiedText(ui::UiServices& ui, ui::Grid& grid) {
    ShowWait(ui, u"エクセルファイルを作成しています。"_s);
    const QString text = grid.clipText();
    grid.setCurrentCell(grid.rows() - 1, grid.cols() - 1);
    HideWait(ui);
    return text;
}

void setClipboard(const QString& text) {
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->clear();
    clipboard->setText(text);
}

} // namespace

void GridSelectAll(ui::Grid& grid) {
    grid.setCurrentCell(0, 0);
}

void GridToClip(ui::UiServices& ui, ui::Grid& grid) {
    setClipboard(copiedText(ui, grid));
}

QString GridToText(ui::UiServices& ui, ui::Grid& grid) {
    return copiedText(ui, grid) + u"\r\n"_s;
}

void GridToClipAdd(ui::UiServices& ui, ui::Grid& grid, const QString& prefix) {
    // Nothing is put between the two texts, so prefix must bring its own line end, as a GridToText
    // result does.
    setClipboard(prefix + copiedText(ui, grid));
}

} // namespace kadrelo::output
