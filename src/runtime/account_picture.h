#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "domain/decimal/decimal.h"
#include "domain/models/open_order.h"
#include "domain/models/position.h"
#include "domain/models/timestamp.h"
#include "runtime/entry_tracker.h"
#include "runtime/limit_engine_port.h"

namespace kestrand {

// One account's picture of its legs and orders, and of what the guard did to them: the
// positions and open orders as the client's streams and the polls told them, the entry
// tracker's bursts, the actions' cooldowns, the cuts done or of unknown outcome whose
// effect the data has not shown yet, and the legs held for a put-off reduction.
//
// Rules:
// - A stream update is the client's complete list and replaces the picture's.
// - A fetch carries the change count at which its request went out; a leg or order that
//   changed after that (a stream update, a done action) keeps what it holds.
// - A done cut keeps its leg from being cut again until data sent after it shows the leg
//   (a poll requested after it, or a stream update showing the size it left), at most
//   `cutAwaitLimit`; data showing the cut ends the leg's cooldown too.
// - A cut of unknown outcome: data sent after it tells how much of it the exchange carried
//   out (the leg's decrease, at most the cut), and that much comes off the leg's burst.
// - A held leg keeps its burst visible until a cycle evaluated it after the hold's end.
//
// Plain values and no Qt: the runtime feeds it, reads it, and owns the timers it asks for.
// Event-loop flow only, unlocked.
class AccountPicture {
public:
    using Clock = EntryTracker::Clock;
    using SteadyTime = std::chrono::steady_clock::time_point;
    using SteadyClock = std::function<SteadyTime()>;

    struct Timing {
        std::chrono::milliseconds entryWindow{EntryTracker::kWindow};
        std::chrono::milliseconds reduceCooldown{5000};
        std::chrono::milliseconds orderCooldown{2000};
        std::chrono::milliseconds cutAwaitLimit{60000};
    };

    AccountPicture(Timing timing, Clock clock, SteadyClock steady);

    // ---- What the picture holds ---------------------------------------------------------
    const std::vector<Position>& positions() const { return _positions; }
    const std::vector<OpenOrder>& orders() const { return _orders; }
    std::optional<Decimal> legSize(const std::string& symbol, int positionIdx) const;
    // The entry bursts alive now.
    LegIncreaseMap increases() const { return _tracker.increasesAt(); }
    // Whether a fresh position list has given the starting point of entries.
    bool primed() const { return _tracker.primed(); }
    bool fetching() const { return _fetchesInFlight > 0; }
    std::size_t cooldownCount() const { return _lastActionAt.size(); }

    // ---- Fed by the client's streams -----------------------------------------------------
    // The moment a held leg may be acted on again when the update ended its cut's guard
    // (the runtime runs a cycle then), none otherwise.
    std::optional<SteadyTime> streamPositions(const std::vector<Position>& positions);
    void streamOrders(const std::vector<OpenOrder>& orders);

    // ---- Fed by fetches -------------------------------------------------------------------
    // A fetch is about to be sent: the change count to hand back with its answer.
    std::uint64_t fetchSent();
    // Every fetch that fetchSent() announced ends here, answered or not.
    void fetchEnded();
    // A fresh position list (the first one is the starting point of entries). Returns as
    // streamPositions().
    std::optional<SteadyTime> fetchedPositions(std::vector<Position> fetched, std::uint64_t since);
    void fetchedOrders(std::vector<OpenOrder> fetched, std::uint64_t since);

    // ---- Fed by the guard's own actions ---------------------------------------------------
    // When the action keyed `key` may be carried out (its cooldown, or a done cut of the leg
    // that the data has not shown yet), none when now.
    std::optional<SteadyTime> blockedUntil(const std::string& key,
                                           std::chrono::milliseconds cooldown);
    // The action keyed `key` goes out now; it settles what earlier attempts left open.
    void actionSent(const std::string& key);
    // A reduction of `qty` was done (`sizeBefore`: the leg's size when it was sent).
    void cutDone(const std::string& key, const std::string& symbol, int positionIdx,
                 const Decimal& qty, const std::optional<Decimal>& sizeBefore);
    // A reduction's outcome is unknown.
    void cutUnknown(const std::string& key, const std::string& symbol, int positionIdx,
                    const Decimal& qty, const std::optional<Decimal>& sizeBefore);
    // A done amend or cancel: no fetch sent before it may bring the order's old state back.
    void orderActedOn(const std::string& orderId);
    // Keeps the leg's burst visible until a cycle evaluates it at or after `until`.
    void hold(const std::string& key, const std::string& symbol, int positionIdx, SteadyTime until);
    // A cycle evaluated the account as of `evaluatedAt`: holds that ended by then go.
    void releaseEvaluated(SteadyTime evaluatedAt);
    // The ceilings changed; `switched`: protection was switched off or on.
    void limitsChanged(bool switched);
    void clearCooldowns() { _lastActionAt.clear(); }
    // Forgets the account (a stop, or keys of another account); cooldowns stay when
    // `keepCooldowns` (a running cycle may still act on their keys).
    void clear(bool keepCooldowns);

private:
    struct HeldLeg {
        std::string symbol;
        int positionIdx = 0;
        SteadyTime until;
    };
    struct AwaitedCut {
        std::string symbol;
        int positionIdx = 0;
        Decimal sizeAfter;
        // The change count and the moment at which it was done.
        std::uint64_t at = 0;
        SteadyTime doneAt;
    };
    struct UncertainCut {
        std::string symbol;
        int positionIdx = 0;
        Decimal sizeBefore;
        Decimal qty;
        std::uint64_t at = 0;
    };

    void _noteChanges(std::map<std::string, std::uint64_t>& changes,
                      const std::vector<std::string>& keys);
    void _pruneCooldowns(SteadyTime now);
    // Fresh positions: `pollSince` is the change count at which the poll that brought them
    // was sent, none for a stream update.
    std::optional<SteadyTime> _noteFreshPositions(std::optional<std::uint64_t> pollSince);

    Timing _timing;
    SteadyClock _steady;
    EntryTracker _tracker;
    std::vector<Position> _positions;
    std::vector<OpenOrder> _orders;
    // When each leg / order last changed otherwise than by a fetch, as a change count.
    std::uint64_t _changeCount = 0;
    std::map<std::string, std::uint64_t> _positionChanges;
    std::map<std::string, std::uint64_t> _orderChanges;
    int _fetchesInFlight = 0;
    // By action key.
    std::map<std::string, SteadyTime> _lastActionAt;
    // By action key: legs whose burst the tracker holds for a put-off reduction.
    std::map<std::string, HeldLeg> _heldLegs;
    // By action key: done reductions whose effect the data has not shown yet.
    std::map<std::string, AwaitedCut> _awaitedCuts;
    // By action key: reductions whose outcome is unknown, until fresh data shows the leg.
    std::map<std::string, UncertainCut> _uncertainCuts;
};

}  // namespace kestrand
