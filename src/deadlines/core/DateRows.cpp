#include "deadlines/core/DateRows.h"

#include "startup/core/Conversions.h"
#include "startup/core/DisplayFormat.h"

using namespace Qt::StringLiterals;

namespace kadrelo::deadlines {

namespace {

constexpr char16_t AmountPattern[] = u"#,###,##0";

} // namespace

void setCommonColumns(lists::ListRow& row, const DateLine& line, HizukeForm form) {
    row.set(MarkColumn, ChosenMark);
    row.set(TorCodeColumn, QString::number(line.torCode));
    row.set(ClientColumn, line.clientName);
    row.set(CategoryColumn, line.category);
    row.set(ContentColumn, line.content);
    row.set(TotalColumn, formatDisplay(line.total, AmountPattern));
    row.set(IraiColumn, formatDisplay(line.iraiGaku, AmountPattern));
    row.set(DnoColumn, QString::number(line.dno));
    if (form == HizukeForm::Short)
        row.setDate(HizukeColumn, line.hizuke);
    else
        row.set(HizukeColumn, formatDisplay(line.hizuke, u"yyyy/mm/dd"));
}

void setKeyColumns(lists::ListRow& row, int first, const DateLine& line) {
    row.set(first, QString::number(line.bcode));
    row.set(first + 1, QString::number(line.code));
    row.set(first + 2, QString::number(line.kubun));
    row.set(first + 3, QString::number(line.deda));
}

void appendTotalsRow(lists::ListRows& rows, int cols) {
    if (rows.texts.empty())
        return;
    Currency total;
    Currency irai;
    for (const QStringList& texts : rows.texts) {
        total += ValNumCur(texts[TotalColumn]);
        irai += ValNumCur(texts[IraiColumn]);
    }
    QStringList row(cols);
    row[MarkColumn] = TotalsMark;
    row[TotalColumn] = formatDisplay(total, AmountPattern);
    row[IraiColumn] = formatDisplay(irai, AmountPattern);
    rows.texts.push_back(row);
    rows.dates.emplace_back(cols);
}

} // namespace kadrelo::deadlines
