// The texts of one grid row held in one block: the number of cells, where
// each cell's text ends, then the texts one after another. A list of a
// hundred thousand rows keeps one allocation a row instead of one a cell.
#pragma once

#include <QString>
#include <QStringList>

namespace kadrelo::ui {

class GridRowTexts {
public:
    GridRowTexts() = default;
    // Texts beyond `maxCells` are dropped.
    GridRowTexts(const QStringList& texts, int maxCells);

    int size() const { return m_block.isEmpty() ? 0 : m_block.at(0).unicode(); }
    // The empty text outside the row.
    QString at(int col) const;
    // Grows the row to reach the cell.
    void set(int col, const QString& text);
    // Keeps the first `count` cells.
    void truncate(int count);

private:
    QStringList toList() const;
    QStringView cell(int col) const;

    QString m_block;
};

} // namespace kadrelo::ui
