/*
 * Supplies the SQL text for the category and content combos; both leave out entries whose Disp is
 * not 1.
 */
#include "lists/core/BusinessComboQueries.h"

using namespace Qt::StringLiterals;

namespace kadrelo::lists {

QString categoryComboQuery() {
    return u"SELECT Code, Namae FROM Bunrui WHERE Disp = 1 ORDER BY Code"_s;
}

QString contentComboQuery(ContentOrder order) {
    // The caller binds one value, the category. COALESCE is needed because joining a NULL name
    // with || would make the whole text NULL.
    const QString select =
        u"SELECT BNaiyo.BCode, BNaiyo.Code, BNaiyo.Kubun,"
        u" COALESCE(BNaiyo.Namae, '') || ' ' || COALESCE(BNaiyoKubun.Namae, '') AS Namae"
        u" FROM BNaiyo INNER JOIN BNaiyoKubun ON BNaiyo.Kubun = BNaiyoKubun.Code"
        u" WHERE BNaiyo.BCode = ? AND BNaiyo.Disp = 1"_s;
    return select +
           (order == ContentOrder::ByUse
                ? u" ORDER BY BNaiyo.Hindo DESC, BNaiyo.Code, BNaiyo.Kubun"_s
                : u" ORDER BY BNaiyo.Namae, BNaiyo.Hindo DESC, BNaiyo.Code, BNaiyo.Kubun"_s);
}

} // namespace kadrelo::lists
