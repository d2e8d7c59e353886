#pragma once

#include <string>
#include <variant>
#include <vector>

#include "domain/decimal/decimal.h"
#include "domain/models/enums.h"
#include "domain/models/explanation.h"

namespace kestrand {

// The three things the engine can decide to do. Each carries the contract, the engine's
// Russian explanation with the amounts in it, and the same sentence as clauses for the
// interface to say in its own language.

struct CancelOrderAction {
    std::string symbol;
    std::string message;
    std::string orderId;
    Explanation explanation;
    friend bool operator==(const CancelOrderAction&, const CancelOrderAction&) = default;
};

// `newQty` is the order's new total quantity, filled part included.
struct AmendOrderAction {
    std::string symbol;
    std::string message;
    std::string orderId;
    Decimal newQty;
    Explanation explanation;
    friend bool operator==(const AmendOrderAction&, const AmendOrderAction&) = default;
};

// `qty` is already a multiple of the step and not below the minimum order quantity.
// `side` is the side of the position being reduced ("Buy" for long, "Sell" for short),
// not the side of the order that reduces it.
struct ReducePositionAction {
    std::string symbol;
    std::string message;
    Decimal qty;
    std::string side;
    int positionIdx = 0;
    Explanation explanation;
    friend bool operator==(const ReducePositionAction&, const ReducePositionAction&) = default;
};

using EnforcementAction = std::variant<CancelOrderAction, AmendOrderAction, ReducePositionAction>;

const std::string& symbolOf(const EnforcementAction& action);
const std::string& messageOf(const EnforcementAction& action);
const Explanation& explanationOf(const EnforcementAction& action);
// The journal kind of a carried-out action.
EnforcementKind journalKindOf(const EnforcementAction& action);

// The engine's answer for one snapshot; the list order is the order of execution.
struct EngineDecision {
    std::vector<EnforcementAction> actions;
};

}  // namespace kestrand
