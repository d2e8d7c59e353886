/*
 * Translates the model's enumerations to their stored names and back. Enforcement kinds go through
 * one table in both directions, so the two cannot drift apart. The entry policy and the action
 * outcome spell their names once in `nameOf` and again in the lookup, and both places must change
 * together. An unmatched name gives nullopt, leaving the fallback to the caller.
 */
#include "domain/models/enums.h"

#include <array>
#include <utility>

namespace kestrand {
namespace {

// Each kind needs a row here: one without a row would be written as "error" and read back as
// `EnforcementKind::error`. The array's size is deduced from the rows.
constexpr std::array kKindNames{
    std::pair{EnforcementKind::positionReduced, std::string_view("positionReduced")},
    std::pair{EnforcementKind::orderShrunk, std::string_view("orderShrunk")},
    std::pair{EnforcementKind::orderCancelled, std::string_view("orderCancelled")},
    std::pair{EnforcementKind::limitHitNoAction, std::string_view("limitHitNoAction")},
    std::pair{EnforcementKind::outcomeUnknown, std::string_view("outcomeUnknown")},
    std::pair{EnforcementKind::entryFilledFirst, std::string_view("entryFilledFirst")},
    std::pair{EnforcementKind::accountChanged, std::string_view("accountChanged")},
    std::pair{EnforcementKind::error, std::string_view("error")},
    std::pair{EnforcementKind::changeScheduled, std::string_view("changeScheduled")},
    std::pair{EnforcementKind::changeApplied, std::string_view("changeApplied")},
    std::pair{EnforcementKind::changeCancelled, std::string_view("changeCancelled")},
    std::pair{EnforcementKind::lossLimitReached, std::string_view("lossLimitReached")},
    std::pair{EnforcementKind::lockoutEnded, std::string_view("lockoutEnded")},
};

}  // namespace

std::string_view nameOf(PositionSide v) {
    // The enumerators end in an underscore because `long` and `short` are keywords; the names drop
    // it.
    return v == PositionSide::long_ ? "long" : "short";
}

std::string_view nameOf(OrderType v) {
    switch (v) {
        case OrderType::limit:
            return "limit";
        case OrderType::market:
            return "market";
        case OrderType::conditional:
            return "conditional";
        case OrderType::unknown:
            // Leaves the switch for the shared return below, which also covers a value outside the
            // enumeration. Without a `default`, compilers can warn when a new enumerator is not
            // handled.
            break;
    }
    return "unknown";
}

std::string_view nameOf(LimitBasis) {
    return "notional";
}

std::string_view nameOf(EntryViolationPolicy v) {
    return v == EntryViolationPolicy::shrink ? "shrink" : "cancel";
}

std::string_view nameOf(EnforcementKind v) {
    for (const auto& [kind, name] : kKindNames) {
        if (kind == v) {
            return name;
        }
    }
    // Reached only by a value that has no row in the table.
    return "error";
}

std::string_view nameOf(ActionOutcome v) {
    switch (v) {
        case ActionOutcome::done:
            return "done";
        case ActionOutcome::failed:
            return "failed";
        case ActionOutcome::unknown:
            break;
    }
    return "unknown";
}

std::optional<EntryViolationPolicy> entryViolationPolicyByName(std::string_view name) {
    if (name == "shrink")
        return EntryViolationPolicy::shrink;
    if (name == "cancel")
        return EntryViolationPolicy::cancel;
    return std::nullopt;
}

std::optional<EnforcementKind> enforcementKindByName(std::string_view name) {
    for (const auto& [kind, n] : kKindNames) {
        if (n == name) {
            return kind;
        }
    }
    return std::nullopt;
}

std::optional<ActionOutcome> actionOutcomeByName(std::string_view name) {
    if (name == "done")
        return ActionOutcome::done;
    if (name == "failed")
        return ActionOutcome::failed;
    // "unknown" is a real outcome with its own value; text that matches no outcome gives nullopt
    // instead, so callers can tell the two apart.
    if (name == "unknown")
        return ActionOutcome::unknown;
    return std::nullopt;
}

}  // namespace kestrand
