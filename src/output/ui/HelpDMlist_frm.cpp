/*
 * Fills a picker list with the saved label layouts; picking and closing are left to PickerDialog,
 * steered by the settings given to its constructor. The constructor builds the window with
 * headings only, and init reads the layouts from the database each time it is called.
 */
#include "output/ui/HelpDMlist_frm.h"

#include "output/core/LabelLayoutStore.h"
#include "platform/ui/Grid.h"
#include "platform/ui/TwipsGeometry.h"
#include "platform/ui/WindowControls.h"
#include "startup/ui/AppContext.h"

#include <QLabel>

using namespace Qt::StringLiterals;

namespace kadrelo::output {

namespace {

// A reference list whose copy goes straight to the clipboard.
pickers::PickerSettings layoutListSettings() {
    pickers::PickerSettings settings =
        pickers::referenceListSettings(pickers::CloseBoxRule::ResetFlagOnly);
    settings.copy = pickers::GridCopy::Direct;
    settings.hint = u"DMシール(選択　1　が使用シール)　クリックして下さい。"_s;
    return settings;
}

} // namespace

HelpDMlist_frm::HelpDMlist_frm(AppContext& app, QWidget* parent)
    : PickerDialog(app, layoutListSettings(), parent) {
    setObjectName(windowClassName());
    setWindowTitle(u"DMシール一覧"_s);
    list().setFocusPolicy(Qt::StrongFocus);
    ui::setTabIndexes({&list()});
    // Never scaled: the window keeps its design size; the columns follow
    // the screen scale.
    resize(ui::designRect(0, 0, 6945, 4065).size());
    list().setGeometry(ui::designRect(120, 120, 6585, 3330));
    message().setGeometry(ui::designRect(120, 3540, 6585, 270));
    SetListHeader();
}

QString HelpDMlist_frm::windowClassName() {
    return u"HelpDMlist_frm"_s;
}

// The list is cut to its heading row before filling, because FillLayoutList returns early when
// nothing is saved and would otherwise leave the rows of an earlier call standing.
void HelpDMlist_frm::init() {
    resetForInit();
    list().setRows(1);
    SetListHeader();
    FillLayoutList();
}

void HelpDMlist_frm::SetListHeader() {
    using ui::GridAlignment;
    // The column order must match the row built in FillLayoutList: code, size, remark, flag.
    list().setColumns({{600, GridAlignment::Right, u"ｺｰﾄﾞ"_s},
                       {500, GridAlignment::Left, u"ｻｲｽﾞ"_s},
                       {1200, GridAlignment::Left, u"備考"_s},
                       {600, GridAlignment::Centre, u"選択"_s}},
                      app().session.gScale);
}

void HelpDMlist_frm::FillLayoutList() {
    std::vector<QStringList> rows;
    for (const DMSavedLayoutRow& layout : DMSavedLayouts(app().session.db()))
        rows.push_back({layout.code, layout.size, layout.remark, layout.flag});
    if (rows.empty())
        return;
    list().setDataRows(std::move(rows));
    // Row 0 holds the headings, so row 1 is the first layout; it surely exists only after the
    // empty check above.
    list().setCurrentCell(1, 0);
}

} // namespace kadrelo::output
