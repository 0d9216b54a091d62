// One run of a sequence on one window: the window opened as its menu
// command opens it on a fresh office copy, actions drawn from the seed (or
// given) played one by one, and after each the checks of SequenceChecks.
// A failing run is shrunk to the shortest sequence that still fails the
// same check, and reported with its seed and actions.
#pragma once

#include "Actions.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace kadrelo::sequences {

struct RunResult {
    QString fault;               // empty: every check held
    QString check;               // the check that failed
    std::vector<Action> actions; // those played, the failing one last
};

// Draws and plays `count` actions on the window.
RunResult runRandom(const QString& windowClass, std::uint64_t seed, int count);
// Plays the given actions, with the answers each drew.
RunResult replay(const QString& windowClass, std::uint64_t seed,
                 const std::vector<Action>& actions);
// The shortest part of a failing run's actions found that fails the same
// check, within a bounded number of replays.
RunResult shrink(const QString& windowClass, std::uint64_t seed, const RunResult& failed);
// The report of a failed run: window, seed, check, fault and actions.
QString report(const QString& windowClass, std::uint64_t seed, const RunResult& result);

// The windows the sequences drive, by class name.
const std::vector<QString>& drivenWindows();

} // namespace kadrelo::sequences
