/*
 * Holds the fixed tables that link the office window's boxes to their database fields, so that
 * code reading the record can loop over them instead of naming each field.
 */
#include "setup/core/OfficeFields.h"

using namespace Qt::StringLiterals;

namespace kadrelo::setup {

const std::vector<OfficeField>& officeFields() {
    using enum OfficeFieldKind;
    static const QString period = u"会計期間"_s;
    // Built on the first call and shared afterwards, so the returned reference stays valid until
    // the program ends. The captions are set for the Number and Class boxes; the four period boxes
    // share one.
    static const std::vector<OfficeField> fields{
        {KaisyaBox, u"Kaisya"_s, Text, {}},
        {DaihyoBox, u"Daihyo"_s, Text, {}},
        {YubinBox, u"Yubin"_s, Text, {}},
        {Addr1Box, u"Addr1"_s, Text, {}},
        {Addr2Box, u"Addr2"_s, Text, {}},
        {SyozokuBox, u"Syozoku"_s, Text, {}},
        {TelBox, u"tel"_s, Text, {}},
        {FaxBox, u"Fax"_s, Text, {}},
        {StTukiBox, u"StTuki"_s, Number, period},
        {StHiBox, u"StHi"_s, Number, period},
        {EdTukiBox, u"EdTuki"_s, Number, period},
        {EdHiBox, u"EdHi"_s, Number, period},
        {ZeirituBox, u"Zeiritu"_s, Number, u"消費税率"_s},
        {ZeiKubunBox, u"ZeiKubun"_s, Class, u"税区分"_s},
        {Bk1Box, u"Bk1"_s, Text, {}},
        {Stn1Box, u"Stn1"_s, Text, {}},
        {Koza1Box, u"Koza1"_s, Text, {}},
        {Bk2Box, u"Bk2"_s, Text, {}},
        {Stn2Box, u"Stn2"_s, Text, {}},
        {Koza2Box, u"Koza2"_s, Text, {}},
        {Bk3Box, u"Bk3"_s, Text, {}},
        {Stn3Box, u"Stn3"_s, Text, {}},
        {Koza3Box, u"Koza3"_s, Text, {}},
        {MeigiBox, u"Meigi"_s, Text, {}},
    };
    return fields;
}

const std::array<QString, AccountCount>& accountTypeFields() {
    // The position is the account row: S1 belongs to accountTypes[0], S3 to accountTypes[2].
    static const std::array<QString, AccountCount> fields{u"S1"_s, u"S2"_s, u"S3"_s};
    return fields;
}

} // namespace kadrelo::setup
