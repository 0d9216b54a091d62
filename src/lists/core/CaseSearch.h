// The case search: intake lines of all clients chosen by client, business
// and seven date ranges of three tables. The intake side (client, intake
// date, business) fills TempDno, the commission side (commission dates,
// and payment dates as a union) fills TempAllDno, both emptied and filled
// in one unit of work; the two sides are then combined by intake number
// and line. A client condition is a subquery on Tor with bound patterns,
// so a condition that finds no client leaves nothing, and any number of
// clients takes part.
#pragma once

#include "lists/core/ListConditions.h"
#include "lists/core/ListRows.h"
#include "lists/core/ListSource.h"

#include "platform/db/Database.h"

#include <QString>

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace kadrelo::lists {

// The conditions as the search window's boxes give them.
struct SearchCriteria {
    QString torCode{};            // as typed; "abc" searches code 0
    std::array<QString, 3> tel{}; // as typed; a box of blanks counts
    QString keitai{};
    QString kana{}; // as Tor keeps readings
    QString name{};
    std::optional<std::int32_t> category{}; // the chosen item's number; 0 "全て"
    std::optional<std::int32_t> content{};  // code × 100 + kind, when both boxes hold text
    DateRange uketuke{};
    DateRange jutaku{};
    DateRange sinsei{};
    DateRange ninka{};
    DateRange seikyu{};
    DateRange nyukin{};
    DateRange kosin{}; // the renewal date: the day after the end of the term
};

// Which sides ran, which decides how they combine.
struct SearchRun {
    bool intakeSide = false;
    bool commissionSide = false;
    bool intakeDates = false;
};

struct SearchLine {
    std::int32_t dno = 0;
    std::int16_t eda = 0;
    friend bool operator==(const SearchLine&, const SearchLine&) = default;
};

// Empties and fills TempDno and TempAllDno for the criteria.
SearchRun fillSearchTables(db::Database& db, const SearchCriteria& criteria);

// The result lines (intake number, line) in their order: the joined lists
// by intake date, then as inserted; a single side as inserted.
std::vector<SearchLine> searchLines(const db::Database& db, const SearchRun& run);

// The result grid's columns.
enum ResultColumn {
    ResultDno,
    ResultDate,
    ResultCategory,
    ResultContent,
    ResultTorCode,
    ResultClient,
    ResultMitDno,
    ResultMitDate,
    ResultJutDno,
    ResultJutDate,
    ResultSinseiDate,
    ResultNinkaDate,
    ResultNinkaNo,
    ResultSeikyuDate,
    ResultChakuDno,
    ResultChakuDate,
    ResultEda,
    ResultColumnCount
};

// The result rows in the same order, read in one statement; a line whose
// intake line is gone gives an empty row.
ListSource searchResults(const db::Database& db, const SearchRun& run);
ListRows searchResultRows(const db::Database& db, const SearchRun& run);

} // namespace kadrelo::lists
