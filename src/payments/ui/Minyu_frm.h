// The unpaid-case list "未入金Kadrelo": the billed commission lines up to a
// date, for one client or all, each with its billed amount, what has been
// received for it and what is still open; by default only the lines still
// open. "表示" lists, F1 clears, F7 sends the clients of the open lines to
// address labels, F8 exports, F9 prints on the template "未入金Kadrelo一覧".
// A click on a commission number opens the commission window, one on a
// received amount the payments behind it. Closing it closes the windows it
// may have opened, each through its own closing.
#pragma once

#include "payments/ui/DateBoxes.h"
#include "payments/ui/PaymentListWindow.h"
#include "payments/ui/ProgressLabel.h"

#include <QDate>

#include <array>
#include <cstdint>
#include <optional>

class QCheckBox;
class QLabel;
class QPushButton;

namespace kadrelo::ui {
class ClickableImage;
class Grid;
class ShiftJisLineEdit;
} // namespace kadrelo::ui

namespace kadrelo {

class Minyu_frm : public payments::PaymentListWindow {
    Q_OBJECT

public:
    static constexpr int HelpContextId = 10055;

    // The boxes of the eBox array.
    enum Box { YearBox, MonthBox, DayBox, ClientBox, BoxCount };

    explicit Minyu_frm(AppContext& app, QWidget* parent = nullptr);

    // Today is the opening date and the default limit; nothing is listed.
    void init();
    void init(const TaskArgument& argument) override;

    // "表示": the lines for the limit, client and check box as they stand.
    void showList() override;

    ui::ShiftJisLineEdit& box(Box index) const { return *m_eBox[index]; }
    QLabel& sWeekDay() const { return *m_sWeekDay; }
    QLabel& sTorNamae() const { return *m_sTorNamae; }
    QLabel& sSime() const { return *m_sSime; }
    QLabel& message() const { return *m_message; }
    QCheckBox& check1() const { return *m_check1; }
    ui::Grid& list() const { return *m_list; }
    QPushButton& showButton() const { return *m_showButton; }

protected:
    void onF7() override;
    QList<ui::Grid*> gridsToCopy() const override;
    void closeEvent(QCloseEvent* event) override;
    void clearScreen() override;
    void exportList() override;
    void printList() override;
    void clientEntered() override;
    void enterBox(int index) override;

private:
    void buildScreen();
    void resetGrid();
    void listClicked(int row, int col);
    void openPayments(int row);
    void sendToLabels();
    std::int32_t clientCode() const;
    payments::DateBoxes limitBoxes() const;
    std::optional<QDate> limit() const;
    QString clientHeading() const;

    std::array<ui::ShiftJisLineEdit*, BoxCount> m_eBox{};
    QLabel* m_sWeekDay = nullptr;
    QLabel* m_sTorNamae = nullptr;
    QLabel* m_sSime = nullptr;
    QLabel* m_message = nullptr;
    QCheckBox* m_check1 = nullptr;
    ui::Grid* m_list = nullptr;
    QPushButton* m_showButton = nullptr;
    std::optional<payments::ProgressLabel> m_progress;
    QDate m_openedOn;
};

} // namespace kadrelo
