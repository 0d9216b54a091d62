#include "genoffice/CaseRules.h"

#include "startup/core/MasterLookups.h"
#include "startup/core/TaxRates.h"
#include "startup/core/Withholding.h"

using namespace Qt::StringLiterals;

namespace kadrelo::genoffice {

namespace {

// The reconstruction surtax raised withholding to 10.21 % from 2013 on.
const QDate SurtaxFrom{2013, 1, 1};
const Currency HighFee = Currency::fromYen(1'000'000);

// Qualifications (Tantou codes) of the fixed rows, and the one this office
// added for judicial work for private persons.
constexpr std::int16_t ShihoOld = 2;      // (fee − 10 000) × 10 %
constexpr std::int16_t GyoseiOld = 3;     // fee × 10 %
constexpr std::int16_t GyoseiHighOld = 4; // fee × 20 % − 100 000
constexpr std::int16_t GyoseiNone = 5;    // no withholding
constexpr std::int16_t Shiho = 6;         // (fee − 10 000) × 10.21 %
constexpr std::int16_t Gyosei = 7;        // fee × 10.21 %
constexpr std::int16_t GyoseiHigh = 8;    // fee × 20.42 % − 102 100
constexpr std::int16_t ShihoNone = 9;     // no withholding

} // namespace

CaseRules::CaseRules(const Session& session) : m_session(session) {
    const db::Database& db = session.db();
    // The commission window shows a qualification as its name and the name
    // of its category, and finds the category again in that text.
    db::Recordset staff =
        db.query(u"SELECT Tantou.Code, Tantou.Namae, GensenKubun.Namae "
                 u"FROM Tantou JOIN GensenKubun ON Tantou.Kubun = GensenKubun.Code"_s);
    for (; !staff.eof(); staff.moveNext()) {
        const QString shown = staff.field(1).toText() + u' ' + staff.field(2).toText();
        m_withholding[static_cast<std::int16_t>(staff.field(0).toLong())] = GensenCode(db, shown);
    }
    for (const CategoryDef& category : categories()) {
        for (const ContentDef& content : category.contents) {
            for (const ContentKind& kind : content.kinds) {
                const Key k{category.code, content.code, kind.kubun};
                const QString full = BNaiyoFullName(db, category.code, content.code, kind.kubun);
                m_fullNames[k] = full;
                m_paymentTexts[k] = GetNamae(db, u"Bunrui", category.code) + u' ' + full;
            }
        }
    }
}

Rate CaseRules::rateOn(QDate day) const {
    return taxRateFor(m_session, day);
}

std::int16_t CaseRules::withholdingCategory(std::int16_t sikaku) const {
    const auto it = m_withholding.find(sikaku);
    return it == m_withholding.end() ? 0 : it->second;
}

const QString& CaseRules::paymentText(const ContentKey& content) const {
    return m_paymentTexts.at(key(content));
}

QString CaseRules::retainerText(const ContentKey& content) const {
    return m_fullNames.at(key(content)) + u"\u3000着手金"_s;
}

std::int16_t CaseRules::qualification(Profession profession, bool organisation, QDate day,
                                      Currency fee) {
    const bool surtax = day >= SurtaxFrom;
    if (profession == Profession::Shiho) {
        if (!organisation)
            return ShihoNone;
        return surtax ? Shiho : ShihoOld;
    }
    if (!organisation)
        return GyoseiNone;
    if (fee >= HighFee)
        return surtax ? GyoseiHigh : GyoseiHighOld;
    return surtax ? Gyosei : GyoseiOld;
}

} // namespace kadrelo::genoffice
