/*
 * Reads the shared fields of an action, whichever alternative the variant holds, and maps each
 * alternative to its journal kind. The accessors return references into the action, so it must
 * outlive them.
 */
#include "domain/models/enforcement.h"

namespace kestrand {

const std::string& symbolOf(const EnforcementAction& action) {
    // The explicit reference return type matters: plain `auto` deduction would copy the string and
    // leave the caller a dangling reference.
    return std::visit([](const auto& a) -> const std::string& { return a.symbol; }, action);
}

const std::string& messageOf(const EnforcementAction& action) {
    return std::visit([](const auto& a) -> const std::string& { return a.message; }, action);
}

const Explanation& explanationOf(const EnforcementAction& action) {
    return std::visit([](const auto& a) -> const Explanation& { return a.explanation; }, action);
}

EnforcementKind journalKindOf(const EnforcementAction& action) {
    // There is no generic overload, so a new alternative in the variant does not compile until it
    // is given a kind here.
    struct Visitor {
        EnforcementKind operator()(const CancelOrderAction&) const {
            return EnforcementKind::orderCancelled;
        }
        EnforcementKind operator()(const AmendOrderAction&) const {
            return EnforcementKind::orderShrunk;
        }
        EnforcementKind operator()(const ReducePositionAction&) const {
            return EnforcementKind::positionReduced;
        }
    };
    return std::visit(Visitor{}, action);
}

}  // namespace kestrand
