#pragma once

#include <optional>
#include <string>

#include "domain/decimal/decimal.h"
#include "domain/models/enums.h"

namespace kestrand {

// One working order. `orderId` and `symbol` are never empty. `price` and `triggerPrice`
// are absent when the exchange gave none or a value of zero or less.
struct OpenOrder {
    std::string orderId;
    std::string symbol;
    std::string side;  // the exchange's text, "Buy" or "Sell"
    Decimal qty;
    Decimal filled;
    std::optional<Decimal> price;
    bool reduceOnly = false;
    OrderType type = OrderType::unknown;
    int positionIdx = 0;
    std::optional<Decimal> triggerPrice;

    // Quantity still to execute; zero or less means the order is finished.
    Decimal openQty() const { return qty - filled; }
    // Direction test used everywhere: the side compared case-insensitively with "buy".
    bool isBuy() const;
    friend bool operator==(const OpenOrder&, const OpenOrder&) = default;
};

}  // namespace kestrand
