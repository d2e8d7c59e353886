#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "domain/models/timestamp.h"

namespace kestrand {

// The number of whole days from 1970-01-01 to the moment's calendar date in UTC. Days
// change at 00:00 UTC whatever the computer's time zone.
std::int64_t exchangeDayOf(Timestamp time);

// The tone names are stored in the settings file: never rename them.
enum class StreakTone { broken, recovery, milestone, steady, paused };

std::string_view nameOf(StreakTone tone);
// Exact, case-sensitive lookup by value name.
std::optional<StreakTone> streakToneByName(std::string_view name);

// Message keys, looked up in the interface's catalogue under the same names.
inline constexpr std::array<std::pair<std::int64_t, std::string_view>, 10> kStreakMilestoneKeys{{
    {1, "msFirstDay"},
    {3, "msThree"},
    {7, "msWeek"},
    {14, "msTwoWeeks"},
    {21, "msThreeWeeks"},
    {30, "msMonth"},
    {60, "msTwoMonths"},
    {100, "msHundred"},
    {180, "msHalfYear"},
    {365, "msYear"},
}};
inline constexpr std::array<std::string_view, 12> kStreakTipKeys{
    "tipStepAway",  "tipWalk",     "tipDontRaise",      "tipWriteDown",
    "tipWaterFood", "tipCalmSize", "tipDataNotVerdict", "tipNoRevenge",
    "tipSleep",     "tipSayAloud", "tipPhoneAway",      "tipThirdTime",
};
inline constexpr std::array<std::string_view, 6> kStreakRecoveryKeys{
    "recCleanDay",          "recRepeatTomorrow",  "recHabitStays",
    "recCameBackWithLimit", "recFirstIsPriciest", "recCountedSeparately",
};
inline constexpr std::array<std::string_view, 10> kStreakSteadyKeys{
    "stdHolding",      "stdNoIntervention",   "stdCalmBeatsLucky", "stdGrowsQuietly",
    "stdNotNeeded",    "stdSizeUnderControl", "stdYourRules",      "stdCeilingUntested",
    "stdBoringIsGood", "stdNothingHappened",
};

// Days between two counted days that still keep a streak going.
inline constexpr std::int64_t kStreakMaxGapDays = 14;
// Days after a breach on which the first clean day is a recovery.
inline constexpr std::int64_t kStreakRecoveryDays = 2;
inline constexpr std::int64_t kStreakTipRepeatGap = 30;
inline constexpr std::int64_t kStreakMessageRepeatGap = 14;
// The day a message that was never shown counts as shown on.
inline constexpr std::int64_t kStreakNeverShownDay = -1000000;

// Message key -> the day it was last chosen, kept in the order keys were first recorded
// (the order they are written in).
class StreakShownDays {
public:
    using Entries = std::vector<std::pair<std::string, std::int64_t>>;

    StreakShownDays() = default;
    explicit StreakShownDays(Entries entries);

    std::optional<std::int64_t> get(std::string_view key) const;
    // A copy with `key` set to `day`; a key already present keeps its place.
    StreakShownDays with(std::string_view key, std::int64_t day) const;
    const Entries& entries() const { return _entries; }
    std::size_t size() const { return _entries.size(); }
    bool empty() const { return _entries.empty(); }

    friend bool operator==(const StreakShownDays&, const StreakShownDays&) = default;

private:
    Entries _entries;
};

// One account's streak as it is persisted. Values only; change it through copyWith.
struct StreakState {
    std::int64_t streakDays = 0;
    std::int64_t bestStreak = 0;
    std::optional<std::int64_t> lastCountedDay;
    std::optional<std::int64_t> lastBreachDay;
    std::set<std::int64_t> shownMilestones;
    StreakShownDays lastShownDayById;
    std::optional<std::string> lastPickedId;
    std::optional<std::int64_t> pinnedDay;
    std::optional<std::string> pinnedId;
    std::optional<StreakTone> pinnedTone;

    // Members in declaration order; optional ones only when present, milestones sorted.
    nlohmann::ordered_json toJson() const;
    // Tolerant per member. Fails (nullopt) only when the value is not an object, or when
    // "shownMilestones" is not an array, "lastShownDayById" not an object, or
    // "lastPickedId"/"pinnedId" not text (null counts as absent everywhere).
    static std::optional<StreakState> fromJson(const nlohmann::ordered_json& json);

    struct Changes {
        std::optional<std::int64_t> streakDays;
        std::optional<std::int64_t> bestStreak;
        std::optional<std::int64_t> lastCountedDay;
        std::optional<std::int64_t> lastBreachDay;
        std::optional<std::set<std::int64_t>> shownMilestones;
        std::optional<StreakShownDays> lastShownDayById;
        std::optional<std::string> lastPickedId;
        std::optional<std::int64_t> pinnedDay;
        std::optional<std::string> pinnedId;
        std::optional<StreakTone> pinnedTone;
    };
    // Given fields replace, absent ones are kept.
    StreakState copyWith(const Changes& changes) const;

    friend bool operator==(const StreakState&, const StreakState&) = default;
};

// What the interface shows beside the account. `messageId` is empty for `paused`.
struct StreakBanner {
    StreakTone tone = StreakTone::steady;
    std::int64_t streakDays = 0;
    std::int64_t bestStreak = 0;
    std::string messageId;

    friend bool operator==(const StreakBanner&, const StreakBanner&) = default;
};

struct StreakOutcome {
    StreakState state;
    std::optional<StreakBanner> banner;
    // True when `state` is a new value rather than the one passed in: the caller stores it
    // exactly then.
    bool changed = false;
};

// Advances a streak for the current day and chooses its message. Pure: no clock, no
// storage, no random source; the same inputs always give the same outcome.
class StreakEngine {
public:
    StreakOutcome resolve(std::string_view accountId, bool breached, std::int64_t day, bool active,
                          const StreakState& state) const;

private:
    friend struct StreakEngineProbe;  // lets the tests reach the private steps

    static StreakTone _toneFor(const StreakState& state, bool breached, std::int64_t day);
    static std::string _pick(const StreakState& state, std::string_view accountId, std::int64_t day,
                             StreakTone tone);
    // 31-bit rolling hash of the day and the id's UTF-16 code units; never negative.
    static std::int64_t _spread(std::string_view accountId, std::int64_t day);
};

}  // namespace kestrand
