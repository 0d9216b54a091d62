// The receivable-balance list "残高一覧表": for a year and month, what each
// client owes at its closing day, one block per closing day with its totals
// line, for one closing day or all, one client or all. "表示" computes it,
// F1 clears, F8 exports it, F9 prints it on the template "残高一覧"; a click
// on a client code opens the client register on that client. The client
// picker opens from its image only.
#pragma once

#include "payments/ui/PaymentListWindow.h"
#include "payments/ui/ProgressLabel.h"

#include <QDate>

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

class QLabel;
class QPushButton;

namespace kadrelo::payments {
struct BalancePass;
}

namespace kadrelo::ui {
class ClickableImage;
class Grid;
class ShiftJisLineEdit;
} // namespace kadrelo::ui

namespace kadrelo {

class ZanList_frm : public payments::PaymentListWindow {
    Q_OBJECT

public:
    static constexpr int HelpContextId = 10054;

    // The boxes of the ebox array.
    enum Box { YearBox, MonthBox, ClosingDayBox, ClientBox, BoxCount };

    explicit ZanList_frm(AppContext& app, QWidget* parent = nullptr);

    // Today is the day of preparation: the year and month boxes take it,
    // the rest is cleared.
    void init();
    void init(const TaskArgument& argument) override;

    void showList() override;

    ui::ShiftJisLineEdit& box(Box index) const { return *m_ebox[index]; }
    QLabel& sNamae() const { return *m_sNamae; }
    QLabel& message() const { return *m_message; }
    ui::Grid& list() const { return *m_list; }
    ui::ClickableImage& clientPicker() const { return *m_clientPicker; }
    QPushButton& showButton() const { return *m_showButton; }

protected:
    QList<ui::Grid*> gridsToCopy() const override;
    void clearScreen() override;
    void exportList() override;
    void printList() override;
    void clientEntered() override;
    void enterBox(int index) override;

private:
    void buildScreen();
    void resetGrid();
    // The passes' rows after the first `shown` rows of the first pass (shown
    // as the first screen), with their progress and totals rows.
    void showPasses(const std::vector<payments::BalancePass>& passes, std::size_t shown);
    void listClicked(int row, int col);
    QString periodHeading() const;
    QString clientHeading() const;
    double boxValue(Box index) const;

    std::array<ui::ShiftJisLineEdit*, BoxCount> m_ebox{};
    QLabel* m_sNamae = nullptr;
    QLabel* m_message = nullptr;
    ui::Grid* m_list = nullptr;
    ui::ClickableImage* m_clientPicker = nullptr;
    QPushButton* m_showButton = nullptr;
    std::optional<payments::ProgressLabel> m_progress;
    QDate m_preparedOn;
};

} // namespace kadrelo
