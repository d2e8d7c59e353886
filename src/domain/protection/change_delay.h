#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "domain/models/limits.h"
#include "domain/models/timestamp.h"

namespace kestrand {

// How long a change that loosens protection waits before it takes effect. The trader picks it
// in a calm moment; it binds them when they are not. Stored by name ("off", "5m", "15m", "1h",
// "4h", "reset"), in order of strictness.
enum class ChangeDelay { off, fiveMinutes, fifteenMinutes, oneHour, fourHours, nextReset };

std::string_view nameOf(ChangeDelay delay);
std::optional<ChangeDelay> changeDelayByName(std::string_view name);
// Whether `a` binds less than `b`. The next daily reset counts as the strictest: it may be
// near, but it is the one choice that always outlasts the trading day.
bool isShorter(ChangeDelay a, ChangeDelay b);

// The first daily reset strictly after `now`: `resetHourUtc`:00 UTC (0..23, clamped).
Timestamp nextResetAt(Timestamp now, int resetHourUtc);
// When a loosening change made at `now` takes effect; none for `off` (at once).
std::optional<Timestamp> loosenDueAt(ChangeDelay delay, Timestamp now, int resetHourUtc);

// What a pending change changes. Stored by name.
enum class ChangeField {
    protection,        // value "on" / "off"
    maxPositionValue,  // a ceiling as canonical decimal text, or "none"
    maxEntryValue,     // as above
    entryPolicy,       // "shrink" / "cancel"
    maxDailyLoss,      // a ceiling on the day's loss, as the ceilings above
    keys,              // value "removed": the account's keys are deleted
    account,           // value "removed": the account is deleted
    delay,             // the delay itself (no account): a ChangeDelay name
};

std::string_view nameOf(ChangeField field);
std::optional<ChangeField> changeFieldByName(std::string_view name);
// Fields that live in RiskLimits.
bool isLimitsField(ChangeField field);

// The value of a limits field in its stored text form.
std::string limitsFieldValue(const RiskLimits& limits, ChangeField field);
// `limits` with one field set from its text form; none when the text does not fit the field.
std::optional<RiskLimits> withLimitsField(const RiskLimits& limits, ChangeField field,
                                          std::string_view value);
// Whether setting a limits field from `from` to `to` (text forms) weakens protection: a
// ceiling raised or cleared, protection switched off, the entry policy eased from cancel to
// shrink. Equal values are not loosening.
bool loosensLimits(ChangeField field, std::string_view from, std::string_view to);

// A change waiting for its due time. `accountId` is empty for the delay preference.
struct PendingChange {
    std::string accountId;
    ChangeField field = ChangeField::protection;
    std::string value;
    Timestamp scheduledAt;
    Timestamp dueAt;

    friend bool operator==(const PendingChange&, const PendingChange&) = default;
};

// The delay preference and the changes waiting for it: a pure value, the clock is passed in.
// At most one pending change per account and field: a second edit replaces the first and
// restarts its delay. Nothing here can skip a delay.
class ChangeSchedule {
public:
    ChangeDelay delay = ChangeDelay::off;
    std::vector<PendingChange> pending;  // in the order they were scheduled

    // What an edit of an account's limits comes to.
    struct LimitsEdit {
        RiskLimits applyNow;                   // the current limits with every tightening applied
        std::vector<PendingChange> scheduled;  // loosening fields, now pending
        std::vector<PendingChange> dropped;    // pending changes the edit replaced or made moot
    };
    // Splits an edit from `current` to `wanted` field by field: tightening (and every field
    // when the delay is off) applies at once, loosening waits. A pending change of a field the
    // edit sets again is replaced (the field is rescheduled) or, when the field now tightens
    // or returns to its current value, dropped.
    LimitsEdit editLimits(const std::string& accountId, const RiskLimits& current,
                          const RiskLimits& wanted, Timestamp now, int resetHourUtc);

    // Removing an account's keys or the account itself: none when it may happen at once,
    // else the change now pending.
    std::optional<PendingChange> requestRemoval(const std::string& accountId, ChangeField field,
                                                Timestamp now, int resetHourUtc);

    // What choosing a delay comes to.
    struct DelayEdit {
        bool appliedNow = false;                 // a longer (or equal) delay: takes effect at once
        std::optional<PendingChange> scheduled;  // a shorter one waits for the current delay
        std::optional<PendingChange> dropped;    // an earlier pending choice it replaced
    };
    DelayEdit chooseDelay(ChangeDelay wanted, Timestamp now, int resetHourUtc);

    // Takes out the pending change of an account's field (empty account id: the delay).
    std::optional<PendingChange> cancel(const std::string& accountId, ChangeField field);
    // Takes out every pending change of an account (it is gone).
    std::vector<PendingChange> forgetAccount(const std::string& accountId);
    // Takes out the changes due at `now`, in due order. A due delay choice is applied here.
    std::vector<PendingChange> takeDue(Timestamp now);
    // The earliest due time, if anything is pending.
    std::optional<Timestamp> nextDue() const;
    const PendingChange* find(const std::string& accountId, ChangeField field) const;

    // {"delay": name, "pending": [{"accountId", "field", "value", "scheduledAt", "dueAt"}]},
    // times in UTC ISO-8601 with "Z".
    nlohmann::ordered_json toJson() const;
    // Tolerant: an unknown delay reads as the strictest one (a damaged file must not ease
    // protection); pending entries that cannot be read are skipped.
    static ChangeSchedule fromJson(const nlohmann::ordered_json& json);

private:
    std::optional<PendingChange> _take(const std::string& accountId, ChangeField field);
    PendingChange _schedule(const std::string& accountId, ChangeField field, std::string value,
                            Timestamp now, Timestamp due);
};

// UTC ISO-8601 with seconds and "Z" ("2026-12-18T14:32:05Z"), and its reading (a fraction is
// accepted and dropped to the microsecond).
std::string formatUtcSeconds(Timestamp at);
std::optional<Timestamp> parseUtc(std::string_view text);

}  // namespace kestrand
