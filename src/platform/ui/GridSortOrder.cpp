// Sort keys of grid texts, each read once, then a stable sort of positions.
#include "platform/ui/GridSortOrder.h"

#include "platform/text/TypedDate.h"

#include <QDate>

#include <algorithm>
#include <numeric>
#include <optional>

namespace kadrelo::ui {

namespace {

// Every comma goes, wherever it stands, so "12,000" gives 12000. The empty text fails to parse and
// has no value.
std::optional<double> numberKey(const QString& text) {
    QString plain = text.trimmed();
    plain.remove(u',');
    bool ok = false;
    const double value = plain.toDouble(&ok);
    return ok ? std::optional<double>(value) : std::nullopt;
}

// Grid dates are shown as typed dates are read ("yy/mm/dd", "yyyy/mm/dd").
std::optional<QDate> dateKey(const QString& text) {
    return parseTypedDate(text);
}

// Gives, for each place in the sorted order, the index of the text that belongs there: "b", "a",
// "c" ascending give 1, 0, 2. The keys themselves stay where they are.
template <typename Key>
std::vector<int> orderByKeys(const std::vector<Key>& keys, Qt::SortOrder order) {
    std::vector<int> positions(keys.size());
    std::iota(positions.begin(), positions.end(), 0);
    // std::optional orders "no value" before every value.
    if (order == Qt::AscendingOrder) {
        std::stable_sort(positions.begin(), positions.end(),
                         [&keys](int a, int b) { return keys[a] < keys[b]; });
    } else {
        // The operands are swapped instead of the ascending result being reversed: reversing would
        // also turn round rows with equal keys.
        std::stable_sort(positions.begin(), positions.end(),
                         [&keys](int a, int b) { return keys[b] < keys[a]; });
    }
    return positions;
}

// The key type follows from what the reader returns. Keys stand at the same index as their texts,
// which lets positions sorted by key serve as positions of the texts.
template <typename Reader>
auto readKeys(const std::vector<QString>& texts, Reader read) {
    std::vector<decltype(read(QString()))> keys;
    keys.reserve(texts.size());
    for (const QString& text : texts) {
        keys.push_back(read(text));
    }
    return keys;
}

} // namespace

std::vector<int> gridSortOrder(const std::vector<QString>& texts, GridSortKind kind,
                               Qt::SortOrder order) {
    switch (kind) {
    case GridSortKind::Numeric:
        return orderByKeys(readKeys(texts, numberKey), order);
    case GridSortKind::Date:
        return orderByKeys(readKeys(texts, dateKey), order);
    case GridSortKind::Text:
        break;
    }
    // Texts are their own keys here, so none is without a value; the empty text simply compares
    // lowest.
    return orderByKeys(texts, order);
}

} // namespace kadrelo::ui
