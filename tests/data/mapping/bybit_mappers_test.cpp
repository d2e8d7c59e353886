/*
 * Checks how Bybit JSON records become positions, orders, instruments and an equity figure. The
 * first tests spell out single mapping rules, on literal records or on recorded payloads reached
 * through readPayload and resultList. The parameterized test at the end covers the rest: for each
 * row of kGoldenCases it reads a payload, picks the records by JSON pointer, runs them through
 * mapped and compares the outcome with a stored golden file. With KESTRAND_UPDATE_GOLDEN=1 in the
 * environment the same path writes the golden file and compares nothing, so such a run proves
 * nothing about the mapping.
 */
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "data/bybit/mapping/bybit_json.h"
#include "data/bybit/mapping/bybit_mappers.h"
#include "golden_model.h"
#include "support/decimal_text.h"

using kestrand::BybitJson;
using kestrand::BybitMappers;
using kestrand::Decimal;
using kestrand::Instrument;
using kestrand::OpenOrder;
using kestrand::OrderType;
using kestrand::Position;
using kestrand::PositionSide;
using Json = nlohmann::ordered_json;

namespace {

using kestrand::test::d;

// Recorded exchange answers, each beside the golden file of what it maps to.
std::filesystem::path payloadDir() {
    // The root comes from a build-time macro, not the working directory, so the tests can start
    // from anywhere and a golden rewrite lands beside the payloads it belongs to.
    return std::filesystem::path(KESTRAND_SOURCE_DIR) / "tests" / "data" / "mapping" / "payloads";
}

// Tells a file that cannot be opened (nullopt) from an empty one (an empty string). The empty one
// then fails as "not JSON" in the callers, which points to a different cause.
std::optional<std::string> readText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Reports a problem with ADD_FAILURE and returns a null value, because the fatal gtest macros need
// a function returning void. The calling test therefore goes on and must cope with null.
Json readPayload(std::string_view name) {
    const std::filesystem::path path = payloadDir() / (std::string(name) + ".json");
    const std::optional<std::string> text = readText(path);
    if (!text) {
        ADD_FAILURE() << "cannot read " << path;
        return Json();
    }
    // The last argument turns exceptions off: malformed text comes back as a discarded value,
    // which has to be tested before the payload is used.
    Json payload = Json::parse(*text, nullptr, false);
    if (payload.is_discarded()) {
        ADD_FAILURE() << path << " is not JSON";
        return Json();
    }
    return payload;
}

// The `list` of a REST answer's `result`.
std::vector<Json> resultList(std::string_view payloadName) {
    const Json payload = readPayload(payloadName);
    const Json::json_pointer list("/result/list");
    // Also catches the null value of a failed readPayload, for which contains is false; without
    // this check, at() below would throw. A missing payload thus shows up as two failures, the
    // first naming the cause.
    if (!payload.contains(list)) {
        ADD_FAILURE() << payloadName << " has no /result/list";
        return {};
    }
    return BybitJson::asList(payload.at(list));
}

// payloads/position_list.json, GET /v5/position/list?category=linear&settleCoin=USDT as the
// exchange answers it: a one-way long, a hedge-mode pair with a flat slot, a position
// without positionValue, a record without symbol and a stray non-object element. Every
// field of the result is pinned by the golden file; these are the rules behind it.
TEST(BybitMappers, MapsAPositionListAndDropsFlatAndNamelessLegs) {
    const std::vector<Position> ps = BybitMappers::positions(resultList("position_list"));
    std::vector<std::string> keys;
    for (const Position& p : ps) {
        keys.push_back(p.key());
    }
    // The keys are compared as one list, so a failure prints which legs are missing, extra or out
    // of order. The mapper has to keep the order of the records, since the checks below go by
    // position.
    EXPECT_EQ(keys, (std::vector<std::string>{"BTCUSDT#0", "ETHUSDT#1", "SOLUSDT#2", "XRPUSDT#0",
                                              "ADAUSDT#1"}));
    // Fatal on purpose: with fewer than five legs the indexing below would read past the end of
    // the vector.
    ASSERT_EQ(ps.size(), 5u);

    EXPECT_EQ(ps[0].size, d("0.5"));  // "0.500": exact, whatever the trailing zeros
    EXPECT_EQ(ps[1].side, PositionSide::long_);

    // Empty side: the hedge index decides.
    EXPECT_EQ(ps[2].symbol, "SOLUSDT");
    EXPECT_EQ(ps[2].side, PositionSide::short_);
    EXPECT_EQ(ps[2].leverage, Decimal(1));  // empty leverage reads as 1

    const Position& xrp = ps[3];
    EXPECT_EQ(xrp.side, PositionSide::short_);
    EXPECT_EQ(xrp.notional, Decimal(60000));  // no positionValue: size x mark price
    EXPECT_EQ(xrp.avgPrice, Decimal(0));

    EXPECT_EQ(ps[4].symbol, "ADAUSDT");
    EXPECT_EQ(ps[4].side, PositionSide::long_);
    EXPECT_EQ(ps[4].notional, Decimal(3));
}

// Private stream position pushes use entryPrice and may carry JSON numbers.
TEST(BybitMappers, PositionReadsAlternativeMemberNamesAndNumbers) {
    const auto p = BybitMappers::position(Json::parse(
        R"({"symbol":"BTCUSDT","side":"Sell","size":0.1,"entryPrice":"30100.5","markPrice":30000.3,"unrealizedPnl":"-12.5","positionIdx":"2"})"));
    ASSERT_TRUE(p);
    // The size is a JSON number here, and it must still equal the decimal 0.1 without the tail of
    // a binary double.
    EXPECT_EQ(p->size, d("0.1"));
    EXPECT_EQ(p->avgPrice, d("30100.5"));
    EXPECT_EQ(p->markPrice, d("30000.3"));
    // No positionValue in the record, so the value is derived: 0.1 x 30000.3 = 3000.03.
    EXPECT_EQ(p->notional, d("3000.03"));
    EXPECT_EQ(p->unrealisedPnl, d("-12.5"));
    // The index may arrive as text as well as a number.
    EXPECT_EQ(p->positionIdx, 2);
    EXPECT_EQ(p->side, PositionSide::short_);

    // Records that give no position at all: a negative size, an unreadable one, a missing one, a
    // null symbol and an array in place of an object. Each yields an empty optional, not a
    // position with default values.
    EXPECT_FALSE(BybitMappers::position(Json::parse(R"({"symbol":"BTCUSDT","size":"-1"})")));
    EXPECT_FALSE(BybitMappers::position(Json::parse(R"({"symbol":"BTCUSDT","size":"abc"})")));
    EXPECT_FALSE(BybitMappers::position(Json::parse(R"({"symbol":"BTCUSDT"})")));
    EXPECT_FALSE(BybitMappers::position(Json::parse(R"({"symbol":null,"size":"1"})")));
    EXPECT_FALSE(BybitMappers::position(Json::parse(R"(["symbol","size"])")));
}

// The text wins whenever it names a side, in any letter case: "BUY" is long even with index 2,
// "sell" is short even with index 1. Only an empty or unrecognized text such as "None" leaves it
// to the index, where 2 means short and 0 or 1 long.
TEST(BybitMappers, SideFallsBackOnTheHedgeIndex) {
    struct Case {
        const char* side;
        int idx;
        PositionSide expected;
    };
    const Case cases[] = {
        {"Buy", 0, PositionSide::long_}, {"Sell", 0, PositionSide::short_},
        {"BUY", 2, PositionSide::long_}, {"sell", 1, PositionSide::short_},
        {"", 2, PositionSide::short_},   {"", 1, PositionSide::long_},
        {"", 0, PositionSide::long_},    {"None", 2, PositionSide::short_},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(BybitMappers::side(c.side, c.idx), c.expected) << c.side << " " << c.idx;
    }
}

// Symbol and index together identify a leg, so the two hedge legs of one symbol get different
// keys.
TEST(BybitMappers, PositionKeyIsTheLegKey) {
    EXPECT_EQ(BybitMappers::positionKey("BTCUSDT", 0), "BTCUSDT#0");
    EXPECT_EQ(BybitMappers::positionKey("ETHUSDT", 2), "ETHUSDT#2");
}

// payloads/order_realtime.json, GET /v5/order/realtime?category=linear&settleCoin=USDT,
// trimmed to the members that matter plus a few of the exchange's others. Every field of
// the result is pinned by the golden file; these are the rules behind it.
TEST(BybitMappers, ActiveOrdersKeepsOnlyWorkingOrdersWithIdentity) {
    const std::vector<OpenOrder> os = BybitMappers::activeOrders(resultList("order_realtime"));
    std::vector<std::string> ids;
    for (const OpenOrder& o : os) {
        ids.push_back(o.orderId);
    }
    // Checked as a list for the same reason as the position keys: order and selection show in one
    // message.
    EXPECT_EQ(ids, (std::vector<std::string>{"fd4300ae-7847-404e-b947-b46980a4d140",
                                             "1b7e2c4a-0001", "1b7e2c4a-0002", "1b7e2c4a-0003",
                                             "1b7e2c4a-0008", "1b7e2c4a-0009", "1b7e2c4a-0010"}));
    // Stops the test before the fixed indexes below can run past the end.
    ASSERT_EQ(os.size(), 7u);

    const OpenOrder& limit = os[0];
    EXPECT_EQ(limit.price, d("1600"));
    EXPECT_EQ(limit.triggerPrice, std::nullopt);  // "0.00" is no trigger
    EXPECT_EQ(limit.type, OrderType::limit);
    EXPECT_FALSE(limit.reduceOnly);

    EXPECT_EQ(os[1].filled, d("0.4"));

    // Stop-loss: conditional and reduce-only although the flag says false.
    const OpenOrder& stopLoss = os[2];
    EXPECT_EQ(stopLoss.type, OrderType::conditional);
    EXPECT_TRUE(stopLoss.reduceOnly);
    EXPECT_EQ(stopLoss.price, std::nullopt);
    EXPECT_EQ(stopLoss.triggerPrice, d("27000"));

    // A plain stop entry is conditional but may open a position.
    EXPECT_EQ(os[3].type, OrderType::conditional);
    EXPECT_FALSE(os[3].reduceOnly);
    // Being conditional does not cost an order its limit price; price and trigger price are read
    // independently.
    EXPECT_EQ(os[3].price, d("31050"));

    const OpenOrder& market = os[4];
    EXPECT_EQ(market.type, OrderType::market);
    EXPECT_TRUE(market.reduceOnly);
    // A market order has no price, which is nullopt and not zero. The filled quantity is not
    // optional, so there zero is the plain value.
    EXPECT_EQ(market.price, std::nullopt);
    EXPECT_EQ(market.filled, Decimal(0));
    EXPECT_EQ(market.positionIdx, 2);

    // A trigger price alone makes an order conditional whatever orderType says.
    EXPECT_EQ(os[5].type, OrderType::conditional);
    EXPECT_FALSE(os[5].reduceOnly);

    // An order of a type the mapper does not know stays in the list as unknown. Dropping it would
    // hide a working order.
    EXPECT_EQ(os[6].type, OrderType::unknown);
    EXPECT_EQ(os[6].price, std::nullopt);
    EXPECT_EQ(os[6].triggerPrice, std::nullopt);
}

// The stop kind "UNKNOWN" counts as none. With the trigger price at "0" as well, nothing makes the
// order conditional and orderType decides.
TEST(BybitMappers, UnknownStopKindIsAPlainOrder) {
    const auto o = BybitMappers::order(Json::parse(
        R"({"orderId":"a","symbol":"BTCUSDT","price":"30000","triggerPrice":"0","stopOrderType":"UNKNOWN","orderType":"Limit","qty":"1"})"));
    ASSERT_TRUE(o);
    EXPECT_EQ(o->type, OrderType::limit);
    EXPECT_FALSE(o->reduceOnly);
}

TEST(BybitMappers, OrderIsNotConditionalWithoutTriggerOrStopKind) {
    const auto o = BybitMappers::order(Json::parse(
        R"({"orderId":"a","symbol":"BTCUSDT","price":"0","triggerPrice":"0","stopOrderType":"","orderType":"Limit","qty":"1"})"));
    ASSERT_TRUE(o);
    EXPECT_EQ(o->type, OrderType::limit);
    // A price of "0" means no price, just as a trigger price of "0" means no trigger.
    EXPECT_EQ(o->price, std::nullopt);
    EXPECT_EQ(o->triggerPrice, std::nullopt);

    // The status is not the single-order mapper's concern.
    EXPECT_TRUE(
        BybitMappers::order(Json::parse(R"({"orderId":"a","symbol":"B","orderStatus":"Filled"})")));
    // Identity is what a single order cannot do without: an empty symbol or a missing orderId
    // yields no order, while the missing quantity and price in these records would not.
    EXPECT_FALSE(BybitMappers::order(Json::parse(R"({"orderId":"a","symbol":""})")));
    EXPECT_FALSE(BybitMappers::order(Json::parse(R"({"symbol":"BTCUSDT"})")));
    // Numeric ids are read through their text.
    EXPECT_EQ(
        BybitMappers::order(Json::parse(R"({"orderId":1234567,"symbol":"BTCUSDT"})"))->orderId,
        "1234567");
}

TEST(BybitMappers, EveryProtectiveStopKindIsReduceOnly) {
    for (const char* kind :
         {"TakeProfit", "StopLoss", "TrailingStop", "PartialTakeProfit", "PartialStopLoss",
          "MmRateClose", "tpslOrder", "OcoOrder", "BidirectionalTpslOrder"}) {
        // The flag is explicitly false, so a true result can only come from the stop kind. The id
        // and symbol are there because order() returns nothing without them and the result is
        // dereferenced unchecked.
        Json m = Json::parse(R"({"orderId":"a","symbol":"BTCUSDT","reduceOnly":false})");
        m["stopOrderType"] = kind;
        EXPECT_TRUE(BybitMappers::order(m)->reduceOnly) << kind;
    }
    // "Stop" is a plain entry stop, which may open a position. "stoploss" shows that stop kinds
    // are matched with exact letter case, unlike the side.
    for (const char* kind : {"Stop", "stoploss", "UNKNOWN"}) {
        Json m = Json::parse(R"({"orderId":"a","symbol":"BTCUSDT","reduceOnly":false})");
        m["stopOrderType"] = kind;
        EXPECT_FALSE(BybitMappers::order(m)->reduceOnly) << kind;
    }
}

TEST(BybitMappers, StatusAndOrderTypeNames) {
    for (const char* s : {"New", "PartiallyFilled", "Untriggered", "Triggered"}) {
        EXPECT_TRUE(BybitMappers::isActiveStatus(s)) << s;
    }
    // Statuses are matched whole and case-sensitively: "new" is not "New", and
    // "PartiallyFilledCanceled" must not pass because it starts like an active status.
    for (const char* s : {"Filled", "Cancelled", "Rejected", "Deactivated",
                          "PartiallyFilledCanceled", "new", "", "Created"}) {
        EXPECT_FALSE(BybitMappers::isActiveStatus(s)) << s;
    }
    // Order types ignore letter case, in contrast to statuses. A name that merely contains a known
    // type, such as "StopLimit", is unknown.
    EXPECT_EQ(BybitMappers::orderType("Limit"), OrderType::limit);
    EXPECT_EQ(BybitMappers::orderType("MARKET"), OrderType::market);
    EXPECT_EQ(BybitMappers::orderType(""), OrderType::unknown);
    EXPECT_EQ(BybitMappers::orderType("StopLimit"), OrderType::unknown);
}

// payloads/instruments_info.json, GET /v5/market/instruments-info?category=linear
TEST(BybitMappers, InstrumentsTakeTheirStepFromTheLotFilter) {
    std::vector<Instrument> out;
    for (const Json& element : resultList("instruments_info")) {
        // The single-record mapper may return nothing, and such elements are left out of the
        // comparison list.
        if (auto i = BybitMappers::instrument(element)) {
            out.push_back(*i);
        }
    }
    // Members are symbol, quantity step, minimum order quantity and tick size. SPOTLIKE has a step
    // that differs from its minimum, which proves that the minimum is used only when the step is
    // missing or zero. For NEWUSDT both are zero or absent, and the step becomes 0.001 so that it
    // is never zero here.
    const std::vector<Instrument> expected{
        {"BTCUSDT", d("0.001"), d("0.001"), d("0.1")},
        {"ETHUSDT", d("0.01"), d("0.01"), d("0.01")},  // step 0: the minimum quantity
        {"NEWUSDT", d("0.001"), d("0"), d("0")},       // nothing known: the fallback step
        {"SPOTLIKE", d("0.000001"), d("0.000048"), d("0")},
        {"NUMUSDT", d("10"), d("10"), d("0.0001")},
    };
    EXPECT_EQ(out, expected);
}

TEST(BybitMappers, EquityPrefersTheUsdtCoinThenTheAccountTotal) {
    // payloads/wallet_balance.json, GET /v5/account/wallet-balance?accountType=UNIFIED
    EXPECT_EQ(BybitMappers::equityUsdt(resultList("wallet_balance")), d("1234.5678"));

    struct Case {
        const char* list;
        Decimal expected;
    };
    // The search order, row by row: the USDT coin's equity, then its walletBalance (12.5), then
    // the account's totalEquity (100), then zero. The coin name ignores letter case, and "coin"
    // may be something other than an array (55). A first account without a usable figure does not
    // end the search (9), elements that are not objects are skipped (0.1), and an unreadable
    // equity with no total gives 0.
    const Case cases[] = {
        {R"([{"coin":[{"coin":"USDT","equity":"","walletBalance":"12.5"}]}])", d("12.5")},
        {R"([{"coin":[{"coin":"BTC","equity":"1"}],"totalEquity":"100"}])", d("100")},
        {R"([])", d("0")},
        {R"([{"coin":[{"coin":"usdt","equity":"7"}]}])", d("7")},
        {R"([{"coin":"USDT","totalEquity":"55"}])", d("55")},
        {R"([{"coin":[{"coin":"USDT","equity":"","walletBalance":""}],"totalEquity":"8"}])",
         d("8")},
        {R"([{"coin":[{"coin":"USDT"}]},{"coin":[{"coin":"USDT","equity":"9"}]}])", d("9")},
        {R"([{"coin":[5,"x",{"coin":"USDT","equity":0.1}]}])", d("0.1")},
        {R"([{"coin":[{"coin":"USDT","equity":"abc"}]}])", d("0")},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(BybitMappers::equityUsdt(BybitJson::asList(Json::parse(c.list))), c.expected)
            << c.list;
    }
}

// Structurally wrong input of every kind still maps without throwing.
TEST(BybitMappers, HostileRecordsNeverThrow) {
    // Valid JSON of the wrong shape or size: values that are not objects, members of the wrong
    // type, and numbers too large for a decimal or an int. The texts must stay parseable, since
    // Json::parse below throws on bad syntax and would end the test.
    const char* records[] = {
        "null",
        "[]",
        "\"x\"",
        "1e308",
        "{}",
        R"({"symbol":{"a":1},"size":[1],"orderId":true,"lotSizeFilter":[],"coin":{}})",
        R"({"symbol":"X","size":"1e4000","markPrice":"1e4000","positionIdx":1e300,"orderId":"o","qty":"-5"})",
        R"({"symbol":"X","size":18446744073709551615,"markPrice":1.7976931348623157e308,"positionIdx":"99999999999"})",
    };
    for (const char* text : records) {
        const Json m = Json::parse(text);
        // The results are ignored; only the absence of an exception counts. The mappers that take
        // a list get the record as its single element.
        EXPECT_NO_THROW(BybitMappers::position(m)) << text;
        EXPECT_NO_THROW(BybitMappers::order(m)) << text;
        EXPECT_NO_THROW(BybitMappers::instrument(m)) << text;
        EXPECT_NO_THROW(BybitMappers::positions({m})) << text;
        EXPECT_NO_THROW(BybitMappers::activeOrders({m})) << text;
        EXPECT_NO_THROW(BybitMappers::equityUsdt({m})) << text;
    }
    // An index that does not fit an int reads as the one-way index.
    const auto p = BybitMappers::position(
        Json::parse(R"({"symbol":"X","size":"1","positionIdx":"99999999999"})"));
    // The position itself is kept. Only the index falls back, so a strange index cannot make an
    // open position disappear.
    ASSERT_TRUE(p);
    EXPECT_EQ(p->positionIdx, 0);
}

// Every recorded payload mapped and compared with its golden file, <name>.expected.json
// beside it. KESTRAND_UPDATE_GOLDEN=1 rewrites the golden files instead; check the
// rewritten values against the mapping rules before committing them.
enum class Mapper { positions, activeOrders, instruments, equityUsdt };

// One golden comparison. The payload name serves three times: for the input file, for the golden
// file and as the name of the generated test.
struct GoldenCase {
    const char* payload;  // file name without ".json"
    const char* list;     // JSON pointer to the records inside the payload
    Mapper mapper;
};

// Found by gtest through argument-dependent lookup, so it has to stay in the namespace of
// GoldenCase. Without it a failure would print the raw bytes of the struct.
void PrintTo(const GoldenCase& c, std::ostream* out) {
    *out << c.payload;
}

// The pointer is part of the case because not every payload nests its records alike: "/data" for
// the stream push, "/list" for edge_orders. A new row needs a golden file, which an update run
// creates.
const GoldenCase kGoldenCases[] = {
    {"position_list", "/result/list", Mapper::positions},
    {"stream_position", "/data", Mapper::positions},
    {"order_realtime", "/result/list", Mapper::activeOrders},
    {"instruments_info", "/result/list", Mapper::instruments},
    {"wallet_balance", "/result/list", Mapper::equityUsdt},
    // Answers of the exchange simulator, as the program receives them.
    {"sim_position_list", "/result/list", Mapper::positions},
    {"sim_order_realtime", "/result/list", Mapper::activeOrders},
    {"sim_instruments_info", "/result/list", Mapper::instruments},
    {"sim_wallet_balance", "/result/list", Mapper::equityUsdt},
    // Hand-made records at the edges of every reader's rules.
    {"edge_positions", "/result/list", Mapper::positions},
    {"edge_orders", "/list", Mapper::activeOrders},
    {"edge_instruments", "/result/list", Mapper::instruments},
    {"edge_wallet", "/result/list", Mapper::equityUsdt},
};

// Wraps each result in an object with one named member, so that paths in a diff start with what
// was mapped, as in "/positions/2/side".
Json mapped(Mapper mapper, const std::vector<Json>& list) {
    using kestrand::test::goldenJson;
    switch (mapper) {
        case Mapper::positions:
            return {{"positions", goldenJson(BybitMappers::positions(list))}};
        case Mapper::activeOrders:
            return {{"orders", goldenJson(BybitMappers::activeOrders(list))}};
        // Instruments are mapped one record at a time, so the loop that drops rejected records is
        // here and not in the mapper.
        case Mapper::instruments: {
            std::vector<Instrument> out;
            for (const Json& element : list) {
                if (auto i = BybitMappers::instrument(element)) {
                    out.push_back(std::move(*i));
                }
            }
            return {{"instruments", goldenJson(out)}};
        }
        case Mapper::equityUsdt:
            return {{"equityUsdt", goldenJson(BybitMappers::equityUsdt(list))}};
    }
    // Reached only by a value outside the enumeration, as each enumerator returns above.
    return nullptr;
}

// Only the exact value "1" switches to writing; "0", "true" or an empty value still compares.
bool updatingGolden() {
    const char* flag = std::getenv("KESTRAND_UPDATE_GOLDEN");
    return flag != nullptr && std::string_view(flag) == "1";
}

void writeGolden(const std::filesystem::path& path, const Json& value) {
    // Written beside the target and renamed afterwards, so an interrupted or failed write leaves
    // the old golden file whole.
    const std::filesystem::path tmp = path.string() + ".tmp";
    {
        // The inner block closes the stream before the rename, which some platforms refuse for an
        // open file. Binary mode keeps the line ends the same everywhere.
        std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
        out << value.dump(2) << "\n";
        // Flushing here brings a write error to light before the rename. The assertion returns
        // from this function, so the rename is skipped.
        ASSERT_TRUE(out.flush()) << "cannot write " << tmp;
    }
    std::filesystem::rename(tmp, path);
}

class BybitMappersGolden : public ::testing::TestWithParam<GoldenCase> {};

TEST_P(BybitMappersGolden, MapsLikeTheGoldenFile) {
    const GoldenCase& c = GetParam();
    const Json payload = readPayload(c.payload);
    const Json::json_pointer listPointer(c.list);
    // Fatal, because at() in the next statement would throw on a missing path, also when the
    // payload could not be read at all.
    ASSERT_TRUE(payload.contains(listPointer)) << c.payload << " has no " << c.list;
    const Json actual = mapped(c.mapper, BybitJson::asList(payload.at(listPointer)));

    const std::filesystem::path goldenPath =
        payloadDir() / (std::string(c.payload) + ".expected.json");
    // Comes before the golden file is read, so a new payload that has none yet can get its first
    // one.
    if (updatingGolden()) {
        writeGolden(goldenPath, actual);
        std::cout << "rewrote " << goldenPath.string() << "\n";
        return;
    }
    const std::optional<std::string> text = readText(goldenPath);
    if (!text) {
        FAIL() << "no golden file " << goldenPath << "; KESTRAND_UPDATE_GOLDEN=1 writes it";
    }
    // Parsed into the same ordered type as the mapped value, which keeps the member order of the
    // file.
    const Json expected = Json::parse(*text, nullptr, false);
    ASSERT_FALSE(expected.is_discarded()) << goldenPath << " is not JSON";
    // Objects of ordered_json are equal only with their members in the same order, so a reordered
    // field fails too. EXPECT_TRUE is used so that the message is the short diff and not two
    // complete dumps.
    EXPECT_TRUE(expected == actual)
        << c.payload << " maps differently from " << goldenPath.filename() << ":\n"
        << kestrand::test::goldenDiff(expected, actual)
        << "(KESTRAND_UPDATE_GOLDEN=1 rewrites it, once the new values are checked)";
}

// The payload names become test name suffixes, so they must be unique and consist of letters,
// digits and underscores, or gtest rejects them.
INSTANTIATE_TEST_SUITE_P(Payloads, BybitMappersGolden, ::testing::ValuesIn(kGoldenCases),
                         [](const ::testing::TestParamInfo<GoldenCase>& info) {
                             return std::string(info.param.payload);
                         });

}  // namespace
