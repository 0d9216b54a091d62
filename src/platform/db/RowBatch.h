// Rows copied from a statement as the engine gave them, so they can be
// read after the statement has moved on, and in another thread: a whole
// number, a double or a text's UTF-8 a cell, the texts in one block. A
// copy costs far less than making values of the cells, most of which a
// list never reads (a client's address is read once, not on every line).
#pragma once

#include "platform/db/RowReader.h"

#include <cstdint>
#include <string>
#include <vector>

namespace kadrelo::db {

class Statement;

class RowBatch {
public:
    explicit RowBatch(int columns = 0) : m_columns(columns) {}
    // Room for `rows` rows, with texts of `textBytes` bytes in all.
    void reserve(std::size_t rows, std::size_t textBytes);
    // Empty again, keeping its room, to take the rows of another batch.
    void clear() {
        m_cells.clear();
        m_texts.clear();
    }

    // Copies the row `statement` stands on; it has this batch's columns.
    void add(const Statement& statement);
    std::size_t size() const { return m_columns == 0 ? 0 : m_cells.size() / m_columns; }
    bool empty() const { return m_cells.empty(); }
    std::size_t textBytes() const { return m_texts.size(); }

    // One row of the batch, read as the statement's would be.
    class Row : public RowReader {
    public:
        Row(const RowBatch& batch, std::size_t row) : m_batch(&batch), m_row(row) {}
        Value column(int index) const override;
        QDate columnDate(int index) const override;

    private:
        const RowBatch* m_batch;
        std::size_t m_row;
    };

private:
    enum class Kind : std::uint8_t { Null, Integer, Double, Text };
    struct Cell {
        Kind kind;
        std::uint32_t length; // of a text, in bytes
        std::int64_t value;   // a number, a double's bits, or where a text starts
    };
    const Cell& cell(std::size_t row, int column) const {
        return m_cells[row * static_cast<std::size_t>(m_columns) +
                       static_cast<std::size_t>(column)];
    }
    const char* textOf(const Cell& cell) const { return m_texts.data() + cell.value; }

    int m_columns;
    std::vector<Cell> m_cells;
    std::string m_texts;
};

} // namespace kadrelo::db
