/*
 * Calculations behind the account card: what limits would affect, which table columns fit, how old
 * the data is, and which labels, tones and icons to show. The functions keep no state; results
 * depend on the arguments and, for texts, on the interface language. staleAge, ageText and
 * untilStaleTextChanges belong together: the first decides whether an age is shown, the second
 * words it, and the third tells how long that wording holds, so their thresholds must stay in
 * step.
 */
#include "ui/state/card_rules.h"

#include <algorithm>
#include <cmath>

#include "ui/format/formatters.h"
#include "ui/l10n/l.h"

namespace kestrand::ui {

// A limit that is missing, zero or negative counts as not set and affects nothing; with the switch
// off the impact stays empty whatever the numbers are.
LimitImpact impactOf(const AccountView& account, const RiskLimits& limits) {
    LimitImpact impact;
    if (!limits.enabled) {
        return impact;
    }
    // Order values depend on the positions (mark price), not on the limits, so the
    // account's own view serves for the "copy carrying the limits".
    if (const std::optional<Decimal>& limit = limits.maxPositionValue;
        limit && limit->isPositive()) {
        const Decimal& ceiling = *limit;
        for (const Position& position : account.positions) {
            const Decimal value = account.valueOf(position);
            // A value equal to the ceiling is within it. With a ceiling of 10 000, a position of
            // 12 000 counts as one cut and adds 2 000.
            if (value > ceiling) {
                ++impact.positionsCut;
                impact.cutValue += value - ceiling;
            }
        }
    }
    if (const std::optional<Decimal>& limit = limits.maxEntryValue; limit && limit->isPositive()) {
        const Decimal& ceiling = *limit;
        for (const OpenOrder& order : account.openOrders) {
            if (!order.reduceOnly && account.orderValueOf(order) > ceiling) {
                ++impact.ordersAffected;
            }
        }
    }
    return impact;
}

// Compares field by field, so a limit added to RiskLimits goes unnoticed until it is named here.
bool limitsDiffer(const RiskLimits& a, const RiskLimits& b) {
    return a.maxPositionValue != b.maxPositionValue || a.maxEntryValue != b.maxEntryValue ||
           a.enabled != b.enabled || a.entryPolicy != b.entryPolicy ||
           a.maxDailyLoss != b.maxDailyLoss;
}

// Drops columns one by one, highest priority number first, until 150 is left beside them. Columns
// of priority 0 and a last remaining column stay, so the result can still be too wide. The
// position columns take 300 plus three gaps; if that is too much, "size" goes, and the other two
// stay at any width.
std::vector<MiniColumn> fitColumns(const std::vector<MiniColumn>& columns, double available) {
    std::vector<MiniColumn> kept = columns;
    while (kept.size() >= 2) {
        double used = 0;
        for (const MiniColumn& column : kept) {
            used += column.width + kColumnGap;
        }
        if (available - used >= 150) {
            break;
        }
        auto drop = kept.begin();
        for (auto it = kept.begin(); it != kept.end(); ++it) {
            // The strict comparison makes the leftmost of equal priorities go first.
            if (it->priority > drop->priority) {
                drop = it;
            }
        }
        if (drop->priority <= 0) {
            break;
        }
        kept.erase(drop);
    }
    return kept;
}

std::vector<MiniColumn> positionColumns() {
    return {{QStringLiteral("size"), 84, 2},
            {QStringLiteral("value"), 116, 0},
            {QStringLiteral("profit"), 100, 0}};
}

// "size" gives way first, then "price"; "value" always stays.
std::vector<MiniColumn> orderColumns() {
    return {{QStringLiteral("size"), 84, 2},
            {QStringLiteral("price"), 104, 1},
            {QStringLiteral("value"), 116, 0}};
}

std::vector<MiniColumn> fitPositionColumns(double tableWidth) {
    return fitColumns(positionColumns(), tableWidth - kTablePadding - kPositionsBadgeBlock);
}

std::vector<MiniColumn> fitOrderColumns(double tableWidth) {
    return fitColumns(orderColumns(), tableWidth - kTablePadding - kOrdersBadgeBlock);
}

std::optional<std::chrono::seconds> staleAge(std::optional<Timestamp> lastSyncAt, Timestamp now) {
    if (!lastSyncAt) {
        return std::nullopt;
    }
    const auto age = std::chrono::floor<std::chrono::seconds>(now - *lastSyncAt);
    if (age < kStaleThreshold) {
        return std::nullopt;
    }
    return age;
}

// Whole units, rounded down: 59 gives seconds, 60 and 119 both give one minute, 3599 gives 59
// minutes, and from 3600 on the text has no number.
QString ageText(std::chrono::seconds age) {
    const L& l = L::of();
    const auto seconds = age.count();
    const auto minutes = seconds / 60;
    if (minutes < 1) {
        return l.secondsShort(static_cast<int>(seconds));
    }
    if (minutes < 60) {
        return l.minutesShort(static_cast<int>(minutes));
    }
    return l.hoursMore();
}

// The wait until the shown text next changes. At an age of 61 500 ms the text says one minute
// until 120 000 ms, so the result is 58 500 ms. On an exact boundary the remainder is zero and a
// full unit is returned, never a zero wait. From one hour on the text is fixed, so there is
// nothing to wait for.
std::optional<std::chrono::milliseconds> untilStaleTextChanges(std::optional<Timestamp> lastSyncAt,
                                                               Timestamp now) {
    using std::chrono::milliseconds;
    if (!lastSyncAt) {
        return std::nullopt;
    }
    const milliseconds age = std::chrono::floor<milliseconds>(now - *lastSyncAt);
    if (age < kStaleThreshold) {
        return kStaleThreshold - age;
    }
    if (age < std::chrono::minutes(1)) {
        return milliseconds(1000) - age % milliseconds(1000);
    }
    if (age < std::chrono::hours(1)) {
        return milliseconds(60000) - age % milliseconds(60000);
    }
    return std::nullopt;
}

// U+202F is the narrow no-break space, which keeps a line break from splitting the amount between
// its digit groups.
QString unbreakable(const QString& amount) {
    QString out = amount;
    return out.replace(QChar(kThinSpace), QChar(0x202F));
}

// The order's own price wins over the trigger price, which is marked with "≈"; an order with
// neither gets the market text.
QString priceLabel(const OpenOrder& order) {
    if (order.price) {
        return formatPrice(*order.price);
    }
    if (order.triggerPrice) {
        return u'\u2248' + formatPrice(*order.triggerPrice);
    }
    return L::of().orderMarket();
}

bool isOverEntryLimit(const OpenOrder& order, const Decimal& value, const RiskLimits& limits) {
    const std::optional<Decimal>& ceiling = limits.maxEntryValue;
    return !order.reduceOnly && limits.enabled && ceiling && ceiling->isPositive() &&
           value.isPositive() && value > *ceiling;
}

QString usageTone(double ratio, const QString& below) {
    if (ratio >= 0.9) {
        return QStringLiteral("danger");
    }
    if (ratio >= 0.7) {
        return QStringLiteral("warn");
    }
    return below;
}

// std::clamp would pass NaN through, hence the separate test. A ratio of 1.3 fills the bar to 1.0.
double usageFill(double ratio) {
    return std::isnan(ratio) ? 0.0 : std::clamp(ratio, 0.0, 1.0);
}

// `success` colours only the first three kinds; the others have a fixed tone. The switch has no
// default, which lets compilers warn about a kind left out, and such a value would get the error
// look at the end.
EventLook eventLook(EnforcementKind kind, bool success) {
    const char* outcome = success ? "ok" : "danger";
    switch (kind) {
        case EnforcementKind::positionReduced:
            return {"compress", outcome};
        case EnforcementKind::orderShrunk:
            return {"unfold_less", outcome};
        case EnforcementKind::orderCancelled:
            return {"block", outcome};
        case EnforcementKind::limitHitNoAction:
            return {"info", "warn"};
        case EnforcementKind::outcomeUnknown:
            return {"sync", "warn"};
        case EnforcementKind::entryFilledFirst:
            return {"bolt", "warn"};
        case EnforcementKind::accountChanged:
            return {"swap_horiz", "warn"};
        case EnforcementKind::changeScheduled:
            return {"history", "warn"};
        case EnforcementKind::changeApplied:
            return {"lock_open", "warn"};
        case EnforcementKind::changeCancelled:
            return {"lock", "ok"};
        case EnforcementKind::lossLimitReached:
            return {"block", "danger"};
        case EnforcementKind::lockoutEnded:
            return {"info", "ok"};
        case EnforcementKind::error:
            break;
    }
    return {"error", "danger"};
}

}  // namespace kestrand::ui
