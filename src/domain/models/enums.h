#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kestrand {

// The enumerations of the trading model. Persisted values are stored by value name, so
// the names below are a file format: never rename them.

enum class PositionSide { long_, short_ };
enum class OrderType { limit, market, conditional, unknown };
enum class LimitBasis { notional };
enum class EntryViolationPolicy { shrink, cancel };
enum class EnforcementKind {
    positionReduced,
    orderShrunk,
    orderCancelled,
    limitHitNoAction,
    outcomeUnknown,
    entryFilledFirst,
    accountChanged,
    error,
    // A change that loosens protection: put off until its due time, carried out, withdrawn.
    changeScheduled,
    changeApplied,
    changeCancelled,
    // The day's loss reached the account's limit: a lockout began.
    lossLimitReached,
    lockoutEnded,
};
// Result of carrying out one action on the exchange: done, refused, or not known
// because the answer was lost.
enum class ActionOutcome { done, failed, unknown };

std::string_view nameOf(PositionSide v);
std::string_view nameOf(OrderType v);
std::string_view nameOf(LimitBasis v);
std::string_view nameOf(EntryViolationPolicy v);
std::string_view nameOf(EnforcementKind v);
std::string_view nameOf(ActionOutcome v);

// Exact, case-sensitive lookups by value name.
std::optional<EntryViolationPolicy> entryViolationPolicyByName(std::string_view name);
std::optional<EnforcementKind> enforcementKindByName(std::string_view name);
std::optional<ActionOutcome> actionOutcomeByName(std::string_view name);

}  // namespace kestrand
