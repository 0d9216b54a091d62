/*
 * Derives numbers from the largest one stored, so a number is not reserved by being read: two
 * callers can get the same one until a row is written. insertNumbered closes that gap by letting
 * the key constraint refuse a duplicate and trying again. The counters SeiDno and MitDno work
 * differently, as their one row holds the number itself.
 */
#include "startup/core/Numbering.h"

#include "platform/db/DbError.h"
#include "startup/core/Catalog.h"

#include <limits>

using namespace Qt::StringLiterals;

namespace kadrelo {

namespace {

constexpr int MaxNumberAttempts = 20;

// Callers add 1 in 64 bits before this check, so 2147483647 + 1 arrives as 2147483648 and is
// refused instead of wrapping to a negative number.
std::int32_t toLong(std::int64_t value) {
    if (value > std::numeric_limits<std::int32_t>::max())
        throw db::DbError(db::ErrorNo::Overflow, u"番号が上限を超えました。"_s);
    return static_cast<std::int32_t>(value);
}

std::int64_t maxOf(const db::Database& db, const QString& field, QStringView table) {
    return db.scalar(u"SELECT MAX(%1) FROM %2"_s.arg(field, schema::tableName(table))).toLong();
}

std::int16_t nextLine(const db::Database& db, const char16_t* table, const char16_t* lineField,
                      const char16_t* parentLineField, std::int32_t dno, std::int16_t parentLine) {
    const std::int64_t next =
        db.scalar(u"SELECT MAX(%1) FROM %2 WHERE Dno=? AND %3=?"_s.arg(
                      QString::fromUtf16(lineField), QString::fromUtf16(table),
                      QString::fromUtf16(parentLineField)),
                  {dno, parentLine})
            .toLong() +
        1;
    if (next > std::numeric_limits<std::int16_t>::max())
        throw db::DbError(db::ErrorNo::Overflow, u"行番号が上限 (32767) を超えました。"_s);
    return static_cast<std::int16_t>(next);
}

} // namespace

std::int32_t NextCode(const db::Database& db, QStringView table) {
    return toLong(maxOf(db, u"Code"_s, table) + 1);
}

std::int32_t NextDno(const db::Database& db, QStringView table) {
    return toLong(maxOf(db, u"Dno"_s, table) + 1);
}

// The largest number in use, without the plus one of NextDno.
std::int32_t MaxDno(const db::Database& db, QStringView table) {
    return toLong(maxOf(db, u"Dno"_s, table));
}

std::int32_t MaxDnyDno(const db::Database& db, std::int32_t torCode) {
    return toLong(db.scalar(u"SELECT MAX(Dno) FROM Dny WHERE TorCode=?"_s, {torCode}).toLong());
}

void IncCounter(db::Database& db, QStringView counterTable) {
    const QString table = schema::tableName(counterTable);
    // The statements below rewrite the table's row, so a catalog table that is not a counter must
    // be stopped here.
    if (table != u"SeiDno"_s && table != u"MitDno"_s)
        throw db::DbError(db::ErrorNo::Other, u"カウンタではありません: "_s + table);
    // Reading and writing share one transaction, so the new value belongs to the row that was
    // read.
    db::Transaction tx(db);
    db::Recordset rs = db.query(u"SELECT Dno FROM %1"_s.arg(table));
    if (rs.eof())
        db.execute(u"INSERT INTO %1 (Dno) VALUES (2)"_s.arg(table));
    else
        db.execute(u"UPDATE %1 SET Dno = ? WHERE Dno = ?"_s.arg(table),
                   {rs.field(0).toLong() + 1, rs.field(0)});
    tx.commit();
}

// In the two Uketuke tables Eda is the parent line and MEda the number sought.
std::int16_t NextBikoEda(const db::Database& db, std::int32_t dno, std::int16_t eda) {
    return nextLine(db, u"UketukeBiko", u"MEda", u"Eda", dno, eda);
}
std::int16_t NextSiryoEda(const db::Database& db, std::int32_t dno, std::int16_t eda) {
    return nextLine(db, u"UketukeSiryo", u"MEda", u"Eda", dno, eda);
}
// From here on the roles change: Eda is the number sought and DEda the parent line.
std::int16_t NextJTatekaeEda(const db::Database& db, std::int32_t dno, std::int16_t deda) {
    return nextLine(db, u"JTatekae", u"Eda", u"DEda", dno, deda);
}
std::int16_t NextJKeihiEda(const db::Database& db, std::int32_t dno, std::int16_t deda) {
    return nextLine(db, u"JKeihi", u"Eda", u"DEda", dno, deda);
}
std::int16_t NextMTatekaeEda(const db::Database& db, std::int32_t dno, std::int16_t deda) {
    return nextLine(db, u"MTatekae", u"Eda", u"DEda", dno, deda);
}
std::int16_t NextMKeihiEda(const db::Database& db, std::int32_t dno, std::int16_t deda) {
    return nextLine(db, u"MKeihi", u"Eda", u"DEda", dno, deda);
}

// insert may run several times, so it must use the number passed to it and leave nothing behind
// outside the database. An exception other than db::DbError is not retried and leaves before the
// commit.
std::int32_t insertNumbered(db::Database& db, QStringView table, NumberField field,
                            const std::function<void(std::int32_t)>& insert,
                            std::int32_t preferred) {
    db::Transaction tx(db);
    const auto nextFree = [&] {
        return field == NumberField::Code ? NextCode(db, table) : NextDno(db, table);
    };
    std::int32_t number = preferred > 0 ? preferred : nextFree();
    for (int attempt = 1;; ++attempt) {
        // A savepoint per attempt, so rows written before the refused one
        // do not stay behind under the taken number.
        db.execute(u"SAVEPOINT numbered"_s);
        try {
            insert(number);
            db.execute(u"RELEASE numbered"_s);
            break;
        } catch (const db::DbError& error) {
            // ROLLBACK TO undoes the attempt but keeps the savepoint open, so it must also be
            // released before the next attempt sets a new one.
            db.execute(u"ROLLBACK TO numbered"_s);
            db.execute(u"RELEASE numbered"_s);
            if (!error.isKeyExists() || attempt == MaxNumberAttempts)
                throw;
            // Taking the larger value ensures progress. If 7 is refused and the table's maximum is
            // 9, the next try is 10; if the refusal came from elsewhere and the maximum is 6, it
            // is 8, not 7 again.
            number = std::max(number + 1, nextFree());
        }
    }
    tx.commit();
    return number;
}

} // namespace kadrelo
