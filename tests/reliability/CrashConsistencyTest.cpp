// Every save path under SIGKILL: a child saves round after round into a
// copy of a generated office and is killed at a seeded moment, from its
// start-up to several rounds in. The file must then open as the program
// opens it, be sound, keep the office's invariants, and hold every round
// whose receipt the child printed, whole.
#include "ChildRun.h"
#include "OfficeInvariants.h"
#include "ProgramSession.h"
#include "ReliabilitySettings.h"
#include "SavePath.h"
#include "TrialOffice.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <random>

using namespace Qt::StringLiterals;
using namespace kadrelo;
using namespace kadrelo::reliability;

namespace {

// More rounds than any kill waits for, so the child is still saving.
constexpr int RoundsPerTrial = 60;
constexpr int MostReceiptsBeforeKill = 8;
constexpr std::chrono::microseconds LongestDelayAfter{6000};

std::vector<std::string> pathNames() {
    std::vector<std::string> names;
    for (const SavePath& path : allSavePaths())
        names.push_back(path.name.toStdString());
    return names;
}

struct TrialTally {
    int trials = 0;
    int killed = 0;
    int receipts = 0;
    int inconsistent = 0;
};

class CrashConsistencyTest : public ::testing::TestWithParam<std::string> {};

TEST_P(CrashConsistencyTest, EveryReceiptedRoundSurvivesTheKill) {
    const SavePath path = savePathNamed(QString::fromStdString(GetParam()));
    const OfficeCounters before = countersOf(baseOffice());
    std::mt19937_64 moments(pathSeed(path.name));
    TrialTally tally;
    for (int trial = 1; trial <= trialsSetting(); ++trial) {
        SCOPED_TRACE(trial);
        const QTemporaryDir root;
        ASSERT_TRUE(root.isValid());
        const QString folder = copyOffice(root);
        if (path.prepare) {
            const ChildResult prepared = runChild({folder, path.name, 1, 0, true});
            ASSERT_EQ(prepared.exitCode, 0) << prepared.errorOutput.toStdString();
        }
        const KillMoment moment{
            std::uniform_int_distribution<int>(0, MostReceiptsBeforeKill)(moments),
            std::chrono::microseconds(std::uniform_int_distribution<std::int64_t>(
                0, LongestDelayAfter.count())(moments))};
        const ChildResult run = runAndKill({folder, path.name, 1, RoundsPerTrial}, moment);
        if (!run.killed) {
            ASSERT_EQ(run.exitCode, 0) << run.errorOutput.toStdString();
        }

        Session checked;
        openAsProgram(checked, folder);
        QStringList problems = officeProblems(checked, before);
        problems << path.check(checked.db(), run.receipts);
        EXPECT_TRUE(problems.isEmpty()) << "killed after " << run.receipts.size()
                                        << " receipts: " << problems.join(u'\n').toStdString();

        ++tally.trials;
        tally.killed += run.killed ? 1 : 0;
        tally.receipts += static_cast<int>(run.receipts.size());
        tally.inconsistent += problems.isEmpty() ? 0 : 1;
    }
    // The figures scripts/reliability collects.
    std::printf("crash %s: trials %d, killed %d, receipts %d, inconsistent %d\n",
                qPrintable(path.name), tally.trials, tally.killed, tally.receipts,
                tally.inconsistent);
}

// The checks are only as good as what they find: a kill between the two
// transactions of the half save leaves an advance row its line's totals do
// not count, and the office checks say so.
TEST(CrashHarnessTest, KillBetweenTwoTransactionsIsFound) {
    const QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    const QString folder = copyOffice(root);
    // Round 1 whole; round 2 pauses between its halves, where it is killed.
    const ChildResult run =
        runAndKill({folder, u"half-save"_s, 1, 2}, {1, std::chrono::seconds(2)});
    ASSERT_TRUE(run.killed);
    ASSERT_EQ(run.receipts.size(), 1);

    Session checked;
    openAsProgram(checked, folder);
    const QStringList problems = officeProblems(checked, countersOf(baseOffice()));
    EXPECT_TRUE(problems.contains(u"advance total not the sum of the line's rows: 1 rows"_s))
        << problems.join(u'\n').toStdString();
}

std::string caseName(const ::testing::TestParamInfo<std::string>& param) {
    std::string name = param.param;
    std::replace(name.begin(), name.end(), '-', '_');
    return name;
}

INSTANTIATE_TEST_SUITE_P(Paths, CrashConsistencyTest, ::testing::ValuesIn(pathNames()), caseName);

} // namespace
