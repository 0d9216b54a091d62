// The unpaid-case list: the billed commission lines up to a date, each with
// its billed amount, what has been received for it and what is still
// open. One query reads the lines with their paid-to-date and the names of
// their client, category and content. It writes nothing.
#pragma once

#include "platform/db/Currency.h"
#include "platform/db/Database.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>
#include <vector>

namespace kadrelo::payments {

struct UnpaidFilter {
    std::int32_t client = 0;     // above 0: that client's lines only
    std::optional<QDate> limit;  // billed on or before; none: every billed line
    bool openOnly = true;        // leave out the lines whose open amount is exactly 0
    std::int32_t fromClient = 0; // above 0: the lines of the clients from this code on
};

struct UnpaidLine {
    std::int32_t torCode = 0;
    QString clientName; // TorDispName
    QDate billedOn;     // SeikyuHizuke
    std::int32_t dno = 0;
    std::int16_t deda = 0;
    QString category; // Bunrui name
    QString content;  // content with its kind (BNaiyoFullName)
    Currency billed;
    Currency received; // the paid-to-date of the line, whatever its date
    Currency open() const { return billed - received; }
};

// By client, billing date, number and line. Overpaid lines (open below 0)
// are listed with openOnly too.
std::vector<UnpaidLine> unpaidLines(const db::Database& db, const UnpaidFilter& filter);

// The first lines of the list, read in client order so they come without
// every line being read: whole clients only, so the rest is the list's
// lines from the client `restFrom` on (0: the whole list, the first lines
// being none). Without `restFrom` the lines are the whole list.
struct UnpaidStart {
    std::vector<UnpaidLine> lines;
    std::optional<std::int32_t> restFrom;
};
UnpaidStart firstUnpaidLines(const db::Database& db, const UnpaidFilter& filter, int count);

// A printed page holds this many lines.
inline constexpr int UnpaidRowsPerPage = 37;

// The grid's columns.
namespace unpaid_column {
inline constexpr int Code = 0;
inline constexpr int Client = 1;
inline constexpr int BilledOn = 2;
inline constexpr int Dno = 3;
inline constexpr int DEda = 4; // hidden
inline constexpr int Category = 5;
inline constexpr int Content = 6;
inline constexpr int Billed = 7;
inline constexpr int Received = 8;
inline constexpr int Open = 9;
} // namespace unpaid_column

// The grid cells of a line: dates "yyyy/mm/dd", amounts "##,###,##0".
QStringList unpaidCells(const UnpaidLine& line);

// A client to put on an address label.
struct LabelPick {
    std::int32_t code = 0;
    QString name;
    friend bool operator==(const LabelPick&, const LabelPick&) = default;
};

// The clients of the grid rows (cells as unpaidCells gives them, in the
// grid's order) whose open amount reads other than 0: one pick per row, so
// a client with three open lines is picked three times. Empty when none.
std::vector<LabelPick> labelPicks(const std::vector<QStringList>& gridRows);

} // namespace kadrelo::payments
