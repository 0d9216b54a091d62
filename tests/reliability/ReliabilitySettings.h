// The settings of a reliability run, from the environment: the number of
// trials (KADRELO_RELIABILITY_TRIALS) and the seed (KADRELO_RELIABILITY_SEED)
// of the crash pass, and the rounds per process (KADRELO_RELIABILITY_ROUNDS)
// of the concurrency table. CI keeps the short defaults.
#pragma once

#include <QString>

#include <cstdint>

namespace kadrelo::reliability {

int trialsSetting();
std::uint64_t seedSetting();
int roundsSetting();

// The seed of one path's trials: the run's seed and the path's name.
std::uint64_t pathSeed(const QString& path);

} // namespace kadrelo::reliability
