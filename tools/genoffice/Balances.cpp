#include "genoffice/Balances.h"

#include <map>

namespace kadrelo::genoffice {

namespace {

constexpr std::int16_t MonthEnd = 31;
constexpr int OpeningPercent = 8;

// The closing day as Zan keeps it: 31 for the month's end, also for a
// client without a closing day.
std::int16_t closingDay(std::int16_t sime) {
    return sime >= 1 && sime < MonthEnd ? sime : MonthEnd;
}

} // namespace

std::vector<Balance> openingBalances(const OfficeModel& model, Random& random) {
    std::map<std::int32_t, QDate> firstBill;
    for (const Commission& c : model.commissions) {
        if (!c.seikyuHizuke.isValid())
            continue;
        auto [at, added] = firstBill.try_emplace(c.torCode, c.seikyuHizuke);
        if (!added && c.seikyuHizuke < at->second)
            at->second = c.seikyuHizuke;
    }
    std::vector<Balance> balances;
    for (const auto& [code, billed] : firstBill) {
        if (!random.chance(OpeningPercent))
            continue;
        // The closing of the month before the first bill's.
        const QDate month = billed.addMonths(-1);
        const std::int16_t day = closingDay(model.clients[static_cast<std::size_t>(code - 1)].sime);
        balances.push_back({code, static_cast<std::int16_t>(month.year()),
                            static_cast<std::int16_t>(month.month()), day,
                            Currency::fromYen(random.between(1, 60) * 1000)});
    }
    return balances;
}

} // namespace kadrelo::genoffice
