/*
 * Reads, walks, saves and deletes the rows of one table by their Code. A save checks the code's
 * range, then repeats one transaction while the database is locked; inside it a new record goes
 * through add and insert, a shown one through update. A delete hands the table and the guards to
 * deleteGuarded. Table and field names enter the SQL in the catalog's spelling, and the values are
 * bound.
 */
#include "masters/core/MasterStore.h"

#include "masters/core/CodeRange.h"
#include "platform/db/DbError.h"
#include "platform/db/LockRetry.h"
#include "startup/core/Catalog.h"
#include "startup/core/EmptyValues.h"
#include "startup/core/FieldValue.h"
#include "startup/core/Numbering.h"

#include <QStringList>

using namespace Qt::StringLiterals;

namespace kadrelo::masters {

namespace {

// The catalog's spelling of each field a save writes, with its value bound
// in the same order.
std::pair<QStringList, db::Params> boundFields(const QString& table, const FieldValues& fields) {
    QStringList names;
    db::Params values;
    for (const auto& [field, value] : fields) {
        const schema::FieldDef* def = schema::findField(table, field);
        if (!def)
            throw db::DbError(db::ErrorNo::Other,
                              u"フィールドがありません: %1.%2"_s.arg(table, field));
        names << def->name;
        values.push_back(value);
    }
    return {names, values};
}

} // namespace

FieldValues nameFields(QStringView table, const QString& name) {
    return {{u"Namae"_s, FieldVal(table, u"Namae", NzSpace(name))}};
}

// The database is held by reference and must outlive the store.
MasterStore::MasterStore(db::Database& db, QString table, std::vector<InUseGuard> guards)
    : m_db(db), m_table(schema::tableName(table)), m_guards(std::move(guards)) {}

std::int32_t MasterStore::nextFreeCode() const {
    return NextCode(m_db, m_table);
}

db::Recordset MasterStore::find(QStringView codeText) const {
    return m_db.query(u"SELECT * FROM %1 WHERE Code = ?"_s.arg(m_table),
                      {static_cast<long long>(typedCode(codeText))});
}

// From code 5 the search takes the largest code at or below 4, so gaps are skipped: with rows 2
// and 7 it finds 2.
WalkStep MasterStore::previous(QStringView codeText) const {
    const std::int64_t v = typedCode(codeText);
    if (v <= 1)
        return {true, {}};
    return walk(u"Code <= ?"_s, v - 1, u"DESC"_s);
}

// There is no upper stop as there is at code 1: past the last row the step comes back without a
// row, which means a new record.
WalkStep MasterStore::next(QStringView codeText) const {
    return walk(u"Code >= ?"_s, typedCode(codeText) + 1, u"ASC"_s);
}

// The condition and the order become part of the SQL text, so they must stay fixed texts of this
// class; a typed value may come in through the bound alone.
WalkStep MasterStore::walk(const QString& condition, std::int64_t bound,
                           const QString& order) const {
    return {false, m_db.query(u"SELECT * FROM %1 WHERE %2 ORDER BY Code %3 LIMIT 1"_s.arg(
                                  m_table, condition, order),
                              {static_cast<long long>(bound)})};
}

SaveOutcome MasterStore::save(QStringView codeText, ShownCode shown, const FieldValues& fields) {
    const std::optional<std::int32_t> code = validCode(codeText, m_table);
    if (!code)
        return {SaveStatus::CodeOutOfRange};
    // The whole transaction is repeated, so each attempt tests anew which codes exist instead of
    // trusting what an earlier one saw.
    return db::retryWhileLocked(m_db, [&] { return saveOnce(*code, shown, fields); });
}

SaveOutcome MasterStore::saveOnce(std::int32_t code, ShownCode shown, const FieldValues& fields) {
    db::Transaction tx(m_db);
    if (!shown) {
        const SaveOutcome outcome = add(code, fields);
        if (outcome.status == SaveStatus::Saved)
            tx.commit();
        return outcome;
    }
    // This test comes first, so with row 5 shown and 9 typed the answer is RowGone when there is
    // no row 9, and CodeTaken when there is one.
    if (!exists(code))
        return {SaveStatus::RowGone};
    // The code box was changed to another stored row after this one was
    // shown: writing would overwrite a row the user never saw.
    if (code != *shown)
        return {SaveStatus::CodeTaken};
    update(code, fields);
    tx.commit();
    return {SaveStatus::Saved, code};
}

// The two flags compare against different numbers. With 5 typed but used and 8 the largest code, 9
// is preferred: written as 9 the save is renumbered, and written as 10 after a refused 9 it also
// reports that the key existed.
SaveOutcome MasterStore::add(std::int32_t code, const FieldValues& fields) {
    // Typed over a used code, or taken meanwhile: the next free one.
    const std::int32_t preferred = exists(code) ? nextFreeCode() : code;
    // A valid typed code does not settle this, since the next free code can lie above the field's
    // limit.
    if (preferred > maxCode(m_table))
        return {SaveStatus::CodeOutOfRange};
    const std::int32_t written = insertNumbered(
        m_db, m_table, NumberField::Code, [&](std::int32_t number) { insert(number, fields); },
        preferred);
    return {SaveStatus::Saved, written, written != code, written != preferred};
}

bool MasterStore::exists(std::int32_t code) const {
    return hasRow(m_db, {m_table, {u"Code"_s}}, {code});
}

void MasterStore::insert(std::int32_t code, const FieldValues& fields) {
    auto [names, values] = boundFields(m_table, fields);
    // Code goes to the end of both lists, so names, values and marks stay in step.
    names << u"Code"_s;
    values.emplace_back(code);
    QStringList marks;
    for (qsizetype i = 0; i < names.size(); ++i)
        marks << u"?"_s;
    m_db.execute(
        u"INSERT INTO %1 (%2) VALUES (%3)"_s.arg(m_table, names.join(u", "_s), marks.join(u", "_s)),
        values);
}

void MasterStore::update(std::int32_t code, const FieldValues& fields) {
    // Without fields the SET list would be empty and the statement invalid.
    if (fields.empty())
        return;
    auto [names, values] = boundFields(m_table, fields);
    // Fields A and B give "SET A = ?, B = ? WHERE Code = ?", so the code's value must come last.
    values.emplace_back(code);
    m_db.execute(u"UPDATE %1 SET %2 = ? WHERE Code = ?"_s.arg(m_table, names.join(u" = ?, "_s)),
                 values);
}

DeleteOutcome MasterStore::remove(QStringView codeText, const std::function<bool()>& confirm) {
    const DeletePlan plan{{m_table, {u"Code"_s}}, m_guards, {}};
    return deleteGuarded(m_db, plan, {static_cast<long long>(typedCode(codeText))}, confirm);
}

} // namespace kadrelo::masters
