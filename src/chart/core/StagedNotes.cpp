/*
 * Moves rows out of the staging tables or clears them, each in a transaction covering both tables.
 */
#include "chart/core/StagedNotes.h"

using namespace Qt::StringLiterals;

namespace kadrelo::chart {

void moveStagedNotes(db::Database& db, std::int32_t shown, std::int32_t written) {
    // Nested in the transaction saveIntake has open when it calls this; that one commits later.
    db::Transaction tx(db);
    db.execute(u"INSERT INTO UketukeBiko (Dno, Eda, TorCode, Hizuke, Biko, MEda) "
               u"SELECT ?, Eda, TorCode, Hizuke, Biko, MEda FROM TempBiko "
               u"WHERE Dno = ? AND Eda = 1"_s,
               {written, shown});
    db.execute(u"INSERT INTO UketukeSiryo (Dno, Eda, TorCode, Siryo, MEda) "
               u"SELECT ?, Eda, TorCode, Siryo, MEda FROM TempSiryo WHERE Dno = ? AND Eda = 1"_s,
               {written, shown});
    // Deleted only after both copies, and by the number shown, since these rows are the source of
    // the copies.
    db.execute(u"DELETE FROM TempBiko WHERE Dno = ? AND Eda = 1"_s, {shown});
    db.execute(u"DELETE FROM TempSiryo WHERE Dno = ? AND Eda = 1"_s, {shown});
    tx.commit();
}

void emptyStagedNotes(db::Database& db) {
    db::Transaction tx(db);
    db.execute(u"DELETE FROM TempBiko"_s);
    db.execute(u"DELETE FROM TempSiryo"_s);
    tx.commit();
}

} // namespace kadrelo::chart
