// The frame of the date windows: commission lines listed with their
// client, business, amounts, number and date, the window's own columns and
// hidden keys, and a totals row; the conditions of the frame "検索条件"
// (client, business, up to four date ranges, the two state check boxes);
// for the windows that set a date, the marks in column 0 with 全ﾁｪｯｸ,
// ﾁｪｯｸ消 and the set button that writes the top date into the chosen rows,
// and the save. A date window is this frame given its design and hooks:
// the query of its conditions, clicks on its own cells, and its save.
//
// The list keeps numbers and the full dates of its date cells, never
// records; a click on ｺｰﾄﾞ or 受託No opens the client or the commission.
#pragma once

#include "deadlines/ui/DateScreen.h"
#include "lists/core/CaseFilter.h"
#include "lists/core/ListConditionTexts.h"
#include "lists/core/ListSource.h"
#include "lists/ui/BusinessCombos.h"
#include "lists/ui/ListFill.h"
#include "lists/ui/ListWindow.h"
#include "startup/ui/AppWindow.h"
#include "startup/ui/TaskWindow.h"

#include <QDate>

#include <optional>
#include <vector>

namespace kadrelo::lists {
struct ListPrintLayout;
}

namespace kadrelo::deadlines {

struct DateWindowDesign {
    DateScreenDesign screen;
    int helpContextId = 0;
    std::vector<lists::ListColumn> columns;
    lists::BusinessCombosDesign combos;
    // The column the set button writes the top date into; -1: none.
    int xColumn = -1;
    // Where the set button takes each row's date from instead: a column of
    // the row (a due date); -1: the top date.
    int markedDateColumn = -1;
    // ﾁｪｯｸ消 also empties that column.
    bool clearMarksEmptiesX = false;
    // The export's title and the print's template.
    QString listTitle;
    const lists::ListPrintLayout* printLayout = nullptr;
};

class DateWindow : public AppWindow, public TaskWindow {
    Q_OBJECT

public:
    DateWindow(AppContext& app, DateWindowDesign design, QWidget* parent = nullptr);

    // Prepares the shown window: categories listed, today at the top
    // right, the screen cleared; the check boxes keep their state.
    void init();
    void init(const TaskArgument& argument) override;

    void ClearScreen();
    // 表示: the first screen of rows at once, the rest while the window
    // answers; a clear or close stops the fill, and every command on the
    // list (marks, the set button, F8, F9, F10, a sort) waits for its end.
    void ShowList();
    bool filling() const;
    // 全ﾁｪｯｸ, ﾁｪｯｸ消 and the set button.
    void MarkAll();
    void ClearMarks();
    void SetMarkedDate();

    const DateScreen& screen() const { return m_screen; }
    ui::Grid& list() const { return *m_screen.list; }
    QDate baseDate() const { return m_baseDate; }

protected:
    // The rows for the conditions on screen, the totals row included.
    virtual lists::ListSource query() = 0;
    // Why the conditions on screen cannot be listed; the list shown stays.
    virtual QString queryRefusal() const { return {}; }
    // The window's own defaults after the frame cleared the screen.
    virtual void screenCleared() {}
    // A click on a data row's cell other than ｺｰﾄﾞ and 受託No.
    virtual void ownCellClicked(int row, int col);
    // F10 and 保存(F10).
    virtual void Save() {}
    // The list with its conditions to a sheet titled listTitle, and on
    // printLayout's template.
    virtual void ExportList();
    virtual void PrintList();
    // The conditions the export and the print show: every date range on
    // screen with its caption.
    virtual QString conditionText() const;

    // The conditions on screen.
    lists::DateRange rangeOnScreen(int range) const;
    lists::LabelledRange labelledRange(int range, const QString& label) const;
    lists::CaseFilter businessOnScreen() const;
    QString categoryOnScreen() const;
    bool checked(int box) const;
    // eNen/eTuki/eHi as a date; none when they are not one.
    std::optional<QDate> topDate() const;

    // Rows 1 to the last: the rows whose mark is not "合計".
    bool isDataRow(int row) const;
    std::int32_t cellNumber(int row, int col) const;
    // The date a date cell stands for: the full date it was listed or set
    // with, else its text read as a typed date.
    std::optional<QDate> cellDate(int row, int col) const;
    // The first row marked "○" whose cell in `col` holds a text that is no
    // date; an empty cell is none. A save stops on it and names its line.
    std::optional<int> chosenRowWithBadDate(int col) const;

    void onF1() override;
    void onF6() override;
    void onF8() override;
    void onF9() override;
    void onF10() override;
    void onEnter(QWidget& field) override;
    void onUp(QWidget& field) override;
    void completeGrids() override;
    void closeEvent(QCloseEvent* event) override;

private:
    void SetListHeader();
    void gridClicked(int row, int col);
    void sortBy(int col);
    void pickClient();
    void clientEntered();

    DateWindowDesign m_design;
    DateScreen m_screen;
    lists::BusinessCombos* m_combos = nullptr;
    lists::ListFill* m_fill = nullptr;
    QDate m_baseDate;
    std::vector<bool> m_sortAscending;
};

} // namespace kadrelo::deadlines
