#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "domain/decimal/decimal.h"
#include "domain/models/limits.h"
#include "domain/models/position.h"
#include "domain/models/timestamp.h"

namespace kestrand {

// A trading day runs from one reset hour (a whole hour in UTC, 0..23) to the next.
inline constexpr int kDefaultResetHourUtc = 0;
bool isValidResetHour(int resetHourUtc);

// The start of the day that contains `now`, and the next reset after `now` (strictly later).
// An invalid hour counts as 0.
Timestamp currentDayStart(Timestamp now, int resetHourUtc);
Timestamp nextDailyReset(Timestamp now, int resetHourUtc);

// Where the realised part of today's result comes from: the exchange's closed-P&L records,
// or (where the exchange refuses those) the change of the positions' cumulative realised P&L.
enum class RealisedSource { closedPnl, cumulative };
std::string_view nameOf(RealisedSource source);
std::optional<RealisedSource> realisedSourceByName(std::string_view name);

// The figures the day's result is measured from.
struct DayBaseline {
    Timestamp dayStart{};
    // Taken when the day started (false: at the first sight of the account that day, so
    // whatever moved before then is not in the unrealised part).
    bool atDayStart = false;
    // Unrealised P&L of each leg open at the start, by leg key.
    std::map<std::string, Decimal> unrealised;
    // Cumulative realised P&L of each leg at the start (or at the first sight of these
    // figures that day), by leg key; only for the cumulative source.
    std::optional<std::map<std::string, Decimal>> cumRealised;

    nlohmann::ordered_json toJson() const;
    static std::optional<DayBaseline> fromJson(const nlohmann::ordered_json& json);
    friend bool operator==(const DayBaseline&, const DayBaseline&) = default;
};

// Sum of the unrealised P&L change of every leg since the baseline: legs open now count
// from their baseline (zero when opened after it), legs gone since count as zero now.
Decimal unrealisedChange(const DayBaseline& baseline, const std::vector<Position>& positions);

// Realised P&L since the baseline from cumulative figures per leg; a leg missing now keeps
// its baseline (nothing learnt about it), a leg new since counts from zero.
Decimal realisedFromCumulative(const std::map<std::string, Decimal>& atStart,
                               const std::map<std::string, Decimal>& cumRealisedNow);

// A lockout: from `since` until `until` no position may be opened or enlarged.
struct Lockout {
    Timestamp since{};
    Timestamp until{};
    Decimal result;  // today's result when it started (negative)
    Decimal limit;   // the loss limit in force then (positive)

    nlohmann::ordered_json toJson() const;
    static std::optional<Lockout> fromJson(const nlohmann::ordered_json& json);
    friend bool operator==(const Lockout&, const Lockout&) = default;
};

// True when a loss limit is in force and today's loss exceeds it by more than the
// tolerance, the same margin the ceilings allow. A limit of zero or less is none.
bool lossLimitReached(const Decimal& todayResult, const std::optional<Decimal>& maxDailyLoss,
                      const Decimal& tolerance);

// One account's day as it is kept across restarts.
struct DayState {
    std::optional<DayBaseline> baseline;
    std::optional<Lockout> lockout;

    bool lockedAt(Timestamp now) const { return lockout && now < lockout->until; }

    nlohmann::ordered_json toJson() const;
    // Tolerant: a malformed part is dropped, never the whole state.
    static DayState fromJson(const nlohmann::ordered_json& json);
    friend bool operator==(const DayState&, const DayState&) = default;
};

// What the account's day looks like at one moment.
struct DayInput {
    Timestamp now{};
    int resetHourUtc = kDefaultResetHourUtc;
    std::optional<Decimal> maxDailyLoss;
    // Protection is on: a lockout may start. One already running is kept either way.
    bool protectionOn = true;
    // The positions, when a complete list is known.
    std::optional<std::vector<Position>> positions;
    // Realised P&L since the day started, when known (closed-P&L source).
    std::optional<Decimal> realisedToday;
    // Cumulative realised P&L per leg, when that is the source.
    std::optional<std::map<std::string, Decimal>> cumRealised;
    // How long after the reset a baseline still counts as taken at the day's start.
    std::chrono::seconds startGrace{60};
};

struct DayStep {
    DayState state;
    std::optional<Decimal> today;         // today's result, when it can be told
    std::optional<Decimal> realised;      // its realised part
    bool lockoutStarted = false;          // the lockout in `state` began at this step
    std::optional<Lockout> lockoutEnded;  // a lockout that ran out at this step
};

// Advances the day: ends a lockout whose time is up, takes a new baseline when a new day
// began (or none was taken), tells today's result and starts a lockout when it crossed
// the limit. Pure: the same input gives the same step.
DayStep advanceDay(const DayState& state, const DayInput& input, const Decimal& tolerance);

// "02:00": the time of day of `at` in UTC.
std::string hourMinuteUtc(Timestamp at);

// The limits that may take effect while a lockout lasts: the loss limit may only be
// tightened (lowered, never raised or removed) and protection stays on; every other part
// is taken as wanted. `held` is true when something wanted had to wait.
struct LockoutHold {
    RiskLimits limits;
    bool held = false;
};
LockoutHold holdDuringLockout(const RiskLimits& current, const RiskLimits& wanted);

// The explanation of a refusal while locked, in the journal's language.
std::string lockoutRefusalText(Timestamp until);

}  // namespace kestrand
