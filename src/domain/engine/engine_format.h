#pragma once

#include <string>
#include <string_view>

#include "domain/decimal/decimal.h"

namespace kestrand {

// Number formatting for the engine's explanations. Independent of the interface language
// and locale: the journal text looks the same whatever language is chosen.

// Two decimals (halves away from zero), thousands grouped by a space, then " $":
// 1234567.891 -> "1 234 567.89 $", -0.004 -> "0.00 $".
std::string formatMoney(const Decimal& value);

// As many decimals as the step has (8 when the step is zero or less), halves away from
// zero, never padded and without trailing zeros: (0.0105, 0.001) -> "0.011", (3, 0.5) -> "3".
std::string formatQty(const Decimal& quantity, const Decimal& step);

// formatQty, a space and the base asset: (0.5, "ETHUSDT", 0.01) -> "0.5 ETH".
std::string formatQtyWithAsset(const Decimal& quantity, std::string_view symbol,
                               const Decimal& step);

// The base asset of a contract symbol: "BTCUSDT" -> "BTC", "BTC-26DEC25" -> "BTC",
// "USDT" -> "USDT" (a quote suffix is stripped only when something is left).
std::string baseAsset(std::string_view symbol);

namespace detail {

// Integer digits of a decimal text grouped by three with spaces: "-1234567.5" -> "-1 234 567.5".
std::string grouped(std::string_view text);
// Trailing fraction zeros and a bare point removed: "0.500" -> "0.5", "12.000" -> "12".
std::string trimZeros(std::string_view text);

// formatMoney and formatQty written onto the end of `out`, for building a sentence
// without temporaries.
void appendMoney(std::string& out, const Decimal& value);
void appendQty(std::string& out, const Decimal& quantity, const Decimal& step);

}  // namespace detail

}  // namespace kestrand
