#pragma once

#include <string>

#include "domain/decimal/decimal.h"

namespace kestrand {

// Trading rules of one contract. A `qtyStep` of zero means no step is known.
struct Instrument {
    std::string symbol;
    Decimal qtyStep;
    Decimal minOrderQty;
    Decimal tickSize;  // carried along; the engine does not use it

    friend bool operator==(const Instrument&, const Instrument&) = default;
};

}  // namespace kestrand
