// The client chart "カルテ入力": the staff pick a client (code and Enter,
// the picker with F6, or stepping), see the client's intake history, and
// enter, change, copy, delete and transfer the client's intakes, one at a
// time on the intake tab. The chart keeps the client it shows apart from
// the code box's text: whatever writes or hands over uses the shown client.
//
// F1 clears the chart, F2 does nothing (削除(F2) is a button), F6 opens the
// client picker in the code box, F8 and F9 the transfers to the estimate
// and commission windows, F12 the help. Every other window is opened
// through the application's window opener.
#pragma once

#include "chart/core/IntakeRecord.h"
#include "chart/ui/CarteScreen.h"
#include "commission/core/LineKind.h"
#include "startup/ui/AppWindow.h"
#include "startup/ui/TaskWindow.h"

#include <QDate>

#include <cstdint>
#include <optional>

namespace kadrelo {

namespace ui {
class FocusGuard;
}

namespace chart {
class IntakeFields;
}

namespace commission {
class IntakeDocumentsPanel;
class IntakeNotesPanel;
} // namespace commission

class Carte_frm : public AppWindow, public TaskWindow {
    Q_OBJECT

public:
    explicit Carte_frm(AppContext& app, QWidget* parent = nullptr);

    static constexpr int HelpContextId = 10017;

    // A new chart: no client, a new intake dated the work date (today).
    void init();
    // The chart on the client, with the intake loaded as a click on its
    // history row loads it when it is that client's; else a new intake.
    void Exec(std::int32_t aTorCode, std::int32_t aDno);

    void init(const TaskArgument& argument) override;
    void enter(const TaskEntry& entry) override;

    // The write button "書込 変更": true when the intake was written.
    bool cmdUTuika_Click();

    const chart::CarteScreen& screen() const { return m_screen; }
    std::int32_t shownClient() const { return m_shownClient; }
    bool hasChanges() const { return m_changeFlg; }
    bool isStoredIntake() const { return m_loaded.has_value(); }
    QDate workDate() const { return m_workDate; }

protected:
    void onF1() override;
    void onF2() override {}
    void onF6() override;
    void onF8() override;
    void onF9() override;
    void onEnter(QWidget& field) override;
    void onActivatedAfterAnother() override;
    QList<ui::Grid*> gridsToCopy() const override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void mountIntakePanels();
    void connectControls();
    void setClientRules();
    void ClearCarte();
    void ClearEntry();
    void LoadUketuke(std::int32_t number);
    void FillHistory();
    void showIntakeTab();
    bool AskSave();
    void noteFocusedEdit();
    bool retainerSlipMayGo(const chart::IntakeEntry& entry);
    bool ShowTorName();
    void showWorkDate();
    void setNumber(std::int32_t number);
    std::int32_t number() const;

    void clientEntered();
    void clientLeft();
    void pickClient();
    void openClientRegister();
    void stepClient(bool forward);
    void stepIntake(bool forward);
    bool workDayConfirmed();

    void deleteButton();
    void historyClicked(int row, int col);
    void copyHistoryRow(int row);
    enum class UnsavedChanges { Ask, Save };
    void transfer(commission::LineKind kind, UnsavedChanges changes);
    void tabChosen(int tab);

    chart::CarteScreen m_screen;
    ui::FocusGuard* m_guard = nullptr;
    chart::IntakeFields* m_fields = nullptr;
    commission::IntakeNotesPanel* m_notes = nullptr;
    commission::IntakeDocumentsPanel* m_documents = nullptr;
    QDate m_workDate;
    std::int32_t m_shownClient = 0;
    bool m_changeFlg = false;
    // The intake as loaded from its row; none for a new intake (newFlg -1).
    std::optional<chart::LoadedIntake> m_loaded;
    // Tab switches made by the chart itself ask nothing.
    bool m_choosingTab = false;
};

} // namespace kadrelo
