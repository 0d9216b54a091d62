// What the generated cases take from the stored masters and settings, read
// through the program's own lookups once the masters are written: the tax
// rate of a day, the withholding category of a qualification as the windows
// find it, the texts of payment lines, and the qualification an office
// would choose for a job.
#pragma once

#include "genoffice/MasterCatalog.h"
#include "genoffice/OfficeModel.h"

#include "startup/core/Session.h"

#include <QDate>
#include <QString>

#include <cstdint>
#include <map>
#include <tuple>

namespace kadrelo::genoffice {

class CaseRules {
public:
    // The session's tax settings must be loaded (LoadZei) and the masters
    // written.
    explicit CaseRules(const Session& session);

    Rate rateOn(QDate day) const;
    std::int16_t withholdingCategory(std::int16_t sikaku) const;
    // "category content kind", the text of a case payment line.
    const QString& paymentText(const ContentKey& content) const;
    // "content kind　着手金", the text of a retainer line.
    QString retainerText(const ContentKey& content) const;
    // The qualification in charge of a job: with withholding for an
    // organisation (the 10.21 % categories from 2013 on), without for a
    // private person.
    static std::int16_t qualification(Profession profession, bool organisation, QDate day,
                                      Currency fee);

private:
    using Key = std::tuple<std::int16_t, std::int16_t, std::int16_t>;
    static Key key(const ContentKey& c) { return {c.bcode, c.code, c.kubun}; }

    const Session& m_session;
    std::map<std::int16_t, std::int16_t> m_withholding;
    std::map<Key, QString> m_fullNames;
    std::map<Key, QString> m_paymentTexts;
};

} // namespace kadrelo::genoffice
