// The seeded simulation (see runtime_simulation.h). By default a fixed set of seeds; the
// environment chooses others (scripts/simulate sets it):
//   KESTRAND_SIMULATE_SEED=S            one seed
//   KESTRAND_SIMULATE_FIRST=F KESTRAND_SIMULATE_SEEDS=N   seeds F .. F+N-1
//   KESTRAND_SIMULATE_EPISODES=E        episodes per seed (default 10)
// Prints one line per failing seed with the command that replays it and the first broken
// rule, then "N passed, M failed".

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include <gtest/gtest.h>

#include "runtime/integration/runtime_simulation.h"

namespace kestrand::test {
namespace {

std::uint64_t envNumber(const char* name, std::uint64_t fallback) {
    const char* text = std::getenv(name);
    if (text == nullptr || *text == '\0') {
        return fallback;
    }
    return std::strtoull(text, nullptr, 10);
}

TEST(SeededSimulation, NoCutWithinTheCeilingsEveryExcessCutOnceAndOnlyReduceOnlyOrders) {
    std::uint64_t first = envNumber("KESTRAND_SIMULATE_FIRST", 1);
    std::uint64_t count = envNumber("KESTRAND_SIMULATE_SEEDS", 6);
    if (const char* one = std::getenv("KESTRAND_SIMULATE_SEED"); one != nullptr && *one != '\0') {
        first = std::strtoull(one, nullptr, 10);
        count = 1;
    }
    const int episodes = static_cast<int>(envNumber("KESTRAND_SIMULATE_EPISODES", 10));
    int passed = 0;
    int failed = 0;
    for (std::uint64_t seed = first; seed < first + count; ++seed) {
        const SimulationOutcome outcome = runSimulationSeed(seed, episodes);
        if (outcome.broken.empty()) {
            ++passed;
            continue;
        }
        ++failed;
        std::printf("seed %llu failed (replay: scripts/simulate --seed %llu): %s\n",
                    static_cast<unsigned long long>(seed), static_cast<unsigned long long>(seed),
                    outcome.broken.c_str());
        std::fflush(stdout);
    }
    std::printf("%d passed, %d failed\n", passed, failed);
    std::fflush(stdout);
    EXPECT_EQ(failed, 0);
}

}  // namespace
}  // namespace kestrand::test
