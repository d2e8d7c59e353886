#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "data/bybit/mapping/bybit_json.h"
#include "data/bybit/mapping/bybit_mappers.h"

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

Decimal d(const char* text) {
    return Decimal::fromString(text);
}

std::vector<Json> resultList(const char* response) {
    return BybitJson::asList(Json::parse(response)["result"]["list"]);
}

// GET /v5/position/list?category=linear&settleCoin=USDT as the exchange answers it: a
// one-way long, a hedge-mode pair with a flat slot, a position without positionValue,
// a record without symbol and a stray non-object element.
constexpr const char* kPositionList =
    R"({"retCode":0,"retMsg":"OK","result":{"nextPageCursor":"","category":"linear","list":[
 {"positionIdx":0,"riskId":1,"riskLimitValue":"2000000","symbol":"BTCUSDT","side":"Buy","size":"0.500","avgPrice":"29500.5","positionValue":"14750.25","tradeMode":0,"positionStatus":"Normal","autoAddMargin":0,"adlRankIndicator":2,"leverage":"10","positionBalance":"1475.2","markPrice":"30000.10","liqPrice":"26700","bustPrice":"","positionMM":"73.75","positionIM":"1475.03","tpslMode":"Full","takeProfit":"0","stopLoss":"0","trailingStop":"0","unrealisedPnl":"249.8","curRealisedPnl":"-8.11","cumRealisedPnl":"-120.3","seq":7001,"isReduceOnly":false,"createdTime":"1676538056258","updatedTime":"1697673600012"},
 {"positionIdx":1,"riskId":11,"symbol":"ETHUSDT","side":"Buy","size":"3.00","avgPrice":"1610.2","positionValue":"4830.6","leverage":"5","markPrice":"1620","unrealisedPnl":"29.4","positionStatus":"Normal"},
 {"positionIdx":2,"riskId":11,"symbol":"ETHUSDT","side":"","size":"0","avgPrice":"0","positionValue":"","leverage":"5","markPrice":"1620","unrealisedPnl":"","positionStatus":"Normal"},
 {"positionIdx":2,"symbol":"SOLUSDT","side":"","size":"40","avgPrice":"21.5","positionValue":"860","leverage":"","markPrice":"21.25","unrealisedPnl":"10"},
 {"positionIdx":0,"symbol":"XRPUSDT","side":"Sell","size":"2","avgPrice":"","markPrice":"30000","leverage":"3","unrealisedPnl":"-4"},
 {"positionIdx":0,"symbol":"","side":"Buy","size":"1","markPrice":"100"},
 "garbage",
 {"positionIdx":1,"symbol":"ADAUSDT","side":"","size":"12","markPrice":"0.25"}
]},"retExtInfo":{},"time":1697673600100})";

TEST(BybitMappers, MapsAPositionListAndDropsFlatAndNamelessLegs) {
    const std::vector<Position> ps = BybitMappers::positions(resultList(kPositionList));
    ASSERT_EQ(ps.size(), 5u);

    const Position& btc = ps[0];
    EXPECT_EQ(btc.symbol, "BTCUSDT");
    EXPECT_EQ(btc.side, PositionSide::long_);
    EXPECT_EQ(btc.size, d("0.5"));
    EXPECT_EQ(btc.avgPrice, d("29500.5"));
    EXPECT_EQ(btc.markPrice, d("30000.1"));
    EXPECT_EQ(btc.notional, d("14750.25"));
    EXPECT_EQ(btc.leverage, Decimal(10));
    EXPECT_EQ(btc.unrealisedPnl, d("249.8"));
    EXPECT_EQ(btc.positionIdx, 0);

    EXPECT_EQ(ps[1].symbol, "ETHUSDT");
    EXPECT_EQ(ps[1].positionIdx, 1);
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
    EXPECT_EQ(p->size, d("0.1"));
    EXPECT_EQ(p->avgPrice, d("30100.5"));
    EXPECT_EQ(p->markPrice, d("30000.3"));
    EXPECT_EQ(p->notional, d("3000.03"));
    EXPECT_EQ(p->unrealisedPnl, d("-12.5"));
    EXPECT_EQ(p->positionIdx, 2);
    EXPECT_EQ(p->side, PositionSide::short_);

    EXPECT_FALSE(BybitMappers::position(Json::parse(R"({"symbol":"BTCUSDT","size":"-1"})")));
    EXPECT_FALSE(BybitMappers::position(Json::parse(R"({"symbol":"BTCUSDT","size":"abc"})")));
    EXPECT_FALSE(BybitMappers::position(Json::parse(R"({"symbol":"BTCUSDT"})")));
    EXPECT_FALSE(BybitMappers::position(Json::parse(R"({"symbol":null,"size":"1"})")));
    EXPECT_FALSE(BybitMappers::position(Json::parse(R"(["symbol","size"])")));
}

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

TEST(BybitMappers, PositionKeyIsTheLegKey) {
    EXPECT_EQ(BybitMappers::positionKey("BTCUSDT", 0), "BTCUSDT#0");
    EXPECT_EQ(BybitMappers::positionKey("ETHUSDT", 2), "ETHUSDT#2");
}

// GET /v5/order/realtime?category=linear&settleCoin=USDT, trimmed to the members that
// matter plus a few of the exchange's others.
constexpr const char* kOrderList =
    R"({"retCode":0,"retMsg":"OK","result":{"nextPageCursor":"","category":"linear","list":[
 {"orderId":"fd4300ae-7847-404e-b947-b46980a4d140","orderLinkId":"test-000005","blockTradeId":"","symbol":"ETHUSDT","price":"1600.00","qty":"0.10","side":"Buy","isLeverage":"","positionIdx":1,"orderStatus":"New","cancelType":"UNKNOWN","rejectReason":"EC_NoError","avgPrice":"0","leavesQty":"0.10","leavesValue":"160","cumExecQty":"0.00","cumExecValue":"0","cumExecFee":"0","timeInForce":"GTC","orderType":"Limit","stopOrderType":"","orderIv":"","triggerPrice":"0.00","takeProfit":"2500.00","stopLoss":"1500.00","tpTriggerBy":"LastPrice","slTriggerBy":"LastPrice","triggerDirection":0,"triggerBy":"UNKNOWN","lastPriceOnCreated":"","reduceOnly":false,"closeOnTrigger":false,"smpType":"None","smpGroup":0,"smpOrderId":"","tpslMode":"Full","createdTime":"1684738540559","updatedTime":"1684738540561"},
 {"orderId":"1b7e2c4a-0001","symbol":"BTCUSDT","price":"30500","qty":"1","side":"Sell","positionIdx":0,"orderStatus":"PartiallyFilled","cumExecQty":"0.4","orderType":"Limit","stopOrderType":"","triggerPrice":"0","reduceOnly":false},
 {"orderId":"1b7e2c4a-0002","symbol":"BTCUSDT","price":"0","qty":"0.2","side":"Buy","positionIdx":0,"orderStatus":"Untriggered","cumExecQty":"0","orderType":"Market","stopOrderType":"StopLoss","triggerPrice":"27000","reduceOnly":false},
 {"orderId":"1b7e2c4a-0003","symbol":"BTCUSDT","price":"31050","qty":"0.3","side":"Buy","positionIdx":0,"orderStatus":"Untriggered","cumExecQty":"0","orderType":"Limit","stopOrderType":"Stop","triggerPrice":"31000","reduceOnly":false},
 {"orderId":"1b7e2c4a-0004","symbol":"BTCUSDT","price":"29000","qty":"0.05","side":"Buy","positionIdx":0,"orderStatus":"Filled","cumExecQty":"0.05","orderType":"Limit","stopOrderType":"","triggerPrice":"0"},
 {"orderId":"1b7e2c4a-0005","symbol":"BTCUSDT","price":"29000","qty":"0.05","side":"Buy","positionIdx":0,"orderStatus":"PartiallyFilledCanceled","cumExecQty":"0.01","orderType":"Limit"},
 {"orderId":"1b7e2c4a-0006","symbol":"BTCUSDT","price":"29000","qty":"0.05","side":"Buy","positionIdx":0,"orderStatus":"new","orderType":"Limit"},
 {"orderId":"","symbol":"BTCUSDT","price":"29000","qty":"0.05","side":"Buy","orderStatus":"New","orderType":"Limit"},
 {"orderId":"1b7e2c4a-0008","symbol":"SOLUSDT","price":"","qty":"10","side":"Sell","positionIdx":2,"orderStatus":"Triggered","cumExecQty":"","orderType":"Market","stopOrderType":"","triggerPrice":"","reduceOnly":"true"},
 {"orderId":"1b7e2c4a-0009","symbol":"SOLUSDT","price":"21","qty":"10","side":"Buy","positionIdx":0,"orderStatus":"New","orderType":"Limit","stopOrderType":"","triggerPrice":"20.5","reduceOnly":false},
 {"orderId":"1b7e2c4a-0010","symbol":"SOLUSDT","price":"-3","qty":"10","side":"Buy","positionIdx":0,"orderStatus":"New","orderType":"IOC","stopOrderType":"","triggerPrice":"-1"},
 42
]},"retExtInfo":{},"time":1684738540600})";

TEST(BybitMappers, ActiveOrdersKeepsOnlyWorkingOrdersWithIdentity) {
    const std::vector<OpenOrder> os = BybitMappers::activeOrders(resultList(kOrderList));
    std::vector<std::string> ids;
    for (const OpenOrder& o : os) {
        ids.push_back(o.orderId);
    }
    EXPECT_EQ(ids, (std::vector<std::string>{"fd4300ae-7847-404e-b947-b46980a4d140",
                                             "1b7e2c4a-0001", "1b7e2c4a-0002", "1b7e2c4a-0003",
                                             "1b7e2c4a-0008", "1b7e2c4a-0009", "1b7e2c4a-0010"}));
    ASSERT_EQ(os.size(), 7u);

    const OpenOrder& limit = os[0];
    EXPECT_EQ(limit.symbol, "ETHUSDT");
    EXPECT_EQ(limit.side, "Buy");
    EXPECT_EQ(limit.qty, d("0.1"));
    EXPECT_EQ(limit.filled, Decimal(0));
    EXPECT_EQ(limit.price, d("1600"));
    EXPECT_EQ(limit.triggerPrice, std::nullopt);  // "0.00" is no trigger
    EXPECT_EQ(limit.type, OrderType::limit);
    EXPECT_FALSE(limit.reduceOnly);
    EXPECT_EQ(limit.positionIdx, 1);

    EXPECT_EQ(os[1].filled, d("0.4"));
    EXPECT_EQ(os[1].side, "Sell");

    // Stop-loss: conditional and reduce-only although the flag says false.
    const OpenOrder& stopLoss = os[2];
    EXPECT_EQ(stopLoss.type, OrderType::conditional);
    EXPECT_TRUE(stopLoss.reduceOnly);
    EXPECT_EQ(stopLoss.price, std::nullopt);
    EXPECT_EQ(stopLoss.triggerPrice, d("27000"));

    // A plain stop entry is conditional but may open a position.
    EXPECT_EQ(os[3].type, OrderType::conditional);
    EXPECT_FALSE(os[3].reduceOnly);
    EXPECT_EQ(os[3].price, d("31050"));

    const OpenOrder& market = os[4];
    EXPECT_EQ(market.type, OrderType::market);
    EXPECT_TRUE(market.reduceOnly);
    EXPECT_EQ(market.price, std::nullopt);
    EXPECT_EQ(market.filled, Decimal(0));
    EXPECT_EQ(market.positionIdx, 2);

    // A trigger price alone makes an order conditional whatever orderType says.
    EXPECT_EQ(os[5].type, OrderType::conditional);
    EXPECT_FALSE(os[5].reduceOnly);

    EXPECT_EQ(os[6].type, OrderType::unknown);
    EXPECT_EQ(os[6].price, std::nullopt);
    EXPECT_EQ(os[6].triggerPrice, std::nullopt);
}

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
    EXPECT_EQ(o->price, std::nullopt);
    EXPECT_EQ(o->triggerPrice, std::nullopt);

    // The status is not the single-order mapper's concern.
    EXPECT_TRUE(
        BybitMappers::order(Json::parse(R"({"orderId":"a","symbol":"B","orderStatus":"Filled"})")));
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
        Json m = Json::parse(R"({"orderId":"a","symbol":"BTCUSDT","reduceOnly":false})");
        m["stopOrderType"] = kind;
        EXPECT_TRUE(BybitMappers::order(m)->reduceOnly) << kind;
    }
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
    for (const char* s : {"Filled", "Cancelled", "Rejected", "Deactivated",
                          "PartiallyFilledCanceled", "new", "", "Created"}) {
        EXPECT_FALSE(BybitMappers::isActiveStatus(s)) << s;
    }
    EXPECT_EQ(BybitMappers::orderType("Limit"), OrderType::limit);
    EXPECT_EQ(BybitMappers::orderType("MARKET"), OrderType::market);
    EXPECT_EQ(BybitMappers::orderType(""), OrderType::unknown);
    EXPECT_EQ(BybitMappers::orderType("StopLimit"), OrderType::unknown);
}

// GET /v5/market/instruments-info?category=linear
constexpr const char* kInstruments =
    R"({"retCode":0,"retMsg":"OK","result":{"category":"linear","nextPageCursor":"","list":[
 {"symbol":"BTCUSDT","contractType":"LinearPerpetual","status":"Trading","baseCoin":"BTC","quoteCoin":"USDT","launchTime":"1585526400000","deliveryTime":"0","deliveryFeeRate":"","priceScale":"2","leverageFilter":{"minLeverage":"1","maxLeverage":"100.00","leverageStep":"0.01"},"priceFilter":{"minPrice":"0.10","maxPrice":"199999.80","tickSize":"0.10"},"lotSizeFilter":{"maxOrderQty":"100.000","minOrderQty":"0.001","qtyStep":"0.001","postOnlyMaxOrderQty":"1000.000","maxMktOrderQty":"100.000","minNotionalValue":"5"},"unifiedMarginTrade":true,"fundingInterval":480,"settleCoin":"USDT"},
 {"symbol":"ETHUSDT","priceFilter":{"tickSize":"0.01"},"lotSizeFilter":{"minOrderQty":"0.01","qtyStep":"0"}},
 {"symbol":"NEWUSDT","priceFilter":"n/a","lotSizeFilter":"n/a"},
 {"symbol":"SPOTLIKE","lotSizeFilter":{"basePrecision":"0.000001","minOrderQty":"0.000048"}},
 {"symbol":"","lotSizeFilter":{"qtyStep":"1"}},
 {"symbol":"NUMUSDT","priceFilter":{"tickSize":0.0001},"lotSizeFilter":{"minOrderQty":10,"qtyStep":10}}
]},"retExtInfo":{},"time":1697673600000})";

TEST(BybitMappers, InstrumentsTakeTheirStepFromTheLotFilter) {
    std::vector<Instrument> out;
    for (const Json& element : resultList(kInstruments)) {
        if (auto i = BybitMappers::instrument(element)) {
            out.push_back(*i);
        }
    }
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
    // GET /v5/account/wallet-balance?accountType=UNIFIED
    constexpr const char* kWallet =
        R"({"retCode":0,"retMsg":"OK","result":{"list":[{"totalEquity":"3.31216591","accountIMRate":"0","totalMarginBalance":"3.00326056","accountType":"UNIFIED","totalWalletBalance":"3.00326056","coin":[
      {"availableToBorrow":"3","bonus":"0","equity":"0.0001","usdValue":"3.1","walletBalance":"0.0001","coin":"BTC"},
      {"availableToBorrow":"","equity":"1234.5678","usdValue":"1234.9","walletBalance":"1200","unrealisedPnl":"34.5678","coin":"USDT"}]}]},"retExtInfo":{},"time":1690872862481})";
    EXPECT_EQ(BybitMappers::equityUsdt(resultList(kWallet)), d("1234.5678"));

    struct Case {
        const char* list;
        Decimal expected;
    };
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
    ASSERT_TRUE(p);
    EXPECT_EQ(p->positionIdx, 0);
}

}  // namespace
