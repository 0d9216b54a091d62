// The qualifications master "業務資格" (table Tantou): the master shell with
// a qualification's withholding-tax category. Enter runs code, name,
// category and the save button. A new entry whose code is taken when it is
// saved goes under the next free code without a word.
#pragma once

#include "masters/ui/CodeMasterWindow.h"

class QComboBox;

namespace kadrelo {

class Tantou_frm : public masters::CodeMasterWindow {
    Q_OBJECT

public:
    explicit Tantou_frm(AppContext& app, QWidget* parent = nullptr);

    static constexpr int HelpContextId = 10062;

    // Fills the categories, then a new entry under the next free code.
    void init() override;

    QComboBox& categoryCombo() const { return *m_category; }

protected:
    void setNewRecordDefaults() override;
    void showRow(const db::Recordset& row) override;
    masters::FieldValues fieldsToSave() const override;
    void nameEntered() override;
    bool refuseEntry() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool comboKey(int key);

    QComboBox* m_category = nullptr;
};

} // namespace kadrelo
