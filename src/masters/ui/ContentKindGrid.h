// The kind grid of the business contents window, in its frame "業務内容
// 報酬額　入力エリア": one row per kind (新規, 更新, 追加, 移転, 抹消) with
// its use mark "使う" (empty: used, "×": not used), the kind's name, its
// standard fee and, hidden, the kind number. A click on 使う toggles the
// mark; a click elsewhere lays the fee editor over the cell. In the editor
// Enter writes only a fee and goes on to the next kind's fee; Up and Down
// move between the fees without writing.
#pragma once

#include "masters/core/ContentKinds.h"
#include "platform/db/Currency.h"

#include <QGroupBox>

#include <array>
#include <vector>

namespace kadrelo::ui {
class EntryGrid;
class GridCellEditor;
} // namespace kadrelo::ui

namespace kadrelo::masters {

class ContentKindGrid : public QGroupBox {
    Q_OBJECT

public:
    ContentKindGrid(Currency scale, QWidget* parent);

    // Back to the header row alone.
    void setHeader();
    // The header and the five kinds.
    void fill(const std::array<KindLine, KindCount>& lines);

    // The kind rows the grid holds (0 after a clear, else 5).
    int kindRows() const;
    // The mark of grid row `row` (1 to 5); nothing happens without the row.
    void setUsed(int row, bool used);
    // The fee cell of a kind; empty without the row.
    QString feeText(int kubun) const;
    // The kind rows as the save takes them.
    std::vector<KindLine> lines() const;

    // The fee editor on the 新規 fee.
    void startFeeEdit();

    ui::EntryGrid& grid() const { return *m_grid; }
    ui::GridCellEditor& editor() const;

Q_SIGNALS:
    // The 使う mark of a row was toggled by a click.
    void markToggled(int row, bool used);
    // Enter in a fee, Up or Down: the shown tab's totals are due.
    void totalsDue();
    // Enter on the last fee (抹消).
    void lastFeeEntered();

private:
    ui::EntryGrid* m_grid = nullptr;
};

} // namespace kadrelo::masters
