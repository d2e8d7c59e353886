/*
 * Turns successive position lists into bursts of growth per leg: observe() compares each leg's
 * size with the last one seen and feeds increases to LegState::add, and increasesAt() reports the
 * bursts still alive. noteReduction(), hold() and release() adjust a burst between observations,
 * so they act only on legs that an earlier observe() stored. Two clocks run side by side: one
 * stamps the burst for the report, the other alone decides whether its window has ended.
 */
#include "runtime/entry_tracker.h"

#include <set>
#include <utility>

namespace kestrand {

EntryTracker::EntryTracker(Clock clock, std::chrono::milliseconds window, SteadyClock steady)
    : _clock(clock ? std::move(clock) : Clock(nowTimestamp))
    , _steady(std::move(steady))
    , _window(window) {
    if (!_steady) {
        // Only differences between these readings are used, so counting from the wall clock's
        // epoch is fine. The lambda copies _clock, which is already initialised; the parameter may
        // have been moved from.
        _steady = [wall = _clock] {
            return std::chrono::steady_clock::time_point(
                std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                    wall().time_since_epoch()));
        };
    }
}

void EntryTracker::LegState::add(const Decimal& delta, Timestamp now,
                                 std::chrono::steady_clock::time_point steadyNow,
                                 std::chrono::milliseconds window) {
    // A burst is measured from its first increase, not from its latest one; a held burst
    // has not been acted on yet and takes every increase.
    if (!sinceSteady || (!held && steadyNow - *sinceSteady > window)) {
        since = now;
        sinceSteady = steadyNow;
        qty = delta;
    } else {
        qty += delta;
    }
}

bool EntryTracker::LegState::isAlive(std::chrono::steady_clock::time_point steadyNow,
                                     std::chrono::milliseconds window) const {
    return since && sinceSteady && qty.isPositive() && (held || steadyNow - *sinceSteady <= window);
}

void EntryTracker::LegState::reduce(const Decimal& q) {
    qty -= q;
    if (!qty.isPositive()) {
        qty = Decimal();
        since.reset();
        sinceSteady.reset();
    }
}

void EntryTracker::observe(const std::vector<Position>& positions) {
    // Read once, so that all increases found in one list share the same start time.
    const Timestamp now = _clock();
    const auto steadyNow = _steady();
    std::set<std::string> seen;
    for (const Position& p : positions) {
        // A skipped leg is not added to `seen`, so the erase at the end drops it like one missing
        // from the list.
        if (!p.size.isPositive()) {
            continue;
        }
        std::string key = legKey(p.symbol, p.positionIdx);
        const Decimal& price = p.markPrice.isPositive() ? p.markPrice : p.avgPrice;
        auto it = _legs.find(key);
        // In one-way mode long and short share the index: a leg that changed side is a new
        // leg, and all that stands on its new side is the entry.
        if (it != _legs.end() && it->second.side != p.side) {
            _legs.erase(it);
            it = _legs.end();
        }
        if (it == _legs.end()) {
            LegState state{.symbol = p.symbol,
                           .positionIdx = p.positionIdx,
                           .side = p.side,
                           .lastSize = p.size,
                           .price = price};
            // A leg that appears after the first observation is a fresh entry of its size.
            if (_primed) {
                state.add(p.size, now, steadyNow, _window);
            }
            _legs.emplace(key, std::move(state));
        } else {
            LegState& state = it->second;
            state.price = price;
            // A shrinking leg only lowers lastSize; its burst is left alone. That keeps
            // noteReduction() from being counted twice: with size 10 and a burst of 6, a noted cut
            // of 4 leaves 2, and the next list with size 6 keeps it at 2.
            const Decimal delta = p.size - state.lastSize;
            state.lastSize = p.size;
            if (delta.isPositive()) {
                state.add(delta, now, steadyNow, _window);
            }
        }
        seen.insert(std::move(key));
    }
    // A closed leg loses its burst and hold; if it opens again, its whole size is a fresh entry.
    std::erase_if(_legs, [&seen](const auto& entry) { return !seen.contains(entry.first); });
    // Set even after an empty list, so the first position opened later counts as an entry.
    _primed = true;
}

void EntryTracker::noteReduction(std::string_view symbol, int positionIdx, const Decimal& qty) {
    if (!qty.isPositive()) {
        return;
    }
    const auto it = _legs.find(legKey(symbol, positionIdx));
    if (it != _legs.end()) {
        it->second.reduce(qty);
    }
}

void EntryTracker::hold(std::string_view symbol, int positionIdx) {
    const auto it = _legs.find(legKey(symbol, positionIdx));
    if (it != _legs.end() && (it->second.held || it->second.isAlive(_steady(), _window))) {
        it->second.held = true;
    }
}

void EntryTracker::release(std::string_view symbol, int positionIdx) {
    const auto it = _legs.find(legKey(symbol, positionIdx));
    if (it != _legs.end()) {
        // If the window has already run out, the burst disappears from increasesAt() at once.
        it->second.held = false;
    }
}

LegIncreaseMap EntryTracker::increasesAt() const {
    const auto steadyNow = _steady();
    LegIncreaseMap out;
    // No structured binding here: clang-tidy 16's optional-access analysis crashes on one.
    for (const auto& entry : _legs) {
        const LegState& state = entry.second;
        if (!state.since || !state.isAlive(steadyNow, _window)) {
            continue;
        }
        const Timestamp since = *state.since;
        out.emplace(entry.first, port::LegIncrease{.symbol = state.symbol,
                                                   .positionIdx = state.positionIdx,
                                                   .qty = state.qty,
                                                   .price = state.price,
                                                   .since = since});
    }
    return out;
}

void EntryTracker::rebase() {
    // lastSize and _primed stay, so only growth beyond the present size counts: a leg at 10 that
    // is next seen at 12 starts a burst of 2.
    for (auto& entry : _legs) {
        LegState& state = entry.second;
        state.held = false;
        state.qty = Decimal();
        state.since.reset();
        state.sinceSteady.reset();
    }
}

void EntryTracker::releaseHolds() {
    for (auto& entry : _legs) {
        entry.second.held = false;
    }
}

void EntryTracker::reset() {
    _legs.clear();
    // Must go together with clearing the legs: left true, the next list would make every open
    // position a fresh entry.
    _primed = false;
}

}  // namespace kestrand
