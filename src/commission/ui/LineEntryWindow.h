// The base of the commission and estimate windows: one number of one
// client, its lines held by number, the shown line in the line fields with
// its advances and expenses, and the totals frame. It builds the clearing,
// showing and loading steps once, recomputes through the line calculator
// and saves through the line store on every display and every "変更",
// steps through numbers and clients, and applies a pending edit before it
// leaves a line. A window of one kind gives its design and the hooks where
// the kinds differ (the status of the shown line).
#pragma once

#include "commission/core/LineKind.h"
#include "commission/core/LineReading.h"
#include "commission/core/LineStore.h"
#include "commission/core/NumberStepping.h"
#include "commission/ui/LineEntryScreen.h"
#include "startup/ui/AppWindow.h"
#include "startup/ui/TaskWindow.h"

#include <QDate>

#include <cstdint>

namespace kadrelo::commission {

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

    const LineEntryScreen& screen() const { return m_screen; }
    bool hasPendingEdit() const { return m_changed; }

protected:
    // The number `dno` of client `torCode`, with the client's name.
    void showNumber(std::int32_t torCode, std::int32_t dno);
    void ClearScreen();
    void ShowTorName();
    void ShowRecord();
    // The client and number boxes as the entry points set them.
    void setClient(std::int32_t torCode);
    void setNumber(std::int32_t dno);
    void setWorkDate(QDate date) { m_workDate = date; }

    // The billed or printed status of the shown line (number box colour,
    // tooltip and status caption).
    virtual void showLineStatus(const StoredLine& line) = 0;

    void onF1() override;
    void onF2() override;
    void onF6() override;
    void onEnter(QWidget& field) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void ClearRecord();
    void ClearLineFields();
    void ShowLineFields(const StoredLine& line);
    void loadRows(std::int32_t dno, std::int16_t deda);
    void fillCombos(const StoredLine& line);
    void CalcTotals();
    ShownLine lineOnScreen() const;
    void AskSave();
    bool DeleteRecord();
    // A pending edit applied, then the question when it is still unsaved.
    void applyPending();

    void stepNumber(StepDirection direction);
    void stepClient(StepDirection direction);
    void clientEntered();
    void pickClient();
    void openClientRegister();

    void lineBoxEntered(int index);
    void lineBoxFocused(int index);
    void lineBoxLeft(int index);
    QWidget* firstWrongDatePart(int index) const;
    void proposeFeeTax();
    void showRunningTotal();

    std::int32_t number() const;
    std::int32_t client() const;
    QString typedDateText() const;

    LineKind m_kind;
    LineEntryScreen m_screen;
    QDate m_workDate; // mWorkDate
    std::int32_t m_maxDno = 0;
    bool m_noRecord = true;       // mNoRecord: no line loaded for editing
    std::int16_t m_shownDEda = 0; // the shown line; 0 = none (mLineRow 0)
    bool m_changed = false;       // mChanged
    Rate m_zeiritu;               // mZeiritu
    QString m_focusText;          // mFocusText
};

} // namespace kadrelo::commission
