// The first-start check on the office record.
#include "shell/core/FirstStart.h"
#include "support/TempDataFolder.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace kadrelo::shell {
namespace {

TEST(FirstStartTest, OfficeRecordMissingUntilComHasARow) {
    fixtures::TempDataFolder folder;
    EXPECT_TRUE(officeRecordMissing(folder.db()));
    // One row in Com is enough to turn the answer from true to false on the same open database.
    folder.db().execute(u"INSERT INTO Com (Kaisya) VALUES (?)"_s, {u"事務所"_s});
    EXPECT_FALSE(officeRecordMissing(folder.db()));
}

TEST(FirstStartTest, AnUnreadableTableNeverTrapsTheUser) {
    fixtures::TempDataFolder folder;
    folder.db().execute(u"DROP TABLE Com"_s);
    // The read fails here, and a failed read has to count as a record being present.
    EXPECT_FALSE(officeRecordMissing(folder.db()));
}

} // namespace
} // namespace kadrelo::shell
