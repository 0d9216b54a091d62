// The intake combos' lists and the "contains" choice of typing.
#include "chart/core/IntakeLists.h"
#include "ChartFixture.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace kadrelo;
using namespace kadrelo::chart;
using namespace kadrelo::chart::testing;

namespace {

// Checks the lists behind the intake combos and the choice a typed text makes in them. The
// database tests call staffItems, contentItems and categoryItems on the rows the fixture seeds and
// compare the items' numbers, with a label spot-checked to show that text and number belong
// together. The last test needs no database, since firstContaining works on a plain list of
// strings.
class IntakeListsTest : public ::testing::Test, public ChartFixture {};

// Reduces the items to their numbers, so that one comparison checks both which items are listed
// and their order.
std::vector<std::int32_t> numbers(const std::vector<ComboItem>& items) {
    std::vector<std::int32_t> result;
    for (const ComboItem& item : items)
        result.push_back(item.number);
    return result;
}

} // namespace

TEST_F(IntakeListsTest, StaffListFollowsTheIntakeYear) {
    EXPECT_EQ(staffListForYear(intakeYear(u"2012")), StaffList::Old);
    EXPECT_EQ(staffListForYear(intakeYear(u"2013")), StaffList::New);
    // A two-digit year is the typed-date parser's full year.
    EXPECT_EQ(intakeYear(u"12"), 2012);
    EXPECT_EQ(intakeYear(u"0"), 0);
    EXPECT_EQ(intakeYear(u"-3"), 0);

    EXPECT_EQ(numbers(staffItems(db(), StaffList::Old)), (std::vector<std::int32_t>{2, 3, 4}));
    const std::vector<ComboItem> current = staffItems(db(), StaffList::New);
    EXPECT_EQ(numbers(current), (std::vector<std::int32_t>{5, 6, 7, 8}));
    EXPECT_EQ(current[2].text, u"行政書士 100万以下　報酬額×10.21%"_s);
}

TEST_F(IntakeListsTest, ContentsCarryCodeAndKindInTheirOrder) {
    // Both rows get 9 uses, so either one would show up near the top if it slipped past the
    // filter.
    db().execute(u"INSERT INTO BNaiyo (BCode, Code, Kubun, Namae, Disp, Hindo) VALUES "
                 u"(1, 14, 0, '産廃', 0, 9), (2, 12, 0, '他業種', 1, 9)"_s);
    // An item's number is Code * 100 + Kubun: 1201 is code 12 with kind 1.
    const std::vector<ComboItem> byUse = contentItems(db(), 1, ContentOrder::ByUse);
    // Not shown (Disp 0) and other categories are left out.
    EXPECT_EQ(numbers(byUse), (std::vector<std::int32_t>{1200, 1201, 1300}));
    EXPECT_EQ(byUse[1].text, u"建設業許可 更新"_s);
    db().execute(u"UPDATE BNaiyo SET Hindo = 9 WHERE Code = 13"_s);
    EXPECT_EQ(numbers(contentItems(db(), 1, ContentOrder::ByUse)),
              (std::vector<std::int32_t>{1300, 1200, 1201}));
    EXPECT_EQ(numbers(contentItems(db(), 1, ContentOrder::ByName)),
              (std::vector<std::int32_t>{1200, 1201, 1300}));
    EXPECT_TRUE(contentItems(db(), 0, ContentOrder::ByUse).empty());

    EXPECT_EQ(numbers(categoryItems(db())), (std::vector<std::int32_t>{1}));
}

TEST(IntakeListsChoiceTest, TypingChoosesTheFirstItemContainingTheText) {
    const QStringList items{u"建設業"_s, u"産廃業"_s, u"Auto"_s, u"ｹﾝｾﾂ"_s};
    // 業 is in the first two items and the lower index wins; an empty text is contained in any
    // string, so it gives 0.
    const struct {
        QString typed;
        int index;
    } cases[] = {
        {u"業"_s, 0},
        {u"廃"_s, 1},
        {u""_s, 0},
        // No folding of case or width.
        {u"auto"_s, -1},
        {u"ケン"_s, -1},
        {u"ｹﾝ"_s, 3},
        {u"農業"_s, -1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(firstContaining(items, c.typed), c.index) << c.typed.toStdString();
    // Without items even the empty text finds nothing.
    EXPECT_EQ(firstContaining({}, u""), -1);
}
