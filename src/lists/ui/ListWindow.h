// The frame of every list window: a condition frame (client code with its
// picker, business category and content, a date range), the list filled
// by the window's query, and the buttons and keys around it. A list window
// is this frame given its design (caption, size, help, range label,
// columns with their sort kinds) and two hooks: the query that gives its
// rows and what a click on a data cell opens.
//
// The list keeps numbers, never records: a click reads the keys from the
// clicked row's cells and opens the other window through the opener.
#pragma once

#include "lists/core/CaseFilter.h"
#include "lists/core/ListSource.h"
#include "lists/ui/BusinessCombos.h"
#include "lists/ui/ListFill.h"
#include "lists/ui/ListScreen.h"
#include "platform/grid/GridColumn.h"
#include "startup/ui/AppWindow.h"
#include "startup/ui/TaskWindow.h"

#include <QDate>
#include <QStringList>

#include <vector>

namespace kadrelo::lists {

// How a header click sorts a column; None: the click does nothing.
enum class ListSort { None, Numeric, Date };

struct ListColumn {
    ui::GridColumn column;
    ListSort sort = ListSort::None;
    // The width stays as designed at every screen scale.
    bool unscaled = false;
};

inline ListColumn listColumn(int width, ui::GridAlignment align, const QString& header,
                             ListSort sort = ListSort::None) {
    return {ui::GridColumn(width, align, header), sort};
}

// One twip wide: the column carries a key or value the window reads back.
inline ListColumn hiddenColumn(const QString& header, ListSort sort = ListSort::None) {
    return listColumn(1, ui::GridAlignment::Left, header, sort);
}

struct ListWindowDesign {
    QString caption;
    ui::TwipsSize size;
    int helpContextId = 0;
    QString rangeLabel;
    std::vector<ListColumn> columns;
    BusinessCombosDesign combos;
    // A side of the date range that is no date has its boxes emptied.
    bool emptyInvalidRange = false;
    ListScreenOptions screen = {};
    // Windows that close with this one, whoever opened them.
    QStringList closeFirst = {};
};

class ListWindow : public AppWindow, public TaskWindow {
    Q_OBJECT

public:
    ListWindow(AppContext& app, ListWindowDesign design, QWidget* parent = nullptr);

    // Prepares the shown window: categories listed, the screen cleared, the
    // date of today at the top right.
    void init();
    void init(const TaskArgument& argument) override;

    // F1: conditions, list and sort directions back to their start.
    void ClearScreen();
    // 表示: the list filled anew from the conditions: the first screen of
    // rows at once, the rest while the window answers. A clear or a close
    // stops the fill; a sort, an export, a print or F7 waits for its end.
    void ShowList();
    bool filling() const;

    const ListScreen& screen() const { return m_screen; }
    ui::Grid& list() const { return *m_screen.list; }
    QDate baseDate() const { return m_baseDate; }

protected:
    // The rows of the list for the conditions on screen.
    virtual ListSource query(const CaseFilter& filter) = 0;
    // A click on a cell of a data row.
    virtual void rowClicked(int row, int col) = 0;
    // True: 表示 adds its rows after those shown instead of replacing them.
    virtual bool keepsShownRows() const { return false; }

    // The key number in a cell; 0 when the cell holds none.
    std::int32_t cellNumber(int row, int col) const;
    void openWindow(const QString& className, const TaskEntry& entry);

    // F8 and F9 and their buttons: the window's export and print. A list
    // without one leaves its key and button doing nothing.
    virtual void ExportList() {}
    virtual void PrintList() {}
    // F7 and its button, for a window that has them.
    virtual void F7Command() {}
    // The condition texts exports and prints show: category and content as
    // the boxes show them, the date range as typed.
    QString categoryOnScreen() const;
    QString rangeTextOnScreen() const;

    void onF1() override;
    void onF6() override;
    void onF7() final;
    void onF12() override;
    void closeEvent(QCloseEvent* event) override;
    void onF8() override;
    void onF9() override;
    void onEnter(QWidget& field) override;
    void onUp(QWidget& field) override;
    void completeGrids() override;

private:
    void SetListHeader();
    // Runs a command on the whole list: a fill still running ends first,
    // under the wait window.
    void onWholeList(const std::function<void()>& command);
    CaseFilter filterOnScreen();
    DateRange rangeOnScreen();
    void pickClient();
    void clientEntered();
    void gridClicked(int row, int col);
    void sortBy(int col);

    ListWindowDesign m_design;
    ListScreen m_screen;
    BusinessCombos* m_combos = nullptr;
    ListFill* m_fill = nullptr;
    QDate m_baseDate;
    // Per column: the next header click sorts ascending.
    std::vector<bool> m_sortAscending;
};

} // namespace kadrelo::lists
