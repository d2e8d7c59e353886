// StreakState::fromJson on any JSON text (the "streak.<id>" value of the settings file),
// and the streak engine run on whatever it reads.
//
// Promises checked: fromJson never throws and fails exactly when the value is not an
// object, "shownMilestones" is not an array, "lastShownDayById" not an object, or an id
// not text (null counting as absent); integers are taken as they are, other numbers
// truncated, anything else absent; toJson reads back to the same state; the engine never
// throws or overflows on any state and day, is deterministic, repeats itself for the
// rest of a day, never lowers the best streak, never forgets a shown milestone or
// message, and only ever names a message key of its pools (none when paused).

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "domain/streak/streak.h"
#include "support/fuzz_check.h"

namespace {

using Json = nlohmann::ordered_json;
using namespace kestrand;
using fuzz::printable;
using Int = std::int64_t;

// The unsigned test must come first, because is_number_integer() is true for unsigned numbers as
// well. 9223372036854775808 is one more than the largest Int; it gives no value here, where a
// plain conversion would wrap to a negative number.
std::optional<Int> integerOf(const Json& v) {
    if (v.is_number_unsigned()) {
        const auto u = v.get<std::uint64_t>();
        return u <= static_cast<std::uint64_t>(std::numeric_limits<Int>::max())
                   ? std::optional<Int>(static_cast<Int>(u))
                   : std::nullopt;
    }
    if (v.is_number_integer()) {
        return v.get<Int>();
    }
    if (v.is_number_float()) {
        // Truncation goes towards zero: 2.9 gives 2 and -2.9 gives -2.
        const long double t = std::trunc(static_cast<long double>(v.get<double>()));
        // The lower bound is included because -2^63 fits into Int; the upper one is excluded
        // because 2^63 does not. Converting a number outside this range would be undefined
        // behaviour.
        if (std::isfinite(t) && t >= -9223372036854775808.0L && t < 9223372036854775808.0L) {
            return static_cast<Int>(t);
        }
    }
    return std::nullopt;
}

// A missing member and one that holds no usable number give the same empty result, so callers
// choose the default: 0 for counters, absent for days.
std::optional<Int> integerMember(const Json& j, const char* key) {
    const auto it = j.find(key);
    return it == j.end() ? std::nullopt : integerOf(*it);
}

// Separates "not given" from "given with the wrong type": only a member that is present can make
// the whole state unacceptable.
bool present(const Json& j, const char* key) {
    const auto it = j.find(key);
    return it != j.end() && !it->is_null();
}

// The milestone table pairs each key with a length, so it needs its own loop; the other pools are
// plain lists of keys.
bool isPoolKey(const std::string& id) {
    for (const auto& [length, key] : kStreakMilestoneKeys) {
        if (key == id)
            return true;
    }
    auto in = [&id](const auto& pool) {
        return std::find(pool.begin(), pool.end(), id) != pool.end();
    };
    return in(kStreakTipKeys) || in(kStreakRecoveryKeys) || in(kStreakSteadyKeys);
}

// Goes through real text instead of comparing Json values, because dump() throws on strings that
// are not valid UTF-8 and only the text shows what a settings file would get back.
void checkRoundTrip(const StreakState& s, const std::string& where) {
    std::string text;
    try {
        text = s.toJson().dump();
    } catch (const std::exception& e) {
        FUZZ_CHECK(false, "toJson is not serialisable " + where + ": " + e.what());
    }
    const auto back = StreakState::fromJson(Json::parse(text));
    FUZZ_CHECK(back && *back == s, "toJson does not read back " + where + ": " + printable(text));
}

// Runs one evaluation, compares its result with the state it started from, then feeds the new
// state back in for the same day. The input state is never modified, so the caller can use it for
// many days and flags.
void checkEngine(const StreakState& state, const std::string& accountId, Int day, bool breached,
                 bool active) {
    const std::string where = "(day " + std::to_string(day) + (breached ? ", breached" : "") +
                              (active ? ", active" : "") + ")";
    const StreakEngine engine;
    StreakOutcome out;
    try {
        out = engine.resolve(accountId, breached, day, active, state);
    } catch (const std::exception& e) {
        FUZZ_CHECK(false, "resolve threw " + where + ": " + e.what());
    }
    const StreakOutcome again = engine.resolve(accountId, breached, day, active, state);
    FUZZ_CHECK(again.state == out.state && again.banner == out.banner,
               "resolve is not deterministic " + where);
    // Holds in one direction only: changed may be set although the state is equal, but a different
    // state without it would go unnoticed by a caller that saves on changed.
    FUZZ_CHECK(out.changed || out.state == state,
               "the state changed without changed being set " + where);

    const StreakState& s = out.state;
    FUZZ_CHECK(s.bestStreak >= state.bestStreak, "the best streak went down " + where);
    // std::includes needs sorted ranges, which the sets provide. New milestones may be added, but
    // none may go.
    FUZZ_CHECK(std::includes(s.shownMilestones.begin(), s.shownMilestones.end(),
                             state.shownMilestones.begin(), state.shownMilestones.end()),
               "a shown milestone was forgotten " + where);
    for (const auto& [key, shownDay] : state.lastShownDayById.entries()) {
        // Only the entry has to survive; its day may move when the message is shown again.
        FUZZ_CHECK(s.lastShownDayById.get(key).has_value(),
                   "a shown message was forgotten " + where);
    }
    if (out.banner) {
        const StreakBanner& b = *out.banner;
        FUZZ_CHECK(b.streakDays == s.streakDays && b.bestStreak == s.bestStreak,
                   "banner numbers differ from the state " + where);
        if (b.tone == StreakTone::paused) {
            FUZZ_CHECK(b.messageId.empty(), "a paused banner names a message " + where);
        } else if (b.messageId != state.pinnedId.value_or("")) {
            // A message chosen now (a pinned one may be anything the file said).
            FUZZ_CHECK(isPoolKey(b.messageId),
                       "the engine chose an unknown key " + printable(b.messageId) + " " + where);
        }
        // A breach wins over every other tone, paused included, whatever the active flag says.
        if (breached) {
            FUZZ_CHECK(b.tone == StreakTone::broken,
                       "a breach did not show a broken message " + where);
        }
    } else {
        // Having no banner is allowed in one case only. An inactive account with a streak of 3
        // must still get one.
        FUZZ_CHECK(!active && !breached && s.streakDays == 0,
                   "no banner for an account that is active or breached " + where);
    }
    // The engine can produce states that were never read from JSON, so the new state gets its own
    // round trip.
    checkRoundTrip(s, "after resolve " + where);

    // The rest of the day changes nothing.
    const StreakOutcome later = engine.resolve(accountId, breached, day, active, s);
    // If a day were counted twice, a streak of 5 would become 6 on the second call. The changed
    // flag must be clear too, or callers would save again for nothing.
    FUZZ_CHECK(later.state == s && later.banner == out.banner && !later.changed,
               "a second evaluation on the same day changed something " + where);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Parsing without exceptions gives a discarded value for broken text. Such input ends here,
    // because fromJson takes a parsed value and has nothing to judge.
    const Json json = Json::parse(data, data + size, nullptr, false);
    if (json.is_discarded()) {
        return 0;
    }
    std::optional<StreakState> state;
    try {
        state = StreakState::fromJson(json);
    } catch (const std::exception& e) {
        FUZZ_CHECK(false, std::string("fromJson threw: ") + e.what());
    }
    // The replace handler keeps dump() from throwing while it only builds a text for failure
    // messages.
    const std::string shown = printable(json.dump(-1, ' ', false, Json::error_handler_t::replace));
    bool mustFail = !json.is_object();
    if (!mustFail) {
        // present() guards each operator[], which on a const object must not be used with a
        // missing key. {"pinnedId":5} has to be refused and {"pinnedId":null} accepted. Counters
        // and days are not in this list: {"streakDays":"x"} is accepted and reads as 0.
        mustFail = (present(json, "shownMilestones") && !json["shownMilestones"].is_array()) ||
                   (present(json, "lastShownDayById") && !json["lastShownDayById"].is_object()) ||
                   (present(json, "lastPickedId") && !json["lastPickedId"].is_string()) ||
                   (present(json, "pinnedId") && !json["pinnedId"].is_string());
    }
    FUZZ_CHECK(state.has_value() == !mustFail, "wrong acceptance of " + shown);
    if (!state) {
        return 0;
    }

    FUZZ_CHECK(state->streakDays == integerMember(json, "streakDays").value_or(0) &&
                   state->bestStreak == integerMember(json, "bestStreak").value_or(0),
               "counters read wrongly from " + shown);
    // Days have no default: an unusable day stays absent, because 0 would be a real day.
    FUZZ_CHECK(state->lastCountedDay == integerMember(json, "lastCountedDay") &&
                   state->lastBreachDay == integerMember(json, "lastBreachDay") &&
                   state->pinnedDay == integerMember(json, "pinnedDay"),
               "days read wrongly from " + shown);
    // A set merges numbers that become equal: [3, 3.5, "x"] gives just 3, and the text is skipped
    // without refusing the state.
    std::set<Int> milestones;
    if (present(json, "shownMilestones")) {
        for (const Json& e : json["shownMilestones"]) {
            if (auto m = integerOf(e))
                milestones.insert(*m);
        }
    }
    FUZZ_CHECK(state->shownMilestones == milestones, "milestones read wrongly from " + shown);
    // Kept as a list, so the comparison covers file order too. {"b":1,"a":"x","c":2.5} gives b=1,
    // then c=2.
    StreakShownDays::Entries shownDays;
    if (present(json, "lastShownDayById")) {
        for (const auto& [key, value] : json["lastShownDayById"].items()) {
            if (auto d = integerOf(value))
                shownDays.emplace_back(key, *d);
        }
    }
    FUZZ_CHECK(state->lastShownDayById.entries() == shownDays,
               "shown days read wrongly from " + shown);
    // A tone that is not text counts as absent; unlike a wrong pinnedId, it does not make the
    // state unacceptable.
    const auto tone = json.find("pinnedTone");
    const std::optional<StreakTone> expectedTone = tone != json.end() && tone->is_string()
                                                       ? streakToneByName(tone->get<std::string>())
                                                       : std::nullopt;
    FUZZ_CHECK(state->pinnedTone == expectedTone, "pinnedTone read wrongly from " + shown);
    checkRoundTrip(*state, "for " + shown);

    // The engine on the state read, for the account named by the input's first bytes.
    const std::string accountId(fuzz::asText(data, std::min<std::size_t>(size, 12)));
    // Days close to the ones in the state reach the engine's day comparisons far more often than
    // arbitrary days would; 20000 serves when the state names neither day.
    const Int base = state->lastCountedDay.value_or(state->pinnedDay.value_or(20000));
    // The two extreme days make differences between days as large as they can get, which is where
    // unguarded arithmetic would overflow.
    std::vector<Int> days{base, std::numeric_limits<Int>::max(), std::numeric_limits<Int>::min()};
    for (const Int step : {1, 2, 3, 14, 15}) {
        Int day = 0;
        // Near the end of the range the sum may not fit: with base at the maximum every step is
        // left out and only the first three days remain.
        if (!__builtin_add_overflow(base, step, &day))
            days.push_back(day);
    }
    for (const Int day : days) {
        // Counts through both flags, so 2 means active without a breach. With up to 8 days this
        // makes at most 32 runs, each from the state as read and not from the result of the run
        // before.
        for (int flags = 0; flags < 4; ++flags) {
            checkEngine(*state, accountId, day, flags & 1, flags & 2);
        }
    }
    return 0;
}
