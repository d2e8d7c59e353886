#pragma once

#include <chrono>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "domain/decimal/decimal.h"
#include "domain/models/position.h"
#include "domain/models/timestamp.h"
#include "runtime/limit_engine_port.h"

namespace kestrand {

// Remembers, per position leg, how much the leg grew in its latest burst of fills, so
// that the engine can tell a too large entry that filled before it could be intercepted.
//
// The exchange only reports current sizes: the tracker compares successive position lists.
// A burst starts with the first increase and collects further increases for `window`
// (3 s); it stays visible until `window` after its start. The first observation after
// creation or reset() only records sizes, so positions that existed before the program
// connected are never taken for fresh entries.
//
// Synchronous and unlocked: one tracker belongs to one runtime's event-loop flow.
class EntryTracker {
public:
    using Clock = std::function<Timestamp()>;
    using SteadyClock = std::function<std::chrono::steady_clock::time_point()>;
    static constexpr std::chrono::seconds kWindow{3};

    // `clock` gives the times reported with a burst; `steady` measures the window (a clock
    // that never steps). Without `steady`, `clock` measures the window too.
    explicit EntryTracker(Clock clock = nowTimestamp,
                          std::chrono::milliseconds window = std::chrono::milliseconds(kWindow),
                          SteadyClock steady = {});

    // Records a new list of positions (after every poll and position update).
    void observe(const std::vector<Position>& positions);
    // The program itself reduced that leg by `qty`: take it off the current burst so the
    // same entry is not cut twice. Unknown legs and non-positive quantities are ignored.
    void noteReduction(std::string_view symbol, int positionIdx, const Decimal& qty);
    // Keeps the leg's current burst visible past its window (further increases join it)
    // until release(): an action on it was put off by a cooldown and has yet to be evaluated.
    // A burst whose window already ended is not brought back.
    void hold(std::string_view symbol, int positionIdx);
    void release(std::string_view symbol, int positionIdx);
    // The bursts alive now, by leg key.
    LegIncreaseMap increasesAt() const;
    // Forget everything; the next observation only records sizes.
    void reset();
    // Takes the sizes as they stand for the baseline: every burst ends and every hold is
    // released (the limits changed, or protection was switched off).
    void rebase();
    // Releases every hold; bursts still inside their window stay.
    void releaseHolds();

    std::chrono::milliseconds window() const { return _window; }
    bool primed() const { return _primed; }

private:
    struct LegState {
        std::string symbol;
        int positionIdx = 0;
        PositionSide side = PositionSide::long_;
        Decimal lastSize;
        Decimal price;
        Decimal qty;
        std::optional<Timestamp> since;
        std::optional<std::chrono::steady_clock::time_point> sinceSteady;
        bool held = false;

        void add(const Decimal& delta, Timestamp now,
                 std::chrono::steady_clock::time_point steadyNow, std::chrono::milliseconds window);
        bool isAlive(std::chrono::steady_clock::time_point steadyNow,
                     std::chrono::milliseconds window) const;
        void reduce(const Decimal& q);
    };

    Clock _clock;
    SteadyClock _steady;
    std::chrono::milliseconds _window;
    std::map<std::string, LegState> _legs;
    bool _primed = false;
};

}  // namespace kestrand
