// The rows a list query gives its grid: the cell texts and, beside each
// date cell, the full date it was written from (so the grid sorts by it).
#pragma once

#include <QDate>
#include <QList>
#include <QStringList>

#include <vector>

namespace kadrelo::lists {

struct ListRows {
    std::vector<QStringList> texts;
    std::vector<QList<QDate>> dates;

    std::size_t size() const { return texts.size(); }
    // Moves the rows of `more` after these.
    void append(ListRows&& more);
};

// One row being filled: texts by column, dates beside them.
class ListRow {
public:
    explicit ListRow(int cols) : m_texts(cols), m_dates(cols) {}

    void set(int col, const QString& text) { m_texts[col] = text; }
    // "yy/mm/dd", or empty when there is no date.
    void setDate(int col, QDate date);
    // The date shown as `text`.
    void setDate(int col, QDate date, const QString& text);

    void appendTo(ListRows& rows);

private:
    QStringList m_texts;
    QList<QDate> m_dates;
};

} // namespace kadrelo::lists
