// The advance and expense rows of one line, one row at a time, as the
// advances and expenses grids write them: read in Eda order, written
// (a new row under the line's next Eda), put back after a deletion mark is
// taken off (under a fresh Eda when another row took its own meanwhile)
// and deleted. A commission's rows always belong to line 1 of its number.
//
// An advance row's ZeiFlag is never written (a new row keeps the column's
// empty value, a changed row its own). An expense row's Zei is set from its
// amount and class with the rate of its line's date whenever it is written.
// Each write and each deletion recomputes the line's stored totals through
// the recompute service in the same transaction as the row, so a program
// ended before the window saves the line leaves no totals off its rows.
#pragma once

#include "commission/core/LineCalculator.h"
#include "commission/core/LineKind.h"
#include "platform/db/Currency.h"
#include "startup/core/Session.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace kadrelo::commission {

struct AdvanceRow {
    std::int32_t dno = 0;
    std::int16_t deda = 0;
    std::int16_t eda = 0; // 0: not stored yet
    std::int32_t bcode = 0;
    std::int32_t code = 0;
    std::int16_t kubun = 0;
    std::int16_t itemCode = 0; // TatekaeCode
    QString text;              // Namae
    Currency amount;           // Gaku
};

struct ExpenseRow {
    std::int32_t dno = 0;
    std::int16_t deda = 0;
    std::int16_t eda = 0;      // 0: not stored yet
    std::int16_t itemCode = 0; // KeihiCode
    QString text;              // Namae
    Currency amount;           // Gaku
    std::int16_t zeiFlag = 0;  // 1 taxable, 2 non-taxable
    Currency tax;              // Zei: computed when written, never taken from the caller
};

// The stored rows as the calculator's sums take them.
std::vector<Currency> advanceAmounts(const std::vector<AdvanceRow>& rows);
std::vector<ExpenseRowValues> expenseValues(const std::vector<ExpenseRow>& rows);

// True when the line `dno`/`deda` has a row `eda` in `rowTable`.
bool rowExists(const db::Database& db, const QString& rowTable, std::int32_t dno, std::int16_t deda,
               std::int16_t eda);

class LineRows {
public:
    LineRows(Session& session, LineKind kind);

    std::vector<AdvanceRow> advances(std::int32_t dno, std::int16_t deda) const;
    std::vector<ExpenseRow> expenses(std::int32_t dno, std::int16_t deda) const;

    // Writes the row (a new one when its Eda is 0, else the row of its Eda,
    // added when missing) and returns its Eda; 0 and nothing written when
    // its text is blank.
    std::int16_t saveAdvance(const AdvanceRow& row);
    std::int16_t saveExpense(const ExpenseRow& row);
    // Puts a row back after its deletion: under its own Eda when that is
    // free, else under the line's next Eda. Returns the Eda written; 0 and
    // nothing written when its text is blank.
    std::int16_t restoreAdvance(const AdvanceRow& row);
    std::int16_t restoreExpense(const ExpenseRow& row);
    // Nothing happens for Eda 0 (a row never stored).
    void deleteAdvance(std::int32_t dno, std::int16_t deda, std::int16_t eda);
    void deleteExpense(std::int32_t dno, std::int16_t deda, std::int16_t eda);
    // Sets every expense row's tax from its amount and class at `rate`, the
    // rate of the line's new date; the caller stores the line's totals in
    // the same transaction.
    void retaxExpenses(std::int32_t dno, std::int16_t deda, Rate rate);

private:
    enum class Write { Save, Restore };
    std::int16_t writeAdvance(AdvanceRow row, Write mode);
    std::int16_t writeExpense(ExpenseRow row, Write mode);
    // A row not stored yet, or one put back where another row now stands,
    // takes the line's next Eda (read inside the writing transaction).
    bool needsFreshEda(const QString& table, std::int32_t dno, std::int16_t deda, std::int16_t eda,
                       Write mode) const;
    void deleteRow(const QString& table, std::int32_t dno, std::int16_t deda, std::int16_t eda);

    Session& m_session;
    const LineTraits& m_traits;
};

} // namespace kadrelo::commission
