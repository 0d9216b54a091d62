#include "startup/core/SeedMasters.h"

#include "platform/db/DbError.h"
#include "startup/core/Catalog.h"

#include <optional>
#include <vector>

using namespace Qt::StringLiterals;

namespace kadrelo {

namespace {

struct FixedRow {
    int code;
    QString namae;
    std::optional<int> kubun = {}; // Tantou: the qualification's GensenKubun code
};

// Codes below 5 are checked one by one; the rows from 5 on form one group,
// added only when the table holds no code of 5 or more.
constexpr int FirstGroupCode = 5;

const std::vector<FixedRow>& gensenKubunRows() {
    static const std::vector<FixedRow> rows = {
        {2, u"100万以下　報酬額×10%"_s},
        {3, u"100万以上　報酬額×20%－10万"_s},
        {4, u"(報酬額-1万)×10%"_s},
        {5, u"源泉額　無"_s},
        {6, u"100万以下　報酬額×10.21%"_s},
        {7, u"100万以上　報酬額×20.42%－10万"_s},
        {8, u"(報酬額-1万)×10.21%"_s},
        {9, u"10"_s},
        {10, u"20"_s},
        {11, u"10.21"_s},
        {12, u"20.42"_s},
    };
    return rows;
}

const std::vector<FixedRow>& tantouRows() {
    static const std::vector<FixedRow> rows = {
        {2, u"司法書士"_s, 4}, {3, u"行政書士"_s, 2}, {4, u"行政書士"_s, 3}, {5, u"行政書士"_s, 5},
        {6, u"司法書士"_s, 8}, {7, u"行政書士"_s, 6}, {8, u"行政書士"_s, 7},
    };
    return rows;
}

// One step of the seeding under its own savepoint: a step that fails is
// undone alone and the next one still runs.
template <typename Step>
void seedStep(db::Database& db, Step step) {
    db.execute(u"SAVEPOINT seed_step"_s);
    try {
        step();
    } catch (const db::DbError&) {
        db.execute(u"ROLLBACK TO seed_step"_s);
    }
    db.execute(u"RELEASE seed_step"_s);
}

bool hasCode(const db::Database& db, const QString& table, int code) {
    return !db.query(u"SELECT Code FROM %1 WHERE Code = ? LIMIT 1"_s.arg(table), {code}).isEmpty();
}

bool hasCodeFrom(const db::Database& db, const QString& table, int code) {
    return !db.query(u"SELECT Code FROM %1 WHERE Code >= ? LIMIT 1"_s.arg(table), {code}).isEmpty();
}

void insertRow(db::Database& db, const QString& table, const FixedRow& row) {
    if (row.kubun)
        db.execute(u"INSERT INTO %1 (Code, Namae, Kubun) VALUES (?, ?, ?)"_s.arg(table),
                   {row.code, row.namae, *row.kubun});
    else
        db.execute(u"INSERT INTO %1 (Code, Namae) VALUES (?, ?)"_s.arg(table),
                   {row.code, row.namae});
}

void seedTable(db::Database& db, QStringView tableName, const std::vector<FixedRow>& rows) {
    const QString table = schema::tableName(tableName);
    for (const FixedRow& row : rows) {
        if (row.code >= FirstGroupCode)
            break;
        seedStep(db, [&] {
            if (!hasCode(db, table, row.code))
                insertRow(db, table, row);
        });
    }
    seedStep(db, [&] {
        if (hasCodeFrom(db, table, FirstGroupCode))
            return;
        for (const FixedRow& row : rows) {
            if (row.code >= FirstGroupCode)
                insertRow(db, table, row);
        }
    });
}

} // namespace

void SeedMasters(db::Database& db) {
    SeedMasterRows(db);
}

void SeedMasterRows(db::Database& db) {
    // One transaction, so a second copy starting at the same moment cannot
    // add the same rows between a check and its insert.
    try {
        db::Transaction tx(db);
        seedTable(db, u"GensenKubun", gensenKubunRows());
        seedTable(db, u"Tantou", tantouRows());
        tx.commit();
    } catch (const db::DbError&) {
        // Seeding is tried again at the next start.
    }
}

} // namespace kadrelo
