#pragma once

// A seeded simulation of what a real account sees: the real account runtime and the real
// Bybit client against the exchange simulator, on the manual clock, driven by a random
// schedule of trades, price moves, stream trouble, lost and refused answers and restarts of
// the guard. After every episode an oracle reads the simulator's ledger.
//
// The schedule is a sequence of episodes. Each starts with at most one act of the trader (a
// market fill, a reversal, a partial close, a limit order placed, amended or filled) or of
// the market or the guard (a mark move, a restart), together with the trouble of the
// episode, and then lets the clock run long enough for any excess to be removed. Episodes
// touch each leg far enough apart that one act is one entry, whatever the stream and the
// polls did.
//
// Oracle, per episode (first broken rule is reported):
// - every order the guard sent is a reduce-only market order on the leg's own index and
//   against its side (the simulator refuses the wrong side, so a refusal is a fault);
// - what the guard executed on a leg is exactly the excess the act created, rounded up to
//   the lot step as the engine does (nothing for an act within the ceilings);
// - no excess over the position ceiling stands at the end of the episode;
// - an order within both ceilings is neither shrunk nor cancelled, one over them fits them
//   at the end of the episode.

#include <cstdint>
#include <string>

namespace kestrand::test {

struct SimulationOutcome {
    // Empty when every rule held.
    std::string broken;
    int episodes = 0;
};

// Runs one seed. Needs a QCoreApplication.
SimulationOutcome runSimulationSeed(std::uint64_t seed, int episodes);

}  // namespace kestrand::test
