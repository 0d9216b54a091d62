// The business categories master "業務分類" (table Bunrui): the master
// shell with a category's renewal interval in years, its display class
// (whether the other windows offer it) and the kinds of case it knows
// besides 新規. Enter runs code, name, renewal years, display class, 追加有,
// 移転有, 抹消有 and the save button; 更新有 is reached by Tab or the mouse.
#pragma once

#include "masters/ui/CodeMasterWindow.h"

#include <array>

class QCheckBox;
class QComboBox;

namespace kadrelo {

class newBunrui_frm : public masters::CodeMasterWindow {
    Q_OBJECT

public:
    explicit newBunrui_frm(AppContext& app, QWidget* parent = nullptr);

    // Fills the display classes, then a new record.
    void init() override;

    ui::ShiftJisLineEdit& renewalBox() const { return *m_renewal; }
    QComboBox& displayCombo() const { return *m_display; }
    // Chk(0) 更新有, (1) 追加有, (2) 移転有, (3) 抹消有.
    QCheckBox& kindBox(int index) const;

protected:
    void setNewRecordDefaults() override;
    void showRow(const db::Recordset& row) override;
    masters::FieldValues fieldsToSave() const override;
    void nameEntered() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool comboKey(int key);
    bool kindBoxKey(QCheckBox& box, int key);
    void enterKindBox(QWidget& from, QWidget& to);

    ui::ShiftJisLineEdit* m_renewal = nullptr;
    QComboBox* m_display = nullptr;
    std::array<QCheckBox*, 4> m_kinds;
};

} // namespace kadrelo
