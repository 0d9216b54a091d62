// The approval-date window "認可日設定": commission lines with an
// application date, chosen with marks in column 0 (a click moves a row
// through its marks, asking before a date already set is changed), their
// approval dates and numbers typed into the cells or set for every chosen
// row from the top date, and stored by the save; "取消" rows lose theirs.
// The save stores every row in one transaction and reports "保存しました。"
// only after it ran; an invalid top date or a database error keeps the
// list and its marks as they are.
#pragma once

#include "deadlines/ui/DateCellEditor.h"
#include "deadlines/ui/DateWindow.h"

namespace kadrelo::ui {
class GridCellEditor;
}

namespace kadrelo {

class SetNinkaBi_frm : public deadlines::DateWindow {
    Q_OBJECT

public:
    explicit SetNinkaBi_frm(AppContext& app, QWidget* parent = nullptr);

    static constexpr int HelpContextId = 10029;

    ui::GridCellEditor& cellEditor() const { return m_editor.box(); }

protected:
    lists::ListSource query() override;
    void ownCellClicked(int row, int col) override;
    void Save() override;

private:
    void markClicked(int row);
    void editorEntered(int row, int col, const QString& text);
    void editorUp(int row, int col);

    deadlines::DateCellEditor m_editor;
};

} // namespace kadrelo
