// The in-memory sheet: cells with their values, formulas as texts, formats,
// borders, row heights and hidden rows, the print area and page set-up, so
// document writers can be tested without a spreadsheet program, and grid
// exports build their workbook here for saveAsXls to write. Formulas are
// kept, never computed. Its own "PDF" and ".xls" copy are both the text of
// dump(), which is also what golden-file tests compare.
#pragma once

#include "platform/sheet/CellInput.h"
#include "platform/sheet/CellRange.h"
#include "platform/sheet/Sheet.h"

#include <map>
#include <utility>

namespace kadrelo::sheet {

class MemorySheet : public Sheet {
public:
    static constexpr int ColumnCount = 1024;
    static constexpr double DefaultRowHeight = 12.8;
    static constexpr double DefaultFontSize = 10;
    static constexpr double DefaultLeftMargin = 56.7; // 2 cm

    void setCell(const QString& address, const QString& text) override;
    void setCells(const QString& topLeft, const std::vector<QStringList>& rows) override;
    void setFormula(const QString& address, const QString& formula) override;
    void copyRows(const QString& sourceRows, const QString& destination) override;
    void setNumberFormat(const QString& address, const QString& format) override;
    void setFontSize(const QString& address, double points) override;
    void setBorder(const QString& address, Edge edge, BorderLine line) override;
    void setRowHeight(const QString& address, double points) override;
    void hideRows(const QString& address) override;
    void startPage(const QString& address) override;
    void setPrintArea(const QString& address) override;
    void centerPage() override;
    void setLeftMargin(double points) override;
    void recalculate() override {}
    void exportPdf(const QString& path) override;
    void saveCopyAsXls(const QString& path) override;

    CellContent cell(const QString& address) const override;
    QString numberFormat(const QString& address) const override;
    FontSizes fontSizes(const QString& address) const override;
    BorderLine border(const QString& address, Edge edge) const override;
    double rowHeight(int row) const override;
    bool rowHidden(int row) const override;
    bool startsPage(int row) const override;
    std::optional<QString> printArea() const override;
    PageLayout pageLayout() const override;

    struct Cell {
        CellContent content;
        QString numberFormat = QString::fromUtf16(GeneralFormat);
        FontSizes fontSizes{DefaultFontSize, DefaultFontSize};
        BorderLine top;
        BorderLine bottom;
    };
    using Position = std::pair<int, int>; // row, column

    // Every cell that was ever written or formatted, in row order.
    const std::map<Position, Cell>& storedCells() const { return m_cells; }

    // One line per cell that differs from an empty one, then the rows with a
    // height, hidden or starting a page, then the page set-up; addresses as
    // in A1 texts.
    QString dump() const;

private:
    struct Row {
        std::optional<double> height;
        bool hidden = false;
        bool startsPage = false;
    };
    static CellRange range(const QString& address);
    static void write(Cell& cell, const QString& text);
    template <typename Change>
    void forEachCell(const CellRange& range, Change change);
    const Cell* find(const QString& address) const;
    void writeFile(const QString& path, const QString& what) const;

    std::map<Position, Cell> m_cells;
    std::map<int, Row> m_rows;
    std::optional<CellRange> m_printArea;
    PageLayout m_page{false, false, DefaultLeftMargin};
};

} // namespace kadrelo::sheet
