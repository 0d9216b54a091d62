// One workbook opened from a template,
// worked on through its worksheet "Sheet1" in the way the document writers
// need: cell values and formulas, row copies, formats, row heights, the
// print area and page set-up, then a PDF of the result and, when asked, a
// copy of the workbook as an .xls file.
// Addresses are A1 texts (see CellRange). Every operation throws SheetError
// when it fails; the file the sheet was opened from is never written.
// Closing happens when the object is destroyed.
#pragma once

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace kadrelo::sheet {

enum class Edge { Top, Bottom };
enum class LineStyle { None, Continuous, Dash, Dot, Double, DashDot, DashDotDot };
enum class LineWeight { Hairline, Thin };

struct BorderLine {
    LineStyle style = LineStyle::None;
    LineWeight weight = LineWeight::Thin;
    friend bool operator==(const BorderLine&, const BorderLine&) = default;
};

// What a cell holds. A formula cell gives its formula text; its computed
// value is the engine's business and is not part of the contract.
struct CellContent {
    enum class Kind { Empty, Number, Text, Formula };
    Kind kind = Kind::Empty;
    double number = 0;
    QString text;
    QString formula;
};

struct FontSizes {
    double western = 0;
    double asian = 0;
};

struct PageLayout {
    bool centerHorizontally = false;
    bool centerVertically = false;
    double leftMarginPoints = 0;
};

class Sheet {
public:
    virtual ~Sheet() = default;

    // Every cell of the address takes the text as CellInput reads it; a cell
    // in the text format "@" keeps it as a text, as a spreadsheet does.
    virtual void setCell(const QString& address, const QString& text) = 0;
    // A block of texts, row by row from the first cell of the address, each
    // cell taking its text as setCell would. One step for the whole block,
    // where a spreadsheet program takes several calls for every setCell.
    virtual void setCells(const QString& topLeft, const std::vector<QStringList>& rows) = 0;
    // A formula in the spreadsheet's own notation ("=SUM(H18:H28)", "," between
    // arguments); on a range each further cell takes it moved to its place.
    virtual void setFormula(const QString& address, const QString& formula) = 0;
    // Copies whole rows (sourceRows "1:51") with their contents, formulas
    // moved to their new place, formats, heights and hidden rows, so that the
    // first copied row lands on the first row of destination ("52:103" or "A52").
    virtual void copyRows(const QString& sourceRows, const QString& destination) = 0;
    virtual void setNumberFormat(const QString& address, const QString& format) = 0;
    // Sets the size for Western and Asian (and complex) text alike.
    virtual void setFontSize(const QString& address, double points) = 0;
    // The top edge is the first row of the range, the bottom edge its last.
    virtual void setBorder(const QString& address, Edge edge, BorderLine line) = 0;
    // Every row the address touches; a height of 0 or less hides them, as a
    // spreadsheet does, and any other height shows them again.
    virtual void setRowHeight(const QString& address, double points) = 0;
    virtual void hideRows(const QString& address) = 0;
    // A manual page break above the first row of the address: that row
    // begins a new printed page.
    virtual void startPage(const QString& address) = 0;
    virtual void setPrintArea(const QString& address) = 0;
    virtual void centerPage() = 0;
    virtual void setLeftMargin(double points) = 0;
    virtual void recalculate() = 0;
    // Writes the print area of the workbook as it stands as a PDF file.
    virtual void exportPdf(const QString& path) = 0;
    // Writes a copy of the workbook in the Excel 97 format; never replaces a
    // file that exists. The sheet stays open as it was.
    virtual void saveCopyAsXls(const QString& path) = 0;

    // Reading back, for checks; row numbers count from 1 as in addresses.
    // Each reads the first cell of its address.
    virtual CellContent cell(const QString& address) const = 0;
    virtual QString numberFormat(const QString& address) const = 0;
    virtual FontSizes fontSizes(const QString& address) const = 0;
    virtual BorderLine border(const QString& address, Edge edge) const = 0;
    virtual double rowHeight(int row) const = 0;
    virtual bool rowHidden(int row) const = 0;
    // True when a manual page break lies above the row.
    virtual bool startsPage(int row) const = 0;
    // "$A$1:$N$102"; nothing when no print area is set.
    virtual std::optional<QString> printArea() const = 0;
    virtual PageLayout pageLayout() const = 0;
};

} // namespace kadrelo::sheet
