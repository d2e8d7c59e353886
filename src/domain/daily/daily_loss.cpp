/*
 * Works out one account's result for a trading day and locks the account when the loss passes its
 * limit. advanceDay carries the stored DayState forward: it ends an expired lockout, renews the
 * baseline, then adds the realised part to the change in unrealised P&L and tests the sum with
 * lossLimitReached. Nothing is remembered here, so the caller has to pass the returned state into
 * the next step. The JSON methods let that state survive a restart, and holdDuringLockout
 * separately decides which new risk limits may apply during a lockout.
 */
#include "domain/daily/daily_loss.h"

#include <cstdio>

namespace kestrand {
namespace {

using std::chrono::hours;
using std::chrono::microseconds;
using std::chrono::milliseconds;

int hourOrZero(int resetHourUtc) {
    return isValidResetHour(resetHourUtc) ? resetHourUtc : 0;
}

// Drops anything below a millisecond. Day starts and reset times lie on whole hours, so they come
// back from JSON unchanged, and advanceDay's equality test on dayStart still holds after a
// restart.
std::int64_t toMillis(Timestamp t) {
    return std::chrono::duration_cast<milliseconds>(t.time_since_epoch()).count();
}

std::optional<Timestamp> millisFrom(const nlohmann::ordered_json& json, const char* key) {
    const auto it = json.find(key);
    if (it == json.end() || !it->is_number_integer()) {
        return std::nullopt;
    }
    return Timestamp(
        std::chrono::duration_cast<microseconds>(milliseconds(it->get<std::int64_t>())));
}

// A JSON number counts as absent: amounts are written as text so that they stay exact.
std::optional<Decimal> decimalFrom(const nlohmann::ordered_json& json, const char* key) {
    const auto it = json.find(key);
    if (it == json.end() || !it->is_string()) {
        return std::nullopt;
    }
    return Decimal::parse(it->get_ref<const std::string&>());
}

nlohmann::ordered_json mapToJson(const std::map<std::string, Decimal>& values) {
    nlohmann::ordered_json j = nlohmann::ordered_json::object();
    for (const auto& [key, value] : values) {
        j[key] = value.toString();
    }
    return j;
}

// Entries that are not decimal text are dropped.
std::map<std::string, Decimal> mapFromJson(const nlohmann::ordered_json& json) {
    std::map<std::string, Decimal> out;
    if (!json.is_object()) {
        return out;
    }
    for (const auto& [key, value] : json.items()) {
        if (value.is_string()) {
            if (auto parsed = Decimal::parse(value.get_ref<const std::string&>())) {
                out.emplace(key, std::move(*parsed));
            }
        }
    }
    return out;
}

DayBaseline takeBaseline(const DayInput& input, const std::vector<Position>& positions,
                         Timestamp dayStart) {
    DayBaseline b;
    b.dayStart = dayStart;
    // With the default grace of 60 seconds and a reset at 00:00, a baseline taken at 00:00:45
    // counts as the day's start and one taken at 00:01:30 does not.
    b.atDayStart = input.now - dayStart <= input.startGrace;
    for (const Position& p : positions) {
        // Adds instead of assigning, so positions that share a key are summed and none is lost.
        b.unrealised[p.key()] += p.unrealisedPnl;
    }
    b.cumRealised = input.cumRealised;
    return b;
}

}  // namespace

bool isValidResetHour(int resetHourUtc) {
    return resetHourUtc >= 0 && resetHourUtc <= 23;
}

// Shifting by the reset hour lets a plain floor to UTC midnight find the day. With reset hour 8,
// 05:30 on the 10th becomes 21:30 on the 9th, floors to the 9th and shifts back to 08:00 on the
// 9th.
Timestamp currentDayStart(Timestamp now, int resetHourUtc) {
    const hours offset(hourOrZero(resetHourUtc));
    const auto day = std::chrono::floor<std::chrono::days>(now - offset);
    return Timestamp(std::chrono::duration_cast<microseconds>(day.time_since_epoch() + offset));
}

Timestamp nextDailyReset(Timestamp now, int resetHourUtc) {
    return currentDayStart(now, resetHourUtc) + hours(24);
}

std::string_view nameOf(RealisedSource source) {
    return source == RealisedSource::closedPnl ? "closedPnl" : "cumulative";
}

std::optional<RealisedSource> realisedSourceByName(std::string_view name) {
    if (name == "closedPnl") {
        return RealisedSource::closedPnl;
    }
    if (name == "cumulative") {
        return RealisedSource::cumulative;
    }
    return std::nullopt;
}

nlohmann::ordered_json DayBaseline::toJson() const {
    nlohmann::ordered_json j = nlohmann::ordered_json::object();
    j["dayStart"] = toMillis(dayStart);
    j["atDayStart"] = atDayStart;
    j["unrealised"] = mapToJson(unrealised);
    // Null means the cumulative figures were not seen yet, which differs from an empty map:
    // advanceDay can still fill in the former later that day.
    j["cumRealised"] = cumRealised ? mapToJson(*cumRealised) : nlohmann::ordered_json(nullptr);
    return j;
}

std::optional<DayBaseline> DayBaseline::fromJson(const nlohmann::ordered_json& json) {
    if (!json.is_object()) {
        return std::nullopt;
    }
    const std::optional<Timestamp> start = millisFrom(json, "dayStart");
    // dayStart is the one required field, because without it the baseline can't be assigned to a
    // day. Other fields that are missing or of the wrong type keep their defaults.
    if (!start) {
        return std::nullopt;
    }
    DayBaseline b;
    b.dayStart = *start;
    if (const auto it = json.find("atDayStart"); it != json.end() && it->is_boolean()) {
        b.atDayStart = it->get<bool>();
    }
    if (const auto it = json.find("unrealised"); it != json.end()) {
        b.unrealised = mapFromJson(*it);
    }
    if (const auto it = json.find("cumRealised"); it != json.end() && it->is_object()) {
        b.cumRealised = mapFromJson(*it);
    }
    return b;
}

// Two plain sums are enough, with no matching by key. Baseline A 10 and B -5, now A 4 and C 3: 7 -
// 5 = 2, which is A -6, B +5 and C +3. What B really lost has to arrive through the realised part.
Decimal unrealisedChange(const DayBaseline& baseline, const std::vector<Position>& positions) {
    Decimal change;
    for (const Position& p : positions) {
        change += p.unrealisedPnl;
    }
    for (const auto& [key, value] : baseline.unrealised) {
        change -= value;
    }
    return change;
}

// At the start A 100 and B 50, now A 130 and C -20: the result is 30 - 20 = 10, and B adds
// nothing.
Decimal realisedFromCumulative(const std::map<std::string, Decimal>& atStart,
                               const std::map<std::string, Decimal>& cumRealisedNow) {
    Decimal realised;
    for (const auto& [key, value] : cumRealisedNow) {
        const auto it = atStart.find(key);
        realised += it == atStart.end() ? value : value - it->second;
    }
    return realised;
}

nlohmann::ordered_json Lockout::toJson() const {
    nlohmann::ordered_json j = nlohmann::ordered_json::object();
    j["since"] = toMillis(since);
    j["until"] = toMillis(until);
    j["result"] = result.toString();
    j["limit"] = limit.toString();
    return j;
}

std::optional<Lockout> Lockout::fromJson(const nlohmann::ordered_json& json) {
    if (!json.is_object()) {
        return std::nullopt;
    }
    const auto since = millisFrom(json, "since");
    const auto until = millisFrom(json, "until");
    if (!since || !until) {
        return std::nullopt;
    }
    // The two times alone keep the account locked, so an unreadable amount becomes zero instead of
    // discarding the lockout.
    return Lockout{*since, *until, decimalFrom(json, "result").value_or(Decimal()),
                   decimalFrom(json, "limit").value_or(Decimal())};
}

bool lossLimitReached(const Decimal& todayResult, const std::optional<Decimal>& maxDailyLoss,
                      const Decimal& tolerance) {
    if (!maxDailyLoss || !maxDailyLoss->isPositive() || !todayResult.isNegative()) {
        return false;
    }
    // A limit of 100 with tolerance 0.01 gives a bound of 101: a loss of exactly 101 does not
    // count yet, 101.01 does.
    const Decimal bound = (*maxDailyLoss * (Decimal(1) + tolerance)).round(18);
    return -todayResult > bound;
}

nlohmann::ordered_json DayState::toJson() const {
    nlohmann::ordered_json j = nlohmann::ordered_json::object();
    j["baseline"] = baseline ? baseline->toJson() : nlohmann::ordered_json(nullptr);
    j["lockout"] = lockout ? lockout->toJson() : nlohmann::ordered_json(nullptr);
    return j;
}

DayState DayState::fromJson(const nlohmann::ordered_json& json) {
    DayState s;
    if (!json.is_object()) {
        return s;
    }
    if (const auto it = json.find("baseline"); it != json.end()) {
        s.baseline = DayBaseline::fromJson(*it);
    }
    if (const auto it = json.find("lockout"); it != json.end()) {
        s.lockout = Lockout::fromJson(*it);
    }
    return s;
}

std::string hourMinuteUtc(Timestamp at) {
    const auto sinceMidnight = at - std::chrono::floor<std::chrono::days>(at);
    const auto minutes = std::chrono::duration_cast<std::chrono::minutes>(sinceMidnight).count();
    char text[8];
    std::snprintf(text, sizeof text, "%02d:%02d", static_cast<int>(minutes / 60),
                  static_cast<int>(minutes % 60));
    return text;
}

LockoutHold holdDuringLockout(const RiskLimits& current, const RiskLimits& wanted) {
    LockoutHold out{wanted, false};
    if (!wanted.enabled && current.enabled) {
        out.limits.enabled = true;
        out.held = true;
    }
    if (const std::optional<Decimal>& limit = current.maxDailyLoss; limit && limit->isPositive()) {
        const std::optional<Decimal>& next = wanted.maxDailyLoss;
        // With a limit of 100 in force, a wish for 80 is taken, while 150, zero, a negative value
        // or no limit at all counts as loosening and leaves 100 in place.
        const bool loosens = !next || !next->isPositive() || *next > *limit;
        if (loosens) {
            out.limits.maxDailyLoss = current.maxDailyLoss;
            out.held = true;
        }
    }
    return out;
}

std::string lockoutRefusalText(Timestamp until) {
    return "Дневной лимит убытка достигнут, блокировка до " + hourMinuteUtc(until) +
           " UTC: ослабить лимит убытка, выключить защиту, удалить ключи или аккаунт можно "
           "только после сброса";
}

DayStep advanceDay(const DayState& state, const DayInput& input, const Decimal& tolerance) {
    DayStep step;
    step.state = state;
    DayState& s = step.state;
    // Runs before the checks below so that an expired lockout ends even when the step returns
    // early for lack of data. The test is the exact opposite of lockedAt, so at `until` itself the
    // account is already unlocked.
    if (s.lockout && input.now >= s.lockout->until) {
        step.lockoutEnded = s.lockout;
        s.lockout.reset();
    }
    const Timestamp dayStart = currentDayStart(input.now, input.resetHourUtc);
    if (!s.baseline || s.baseline->dayStart != dayStart) {
        if (!input.positions) {
            // A new day without a complete picture yet: no figure until there is one.
            if (s.baseline && s.baseline->dayStart != dayStart) {
                s.baseline.reset();
            }
            return step;
        }
        s.baseline = takeBaseline(input, *input.positions, dayStart);
    }
    DayBaseline& b = *s.baseline;
    // The figures taken here are also the ones subtracted below, so the cumulative source reports
    // zero realised P&L on this step.
    if (!b.cumRealised && input.cumRealised) {
        b.cumRealised = input.cumRealised;  // first sight of the cumulative figures today
    }
    if (!input.positions) {
        return step;
    }
    std::optional<Decimal> realised;
    // The closed-P&L figure wins when both sources are present. If neither gives a figure, today's
    // result stays empty and no lockout can start.
    if (input.realisedToday) {
        realised = input.realisedToday;
    } else if (input.cumRealised && b.cumRealised) {
        realised = realisedFromCumulative(*b.cumRealised, *input.cumRealised);
    }
    if (!realised) {
        return step;
    }
    step.realised = realised;
    step.today = *realised + unrealisedChange(b, *input.positions);
    // A running lockout is left untouched, so its end and its recorded figures stay those of the
    // moment it began, however much the loss grows.
    if (!s.lockedAt(input.now) && input.protectionOn &&
        lossLimitReached(*step.today, input.maxDailyLoss, tolerance)) {
        s.lockout = Lockout{input.now, nextDailyReset(input.now, input.resetHourUtc), *step.today,
                            input.maxDailyLoss.value_or(Decimal())};
        step.lockoutStarted = true;
    }
    return step;
}

}  // namespace kestrand
