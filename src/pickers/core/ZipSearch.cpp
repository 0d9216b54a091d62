/*
 * Searches the postal-code table by code prefix or by parts of place names. searchZip picks one of
 * the two searches, each of which builds its conditions and values and leaves the reading to
 * zipRows. An empty optional means no search was run, while an empty vector means a search found
 * nothing.
 */
#include "pickers/core/ZipSearch.h"

#include "platform/db/JetLike.h"
#include "platform/text/Blanks.h"
#include "startup/core/EmptyValues.h"

#include <QStringList>

using namespace Qt::StringLiterals;

namespace kadrelo::pickers {

namespace {

const QString ZipColumns = u"SELECT Yubin, Ken, KuSiGun, Machi FROM Zip WHERE "_s;

QString shownYubin(const QString& yubin) {
    return yubin.left(3) + u'-' + yubin.right(4);
}

// Fields are read by position, so the order of ZipColumns must match the order of the ZipRow
// members.
std::vector<ZipRow> zipRows(const db::Database& db, const QString& sql, const db::Params& params) {
    std::vector<ZipRow> rows;
    for (db::Recordset rs = db.query(sql, params); !rs.eof(); rs.moveNext())
        rows.push_back({shownYubin(NzStr(rs.field(0))), NzStr(rs.field(1)), NzStr(rs.field(2)),
                        NzStr(rs.field(3))});
    return rows;
}

// A Like pattern for "contains the text", the typed characters matching
// only themselves.
QString containing(QStringView text) {
    return u"*"_s + db::jetLikeLiteral(text) + u"*"_s;
}

} // namespace

ZipSearchResult zipRowsByCode(const db::Database& db, QStringView typed) {
    const QString prefix = typed.toString().remove(u'-');
    if (prefix.isEmpty())
        return std::nullopt;
    // Every text that begins with the prefix sorts from the prefix itself
    // up to the prefix followed by the highest character.
    const QString beyond = prefix + QString::fromUcs4(U"\U0010FFFF");
    // "123-4" becomes the prefix "1234", which takes in "1234000" to "1234999" but not "1235000".
    return zipRows(db, ZipColumns + u"Yubin >= ? AND Yubin < ?"_s, {prefix, beyond});
}

ZipSearchResult zipRowsByPlace(const db::Database& db, QStringView city, QStringView town) {
    const QString townText = trimBlanks(town);
    // The town is trimmed before the test but the city is not, so a city of blanks alone still
    // counts as a search text.
    if (city.isEmpty() && townText.isEmpty())
        return std::nullopt;
    // Besides dropping rows without a code, this gives the list a first condition; each further
    // one adds its value in the same step, keeping values and question marks in the same order.
    QStringList conditions{u"Yubin IS NOT NULL"_s};
    db::Params params;
    if (!city.isEmpty()) {
        conditions << u"JETLIKE(KuSiGun, ?)"_s;
        params.emplace_back(containing(city));
    }
    if (!townText.isEmpty()) {
        conditions << u"JETLIKE(Machi, ?)"_s;
        params.emplace_back(containing(townText));
    }
    return zipRows(db, ZipColumns + conditions.join(u" AND "_s), params);
}

ZipSearchResult searchZip(const db::Database& db, QStringView yubin, QStringView city,
                          QStringView town) {
    // Blanks are trimmed only for this choice. A lone "-" counts as a code, so the result is empty
    // and the place search is not tried.
    if (!trimBlanks(yubin).isEmpty())
        return zipRowsByCode(db, yubin);
    return zipRowsByPlace(db, city, town);
}

} // namespace kadrelo::pickers
