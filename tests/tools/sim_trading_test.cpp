// Orders, fills, positions and paging on the exchange simulator.

#include "tools/sim_test_client.h"

namespace kestrand::sim::test {
namespace {

// These tests drive the exchange simulator from two sides and check that both agree. Signed REST
// requests go through client, while direct calls on sim place positions, fill orders or move the
// mark price. An order's id from the create answer ties the two together: it is used to fill,
// amend, cancel and look up the same order. signing() and key must stand for the same account,
// because orders sent over REST are then checked through sim with key. State builds up within a
// test, so most steps rely on the ones before them and cannot be reordered freely.
class SimTrading : public SimFixture {
protected:
    // The category is added only when the body has none, so a test can send another one on
    // purpose, as the "wrong category" case does with "spot". The body is taken by value, so the
    // caller's object stays unchanged.
    HttpResult create(QJsonObject body) {
        if (!body.contains(QStringLiteral("category"))) {
            body.insert(QStringLiteral("category"), QStringLiteral("linear"));
        }
        return client.signedPost(signing(), QStringLiteral("/v5/order/create"), body);
    }
    // The quantity is the order's new total, not what is left to fill. With 0.2 already filled,
    // amending to 0.3 leaves 0.1 open.
    HttpResult amend(const QString& orderId, const QString& qty,
                     const QString& symbol = QStringLiteral("BTCUSDT")) {
        return client.signedPost(
            signing(), QStringLiteral("/v5/order/amend"),
            {{"category", "linear"}, {"symbol", symbol}, {"orderId", orderId}, {"qty", qty}});
    }
    // The symbol is a parameter so that a test can pair a real order id with the wrong contract.
    HttpResult cancel(const QString& orderId, const QString& symbol = QStringLiteral("BTCUSDT")) {
        return client.signedPost(
            signing(), QStringLiteral("/v5/order/cancel"),
            {{"category", "linear"}, {"symbol", symbol}, {"orderId", orderId}});
    }
    // Only the list is kept and the return code is dropped. Tests that expect a refusal call
    // client.signedGet themselves and check retCode().
    QJsonArray realtime(const QString& query) {
        return client.signedGet(signing(), QStringLiteral("/v5/order/realtime"), query).list();
    }
    // The order's record wherever it is: among the open orders, else the recent finished ones.
    QJsonObject orderRecord(const QString& orderId) {
        // The symbol is fixed here, so this lookup serves BTCUSDT orders only.
        const QString query = QStringLiteral("category=linear&symbol=BTCUSDT&orderId=") + orderId;
        const QJsonArray open = realtime(query);
        // The second request is sent only when the first finds nothing, since openOnly=1 does not
        // list open orders. If both lists are empty, at(0) gives an undefined value and toObject()
        // an empty object, so the caller's comparison fails on an empty string instead of
        // crashing.
        return (open.isEmpty() ? realtime(query + QStringLiteral("&openOnly=1")) : open)
            .at(0)
            .toObject();
    }
    // Order history holds finished orders; an order that is still open is not found here. As with
    // realtime(), the return code is dropped.
    QJsonArray history(const QString& query) {
        return client.signedGet(signing(), QStringLiteral("/v5/order/history"), query).list();
    }
    // The position is set directly, with no order behind it, so tests that count orders are not
    // affected. Index 0 is the slot of a one-way account, the same index the tests pass to
    // sim.position().
    void holdLong(const QString& size, const QString& avg) {
        sim.setPosition(
            key, SimPosition{QStringLiteral("BTCUSDT"), 0, QStringLiteral("Buy"), size, avg});
    }
};

// One position is held in each settle coin, but the only open order is on the USDC contract. A
// list that ignored settleCoin would show BTCPERP under USDT and fail.
TEST_F(SimTrading, ListsAskedForBySettleCoinHoldOnlyContractsSettlingInIt) {
    SimInstrument usdc;
    usdc.symbol = QStringLiteral("BTCPERP");
    usdc.markPrice = QStringLiteral("30000");
    usdc.settleCoin = QStringLiteral("USDC");
    sim.addInstrument(usdc);
    holdLong(QStringLiteral("0.1"), QStringLiteral("30000"));
    sim.setPosition(key, SimPosition{QStringLiteral("BTCPERP"), 0, QStringLiteral("Buy"),
                                     QStringLiteral("2"), QStringLiteral("30000")});
    SimOrder order;
    order.symbol = QStringLiteral("BTCPERP");
    order.qty = QStringLiteral("1");
    order.price = QStringLiteral("29000");
    // The order goes straight into the simulator. Its side and type are not set here and keep the
    // defaults of SimOrder.
    sim.placeOrder(key, order);

    // Reduces a list to its symbols in the order received, so one comparison checks content, count
    // and order.
    const auto symbols = [](const QJsonArray& list) {
        QStringList out;
        for (const QJsonValue& v : list) {
            out << v.toObject().value(QStringLiteral("symbol")).toString();
        }
        return out;
    };
    const auto positions = [&](const char* coin) {
        return symbols(
            client
                .signedGet(signing(), QStringLiteral("/v5/position/list"),
                           QStringLiteral("category=linear&settleCoin=") + QLatin1String(coin))
                .list());
    };
    EXPECT_EQ(positions("USDT"), QStringList{QStringLiteral("BTCUSDT")});
    EXPECT_EQ(positions("USDC"), QStringList{QStringLiteral("BTCPERP")});
    // The USDC order exists at this point, so an empty list shows that the filter works, not that
    // there are no orders.
    EXPECT_TRUE(realtime(QStringLiteral("category=linear&settleCoin=USDT")).isEmpty());
    EXPECT_EQ(symbols(realtime(QStringLiteral("category=linear&settleCoin=USDC"))),
              QStringList{QStringLiteral("BTCPERP")});
    // Contract rules are public market data, so this request is sent without a signature.
    const QJsonObject rules = client
                                  .get(QStringLiteral("/v5/market/instruments-info"),
                                       QStringLiteral("category=linear&symbol=BTCPERP"))
                                  .list()
                                  .at(0)
                                  .toObject();
    EXPECT_EQ(rules.value(QStringLiteral("settleCoin")).toString(), QStringLiteral("USDC"));
}

// A single order of 0.5 passes through New, PartiallyFilled, an amendment down to 0.3 and
// Cancelled. Each check depends on the state left by the steps above it.
TEST_F(SimTrading, LimitOrderLifecycle) {
    const HttpResult created = create({{"symbol", "BTCUSDT"},
                                       {"side", "Buy"},
                                       {"orderType", "Limit"},
                                       {"qty", "0.5"},
                                       {"price", "29000"},
                                       {"orderLinkId", "life-1"}});
    // This stops the test on failure because everything below needs the order id. The body is
    // printed to show the reason given for a refusal.
    ASSERT_EQ(created.retCode(), 0) << created.body.toStdString();
    const QString id = created.result().value(QStringLiteral("orderId")).toString();
    EXPECT_EQ(created.result().value(QStringLiteral("orderLinkId")).toString(),
              QStringLiteral("life-1"));

    QJsonArray open = realtime(QStringLiteral("category=linear&settleCoin=USDT"));
    ASSERT_EQ(open.size(), 1);
    QJsonObject o = open.at(0).toObject();
    EXPECT_EQ(o.value(QStringLiteral("orderStatus")).toString(), QStringLiteral("New"));
    EXPECT_EQ(o.value(QStringLiteral("qty")).toString(),
              QStringLiteral("0.500"));  // fixed decimals, as sent
    EXPECT_EQ(o.value(QStringLiteral("price")).toString(), QStringLiteral("29000.0"));
    EXPECT_EQ(o.value(QStringLiteral("stopOrderType")).toString(), QString());  // a plain order
    // The setting changes what is reported for the order that already exists, so no new order is
    // needed to see it. It is put back below so that the later steps run with the default.
    sim.setPlainOrderStopType(QStringLiteral("UNKNOWN"));
    EXPECT_EQ(realtime(QStringLiteral("category=linear&settleCoin=USDT"))
                  .at(0)
                  .toObject()
                  .value(QStringLiteral("stopOrderType"))
                  .toString(),
              QStringLiteral("UNKNOWN"));
    sim.setPlainOrderStopType(QString());

    // The limit order rests until the test fills it. Filling 0.2 of 0.5 leaves 0.3 open, hence
    // PartiallyFilled.
    ASSERT_TRUE(sim.fillOrder(key, id, QStringLiteral("0.2")));
    o = orderRecord(id);
    EXPECT_EQ(o.value(QStringLiteral("orderStatus")).toString(), QStringLiteral("PartiallyFilled"));
    EXPECT_EQ(o.value(QStringLiteral("cumExecQty")).toString(), QStringLiteral("0.200"));
    // The simulator's own state has "0.2" where the REST answer has "0.200". These checks compare
    // text, so the two forms cannot be swapped.
    EXPECT_EQ(sim.position(key, QStringLiteral("BTCUSDT"), 0)->size, QStringLiteral("0.2"));

    // This is the boundary case: a new total equal to the filled 0.2 would leave nothing open and
    // is refused. The next call, 0.3, is accepted because 0.1 stays open.
    EXPECT_EQ(amend(id, QStringLiteral("0.2")).retCode(), 110064);  // not above what already filled
    EXPECT_EQ(amend(id, QStringLiteral("0.3")).retCode(), 0);
    EXPECT_EQ(orderRecord(id).value(QStringLiteral("qty")).toString(), QStringLiteral("0.300"));
    EXPECT_EQ(amend(id, QStringLiteral("0.3")).retCode(), 10001);  // nothing to change

    // Cancelling a partly filled order ends it as Cancelled, not as Filled. From here on
    // orderRecord() finds it through its second request.
    EXPECT_EQ(cancel(id).retCode(), 0);
    EXPECT_EQ(orderRecord(id).value(QStringLiteral("orderStatus")).toString(),
              QStringLiteral("Cancelled"));
    EXPECT_TRUE(realtime(QStringLiteral("category=linear&settleCoin=USDT")).isEmpty());
    // The same query with openOnly=1 finds the finished order that the default list has just left
    // out.
    EXPECT_EQ(realtime(QStringLiteral("category=linear&settleCoin=USDT&openOnly=1")).size(), 1);

    // Finished and unknown orders answer with the exchange's order-gone codes.
    EXPECT_EQ(cancel(id).retCode(), 110008);
    // 110008 means that the order was found but is already finished; 110001 below means that no
    // such order was found.
    EXPECT_EQ(amend(id, QStringLiteral("0.4")).retCode(), 110008);
    const HttpResult unknown = cancel(QStringLiteral("no-such-order"));
    EXPECT_EQ(unknown.retCode(), 110001);
    EXPECT_EQ(unknown.retMsg(), QStringLiteral("order not exists or too late to cancel"));
    EXPECT_EQ(amend(QStringLiteral("no-such-order"), QStringLiteral("1")).retCode(), 110001);
    // The id is real and its order is finished, yet the answer is 110001 and not 110008. The
    // symbol therefore has to match before the order's state counts.
    EXPECT_EQ(cancel(id, QStringLiteral("ETHUSDT")).retCode(), 110001);  // wrong symbol: not found
}

TEST_F(SimTrading, FilledOrdersCannotBeAmendedOrCancelled) {
    const QString id = create({{"symbol", "BTCUSDT"},
                               {"side", "Buy"},
                               {"orderType", "Limit"},
                               {"qty", "0.1"},
                               {"price", "29000"}})
                           .result()
                           .value(QStringLiteral("orderId"))
                           .toString();
    // Without a quantity, fillOrder fills all that is left, here the whole 0.1.
    ASSERT_TRUE(sim.fillOrder(key, id));
    EXPECT_EQ(orderRecord(id).value(QStringLiteral("orderStatus")).toString(),
              QStringLiteral("Filled"));
    EXPECT_EQ(cancel(id).retCode(), 110008);
    // 0.05 is also below the filled 0.1, but the answer is 110008 and not 110064: a finished order
    // is reported as such before its quantity is looked at.
    EXPECT_EQ(amend(id, QStringLiteral("0.05")).retCode(), 110008);
    // A second fill returns false, so a finished order cannot add to the position twice.
    EXPECT_FALSE(sim.fillOrder(key, id));
}

// The real-time list shows a finished order only when asked with openOnly=1, even by id;
// after an exchange restart only the order history has it.
TEST_F(SimTrading, FinishedOrdersAreListedAsBybitDocumentsThem) {
    // Two orders are created and only this one is filled below, so each query can be tried on a
    // finished and on an open order.
    const QString filled = create({{"symbol", "BTCUSDT"},
                                   {"side", "Buy"},
                                   {"orderType", "Limit"},
                                   {"qty", "0.1"},
                                   {"price", "29000"}})
                               .result()
                               .value(QStringLiteral("orderId"))
                               .toString();
    const QString open = create({{"symbol", "BTCUSDT"},
                                 {"side", "Buy"},
                                 {"orderType", "Limit"},
                                 {"qty", "0.2"},
                                 {"price", "28000"}})
                             .result()
                             .value(QStringLiteral("orderId"))
                             .toString();
    ASSERT_TRUE(sim.fillOrder(key, filled));
    const QString byId = QStringLiteral("category=linear&symbol=BTCUSDT&orderId=");
    // One query and the ids it must return. inHistory picks the endpoint, and an empty expectedIds
    // means that nothing may be listed.
    struct Row {
        const char* name;
        QString query;
        bool inHistory;
        QStringList expectedIds;
    };
    const auto ids = [](const QJsonArray& list) {
        QStringList out;
        for (const QJsonValue& v : list) {
            out << v.toObject().value(QStringLiteral("orderId")).toString();
        }
        return out;
    };
    // Despite its name, openOnly=1 selects finished orders and not both kinds: the open order is
    // missing from that list even when asked for by its id. The history rows show the same split,
    // with the filled order present and the open one absent.
    const std::vector<Row> before{
        {"filled by id, default", byId + filled, false, {}},
        {"filled by id, openOnly=1",
         byId + filled + QStringLiteral("&openOnly=1"),
         false,
         {filled}},
        {"open by id, openOnly=1", byId + open + QStringLiteral("&openOnly=1"), false, {}},
        {"open by id, default", byId + open, false, {open}},
        {"history by id of the filled one", byId + filled, true, {filled}},
        {"history by id of the open one", byId + open, true, {}},
    };
    for (const Row& r : before) {
        // The row's name is added to a failure message, since every row fails on the same line of
        // code.
        SCOPED_TRACE(r.name);
        EXPECT_EQ(ids(r.inHistory ? history(r.query) : realtime(r.query)), r.expectedIds);
    }
    const QJsonArray record = history(byId + filled);
    ASSERT_EQ(record.size(), 1);
    EXPECT_EQ(record.at(0).toObject().value(QStringLiteral("orderStatus")).toString(),
              QStringLiteral("Filled"));

    // Stands in for the exchange restart. The real-time list forgets the finished order, while the
    // history and the open order stay as they were.
    sim.dropRecentClosedOrders();
    EXPECT_TRUE(realtime(byId + filled + QStringLiteral("&openOnly=1")).isEmpty());
    EXPECT_EQ(ids(history(byId + filled)), QStringList{filled});
    EXPECT_EQ(ids(realtime(byId + open)), QStringList{open});
    // A limit that is too high is refused with 10001, not quietly reduced.
    EXPECT_EQ(client
                  .signedGet(signing(), QStringLiteral("/v5/order/history"),
                             QStringLiteral("category=linear&limit=51"))
                  .retCode(),
              10001);
}

// The long position and the resting order "dup-1" must exist before the table runs. The
// reduce-only case that would increase needs the first, the repeated orderLinkId case the second.
TEST_F(SimTrading, OrderValidation) {
    holdLong(QStringLiteral("0.5"), QStringLiteral("30000"));
    ASSERT_EQ(create({{"symbol", "BTCUSDT"},
                      {"side", "Buy"},
                      {"orderType", "Limit"},
                      {"qty", "0.01"},
                      {"price", "25000"},
                      {"orderLinkId", "dup-1"}})
                  .retCode(),
              0);
    struct Case {
        const char* name;
        QJsonObject body;
        int retCode;
    };
    // Three codes are told apart: 10001 for a bad parameter, 110017 for a reduce-only order with
    // nothing to reduce, and 110072 for an orderLinkId already in use. In "reduceOnly not a
    // boolean" the order sells against the long of 0.5, so a real true would be a valid reduction
    // and only the text value is at fault.
    const Case cases[] = {
        {"qty not a multiple of the step",
         {{"symbol", "BTCUSDT"}, {"side", "Buy"}, {"orderType", "Market"}, {"qty", "0.0015"}},
         10001},
        {"qty below the minimum",
         {{"symbol", "ETHUSDT"}, {"side", "Buy"}, {"orderType", "Market"}, {"qty", "0.01"}},
         10001},
        {"qty above the maximum",
         {{"symbol", "BTCUSDT"}, {"side", "Buy"}, {"orderType", "Market"}, {"qty", "101"}},
         10001},
        {"qty zero",
         {{"symbol", "BTCUSDT"}, {"side", "Buy"}, {"orderType", "Market"}, {"qty", "0"}},
         10001},
        {"qty not text",
         {{"symbol", "BTCUSDT"}, {"side", "Buy"}, {"orderType", "Market"}, {"qty", 1}},
         10001},
        {"qty missing", {{"symbol", "BTCUSDT"}, {"side", "Buy"}, {"orderType", "Market"}}, 10001},
        {"unknown symbol",
         {{"symbol", "DOGEUSDT"}, {"side", "Buy"}, {"orderType", "Market"}, {"qty", "1"}},
         10001},
        {"bad side",
         {{"symbol", "BTCUSDT"}, {"side", "buy"}, {"orderType", "Market"}, {"qty", "0.01"}},
         10001},
        {"limit without price",
         {{"symbol", "BTCUSDT"}, {"side", "Buy"}, {"orderType", "Limit"}, {"qty", "0.01"}},
         10001},
        {"price off the tick",
         {{"symbol", "BTCUSDT"},
          {"side", "Buy"},
          {"orderType", "Limit"},
          {"qty", "0.01"},
          {"price", "29000.05"}},
         10001},
        {"hedge index in one-way mode",
         {{"symbol", "BTCUSDT"},
          {"side", "Buy"},
          {"orderType", "Market"},
          {"qty", "0.01"},
          {"positionIdx", 1}},
         10001},
        {"reduce-only that would increase",
         {{"symbol", "BTCUSDT"},
          {"side", "Buy"},
          {"orderType", "Market"},
          {"qty", "0.01"},
          {"reduceOnly", true}},
         110017},
        {"reduce-only without a position",
         {{"symbol", "ETHUSDT"},
          {"side", "Sell"},
          {"orderType", "Market"},
          {"qty", "0.1"},
          {"reduceOnly", true}},
         110017},
        {"reduceOnly not a boolean",
         {{"symbol", "BTCUSDT"},
          {"side", "Sell"},
          {"orderType", "Market"},
          {"qty", "0.01"},
          {"reduceOnly", "true"}},
         10001},
        {"repeated orderLinkId",
         {{"symbol", "BTCUSDT"},
          {"side", "Buy"},
          {"orderType", "Limit"},
          {"qty", "0.01"},
          {"price", "25000"},
          {"orderLinkId", "dup-1"}},
         110072},
        {"orderLinkId too long",
         {{"symbol", "BTCUSDT"},
          {"side", "Buy"},
          {"orderType", "Market"},
          {"qty", "0.01"},
          {"orderLinkId", QString(37, QLatin1Char('a'))}},
         10001},
        {"wrong category",
         {{"category", "spot"},
          {"symbol", "BTCUSDT"},
          {"side", "Buy"},
          {"orderType", "Market"},
          {"qty", "0.01"}},
         10001},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const HttpResult r = create(c.body);
        // A refused order is still answered with HTTP 200; the error is found only in the return
        // code of the body.
        EXPECT_EQ(r.status, 200);
        EXPECT_EQ(r.retCode(), c.retCode) << r.body.toStdString();
    }
    // Nothing refused touched the account.
    EXPECT_EQ(sim.orders(key).size(), 1);
    // Many of the refused bodies are market orders, which would have changed this size at once if
    // they had been let through.
    EXPECT_EQ(sim.position(key, QStringLiteral("BTCUSDT"), 0)->size, QStringLiteral("0.5"));
    // The same body as the first order is sent again, this time to check the message text. It
    // relies on "dup-1" still being known.
    EXPECT_EQ(create({{"symbol", "BTCUSDT"},
                      {"side", "Buy"},
                      {"orderType", "Limit"},
                      {"qty", "0.01"},
                      {"price", "25000"},
                      {"orderLinkId", "dup-1"}})
                  .retMsg(),
              QStringLiteral("OrderLinkedID is duplicate"));
}

// create() takes a QJsonObject and cannot express these bodies, so they are posted as raw bytes:
// plain text, an array in place of an object, nothing at all, and an object that is cut short.
TEST_F(SimTrading, MalformedBodiesGetParameterErrors) {
    for (const QByteArray& body : {QByteArray("not json"), QByteArray("[1,2]"), QByteArray(""),
                                   QByteArray("{\"category\":")}) {
        SCOPED_TRACE(body.toStdString());
        const HttpResult r =
            client.signedPostRaw(signing(), QStringLiteral("/v5/order/create"), body);
        EXPECT_EQ(r.status, 200);
        EXPECT_EQ(r.retCode(), 10001);
    }
    // The category alone is not enough to list positions; the other requests in these tests also
    // name a symbol or a settle coin.
    EXPECT_EQ(client
                  .signedGet(signing(), QStringLiteral("/v5/position/list"),
                             QStringLiteral("category=linear"))
                  .retCode(),
              10001);
    // 201 is one more than the page size of 200 that the paging test uses successfully.
    EXPECT_EQ(client
                  .signedGet(signing(), QStringLiteral("/v5/position/list"),
                             QStringLiteral("category=linear&settleCoin=USDT&limit=201"))
                  .retCode(),
              10001);
    // A cursor that cannot be read is an error. Treating it as the first page would make a client
    // read the same entries again.
    EXPECT_EQ(client
                  .signedGet(signing(), QStringLiteral("/v5/order/realtime"),
                             QStringLiteral("category=linear&settleCoin=USDT&cursor=garbage"))
                  .retCode(),
              10001);
}

TEST_F(SimTrading, MarketOrdersFillAtTheMarkAndMovePositions) {
    ASSERT_EQ(
        create({{"symbol", "BTCUSDT"}, {"side", "Buy"}, {"orderType", "Market"}, {"qty", "0.2"}})
            .retCode(),
        0);
    // The mark moves between two equal buys, so their fill prices differ and the average can be
    // checked.
    sim.setMarkPrice(QStringLiteral("BTCUSDT"), QStringLiteral("31000"));
    ASSERT_EQ(
        create({{"symbol", "BTCUSDT"}, {"side", "Buy"}, {"orderType", "Market"}, {"qty", "0.2"}})
            .retCode(),
        0);
    auto p = sim.position(key, QStringLiteral("BTCUSDT"), 0);
    // p is dereferenced below, so the test must stop here if there is no position.
    ASSERT_TRUE(p);
    EXPECT_EQ(p->size, QStringLiteral("0.4"));
    // Equal amounts bought at 30000 and 31000 average to (0.2 * 30000 + 0.2 * 31000) / 0.4 =
    // 30500.
    EXPECT_EQ(p->avgPrice, QStringLiteral("30500"));
    // Measured against the current mark: (31000 - 30500) * 0.4 = 200.
    EXPECT_EQ(p->unrealisedPnl, QStringLiteral("200"));

    // Reduce-only at the mark; more than is open closes only what is open.
    ASSERT_EQ(create({{"symbol", "BTCUSDT"},
                      {"side", "Sell"},
                      {"orderType", "Market"},
                      {"qty", "0.1"},
                      {"reduceOnly", true},
                      {"positionIdx", 0},
                      {"orderLinkId", "qv-reduce-1"}})
                  .retCode(),
              0);
    EXPECT_EQ(sim.position(key, QStringLiteral("BTCUSDT"), 0)->size, QStringLiteral("0.3"));
    ASSERT_EQ(create({{"symbol", "BTCUSDT"},
                      {"side", "Sell"},
                      {"orderType", "Market"},
                      {"qty", "5"},
                      {"reduceOnly", true}})
                  .retCode(),
              0);
    // A position that is fully closed is no longer listed, not even with size zero. The order for
    // 5 was accepted but closed just the remaining 0.3, and reduce-only kept it from opening a
    // short.
    EXPECT_TRUE(sim.positions(key).isEmpty());

    // In one-way mode a larger opposite order flips the position.
    ASSERT_EQ(
        create({{"symbol", "BTCUSDT"}, {"side", "Buy"}, {"orderType", "Market"}, {"qty", "0.1"}})
            .retCode(),
        0);
    // Without reduceOnly the sale goes past zero: 0.1 long less 0.3 sold leaves 0.2 short.
    ASSERT_EQ(
        create({{"symbol", "BTCUSDT"}, {"side", "Sell"}, {"orderType", "Market"}, {"qty", "0.3"}})
            .retCode(),
        0);
    p = sim.position(key, QStringLiteral("BTCUSDT"), 0);
    EXPECT_EQ(p->side, QStringLiteral("Sell"));
    EXPECT_EQ(p->size, QStringLiteral("0.2"));

    // The REST view agrees: value, mark and side as strings.
    const QJsonObject row = client
                                .signedGet(signing(), QStringLiteral("/v5/position/list"),
                                           QStringLiteral("category=linear&settleCoin=USDT"))
                                .list()
                                .at(0)
                                .toObject();
    EXPECT_EQ(row.value(QStringLiteral("side")).toString(), QStringLiteral("Sell"));
    EXPECT_EQ(row.value(QStringLiteral("size")).toString(), QStringLiteral("0.200"));
    EXPECT_EQ(row.value(QStringLiteral("avgPrice")).toString(), QStringLiteral("31000.0"));
    // 0.2 * 31000 = 6200. Unlike size and the prices in this row, the value is not padded with
    // decimals.
    EXPECT_EQ(row.value(QStringLiteral("positionValue")).toString(), QStringLiteral("6200"));
    EXPECT_EQ(row.value(QStringLiteral("markPrice")).toString(), QStringLiteral("31000.0"));
}

// In hedge mode an account can hold a long and a short on one symbol at once, with positionIdx 1
// for the long leg and 2 for the short leg.
TEST_F(SimTrading, HedgeModeKeepsTwoLegs) {
    SimAccount hedge;
    hedge.apiKey = QStringLiteral("HEDGEKEY");
    hedge.apiSecret = QStringLiteral("hedge-secret");
    hedge.hedgeMode = true;
    sim.addAccount(hedge);
    // The new account has its own credentials. The fixture's create() signs for the one-way
    // account, so this test needs the post helper below.
    const Signing h{hedge.apiKey, hedge.apiSecret};
    // Adds the fields that all orders here share, so that each call shows only side, quantity, leg
    // and reduceOnly. It returns just the return code.
    auto post = [&](QJsonObject body) {
        body.insert(QStringLiteral("category"), QStringLiteral("linear"));
        body.insert(QStringLiteral("symbol"), QStringLiteral("BTCUSDT"));
        body.insert(QStringLiteral("orderType"), QStringLiteral("Market"));
        return client.signedPost(h, QStringLiteral("/v5/order/create"), body).retCode();
    };
    // Index 0 belongs to one-way mode and is refused here, the mirror image of index 1 being
    // refused in OrderValidation.
    EXPECT_EQ(post({{"side", "Buy"}, {"qty", "0.3"}, {"positionIdx", 0}}), 10001);
    EXPECT_EQ(post({{"side", "Buy"}, {"qty", "0.3"}, {"positionIdx", 1}}), 0);
    EXPECT_EQ(post({{"side", "Sell"}, {"qty", "0.2"}, {"positionIdx", 2}}), 0);
    // Buying on leg 2 reduces the short, from 0.2 to 0.1, and leaves the long leg alone. Selling
    // on the same leg, as the next call does, would add to the short and so breaks reduceOnly.
    EXPECT_EQ(post({{"side", "Buy"}, {"qty", "0.1"}, {"positionIdx", 2}, {"reduceOnly", true}}), 0);
    EXPECT_EQ(post({{"side", "Sell"}, {"qty", "0.1"}, {"positionIdx", 2}, {"reduceOnly", true}}),
              110017);
    EXPECT_EQ(sim.position(hedge.apiKey, QStringLiteral("BTCUSDT"), 1)->size,
              QStringLiteral("0.3"));
    EXPECT_EQ(sim.position(hedge.apiKey, QStringLiteral("BTCUSDT"), 2)->size,
              QStringLiteral("0.1"));
    EXPECT_EQ(sim.position(hedge.apiKey, QStringLiteral("BTCUSDT"), 2)->side,
              QStringLiteral("Sell"));
    // Asking by symbol lists both slots.
    EXPECT_EQ(client
                  .signedGet(h, QStringLiteral("/v5/position/list"),
                             QStringLiteral("category=linear&symbol=BTCUSDT"))
                  .list()
                  .size(),
              2);
}

// A stop order waits as Untriggered until the mark passes its trigger price. Here it then sells
// 0.4 of a long of 1.
TEST_F(SimTrading, ConditionalOrdersTriggerWhenTheMarkCrosses) {
    holdLong(QStringLiteral("1"), QStringLiteral("30000"));
    // Direction 2 is for a mark that falls to the trigger price, so the order waits while the mark
    // is above 29000.
    const HttpResult stop = create({{"symbol", "BTCUSDT"},
                                    {"side", "Sell"},
                                    {"orderType", "Market"},
                                    {"qty", "0.4"},
                                    {"triggerPrice", "29000"},
                                    {"triggerDirection", 2},
                                    {"reduceOnly", true}});
    ASSERT_EQ(stop.retCode(), 0) << stop.body.toStdString();
    const QString id = stop.result().value(QStringLiteral("orderId")).toString();
    QJsonObject o = orderRecord(id);
    EXPECT_EQ(o.value(QStringLiteral("orderStatus")).toString(), QStringLiteral("Untriggered"));
    EXPECT_EQ(o.value(QStringLiteral("triggerPrice")).toString(), QStringLiteral("29000.0"));
    // Only a non-empty value is required, which is enough to tell a stop order from a plain one,
    // whose type is empty by default.
    EXPECT_FALSE(o.value(QStringLiteral("stopOrderType")).toString().isEmpty());

    // 29500 is still above the trigger of 29000, so a move in the right direction is not enough by
    // itself.
    sim.setMarkPrice(QStringLiteral("BTCUSDT"), QStringLiteral("29500"));
    EXPECT_EQ(orderRecord(id).value(QStringLiteral("orderStatus")).toString(),
              QStringLiteral("Untriggered"));
    // 28900 is below the trigger. The order is triggered and filled within this call, so the
    // status can be read straight away without waiting.
    sim.setMarkPrice(QStringLiteral("BTCUSDT"), QStringLiteral("28900"));
    EXPECT_EQ(orderRecord(id).value(QStringLiteral("orderStatus")).toString(),
              QStringLiteral("Filled"));
    EXPECT_EQ(sim.position(key, QStringLiteral("BTCUSDT"), 0)->size, QStringLiteral("0.6"));
}

TEST_F(SimTrading, SnapshotsArePagedWithOpaqueCursors) {
    // 230 positions take two pages of 200, as on the exchange.
    for (int i = 0; i < 230; ++i) {
        // The number is padded to three digits, giving C000USDT to C229USDT, so that sorting by
        // name and by number gives the same order.
        sim.setPosition(
            key, SimPosition{QStringLiteral("C%1USDT").arg(i, 3, 10, QLatin1Char('0')), 0,
                             QStringLiteral("Buy"), QStringLiteral("1"), QStringLiteral("10")});
    }
    HttpResult page1 =
        client.signedGet(signing(), QStringLiteral("/v5/position/list"),
                         QStringLiteral("category=linear&settleCoin=USDT&limit=200"));
    ASSERT_EQ(page1.retCode(), 0);
    EXPECT_EQ(page1.list().size(), 200);
    // The cursor is passed back as received, apart from encoding; the test does not rely on what
    // is inside it.
    const QString cursor = page1.result().value(QStringLiteral("nextPageCursor")).toString();
    ASSERT_FALSE(cursor.isEmpty());
    EXPECT_TRUE(cursor.contains(QLatin1Char('%')));  // has to be encoded by the client
    // A cursor containing "%" would be changed when the server decodes the query. Encoding turns
    // each "%" into "%25", so the server gets back the exact text it issued.
    const QString encoded = QString::fromLatin1(QUrl::toPercentEncoding(cursor));
    // The filter and limit are the same as for the first page; only the cursor is added.
    HttpResult page2 = client.signedGet(
        signing(), QStringLiteral("/v5/position/list"),
        QStringLiteral("category=linear&settleCoin=USDT&limit=200&cursor=") + encoded);
    ASSERT_EQ(page2.retCode(), 0) << page2.body.toStdString();
    EXPECT_EQ(page2.list().size(), 30);
    // An empty cursor marks the last page, which is how a client knows when to stop.
    EXPECT_EQ(page2.result().value(QStringLiteral("nextPageCursor")).toString(), QString());
    // Entry 29 of the second page is number 200 + 29 = 229 overall, so the last position set is
    // also the last one listed.
    EXPECT_EQ(page2.list().at(29).toObject().value(QStringLiteral("symbol")).toString(),
              QStringLiteral("C229USDT"));
    // The default page is 20.
    EXPECT_EQ(client
                  .signedGet(signing(), QStringLiteral("/v5/position/list"),
                             QStringLiteral("category=linear&settleCoin=USDT"))
                  .list()
                  .size(),
              20);

    // Orders: 60 active ones take two pages of 50.
    for (int i = 0; i < 60; ++i) {
        // The orders are identical and carry no orderLinkId, so they do not clash as duplicates
        // and each counts as an order of its own.
        SimOrder o;
        o.symbol = QStringLiteral("BTCUSDT");
        o.qty = QStringLiteral("0.01");
        o.price = QStringLiteral("20000");
        sim.placeOrder(key, o);
    }
    const HttpResult o1 =
        client.signedGet(signing(), QStringLiteral("/v5/order/realtime"),
                         QStringLiteral("category=linear&settleCoin=USDT&limit=50"));
    EXPECT_EQ(o1.list().size(), 50);
    // The order list's cursor needs the same encoding as the one for positions.
    const QString oc = QString::fromLatin1(
        QUrl::toPercentEncoding(o1.result().value(QStringLiteral("nextPageCursor")).toString()));
    const HttpResult o2 =
        client.signedGet(signing(), QStringLiteral("/v5/order/realtime"),
                         QStringLiteral("category=linear&settleCoin=USDT&limit=50&cursor=") + oc);
    // 60 orders less the 50 on the first page leave 10.
    EXPECT_EQ(o2.list().size(), 10);
    // Orders allow at most 50 per page, while positions allow 200, so one page size cannot be used
    // for both.
    EXPECT_EQ(client
                  .signedGet(signing(), QStringLiteral("/v5/order/realtime"),
                             QStringLiteral("category=linear&settleCoin=USDT&limit=51"))
                  .retCode(),
              10001);
}

// simulateMarketFill trades without a REST request and returns the id of the order it made, or an
// empty string when it refuses.
TEST_F(SimTrading, SimulatedMarketFillGrowsThePosition) {
    holdLong(QStringLiteral("0.1"), QStringLiteral("30000"));
    const QString id = sim.simulateMarketFill(key, QStringLiteral("BTCUSDT"), QStringLiteral("Buy"),
                                              QStringLiteral("0.4"));
    // The id is used for a lookup below whose result is dereferenced, so an empty one has to end
    // the test here.
    ASSERT_FALSE(id.isEmpty());
    // The fill adds to the position already held: 0.1 + 0.4 = 0.5.
    EXPECT_EQ(sim.position(key, QStringLiteral("BTCUSDT"), 0)->size, QStringLiteral("0.5"));
    // The fill also leaves a finished order behind, so it can be looked up like one sent by a
    // client.
    EXPECT_EQ(sim.order(key, id)->orderStatus, QStringLiteral("Filled"));
    EXPECT_TRUE(sim.simulateMarketFill(key, QStringLiteral("NOPEUSDT"), QStringLiteral("Buy"),
                                       QStringLiteral("1"))
                    .isEmpty());
    // The symbol is valid here, so the refusal comes from the side, which must be "Buy" or "Sell".
    EXPECT_TRUE(sim.simulateMarketFill(key, QStringLiteral("BTCUSDT"), QStringLiteral("Up"),
                                       QStringLiteral("1"))
                    .isEmpty());
}

}  // namespace
}  // namespace kestrand::sim::test
