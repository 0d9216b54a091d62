// The billing-and-payment list "請求・入金一覧" of one client: what was
// billed (the balance brought forward, then the billed commission lines by
// billing date) beside what was paid (the slip lines by payment date),
// each with its total, within an optional range of dates. A click on a
// commission number opens the commission window, one on a slip number the
// slip window; F8 exports both lists side by side, Ctrl+Shift+E copies
// them, F1 clears. Several may be open at once.
#pragma once

#include "payments/ui/PaymentListWindow.h"

#include <array>
#include <cstdint>

class QLabel;
class QPushButton;

namespace kadrelo::ui {
class ClickableImage;
class Grid;
class ShiftJisLineEdit;
} // namespace kadrelo::ui

namespace kadrelo {

class UriNyukinList_frm : public payments::PaymentListWindow {
    Q_OBJECT

public:
    static constexpr int HelpContextId = 10023;

    // The boxes of the ebox array.
    enum Box {
        ClientBox,
        FromYearBox,
        FromMonthBox,
        FromDayBox,
        ToYearBox,
        ToMonthBox,
        ToDayBox,
        BoxCount
    };

    explicit UriNyukinList_frm(AppContext& app, QWidget* parent = nullptr);

    // Empty boxes, lists and totals; the focus in the client code box.
    void init();
    void init(const TaskArgument& argument) override;

    // "表示": both lists anew for the client code and the range.
    void showList() override;

    ui::ShiftJisLineEdit& box(Box index) const { return *m_ebox[index]; }
    QLabel& sTorNamae() const { return *m_sTorNamae; }
    QLabel& sSime() const { return *m_sSime; }
    QLabel& salesTotal() const { return *m_salesTotal; }
    QLabel& paidTotal() const { return *m_paidTotal; }
    ui::Grid& billingGrid() const { return *m_list; }
    ui::Grid& paymentGrid() const { return *m_nlist; }
    QPushButton& showButton() const { return *m_showButton; }

protected:
    QList<ui::Grid*> gridsToCopy() const override;
    void clearScreen() override;
    // Both lists side by side.
    void exportList() override;
    void clientEntered() override;
    void enterBox(int index) override;

private:
    void buildScreen();
    void resetGrids();
    void billingClicked(int row, int col);
    void paymentClicked(int row, int col);
    std::int32_t clientCode() const;
    QString typedDate(Box year) const;

    std::array<ui::ShiftJisLineEdit*, BoxCount> m_ebox{};
    QLabel* m_sTorNamae = nullptr;
    QLabel* m_sSime = nullptr;
    QLabel* m_salesTotal = nullptr;
    QLabel* m_paidTotal = nullptr;
    ui::Grid* m_list = nullptr;
    ui::Grid* m_nlist = nullptr;
    QPushButton* m_showButton = nullptr;
};

} // namespace kadrelo
