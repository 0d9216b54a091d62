#include "lists/core/ListPrintPages.h"

#include "platform/text/TypedDate.h"
#include "startup/core/Conversions.h"
#include "startup/core/DisplayFormat.h"

using namespace Qt::StringLiterals;

namespace kadrelo::lists {

namespace {

const QString TotalsMark = u"合計"_s;
const QString ChosenMark = u"○"_s;

QString cellOf(const QStringList& texts, int col) {
    return col < texts.size() ? texts[col] : QString();
}

QDate dateOf(const QList<QDate>& dates, int col) {
    return col < dates.size() ? dates[col] : QDate();
}

bool printed(const QStringList& texts, PrintedRows rows) {
    return rows != PrintedRows::Marked || cellOf(texts, 0) == ChosenMark;
}

std::vector<CellWrite> pageHeader(const ListPrintLayout& layout, const ListPrintHeader& header,
                                  int page) {
    std::vector<CellWrite> writes{
        {layout.dateCell, layout.datePrefix + formatDisplay(header.created, u"yyyy/mm/dd")},
        {layout.pageCell, u"Page "_s + QString::number(page)}};
    if (!layout.categoryCell.isEmpty())
        writes.push_back({layout.categoryCell, header.category});
    if (!layout.rangeCell.isEmpty())
        writes.push_back({layout.rangeCell, header.range});
    writes.push_back({layout.block, QString()});
    return writes;
}

void writeRecord(std::vector<CellWrite>& writes, const ListPrintLayout& layout, int slot,
                 const QStringList& texts, const QList<QDate>& dates) {
    const int firstRow = layout.firstRow + slot * layout.rowsPerRecord;
    for (const PrintCell& cell : layout.cells) {
        const QString text = printCellText(cell.kind, cellOf(texts, cell.gridColumn),
                                           dateOf(dates, cell.gridColumn));
        writes.push_back({cell.column + QString::number(firstRow + cell.rowOffset), text});
    }
    if (layout.rows == PrintedRows::AllWithTotals && cellOf(texts, 0) == TotalsMark)
        writes.push_back({layout.totalsCell + QString::number(firstRow), TotalsMark});
}

} // namespace

QString printCellText(PrintCellKind kind, const QString& text, QDate date) {
    switch (kind) {
    case PrintCellKind::Text:
        return text;
    case PrintCellKind::Date: {
        // The full date kept beside the cell; a typed "yy/mm/dd" only when
        // the cell was not filled from one.
        if (!date.isValid())
            date = parseTypedDate(text).value_or(QDate());
        return formatDisplay(date, u"yyyy/mm/dd");
    }
    case PrintCellKind::Number:
        return TrimStr(ValNum(text));
    case PrintCellKind::Count:
        return formatDisplay(ValNum(text), u"#,###");
    }
    return text;
}

std::vector<ListPrintPage> listPrintPages(const ListRows& rows, const ListPrintLayout& layout,
                                          const ListPrintHeader& header) {
    std::vector<ListPrintPage> pages;
    int slot = layout.recordsPerPage;
    for (std::size_t j = 0; j < rows.texts.size(); ++j) {
        const QStringList& texts = rows.texts[j];
        if (!printed(texts, layout.rows))
            continue;
        if (slot == layout.recordsPerPage) {
            pages.push_back({pageHeader(layout, header, static_cast<int>(pages.size()) + 1), {}});
            slot = 0;
        }
        ListPrintPage& page = pages.back();
        page.records.push_back({static_cast<int>(j) + 1});
        static const QList<QDate> noDates;
        writeRecord(page.writes, layout, slot, texts,
                    j < rows.dates.size() ? rows.dates[j] : noDates);
        ++slot;
    }
    return pages;
}

} // namespace kadrelo::lists
