#include "estimate/core/EstimateLineChoice.h"

#include "commission/core/CaseRecordWrites.h"

using namespace Qt::StringLiterals;

namespace kadrelo::estimate {

std::vector<ComboItem> staffItems(const db::Database& db) {
    return comboItems(db,
                      u"SELECT Tantou.Code, Tantou.Namae || ' ' || GensenKubun.Namae AS Namae "
                      u"FROM Tantou INNER JOIN GensenKubun ON Tantou.Kubun = GensenKubun.Code"_s);
}

void storeLineChoice(db::Database& db, std::int32_t dno, std::int16_t deda,
                     const LineChoice& choice) {
    commission::storeLineBusiness(db, commission::LineKind::Estimate, dno, deda, choice.bcode,
                                  choice.code, choice.kubun, choice.sikaku);
}

} // namespace kadrelo::estimate
