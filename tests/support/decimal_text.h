#pragma once

#include <string_view>

#include "domain/decimal/decimal.h"

namespace kestrand::test {

// A decimal written as text, as the exchange would send it: d("0.001").
inline Decimal d(std::string_view text) {
    return Decimal::fromString(text);
}

}  // namespace kestrand::test
