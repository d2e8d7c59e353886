#pragma once

#include <optional>

#include <nlohmann/json.hpp>

#include "domain/decimal/decimal.h"
#include "domain/models/enums.h"

namespace kestrand {

// The per-account ceilings, in USDT. A ceiling of zero or less counts as none.
struct RiskLimits {
    std::optional<Decimal> maxPositionValue;
    std::optional<Decimal> maxEntryValue;
    LimitBasis basis = LimitBasis::notional;
    bool enabled = true;
    EntryViolationPolicy entryPolicy = EntryViolationPolicy::shrink;
    // The largest loss of one trading day, in USDT; none (or zero or less) is no limit.
    std::optional<Decimal> maxDailyLoss;

    bool hasPositionLimit() const { return maxPositionValue && maxPositionValue->isPositive(); }
    bool hasEntryLimit() const { return maxEntryValue && maxEntryValue->isPositive(); }
    bool isConfigured() const { return enabled && (hasPositionLimit() || hasEntryLimit()); }
    bool hasDailyLossLimit() const { return maxDailyLoss && maxDailyLoss->isPositive(); }

    // {"maxPositionValue", "maxEntryValue", "basis", "enabled", "entryPolicy"} in that order;
    // ceilings as canonical decimal text or null; then "maxDailyLoss" when one is set.
    nlohmann::ordered_json toJson() const;
    // Tolerant reading; the only rejection (nullopt) is a non-boolean, non-null "enabled",
    // or a value that is not a JSON object at all.
    static std::optional<RiskLimits> fromJson(const nlohmann::ordered_json& json);

    struct Changes {
        std::optional<Decimal> maxPositionValue;
        std::optional<Decimal> maxEntryValue;
        std::optional<bool> enabled;
        std::optional<Decimal> maxDailyLoss;
        bool clearPositionLimit = false;
        bool clearEntryLimit = false;
        bool clearDailyLoss = false;
    };
    // Absent fields keep their value; a clear flag wins over a value passed beside it.
    RiskLimits copyWith(const Changes& changes) const;

    friend bool operator==(const RiskLimits&, const RiskLimits&) = default;
};

}  // namespace kestrand
