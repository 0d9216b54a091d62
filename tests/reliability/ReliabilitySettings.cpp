/*
 * Reads a run's numbers from the environment at each call, with defaults, and derives path seeds
 * from them.
 */
#include "ReliabilitySettings.h"

#include <QHash>
#include <QtGlobal>

namespace kadrelo::reliability {

namespace {

// Unset or non-numeric text gives the fallback.
std::uint64_t setting(const char* name, std::uint64_t fallback) {
    bool ok = false;
    const auto value = qEnvironmentVariable(name).toULongLong(&ok);
    return ok ? value : fallback;
}

} // namespace

int trialsSetting() {
    return static_cast<int>(setting("KADRELO_RELIABILITY_TRIALS", 3));
}

std::uint64_t seedSetting() {
    return setting("KADRELO_RELIABILITY_SEED", 20261217);
}

int roundsSetting() {
    return static_cast<int>(setting("KADRELO_RELIABILITY_ROUNDS", 10));
}

// The explicit hash seed 0 keeps the result equal between parent and child processes.
std::uint64_t pathSeed(const QString& path) {
    return seedSetting() ^ qHash(path, 0);
}

} // namespace kadrelo::reliability
