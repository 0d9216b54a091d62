// The code and name picker's lists: kinds chosen by their exact text, the
// grid layout and returned column of each kind, the opening lists and the
// searches with their rows.
#include "pickers/core/KanjiList.h"
#include "support/QtPrinters.h"
#include "support/TempDataFolder.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace kadrelo;
using namespace kadrelo::pickers;

namespace {

QStringList joined(const std::vector<QStringList>& rows) {
    QStringList lines;
    for (const QStringList& row : rows)
        lines << row.join(u'|');
    return lines;
}

class KanjiListTest : public ::testing::Test {
protected:
    KanjiListTest() {
        auto& db = folder.db();
        db.execute(u"INSERT INTO Bunrui (Code, Namae, Disp) VALUES (0, 'zero', 1), (1, '建設', 1), "
                   u"(2, '宅建', 0), (3, '産廃', NULL)"_s);
        db.execute(u"INSERT INTO BNaiyo (BCode, Code, Kubun, Namae, Gaku) VALUES "
                   u"(1, 1, 0, '許可申請', 12345670000), (1, 1, 1, '許可申請', 0), "
                   u"(3, 2, 0, '収集運搬', NULL), (3, 4, 0, '処分業', 0), (3, 0, 0, '零', 0)"_s);
        db.execute(u"INSERT INTO Katagaki (Code, Namae) VALUES (0, '未設定'), (1, '代表取締役'), "
                   u"(2, '取締役')"_s);
    }

    QStringList list(KanjiKind kind, const QString& aSub) {
        return joined(kanjiRows(folder.db(), kind, openingQuery(kind, aSub)));
    }
    QStringList search(KanjiKind kind, const QString& aSub, const QString& typed) {
        return joined(kanjiRows(folder.db(), kind, searchQuery(kind, aSub, typed)));
    }

    fixtures::TempDataFolder folder;
};

TEST_F(KanjiListTest, KindsAreTheSixExactTexts) {
    const std::pair<const char16_t*, KanjiKind> known[] = {
        {u"Bunrui", KanjiKind::Bunrui},   {u"BNaiyo", KanjiKind::BNaiyo},
        {u"Tatekae", KanjiKind::Tatekae}, {u"Keihi", KanjiKind::Keihi},
        {u"Tantou", KanjiKind::Tantou},   {u"Katagaki", KanjiKind::Katagaki},
    };
    for (const auto& [text, kind] : known)
        EXPECT_EQ(kanjiKindOf(QString::fromUtf16(text)), kind);
    for (const char16_t* text : {u"bunrui", u"Tor", u"", u"Bunrui "})
        EXPECT_FALSE(kanjiKindOf(QString::fromUtf16(text)).has_value());
}

TEST_F(KanjiListTest, LayoutPerKind) {
    struct Case {
        KanjiKind kind;
        QString aSub;
        QString label;
        std::vector<int> widths;
        int codeColumn;
        int cursorColumn;
    };
    const Case cases[] = {
        {KanjiKind::Bunrui, {}, u"業務分類"_s, {800, 2500, 500}, 0, 0},
        {KanjiKind::BNaiyo, {}, u"業務内容"_s, {400, 400, 400, 3500, 1200}, 1, 0},
        {KanjiKind::BNaiyo, u"3"_s, u"業務内容"_s, {1, 400, 400, 3500, 1200}, 1, 1},
        {KanjiKind::Tatekae, {}, u"立替金"_s, {800, 3500}, 0, 0},
        {KanjiKind::Keihi, {}, u"経費"_s, {800, 3500}, 0, 0},
        {KanjiKind::Tantou, {}, u"担当者"_s, {800, 3500}, 0, 0},
        {KanjiKind::Katagaki, {}, u"肩書"_s, {800, 3500}, 0, 0},
    };
    for (const Case& c : cases) {
        const KanjiLayout layout = kanjiLayout(c.kind, c.aSub);
        EXPECT_EQ(layout.label, c.label);
        std::vector<int> widths;
        for (const ui::GridColumn& column : layout.columns)
            widths.push_back(column.widthTwips);
        EXPECT_EQ(widths, c.widths) << c.label.toStdString();
        EXPECT_EQ(layout.codeColumn, c.codeColumn);
        EXPECT_EQ(layout.cursorColumn, c.cursorColumn);
    }
    EXPECT_EQ(kanjiLayout(KanjiKind::BNaiyo, {}).columns[0].alignment, ui::GridAlignment::Right);
}

TEST_F(KanjiListTest, OpeningListsHoldEveryRowSearchesOnlyCodesAboveZero) {
    EXPECT_EQ(list(KanjiKind::Bunrui, {}),
              (QStringList{u"0|zero|○"_s, u"1|建設|○"_s, u"2|宅建|"_s, u"3|産廃|"_s}));
    EXPECT_EQ(search(KanjiKind::Bunrui, {}, u""_s),
              (QStringList{u"1|建設|○"_s, u"2|宅建|"_s, u"3|産廃|"_s}));
    EXPECT_EQ(list(KanjiKind::Katagaki, {}),
              (QStringList{u"0|未設定"_s, u"1|代表取締役"_s, u"2|取締役"_s}));
    EXPECT_EQ(search(KanjiKind::Katagaki, {}, u"代表"_s), (QStringList{u"1|代表取締役"_s}));
    EXPECT_EQ(search(KanjiKind::Katagaki, {}, u"社長"_s), QStringList());
}

TEST_F(KanjiListTest, ContentsListKindZeroRowsOfOneCategoryOrOfAll) {
    EXPECT_EQ(list(KanjiKind::BNaiyo, {}),
              (QStringList{u"1|1|0|許可申請|1,234,567"_s, u"3|0|0|零|"_s, u"3|2|0|収集運搬|"_s,
                           u"3|4|0|処分業|"_s}));
    EXPECT_EQ(list(KanjiKind::BNaiyo, u"3"_s),
              (QStringList{u"3|0|0|零|"_s, u"3|2|0|収集運搬|"_s, u"3|4|0|処分業|"_s}));
    EXPECT_EQ(search(KanjiKind::BNaiyo, u"3"_s, u"処分"_s), (QStringList{u"3|4|0|処分業|"_s}));
    EXPECT_EQ(search(KanjiKind::BNaiyo, u"3"_s, u""_s),
              (QStringList{u"3|2|0|収集運搬|"_s, u"3|4|0|処分業|"_s}));
    // A category text with no number is category 0.
    EXPECT_EQ(list(KanjiKind::BNaiyo, u"abc"_s), QStringList());
}

} // namespace
