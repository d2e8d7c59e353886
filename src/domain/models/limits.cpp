/*
 * Converts an account's limits to JSON and back, and builds changed copies of them. Both
 * directions share the ceiling helpers, so a ceiling is written as text or null and an absent one
 * reads back as none. Reading starts from the struct's defaults and overwrites only what the JSON
 * supplies.
 */
#include "domain/models/limits.h"

namespace kestrand {
namespace {

nlohmann::ordered_json ceilingToJson(const std::optional<Decimal>& v) {
    return v ? nlohmann::ordered_json(v->toString()) : nlohmann::ordered_json(nullptr);
}

// Absent, null or unparsable text: no ceiling. Numbers are read through their text.
std::optional<Decimal> ceilingFromJson(const nlohmann::ordered_json& json, const char* key) {
    const auto it = json.find(key);
    if (it == json.end() || it->is_null()) {
        return std::nullopt;
    }
    if (it->is_string()) {
        return Decimal::parse(it->get_ref<const std::string&>());
    }
    if (it->is_number()) {
        // `dump` gives the number's decimal text, so 1500.5 is parsed from "1500.5" and not from
        // the digits of its binary approximation.
        return Decimal::parse(it->dump());
    }
    return std::nullopt;
}

}  // namespace

nlohmann::ordered_json RiskLimits::toJson() const {
    nlohmann::ordered_json j = nlohmann::ordered_json::object();
    j["maxPositionValue"] = ceilingToJson(maxPositionValue);
    j["maxEntryValue"] = ceilingToJson(maxEntryValue);
    j["basis"] = std::string(nameOf(basis));
    j["enabled"] = enabled;
    j["entryPolicy"] = std::string(nameOf(entryPolicy));
    // Unlike the other two ceilings, an unset daily loss leaves its key out instead of writing
    // null; `fromJson` reads both forms as none.
    if (maxDailyLoss) {
        j["maxDailyLoss"] = maxDailyLoss->toString();
    }
    return j;
}

std::optional<RiskLimits> RiskLimits::fromJson(const nlohmann::ordered_json& json) {
    if (!json.is_object()) {
        return std::nullopt;
    }
    RiskLimits limits;
    // Zero or negative ceilings are kept as read; the `has...Limit` checks are what treat them as
    // none.
    limits.maxPositionValue = ceilingFromJson(json, "maxPositionValue");
    limits.maxEntryValue = ceilingFromJson(json, "maxEntryValue");
    limits.maxDailyLoss = ceilingFromJson(json, "maxDailyLoss");
    // Absent or null keeps the default of true, while a value such as 1 or "true" rejects the
    // whole object.
    if (const auto it = json.find("enabled"); it != json.end() && !it->is_null()) {
        if (!it->is_boolean()) {
            return std::nullopt;
        }
        limits.enabled = it->get<bool>();
    }
    if (const auto it = json.find("entryPolicy"); it != json.end() && it->is_string()) {
        // An unrecognised policy name falls back to `shrink`, the same as the default.
        limits.entryPolicy = entryViolationPolicyByName(it->get_ref<const std::string&>())
                                 .value_or(EntryViolationPolicy::shrink);
    }
    return limits;
}

RiskLimits RiskLimits::copyWith(const Changes& changes) const {
    RiskLimits next = *this;
    if (changes.maxPositionValue)
        next.maxPositionValue = changes.maxPositionValue;
    if (changes.maxEntryValue)
        next.maxEntryValue = changes.maxEntryValue;
    if (changes.enabled)
        next.enabled = *changes.enabled;
    if (changes.maxDailyLoss)
        next.maxDailyLoss = changes.maxDailyLoss;
    // The clears run after the assignments so that they win: a `maxDailyLoss` of 500 passed with
    // `clearDailyLoss` ends as none.
    if (changes.clearDailyLoss)
        next.maxDailyLoss.reset();
    if (changes.clearPositionLimit)
        next.maxPositionValue.reset();
    if (changes.clearEntryLimit)
        next.maxEntryValue.reset();
    next.basis = LimitBasis::notional;
    return next;
}

}  // namespace kestrand
