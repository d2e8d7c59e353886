#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <QCoroTask>
#include <QString>

#include "domain/decimal/decimal.h"
#include "domain/models/enforcement.h"
#include "domain/models/instrument.h"
#include "domain/models/limits.h"
#include "domain/models/open_order.h"
#include "domain/models/position.h"
#include "domain/models/timestamp.h"

namespace kestrand {

// The port's own increase record. It mirrors the engine's LegIncrease field for field but
// is a separate type so that the runtime never depends on the engine; the nested
// namespace keeps the shared name without a clash where both are visible (the adapter).
namespace port {

// One recent burst of increase of one position leg: `qty` added since `since`, seen at
// `price` (mark price, or average entry price when the mark was zero or less).
struct LegIncrease {
    std::string symbol;
    int positionIdx = 0;
    Decimal qty;
    Decimal price;
    Timestamp since{};

    std::string key() const { return legKey(symbol, positionIdx); }
    Decimal notional() const { return qty * price; }
    friend bool operator==(const LegIncrease&, const LegIncrease&) = default;
};

}  // namespace port

// Live increases by leg key (iterated in key order).
using LegIncreaseMap = std::map<std::string, port::LegIncrease>;

// Looks up the trading rules of one symbol; may throw or yield nothing.
using InstrumentLookup = std::function<QCoro::Task<std::optional<Instrument>>(QString symbol)>;

// One account at the moment of an engine run. Plain values: the lists are copies that
// stay fixed while the evaluation awaits its lookups.
struct AccountSnapshot {
    RiskLimits limits;
    std::vector<Position> positions;
    std::vector<OpenOrder> orders;
    LegIncreaseMap increases;
    InstrumentLookup instrumentInfo;
    // The day's loss limit was reached: nothing may open or enlarge a position.
    bool lockedOut = false;
};

// What the runtime asks of the limit engine. An implementation yields the actions in
// execution order (possibly none); it must not modify anything the snapshot refers to.
class LimitEnginePort {
public:
    virtual ~LimitEnginePort() = default;
    virtual QCoro::Task<std::vector<EnforcementAction>> evaluate(AccountSnapshot snapshot) = 0;
};

}  // namespace kestrand
