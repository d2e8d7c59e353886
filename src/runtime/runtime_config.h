#pragma once

#include <array>
#include <chrono>
#include <cstddef>

#include "runtime/journal/event_journal.h"

namespace kestrand {

// The account runtime's timing constants and size limits: one value shared by every
// runtime, handed over by the composition root. The defaults are the program's values;
// there is no configuration file for them.
struct RuntimeConfig {
    // From a stream update to the enforcement cycle; a burst of updates gives one cycle.
    std::chrono::milliseconds debounce{350};
    // Period of the poll of positions and open orders while the account's private stream is
    // down, for the first polls after it (re)connects, after a poll that found what the stream
    // had missed, and after an enforcement action until fresh data confirms it.
    std::chrono::milliseconds pollInterval{3000};
    // The poll's period while the stream is healthy and agrees with the polls.
    std::chrono::milliseconds healthyPollInterval{10000};
    // How many polls after the stream (re)connects still use pollInterval.
    int fastPollsAfterConnect = 2;
    // Least time between two equity fetches (the first poll always fetches it).
    std::chrono::milliseconds equityInterval{30000};
    // Closed P&L is asked for at most this often, and besides after each change of the legs.
    std::chrono::milliseconds realisedPnlInterval{30000};
    // The entry tracker's burst window (the tracker holds the same 3 s as its constant).
    std::chrono::milliseconds entryWindow{3000};
    // Least time between two reductions of the same position leg.
    std::chrono::milliseconds reduceCooldown{5000};
    // A done reduction keeps its leg from being cut again until data sent after it shows the
    // leg (a poll requested after it, or a stream update that shows the cut), at most this long.
    std::chrono::milliseconds cutAwaitLimit{60000};
    // Least time between two actions on the same order (cancel and amend share it).
    std::chrono::milliseconds orderCooldown{2000};
    // Data counts as stale when no update came for longer than this.
    std::chrono::milliseconds staleAfter{12000};
    // Longest wait for a client's disconnect before it is disposed anyway.
    std::chrono::milliseconds disconnectTimeout{6000};
    // Waits before the 1st, 2nd, 3rd, 4th and every later reconnection attempt.
    std::array<std::chrono::milliseconds, 5> retryDelays{
        std::chrono::seconds(2), std::chrono::seconds(5), std::chrono::seconds(10),
        std::chrono::seconds(30), std::chrono::seconds(60)};
    // Least time between two polls forced by uncertain outcomes.
    std::chrono::milliseconds forcedPollSpacing{3000};
    // When a cycle could not get the contract rules for a live burst: the wait before the
    // next look, well inside the burst's 3 s.
    std::chrono::milliseconds rulesRetry{1000};
    // Events kept in an account's view.
    int maxEvents = 200;
    // Journal file limits.
    int journalMaxLines = 5000;
    int journalTrimEvery = 200;
    int journalReadLines = 2000;

    // The retry delay before attempt number `attempt` (0-based); the last one repeats.
    std::chrono::milliseconds retryDelay(int attempt) const {
        const std::size_t last = retryDelays.size() - 1;
        const std::size_t index = attempt < 0 ? 0 : static_cast<std::size_t>(attempt);
        return retryDelays[index < last ? index : last];
    }

    // The journal's settings taken from this configuration.
    EventJournalConfig journalConfig() const {
        EventJournalConfig c;
        c.journalMaxLines = journalMaxLines;
        c.journalTrimEvery = journalTrimEvery;
        c.journalReadLines = journalReadLines;
        return c;
    }
};

}  // namespace kestrand
