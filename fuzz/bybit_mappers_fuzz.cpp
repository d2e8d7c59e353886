// The tolerant Bybit readers (BybitJson) and record mappers (BybitMappers) on any JSON
// text: a whole REST answer, a bare list or a single record.
//
// Promises checked: nothing throws; a position always has a size above zero and a
// symbol; an order always has an id and a symbol, a positive price and trigger price when
// it has them, and is conditional exactly when it has a trigger price or a stop kind; an
// instrument always has a symbol and a positive quantity step; lists keep their order and
// drop exactly the records without identity (or, for orders, without an active status);
// each member reader follows its rule for every member of every record.

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "data/bybit/mapping/bybit_json.h"
#include "data/bybit/mapping/bybit_mappers.h"
#include "support/fuzz_check.h"

namespace {

using Json = nlohmann::ordered_json;
using kestrand::BybitJson;
using kestrand::BybitMappers;
using kestrand::Decimal;
using kestrand::fuzz::printable;

// The default error handler throws on invalid UTF-8; replacing the bad bytes lets a failure
// message be built for such a value too.
std::string shown(const Json& value) {
    return printable(value.dump(-1, ' ', false, Json::error_handler_t::replace));
}

// Changes ASCII letters only and ignores the locale, so other bytes of a UTF-8 text stay as they
// are.
std::string lower(std::string s) {
    for (char& c : s) {
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    }
    return s;
}

// Text made only of blanks becomes empty. For two spaces, "12" and a newline, a is 2 and the last
// non-blank is at 3, so 2 characters are kept.
std::string trim(const std::string& s) {
    const char* blanks = " \t\n\r\f\v";
    const size_t a = s.find_first_not_of(blanks);
    if (a == std::string::npos)
        return {};
    return s.substr(a, s.find_last_not_of(blanks) - a + 1);
}

// One member through every reader, against each reader's rule.
void checkReaders(const Json& map, const std::string& key) {
    const auto it = map.find(key);
    // find gives end() for a value that is no object, so arrays, numbers and texts count as having
    // no members. A null member is treated like a missing one.
    const bool absent = it == map.end() || it->is_null();
    const std::string what = " for member " + printable(key) + " of " + shown(map);

    const std::string s = BybitJson::str(map, key, "FALLBACK");
    if (absent) {
        FUZZ_CHECK(s == "FALLBACK", "str of an absent member" + what);
        // boolean is tried with both fallbacks, so a reader that returned a constant would fail
        // one of them.
        FUZZ_CHECK(!BybitJson::decOrNull(map, key) && BybitJson::integer(map, key, -7) == -7 &&
                       BybitJson::boolean(map, key, true) && !BybitJson::boolean(map, key, false),
                   "an absent member did not give the fallbacks" + what);
        return;
    }
    const Json& v = *it;
    if (v.is_string()) {
        const std::string& text = v.get_ref<const std::string&>();
        // An empty text counts as not given and yields the fallback, unlike a text of blanks,
        // which str returns unchanged.
        FUZZ_CHECK(s == (text.empty() ? "FALLBACK" : text), "str of a text member" + what);
    } else if (v.is_boolean()) {
        FUZZ_CHECK(s == (v.get<bool>() ? "true" : "false"), "str of a boolean" + what);
    } else {
        FUZZ_CHECK(!s.empty() && s != "FALLBACK", "str of a number or container is empty" + what);
    }

    const std::optional<Decimal> d = BybitJson::decOrNull(map, key);
    if (v.is_number_integer()) {
        // Values above the signed 64-bit maximum, such as 9223372036854775808, exist only as
        // unsigned, so each kind is read through its own type to compare without loss.
        const Decimal exact = v.is_number_unsigned() ? Decimal(v.get<std::uint64_t>())
                                                     : Decimal(v.get<std::int64_t>());
        FUZZ_CHECK(d && *d == exact, "decOrNull of an integer is not exact" + what);
    } else if (v.is_number_float()) {
        const double x = v.get<double>();
        // A finite number must convert back to the very same double; one that is not finite must
        // give no value.
        FUZZ_CHECK(std::isfinite(x) ? d && d->toDouble() == x : !d,
                   "decOrNull of a JSON number" + what);
    } else if (v.is_string()) {
        const std::string t = trim(v.get_ref<const std::string&>());
        // Blank text and text that Decimal::parse refuses both mean no value; surrounding blanks
        // do not matter.
        FUZZ_CHECK(d == (t.empty() ? std::nullopt : Decimal::parse(t)),
                   "decOrNull of a text member" + what);
    }
    FUZZ_CHECK(BybitJson::dec(map, key, Decimal(-3)) == d.value_or(Decimal(-3)),
               "dec is not decOrNull or the fallback" + what);
    // With the first key known to be missing, decAny must move on to the second and give what that
    // key gives alone, or the fallback.
    if (!map.contains("\x01"
                      "none")) {
        FUZZ_CHECK(BybitJson::decAny(map,
                                     {"\x01"
                                      "none",
                                      key},
                                     Decimal(-3)) == d.value_or(Decimal(-3)),
                   "decAny skipped an absent key wrongly" + what);
    }

    const std::int64_t n = BybitJson::integer(map, key, -7);
    if (v.is_number_integer() && !v.is_number_unsigned()) {
        FUZZ_CHECK(n == v.get<std::int64_t>(), "integer of a JSON integer" + what);
    } else if (v.is_number_float()) {
        const double t = std::trunc(v.get<double>());
        // Casting a double outside the 64-bit range is undefined, so the comparison stops at
        // 9.0e18, below the maximum of about 9.22e18. Within it, -2.7 must give -2.
        if (std::isfinite(t) && std::fabs(t) < 9.0e18) {
            FUZZ_CHECK(n == static_cast<std::int64_t>(t),
                       "integer of a JSON number is not truncated" + what);
        }
    } else if (v.is_string()) {
        const std::string t = trim(v.get_ref<const std::string&>());
        // At most 18 characters, sign included, cannot overflow stoll. "+12" qualifies and must
        // give 12; a lone "-" fails the last test because no digit follows.
        const bool plain = !t.empty() && t.size() <= 18 &&
                           std::all_of(t.begin() + ((t[0] == '-' || t[0] == '+') ? 1 : 0), t.end(),
                                       [](char c) { return c >= '0' && c <= '9'; }) &&
                           t.size() > ((t[0] == '-' || t[0] == '+') ? 1u : 0u);
        if (plain) {
            FUZZ_CHECK(n == std::stoll(t), "integer of an integer text" + what);
        } else if (t.empty() || t.find_first_not_of("+-0123456789") != std::string::npos) {
            // Empty text, or text with a character other than signs and digits, such as "12.5",
            // must give the fallback. Texts like "1-2" or very long digit runs are not compared.
            FUZZ_CHECK(n == -7, "integer of a text that is no integer" + what);
        }
    }

    const bool b = BybitJson::boolean(map, key, true);
    if (v.is_boolean()) {
        FUZZ_CHECK(b == v.get<bool>(), "boolean of a boolean" + what);
    } else {
        const std::string text = lower(BybitJson::textOf(v));
        // The fallback passed is true, so empty text reads as true. "TRUE" and "1" also do, while
        // any other text, such as "yes", is false and does not fall back.
        FUZZ_CHECK(b == (text.empty() || text == "true" || text == "1"),
                   "boolean of a non-boolean" + what);
    }
}

// The match is exact and case-sensitive. checkRecord requires an order with one of these stop
// kinds to be reduce-only, whatever the record itself says.
bool isProtective(const std::string& kind) {
    static const std::vector<std::string> kinds{
        "TakeProfit",  "StopLoss",  "TrailingStop", "PartialTakeProfit",     "PartialStopLoss",
        "MmRateClose", "tpslOrder", "OcoOrder",     "BidirectionalTpslOrder"};
    return std::find(kinds.begin(), kinds.end(), kind) != kinds.end();
}

// Tries the same value as a position, an order and an instrument, and derives each expected result
// through the BybitJson readers. The value may be any JSON, so the mappers must also cope with
// arrays and plain numbers.
void checkRecord(const Json& m) {
    const std::string what = " for " + shown(m);

    const auto p = BybitMappers::position(m);
    const Decimal size = BybitJson::dec(m, "size");
    const std::string symbol = BybitJson::str(m, "symbol");
    FUZZ_CHECK(p.has_value() == (size.isPositive() && !symbol.empty()),
               "position kept or dropped wrongly" + what);
    if (p) {
        FUZZ_CHECK(p->size.isPositive() && p->size == size, "position size" + what);
        FUZZ_CHECK(!p->symbol.empty() && p->symbol == symbol, "position symbol" + what);
        // A given positionValue wins, even when it is zero; otherwise size 2 at mark price 100
        // must give 200.
        const auto value = BybitJson::decOrNull(m, "positionValue");
        FUZZ_CHECK(p->notional == (value ? *value : p->size * p->markPrice),
                   "position notional" + what);
        // The side text decides first, in any letter case. Only when it is neither buy nor sell
        // does the index matter: 2 means short, anything else long.
        const std::string side = lower(BybitJson::str(m, "side"));
        const auto expected = side == "buy"         ? kestrand::PositionSide::long_
                              : side == "sell"      ? kestrand::PositionSide::short_
                              : p->positionIdx == 2 ? kestrand::PositionSide::short_
                                                    : kestrand::PositionSide::long_;
        FUZZ_CHECK(p->side == expected, "position side" + what);
        FUZZ_CHECK(p->leverage == BybitJson::dec(m, "leverage", Decimal(1)),
                   "position leverage" + what);
        FUZZ_CHECK(p->key() == BybitMappers::positionKey(p->symbol, p->positionIdx),
                   "position key" + what);
    }

    const auto o = BybitMappers::order(m);
    // Order status plays no part here: a filled or cancelled order still maps, and only
    // activeOrders filters by status.
    const bool identified = !BybitJson::str(m, "orderId").empty() && !symbol.empty();
    FUZZ_CHECK(o.has_value() == identified, "order kept or dropped wrongly" + what);
    if (o) {
        FUZZ_CHECK(!o->orderId.empty() && !o->symbol.empty(), "order without id or symbol" + what);
        // A price of "0" must come out as no price, not as a price of zero.
        FUZZ_CHECK(!o->price || o->price->isPositive(), "order price not positive" + what);
        FUZZ_CHECK(!o->triggerPrice || o->triggerPrice->isPositive(),
                   "order trigger price not positive" + what);
        std::string stopKind = BybitJson::str(m, "stopOrderType");
        if (stopKind == "UNKNOWN") {
            stopKind.clear();  // Bybit writes it on plain orders: no stop kind
        }
        const bool conditional = o->triggerPrice.has_value() || !stopKind.empty();
        FUZZ_CHECK((o->type == kestrand::OrderType::conditional) == conditional,
                   "order conditional" + what);
        if (isProtective(stopKind)) {
            FUZZ_CHECK(o->reduceOnly, "protective order not reduce-only" + what);
        }
        FUZZ_CHECK(
            o->qty == BybitJson::dec(m, "qty") && o->filled == BybitJson::dec(m, "cumExecQty"),
            "order quantities" + what);
    }

    const auto i = BybitMappers::instrument(m);
    FUZZ_CHECK(i.has_value() == !symbol.empty(), "instrument kept or dropped wrongly" + what);
    if (i) {
        FUZZ_CHECK(!i->symbol.empty(), "instrument without symbol" + what);
        // This holds even for a record whose step is missing, zero or negative.
        FUZZ_CHECK(i->qtyStep.isPositive(), "instrument quantity step not positive" + what);
    }

    if (m.is_object()) {
        for (const auto& [key, value] : m.items()) {
            checkReaders(m, key);
        }
    }
    // Runs the absent-member rules on values without members too. The literal is split because a
    // and b are hex digits and would otherwise be read as part of the escape.
    checkReaders(m,
                 "\x01"
                 "absent");
}

// An independent version of the equity rule. The first USDT coin with a usable equity, or else
// walletBalance, wins; failing that, the account's totalEquity, then the next account, and finally
// zero. With an empty equity, walletBalance "50" and totalEquity "70", the result is 50.
Decimal expectedEquity(const std::vector<Json>& list) {
    for (const Json& account : list) {
        const auto coins = account.find("coin");
        if (coins != account.end() && coins->is_array()) {
            for (const Json& coin : *coins) {
                if (!coin.is_object())
                    continue;
                std::string name = BybitJson::str(coin, "coin");
                std::transform(name.begin(), name.end(), name.begin(), [](char c) {
                    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
                });
                if (name != "USDT")
                    continue;
                if (auto v = BybitJson::decOrNull(coin, "equity"))
                    return *v;
                if (auto v = BybitJson::decOrNull(coin, "walletBalance"))
                    return *v;
            }
        }
        if (auto total = BybitJson::decOrNull(account, "totalEquity"))
            return *total;
    }
    return Decimal();
}

void checkList(const Json& value) {
    const std::vector<Json> list = BybitJson::asList(value);
    // For a value that is no array the count stays 0, so asList must return an empty list.
    size_t objects = 0;
    if (value.is_array()) {
        for (const Json& e : value)
            objects += e.is_object() ? 1 : 0;
    }
    FUZZ_CHECK(list.size() == objects,
               "asList kept something else than the objects of " + shown(value));

    std::vector<kestrand::Position> expectedPositions;
    std::vector<kestrand::OpenOrder> expectedOrders;
    // Expected lists are built one element at a time in input order, so comparing them whole
    // reveals a record that was moved, lost or repeated.
    for (const Json& m : list) {
        checkRecord(m);
        if (auto p = BybitMappers::position(m))
            expectedPositions.push_back(*p);
        if (BybitMappers::isActiveStatus(BybitJson::str(m, "orderStatus"))) {
            if (auto o = BybitMappers::order(m))
                expectedOrders.push_back(*o);
        }
    }
    FUZZ_CHECK(BybitMappers::positions(list) == expectedPositions,
               "positions differs from position per element");
    FUZZ_CHECK(BybitMappers::activeOrders(list) == expectedOrders,
               "activeOrders differs from order per active element");
    FUZZ_CHECK(BybitMappers::equityUsdt(list) == expectedEquity(list),
               "equityUsdt for " + shown(value));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Parsing without exceptions marks bad input as discarded, and such input ends the run early
    // because the readers work on parsed JSON.
    const Json json = Json::parse(data, data + size, nullptr, false);
    if (json.is_discarded()) {
        return 0;
    }
    try {
        checkList(json);
        checkRecord(json);
        if (json.is_object()) {
            // Offers a single record as a list of one, then looks one level down for arrays and
            // for objects holding a "list", the shape of a REST answer.
            checkList(Json::array({json}));
            for (const auto& [key, value] : json.items()) {
                if (value.is_array()) {
                    checkList(value);
                } else if (value.is_object()) {
                    if (const auto list = value.find("list"); list != value.end()) {
                        checkList(*list);
                    }
                }
            }
        }
    } catch (const std::exception& e) {
        // Turns an exception, including those of the JSON library, into a failed check that
        // carries its message.
        FUZZ_CHECK(false, std::string("a reader or mapper threw: ") + e.what());
    }
    return 0;
}
