// The intake fields of the chart as the user sees them: texts as typed or
// as shown, and the three combos by the item number of their choice. The
// entry rules read and fill these; the save takes them as they stand.
#pragma once

#include "platform/db/Currency.h"

#include <QDate>
#include <QString>
#include <QStringView>

#include <cstdint>
#include <optional>

namespace kadrelo::chart {

struct IntakeEntry {
    QString year, month, day;     // 受付日
    std::int32_t staff = 0;       // 取扱: Tantou.Code of the chosen item, 0 for none
    std::int32_t category = 0;    // 業務: Bunrui.Code of the chosen item, 0 for none
    std::int32_t contentItem = 0; // 内容: code × 100 + kind of the chosen item, 0 for none
    QString years, months;        // 更新 … 年 … ヶ月
    QString validFrom, validTo;   // 有効期間 … ～ …
    QString fee;                  // 報酬額
    QString tax;                  // 消費税
    QString advances;             // 立替額
    QString total;                // 合計額 (not stored)
    QString retainer;             // 着手金
    QString contract;             // 請負額

    // year/month/day as one text, and the date it forms for the typed-date
    // parser (a two-digit year is the parser's full year).
    QString dateText() const;
    std::optional<QDate> date() const;

    friend bool operator==(const IntakeEntry&, const IntakeEntry&) = default;
};

// A business content: category, content code and kind.
struct ContentKey {
    std::int32_t bcode = 0;
    std::int32_t code = 0;
    std::int16_t kubun = 0;

    // The content a content combo's item number names under the category.
    static ContentKey fromItem(std::int32_t bcode, std::int32_t item);
    std::int32_t item() const;

    friend bool operator==(const ContentKey&, const ContentKey&) = default;
};

// A new intake's fields: every box empty, nothing chosen, the intake date
// the chart's work date.
IntakeEntry clearedEntry(QDate workDate);

// The amount an amount box holds (ValNum's reading, exact); nothing when it
// is beyond what an amount holds, which keeps the focus in the box.
std::optional<Currency> amountOf(QStringView text);

// The entry's amount boxes, in screen order.
enum class IntakeAmount { Fee, Tax, Advances, Retainer, Contract };
inline constexpr IntakeAmount IntakeAmounts[] = {IntakeAmount::Fee, IntakeAmount::Tax,
                                                 IntakeAmount::Advances, IntakeAmount::Retainer,
                                                 IntakeAmount::Contract};
// "報酬額", "消費税", "立替額", "着手金", "請負額".
QString amountCaption(IntakeAmount amount);
const QString& amountText(const IntakeEntry& entry, IntakeAmount amount);
// The first amount box holding a text that is not a number (TypedNumber):
// letters are refused, never read as 0.
std::optional<IntakeAmount> firstBadAmount(const IntakeEntry& entry);

} // namespace kadrelo::chart
