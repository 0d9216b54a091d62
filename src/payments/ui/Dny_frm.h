// The payment slip window "入金入力": one stored slip (its date and line 1
// to correct; lines 2 to 5 are carried along unchanged) beside the billing
// and payment lists of its client and the balance the slip as shown leaves.
// It edits stored slips only, never makes one. F10 saves and clears,
// "保存(F10)" saves and says so, F2 deletes, F9 and "領収書(F9)" save and
// print the receipt, F8 exports both lists, ← and → step through the
// client's slips; a click on a list opens the commission or another slip.
// Closing it unloads the payment list of a commission line.
#pragma once

#include "payments/core/SlipSave.h"
#include "payments/ui/DateBoxes.h"
#include "payments/ui/DnyScreen.h"
#include "platform/db/Currency.h"
#include "startup/ui/AppWindow.h"
#include "startup/ui/TaskWindow.h"

#include <QDate>
#include <QPointer>

#include <array>
#include <cstdint>
#include <vector>

namespace kadrelo {

namespace ui {
class FocusGuard;
}

class Dny_frm : public AppWindow, public TaskWindow {
    Q_OBJECT

public:
    explicit Dny_frm(AppContext& app, QWidget* parent = nullptr);

    // Empty lists, today's date, the client's highest slip number shown
    // (not loaded) and the focus in the year box.
    void init();
    void init(const TaskArgument& argument) override;
    // init, then the slip shown with its client's lists; 0 leaves the
    // cleared window.
    void Exec(std::int32_t aDno);
    void enter(const TaskEntry& entry) override;
    // The receipt of the slip, through the printer choice made before.
    void PrintOut(std::int32_t aDno);

    const payments::DnyScreen& screen() const { return m_screen; }

protected:
    void onF2() override;
    void onF6() override;
    void onF8() override;
    void onF9() override;
    void onF10() override;
    void onF12() override {}
    void onEnter(QWidget& field) override;
    void onUp(QWidget& field) override;
    QList<ui::Grid*> gridsToCopy() const override;
    void closeEvent(QCloseEvent* event) override;

private:
    // What became of the slip at a save: a save that would drop every line
    // deletes the slip once the user has said so.
    enum class SaveOutcome { NotSaved, Saved, Deleted };

    void connectControls();
    void setAmountRule();
    bool amountsAreNumbers();
    void resetGrids();
    void clearScreen();
    payments::DateBoxes slipDateBoxes() const;
    void enterBox(payments::SlipBox box);
    bool clientEntered();
    void slipNumberEntered();
    void loadSlip();
    void fillLists();
    void showSlipTotal();
    void showBalance();
    void step(bool forward);
    SaveOutcome save();
    bool deleteConfirmed(std::int32_t dno, std::int32_t client);
    payments::SlipEdit editOnScreen() const;
    void deleteSlip();
    SaveOutcome receiptRoute();
    void exportLists();
    void pickClient();
    void billingClicked(int row, int col);
    void paymentClicked(int row, int col);
    void openCommission(const TaskEntry& entry);

    std::int32_t slipNumber() const;
    std::int32_t clientCode() const;

    payments::DnyScreen m_screen;
    ui::FocusGuard* m_guard = nullptr;
    // The slip the last load found (0: none). Only it is ever saved or
    // deleted: after a clear the slip-number box names the client's highest
    // slip without loading it.
    std::int32_t m_loadedDno = 0;
    QDate m_rememberedDate;
    Currency m_storedTotal;
    // The stored line each line box shows (0: none), and the stored lines
    // beyond the fifth, which the save keeps as they are; both follow the
    // renumbering of every save.
    std::array<std::int16_t, payments::SlipLineCount> m_shownEdas{};
    std::vector<payments::SlipEditLine> m_furtherLines;
};

} // namespace kadrelo
