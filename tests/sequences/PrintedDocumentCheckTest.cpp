// The check of printed documents: an estimate names its number and shows
// the stored total of a marked line of it; a wrong total or a line left
// unmarked is named.
#include "PrintedDocumentCheck.h"

#include "SequenceOffice.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace kadrelo::sequences {
namespace {

TEST(PrintedDocumentCheckTest, AnEstimateCarriesTheStoredTotalOfAMarkedLine) {
    SequenceOffice office(1);
    db::Database& db = office.session().db();
    db.execute(u"UPDATE Mitumori SET MitPrt = 0"_s);
    const std::int64_t number = db.scalar(u"SELECT MIN(Dno) FROM Mitumori"_s).toLong();
    db.execute(u"UPDATE Mitumori SET Hosyuu = 400000000, Zei = 40000000, Tatekae = 0, Keihi = 0, "
               u"KZei = 0, NZKeihi = 0, Gensen = 0, IraiGaku = 0 WHERE Dno = ?"_s,
               {number});
    const auto estimate = [&](const QString& total) {
        return u"F1 \"見  積  書\"\nN4 \"No.%1\"\nD15 %2\nH18 40000\n"_s.arg(number).arg(total);
    };
    struct Case {
        const char* name;
        bool marked;
        QString document;
        bool named;
    };
    const Case cases[] = {
        {"the line marked, its total shown", true, estimate(u"44000"_s), false},
        {"the line not marked", false, estimate(u"44000"_s), true},
        {"another total shown", true, estimate(u"40000"_s), true},
        {"no number", true, u"F1 \"見  積  書\"\nD15 44000\n"_s, true},
        {"another document", false, u"F1 \"領　収　証\"\nD15 1\n"_s, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        db.execute(u"UPDATE Mitumori SET MitPrt = ? WHERE Dno = ?"_s, {c.marked ? 1 : 0, number});
        EXPECT_EQ(!printedDocumentFault(db, {c.document}).isEmpty(), c.named);
    }
}

} // namespace
} // namespace kadrelo::sequences
