#include "lists/core/ListRows.h"

#include "startup/core/DateText.h"

namespace kadrelo::lists {

void ListRow::setDate(int col, QDate date) {
    m_texts[col] = gridDateText(date);
    m_dates[col] = date;
}

void ListRow::appendTo(ListRows& rows) {
    rows.texts.push_back(std::move(m_texts));
    rows.dates.push_back(std::move(m_dates));
}

} // namespace kadrelo::lists
