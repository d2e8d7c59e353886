// AccountRuntime: the account's picture of its legs and orders, from the client's streams
// and from fetches.
#include "runtime/account_runtime.h"

#include <algorithm>
#include <set>
#include <utility>

#include "runtime/account_runtime_detail.h"

namespace kestrand {
using namespace runtime_detail;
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

std::string positionKeyOf(const Position& p) {
    return p.key();
}

std::string orderKeyOf(const OpenOrder& o) {
    return o.orderId;
}

}  // namespace

EntryTracker& AccountRuntime::_tracker() {
    if (!_trackerInstance) {
        _trackerInstance = std::make_unique<EntryTracker>(
            [scheduler = _scheduler] { return scheduler->now(); }, _config.entryWindow,
            [scheduler = _scheduler] { return scheduler->steadyNow(); });
    }
    return *_trackerInstance;
}

void AccountRuntime::_onPositions(const std::vector<Position>& positions) {
    try {
        const std::vector<Position> before = _positions;
        _mergePositions(positions);
        _noteChanges(_positionChanges, changedKeys(before, _positions, positionKeyOf));
        // Until a fresh snapshot primed it, the tracker would take whatever the client held
        // (possibly nothing) for the account's starting sizes.
        if (_tracker().primed()) {
            _tracker().observe(_positions);
        }
        _noteFreshPositions(std::nullopt);
        AccountView::Changes changes;
        changes.positions = _positions;
        _markSynced(changes);
        _publish(changes);
        _schedule();
    } catch (const std::exception& e) {
        _recordError("positionStreamFailed", QStringLiteral("Поток позиций: "), textOf(e));
    }
}

void AccountRuntime::_onOrders(const std::vector<OpenOrder>& orders) {
    try {
        const std::vector<OpenOrder> before = _orders;
        _mergeOrders(orders);
        _noteChanges(_orderChanges, changedKeys(before, _orders, orderKeyOf));
        AccountView::Changes changes;
        changes.openOrders = _orders;
        _markSynced(changes);
        _publish(changes);
        _schedule();
    } catch (const std::exception& e) {
        _recordError("orderStreamFailed", QStringLiteral("Поток ордеров: "), textOf(e));
    }
}

// Every event is the client's complete list: entries are updated in place, new ones go to
// the end, and entries the list no longer holds (closed legs, finished orders) are dropped.
void AccountRuntime::_mergePositions(const std::vector<Position>& updates) {
    std::vector<Position> merged = _positions;
    std::vector<std::string> present;
    for (const Position& update : updates) {
        const std::string key = update.key();
        const auto it = std::find_if(merged.begin(), merged.end(),
                                     [&](const Position& p) { return p.key() == key; });
        if (update.size.isPositive()) {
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
    std::erase_if(merged, [&](const Position& p) {
        return std::find(present.begin(), present.end(), p.key()) == present.end();
    });
    _positions = std::move(merged);
}

void AccountRuntime::_mergeOrders(const std::vector<OpenOrder>& updates) {
    std::vector<OpenOrder> merged = _orders;
    std::vector<std::string> present;
    for (const OpenOrder& update : updates) {
        const auto it = std::find_if(merged.begin(), merged.end(), [&](const OpenOrder& o) {
            return o.orderId == update.orderId;
        });
        if (update.openQty().isPositive()) {
            if (it != merged.end()) {
                *it = update;
            } else {
                merged.push_back(update);
            }
            present.push_back(update.orderId);
        } else if (it != merged.end()) {
            merged.erase(it);
        }
    }
    std::erase_if(merged, [&](const OpenOrder& o) {
        return std::find(present.begin(), present.end(), o.orderId) == present.end();
    });
    _orders = std::move(merged);
}

void AccountRuntime::_noteChanges(std::map<std::string, std::uint64_t>& changes,
                                  const std::vector<std::string>& keys) {
    for (const std::string& key : keys) {
        changes[key] = ++_changeCount;
    }
}

void AccountRuntime::_applyFetchedPositions(std::vector<Position> fetched, std::uint64_t since) {
    std::erase_if(fetched, [](const Position& p) { return !p.size.isPositive(); });
    _positions =
        mergeFetched(_positions, std::move(fetched), positionKeyOf, [&](const std::string& key) {
            const auto it = _positionChanges.find(key);
            return it != _positionChanges.end() && it->second > since;
        });
}

void AccountRuntime::_applyFetchedOrders(std::vector<OpenOrder> fetched, std::uint64_t since) {
    _orders = mergeFetched(_orders, std::move(fetched), orderKeyOf, [&](const std::string& key) {
        const auto it = _orderChanges.find(key);
        return it != _orderChanges.end() && it->second > since;
    });
}

void AccountRuntime::_fetchEnded() {
    // Changes only matter to fetches that were sent before them.
    if (--_fetchesInFlight <= 0) {
        _fetchesInFlight = 0;
        _positionChanges.clear();
        _orderChanges.clear();
    }
}

void AccountRuntime::_markSynced(AccountView::Changes& changes) {
    changes.lastSyncAt = _now();
    _lastSyncSteady = _steadyNow();
}

std::optional<Decimal> AccountRuntime::_legSize(const std::string& symbol, int positionIdx) const {
    const std::string leg = legKey(symbol, positionIdx);
    for (const Position& p : _positions) {
        if (p.key() == leg) {
            return p.size;
        }
    }
    return std::nullopt;
}

void AccountRuntime::_noteFreshPositions(std::optional<std::uint64_t> pollSince) {
    const SteadyTime now = _steadyNow();
    std::erase_if(_awaitedCuts, [&](const auto& entry) {
        const AwaitedCut& cut = entry.second;
        const Decimal size = _legSize(cut.symbol, cut.positionIdx).value_or(Decimal());
        const bool sentAfter = pollSince && *pollSince >= cut.at;
        const bool showsCut = size <= cut.sizeAfter;
        if (!sentAfter && !showsCut) {
            return false;
        }
        std::optional<SteadyTime> next;
        if (showsCut) {
            // The data shows the cut: the leg may be acted on again.
            _lastActionAt.erase(entry.first);
            next = now;
        } else if (const auto last = _lastActionAt.find(entry.first); last != _lastActionAt.end()) {
            // Fresh data says the leg stands above what the cut left (the trader added, or
            // the cut fell short): the ordinary cooldown decides.
            next = std::max(now, last->second + _config.reduceCooldown);
        } else {
            next = now;
        }
        if (const auto held = _heldLegs.find(entry.first); held != _heldLegs.end()) {
            held->second.until = std::min(held->second.until, *next);
            _deferUntil(*next);
        }
        return true;
    });
    std::erase_if(_uncertainCuts, [&](const auto& entry) {
        const UncertainCut& cut = entry.second;
        const Decimal size = _legSize(cut.symbol, cut.positionIdx).value_or(Decimal());
        const bool sentAfter = pollSince && *pollSince >= cut.at;
        if (!sentAfter && !(size < cut.sizeBefore)) {
            return false;
        }
        // What the leg lost since is what the exchange carried out of the cut (at most the
        // cut): that much of the entry is gone already.
        const Decimal decrease = cut.sizeBefore - size;
        if (decrease.isPositive()) {
            _tracker().noteReduction(cut.symbol, cut.positionIdx,
                                     decrease < cut.qty ? decrease : cut.qty);
        }
        return true;
    });
}

}  // namespace kestrand
