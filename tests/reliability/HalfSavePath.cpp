// The half save: an advance row written in one transaction and its line's
// totals in another, with a long pause between them from the second round
// on, so the test can kill the child while the line's totals are off its
// rows. It stands for a save path that forgot its transaction; the office
// checks must report the line it leaves.
#include "RoundData.h"
#include "SavePath.h"

#include "commission/core/LineKind.h"
#include "commission/core/LineRecompute.h"

#include <chrono>
#include <thread>

using namespace Qt::StringLiterals;

namespace kadrelo::reliability {

namespace {

constexpr std::chrono::seconds PauseBetweenHalves{30};

QString halfSaveRound(Session& session, int round) {
    db::Database& db = session.db();
    const auto dno = static_cast<std::int32_t>(
        db.scalar(u"SELECT MIN(Dno) FROM Jutaku WHERE DEda = 1"_s).toLong());
    RoundData data(u"half-save"_s, round);
    {
        db::Transaction tx(db);
        db.execute(u"INSERT INTO JTatekae (Dno, DEda, BCode, Code, Kubun, Eda, TatekaeCode, Namae, "
                   u"Gaku) SELECT Dno, 1, BCode, Code, Kubun, (SELECT COALESCE(MAX(Eda), 0) + 1 "
                   u"FROM JTatekae WHERE Dno = ? AND DEda = 1), 0, ?, ? FROM Jutaku "
                   u"WHERE Dno = ? AND DEda = 1"_s,
                   {dno, data.text(1), data.yen(1000, 9000), dno});
        tx.commit();
    }
    if (round > 1)
        std::this_thread::sleep_for(PauseBetweenHalves);
    commission::recomputeLine(session, commission::LineKind::Commission, dno, 1);
    return u"%1 %2"_s.arg(round).arg(dno);
}

} // namespace

SavePath halfSavePath() {
    return {u"half-save"_s, {}, halfSaveRound, [](db::Database&, const QStringList&) {
                return QStringList();
            }};
}

} // namespace kadrelo::reliability
