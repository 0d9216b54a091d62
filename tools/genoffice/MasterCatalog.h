// The business masters of the generated office: categories, contents with
// their kinds, standard fees, renewal intervals and default advances, and
// the advance, expense and title items. Plain data; MasterWriter stores it.
#pragma once

#include "platform/db/Currency.h"

#include <QString>

#include <cstdint>
#include <span>
#include <vector>

namespace kadrelo::genoffice {

// A business content and kind (BNaiyo's key).
struct ContentKey {
    std::int16_t bcode = 0;
    std::int16_t code = 0;
    std::int16_t kubun = 0;
};

// Which qualification handles a content: administrative scrivener work
// (permits, documents) or judicial scrivener work (registrations).
enum class Profession { Gyosei, Shiho };

struct DefaultAdvance {
    std::int16_t tatekaeCode = 0;
    Currency gaku;
};

struct ContentKind {
    std::int16_t kubun = 0;
    Currency fee;
    std::int16_t kosinN = 0; // renewal interval, years
    std::int16_t kosinT = 0; // renewal interval, months when kosinN is 0
    std::vector<DefaultAdvance> advances;
    int weight = 0; // how often an intake takes this kind of the content
    bool renews() const { return kosinN > 0 || kosinT > 0; }
};

struct ContentDef {
    std::int16_t code = 0;
    QString namae;
    Profession profession = Profession::Gyosei;
    int organisationWeight = 0; // how often organisations bring it
    int personWeight = 0;       // how often private persons bring it
    std::vector<ContentKind> kinds;

    const ContentKind* kind(std::int16_t kubun) const;
    int totalKindWeight() const;
};

struct CategoryDef {
    std::int16_t code = 0;
    QString namae;
    std::int16_t kosinN = 0;
    bool listed = true;
    std::vector<ContentDef> contents;
};

// An item of the advance, expense or title masters.
struct MasterItem {
    std::int16_t code = 0;
    QString namae;
};

// An expense item with the tax class and amount range its rows take.
struct ExpenseItem {
    std::int16_t code = 0;
    QString namae;
    std::int16_t zeiFlag = 1;
    std::int64_t lowYen = 0, highYen = 0;
};

std::span<const CategoryDef> categories();
std::span<const MasterItem> advanceItems();
std::span<const ExpenseItem> expenseItems();
std::span<const MasterItem> titles();
// Advance rows a user adds to a line by hand (item and amount).
std::span<const DefaultAdvance> extraAdvances();

const MasterItem& advanceItem(std::int16_t code);
// The content and the kind a case names; throws std::out_of_range for one
// the catalogue does not hold.
const ContentDef& contentOf(const ContentKey& key);
const ContentKind& kindOf(const ContentKey& key);

} // namespace kadrelo::genoffice
