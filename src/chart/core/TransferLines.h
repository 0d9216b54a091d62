// The data side of the transfer pickers (見積転記 F8, 受託転記 F9): the
// lines of the chart's intake with the estimate or commission each already
// has, and OK handing the chosen lines with their dates to the target
// window through the connection's scratch table TempDno, which that
// window's Exec reads at once.
#pragma once

#include "commission/core/LineKind.h"
#include "platform/db/Database.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

namespace kadrelo::chart {

// Columns of a transfer list row.
enum TransferColumn : int {
    TransferMarkColumn = 0, // 転記: "○" when chosen
    TransferDnoColumn = 1,  // 伝No
    TransferEdaColumn = 2,  // 枝No
    TransferCategoryColumn = 3,
    TransferContentColumn = 4, // content name and kind word ("建設業許可新規")
    TransferDateColumn = 5,    // the existing document's date, or one typed for the line
    TransferExistsColumn = 6,  // "有" when the line has its document already
    TransferColumnCount = 7,
};

// Empties TempDno, as each picker does when it opens.
void emptyTempDno(db::Database& db);

// The lines of the client's intake `dno` whose category and content are
// known, by line. A line that has its estimate (commission) already starts
// unchosen, with that document's date ("yyyy/mm/dd") and "有"; the others
// start chosen. The content's kind word is left out for a kind outside 0–4.
std::vector<QStringList> transferRows(const db::Database& db, commission::LineKind kind,
                                      std::int32_t torCode, std::int32_t dno);

struct TransferResult {
    enum class Status { Written, BadDate };
    Status status = Status::Written;
    int lines = 0;   // lines handed over; the picker's receiveFlg is -1 when above 0
    QString message; // BadDate: "見積日を正しく入れて下さい。" / "受託日を正しく入れて下さい。"
};

// OK: the date of the year, month and day boxes must be a date; then, in one
// transaction, TempDno holds exactly the chosen rows in list order, each
// with the date of its date cell when that is a date, else the boxes' date.
TransferResult writeChosenLines(db::Database& db, commission::LineKind kind,
                                const std::vector<QStringList>& rows, const QString& year,
                                const QString& month, const QString& day);

} // namespace kadrelo::chart
