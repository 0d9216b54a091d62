// The case ledger list "Kadrelo一覧": commission lines by client, business
// and commission date, with each line's count, total and client. A click
// on the number opens the commission, on the client code the register; a
// click on the count lays the count editor over it, and each Enter there
// stores the line's count and moves down.
#pragma once

#include "lists/ui/ListWindow.h"

namespace kadrelo::ui {
class GridCellEditor;
}

namespace kadrelo {

class JikenList_frm : public lists::ListWindow {
    Q_OBJECT

public:
    explicit JikenList_frm(AppContext& app, QWidget* parent = nullptr);

    static constexpr int HelpContextId = 10024;

    ui::GridCellEditor& countEditor() const { return *m_countEditor; }

protected:
    lists::ListSource query(const lists::CaseFilter& filter) override;
    void rowClicked(int row, int col) override;
    void ExportList() override;
    void PrintList() override;

private:
    bool countFits(const QString& text);
    void countEntered(int row, const QString& text);
    void moveCountEditor(int row);

    ui::GridCellEditor* m_countEditor = nullptr;
};

} // namespace kadrelo
