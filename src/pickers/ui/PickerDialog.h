// The base of every picker: a modal lookup window that a caller prepares
// with its init, shows through the UI services, and reads afterwards:
// receiveFlg (true when a row was picked in this opening), receiveValue
// (the code of the picked row, as the grid shows it) and, where a picker
// has one, receiveValueSub.
//
// What differs between the pickers is told by PickerSettings (the cursor
// box, Esc and the close box, the copy, the keys of the grid, the header
// row, the left-edge placement); everything else is shared: a click on a
// data row picks it, the floating cursor box over the grid moves with Down
// and Up and picks with Enter, Esc and the close box end the wait without
// a pick, resizing keeps the grid's and the hint's distances to the
// window's edges as the first activation found them, Ctrl+Shift+E copies
// the whole grid and Ctrl+Shift+D, N, K, M start the accessory programs. A pick and Esc hide the
// window, which stays loaded for the next use; the close box unloads it. A list without data rows
// never hands back a value: a header row is never picked.
#pragma once

#include <QDialog>
#include <QString>

#include <optional>

class QLabel;

namespace kadrelo {
struct AppContext;
}

namespace kadrelo::ui {
class Grid;
class GridCellEditor;
} // namespace kadrelo::ui

namespace kadrelo::pickers {

enum class EscapeRule {
    ClearAndHide,      // the results emptied, the window hidden
    ResetFlagAndUnload // receiveFlg cleared, the window unloaded
};

// What the close box does to the results before the window unloads.
enum class CloseBoxRule { ClearResults, ResetFlagOnly, KeepResults };

enum class GridCopy {
    Direct,        // straight to the clipboard
    WithWaitWindow // with the wait window shown meanwhile
};

struct PickerSettings {
    // Every activation puts the window at the left edge of the screen, and
    // resizing keeps the margins the first activation found.
    bool anchoredLeft = true;
    bool cursorBox = true;
    EscapeRule escape = EscapeRule::ClearAndHide;
    CloseBoxRule closeBox = CloseBoxRule::ClearResults;
    GridCopy copy = GridCopy::Direct;
    // Without a cursor box: Enter on the grid picks its current row.
    bool enterOnGridPicks = false;
    // Up on the grid never moves it; on the first row it leaves the grid.
    bool upLeavesGrid = true;
    // 1 when the grid shows a header row, 0 when its data start at row 0.
    int headerRows = 0;
    QString hint;
};

// The presets the pickers start from and adjust.
// A picker with the floating cursor box: a click or Enter picks.
PickerSettings cursorBoxPickerSettings();
// A reference list ("参照画面"): no cursor box, Enter on the grid picks, a
// header row, Esc unloads, and the copy shows the wait window. The close
// box rule is the caller's to set.
PickerSettings referenceListSettings(CloseBoxRule closeBox);

class PickerDialog : public QDialog {
    Q_OBJECT

public:
    PickerDialog(AppContext& app, PickerSettings settings, QWidget* parent = nullptr);

    bool receiveFlg() const { return m_receiveFlg; }
    QString receiveValue() const { return m_receiveValue; }
    QString receiveValueSub() const { return m_receiveValueSub; }

    // Shows the picker modally through the UI services and returns when a
    // pick, Esc or the close box has ended the wait.
    void showModal();

    // Unloads the window: at once when it is not shown modally, else when
    // the modal wait has ended. The next load makes a new one.
    void unloadWindow();
    bool isUnloading() const { return m_unloading; }

    // The whole grid, header row included, to the clipboard as text with a
    // TAB between the shown columns and CR LF after every row; the current
    // cell ends on the last cell. A grid without rows copies nothing.
    void MakeClipboard(ui::Grid& grid);

    ui::Grid& list() const { return *m_list; }
    // Null for a picker without one.
    ui::GridCellEditor* cursorBox() const { return m_cursorBox; }
    QLabel& message() const { return *m_message; }

protected:
    AppContext& app() const { return m_app; }
    const PickerSettings& settings() const { return m_settings; }

    // What init does to every picker: no pick yet, the cursor box hidden.
    void resetForInit();
    // The first data row becomes current; the cursor box stands on it.
    void cursorToFirstRow();
    // Before the list is filled anew: the cursor box stands on no row.
    void hideCursorBox();

    // The column whose text a pick returns, and where the cursor box starts.
    virtual int codeColumn() const { return 0; }
    virtual int cursorColumn() const { return codeColumn(); }
    // Where Up on the first row goes; nowhere when null.
    virtual QWidget* upTarget() const { return nullptr; }
    // Sets the results of a pick of the row; byClick tells a click from
    // Enter. The default takes receiveValue from the code column.
    virtual void takePick(int row, bool byClick);
    void setReceiveValue(const QString& value) { m_receiveValue = value; }
    void setReceiveValueSub(const QString& value) { m_receiveValueSub = value; }

    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    struct Margins {
        int width;
        int height;
        int messageTop;
    };

    // What the window and every control in it share: new controls are
    // watched, and keys meet the key preview first. True when it took the
    // event.
    bool previewEvent(QObject& receiver, QEvent& event);
    void watch(QObject& object);
    bool previewKey(QObject& receiver, QKeyEvent& event);
    bool gridKey(const QKeyEvent& event);
    void activated();
    void pick(int row, bool byClick);
    void escape();
    void moveCursor(int row);
    bool hasDataRow(int row) const;

    AppContext& m_app;
    PickerSettings m_settings;
    ui::Grid* m_list = nullptr;
    ui::GridCellEditor* m_cursorBox = nullptr;
    QLabel* m_message = nullptr;
    std::optional<Margins> m_margins;
    bool m_receiveFlg = false;
    QString m_receiveValue;
    QString m_receiveValueSub;
    bool m_inModal = false;
    bool m_unloading = false;
};

} // namespace kadrelo::pickers
