// Deleting one estimate line through its deletion mark in the line grid,
// and putting it back. The deleted line comes back whole to the caller,
// which holds it while the mark stands (no shared scratch table, so two
// windows never mix their lines); taking the mark off re-inserts it with
// every field and row.
#pragma once

#include "commission/core/LineKind.h"
#include "commission/core/RowImage.h"

#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

namespace kadrelo::commission {

struct LineDeleteCheck {
    enum class Status {
        Missing, // the row is gone: take the mark back and show `text`
        Ask,     // ask `text` with "はい" and "いいえ"
    };
    Status status = Status::Missing;
    QString text;
};

// A deleted line as it was stored.
struct HeldLine {
    std::int32_t dno = 0;
    std::int16_t deda = 0;
    RowImage line;
    std::vector<RowImage> advances;
    std::vector<RowImage> expenses;
};

// A row put back under another Eda than it had.
struct EdaMove {
    std::int16_t from = 0;
    std::int16_t to = 0;
    friend bool operator==(const EdaMove&, const EdaMove&) = default;
};

struct RestoreOutcome {
    bool restored = false; // false: the line's row exists, nothing was written
    std::vector<EdaMove> advanceMoves;
    std::vector<EdaMove> expenseMoves;
};

class LineHolding {
public:
    explicit LineHolding(db::Database& db);

    LineDeleteCheck checkDeleteLine(std::int32_t dno, std::int16_t deda) const;
    // Deletes the line with its advance and expense rows and returns them;
    // nothing when the line is not stored.
    std::optional<HeldLine> deleteLine(std::int32_t dno, std::int16_t deda);
    // Re-inserts a held line and its rows, unless its row exists again.
    // A row whose Eda another row took meanwhile gets the line's next Eda.
    RestoreOutcome restoreLine(const HeldLine& held);

private:
    std::vector<EdaMove> restoreRows(const QString& table, const HeldLine& held,
                                     const std::vector<RowImage>& rows);
    bool lineExists(std::int32_t dno, std::int16_t deda) const;

    db::Database& m_db;
    const LineTraits& m_traits;
};

} // namespace kadrelo::commission
