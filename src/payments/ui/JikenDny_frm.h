// The case payment window "入金(Kadrelo)": the billed commission lines of a
// client with their paid-to-date and balance; lines are marked paid in full
// ("○", a click on 全入金) or given a part payment in the amount editor of
// 今回入金 ("△"). F10 writes one slip per marked line and clears; F9 asks
// for the printer, saves, prints the receipts of the lines and clears; a
// click on 領収書 prints the receipt of one line. A click on 伝No opens the
// commission, on 入金累計 the payment list of the line.
//
// Everything after a display works on the client that display listed,
// whatever the client box holds by then. Closing the window unloads the
// payment list of a commission line.
#pragma once

#include "payments/core/CasePaymentGrid.h"
#include "payments/ui/DateBoxes.h"
#include "payments/ui/JikenDnyScreen.h"
#include "startup/ui/AppWindow.h"
#include "startup/ui/TaskWindow.h"

#include <QDate>

#include <cstdint>

namespace kadrelo::ui {
class GridCellEditor;
}

namespace kadrelo {

class JikenDny_frm : public AppWindow, public TaskWindow {
    Q_OBJECT

public:
    explicit JikenDny_frm(AppContext& app, QWidget* parent = nullptr);

    // Today's date prepared and shown, the grid empty, the focus in the
    // year box.
    void init();
    void init(const TaskArgument& argument) override;

    const payments::JikenDnyScreen& screen() const { return m_screen; }
    ui::GridCellEditor& amountEditor() const { return *m_tbox; }

protected:
    void onF1() override;
    void onF6() override;
    void onF9() override;
    void onF10() override;
    void onEnter(QWidget& field) override;
    void onUp(QWidget& field) override;
    QList<ui::Grid*> gridsToCopy() const override;
    void closeEvent(QCloseEvent* event) override;

private:
    void connectControls();
    void writeHeader();
    void clearScreen();
    void enterBox(payments::CaseBox box);
    bool clientEntered();
    void pickClient();
    payments::DateBoxes paymentDateBoxes() const;
    void display();
    void cellClicked(int row, int col);
    void headerClicked(int col);
    void markClicked(int row);
    void amountEntered(int row, const QString& text);
    void placeEditor(int row);
    QStringList rowCells(int row) const;
    void showPaymentCells(int row, const payments::PaymentCells& cells);
    void showPayments(int row);
    bool save();

    payments::JikenDnyScreen m_screen;
    ui::GridCellEditor* m_tbox = nullptr;
    QDate m_preparedDate;
    // The client whose lines the grid lists; 0 while it lists none.
    std::int32_t m_shownClient = 0;
};

} // namespace kadrelo
