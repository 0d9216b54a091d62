// The box the date windows type dates into over their cells: light blue,
// IME off. It remembers what the cell showed when Enter was pressed, so a
// date entered unchanged keeps the full date it was listed with.
#pragma once

#include <QDate>
#include <QString>

namespace kadrelo::ui {
class Grid;
class GridCellEditor;
} // namespace kadrelo::ui

namespace kadrelo::deadlines {

class DateCellEditor {
public:
    explicit DateCellEditor(ui::Grid& grid);
    DateCellEditor(const DateCellEditor&) = delete;
    DateCellEditor& operator=(const DateCellEditor&) = delete;

    ui::GridCellEditor& box() const { return *m_box; }

    // Writes the entered text into the date cell with the date it stands for.
    void writeDate(int row, int col, const QString& text) const;

private:
    ui::Grid& m_grid;
    ui::GridCellEditor* m_box = nullptr;
    QString m_shownText;
    QDate m_shownDate;
};

} // namespace kadrelo::deadlines
