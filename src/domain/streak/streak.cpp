/*
 * Keeps a per-account count of breach-free days and settles on the message shown for the current
 * day. resolve works on a copy of the state in two stages: it first books the day as breached or
 * clean, then either replays the message pinned for that day or derives a tone, picks a key for it
 * and pins both. The pin, the history of shown keys and the milestones already announced all live
 * in StreakState, so a later call repeats the choice only if the caller hands back the state it
 * received. toJson and fromJson carry that state to and from storage.
 */
#include "domain/streak/streak.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace kestrand {
namespace {

using json = nlohmann::ordered_json;
using Int = std::int64_t;

// One table serves both directions, nameOf when writing and streakToneByName when reading. A name
// changed here would no longer match stored text, and the pinned message of that day would be
// chosen again.
constexpr std::array kToneNames{
    std::pair{StreakTone::broken, std::string_view("broken")},
    std::pair{StreakTone::recovery, std::string_view("recovery")},
    std::pair{StreakTone::milestone, std::string_view("milestone")},
    std::pair{StreakTone::steady, std::string_view("steady")},
    std::pair{StreakTone::paused, std::string_view("paused")},
};

// Stored values come from a file the user can edit: day arithmetic saturates instead of
// overflowing on absurd numbers.
Int saturatingSub(Int a, Int b) {
    Int out = 0;
    if (__builtin_sub_overflow(a, b, &out)) {
        // Subtracting a negative can only overflow upwards and subtracting a positive only
        // downwards, so the sign of b picks the limit. Day 20000 minus the smallest Int gives the
        // largest Int, which callers then read as a very long gap.
        return b < 0 ? std::numeric_limits<Int>::max() : std::numeric_limits<Int>::min();
    }
    return out;
}

Int saturatingInc(Int a) {
    // A stored count already at the maximum stays there, since signed overflow would be undefined.
    return a == std::numeric_limits<Int>::max() ? a : a + 1;
}

// A JSON integer as it is, any other number truncated; anything else (and numbers beyond
// 64 bits) is absent.
std::optional<Int> readInteger(const json& v) {
    // Tested before is_number_integer, which is also true for unsigned values: a number above
    // 2^63-1 would otherwise reach get<Int>() and come out negative.
    if (v.is_number_unsigned()) {
        const auto u = v.get<std::uint64_t>();
        if (u > static_cast<std::uint64_t>(std::numeric_limits<Int>::max())) {
            return std::nullopt;
        }
        return static_cast<Int>(u);
    }
    if (v.is_number_integer()) {
        return v.get<Int>();
    }
    if (v.is_number_float()) {
        // Truncation goes toward zero: 7.9 reads as 7 and -7.9 as -7.
        const double d = std::trunc(v.get<double>());
        // 2^63 is exactly representable; everything in [-2^63, 2^63) converts safely.
        constexpr double kLimit = 9223372036854775808.0;
        if (!std::isfinite(d) || d < -kLimit || d >= kLimit) {
            return std::nullopt;
        }
        return static_cast<Int>(d);
    }
    return std::nullopt;
}

// The member, or null when absent or null (both mean absent).
const json* member(const json& object, const char* key) {
    const auto it = object.find(key);
    if (it == object.end() || it->is_null()) {
        return nullptr;
    }
    // The pointer aims into `object`, so it holds only while that value lives and is not modified.
    return &*it;
}

// Absent, null and unreadable all end as nullopt here; fromJson turns that into 0 for the counters
// and into an unset day for the rest.
std::optional<Int> readIntegerMember(const json& object, const char* key) {
    const json* v = member(object, key);
    return v ? readInteger(*v) : std::nullopt;
}

// Text members must be text when present; false means the whole reading fails.
bool readTextMember(const json& object, const char* key, std::optional<std::string>& out) {
    // `out` is left untouched when the member is absent, so the caller's unset optional stays
    // unset.
    const json* v = member(object, key);
    if (!v) {
        return true;
    }
    if (!v->is_string()) {
        return false;
    }
    out = v->get<std::string>();
    return true;
}

// The UTF-16 code units of UTF-8 text, fed one by one to `sink`. Malformed bytes each count
// as U+FFFD, as a UTF-16 string type would decode them.
template <typename Sink>
void forEachUtf16Unit(std::string_view text, Sink&& sink) {
    // The cast matters where char is signed: a byte such as 0xC3 would be negative and fail every
    // range test below.
    const auto byteAt = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const auto isCont = [&](std::size_t i) {
        // The bound is checked before the byte is read, so a sequence cut off at the end of the
        // text counts as malformed instead of reading past it.
        return i < text.size() && (byteAt(i) & 0xC0) == 0x80;
    };
    std::size_t i = 0;
    while (i < text.size()) {
        const unsigned char b0 = byteAt(i);
        // These defaults describe a malformed byte. A branch below replaces both only for a
        // complete, valid sequence, so the loop moves on by at least one byte whatever the input.
        char32_t cp = 0xFFFD;
        std::size_t len = 1;
        if (b0 < 0x80) {
            cp = b0;
        } else if (b0 >= 0xC2 && b0 <= 0xDF && isCont(i + 1)) {
            // The bytes C3 A9 give (3 << 6) | 0x29 = 0xE9. Lead bytes C0 and C1 could only start
            // overlong forms, so the range begins at C2.
            cp = (char32_t(b0 & 0x1F) << 6) | (byteAt(i + 1) & 0x3F);
            len = 2;
        } else if (b0 >= 0xE0 && b0 <= 0xEF && isCont(i + 1) && isCont(i + 2)) {
            const char32_t c = (char32_t(b0 & 0x0F) << 12) | (char32_t(byteAt(i + 1) & 0x3F) << 6) |
                               (byteAt(i + 2) & 0x3F);
            // Overlong forms and surrogates are not characters.
            if (c >= 0x800 && (c < 0xD800 || c > 0xDFFF)) {
                cp = c;
                len = 3;
            }
        } else if (b0 >= 0xF0 && b0 <= 0xF4 && isCont(i + 1) && isCont(i + 2) && isCont(i + 3)) {
            const char32_t c = (char32_t(b0 & 0x07) << 18) |
                               (char32_t(byteAt(i + 1) & 0x3F) << 12) |
                               (char32_t(byteAt(i + 2) & 0x3F) << 6) | (byteAt(i + 3) & 0x3F);
            // Rejects overlong forms and values past the end of Unicode: F4 90 80 80 decodes to
            // 0x110000 and is treated as malformed.
            if (c >= 0x10000 && c <= 0x10FFFF) {
                cp = c;
                len = 4;
            }
        }
        if (cp >= 0x10000) {
            // Characters above U+FFFF become a surrogate pair. For U+1F600, v is 0xF600, which
            // gives the units D83D and DE00.
            const char32_t v = cp - 0x10000;
            sink(static_cast<char16_t>(0xD800 + (v >> 10)));
            sink(static_cast<char16_t>(0xDC00 + (v & 0x3FF)));
        } else {
            sink(static_cast<char16_t>(cp));
        }
        i += len;
    }
}

// Only exact lengths match: 7 is a milestone, 8 is not.
bool isMilestoneLength(Int days) {
    return std::any_of(kStreakMilestoneKeys.begin(), kStreakMilestoneKeys.end(),
                       [days](const auto& entry) { return entry.first == days; });
}

}  // namespace

// Flooring instead of truncating matters before the epoch: 23:00 UTC on 1969-12-31 is day -1, not
// day 0.
std::int64_t exchangeDayOf(Timestamp time) {
    // Timestamp counts from the UTC epoch, so flooring to whole days gives the UTC date.
    return std::chrono::floor<std::chrono::days>(time).time_since_epoch().count();
}

std::string_view nameOf(StreakTone tone) {
    for (const auto& [value, name] : kToneNames) {
        if (value == tone) {
            return name;
        }
    }
    // Reached only by a value outside the enumerators, all of which are in the table.
    return "steady";
}

std::optional<StreakTone> streakToneByName(std::string_view name) {
    for (const auto& [value, text] : kToneNames) {
        if (text == name) {
            return value;
        }
    }
    return std::nullopt;
}

// Entries are taken as given, without merging duplicates; get and with both stop at the first
// match.
StreakShownDays::StreakShownDays(Entries entries) : _entries(std::move(entries)) {}

std::optional<std::int64_t> StreakShownDays::get(std::string_view key) const {
    for (const auto& [k, day] : _entries) {
        if (k == key) {
            return day;
        }
    }
    return std::nullopt;
}

StreakShownDays StreakShownDays::with(std::string_view key, std::int64_t day) const {
    // The receiver stays as it was, so resolve can build the new history while still reading the
    // old state.
    StreakShownDays next = *this;
    for (auto& [k, d] : next._entries) {
        if (k == key) {
            d = day;
            return next;
        }
    }
    next._entries.emplace_back(std::string(key), day);
    return next;
}

nlohmann::ordered_json StreakState::toJson() const {
    // ordered_json keeps insertion order, so the order of these statements is the order in the
    // stored text. The counters and both collections are written even when zero or empty.
    json j = json::object();
    j["streakDays"] = streakDays;
    j["bestStreak"] = bestStreak;
    if (lastCountedDay)
        j["lastCountedDay"] = *lastCountedDay;
    if (lastBreachDay)
        j["lastBreachDay"] = *lastBreachDay;
    json milestones = json::array();
    for (const Int m : shownMilestones) {  // std::set iterates ascending
        milestones.push_back(m);
    }
    j["shownMilestones"] = std::move(milestones);
    json shown = json::object();
    for (const auto& [key, day] : lastShownDayById.entries()) {
        shown[key] = day;
    }
    j["lastShownDayById"] = std::move(shown);
    if (lastPickedId)
        j["lastPickedId"] = *lastPickedId;
    if (pinnedDay)
        j["pinnedDay"] = *pinnedDay;
    if (pinnedId)
        j["pinnedId"] = *pinnedId;
    if (pinnedTone)
        j["pinnedTone"] = std::string(nameOf(*pinnedTone));
    return j;
}

std::optional<StreakState> StreakState::fromJson(const nlohmann::ordered_json& j) {
    if (!j.is_object()) {
        return std::nullopt;
    }
    StreakState s;
    // An unreadable counter becomes 0 without failing the whole reading; a negative one is kept as
    // it is.
    s.streakDays = readIntegerMember(j, "streakDays").value_or(0);
    s.bestStreak = readIntegerMember(j, "bestStreak").value_or(0);
    s.lastCountedDay = readIntegerMember(j, "lastCountedDay");
    s.lastBreachDay = readIntegerMember(j, "lastBreachDay");
    s.pinnedDay = readIntegerMember(j, "pinnedDay");

    if (const json* v = member(j, "shownMilestones")) {
        if (!v->is_array()) {
            return std::nullopt;
        }
        for (const json& element : *v) {
            // Unreadable elements are dropped one by one: [1, "x", 7.9] yields {1, 7}.
            if (const auto m = readInteger(element)) {
                s.shownMilestones.insert(*m);
            }
        }
    }
    if (const json* v = member(j, "lastShownDayById")) {
        if (!v->is_object()) {
            return std::nullopt;
        }
        // Collected in the order of the JSON object, so the recorded order of keys survives a save
        // and a load.
        StreakShownDays::Entries entries;
        for (const auto& [key, value] : v->items()) {
            if (const auto day = readInteger(value)) {
                entries.emplace_back(key, *day);
            }
        }
        s.lastShownDayById = StreakShownDays(std::move(entries));
    }
    if (!readTextMember(j, "lastPickedId", s.lastPickedId) ||
        !readTextMember(j, "pinnedId", s.pinnedId)) {
        return std::nullopt;
    }
    if (const json* v = member(j, "pinnedTone"); v && v->is_string()) {
        // An unknown tone name leaves the pin without a tone. resolve then treats the pin as
        // invalid and chooses a message again.
        s.pinnedTone = streakToneByName(v->get_ref<const std::string&>());
    }
    return s;
}

// An empty field in `c` means "keep", so this can replace an optional member but cannot clear one.
StreakState StreakState::copyWith(const Changes& c) const {
    StreakState next = *this;
    if (c.streakDays)
        next.streakDays = *c.streakDays;
    if (c.bestStreak)
        next.bestStreak = *c.bestStreak;
    if (c.lastCountedDay)
        next.lastCountedDay = c.lastCountedDay;
    if (c.lastBreachDay)
        next.lastBreachDay = c.lastBreachDay;
    if (c.shownMilestones)
        next.shownMilestones = *c.shownMilestones;
    if (c.lastShownDayById)
        next.lastShownDayById = *c.lastShownDayById;
    if (c.lastPickedId)
        next.lastPickedId = c.lastPickedId;
    if (c.pinnedDay)
        next.pinnedDay = c.pinnedDay;
    if (c.pinnedId)
        next.pinnedId = c.pinnedId;
    if (c.pinnedTone)
        next.pinnedTone = c.pinnedTone;
    return next;
}

StreakOutcome StreakEngine::resolve(std::string_view accountId, bool breached, std::int64_t day,
                                    bool active, const StreakState& input) const {
    StreakOutcome out{.state = input, .banner = std::nullopt, .changed = false};
    // A reference into the outcome: each assignment to `state` below is what the caller receives,
    // while `input` stays unchanged.
    StreakState& state = out.state;

    // A breach is booked once per day, active or not, and overrides a clean count made earlier
    // that day. If that count had raised the streak from 5 to 6, the streak drops to 0 while
    // bestStreak stays at 6.
    if (breached && state.lastBreachDay != day) {
        // The day of a breach is never counted as clean.
        state = state.copyWith({.streakDays = 0, .lastCountedDay = day, .lastBreachDay = day});
        out.changed = true;
    } else if (!breached && active && state.lastCountedDay != day) {
        // With no counted day yet, the stored count simply goes on, normally from 0 to 1. After a
        // count on day 100, day 114 still continues the streak (gap 14), while day 115 starts over
        // at 1.
        const bool continues =
            !state.lastCountedDay || saturatingSub(day, *state.lastCountedDay) <= kStreakMaxGapDays;
        const Int days = continues ? saturatingInc(state.streakDays) : 1;
        state = state.copyWith({.streakDays = days,
                                .bestStreak = std::max(state.bestStreak, days),
                                .lastCountedDay = day});
        out.changed = true;
    }

    // Neither branch above can have run in this case, so the state goes back unchanged. Nothing is
    // pinned either, and a later active call on the same day still chooses a message.
    if (!active && !breached) {
        if (state.streakDays != 0) {
            out.banner = StreakBanner{StreakTone::paused, state.streakDays, state.bestStreak, ""};
        }
        return out;
    }

    // An unset pinnedDay compares unequal to any day. A paused tone is never pinned by this class,
    // so one read from storage is not replayed.
    const bool pinValid = state.pinnedDay == day && state.pinnedId && state.pinnedTone &&
                          *state.pinnedTone != StreakTone::paused;
    // A breach replaces a milder message pinned earlier in the day. Once the broken message is
    // pinned, later calls that day replay it, even if `breached` is false again.
    const bool breakNow = breached && state.pinnedTone != StreakTone::broken;
    if (pinValid && !breakNow) {
        out.banner =
            StreakBanner{*state.pinnedTone, state.streakDays, state.bestStreak, *state.pinnedId};
        return out;
    }

    // The tone is derived after the day was booked, so streakDays already includes today. The key
    // must be picked before the pin is applied, because _pick judges repeats by the history
    // without today's entry.
    const StreakTone tone = _toneFor(state, breached, day);
    const std::string id = _pick(state, accountId, day, tone);
    StreakState::Changes pin{.lastShownDayById = state.lastShownDayById.with(id, day),
                             .lastPickedId = id,
                             .pinnedDay = day,
                             .pinnedId = id,
                             .pinnedTone = tone};
    if (tone == StreakTone::milestone) {
        auto milestones = state.shownMilestones;
        // The set is not cleared by a breach, so a streak that reaches 7 a second time gets a
        // steady message instead of the same milestone.
        milestones.insert(state.streakDays);
        pin.shownMilestones = std::move(milestones);
    }
    state = state.copyWith(pin);
    out.changed = true;
    out.banner = StreakBanner{tone, state.streakDays, state.bestStreak, id};
    return out;
}

StreakTone StreakEngine::_toneFor(const StreakState& state, bool breached, std::int64_t day) {
    if (breached) {
        return StreakTone::broken;
    }
    // Tested before milestones, so the first clean day after a breach is a recovery and not the
    // milestone for length 1. After a breach on day 100, a first clean day on 101 or 102
    // qualifies; on 103 it does not.
    if (state.lastBreachDay && state.streakDays <= 1 &&
        saturatingSub(day, *state.lastBreachDay) <= kStreakRecoveryDays) {
        return StreakTone::recovery;
    }
    if (isMilestoneLength(state.streakDays) && !state.shownMilestones.contains(state.streakDays)) {
        return StreakTone::milestone;
    }
    return StreakTone::steady;
}

std::string StreakEngine::_pick(const StreakState& state, std::string_view accountId,
                                std::int64_t day, StreakTone tone) {
    if (tone == StreakTone::milestone) {
        for (const auto& [length, key] : kStreakMilestoneKeys) {
            if (length == state.streakDays) {
                return std::string(key);
            }
        }
        // Not reached through resolve, since _toneFor returns milestone only for lengths in the
        // table.
        return "msFirstDay";
    }

    std::vector<std::string_view> pool;
    Int gap = kStreakMessageRepeatGap;
    if (tone == StreakTone::broken) {
        pool.assign(kStreakTipKeys.begin(), kStreakTipKeys.end());
        gap = kStreakTipRepeatGap;
    } else if (tone == StreakTone::recovery) {
        pool.assign(kStreakRecoveryKeys.begin(), kStreakRecoveryKeys.end());
    } else {
        pool.assign(kStreakSteadyKeys.begin(), kStreakSteadyKeys.end());
    }

    std::vector<std::string_view> candidates;
    for (const auto key : pool) {
        // An unset lastPickedId equals no key, so the first pick considers the whole pool.
        // Otherwise the previous key is left out to avoid showing it twice running.
        if (key != state.lastPickedId) {
            candidates.push_back(key);
        }
    }
    // Covers a pool whose single key was the previous pick; the modulo below needs at least one
    // candidate.
    if (candidates.empty()) {
        candidates = pool;
    }

    std::vector<std::string_view> fresh;
    for (const auto key : candidates) {
        const auto shown = state.lastShownDayById.get(key);
        // A tip shown on day 100 is fresh again from day 130, a steady or recovery message from
        // day 114. If nothing is fresh, all candidates stay and the longest unseen wins.
        if (!shown || saturatingSub(day, *shown) >= gap) {
            fresh.push_back(key);
        }
    }
    if (!fresh.empty()) {
        candidates = std::move(fresh);
    }

    const auto shownDay = [&](std::string_view key) {
        // A key never shown gets a far-off past day, so it goes ahead of keys with ordinary
        // recorded days.
        return state.lastShownDayById.get(key).value_or(kStreakNeverShownDay);
    };
    Int oldest = std::numeric_limits<Int>::max();
    for (const auto key : candidates) {
        oldest = std::min(oldest, shownDay(key));
    }
    // At least one candidate has the minimum day, so `ties` is never empty and the modulo is never
    // by zero.
    std::vector<std::string_view> ties;
    for (const auto key : candidates) {
        if (shownDay(key) == oldest) {
            ties.push_back(key);
        }
    }
    // Keys are ASCII, so byte order is code-unit order.
    std::sort(ties.begin(), ties.end());
    // Account "a" on day 20000 hashes to 20000 * 31 + 97 = 620097; with ten ties that selects
    // index 7.
    const auto index = static_cast<std::size_t>(_spread(accountId, day)) % ties.size();
    return std::string(ties[index]);
}

std::int64_t StreakEngine::_spread(std::string_view accountId, std::int64_t day) {
    constexpr std::uint64_t kMask = 0x7FFFFFFF;
    // Two's complement low bits: the non-negative remainder of day modulo 2^31.
    std::uint64_t h = static_cast<std::uint64_t>(day) & kMask;
    // Masking at each step keeps h below 2^31, so h * 31 plus one unit fits easily in 64 bits. An
    // empty id leaves just the low bits of the day.
    forEachUtf16Unit(accountId, [&h](char16_t unit) { h = (h * 31 + unit) & kMask; });
    return static_cast<std::int64_t>(h);
}

}  // namespace kestrand
