// Every driven window played with a few fixed seeds: the actions drawn from
// the window's own controls, the user's answers at random, and after each
// action the checks of SequenceChecks. A failure is shrunk and printed with
// its seed and actions, to be kept as a case of the window's own tests.
#include "SequenceRun.h"

#include <gtest/gtest.h>

namespace kadrelo::sequences {
namespace {

constexpr int ActionsPerSeed = 60;

class SequencesTest : public ::testing::TestWithParam<std::tuple<QString, std::uint64_t>> {};

TEST_P(SequencesTest, EveryActionKeepsTheChecks) {
    const auto& [windowClass, seed] = GetParam();
    RunResult result = runRandom(windowClass, seed, ActionsPerSeed);
    if (!result.check.isEmpty())
        result = shrink(windowClass, seed, result);
    EXPECT_TRUE(result.check.isEmpty()) << report(windowClass, seed, result).toStdString();
}

std::string caseName(const ::testing::TestParamInfo<SequencesTest::ParamType>& info) {
    return QString(std::get<0>(info.param)).replace(u'+', u'_').toStdString() + "_" +
           std::to_string(std::get<1>(info.param));
}

INSTANTIATE_TEST_SUITE_P(Windows, SequencesTest,
                         ::testing::Combine(::testing::ValuesIn(drivenWindows()),
                                            ::testing::Values(std::uint64_t(1), std::uint64_t(2),
                                                              std::uint64_t(3))),
                         caseName);

} // namespace
} // namespace kadrelo::sequences
