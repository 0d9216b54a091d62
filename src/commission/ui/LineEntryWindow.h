// The base of the commission and estimate windows: one number of one
// client, its lines held by number, the shown line in the line fields with
// its advances and expenses, and the totals frame. It builds the clearing,
// showing and loading steps once, recomputes through the line calculator
// and saves through the line store on every display and every "変更",
// steps through numbers and clients, and applies a pending edit before it
// leaves a line. The rows are edited in the grids (LineRowGrids), F9 prints
// through the print route, and a wrong line date holds the focus. A window
// of one kind gives its design and the hooks where the kinds differ.
#pragma once

#include "commission/core/LineKind.h"
#include "commission/core/LineReading.h"
#include "commission/core/LineStore.h"
#include "commission/core/NumberStepping.h"
#include "commission/ui/LineEntryScreen.h"
#include "commission/ui/LineRowGrids.h"
#include "platform/grid/GridColumn.h"
#include "startup/ui/AppWindow.h"
#include "startup/ui/TaskWindow.h"

#include <QDate>

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace kadrelo::ui {
class FocusGuard;
} // namespace kadrelo::ui

namespace kadrelo::commission {

class LineTabs;

class LineEntryWindow : public AppWindow, public TaskWindow {
    Q_OBJECT

public:
    LineEntryWindow(AppContext& app, LineKind kind, const LineEntryDesign& design,
                    int helpContextId, QWidget* parent = nullptr);

    // 1: a new number (the next free one in the number box, nothing
    // loaded); any other flag: the highest number shown with its client.
    void init(int flag);
    void init(const TaskArgument& argument) override;
    // "変更": the line fields applied to the shown line, recomputed and
    // saved; nothing while no line is shown.
    void cmdUTuika_Click();
    // Creates the lines of the window's kind for the intake lines the
    // transfer picker left in TempDno and shows the intake's number; closes
    // the window when no line was chosen.
    void Exec(std::int32_t aTorCode, std::int32_t aUDno);

    const LineEntryScreen& screen() const { return m_screen; }
    // An edit made and not yet applied, typed or chosen: a box showing
    // another text than the line as loaded or stored counts.
    bool hasPendingEdit() const;
    LineKind kind() const { return m_kind; }
    // The line shown in the line fields; 0 for none.
    std::int16_t shownLine() const { return m_shownDEda; }
    // The line date as typed, year/month/day.
    QString typedDateText() const;

protected:
    // The number `dno` of client `torCode`, with the client's name.
    void showNumber(std::int32_t torCode, std::int32_t dno);
    void ClearScreen();
    void ShowTorName();
    void ShowRecord();
    // The client and number boxes as the entry points set them.
    void setClient(std::int32_t torCode);
    void setNumber(std::int32_t dno);

    // The billed or printed status of the shown line (number box colour,
    // tooltip and status caption).
    virtual void showLineStatus(const StoredLine& line) = 0;
    // Where the kinds differ: the line list's columns, the display combos'
    // lists (filled by `init`, and for a line shown), whether the shown line
    // takes edits, and what "変更" stores beside the line's amounts.
    virtual std::vector<ui::GridColumn> lineListPlan() const;
    virtual void fillComboLists() {}
    virtual void fillCombos(const StoredLine& line);
    virtual bool lineTakesEdits() const { return true; }
    virtual void applyLineChoice(std::int16_t /*deda*/) {}

    // Opens the stored line `deda` of the shown number in the line fields,
    // active for editing; false when it is not stored.
    bool showLine(std::int16_t deda);
    // The number and client boxes, read, and the line date as typed.
    std::int32_t number() const;
    std::int32_t client() const;
    void markChanged() { m_changed = true; }
    // The number box of a billed or printed line is pink, else white.
    void markNumberBox(bool marked);
    // A pending edit applied, then the question when it is still unsaved;
    // true when there was one.
    bool applyPending();
    // A pending edit applied with 変更, no question; false when it cannot be
    // (a wrong date or amount, told with the box focused).
    bool applyPendingEdit();
    // Applies a pending edit; false when one is left that could not be
    // applied, and the step that asked stops.
    bool pendingEditSettled();

    void onF1() override;
    void onF2() override;
    void onF6() override;
    void onF9() override;
    void onEnter(QWidget& field) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    // The line list, the advances and the expenses; not the notes and
    // documents of the intake.
    QList<ui::Grid*> gridsToCopy() const override;

private:
    void ClearRecord();
    void ClearLineFields();
    void ShowLineFields(const StoredLine& line);
    void loadRows(std::int32_t dno, std::int16_t deda);
    RowLine rowLine(std::int32_t dno, std::int16_t deda) const;
    enum class SumsFrom { ShownLine, GridChange };
    void showRowSums(const RowSums& sums, SumsFrom from);
    void showListAmounts(const LineAmounts& amounts);
    // F9: the invoice or estimate of the lines chosen, through the print
    // route, after a pending edit is applied.
    void printLines();
    // The date box to go back to while the line date is wrong.
    QWidget* wrongDateBox() const;
    void CalcTotals();
    ShownLine lineOnScreen() const;
    void AskSave();
    bool DeleteRecord();

    void stepNumber(StepDirection direction);
    void stepClient(StepDirection direction);
    void clientEntered();
    void pickClient();
    void openClientRegister();

    void lineBoxEntered(int index);
    void lineBoxFocused(int index);
    void lineBoxLeft(int index);
    bool amountsAreNumbers();
    void noteShownEdits();
    bool shownEditsDiffer() const;
    void settleFocusText();
    int shownListRow() const;
    bool pendingEditApplies();
    void refocusRefused(QWidget& box);
    QWidget* firstWrongDatePart(int index) const;
    void proposeFeeTax();
    bool validFromEntered();
    void showRunningTotal();

    LineKind m_kind;
    std::int32_t m_clearedStaff; // the qualification a cleared number selects
    LineEntryScreen m_screen;
    QDate m_workDate; // mWorkDate
    std::int32_t m_maxDno = 0;
    bool m_noRecord = true;       // mNoRecord: no line loaded for editing
    std::int16_t m_shownDEda = 0; // the shown line; 0 = none (mLineRow 0)
    bool m_changed = false;       // mChanged
    Rate m_zeiritu;               // mZeiritu
    QString m_focusText;          // mFocusText
    // The boxes' texts when the line was last loaded or stored.
    std::array<QString, LineBoxCount> m_settledTexts;
    bool m_refocusingRefused = false;
    // Gone before the controls, so no late focus event reaches it.
    std::unique_ptr<LineRowGrids> m_rowGrids;
    LineTabs* m_lineTabs = nullptr;       // SSTab1
    ui::FocusGuard* m_dateHold = nullptr; // the line date's boxes
};

} // namespace kadrelo::commission
