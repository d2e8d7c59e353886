#pragma once

#include <chrono>
#include <cstdint>
#include <optional>

namespace kestrand {

// How often one account polls the exchange. While its private stream is healthy (logged in,
// subscribed, answering pings) and its pushes agree with the polls, positions and orders are
// polled at the slow interval; at the fast one while the stream is down, for the first polls
// after it (re)connects, after a poll that found what the stream had not delivered, and after
// an enforcement action until a poll sent after it has answered. Equity is fetched with the
// first poll and then at most once per equity interval.
//
// Only decides; the runtime arms its timer with interval(). The enforcement cycle does not
// wait for polls: a changed picture still starts it at once. No clock of its own, no Qt.
class PollCadence {
public:
    using Clock = std::chrono::steady_clock;

    PollCadence(std::chrono::milliseconds fastInterval, std::chrono::milliseconds healthyInterval,
                std::chrono::milliseconds equityInterval, int fastPollsAfterConnect);

    // A new connection: the stream is not up yet, everything starts over.
    void reset();
    // The stream's state as the exchange client reports it. Coming back up makes the next
    // fastPollsAfterConnect polls fast.
    void setStreamHealthy(bool healthy);
    // An enforcement action went out.
    void noteEnforcement();
    // A poll is being sent; its token goes to pollAnswered().
    std::uint64_t pollSent() const { return _actions; }
    // A poll answered. `fresh`: both lists came from the exchange (not last-known ones);
    // `agreed`: they held nothing the stream had not delivered.
    void pollAnswered(std::uint64_t token, bool fresh, bool agreed);

    bool isFast() const;
    // The wait from one poll to the next.
    std::chrono::milliseconds interval() const { return isFast() ? _fast : _healthy; }

    // Whether a poll at `now` fetches the equity too.
    bool equityDue(Clock::time_point now) const;
    void equityFetched(Clock::time_point now) { _equityAt = now; }

private:
    std::chrono::milliseconds _fast;
    std::chrono::milliseconds _healthy;
    std::chrono::milliseconds _equityEvery;
    int _fastAfterConnect;

    bool _streamHealthy = false;
    int _fastLeft = 0;
    // Enforcement actions so far; the last one awaits a poll sent after it.
    std::uint64_t _actions = 0;
    bool _awaitingConfirmation = false;
    bool _disagreed = false;
    std::optional<Clock::time_point> _equityAt;
};

}  // namespace kestrand
