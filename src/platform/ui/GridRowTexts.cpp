/*
 * Packs a row into one string and reads cells back by offset. Only the constructor lays out a
 * filled block; set and truncate unpack the row into a list, change it and build a new block, so a
 * write costs a pass over the whole row while a read looks up two ends.
 */
#include "platform/ui/GridRowTexts.h"

#include <algorithm>
#include <limits>

namespace kadrelo::ui {

namespace {

// Cell counts and text ends are kept as one character each.
constexpr int MaxUnit = std::numeric_limits<char16_t>::max();

} // namespace

GridRowTexts::GridRowTexts(const QStringList& texts, int maxCells) {
    const int count = std::clamp(static_cast<int>(texts.size()), 0, std::min(maxCells, MaxUnit));
    // The block stays empty, which size() reads as 0 cells.
    if (count == 0)
        return;
    qsizetype length = 0;
    for (int col = 0; col < count; ++col)
        length += texts[col].size();
    m_block.reserve(1 + count + std::min<qsizetype>(length, MaxUnit));
    m_block.append(QChar(static_cast<char16_t>(count)));
    int end = 0;
    for (int col = 0; col < count; ++col) {
        // A row longer than the ends can say keeps what fits.
        end = std::min(end + static_cast<int>(texts[col].size()), MaxUnit);
        m_block.append(QChar(static_cast<char16_t>(end)));
    }
    for (int col = 0; col < count; ++col)
        m_block.append(texts[col]);
    m_block.truncate(1 + count + end);
}

QStringView GridRowTexts::cell(int col) const {
    const int count = size();
    if (col < 0 || col >= count)
        return {};
    // Ends start at index 1, so index `col` holds the end of the cell before. "ab", "", "cde" are
    // kept as 3, 2, 2, 5, "abcde": cell 2 runs from 2 to 5, three characters from block index 6.
    const int start = col == 0 ? 0 : m_block.at(col).unicode();
    const int end = m_block.at(1 + col).unicode();
    return QStringView(m_block).mid(1 + count + start, end - start);
}

QString GridRowTexts::at(int col) const {
    return cell(col).toString();
}

QStringList GridRowTexts::toList() const {
    QStringList texts;
    texts.reserve(size());
    for (int col = 0; col < size(); ++col)
        texts << at(col);
    return texts;
}

void GridRowTexts::set(int col, const QString& text) {
    if (col < 0)
        return;
    QStringList texts = toList();
    if (texts.size() <= col)
        texts.resize(col + 1);
    texts[col] = text;
    *this = GridRowTexts(texts, MaxUnit);
}

void GridRowTexts::truncate(int count) {
    if (count < size())
        *this = GridRowTexts(toList().mid(0, std::max(count, 0)), MaxUnit);
}

} // namespace kadrelo::ui
