#include "runtime/account_picture.h"

#include <algorithm>
#include <set>
#include <utility>

namespace kestrand {
namespace {

// Keys whose entry differs between two lists (added, changed or gone).
template <typename V, typename KeyOf>
std::vector<std::string> changedKeys(const std::vector<V>& before, const std::vector<V>& after,
                                     KeyOf keyOf) {
    std::map<std::string, const V*> old;
    for (const V& v : before) {
        old.emplace(keyOf(v), &v);
    }
    std::vector<std::string> out;
    for (const V& v : after) {
        const std::string key = keyOf(v);
        const auto it = old.find(key);
        if (it == old.end() || !(*it->second == v)) {
            out.push_back(key);
        }
        if (it != old.end()) {
            old.erase(it);
        }
    }
    for (const auto& [key, v] : old) {
        out.push_back(key);
    }
    return out;
}

// `fetched` in its order, except that keys `heldWins` names keep their entry in `held` (or
// stay absent); held entries the fetch did not list are kept when `heldWins` names them.
template <typename V, typename KeyOf, typename HeldWins>
std::vector<V> mergeFetched(const std::vector<V>& held, std::vector<V> fetched, KeyOf keyOf,
                            HeldWins heldWins) {
    std::vector<V> out;
    std::set<std::string> seen;
    for (V& v : fetched) {
        const std::string key = keyOf(v);
        seen.insert(key);
        if (!heldWins(key)) {
            out.push_back(std::move(v));
            continue;
        }
        const auto mine =
            std::find_if(held.begin(), held.end(), [&](const V& h) { return keyOf(h) == key; });
        if (mine != held.end()) {
            out.push_back(*mine);
        }
    }
    for (const V& v : held) {
        if (!seen.contains(keyOf(v)) && heldWins(keyOf(v))) {
            out.push_back(v);
        }
    }
    return out;
}

// Every stream event is the client's complete list: entries are updated in place, new ones
// go to the end, and entries the list no longer holds (closed legs, finished orders) go.
template <typename V, typename KeyOf, typename IsOpen>
std::vector<V> mergeStream(const std::vector<V>& held, const std::vector<V>& updates, KeyOf keyOf,
                           IsOpen isOpen) {
    std::vector<V> merged = held;
    std::vector<std::string> present;
    for (const V& update : updates) {
        const std::string key = keyOf(update);
        const auto it =
            std::find_if(merged.begin(), merged.end(), [&](const V& v) { return keyOf(v) == key; });
        if (isOpen(update)) {
            if (it != merged.end()) {
                *it = update;
            } else {
                merged.push_back(update);
            }
            present.push_back(key);
        } else if (it != merged.end()) {
            merged.erase(it);
        }
    }
    std::erase_if(merged, [&](const V& v) {
        return std::find(present.begin(), present.end(), keyOf(v)) == present.end();
    });
    return merged;
}

std::string positionKeyOf(const Position& p) {
    return p.key();
}

std::string orderKeyOf(const OpenOrder& o) {
    return o.orderId;
}

}  // namespace

AccountPicture::AccountPicture(Timing timing, Clock clock, SteadyClock steady)
    : _timing(timing)
    , _steady(steady ? std::move(steady)
                     : SteadyClock([] { return std::chrono::steady_clock::now(); }))
    , _tracker(std::move(clock), timing.entryWindow, _steady) {}

std::optional<Decimal> AccountPicture::legSize(const std::string& symbol, int positionIdx) const {
    const std::string leg = legKey(symbol, positionIdx);
    for (const Position& p : _positions) {
        if (p.key() == leg) {
            return p.size;
        }
    }
    return std::nullopt;
}

std::optional<AccountPicture::SteadyTime> AccountPicture::streamPositions(
    const std::vector<Position>& positions) {
    std::vector<Position> merged =
        mergeStream(_positions, positions, positionKeyOf,
                    [](const Position& p) { return p.size.isPositive(); });
    _noteChanges(_positionChanges, changedKeys(_positions, merged, positionKeyOf));
    _positions = std::move(merged);
    // Until a fresh list primed it, the tracker would take whatever the client held
    // (possibly nothing) for the account's starting sizes.
    if (_tracker.primed()) {
        _tracker.observe(_positions);
    }
    return _noteFreshPositions(std::nullopt);
}

void AccountPicture::streamOrders(const std::vector<OpenOrder>& orders) {
    std::vector<OpenOrder> merged = mergeStream(
        _orders, orders, orderKeyOf, [](const OpenOrder& o) { return o.openQty().isPositive(); });
    _noteChanges(_orderChanges, changedKeys(_orders, merged, orderKeyOf));
    _orders = std::move(merged);
}

std::uint64_t AccountPicture::fetchSent() {
    ++_fetchesInFlight;
    return _changeCount;
}

void AccountPicture::fetchEnded() {
    // Changes only matter to fetches that were sent before them.
    if (--_fetchesInFlight <= 0) {
        _fetchesInFlight = 0;
        _positionChanges.clear();
        _orderChanges.clear();
    }
}

std::optional<AccountPicture::SteadyTime> AccountPicture::fetchedPositions(
    std::vector<Position> fetched, std::uint64_t since) {
    std::erase_if(fetched, [](const Position& p) { return !p.size.isPositive(); });
    _positions =
        mergeFetched(_positions, std::move(fetched), positionKeyOf, [&](const std::string& key) {
            const auto it = _positionChanges.find(key);
            return it != _positionChanges.end() && it->second > since;
        });
    _tracker.observe(_positions);
    return _noteFreshPositions(since);
}

void AccountPicture::fetchedOrders(std::vector<OpenOrder> fetched, std::uint64_t since) {
    _orders = mergeFetched(_orders, std::move(fetched), orderKeyOf, [&](const std::string& key) {
        const auto it = _orderChanges.find(key);
        return it != _orderChanges.end() && it->second > since;
    });
}

std::optional<AccountPicture::SteadyTime> AccountPicture::blockedUntil(
    const std::string& key, std::chrono::milliseconds cooldown) {
    const SteadyTime now = _steady();
    _pruneCooldowns(now);
    std::optional<SteadyTime> blocked;
    if (const auto it = _lastActionAt.find(key);
        it != _lastActionAt.end() && now - it->second < cooldown) {
        blocked = it->second + cooldown;
    }
    if (const auto awaited = _awaitedCuts.find(key); awaited != _awaitedCuts.end()) {
        // Until data sent after the cut shows the leg, what the guard holds may still be the
        // size from before it.
        const SteadyTime limit = awaited->second.doneAt + _timing.cutAwaitLimit;
        if (now < limit) {
            blocked = std::max(blocked.value_or(limit), limit);
        } else {
            _awaitedCuts.erase(awaited);
        }
    }
    return blocked;
}

void AccountPicture::actionSent(const std::string& key) {
    _lastActionAt[key] = _steady();
    _awaitedCuts.erase(key);
    // This attempt settles what an earlier one of unknown outcome left open.
    _uncertainCuts.erase(key);
}

void AccountPicture::cutDone(const std::string& key, const std::string& symbol, int positionIdx,
                             const Decimal& qty, const std::optional<Decimal>& sizeBefore) {
    _tracker.noteReduction(symbol, positionIdx, qty);
    // A poll sent before the cut must not bring back the size from before it.
    _noteChanges(_positionChanges, {legKey(symbol, positionIdx)});
    if (sizeBefore) {
        const Decimal after = *sizeBefore - qty;
        _awaitedCuts[key] = AwaitedCut{symbol, positionIdx, after.isPositive() ? after : Decimal(),
                                       ++_changeCount, _steady()};
    }
    _uncertainCuts.erase(key);
}

void AccountPicture::cutUnknown(const std::string& key, const std::string& symbol, int positionIdx,
                                const Decimal& qty, const std::optional<Decimal>& sizeBefore) {
    if (sizeBefore) {
        _uncertainCuts[key] = UncertainCut{symbol, positionIdx, *sizeBefore, qty, ++_changeCount};
    }
}

void AccountPicture::orderActedOn(const std::string& orderId) {
    _noteChanges(_orderChanges, {orderId});
}

void AccountPicture::hold(const std::string& key, const std::string& symbol, int positionIdx,
                          SteadyTime until) {
    _tracker.hold(symbol, positionIdx);
    const auto it = _heldLegs.find(key);
    if (it != _heldLegs.end() && it->second.until > until) {
        return;
    }
    _heldLegs[key] = HeldLeg{symbol, positionIdx, until};
}

void AccountPicture::releaseEvaluated(SteadyTime evaluatedAt) {
    std::erase_if(_heldLegs, [&](const auto& entry) {
        if (entry.second.until > evaluatedAt) {
            return false;
        }
        _tracker.release(entry.second.symbol, entry.second.positionIdx);
        return true;
    });
}

void AccountPicture::limitsChanged(bool switched) {
    if (switched) {
        // Protection switched off or on: what gathered while it was off is no entry to
        // judge, the sizes as they stand become the baseline.
        _tracker.rebase();
    } else {
        // New ceilings judge the bursts still in their window; a put-off action was decided
        // under the old ones and keeps nothing alive.
        _tracker.releaseHolds();
    }
    _heldLegs.clear();
}

void AccountPicture::clear(bool keepCooldowns) {
    _positions.clear();
    _orders.clear();
    if (!keepCooldowns) {
        _lastActionAt.clear();
    }
    _heldLegs.clear();
    _awaitedCuts.clear();
    _uncertainCuts.clear();
    _tracker.reset();
    _positionChanges.clear();
    _orderChanges.clear();
    _fetchesInFlight = 0;
}

void AccountPicture::_noteChanges(std::map<std::string, std::uint64_t>& changes,
                                  const std::vector<std::string>& keys) {
    for (const std::string& key : keys) {
        changes[key] = ++_changeCount;
    }
}

void AccountPicture::_pruneCooldowns(SteadyTime now) {
    const auto longest = std::max(_timing.reduceCooldown, _timing.orderCooldown);
    std::erase_if(_lastActionAt, [&](const auto& entry) { return now - entry.second >= longest; });
    std::erase_if(_awaitedCuts, [&](const auto& entry) {
        return now - entry.second.doneAt >= _timing.cutAwaitLimit;
    });
}

std::optional<AccountPicture::SteadyTime> AccountPicture::_noteFreshPositions(
    std::optional<std::uint64_t> pollSince) {
    const SteadyTime now = _steady();
    std::optional<SteadyTime> wake;
    std::erase_if(_awaitedCuts, [&](const auto& entry) {
        const AwaitedCut& cut = entry.second;
        const Decimal size = legSize(cut.symbol, cut.positionIdx).value_or(Decimal());
        const bool sentAfter = pollSince && *pollSince >= cut.at;
        const bool showsCut = size <= cut.sizeAfter;
        if (!sentAfter && !showsCut) {
            return false;
        }
        SteadyTime next = now;
        if (showsCut) {
            // The data shows the cut: the leg may be acted on again.
            _lastActionAt.erase(entry.first);
        } else if (const auto last = _lastActionAt.find(entry.first); last != _lastActionAt.end()) {
            // Fresh data says the leg stands above what the cut left (the trader added, or
            // the cut fell short): the ordinary cooldown decides.
            next = std::max(now, last->second + _timing.reduceCooldown);
        }
        if (const auto held = _heldLegs.find(entry.first); held != _heldLegs.end()) {
            held->second.until = std::min(held->second.until, next);
            wake = wake ? std::min(*wake, next) : next;
        }
        return true;
    });
    std::erase_if(_uncertainCuts, [&](const auto& entry) {
        const UncertainCut& cut = entry.second;
        const Decimal size = legSize(cut.symbol, cut.positionIdx).value_or(Decimal());
        const bool sentAfter = pollSince && *pollSince >= cut.at;
        if (!sentAfter && !(size < cut.sizeBefore)) {
            return false;
        }
        // What the leg lost since is what the exchange carried out of the cut (at most the
        // cut): that much of the entry is gone already.
        const Decimal decrease = cut.sizeBefore - size;
        if (decrease.isPositive()) {
            _tracker.noteReduction(cut.symbol, cut.positionIdx,
                                   decrease < cut.qty ? decrease : cut.qty);
        }
        return true;
    });
    return wake;
}

}  // namespace kestrand
