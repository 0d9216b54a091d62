// The print picker of an invoice or an estimate: the user marks which lines
// of one document are printed, may change a line's document date, and
// chooses the date for the other lines, the layout and the remark. "印刷"
// leaves one TempDno row per marked line (see SeiMitChoice) and closes;
// "キャンセル" and the close box leave TempDno empty. The remark stays in
// pBiko after the window has closed. HelpPrt_frm (invoices) and
// HelpMitPrt_frm (estimates) are the two configurations of this window.
//
// Keys: Enter in a date box checks it and moves on by tab index, Up moves
// back; in the floating date editor of column 5, Enter writes the cell and
// goes down a row when the text is empty or a date, Up goes up a row and
// drops what was typed. Marks change by clicks in column 0 only. "印刷"
// takes a date still being typed as Enter would, and refuses a marked
// line's date that is not a date.
#pragma once

#include "output/core/SeiMitKind.h"
#include "platform/ui/PlainKeysDialog.h"

#include <QString>

#include <array>
#include <cstdint>

class QLabel;
class QPushButton;
class QRadioButton;

namespace kadrelo {
struct AppContext;
}

namespace kadrelo::ui {
class Grid;
class GridCellEditor;
class ShiftJisLineEdit;
} // namespace kadrelo::ui

namespace kadrelo::output {

struct SeiMitPickerConfig {
    QString className;
    SeiMitKind kind;
    QString caption;
    // Column 5's header and the date boxes' caption.
    QString dateCaption;
    QString invalidDateMessage;
    // The estimate picker goes from the remark to "キャンセル", then the
    // patterns, "印刷" and the list; the invoice picker to the list, "印刷",
    // the patterns and "キャンセル".
    bool cancelAfterRemark;
    int widthTwips;
};

const SeiMitPickerConfig& HelpPrt_frm();
const SeiMitPickerConfig& HelpMitPrt_frm();
const SeiMitPickerConfig& seiMitPickerOf(SeiMitKind kind);

class SeiMitPicker : public ui::PlainKeysDialog {
    Q_OBJECT

public:
    // The list's columns.
    enum Column { MarkCol, DnoCol, EdaCol, CategoryCol, ContentCol, DateCol, PrintedCol, SimeCol };

    SeiMitPicker(AppContext& app, const SeiMitPickerConfig& config, QWidget* parent = nullptr);

    // Today in the date boxes, the remark emptied, TempDno emptied and the
    // document's lines listed.
    void init(std::int32_t aCode, std::int32_t aDno);

    // The remark, as the remark box held it when the window ended.
    QString pBiko;

    void done(int result) override;

    ui::Grid& list() const { return *m_list; }
    ui::GridCellEditor& tbox() const { return *m_tbox; }
    // 0 year, 1 month, 2 day, 3 remark.
    ui::ShiftJisLineEdit& ebox(int index) const {
        return *m_ebox.at(static_cast<std::size_t>(index));
    }
    QRadioButton& option1(int index) const {
        return *m_option1.at(static_cast<std::size_t>(index));
    }
    QPushButton& command() const { return *m_command; }
    QPushButton& command1() const { return *m_command1; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void layOut();
    void setTabOrder();
    void fillList();
    void clickList(int row, int col);
    void placeEditor(int row);
    void editorEnter(int row, const QString& text);
    void editorUp(int row);
    // Enter in a box: false when its check keeps the focus there.
    bool boxAccepts(int index) const;
    void boxKey(int index, int key);
    bool applyTypedDate();
    bool lineDatesAreDates() const;
    void confirm();
    void copyList();

    AppContext& m_app;
    const SeiMitPickerConfig& m_config;
    std::int32_t m_aCode = 0;
    std::int32_t m_aDno = 0;
    ui::Grid* m_list = nullptr;
    ui::GridCellEditor* m_tbox = nullptr;
    std::array<ui::ShiftJisLineEdit*, 4> m_ebox;
    std::array<QRadioButton*, 2> m_option1;
    QPushButton* m_command = nullptr;
    QPushButton* m_command1 = nullptr;
    bool m_activated = false;
    QSize m_margin;
};

} // namespace kadrelo::output
