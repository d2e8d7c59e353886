#include "runtime/poll_cadence.h"

#include <algorithm>

namespace kestrand {

PollCadence::PollCadence(std::chrono::milliseconds fastInterval,
                         std::chrono::milliseconds healthyInterval,
                         std::chrono::milliseconds equityInterval, int fastPollsAfterConnect)
    : _fast(fastInterval)
    // Never slower than the fast interval, whatever the configuration says.
    , _healthy(std::max(healthyInterval, fastInterval))
    , _equityEvery(equityInterval)
    , _fastAfterConnect(std::max(0, fastPollsAfterConnect)) {}

void PollCadence::reset() {
    _streamHealthy = false;
    _fastLeft = 0;
    _awaitingConfirmation = false;
    _disagreed = false;
    _equityAt.reset();
}

void PollCadence::setStreamHealthy(bool healthy) {
    if (healthy && !_streamHealthy) {
        // What the stream missed while it was down shows in the first polls after it.
        _fastLeft = _fastAfterConnect;
    }
    _streamHealthy = healthy;
}

void PollCadence::noteEnforcement() {
    ++_actions;
    _awaitingConfirmation = true;
}

void PollCadence::pollAnswered(std::uint64_t token, bool fresh, bool agreed) {
    if (!fresh) {
        // Last-known lists confirm nothing.
        return;
    }
    if (_awaitingConfirmation && token == _actions) {
        _awaitingConfirmation = false;
    }
    if (_streamHealthy && _fastLeft > 0) {
        --_fastLeft;
    }
    _disagreed = !agreed;
}

bool PollCadence::isFast() const {
    return !_streamHealthy || _fastLeft > 0 || _awaitingConfirmation || _disagreed;
}

bool PollCadence::equityDue(Clock::time_point now) const {
    return !_equityAt || now - *_equityAt >= _equityEvery;
}

}  // namespace kestrand
