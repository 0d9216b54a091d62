// The store behind a master window: one table keyed by a whole-number
// Code, no widgets. It offers the next free code, walks to the neighbouring
// codes, finds a row, saves the screen and deletes a row with its guards.
//
// A save is one transaction and never writes over a row the screen did not
// show. A new record under a code that is used already takes the next free
// code (largest plus 1) without a question; a write the engine refuses as a
// duplicate key does the same and is reported. A shown row is changed only
// under its own code: a code box that names another stored row, or a row
// that has gone, is reported and nothing is written. A locked database makes
// the whole save run again, a bounded number of times.
#pragma once

#include "masters/core/GuardedDelete.h"
#include "platform/db/Database.h"

#include <QString>
#include <QStringView>

#include <cstdint>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

namespace kadrelo::masters {

// The fields a save writes besides Code, with their values.
using FieldValues = std::vector<std::pair<QString, db::Value>>;

// The name box as a code and name master writes it: trimmed, one blank when
// empty, cut to the field's size in Shift-JIS bytes.
FieldValues nameFields(QStringView table, const QString& name);

// What a walk button finds: nothing to do (at or below code 1 going
// back), the neighbouring row, or no row (the screen becomes a new record).
struct WalkStep {
    bool stays = false;
    db::Recordset row;

    bool found() const { return !stays && !row.eof(); }
};

enum class SaveStatus {
    Saved,
    CodeOutOfRange,
    RowGone,  // the shown row has gone, or the typed code has no row
    CodeTaken // the typed code names a stored row other than the one shown
};

// The code of the stored row the screen shows; none for a new record.
using ShownCode = std::optional<std::int32_t>;
inline constexpr ShownCode NewRecord{};

struct SaveOutcome {
    SaveStatus status = SaveStatus::Saved;
    std::int32_t code = 0;   // the code written
    bool renumbered = false; // written under another code than the one typed
    bool keyExisted = false; // the engine refused a write as a duplicate key
};

class MasterStore {
public:
    // `guards` are the tables checked, in order, before a delete.
    MasterStore(db::Database& db, QString table, std::vector<InUseGuard> guards = {});

    const QString& table() const { return m_table; }

    // Largest code plus 1; 1 for an empty table.
    std::int32_t nextFreeCode() const;
    // Every field of the row with the typed code; no row when there is none.
    db::Recordset find(QStringView codeText) const;
    WalkStep previous(QStringView codeText) const;
    WalkStep next(QStringView codeText) const;

    SaveOutcome save(QStringView codeText, ShownCode shown, const FieldValues& fields);
    DeleteOutcome remove(QStringView codeText, const std::function<bool()>& confirm);

private:
    SaveOutcome saveOnce(std::int32_t code, ShownCode shown, const FieldValues& fields);
    SaveOutcome add(std::int32_t code, const FieldValues& fields);
    bool exists(std::int32_t code) const;
    void insert(std::int32_t code, const FieldValues& fields);
    void update(std::int32_t code, const FieldValues& fields);
    WalkStep walk(const QString& condition, std::int64_t bound, const QString& order) const;

    db::Database& m_db;
    QString m_table;
    std::vector<InUseGuard> m_guards;
};

} // namespace kadrelo::masters
