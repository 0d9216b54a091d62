#include "masters/core/MasterStore.h"

#include "masters/core/CodeRange.h"
#include "masters/core/LockRetry.h"
#include "platform/db/DbError.h"
#include "startup/core/Catalog.h"
#include "startup/core/EmptyValues.h"
#include "startup/core/FieldValue.h"
#include "startup/core/Numbering.h"

#include <QStringList>

using namespace Qt::StringLiterals;

namespace kadrelo::masters {

namespace {

// A duplicate key that renumbering does not cure (another unique index)
// must not keep the save going for ever.
constexpr int MaxRenumberings = 20;

} // namespace

FieldValues nameFields(QStringView table, const QString& name) {
    return {{u"Namae"_s, FieldVal(table, u"Namae", NzSpace(name))}};
}

MasterStore::MasterStore(db::Database& db, QString table, std::vector<InUseGuard> guards)
    : m_db(db), m_table(schema::tableName(table)), m_guards(std::move(guards)) {}

std::int32_t MasterStore::nextFreeCode() const {
    return NextCode(m_db, m_table);
}

db::Recordset MasterStore::find(QStringView codeText) const {
    return m_db.query(u"SELECT * FROM %1 WHERE Code = ?"_s.arg(m_table),
                      {static_cast<long long>(typedCode(codeText))});
}

WalkStep MasterStore::previous(QStringView codeText) const {
    const std::int64_t v = typedCode(codeText);
    if (v <= 1)
        return {true, {}};
    return walk(u"Code <= ?"_s, v - 1, u"DESC"_s);
}

WalkStep MasterStore::next(QStringView codeText) const {
    return walk(u"Code >= ?"_s, typedCode(codeText) + 1, u"ASC"_s);
}

WalkStep MasterStore::walk(const QString& condition, std::int64_t bound,
                           const QString& order) const {
    return {false, m_db.query(u"SELECT * FROM %1 WHERE %2 ORDER BY Code %3 LIMIT 1"_s.arg(
                                  m_table, condition, order),
                              {static_cast<long long>(bound)})};
}

SaveOutcome MasterStore::save(QStringView codeText, bool newMode, const FieldValues& fields) {
    const std::optional<std::int32_t> code = validCode(codeText, m_table);
    if (!code)
        return {SaveStatus::CodeOutOfRange};
    return retryWhileLocked([&] { return saveOnce(*code, newMode, fields); });
}

SaveOutcome MasterStore::saveOnce(std::int32_t code, bool newMode, const FieldValues& fields) {
    db::Transaction tx(m_db);
    SaveOutcome outcome{SaveStatus::Saved, code};
    const auto renumber = [&] {
        outcome.code = nextFreeCode();
        outcome.renumbered = true;
        return outcome.code <= maxCode(m_table);
    };
    for (int renumberings = 0;; ++renumberings) {
        const bool found = exists(outcome.code);
        if (found && newMode) {
            // Taken meanwhile, or typed over a code in use: the next free one.
            if (!renumber())
                return {SaveStatus::CodeOutOfRange};
            continue;
        }
        if (!found && !newMode)
            return {SaveStatus::RowGone};
        try {
            write(found, outcome.code, fields);
            break;
        } catch (const db::DbError& error) {
            if (!error.isKeyExists() || renumberings >= MaxRenumberings)
                throw;
            outcome.keyExisted = true;
            if (!renumber())
                return {SaveStatus::CodeOutOfRange};
        }
    }
    tx.commit();
    return outcome;
}

bool MasterStore::exists(std::int32_t code) const {
    return hasRow(m_db, {m_table, {u"Code"_s}}, {code});
}

void MasterStore::write(bool update, std::int32_t code, const FieldValues& fields) {
    QStringList names;
    db::Params values;
    for (const auto& [field, value] : fields) {
        const schema::FieldDef* def = schema::findField(m_table, field);
        if (!def)
            throw db::DbError(db::ErrorNo::Other,
                              u"フィールドがありません: %1.%2"_s.arg(m_table, field));
        names << def->name;
        values.push_back(value);
    }
    values.emplace_back(code);
    if (update) {
        if (fields.empty())
            return;
        m_db.execute(u"UPDATE %1 SET %2 = ? WHERE Code = ?"_s.arg(m_table, names.join(u" = ?, "_s)),
                     values);
        return;
    }
    names << u"Code"_s;
    QStringList marks;
    for (qsizetype i = 0; i < names.size(); ++i)
        marks << u"?"_s;
    m_db.execute(
        u"INSERT INTO %1 (%2) VALUES (%3)"_s.arg(m_table, names.join(u", "_s), marks.join(u", "_s)),
        values);
}

DeleteOutcome MasterStore::remove(QStringView codeText, const std::function<bool()>& confirm) {
    const DeletePlan plan{{m_table, {u"Code"_s}}, m_guards, {}};
    return deleteGuarded(m_db, plan, {static_cast<long long>(typedCode(codeText))}, confirm);
}

} // namespace kadrelo::masters
