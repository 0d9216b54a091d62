// Combo items from queries: names and numbers as the windows read them
// back, business contents numbered by code and kind.
#include "startup/core/ComboItems.h"

#include "startup/core/Conversions.h"
#include "support/TempDataFolder.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace kadrelo;

namespace {

TEST(ComboItemsTest, KubunItemNumbers) {
    struct Row {
        std::int64_t code;
        std::int64_t kubun;
        std::int32_t number;
    };
    // The number is the code followed by the kind padded to two digits, so 7 and 4 give 704. With
    // a three-digit kind, 7 and 123 give 7123, where code × 100 + kind would give 823.
    const Row rows[] = {
        {7, 0, 700},
        {7, 4, 704},
        {12, 3, 1203},
        {0, 0, 0},
        {12345, 67, 1234567},
        {7, 99, 799},
        // A kind of three digits is written out in full.
        {7, 123, 7123},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::to_string(row.code) + "/" + std::to_string(row.kubun));
        EXPECT_EQ(kubunItemNumber(row.code, row.kubun), row.number);
    }
    // The result would be 9999999900, beyond the 2147483647 an std::int32_t holds, so it must
    // throw instead of wrapping round.
    EXPECT_THROW(kubunItemNumber(99999999, 0), ConversionError);
}

class ComboItemsQueryTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A TEMP table belongs to the connection, so it has to be made and read through the same
        // folder.db().
        folder.db().execute(
            u"CREATE TEMP TABLE ComboSource (Code INTEGER, Kubun INTEGER, Namae TEXT)"_s);
        // The last row is NULL throughout, to show that such a row still becomes an item, with
        // empty text and number 0.
        const db::Value rows[][3] = {
            {7, 4, u"登記 申請"_s},
            {12, 0, u"相続"_s},
            {db::Value(), db::Value(), db::Value()},
        };
        for (const auto& row : rows)
            folder.db().execute(u"INSERT INTO ComboSource VALUES (?, ?, ?)"_s,
                                {row[0], row[1], row[2]});
    }

    fixtures::TempDataFolder folder;
};

TEST_F(ComboItemsQueryTest, RowsInQueryOrder) {
    const QString sql = u"SELECT Code, Kubun, Namae FROM ComboSource ORDER BY rowid"_s;
    // comboItems numbers by Code alone although the query also selects Kubun; kubunComboItems puts
    // both together from the same rows, so 12 with kind 0 becomes 1200.
    EXPECT_EQ(comboItems(folder.db(), sql),
              (std::vector<ComboItem>{{u"登記 申請"_s, 7}, {u"相続"_s, 12}, {u""_s, 0}}));
    EXPECT_EQ(kubunComboItems(folder.db(), sql),
              (std::vector<ComboItem>{{u"登記 申請"_s, 704}, {u"相続"_s, 1200}, {u""_s, 0}}));
    EXPECT_TRUE(
        comboItems(folder.db(), u"SELECT Code, Namae FROM ComboSource WHERE Code = ?"_s, {99})
            .empty());
}

} // namespace
