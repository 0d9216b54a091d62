// The check that nothing changed outside what the windows showed: a row
// changed, added or removed is named unless one of its keys was shown; a
// content's use count and the numbering counters are handed on.
#include "UntouchedRows.h"

#include "SequenceOffice.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace kadrelo::sequences {
namespace {

TEST(UntouchedRowsTest, AChangedRowIsNamedUnlessOneOfItsKeysWasShown) {
    SequenceOffice office(1);
    db::Database& db = office.session().db();
    const std::int64_t line = db.scalar(u"SELECT MIN(Dno) FROM Jutaku"_s).toLong();
    const std::int64_t client =
        db.scalar(u"SELECT TorCode FROM Jutaku WHERE Dno = ?"_s, {line}).toLong();
    struct Case {
        const char* name;
        QString change;
        QSet<qint64> shown;
        bool named;
    };
    const Case cases[] = {
        {"a fee changed, nothing shown",
         u"UPDATE Jutaku SET Hosyuu = Hosyuu + 1 WHERE Dno = %1"_s,
         {},
         true},
        {"its number shown",
         u"UPDATE Jutaku SET Hosyuu = Hosyuu + 1 WHERE Dno = %1"_s,
         {line},
         false},
        {"its client shown",
         u"UPDATE Jutaku SET Hosyuu = Hosyuu + 1 WHERE Dno = %1"_s,
         {client},
         false},
        {"its rows removed, nothing shown", u"DELETE FROM JTatekae WHERE Dno = %1"_s, {}, true},
        {"a use count", u"UPDATE BNaiyo SET Hindo = Hindo + %1"_s, {}, false},
        {"a counter", u"UPDATE SeiDno SET Dno = Dno + %1"_s, {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        db::Transaction undone(db); // never committed
        const TableSnapshot before = snapshotTables(db);
        const int changed = db.execute(c.change.arg(line));
        ASSERT_GT(changed, 0);
        EXPECT_EQ(!unshownChange(before, snapshotTables(db), c.shown).isEmpty(), c.named);
    }
}

} // namespace
} // namespace kadrelo::sequences
