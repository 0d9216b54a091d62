// The advances and expenses grids of a line-entry window, run as one. Each
// data row is a row of the line's advance or expense table, typed in place
// through the grid's box: the item code (looked up in the item masters, or
// picked with F6), the text, the amount and, for expenses, the tax class.
// Completing a row or leaving the box writes the row; a click in the mark
// column deletes it at once, and a second click puts it back (under a new
// Eda when a newer row took its own). After every change the window gets
// the sums of the stored rows, which are exactly the unmarked ones, to
// recompute and save its line.
//
// The commission and estimate windows differ only in the policy value.
#pragma once

#include "commission/core/LineCalculator.h"
#include "commission/core/LineKind.h"
#include "commission/ui/LineGridPlans.h"
#include "platform/db/Currency.h"

#include <QObject>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

namespace kadrelo {
struct AppContext;
}

namespace kadrelo::ui {
class EntryGrid;
}

namespace kadrelo::commission {

struct RowGridPolicy {
    enum class RowsLine {
        LineOne,   // every row under line 1 of the number
        ShownLine, // under the line shown in the line fields
    };
    RowsLine rowsLine = RowsLine::LineOne;
    // The last expense column a click lays the box over; the tax cell may
    // take the box, but nothing typed there reaches the grid or the table.
    int lastExpenseEditorCol = ExpenseTaxCol;
    // Whether leaving the box writes the row under it.
    bool leavingWrites = true;
};

// The shown line the rows belong to; the business category, content and
// kind go into rows appended in the grids.
struct RowLine {
    std::int32_t dno = 0;
    std::int16_t deda = 0; // 0: no line shown
    std::int32_t bcode = 0;
    std::int32_t code = 0;
    std::int16_t kubun = 0;
};

// The sums of the stored rows. Loading leaves a sum out when its table has
// no row of the line (the line's stored total then stands).
struct RowSums {
    std::optional<Currency> advances;
    std::optional<ExpenseSums> expenses;
};

class LineRowGrids : public QObject {
    Q_OBJECT

public:
    struct Host {
        // The line the rows belong to; a deda of 0 closes the grids to clicks.
        std::function<RowLine()> shownLine;
        // Applies a pending edit of the line fields; true when there was one.
        std::function<bool()> applyPending;
        // The rows changed: show the sums, recompute and save the line.
        std::function<void(const RowSums&)> rowsChanged;
    };

    LineRowGrids(AppContext& app, LineKind kind, RowGridPolicy policy, ui::EntryGrid& advances,
                 ui::EntryGrid& expenses, Host host);
    ~LineRowGrids() override;

    // Both grids back to their caption rows; nothing is written.
    void clear();
    // The stored rows of the line and one input row in each grid.
    RowSums load(const RowLine& line);
    // F6: the item picker when `focus` is a grid's box over a code cell.
    // False when `focus` is neither box.
    bool pickItem(const QWidget* focus);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Side;

    void connectSide(Side& side);
    void clicked(Side& side, int row, int col);
    void entered(Side& side, int row, int col, const QString& typed);
    void codeEntered(Side& side, int row);
    void stepBack(Side& side, int row, int col);
    void place(Side& side, int row, int col);
    void toggleMark(Side& side, int row);
    void complete(Side& side, int row);
    // Writes the row (put back when `restore`); nothing for a row without text.
    void write(Side& side, int row, bool restore);
    void remove(Side& side, int row);
    void appendInputRow(Side& side, const RowLine& line);
    void changed();
    RowSums storedSums(const RowLine& line, bool always) const;
    // The number and line a row is written under.
    std::int32_t rowsNumber(const Side& side, int row) const;
    std::int16_t rowsLine(const Side& side, int row) const;

    AppContext& m_app;
    LineKind m_kind;
    RowGridPolicy m_policy;
    Host m_host;
    std::unique_ptr<Side> m_advances;
    std::unique_ptr<Side> m_expenses;
};

} // namespace kadrelo::commission
