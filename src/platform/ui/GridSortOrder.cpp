// Sort keys of grid texts, each read once, then a stable sort of positions.
#include "platform/ui/GridSortOrder.h"

#include <QDate>

#include <algorithm>
#include <numeric>
#include <optional>

namespace kadrelo::ui {

namespace {

std::optional<double> numberKey(const QString& text) {
    QString plain = text.trimmed();
    plain.remove(u',');
    bool ok = false;
    const double value = plain.toDouble(&ok);
    return ok ? std::optional<double>(value) : std::nullopt;
}

// The window the ledger reads every two-digit year in.
int fourDigitYear(int twoDigitYear) {
    return twoDigitYear < 30 ? 2000 + twoDigitYear : 1900 + twoDigitYear;
}

std::optional<QDate> dateKey(const QString& text) {
    const QStringList parts = text.trimmed().split(u'/');
    if (parts.size() != 3) {
        return std::nullopt;
    }
    const QString& yearText = parts[0];
    if (yearText.size() != 2 && yearText.size() != 4) {
        return std::nullopt;
    }
    bool yearOk = false;
    bool monthOk = false;
    bool dayOk = false;
    int year = yearText.toInt(&yearOk);
    const int month = parts[1].toInt(&monthOk);
    const int day = parts[2].toInt(&dayOk);
    if (!yearOk || !monthOk || !dayOk) {
        return std::nullopt;
    }
    if (yearText.size() == 2) {
        year = fourDigitYear(year);
    }
    const QDate date(year, month, day);
    return date.isValid() ? std::optional<QDate>(date) : std::nullopt;
}

template <typename Key>
std::vector<int> orderByKeys(const std::vector<Key>& keys, Qt::SortOrder order) {
    std::vector<int> positions(keys.size());
    std::iota(positions.begin(), positions.end(), 0);
    // std::optional orders "no value" before every value.
    if (order == Qt::AscendingOrder) {
        std::stable_sort(positions.begin(), positions.end(),
                         [&keys](int a, int b) { return keys[a] < keys[b]; });
    } else {
        std::stable_sort(positions.begin(), positions.end(),
                         [&keys](int a, int b) { return keys[b] < keys[a]; });
    }
    return positions;
}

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
    return orderByKeys(texts, order);
}

} // namespace kadrelo::ui
