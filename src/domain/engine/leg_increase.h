#pragma once

#include <string>

#include "domain/decimal/decimal.h"
#include "domain/models/position.h"
#include "domain/models/timestamp.h"

namespace kestrand {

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

}  // namespace kestrand
