// The five tabs of default advance lines of the business contents window,
// one per kind: each an advance grid (削除 mark, item code, text, amount)
// with its cell editor and two totals, the advances total "立替金合計" and
// the kind's fee plus that total "合計金額". A tab of a kind that is not
// used has no caption and shows neither its grid nor its totals.
//
// In a grid's editor Enter writes by column: an item code is taken only on
// a line without text and only when it names an advance item, whose name
// then fills the text; a text and an amount are written as typed; Enter in
// the last amount opens a new empty line. Up and Down move between the
// texts without writing.
#pragma once

#include "masters/core/AdvanceTotals.h"
#include "masters/core/ContentKinds.h"
#include "masters/core/ContentStore.h"
#include "platform/db/Currency.h"

#include <QTabWidget>

#include <array>
#include <functional>
#include <vector>

class QLabel;

namespace kadrelo::ui {
class EntryGrid;
class GridCellEditor;
} // namespace kadrelo::ui

namespace kadrelo::masters {

class AdvanceTabs : public QTabWidget {
    Q_OBJECT

public:
    // The name of the advance item a typed code names; "" for none.
    using ItemName = std::function<QString(const QString& typedCode)>;

    AdvanceTabs(Currency scale, ItemName itemName, QWidget* parent);

    // Grid k back to its header row.
    void setHeader(int k);
    // Grid k with the stored lines and one empty line after them.
    void fill(int k, const std::vector<StoredAdvance>& lines);
    // The tab's caption, and whether its grid and total captions show.
    void showKind(int k, const QString& caption, bool shown);
    // Tab k shown without running the tab change.
    void showTabQuietly(int k);

    std::vector<AdvanceEntry> lines(int k) const;
    void setTotals(int k, const QString& advances, const QString& total);
    void clearTotals(int k);

    // A click on a cell: the 削除 mark of a line with a text toggles; the
    // editor goes over the clicked cell.
    void clickCell(int k, int row, int col);
    // The editor on line 1's item code; nothing when grid k has no line.
    void startEdit(int k);

    ui::EntryGrid& grid(int k) const;
    ui::GridCellEditor& editor(int k) const;
    QLabel& advancesTotal(int k) const;
    QLabel& total(int k) const;

Q_SIGNALS:
    void cellClicked(int k, int row, int col);
    // Enter in an amount, Up or Down: the shown tab's totals are due.
    void totalsDue();

private:
    struct Page {
        ui::EntryGrid* grid;
        QLabel* advancesCaption;
        QLabel* advances;
        QLabel* totalCaption;
        QLabel* total;
    };

    Page makePage(int k, Currency scale);
    void takeCode(int k, int row, const QString& typed);

    ItemName m_itemName;
    std::array<Page, KindCount> m_pages;
};

} // namespace kadrelo::masters
