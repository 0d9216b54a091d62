// The postal-code dictionary replace (updatePostalDictionary) from an
// extracted dictionary file, a small SQLite one per round. Whatever a kill
// leaves, the Zip table holds exactly one dictionary: the office's own
// before the first receipt, else the last receipted round's or the next
// one's, every row of it and nothing else.
#include "OfficePathParts.h"
#include "PathRounds.h"
#include "RoundData.h"

#include "setup/core/PostalDictionary.h"
#include "startup/core/EmptyValues.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>
#include <stdexcept>

using namespace Qt::StringLiterals;

namespace kadrelo::reliability {

namespace {

using ZipRows = std::vector<QStringList>;

// The rows each round's dictionary holds, sorted; its prefecture names
// carry the round.
ZipRows dictionaryOf(int round) {
    RoundData data(u"postal"_s, round);
    ZipRows rows(static_cast<std::size_t>(data.number(5, 44)));
    for (std::size_t i = 0; i < rows.size(); ++i)
        rows[i] = {u"%1"_s.arg(data.number(0, 9999999), 7, 10, QChar(u'0')), u"県%1"_s.arg(round),
                   u"市%1"_s.arg(i), u"町%1-%2"_s.arg(round).arg(i)};
    std::sort(rows.begin(), rows.end());
    return rows;
}

void removeDatabaseFile(const QString& path) {
    for (const QString& suffix : {QString(), u"-journal"_s, u"-wal"_s, u"-shm"_s})
        QFile::remove(path + suffix);
}

// A dictionary file as the postal service publishes it, extracted.
QString writeDictionary(const QString& folder, int round) {
    QDir().mkpath(folder);
    const QString path = folder + u"/zip%1.mdb"_s.arg(round);
    removeDatabaseFile(path); // left by a killed round
    const std::unique_ptr<db::Database> made = db::Database::create(path);
    made->execute(u"CREATE TABLE Zip (Yubin TEXT, Ken TEXT, KuSiGun TEXT, Machi TEXT)"_s);
    db::Transaction tx(*made);
    for (const QStringList& row : dictionaryOf(round))
        made->execute(u"INSERT INTO Zip VALUES (?, ?, ?, ?)"_s, db::Params(row.begin(), row.end()));
    tx.commit();
    return path;
}

QString postalRound(Session& session, int round) {
    const QString folder = QFileInfo(session.db().path()).absolutePath() + u"/postal-source"_s;
    const QString source = writeDictionary(folder, round);
    const setup::PostalUpdate update = setup::updatePostalDictionary(session.db(), source, true);
    removeDatabaseFile(source);
    if (update.outcome != setup::PostalUpdate::Outcome::Replaced)
        throw std::runtime_error(update.message().toStdString());
    return receiptOf(round, {QString::number(update.rows)});
}

QStringList checkPostal(db::Database& db, const QStringList& receipts) {
    ZipRows stored;
    for (db::Recordset rs = db.query(u"SELECT Yubin, Ken, KuSiGun, Machi FROM Zip"_s); !rs.eof();
         rs.moveNext())
        stored.push_back(
            {NzStr(rs.field(0)), NzStr(rs.field(1)), NzStr(rs.field(2)), NzStr(rs.field(3))});
    std::sort(stored.begin(), stored.end());
    const int last = lastRound(receiptsByRound(receipts));
    if (stored == dictionaryOf(last + 1) || (last >= 1 && stored == dictionaryOf(last)))
        return {};
    static const QRegularExpression roundPrefecture(u"^県\\d+$"_s);
    const bool officeOwn = std::none_of(stored.begin(), stored.end(), [](const QStringList& row) {
        return roundPrefecture.match(row[1]).hasMatch();
    });
    if (last < 1 && officeOwn)
        return {};
    return {u"郵便番号辞書が回 %1 か %2 の辞書のどちらでもありません (%3 行)"_s.arg(last)
                .arg(last + 1)
                .arg(stored.size())};
}

} // namespace

SavePath postalPath() {
    return {.name = u"postal"_s, .prepare = {}, .saveRound = postalRound, .check = checkPostal};
}

} // namespace kadrelo::reliability
