// kadrelo-sequences [--actions N] [--seed S] [--window NAME] [--show 1]:
// long runs of the sequence driver. Without a window every driven window
// runs; without a seed, seeds 1 to 10. A failure is shrunk and printed
// (--show prints every run's actions); the exit status is the number of
// failing runs.
#include "SequenceRun.h"

#include "support/TestEnvironment.h"

#include <QElapsedTimer>
#include <QStringList>

#include <cstdio>

using namespace Qt::StringLiterals;

int main(int argc, char** argv) {
    kadrelo::testing::fixTestEnvironment();
    int actions = 200;
    bool show = false;
    std::vector<std::uint64_t> seeds;
    std::vector<QString> windows;
    // Options are read in pairs, so a last option without a value is ignored, and an unknown one
    // is skipped with its value. --seed and --window may be repeated: "--seed 3 --seed 5" runs
    // both. An --actions value that is no number gives 0 actions.
    for (int i = 1; i + 1 < argc; i += 2) {
        const QString option = QString::fromLocal8Bit(argv[i]);
        const QString value = QString::fromLocal8Bit(argv[i + 1]);
        if (option == u"--actions"_s)
            actions = value.toInt();
        else if (option == u"--seed"_s)
            seeds.push_back(value.toULongLong());
        else if (option == u"--window"_s)
            windows.push_back(value);
        else if (option == u"--show"_s)
            show = value == u"1"_s;
    }
    if (seeds.empty()) {
        for (std::uint64_t seed = 1; seed <= 10; ++seed)
            seeds.push_back(seed);
    }
    // With the defaults this makes 16 entries by 10 seeds, so 160 runs of 200 actions.
    if (windows.empty())
        windows = kadrelo::sequences::drivenWindows();
    int failures = 0;
    for (const QString& window : windows) {
        for (const std::uint64_t seed : seeds) {
            QElapsedTimer clock;
            clock.start();
            kadrelo::sequences::RunResult result =
                kadrelo::sequences::runRandom(window, seed, actions);
            // Taken before any shrinking. The clock is not restarted, so the time printed after a
            // shrink includes the time of finding.
            const qint64 found = clock.elapsed();
            if (!result.check.isEmpty()) {
                ++failures;
                // The shrunk run replaces the long one, so the report lists only the actions that
                // are left.
                result = kadrelo::sequences::shrink(window, seed, result);
                std::printf("found after %lld ms, shrunk after %lld ms\n",
                            static_cast<long long>(found), static_cast<long long>(clock.elapsed()));
                std::printf("%s\n",
                            kadrelo::sequences::report(window, seed, result).toUtf8().constData());
            } else {
                std::printf("%s seed %llu: %d actions, all checks held (%lld ms)\n",
                            window.toUtf8().constData(), static_cast<unsigned long long>(seed),
                            actions, static_cast<long long>(found));
                if (show)
                    std::printf(
                        "%s\n",
                        kadrelo::sequences::report(window, seed, result).toUtf8().constData());
            }
            // Long runs show their progress this way even when the output goes to a file or pipe,
            // where it would otherwise be buffered.
            std::fflush(stdout);
        }
    }
    return failures;
}
