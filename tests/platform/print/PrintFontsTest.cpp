// The print font table: Windows font names of both kinds, and the two
// families themselves, land on the installed Noto CJK JP faces.
#include "platform/print/PrintFonts.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using kadrelo::print::printFontFamily;

namespace {

TEST(PrintFontsTest, MinchoNamesPrintInSerifAndTheRestInSans) {
    const QString serif = u"Noto Serif CJK JP"_s;
    const QString sans = u"Noto Sans CJK JP"_s;
    const std::pair<QString, QString> cases[] = {
        {u"ＭＳ 明朝"_s, serif},
        {u"ＭＳ Ｐ明朝"_s, serif},
        {u"HG明朝E"_s, serif},
        {u"MS Mincho"_s, serif},
        {u"Noto Serif CJK JP"_s, serif},
        {u"ＭＳ ゴシック"_s, sans},
        {u"ＭＳ Ｐゴシック"_s, sans},
        {u"HGｺﾞｼｯｸM"_s, sans},
        {u"MS PGothic"_s, sans},
        {u"Noto Sans CJK JP"_s, sans},
        {u"Arial"_s, sans},
        {QString(), sans},
    };
    for (const auto& [requested, family] : cases)
        EXPECT_EQ(printFontFamily(requested), family) << requested.toStdString();
    EXPECT_EQ(kadrelo::print::printFontFamilies(), (QStringList{serif, sans}));
}

} // namespace
