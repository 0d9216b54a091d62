/*
 * Runs a master row's delete from a plan of keyed tables and answers how it ended. Each table
 * becomes a "table WHERE columns" text whose names are looked up in the catalog, while the key's
 * values are bound to the marks. One key serves the master row, the guards and the dependents
 * alike, so each table must list its columns in the key's order. The refusal check runs twice,
 * before the question and again inside the transaction, and the deletes follow the second one.
 */
#include "masters/core/GuardedDelete.h"

#include "platform/db/DbError.h"
#include "startup/core/Catalog.h"

#include <optional>

using namespace Qt::StringLiterals;

namespace kadrelo::masters {

namespace {

// "T WHERE A = ? AND B = ?", every name checked against the catalog.
QString tableWhere(const KeyedTable& keyed, const db::Params& key) {
    // Values are bound by position, so two columns with one value would leave a mark without its
    // value.
    if (keyed.fields.size() != static_cast<qsizetype>(key.size()))
        throw db::DbError(db::ErrorNo::Other, u"キーの数が一致しません: "_s + keyed.table);
    const QString table = schema::tableName(keyed.table);
    QStringList conditions;
    for (const QString& field : keyed.fields) {
        const schema::FieldDef* def = schema::findField(table, field);
        if (!def)
            throw db::DbError(db::ErrorNo::Other,
                              u"フィールドがありません: %1.%2"_s.arg(table, field));
        conditions << def->name + u" = ?"_s;
    }
    return table + u" WHERE "_s + conditions.join(u" AND "_s);
}

// Nothing means the delete may go on. The row is looked for before the guards, so a missing row is
// NotFound even when a guard table still holds its key.
std::optional<DeleteOutcome> refusal(const db::Database& db, const DeletePlan& plan,
                                     const db::Params& key) {
    if (!hasRow(db, plan.rows, key))
        return DeleteOutcome{DeleteStatus::NotFound, {}};
    for (const InUseGuard& guard : plan.guards) {
        if (hasRow(db, guard.users, key))
            return DeleteOutcome{DeleteStatus::InUse, guard.message};
    }
    return std::nullopt;
}

} // namespace

bool hasRow(const db::Database& db, const KeyedTable& keyed, const db::Params& key) {
    return !db.query(u"SELECT 1 FROM %1 LIMIT 1"_s.arg(tableWhere(keyed, key)), key).isEmpty();
}

DeleteOutcome deleteGuarded(db::Database& db, const DeletePlan& plan, const db::Params& key,
                            const std::function<bool()>& confirm) {
    if (const std::optional<DeleteOutcome> refused = refusal(db, plan, key))
        return *refused;
    if (!confirm())
        return {DeleteStatus::Cancelled, {}};
    db::Transaction tx(db);
    // Another copy of the program may have used or deleted the row while
    // the question was open.
    if (const std::optional<DeleteOutcome> refused = refusal(db, plan, key))
        return *refused;
    // The rows that belong to the master row go first, so none of them is left pointing at a
    // deleted row between the statements.
    for (const KeyedTable& dependent : plan.dependents)
        db.execute(u"DELETE FROM "_s + tableWhere(dependent, key), key);
    db.execute(u"DELETE FROM "_s + tableWhere(plan.rows, key), key);
    tx.commit();
    return {DeleteStatus::Deleted, {}};
}

} // namespace kadrelo::masters
