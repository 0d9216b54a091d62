#include "lists/core/ListRows.h"

#include "startup/core/DateText.h"

namespace kadrelo::lists {

void ListRow::setDate(int col, QDate date) {
    setDate(col, date, gridDateText(date));
}

void ListRow::setDate(int col, QDate date, const QString& text) {
    m_texts[col] = text;
    m_dates[col] = date;
}

void ListRows::append(ListRows&& more) {
    if (texts.empty()) {
        *this = std::move(more);
        return;
    }
    texts.insert(texts.end(), std::make_move_iterator(more.texts.begin()),
                 std::make_move_iterator(more.texts.end()));
    dates.insert(dates.end(), std::make_move_iterator(more.dates.begin()),
                 std::make_move_iterator(more.dates.end()));
    more = {};
}

void ListRow::appendTo(ListRows& rows) {
    rows.texts.push_back(std::move(m_texts));
    rows.dates.push_back(std::move(m_dates));
}

} // namespace kadrelo::lists
