#pragma once

#include <string>
#include <string_view>

#include "domain/decimal/decimal.h"
#include "domain/models/enums.h"

namespace kestrand {

// The identity of a position leg: symbol + "#" + positionIdx ("BTCUSDT#0"). Every map of
// legs in the program is keyed by this one form.
std::string legKey(std::string_view symbol, int positionIdx);

// One open position leg. `size` is always greater than zero (flat slots never become a
// Position). `positionIdx` is 0 in one-way mode, 1 (long) or 2 (short) in hedge mode.
struct Position {
    std::string symbol;
    PositionSide side = PositionSide::long_;
    Decimal size;
    Decimal avgPrice;   // zero when unknown
    Decimal markPrice;  // zero when unknown
    Decimal notional;   // exchange's value, or size x markPrice when it gave none
    Decimal leverage{1};
    Decimal unrealisedPnl;
    int positionIdx = 0;

    std::string key() const { return legKey(symbol, positionIdx); }
    friend bool operator==(const Position&, const Position&) = default;
};

}  // namespace kestrand
