// Searching code and name tables by a part of the name: the typed text is
// bound as a pattern, a blank text lists every code above 0, and the
// opening list keeps code 0.
#include "masters/core/CodeNameSearch.h"
#include "masters/core/ItemKind.h"
#include "support/QtPrinters.h"
#include "support/TempDataFolder.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace kadrelo;
using namespace kadrelo::masters;

namespace {

QStringList codesOf(const std::vector<CodeName>& rows) {
    QStringList codes;
    for (const CodeName& row : rows)
        codes << row.code;
    return codes;
}

TEST(CodeNameSearchTest, FindsNamesContainingTheTypedText) {
    fixtures::TempDataFolder folder;
    auto& db = folder.db();
    db.execute(u"INSERT INTO Keihi (Code, Namae) VALUES (0, '印紙代'), (1, ' 印紙代 '), "
               u"(2, '収入印紙'), (3, 'O''Brien 代'), (4, 'Copy 代'), (5, '郵送料')"_s);
    struct Case {
        const char16_t* typed;
        QStringList codes;
    };
    const Case cases[] = {
        {u"", {u"1"_s, u"2"_s, u"3"_s, u"4"_s, u"5"_s}},
        {u"   ", {u"1"_s, u"2"_s, u"3"_s, u"4"_s, u"5"_s}},
        {u"印紙", {u"1"_s, u"2"_s}},
        {u" 印紙 ", {u"1"_s, u"2"_s}},
        {u"O'Brien", {u"3"_s}},
        {u"copy", {u"4"_s}},  // Jet compares without regard to case
        {u"印*代", {u"1"_s}}, // a typed wildcard keeps its meaning
        {u"%", {}},
        {u"'; DROP TABLE Keihi; --", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.typed).toStdString());
        EXPECT_EQ(codesOf(searchCodeNames(db, u"Keihi", QString::fromUtf16(c.typed))), c.codes);
    }
    const std::vector<CodeName> all = allCodeNames(db, u"Keihi");
    EXPECT_EQ(codesOf(all), (QStringList{u"0"_s, u"1"_s, u"2"_s, u"3"_s, u"4"_s, u"5"_s}));
    EXPECT_EQ(all[1].name, u"印紙代"_s);
}

TEST(ItemKindTest, KindsAreChosenByTheirExactTableName) {
    EXPECT_EQ(itemKindOf(u"Tatekae"), ItemKind::Tatekae);
    EXPECT_EQ(itemKindOf(u"Keihi"), ItemKind::Keihi);
    EXPECT_FALSE(itemKindOf(u"tatekae").has_value());
    EXPECT_EQ(itemCaption(ItemKind::Tatekae), u"立替金"_s);
    EXPECT_EQ(itemCaption(ItemKind::Keihi), u"経費"_s);
    EXPECT_EQ(itemKindOfCaption(u"立替金"), ItemKind::Tatekae);
    EXPECT_EQ(itemKindOfCaption(u"経費"), ItemKind::Keihi);
}

} // namespace
