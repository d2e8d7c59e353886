/*
 * Turns exchange JSON records into positions, open orders, instruments and a USDT equity figure.
 * Members are read through BybitJson, so a malformed one becomes a fallback value, and each mapper
 * then decides whether the record is still usable. The list mappers pass elements to the
 * single-record mappers and skip those that give none, so their output keeps the input order but
 * may be shorter. Nothing but constants is kept between calls, so the mappers may be called in any
 * order.
 */
#include "data/bybit/mapping/bybit_mappers.h"

#include <algorithm>
#include <array>
#include <limits>

#include "data/bybit/mapping/bybit_json.h"

namespace kestrand {
namespace {

using Json = nlohmann::ordered_json;

// Changes ASCII letters alone and leaves other bytes as they are, so the result does not depend on
// the process locale.
std::string lowered(std::string_view text) {
    std::string out(text);
    for (char& c : out) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return out;
}

std::string uppered(std::string_view text) {
    std::string out(text);
    for (char& c : out) {
        if (c >= 'a' && c <= 'z') {
            c = static_cast<char>(c - 'a' + 'A');
        }
    }
    return out;
}

// positionIdx is 0, 1 or 2 on the exchange; an index that does not even fit an int is
// garbage and reads as the one-way index 0.
int positionIdxOf(const Json& map) {
    const std::int64_t idx = BybitJson::integer(map, "positionIdx");
    // The range test has to come before the cast: with a 32-bit int, 4294967297 would narrow to 1
    // and pass for a real index.
    if (idx < std::numeric_limits<int>::min() || idx > std::numeric_limits<int>::max()) {
        return 0;
    }
    return static_cast<int>(idx);
}

// Reads a zero or negative price as "not set": "0" gives none, "0.5" is kept. order() relies on
// this, because the mere presence of a trigger price makes an order conditional.
std::optional<Decimal> positiveOrNone(std::optional<Decimal> value) {
    if (value && !value->isPositive()) {
        return std::nullopt;
    }
    return value;
}

// Protective order kinds that can only ever close a position.
bool isProtectiveStopKind(std::string_view kind) {
    static constexpr std::array<std::string_view, 9> kKinds{
        "TakeProfit",  "StopLoss",  "TrailingStop", "PartialTakeProfit",      "PartialStopLoss",
        "MmRateClose", "tpslOrder", "OcoOrder",     "BidirectionalTpslOrder",
    };
    // The match is exact, including letter case, unlike the side and order type texts.
    return std::find(kKinds.begin(), kKinds.end(), kind) != kKinds.end();
}

// Lets callers read members without a null check: a missing or non-object value becomes a shared
// empty object, whose members all read as fallbacks. The result may refer to the caller's JSON and
// must not outlive it.
const Json& objectOrEmpty(const Json* value) {
    static const Json kEmpty = Json::object();
    return value != nullptr && value->is_object() ? *value : kEmpty;
}

}  // namespace

const Decimal& BybitMappers::fallbackQtyStep() {
    // Built once, on the first call, and from text so that the step is exactly 0.001. The returned
    // reference stays valid between calls.
    static const Decimal kStep = Decimal::fromString("0.001");
    return kStep;
}

bool BybitMappers::isActiveStatus(std::string_view status) {
    return status == "New" || status == "PartiallyFilled" || status == "Untriggered" ||
           status == "Triggered";
}

std::string BybitMappers::positionKey(std::string_view symbol, int positionIdx) {
    return legKey(symbol, positionIdx);
}

// The text wins over the index: "Sell" with index 1 is short. The index decides only when the text
// is neither word, so an empty side is short at index 2 and long at index 0.
PositionSide BybitMappers::side(std::string_view side, int positionIdx) {
    const std::string s = lowered(side);
    if (s == "buy") {
        return PositionSide::long_;
    }
    if (s == "sell") {
        return PositionSide::short_;
    }
    return positionIdx == 2 ? PositionSide::short_ : PositionSide::long_;
}

OrderType BybitMappers::orderType(std::string_view text) {
    const std::string t = lowered(text);
    if (t == "limit") {
        return OrderType::limit;
    }
    if (t == "market") {
        return OrderType::market;
    }
    return OrderType::unknown;
}

std::optional<Position> BybitMappers::position(const Json& map) {
    Decimal size = BybitJson::dec(map, "size");
    if (!size.isPositive()) {
        return std::nullopt;
    }
    std::string symbol = BybitJson::str(map, "symbol");
    if (symbol.empty()) {
        return std::nullopt;
    }
    Position p;
    p.positionIdx = positionIdxOf(map);
    p.markPrice = BybitJson::dec(map, "markPrice");
    auto value = BybitJson::decOrNull(map, "positionValue");
    // A readable positionValue wins even when it is zero; the product stands in only when there is
    // none, so size 2 at mark price 100 gives 200. This needs markPrice to be set already and size
    // not yet moved, which is why size is moved into the position at the end.
    p.notional = value ? std::move(*value) : size * p.markPrice;
    p.side = side(BybitJson::str(map, "side"), p.positionIdx);
    p.avgPrice = BybitJson::decAny(map, {"avgPrice", "entryPrice"});
    p.leverage = BybitJson::dec(map, "leverage", Decimal(1));
    p.unrealisedPnl = BybitJson::decAny(map, {"unrealisedPnl", "unrealizedPnl"});
    p.symbol = std::move(symbol);
    p.size = std::move(size);
    return p;
}

std::vector<Position> BybitMappers::positions(const std::vector<Json>& list) {
    std::vector<Position> out;
    out.reserve(list.size());
    for (const Json& element : list) {
        if (auto p = position(element)) {
            out.push_back(std::move(*p));
        }
    }
    return out;
}

std::optional<OpenOrder> BybitMappers::order(const Json& map) {
    OpenOrder o;
    o.orderId = BybitJson::str(map, "orderId");
    o.symbol = BybitJson::str(map, "symbol");
    if (o.orderId.empty() || o.symbol.empty()) {
        return std::nullopt;
    }
    o.price = positiveOrNone(BybitJson::decOrNull(map, "price"));
    o.triggerPrice = positiveOrNone(BybitJson::decOrNull(map, "triggerPrice"));
    std::string stopKind = BybitJson::str(map, "stopOrderType");
    // Bybit's own examples show plain orders with "UNKNOWN" here: that names no stop kind.
    if (stopKind == "UNKNOWN") {
        stopKind.clear();
    }
    // Either sign is enough: a stop kind without a trigger price is still conditional, while a
    // trigger price of "0" with the kind "UNKNOWN" leaves a plain order. The placeholder must
    // therefore be cleared before this test.
    const bool conditional = o.triggerPrice.has_value() || !stopKind.empty();
    o.side = BybitJson::str(map, "side");
    o.qty = BybitJson::dec(map, "qty");
    o.filled = BybitJson::dec(map, "cumExecQty");
    // A protective kind overrides the flag: "StopLoss" with reduceOnly false or absent still gives
    // a reduce-only order.
    o.reduceOnly = BybitJson::boolean(map, "reduceOnly") || isProtectiveStopKind(stopKind);
    // The exchange's orderType text is consulted for plain orders only; a conditional limit order
    // is reported as conditional.
    o.type = conditional ? OrderType::conditional : orderType(BybitJson::str(map, "orderType"));
    o.positionIdx = positionIdxOf(map);
    return o;
}

std::vector<OpenOrder> BybitMappers::activeOrders(const std::vector<Json>& list) {
    std::vector<OpenOrder> out;
    for (const Json& element : list) {
        // An element without a readable status has an empty one here, which is not active, so it
        // is skipped before mapping.
        if (!isActiveStatus(BybitJson::str(element, "orderStatus"))) {
            continue;
        }
        if (auto o = order(element)) {
            out.push_back(std::move(*o));
        }
    }
    return out;
}

std::optional<Instrument> BybitMappers::instrument(const Json& map) {
    std::string symbol = BybitJson::str(map, "symbol");
    if (symbol.empty()) {
        return std::nullopt;
    }
    const Json& lot = objectOrEmpty(BybitJson::member(map, "lotSizeFilter"));
    const Json& price = objectOrEmpty(BybitJson::member(map, "priceFilter"));
    Instrument i;
    i.symbol = std::move(symbol);
    i.minOrderQty = BybitJson::dec(lot, "minOrderQty");
    i.qtyStep = BybitJson::decAny(lot, {"qtyStep", "basePrecision"});
    // Keeps the step positive, so a missing or zero step is replaced: a minimum quantity of 0.01
    // makes the step 0.01, and without a positive minimum it is 0.001. minOrderQty must be read
    // before this.
    if (!i.qtyStep.isPositive()) {
        i.qtyStep = i.minOrderQty.isPositive() ? i.minOrderQty : fallbackQtyStep();
    }
    i.tickSize = BybitJson::dec(price, "tickSize");
    return i;
}

// Takes the first usable figure in list order. Within an account the USDT coin's equity comes
// first, then its walletBalance, then the account's totalEquity; the next account is looked at
// only when all of these are unreadable. A first account with no USDT coin and a totalEquity of 50
// therefore gives 50, whatever the second one holds.
Decimal BybitMappers::equityUsdt(const std::vector<Json>& list) {
    for (const Json& account : list) {
        const Json* coins = BybitJson::member(account, "coin");
        if (coins != nullptr) {
            for (const Json& coin : BybitJson::asList(*coins)) {
                if (uppered(BybitJson::str(coin, "coin")) != "USDT") {
                    continue;
                }
                auto value = BybitJson::decOrNull(coin, "equity");
                if (!value) {
                    value = BybitJson::decOrNull(coin, "walletBalance");
                }
                // A USDT entry with neither figure does not end the search: the remaining coins
                // and then totalEquity are still tried.
                if (value) {
                    return std::move(*value);
                }
            }
        }
        if (auto total = BybitJson::decOrNull(account, "totalEquity")) {
            return std::move(*total);
        }
    }
    return Decimal();
}

}  // namespace kestrand
