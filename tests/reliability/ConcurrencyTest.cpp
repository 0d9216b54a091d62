// Several copies of the program saving into one database at once: 2, 4 and
// 8 children each run their rounds of one path. Afterwards every receipted
// number is stored with what its process saved, no number was given twice,
// no row is there beyond the receipts and the office's own, and the office
// keeps its invariants. And a database write-locked by another program:
// the save is refused with the engine's locked error and writes nothing.
#include "ChildRun.h"
#include "OfficeInvariants.h"
#include "ProgramSession.h"
#include "ReliabilitySettings.h"
#include "RoundData.h"
#include "SavePath.h"
#include "TrialOffice.h"

#include "tools/genoffice/GeneratedOffice.h"

#include <gtest/gtest.h>

#include <QSet>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <map>
#include <tuple>

using namespace Qt::StringLiterals;
using namespace kadrelo;
using namespace kadrelo::reliability;

namespace {

// A path that adds records, the table it adds them to, and where its
// receipt reports the new records' numbers (a comma between several; 0
// for a record not made).
struct AddingPath {
    QString path;
    QString table;
    QString numberColumn;
    int numberWord;
};

const std::vector<AddingPath>& addingPaths() {
    static const std::vector<AddingPath> paths{
        {u"intake-new"_s, u"Uketuke"_s, u"Dno"_s, 1},
        // Each round's intake; some rounds delete their slip again.
        {u"slip"_s, u"Uketuke"_s, u"Dno"_s, 2},
        {u"renewal-case"_s, u"Jutaku"_s, u"Dno"_s, 1},
        // Processes renewing the same listed lines: one follow-on case each.
        {u"renewal-listed"_s, u"Jutaku"_s, u"Dno"_s, 1},
        {u"case-payments"_s, u"Dny"_s, u"Dno"_s, 1},
    };
    return paths;
}

// The table's paths that exist, each with 2, 4 and 8 processes.
std::vector<std::tuple<std::string, int>> cases() {
    QSet<QString> present;
    for (const SavePath& path : allSavePaths())
        present.insert(path.name);
    std::vector<std::tuple<std::string, int>> made;
    for (const AddingPath& adding : addingPaths()) {
        if (!present.contains(adding.path))
            continue;
        for (const int processes : {2, 4, 8})
            made.emplace_back(adding.path.toStdString(), processes);
    }
    return made;
}

const AddingPath& addingPath(const QString& name) {
    for (const AddingPath& adding : addingPaths())
        if (adding.path == name)
            return adding;
    throw std::invalid_argument("no adding path " + name.toStdString());
}

// Each process counts its rounds from a thousand of its own, so a round's
// number tells which process saved it.
constexpr int RoundsPerProcessBlock = 1000;

std::int64_t distinctNumbers(const db::Database& db, const AddingPath& adding) {
    return db.scalar(u"SELECT COUNT(DISTINCT %1) FROM %2"_s.arg(adding.numberColumn, adding.table))
        .toLong();
}

// The receipts' numbers into `numbers`; a number already there is a problem.
void collectNumbers(const QStringList& receipts, int word, QSet<std::int32_t>& numbers,
                    QStringList& problems) {
    for (const QString& receipt : receipts) {
        for (const QString& text : receiptWords(receipt).value(word).split(u',')) {
            const std::int32_t number = text.toInt();
            if (number == 0)
                continue;
            if (numbers.contains(number))
                problems << u"number %1 reported twice"_s.arg(number);
            numbers.insert(number);
        }
    }
}

void prepare(const QString& folder, const SavePath& path) {
    if (!path.prepare)
        return;
    const ChildResult prepared = runChild({folder, path.name, 1, 0, true});
    ASSERT_EQ(prepared.exitCode, 0) << prepared.errorOutput.toStdString();
}

class ConcurrencyTest : public ::testing::TestWithParam<std::tuple<std::string, int>> {};

TEST_P(ConcurrencyTest, NoRowIsLostDuplicatedOrMisreported) {
    const QString name = QString::fromStdString(std::get<0>(GetParam()));
    const int processes = std::get<1>(GetParam());
    const SavePath path = savePathNamed(name);
    const AddingPath& adding = addingPath(name);
    const int rounds = roundsSetting();
    const QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    const QString folder = copyOffice(root);
    ASSERT_NO_FATAL_FAILURE(prepare(folder, path));
    // Counted on the prepared copy: a path's preparation may add records.
    const std::int64_t before = [&] {
        Session prepared;
        openAsProgram(prepared, folder);
        return distinctNumbers(prepared.db(), adding);
    }();

    std::vector<ChildRequest> requests;
    for (int p = 1; p <= processes; ++p)
        requests.push_back({folder, name, p * RoundsPerProcessBlock + 1, rounds});
    QStringList receipts;
    int locked = 0;
    for (const ChildResult& result : runTogether(requests)) {
        EXPECT_EQ(result.exitCode, 0) << result.errorOutput.toStdString();
        receipts << result.receipts;
        locked += static_cast<int>(result.locked.size());
    }
    // A round the engine refused as locked is reported and wrote nothing.
    EXPECT_EQ(receipts.size() + locked, processes * rounds);

    Session checked;
    openAsProgram(checked, folder);
    const db::Database& db = checked.db();
    QStringList problems = officeProblems(checked, countersOf(baseOffice()));
    problems << path.check(checked.db(), receipts);
    QSet<std::int32_t> numbers;
    collectNumbers(receipts, adding.numberWord, numbers, problems);
    const std::int64_t added = distinctNumbers(db, adding) - before;
    if (added != numbers.size())
        problems << u"%1 numbers added for %2 reported"_s.arg(added).arg(numbers.size());
    EXPECT_TRUE(problems.isEmpty()) << problems.join(u'\n').toStdString();
    // The figures scripts/reliability collects.
    std::printf("concurrency %s x%d: rounds %d, receipts %lld, locked %d, problems %lld\n",
                qPrintable(name), processes, rounds, static_cast<long long>(receipts.size()),
                locked, static_cast<long long>(problems.size()));
}

// One copy of each adding path at once, as the office's windows save side
// by side: intakes, retainer slips, slips, case payments and renewal cases
// draw from the same number series and must never clash.
TEST(MixedConcurrencyTest, PathsSavingSideBySideNeverClash) {
    const QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    const QString folder = copyOffice(root);
    const int rounds = roundsSetting();
    std::vector<std::pair<SavePath, AddingPath>> paths;
    std::vector<ChildRequest> requests;
    for (const auto& [name, processes] : cases()) {
        if (processes != 2)
            continue; // each path once
        const SavePath path = savePathNamed(QString::fromStdString(name));
        ASSERT_NO_FATAL_FAILURE(prepare(folder, path));
        paths.emplace_back(path, addingPath(path.name));
        const auto block = static_cast<int>(paths.size()) * RoundsPerProcessBlock;
        requests.push_back({folder, path.name, block + 1, rounds});
    }
    const std::vector<ChildResult> results = runTogether(requests);

    Session checked;
    openAsProgram(checked, folder);
    QStringList problems = officeProblems(checked, countersOf(baseOffice()));
    std::map<QString, QSet<std::int32_t>> numbersByTable;
    int receipts = 0;
    for (std::size_t i = 0; i < paths.size(); ++i) {
        const auto& [path, adding] = paths[i];
        EXPECT_EQ(results[i].exitCode, 0) << results[i].errorOutput.toStdString();
        problems << path.check(checked.db(), results[i].receipts);
        collectNumbers(results[i].receipts, adding.numberWord, numbersByTable[adding.table],
                       problems);
        receipts += static_cast<int>(results[i].receipts.size());
    }
    EXPECT_TRUE(problems.isEmpty()) << problems.join(u'\n').toStdString();
    std::printf("concurrency mixed x%zu: rounds %d, receipts %d, problems %lld\n", paths.size(),
                rounds, receipts, static_cast<long long>(problems.size()));
}

std::string caseName(const ::testing::TestParamInfo<std::tuple<std::string, int>>& param) {
    std::string name = std::get<0>(param.param);
    std::replace(name.begin(), name.end(), '-', '_');
    return name + "_x" + std::to_string(std::get<1>(param.param));
}

INSTANTIATE_TEST_SUITE_P(Paths, ConcurrencyTest, ::testing::ValuesIn(cases()), caseName);

TEST(LockedDatabaseTest, SaveIsRefusedAsLockedAndWritesNothing) {
    const QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    const QString folder = copyOffice(root);
    std::unique_ptr<db::Database> holder = db::Database::open(folder + u"/Zurizu.MDB"_s);
    QStringList before;
    const ChildResult result = runAfter({folder, u"intake-new"_s, 1, 1}, [&] {
        // Another program's write, held past the engine's busy timeout.
        holder->executeScript(u"BEGIN IMMEDIATE;"_s);
        before = genoffice::testing::contentsOf(*holder);
    });
    holder->executeScript(u"ROLLBACK;"_s);

    EXPECT_EQ(result.exitCode, 0) << result.errorOutput.toStdString();
    EXPECT_TRUE(result.receipts.isEmpty()) << result.receipts.join(u'\n').toStdString();
    ASSERT_EQ(result.locked.size(), 1);
    // The engine's number for a locked file, and its own text.
    EXPECT_TRUE(result.locked[0].startsWith(u"3260 "_s)) << result.locked[0].toStdString();
    EXPECT_GT(result.locked[0].size(), 6);
    EXPECT_TRUE(genoffice::testing::contentsOf(*holder) == before);
}

} // namespace
