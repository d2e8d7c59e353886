#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "domain/decimal/decimal.h"
#include "domain/engine/leg_increase.h"
#include "domain/models/enforcement.h"
#include "domain/models/instrument.h"
#include "domain/models/limits.h"
#include "domain/models/open_order.h"
#include "domain/models/position.h"

namespace kestrand {

// The engine's input: one account at one moment.
struct EngineSnapshot {
    RiskLimits limits;
    std::vector<Position> positions;  // in the runtime's order
    std::vector<OpenOrder> orders;    // in the runtime's order
    // Rules per symbol, as far as the exchange provided them; a missing symbol's
    // positions and orders are left alone.
    std::unordered_map<std::string, Instrument> instruments;
    // Recent increases still inside the entry window, by leg key.
    std::unordered_map<std::string, LegIncrease> increases;
    // The day's loss limit was reached: nothing may open or enlarge a position until the
    // reset, whatever the ceilings say (reductions stay free).
    bool lockedOut = false;
};

// The limit engine: a pure decision function. No clock, no I/O, no exceptions for bad
// data (an order or position without usable data is left alone). Stateless apart from
// its tolerance, so one instance may serve every account.
class LimitEngine {
public:
    // A ceiling counts as breached only above ceiling x (1 + tolerance).
    explicit LimitEngine(Decimal tolerance = Decimal::fromString("0.005"));

    const Decimal& tolerance() const { return _tolerance; }

    // The actions that bring the account back within its ceilings (and, while locked out,
    // undo every entry and every order that would make one): position reductions
    // first, then order cancellations and amendments, each group in snapshot order.
    // evaluate and decide are the same decision.
    EngineDecision evaluate(const EngineSnapshot& snapshot) const;
    EngineDecision decide(const EngineSnapshot& snapshot) const;

private:
    // ceiling x (1 + tolerance), rounded to 18 places.
    Decimal withTolerance(const Decimal& limit) const;

    Decimal _tolerance;
};

}  // namespace kestrand
