/*
 * Holds back edits that ease an account's protection until a chosen delay has run out, while
 * tightening edits go through at once. Limits are turned into text, so that old and new values can
 * be compared, queued and stored alike. An edit is split into limits to apply now and entries
 * added to the pending list; takeDue later hands back the entries whose time has come, and itself
 * applies a change of the delay. The delay and the list are the state that toJson saves and
 * fromJson rebuilds.
 */
#include "domain/protection/change_delay.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdio>
#include <utility>

namespace kestrand {
namespace {

using namespace std::chrono_literals;
using Json = nlohmann::ordered_json;

// These names are stored, both in the JSON and as the value of a queued delay change, so renaming
// one makes saved data unreadable. An enumerator without a row here is reported by nameOf as
// "off".
constexpr std::array<std::pair<ChangeDelay, std::string_view>, 6> kDelayNames{{
    {ChangeDelay::off, "off"},
    {ChangeDelay::fiveMinutes, "5m"},
    {ChangeDelay::fifteenMinutes, "15m"},
    {ChangeDelay::oneHour, "1h"},
    {ChangeDelay::fourHours, "4h"},
    {ChangeDelay::nextReset, "reset"},
}};

constexpr std::array<std::pair<ChangeField, std::string_view>, 8> kFieldNames{{
    {ChangeField::protection, "protection"},
    {ChangeField::maxPositionValue, "maxPositionValue"},
    {ChangeField::maxEntryValue, "maxEntryValue"},
    {ChangeField::entryPolicy, "entryPolicy"},
    {ChangeField::maxDailyLoss, "maxDailyLoss"},
    {ChangeField::keys, "keys"},
    {ChangeField::account, "account"},
    {ChangeField::delay, "delay"},
}};

// The fields editLimits walks through, in the order its results are listed. A limit left out would
// be neither applied nor scheduled.
constexpr std::array<ChangeField, 5> kLimitsFields{
    ChangeField::protection, ChangeField::maxPositionValue, ChangeField::maxEntryValue,
    ChangeField::entryPolicy, ChangeField::maxDailyLoss};

// Absent, zero and negative ceilings all become "none", so going from an absent ceiling to 0
// counts as no change.
std::string ceilingText(const std::optional<Decimal>& ceiling) {
    return ceiling && ceiling->isPositive() ? ceiling->toString() : std::string("none");
}

// A ceiling's text form: none for "none", else a positive amount.
std::optional<std::optional<Decimal>> ceilingOf(std::string_view text) {
    // The outer optional is empty when the text cannot be used, the inner one when there is no
    // ceiling. So "none" fills only the outer, "250" fills both, and "0" fills neither.
    if (text == "none") {
        return std::optional<Decimal>();
    }
    auto value = Decimal::parse(text);
    if (!value || !value->isPositive()) {
        return std::nullopt;
    }
    return std::optional<Decimal>(std::move(*value));
}

// Succeeds only if the number takes up exactly `length` characters: "1a" read as two characters
// fails because parsing stops after the 1.
bool readNumber(std::string_view text, size_t at, size_t length, int& out) {
    if (at + length > text.size()) {
        return false;
    }
    const char* first = text.data() + at;
    const auto [end, error] = std::from_chars(first, first + length, out);
    return error == std::errc() && end == first + length;
}

}  // namespace

std::string_view nameOf(ChangeDelay delay) {
    for (const auto& [value, name] : kDelayNames) {
        if (value == delay) {
            return name;
        }
    }
    return "off";
}

std::optional<ChangeDelay> changeDelayByName(std::string_view name) {
    for (const auto& [value, text] : kDelayNames) {
        if (text == name) {
            return value;
        }
    }
    return std::nullopt;
}

// Compares declaration order, not real waits, so the enumerators must stay declared by rank.
// nextReset keeps its rank even minutes before the reset.
bool isShorter(ChangeDelay a, ChangeDelay b) {
    return static_cast<int>(a) < static_cast<int>(b);
}

// Gives the first reset strictly after now. With hour 8, 07:30 leads to 08:00 the same day, but
// 08:00 exactly or 10:30 leads to 08:00 the next day. An hour of 30 is clamped to 23.
Timestamp nextResetAt(Timestamp now, int resetHourUtc) {
    const int hour = std::clamp(resetHourUtc, 0, 23);
    const auto day = std::chrono::floor<std::chrono::days>(now);
    Timestamp reset =
        std::chrono::time_point_cast<std::chrono::microseconds>(day + std::chrono::hours(hour));
    if (reset <= now) {
        reset += std::chrono::days(1);
    }
    return reset;
}

// No value means no wait: callers then treat the change as immediate.
std::optional<Timestamp> loosenDueAt(ChangeDelay delay, Timestamp now, int resetHourUtc) {
    switch (delay) {
        case ChangeDelay::off:
            return std::nullopt;
        case ChangeDelay::fiveMinutes:
            return now + 5min;
        case ChangeDelay::fifteenMinutes:
            return now + 15min;
        case ChangeDelay::oneHour:
            return now + 1h;
        case ChangeDelay::fourHours:
            return now + 4h;
        case ChangeDelay::nextReset:
            return nextResetAt(now, resetHourUtc);
    }
    return std::nullopt;
}

std::string_view nameOf(ChangeField field) {
    for (const auto& [value, name] : kFieldNames) {
        if (value == field) {
            return name;
        }
    }
    return "protection";
}

std::optional<ChangeField> changeFieldByName(std::string_view name) {
    for (const auto& [value, text] : kFieldNames) {
        if (text == name) {
            return value;
        }
    }
    return std::nullopt;
}

bool isLimitsField(ChangeField field) {
    return std::find(kLimitsFields.begin(), kLimitsFields.end(), field) != kLimitsFields.end();
}

std::string limitsFieldValue(const RiskLimits& limits, ChangeField field) {
    switch (field) {
        case ChangeField::protection:
            return limits.enabled ? "on" : "off";
        case ChangeField::maxPositionValue:
            return ceilingText(limits.maxPositionValue);
        case ChangeField::maxEntryValue:
            return ceilingText(limits.maxEntryValue);
        case ChangeField::maxDailyLoss:
            return ceilingText(limits.maxDailyLoss);
        case ChangeField::entryPolicy:
            return std::string(nameOf(limits.entryPolicy));
        default:
            return {};
    }
}

// Reverses limitsFieldValue on a copy, leaving `limits` untouched. None means the text does not
// fit the field, or the field is not a limit.
std::optional<RiskLimits> withLimitsField(const RiskLimits& limits, ChangeField field,
                                          std::string_view value) {
    RiskLimits next = limits;
    switch (field) {
        case ChangeField::protection:
            if (value != "on" && value != "off") {
                return std::nullopt;
            }
            next.enabled = value == "on";
            return next;
        case ChangeField::maxPositionValue:
        case ChangeField::maxEntryValue:
        case ChangeField::maxDailyLoss: {
            auto ceiling = ceilingOf(value);
            if (!ceiling) {
                return std::nullopt;
            }
            (field == ChangeField::maxPositionValue ? next.maxPositionValue
             : field == ChangeField::maxEntryValue  ? next.maxEntryValue
                                                    : next.maxDailyLoss) = std::move(*ceiling);
            return next;
        }
        case ChangeField::entryPolicy: {
            const auto policy = entryViolationPolicyByName(value);
            if (!policy) {
                return std::nullopt;
            }
            next.entryPolicy = *policy;
            return next;
        }
        default:
            return std::nullopt;
    }
}

// Tells whether a change must wait. For ceilings, 500 to 800 and 500 to "none" loosen; 800 to 500
// and "none" to 500 do not. Fields without a rule of their own count as loosening.
bool loosensLimits(ChangeField field, std::string_view from, std::string_view to) {
    if (from == to) {
        return false;
    }
    switch (field) {
        case ChangeField::protection:
            return to == "off";
        case ChangeField::maxPositionValue:
        case ChangeField::maxEntryValue:
        case ChangeField::maxDailyLoss: {
            const auto before = ceilingOf(from);
            const auto after = ceilingOf(to);
            if (!before || !after) {
                return true;  // unreadable: never eased without the delay
            }
            if (!*after) {
                return bool(*before);  // cleared
            }
            return *before && **after > **before;  // raised; a new ceiling tightens
        }
        case ChangeField::entryPolicy:
            return from == "cancel" && to == "shrink";
        default:
            return true;
    }
}

// The first match is enough because the list holds at most one entry per account and field: the
// methods that queue a change call this first, and fromJson skips repeats.
std::optional<PendingChange> ChangeSchedule::_take(const std::string& accountId,
                                                   ChangeField field) {
    const auto it = std::find_if(pending.begin(), pending.end(), [&](const PendingChange& p) {
        return p.accountId == accountId && p.field == field;
    });
    if (it == pending.end()) {
        return std::nullopt;
    }
    PendingChange taken = std::move(*it);
    pending.erase(it);
    return taken;
}

// Appends without looking for an older entry, so callers must run _take for the same account and
// field first. A due time of 12:05:00.25 is kept as 12:05:01.
PendingChange ChangeSchedule::_schedule(const std::string& accountId, ChangeField field,
                                        std::string value, Timestamp now, Timestamp due) {
    // Whole seconds, rounded up: the stored form keeps seconds and must not bring it forward.
    PendingChange change{accountId, field, std::move(value), now,
                         std::chrono::ceil<std::chrono::seconds>(due)};
    pending.push_back(change);
    return change;
}

// The result points into the pending list, so do not use it after an entry is added or removed.
const PendingChange* ChangeSchedule::find(const std::string& accountId, ChangeField field) const {
    const auto it = std::find_if(pending.begin(), pending.end(), [&](const PendingChange& p) {
        return p.accountId == accountId && p.field == field;
    });
    return it == pending.end() ? nullptr : &*it;
}

// With a delay of 1h, raising maxPositionValue from 500 to 800 while cutting maxDailyLoss from 100
// to 50 gives applyNow with 500 and 50, plus a scheduled 800 due in an hour. The pending list is
// changed here, but the limits are only returned: the caller has to put applyNow in force.
ChangeSchedule::LimitsEdit ChangeSchedule::editLimits(const std::string& accountId,
                                                      const RiskLimits& current,
                                                      const RiskLimits& wanted, Timestamp now,
                                                      int resetHourUtc) {
    // Starting from current, not wanted, keeps each delayed field at its present value.
    LimitsEdit edit{current, {}, {}};
    // The basis has one value and no order: it follows the edit.
    edit.applyNow.basis = wanted.basis;
    const std::optional<Timestamp> due = loosenDueAt(delay, now, resetHourUtc);
    for (const ChangeField field : kLimitsFields) {
        const std::string from = limitsFieldValue(current, field);
        const std::string to = limitsFieldValue(wanted, field);
        if (from == to) {
            // Untouched (the edit carries every field): a pending change of it stays.
            continue;
        }
        // The waiting value goes even when the new one tightens; otherwise an old raise could fall
        // due later and undo a fresh cut. Asking again for a loosening restarts its wait.
        if (auto replaced = _take(accountId, field)) {
            edit.dropped.push_back(std::move(*replaced));
        }
        if (due && loosensLimits(field, from, to)) {
            edit.scheduled.push_back(_schedule(accountId, field, to, now, *due));
        } else if (auto next = withLimitsField(edit.applyNow, field, to)) {
            edit.applyNow = std::move(*next);
        }
    }
    return edit;
}

// None means the delay is off and nothing was queued, so no wait applies. A repeated request
// replaces the earlier one and is timed from the new moment.
std::optional<PendingChange> ChangeSchedule::requestRemoval(const std::string& accountId,
                                                            ChangeField field, Timestamp now,
                                                            int resetHourUtc) {
    const std::optional<Timestamp> due = loosenDueAt(delay, now, resetHourUtc);
    _take(accountId, field);
    if (!due) {
        return std::nullopt;
    }
    return _schedule(accountId, field, "removed", now, *due);
}

// A shorter delay waits out the present one, so the wait cannot be cut just to hurry another
// change. A queued delay change is dropped first, so choosing the current delay again cancels a
// pending cut.
ChangeSchedule::DelayEdit ChangeSchedule::chooseDelay(ChangeDelay wanted, Timestamp now,
                                                      int resetHourUtc) {
    DelayEdit edit;
    edit.dropped = _take(std::string(), ChangeField::delay);
    if (!isShorter(wanted, delay)) {
        delay = wanted;
        edit.appliedNow = true;
        return edit;
    }
    // Shorter: waits for the delay in force now.
    const std::optional<Timestamp> due = loosenDueAt(delay, now, resetHourUtc);
    if (!due) {
        // Nothing is shorter than off; kept for the reader and the checker.
        delay = wanted;
        edit.appliedNow = true;
        return edit;
    }
    edit.scheduled =
        _schedule(std::string(), ChangeField::delay, std::string(nameOf(wanted)), now, *due);
    return edit;
}

std::optional<PendingChange> ChangeSchedule::cancel(const std::string& accountId,
                                                    ChangeField field) {
    return _take(accountId, field);
}

// Clears the account's entries whatever their field, so that none falls due after the account is
// gone.
std::vector<PendingChange> ChangeSchedule::forgetAccount(const std::string& accountId) {
    std::vector<PendingChange> gone;
    std::erase_if(pending, [&](const PendingChange& p) {
        if (p.accountId != accountId) {
            return false;
        }
        gone.push_back(p);
        return true;
    });
    return gone;
}

// Returns entries due at or before now, earliest first, and ties keep their list order. Each is
// removed as it is handed out, so a caller that ignores the result loses the change.
std::vector<PendingChange> ChangeSchedule::takeDue(Timestamp now) {
    std::vector<PendingChange> due;
    std::erase_if(pending, [&](const PendingChange& p) {
        if (p.dueAt > now) {
            return false;
        }
        due.push_back(p);
        return true;
    });
    std::stable_sort(due.begin(), due.end(), [](const PendingChange& a, const PendingChange& b) {
        return a.dueAt < b.dueAt;
    });
    for (const PendingChange& change : due) {
        if (change.field == ChangeField::delay) {
            // Other changes are left to the caller. An unreadable name leaves the delay as it is.
            delay = changeDelayByName(change.value).value_or(delay);
        }
    }
    return due;
}

// Scans the whole list because entries stand in the order they were queued: one made under 5m can
// follow a 4h one still waiting.
std::optional<Timestamp> ChangeSchedule::nextDue() const {
    std::optional<Timestamp> next;
    for (const PendingChange& p : pending) {
        if (!next || p.dueAt < *next) {
            next = p.dueAt;
        }
    }
    return next;
}

nlohmann::ordered_json ChangeSchedule::toJson() const {
    Json list = Json::array();
    for (const PendingChange& p : pending) {
        Json item = Json::object();
        item["accountId"] = p.accountId;
        item["field"] = std::string(nameOf(p.field));
        item["value"] = p.value;
        item["scheduledAt"] = formatUtcSeconds(p.scheduledAt);
        item["dueAt"] = formatUtcSeconds(p.dueAt);
        list.push_back(std::move(item));
    }
    Json json = Json::object();
    json["delay"] = std::string(nameOf(delay));
    json["pending"] = std::move(list);
    return json;
}

// Keeps what it can use: a bad entry is skipped without losing the others, and anything but an
// object gives a default schedule.
ChangeSchedule ChangeSchedule::fromJson(const nlohmann::ordered_json& json) {
    ChangeSchedule schedule;
    if (!json.is_object()) {
        return schedule;
    }
    // A missing or null delay leaves the default, but an unreadable one becomes nextReset, so
    // damaged text does not switch the wait off.
    if (const auto it = json.find("delay"); it != json.end() && !it->is_null()) {
        const auto delay =
            it->is_string() ? changeDelayByName(it->get_ref<const std::string&>()) : std::nullopt;
        schedule.delay = delay.value_or(ChangeDelay::nextReset);
    }
    const auto list = json.find("pending");
    if (list == json.end() || !list->is_array()) {
        return schedule;
    }
    for (const Json& item : *list) {
        if (!item.is_object()) {
            continue;
        }
        const auto text = [&](const char* name) -> std::optional<std::string> {
            const auto it = item.find(name);
            if (it == item.end() || !it->is_string()) {
                return std::nullopt;
            }
            return it->get<std::string>();
        };
        const auto accountId = text("accountId");
        const auto fieldName = text("field");
        const auto value = text("value");
        const auto scheduledAt = text("scheduledAt");
        const auto dueAt = text("dueAt");
        if (!accountId || !fieldName || !value || !dueAt) {
            continue;
        }
        const auto field = changeFieldByName(*fieldName);
        const auto due = parseUtc(*dueAt);
        // The first entry for an account and field wins, which keeps the single-entry rule _take
        // relies on.
        if (!field || !due || schedule.find(*accountId, *field) != nullptr) {
            continue;
        }
        const auto scheduled = scheduledAt ? parseUtc(*scheduledAt) : std::nullopt;
        schedule.pending.push_back(
            PendingChange{*accountId, *field, *value, scheduled.value_or(*due), *due});
    }
    return schedule;
}

// Drops the fraction, so 12:00:00.9 is written as 12:00:00. A time that must not move earlier
// needs rounding up beforehand, as _schedule does.
std::string formatUtcSeconds(Timestamp at) {
    const auto seconds = std::chrono::floor<std::chrono::seconds>(at);
    const auto day = std::chrono::floor<std::chrono::days>(seconds);
    const std::chrono::year_month_day date(day);
    const std::chrono::hh_mm_ss time(seconds - day);
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%04d-%02u-%02uT%02d:%02d:%02dZ", int(date.year()),
                  unsigned(date.month()), unsigned(date.day()), int(time.hours().count()),
                  int(time.minutes().count()), int(time.seconds().count()));
    return buffer;
}

std::optional<Timestamp> parseUtc(std::string_view text) {
    // YYYY-MM-DDThh:mm:ss[.fraction]Z
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    // The length test must come first, because the fixed positions are indexed unchecked. 20 is
    // the length without a fraction, as in 2024-05-01T08:30:00Z.
    if (text.size() < 20 || text[4] != '-' || text[7] != '-' || text[10] != 'T' ||
        text[13] != ':' || text[16] != ':' || text.back() != 'Z' || !readNumber(text, 0, 4, year) ||
        !readNumber(text, 5, 2, month) || !readNumber(text, 8, 2, day) ||
        !readNumber(text, 11, 2, hour) || !readNumber(text, 14, 2, minute) ||
        !readNumber(text, 17, 2, second)) {
        return std::nullopt;
    }
    std::int64_t micros = 0;
    const std::string_view rest = text.substr(19, text.size() - 20);
    if (!rest.empty()) {
        if (rest.front() != '.' || rest.size() < 2) {
            return std::nullopt;
        }
        int digits = 0;
        for (const char c : rest.substr(1)) {
            if (c < '0' || c > '9') {
                return std::nullopt;
            }
            // Digits past the sixth are checked but dropped, which truncates to microseconds.
            if (digits < 6) {
                micros = micros * 10 + (c - '0');
                ++digits;
            }
        }
        // Pads to six places: ".25" has given 25 so far and becomes 250000 microseconds.
        for (; digits < 6; ++digits) {
            micros *= 10;
        }
    }
    const std::chrono::year_month_day date{std::chrono::year(year),
                                           std::chrono::month(unsigned(month)),
                                           std::chrono::day(unsigned(day))};
    // date.ok() rejects days that do not exist, such as 30 February. A leap second written as 60
    // is refused too.
    if (!date.ok() || hour > 23 || minute > 59 || second > 59) {
        return std::nullopt;
    }
    return Timestamp(std::chrono::sys_days(date)) + std::chrono::hours(hour) +
           std::chrono::minutes(minute) + std::chrono::seconds(second) +
           std::chrono::microseconds(micros);
}

}  // namespace kestrand
