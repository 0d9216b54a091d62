// The advance and expense item picker: lists the advance items (table
// Tatekae, "立替金") or the expense items (table Keihi, "経費") by code and
// name, narrows them by a part of the name, and hands the picked item's
// code and name back to the commission or estimate line that opened it.
// It has no cursor box: the grid takes Up, Down and Enter itself, Enter or
// a click picks, and Esc unloads the window.
#pragma once

#include "masters/core/CodeNameSearch.h"
#include "masters/core/ItemKind.h"
#include "pickers/ui/PickerDialog.h"

#include <vector>

class QLabel;
class QPushButton;

namespace kadrelo::ui {
class ShiftJisLineEdit;
}

namespace kadrelo {

class HelpKeihi_frm : public pickers::PickerDialog {
    Q_OBJECT

public:
    explicit HelpKeihi_frm(AppContext& app, QWidget* parent = nullptr);

    static QString windowClassName();

    // "Tatekae" or "Keihi" (letter case counts): the kind's caption, no
    // pick yet, and every item of the kind in code order. The search text
    // stays as it was.
    void init(const QString& sKubun);

    // 検索: the items with codes above 0 whose name contains the search
    // text, of the kind the caption names.
    void search();

    QLabel& kindLabel() const { return *m_kindLabel; }
    ui::ShiftJisLineEdit& searchBox() const { return *m_searchBox; }
    QPushButton& searchButton() const { return *m_searchButton; }

protected:
    void takePick(int row, bool byClick) override;

private:
    void fill(const std::vector<masters::CodeName>& items);

    QLabel* m_kindLabel = nullptr;
    QLabel* m_searchCaption = nullptr;
    ui::ShiftJisLineEdit* m_searchBox = nullptr;
    QPushButton* m_searchButton = nullptr;
};

} // namespace kadrelo
