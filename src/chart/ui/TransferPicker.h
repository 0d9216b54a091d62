// The chart's transfer picker, in its two settings: 見積転記 (F8) hands
// chosen lines of the shown intake to the estimate window, 受託転記 (F9) to
// the commission window. It lists the intake's lines (a line that has its
// document already starts unchosen, with the document's date and "有"), a
// click in the first column marks or unmarks a line, a click in the date
// column opens the date editor for that line, and OK writes the chosen
// lines with their dates to the connection's TempDno for the target
// window's Exec. Esc does nothing; cancel and the close box hand nothing
// over.
#pragma once

#include "commission/core/LineKind.h"
#include "platform/ui/PlainKeysDialog.h"
#include "platform/ui/TwipsGeometry.h"

#include <QSize>
#include <QString>

#include <cstdint>
#include <optional>

class QPushButton;

namespace kadrelo {
struct AppContext;
}

namespace kadrelo::ui {
class Grid;
class GridCellEditor;
class ShiftJisLineEdit;
} // namespace kadrelo::ui

namespace kadrelo::chart {

struct TransferPickerSettings {
    QString className; // HelpU2M_frm, HelpU2J_frm
    commission::LineKind kind;
    QString caption; // the window and the OK button's word: "見積", "受託"
    ui::TwipsSize size;
    bool okFirst; // the OK button leads the tab order and has the focus at opening
};

TransferPickerSettings estimateTransferSettings();
TransferPickerSettings commissionTransferSettings();

class TransferPicker : public ui::PlainKeysDialog {
    Q_OBJECT

public:
    TransferPicker(AppContext& app, TransferPickerSettings settings, QWidget* parent = nullptr);

    // Prepares the picker for intake aDno of client aCode: the lines listed,
    // TempDno emptied, the date boxes on today, nothing handed over yet.
    void init(std::int32_t aCode, std::int32_t aDno);
    // Shows the picker modally through the UI services.
    void showModal();
    // True when OK handed at least one line over.
    bool receiveFlg() const { return m_receiveFlg; }

    ui::Grid& list() const { return *m_list; }
    ui::GridCellEditor& dateEditor() const { return *m_editor; }
    ui::ShiftJisLineEdit& yearBox() const { return *m_year; }
    ui::ShiftJisLineEdit& monthBox() const { return *m_month; }
    ui::ShiftJisLineEdit& dayBox() const { return *m_day; }
    QPushButton& okButton() const { return *m_ok; }
    QPushButton& cancelButton() const { return *m_cancel; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool event(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void build();
    void listClicked(int row, int col);
    void dateEntered(int row, const QString& text);
    void moveEditorUp(int row);
    void ok();
    void cancel();

    AppContext& m_app;
    TransferPickerSettings m_settings;
    ui::Grid* m_list = nullptr;
    std::optional<QSize> m_listMargins;
    ui::GridCellEditor* m_editor = nullptr;
    ui::ShiftJisLineEdit* m_year = nullptr;
    ui::ShiftJisLineEdit* m_month = nullptr;
    ui::ShiftJisLineEdit* m_day = nullptr;
    QPushButton* m_ok = nullptr;
    QPushButton* m_cancel = nullptr;
    std::int32_t m_aCode = 0;
    std::int32_t m_aDno = 0;
    bool m_receiveFlg = false;
};

} // namespace kadrelo::chart
