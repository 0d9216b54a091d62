/*
 * Copies the tab-separated resource into Zip, one row per well-formed line. Emptiness is tested
 * twice, first cheaply to skip the transaction at an ordinary start, then inside it, where the
 * answer decides.
 */
#include "startup/core/ShippedPostalCodes.h"

#include "platform/db/PreparedStatement.h"

#include <QFile>

using namespace Qt::StringLiterals;

namespace kadrelo {

int fillEmptyPostalDictionary(db::Database& db) {
    QFile list(u":/postal/zip.tsv"_s);
    if (!db.query(u"SELECT 1 FROM Zip LIMIT 1"_s).isEmpty() || !list.open(QIODevice::ReadOnly))
        return 0;
    db::Transaction tx(db);
    // Another copy of the program may have filled it a moment ago.
    if (!db.query(u"SELECT 1 FROM Zip LIMIT 1"_s).isEmpty()) {
        tx.commit();
        return 0;
    }
    db::PreparedStatement insert(
        db, u"INSERT INTO Zip (Yubin, Ken, KuSiGun, Machi) VALUES (?, ?, ?, ?)"_s);
    int rows = 0;
    while (!list.atEnd()) {
        QByteArray line = list.readLine();
        if (line.endsWith('\n'))
            line.chop(1);
        const QStringList fields = QString::fromUtf8(line).split(u'\t');
        // A line without exactly four fields, such as a blank one, is skipped and not counted in
        // the result.
        if (fields.size() != 4)
            continue;
        insert.execute({fields[0], fields[1], fields[2], fields[3]});
        ++rows;
    }
    tx.commit();
    return rows;
}

} // namespace kadrelo
