#include "startup/core/ShippedRows.h"

using namespace Qt::StringLiterals;

namespace kadrelo::schema {

const std::vector<ShippedRow>& shippedRows() {
    static const std::vector<ShippedRow> rows = {
        // Client categories: code 2 marks an organisation.
        {u"Kubun"_s, 1, u"個人"_s},
        {u"Kubun"_s, 2, u"法人"_s},
        {u"Kubun"_s, 3, u"その他"_s},
        // Honorifics: a new client of the first category (個人) is preset to
        // the second, an organisation to the first.
        {u"Keisyou"_s, 1, u"御中"_s},
        {u"Keisyou"_s, 2, u"様"_s},
        {u"Keisyou"_s, 3, u"殿"_s},
        {u"Keisyou"_s, 4, u"先生"_s},
        {u"Kaisya"_s, 1, u"株式会社"_s},
        {u"Kaisya"_s, 2, u"有限会社"_s},
        {u"Kaisya"_s, 3, u"合同会社"_s},
        {u"Kaisya"_s, 4, u"合資会社"_s},
        {u"Kaisya"_s, 5, u"合名会社"_s},
        // Display choices of a business category: code 1 means listed.
        {u"SiyouKubun"_s, 1, u"使用する"_s},
        {u"SiyouKubun"_s, 2, u"使用しない"_s},
        {u"BNaiyoKubun"_s, 0, u"新規"_s},
        {u"BNaiyoKubun"_s, 1, u"更新"_s},
        {u"BNaiyoKubun"_s, 2, u"追加"_s},
        {u"BNaiyoKubun"_s, 3, u"移転"_s},
        {u"BNaiyoKubun"_s, 4, u"抹消"_s},
        {u"Syubetu"_s, 1, u"当座"_s},
        {u"Syubetu"_s, 2, u"普通"_s},
        {u"Syubetu"_s, 3, u"郵便局"_s},
        {u"NyukinKubun"_s, 1, u"現金"_s},
        {u"NyukinKubun"_s, 2, u"振込"_s},
        {u"NyukinKubun"_s, 3, u"小切手"_s},
        {u"NyukinKubun"_s, 4, u"手形"_s},
        {u"NyukinKubun"_s, 5, u"相殺"_s},
        {u"NyukinKubun"_s, 6, u"その他"_s},
    };
    return rows;
}

} // namespace kadrelo::schema
