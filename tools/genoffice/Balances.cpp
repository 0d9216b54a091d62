#include "genoffice/Balances.h"

#include <algorithm>

namespace kadrelo::genoffice {

namespace {

constexpr std::int16_t MonthEnd = 31;
constexpr int ClosingMonth = 12;

struct Movement {
    QDate day;
    Currency amount; // billed: positive; received: negative
};

// The closing day as Zan keeps it: 31 for the month's end, also for a
// client without a closing day.
std::int16_t closingDay(std::int16_t sime) {
    return sime >= 1 && sime < MonthEnd ? sime : MonthEnd;
}

} // namespace

std::vector<Balance> carriedBalances(const OfficeModel& model, QDate first, QDate last) {
    std::vector<std::vector<Movement>> movements(model.clients.size());
    const auto of = [&](std::int32_t code) -> std::vector<Movement>& {
        return movements[static_cast<std::size_t>(code - 1)];
    };
    for (const Commission& c : model.commissions) {
        if (c.seikyuHizuke.isValid())
            of(c.torCode).push_back({c.seikyuHizuke, c.amounts.billedTotal()});
    }
    for (const SlipLine& slip : model.slips)
        of(slip.torCode).push_back({slip.hizuke, -slip.gaku});

    std::vector<Balance> balances;
    for (const Client& client : model.clients) {
        std::vector<Movement>& list = of(client.code);
        std::stable_sort(list.begin(), list.end(),
                         [](const Movement& a, const Movement& b) { return a.day < b.day; });
        const std::int16_t day = closingDay(client.sime);
        Currency owed;
        auto next = list.begin();
        for (int year = first.year(); year <= last.year(); ++year) {
            const QDate closing(year, ClosingMonth, day);
            if (closing < first || closing > last)
                continue;
            for (; next != list.end() && next->day <= closing; ++next)
                owed += next->amount;
            if (!owed.isZero())
                balances.push_back({client.code, static_cast<std::int16_t>(year),
                                    static_cast<std::int16_t>(ClosingMonth), day, owed});
        }
    }
    return balances;
}

} // namespace kadrelo::genoffice
