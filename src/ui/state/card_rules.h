#pragma once

#include <chrono>
#include <optional>
#include <vector>

#include <QString>

#include "app_state/account_view.h"
#include "domain/decimal/decimal.h"
#include "domain/models/enums.h"
#include "domain/models/limits.h"
#include "domain/models/open_order.h"
#include "domain/models/timestamp.h"

// The rules of the account card that do not depend on Qt Quick: what applying limits
// would cut, which table columns fit, how old the data is and how it reads, and how rows
// and events are coloured. Colours are named by tone: "ok", "danger", "warn", "muted",
// or "" for the normal text colour.
namespace kestrand::ui {

// What applying a set of limits to an account would do right now.
struct LimitImpact {
    int positionsCut = 0;    // positions strictly above the new position ceiling
    Decimal cutValue;        // by how much those positions exceed it, in USDT
    int ordersAffected = 0;  // non-reduce-only orders whose value is above the new entry ceiling

    friend bool operator==(const LimitImpact&, const LimitImpact&) = default;
};

// Nothing when the limits are switched off; otherwise the positions over the position
// ceiling (and by how much) and the orders over the entry ceiling, in exact decimals.
LimitImpact impactOf(const AccountView& account, const RiskLimits& limits);

// True when the two limits differ in a ceiling or the daily loss limit (by value; none
// equals none), the switch or the entry policy. The basis is not compared.
bool limitsDiffer(const RiskLimits& a, const RiskLimits& b);

// A numeric table column: the highest priority is dropped first, 0 never.
struct MiniColumn {
    QString key;  // "size", "price", "value", "profit"
    int width = 0;
    int priority = 0;

    friend bool operator==(const MiniColumn&, const MiniColumn&) = default;
};

// The columns that fit `available` logical pixels (the table width less the panel padding
// and the badge block), in their given order. Drops the highest priority (first on ties)
// while at least two remain, the rest would leave under 150 px for the symbol, and the
// priority is above zero.
std::vector<MiniColumn> fitColumns(const std::vector<MiniColumn>& columns, double available);

inline constexpr int kTablePadding = 30;
inline constexpr int kPositionsBadgeBlock = 108;
inline constexpr int kOrdersBadgeBlock = 124;
inline constexpr int kColumnGap = 12;
std::vector<MiniColumn> positionColumns();
std::vector<MiniColumn> orderColumns();
// fitColumns for a table of the given total width.
std::vector<MiniColumn> fitPositionColumns(double tableWidth);
std::vector<MiniColumn> fitOrderColumns(double tableWidth);

// Data counts as stale from this age on.
inline constexpr std::chrono::seconds kStaleThreshold{15};
// The age to show: none without a last sync or while younger than the threshold; whole
// seconds otherwise (a clock that went back counts as fresh).
std::optional<std::chrono::seconds> staleAge(std::optional<Timestamp> lastSyncAt, Timestamp now);
// "{count} s" under a minute, "{count} min" under an hour, "over an hour" beyond.
QString ageText(std::chrono::seconds age);
// How long from `now` until the stale notice appears or its text changes: the threshold
// while fresh, the next whole second under a minute, the next whole minute under an hour;
// none without a last sync or beyond an hour (nothing left to change).
std::optional<std::chrono::milliseconds> untilStaleTextChanges(std::optional<Timestamp> lastSyncAt,
                                                               Timestamp now);

// An amount for running text: its digit groups are separated by the narrow no-break space
// (U+202F) instead of the thin space, which Qt's line breaking treats as a break opportunity,
// so a wrapped sentence never splits a number.
QString unbreakable(const QString& amount);

// The price cell of an order: its price, "≈" and its trigger price (each with all its
// digits, formatPrice), or "market".
QString priceLabel(const OpenOrder& order);
// Whether an order breaks the entry ceiling: not reduce-only, protection on, an entry
// ceiling above zero, and a value above zero and above the ceiling.
bool isOverEntryLimit(const OpenOrder& order, const Decimal& value, const RiskLimits& limits);

// Usage of a ceiling: "danger" from 0.9, "warn" from 0.7, `below` under that (NaN included).
QString usageTone(double ratio, const QString& below);
// The bar's fill: the ratio clamped to 0..1, NaN as 0.
double usageFill(double ratio);

// The icon (Material name) and tone of an event by its kind and outcome.
struct EventLook {
    const char* icon;
    const char* tone;
};
EventLook eventLook(EnforcementKind kind, bool success);

}  // namespace kestrand::ui
