// The renewal-date window "更新日設定": the commission lines falling due
// in a period (from a start date to the months chosen after it, or an end
// typed over), marked "○" to renew, "×" to decline; each chosen row's
// renewal date typed into its cell or set from its own due date. The save
// handles the rows in order, each in its own transaction: a renewed row
// stores its date and creates the case of the next term, whose numbers it
// then shows, marked "設定済", so a second save leaves it alone. A row
// that fails is rolled back and ends the save with the error; the rows
// before it stay saved and the list stays. F7 sends the chosen rows'
// clients to address labels.
#pragma once

#include <QStringList>

#include "deadlines/core/KosinList.h"
#include "deadlines/ui/DateCellEditor.h"
#include "deadlines/ui/DateWindow.h"

class QComboBox;
class QPushButton;

namespace kadrelo::ui {
class GridCellEditor;
}

namespace kadrelo {

class SetKosinBi_frm : public deadlines::DateWindow {
    Q_OBJECT

public:
    explicit SetKosinBi_frm(AppContext& app, QWidget* parent = nullptr);

    static constexpr int HelpContextId = 10030;

    QComboBox& months() const { return *m_months; }
    QPushButton& labels() const { return *m_labels; }
    ui::GridCellEditor& cellEditor() const { return m_editor.box(); }

protected:
    lists::ListSource query() override;
    QString queryRefusal() const override;
    void screenCleared() override;
    void ownCellClicked(int row, int col) override;
    void Save() override;
    // The period alone.
    QString conditionText() const override;
    void onF7() override;
    void onF10() override;
    // Closes the windows the list may have opened, each as its own close
    // button would.
    void closeEvent(QCloseEvent* event) override;
    // A period box refusing its value takes the focus back on leaving.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildOwnControls();
    void placeMonths();
    void setPeriodEnd();
    void markClicked(int row);
    void editorEntered(int row, const QString& text);
    void editorUp(int row);
    // False when a row failed: the error is shown and the rows after it
    // were not saved.
    bool saveRows();
    void showRenewed(int row, const deadlines::KosinCaseResult& created);
    void tellSaved();
    deadlines::RenewalWrite rowWrite(int row) const;
    void KosinDM();

    QComboBox* m_months = nullptr;
    QPushButton* m_labels = nullptr;
    deadlines::DateCellEditor m_editor;
    // The rows the last save skipped because another window changed them.
    QStringList m_staleRows;
};

} // namespace kadrelo
