// REST fault injection, the request log and the control API of the exchange simulator.

#include "tools/sim_test_client.h"

#include <QElapsedTimer>

namespace kestrand::sim::test {
namespace {

class SimFaults : public SimFixture {
protected:
    // Sends a signed market order for 0.1 BTCUSDT. The linkId is the client's own order id, by
    // which the exchange recognises a repeat, so a test that expects a second execution needs a
    // new one.
    HttpResult marketBuy(const QString& linkId, int timeoutMs = 5000) {
        const QJsonObject body{{"category", "linear"}, {"symbol", "BTCUSDT"},
                               {"side", "Buy"},        {"orderType", "Market"},
                               {"qty", "0.1"},         {"orderLinkId", linkId}};
        return client.send("POST", QStringLiteral("/v5/order/create"), {},
                           QJsonDocument(body).toJson(QJsonDocument::Compact), signing(),
                           timeoutMs);
    }
    // "none" means that the exchange holds no position entry at all, while a position that was
    // opened and then closed reads "0". Tests use the difference to tell that an order was never
    // executed.
    QString positionSize() {
        const auto p = sim.position(key, QStringLiteral("BTCUSDT"), 0);
        return p ? p->size : QStringLiteral("none");
    }
};

TEST_F(SimFaults, LostAnswerAfterExecutionThenDuplicateOnRetry) {
    RestFault f;
    // The order is executed first and only its answer is spoilt. No count is set, so the fault
    // covers a single request and the retry below is answered normally.
    f.kind = RestFault::Kind::brokenAnswer;
    f.path = QStringLiteral("/v5/order/create");
    sim.addRestFault(f);

    const HttpResult lost = marketBuy(QStringLiteral("qv-lost-1"));
    EXPECT_NE(lost.error, QNetworkReply::NoError);
    EXPECT_TRUE(lost.json.isEmpty());                  // nothing readable arrived
    EXPECT_EQ(positionSize(), QStringLiteral("0.1"));  // but the exchange did execute it
    ASSERT_EQ(sim.requests(QStringLiteral("/v5/order/create")).size(), 1);
    EXPECT_TRUE(sim.requests(QStringLiteral("/v5/order/create")).front().executed);

    // The fault was used up; the retry with the same client id is refused as a duplicate.
    const HttpResult retry = marketBuy(QStringLiteral("qv-lost-1"));
    // Had the retry been executed as well, the size would now be 0.2. The duplicate code tells the
    // client that its first attempt did get through.
    EXPECT_EQ(retry.retCode(), 110072);
    EXPECT_EQ(positionSize(), QStringLiteral("0.1"));
    EXPECT_EQ(sim.pendingFaultUses(), 0);
}

TEST_F(SimFaults, ClosedConnectionsAreResentByQtUntilTheFaultRunsOut) {
    // Qt resends a request whose connection closed before any answer byte; every resend reaches
    // the exchange as a request of its own, which is what a client has to be ready for.
    RestFault f;
    f.kind = RestFault::Kind::closeConnection;
    f.path = QStringLiteral("/v5/order/create");
    // Two uses cover the first attempt and Qt's resend. With a count of one the resend would get a
    // readable answer, the refusal as a duplicate, and the caller would not see a lost connection.
    f.count = 2;
    sim.addRestFault(f);
    const HttpResult lost = marketBuy(QStringLiteral("qv-closed-1"));
    // Status 0 means that no HTTP status line was received, which sets a lost connection apart
    // from an error answer.
    EXPECT_EQ(lost.status, 0);
    EXPECT_NE(lost.error, QNetworkReply::NoError);
    const QList<RecordedRequest> attempts = sim.requests(QStringLiteral("/v5/order/create"));
    ASSERT_EQ(attempts.size(), 2);
    for (const RecordedRequest& r : attempts) {
        EXPECT_EQ(r.httpStatus, 0);  // no answer went out
    }
    EXPECT_EQ(positionSize(), QStringLiteral("0.1"));  // executed once; the resends were duplicates
}

TEST_F(SimFaults, LostRequestBeforeExecution) {
    RestFault f;
    f.kind = RestFault::Kind::closeConnection;
    // Drops the request before the order is carried out, unlike the default, which executes it and
    // then loses the answer. No path is set, so the fault applies to requests for any path.
    f.execute = false;
    f.count = 2;
    sim.addRestFault(f);
    EXPECT_EQ(marketBuy(QStringLiteral("qv-never")).status, 0);
    // To the client this looks the same as a connection closed after execution: status 0 in both
    // cases. Only the exchange's own state and its log show the difference.
    EXPECT_EQ(positionSize(), QStringLiteral("none"));
    EXPECT_FALSE(sim.requests().back().executed);
}

TEST_F(SimFaults, HangLeavesTheClientToItsTimeout) {
    RestFault f;
    f.kind = RestFault::Kind::hang;
    f.path = QStringLiteral("/v5/order/create");
    sim.addRestFault(f);
    // The short 300 ms time-out is what ends this call, as the simulator never answers it. The
    // order is still executed, so a time-out does not tell the client that nothing happened.
    const HttpResult r = marketBuy(QStringLiteral("qv-hang"), 300);
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.error, QNetworkReply::OperationCanceledError);  // the transfer time-out fired
    EXPECT_EQ(positionSize(), QStringLiteral("0.1"));
    // Other connections keep being served.
    EXPECT_EQ(client.get(QStringLiteral("/v5/market/time")).retCode(), 0);
}

TEST_F(SimFaults, HttpStatusesAndRetCodesForTheNextNMatchingRequests) {
    struct Case {
        RestFault fault;
        int status;
        int retCode;  // -1: not an envelope
    };
    // Both helpers build a fault for the position list alone and leave the count at its default of
    // one request.
    auto http = [](int status) {
        RestFault f;
        f.kind = RestFault::Kind::httpStatus;
        f.httpStatus = status;
        f.path = QStringLiteral("/v5/position/list");
        return f;
    };
    auto code = [](int retCode) {
        RestFault f;
        f.kind = RestFault::Kind::retCode;
        f.retCode = retCode;
        f.path = QStringLiteral("/v5/position/list");
        return f;
    };
    // An HTTP fault has no JSON envelope, so its retCode reads -1, while a retCode fault arrives
    // as an ordinary HTTP 200 with the error inside. A client has to check both levels.
    const Case cases[] = {{http(403), 403, -1},      {http(429), 429, -1},
                          {http(500), 500, -1},      {http(503), 503, -1},
                          {code(10002), 200, 10002}, {code(10006), 200, 10006},
                          {code(10016), 200, 10016}};
    const QString query = QStringLiteral("category=linear&settleCoin=USDT");
    for (const Case& c : cases) {
        // Packs both expected values into one number for the failure message: status 200 with code
        // 10002 shows as 20010002, and 403 with -1 as 40299999.
        SCOPED_TRACE(c.status * 100000 + c.retCode);
        // The fault is in place before the request to the other path, so that call also shows that
        // a request which does not match leaves the fault unused for the next one.
        sim.addRestFault(c.fault);
        // A request to another path is not affected.
        EXPECT_EQ(
            client.signedGet(signing(), QStringLiteral("/v5/order/realtime"), query).retCode(), 0);
        const HttpResult r =
            client.signedGet(signing(), QStringLiteral("/v5/position/list"), query);
        EXPECT_EQ(r.status, c.status);
        EXPECT_EQ(r.retCode(), c.retCode);
        // The same request succeeds the second time, which proves that the fault was used up. It
        // also leaves nothing pending that could disturb the next case.
        EXPECT_EQ(client.signedGet(signing(), QStringLiteral("/v5/position/list"), query).retCode(),
                  0);
    }
    // A count covers that many requests.
    RestFault twice = code(10006);
    // Of the three requests that follow, the first two are refused and the third passes.
    twice.count = 2;
    sim.addRestFault(twice);
    EXPECT_EQ(client.signedGet(signing(), QStringLiteral("/v5/position/list"), query).retMsg(),
              QStringLiteral("Too many visits!"));
    EXPECT_EQ(client.signedGet(signing(), QStringLiteral("/v5/position/list"), query).retCode(),
              10006);
    EXPECT_EQ(client.signedGet(signing(), QStringLiteral("/v5/position/list"), query).retCode(), 0);
}

TEST_F(SimFaults, RetCodeFaultDoesNotExecute) {
    RestFault f;
    f.kind = RestFault::Kind::retCode;
    f.retCode = 10016;
    // Matches by method and not by path, so GET requests would pass while this fault is waiting.
    f.method = QStringLiteral("POST");
    sim.addRestFault(f);
    EXPECT_EQ(marketBuy(QStringLiteral("qv-busy")).retCode(), 10016);
    // A retCode fault answers in place of the exchange, so the order is not carried out, whereas
    // the broken and hanging answers above come after execution.
    EXPECT_EQ(positionSize(), QStringLiteral("none"));
}

TEST_F(SimFaults, DelayAnswersLate) {
    RestFault f;
    f.kind = RestFault::Kind::delay;
    f.delayMs = 400;
    sim.addRestFault(f);
    QElapsedTimer timer;
    timer.start();
    const HttpResult r = client.get(QStringLiteral("/v5/market/time"));
    EXPECT_EQ(r.retCode(), 0);
    // The bound lies 50 ms below the delay, which leaves room for coarse timers but still fails if
    // the answer comes at once.
    EXPECT_GE(timer.elapsed(), 350);
}

TEST_F(SimFaults, IpLimitCountsEveryKeyTogetherAndRefusesTheExcessWith403) {
    SimAccount other;
    other.apiKey = QStringLiteral("SIMKEY0002");
    other.apiSecret = QStringLiteral("other-secret");
    sim.addAccount(other);
    const Signing second{other.apiKey, other.apiSecret};
    // Four per (long) window, as Bybit's 600 per 5 s; then a ban of a minute.
    sim.setIpRateLimit(4, 60000, 60000);
    const QString positions = QStringLiteral("/v5/position/list");
    const QString query = QStringLiteral("category=linear&settleCoin=USDT");
    struct Step {
        // Points at first or second, so both must stay alive while the steps run.
        const Signing* signing;  // none: the public clock request
        int status;
    };
    const Signing first = signing();
    // The first four requests use up the limit although they come from two keys and one unsigned
    // call. From the fifth on everything is refused, whichever key it carries and even without
    // one, because the limit belongs to the address.
    const std::vector<Step> steps = {{&first, 200}, {&second, 200}, {nullptr, 200}, {&second, 200},
                                     {&first, 403}, {nullptr, 403}, {&second, 403}};
    int i = 0;
    for (const Step& step : steps) {
        const HttpResult r = step.signing ? client.send("GET", positions, query, {}, *step.signing)
                                          : client.send("GET", QStringLiteral("/v5/market/time"));
        EXPECT_EQ(r.status, step.status) << "request " << i;
        if (step.status == 403) {
            // The refusal is plain text and not a JSON envelope, so a client can recognise it only
            // by the status or this body.
            EXPECT_EQ(r.body, QByteArray("access too frequent"));
        }
        ++i;
    }
    const ExchangeSimulator::RateStats stats = sim.rateStats();
    EXPECT_EQ(stats.requests, 7);
    EXPECT_EQ(stats.refused, 3);
    // Four served and three refused requests make seven in one window, more than the limit of
    // four.
    EXPECT_EQ(stats.maxInWindow, 7) << "counted as the exchange counts them, refused ones too";
    // Refused requests are logged as well, with their status and marked as not executed.
    EXPECT_EQ(sim.requests(positions).last().httpStatus, 403);
    EXPECT_FALSE(sim.requests(positions).last().executed);

    // Switched off, everything passes again, and the figures start afresh on request.
    sim.setIpRateLimit(0);
    sim.resetRateStats();
    // The ban of a minute would still be running here, so a status of 200 shows that switching the
    // limit off lifts the ban too.
    EXPECT_EQ(client.send("GET", positions, query, {}, first).status, 200);
    EXPECT_EQ(sim.rateStats().requests, 1);
    EXPECT_EQ(sim.rateStats().maxInWindow, 1);
}

TEST_F(SimFaults, ControlApiDrivesTheExchange) {
    QNetworkAccessManager nam;
    // Posts the body as JSON to the named action, without a signature, and returns the HTTP status
    // with the parsed answer. If no answer arrives in time the status is 0, which fails every
    // comparison made here.
    auto control = [&](const QString& action, const QJsonObject& body) {
        QNetworkRequest request(QUrl(sim.controlUrl() + QLatin1Char('/') + action));
        request.setHeader(QNetworkRequest::ContentTypeHeader,
                          QByteArrayLiteral("application/json"));
        std::unique_ptr<QNetworkReply> reply(nam.post(request, QJsonDocument(body).toJson()));
        kestrand::test::waitUntil([&] { return reply->isFinished(); });
        return std::make_pair(reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(),
                              QJsonDocument::fromJson(reply->readAll()).object());
    };
    EXPECT_EQ(control(QStringLiteral("position"), {{"apiKey", key},
                                                   {"symbol", "BTCUSDT"},
                                                   {"side", "Buy"},
                                                   {"size", "0.3"},
                                                   {"avgPrice", "30000"}})
                  .first,
              200);
    EXPECT_EQ(positionSize(), QStringLiteral("0.3"));
    // The order is placed at 29000 and waits there; its id comes from the answer's body and is
    // needed to fill it below.
    const auto placed = control(QStringLiteral("order"), {{"apiKey", key},
                                                          {"symbol", "BTCUSDT"},
                                                          {"side", "Buy"},
                                                          {"qty", "0.2"},
                                                          {"price", "29000"}});
    const QString orderId = placed.second.value(QStringLiteral("orderId")).toString();
    ASSERT_FALSE(orderId.isEmpty());
    EXPECT_EQ(
        control(QStringLiteral("fill"), {{"apiKey", key}, {"orderId", orderId}, {"qty", "0.1"}})
            .first,
        200);
    // The order was for 0.2 but only 0.1 of it was filled, so the position grows from 0.3 to 0.4.
    EXPECT_EQ(positionSize(), QStringLiteral("0.4"));
    EXPECT_EQ(control(QStringLiteral("market-fill"),
                      {{"apiKey", key}, {"symbol", "BTCUSDT"}, {"side", "Sell"}, {"qty", "0.4"}})
                  .first,
              200);
    // Selling the whole 0.4 leaves an entry of size "0", not "none".
    EXPECT_EQ(positionSize(), QStringLiteral("0"));
    EXPECT_EQ(control(QStringLiteral("mark"), {{"symbol", "BTCUSDT"}, {"price", "31000"}}).first,
              200);
    EXPECT_EQ(sim.markPrice(QStringLiteral("BTCUSDT")), QStringLiteral("31000"));
    EXPECT_EQ(control(QStringLiteral("fault"),
                      {{"kind", "http"}, {"httpStatus", 503}, {"path", "/v5/market/time"}})
                  .first,
              200);
    // This request uses up the fault just added, which the check for no pending uses further down
    // relies on.
    EXPECT_EQ(client.get(QStringLiteral("/v5/market/time")).status, 503);
    EXPECT_EQ(control(QStringLiteral("clock"), {{"offsetMs", 5000}}).first, 200);
    EXPECT_EQ(sim.clockOffsetMs(), 5000);

    // Bad control input gets a clear refusal and changes nothing.
    EXPECT_EQ(control(QStringLiteral("fault"), {{"kind", "explode"}}).first, 400);
    EXPECT_EQ(control(QStringLiteral("position"),
                      {{"apiKey", "NOBODY"}, {"symbol", "BTCUSDT"}, {"size", "1"}})
                  .first,
              400);
    EXPECT_EQ(control(QStringLiteral("fill"), {{"apiKey", key}, {"orderId", "nope"}}).first, 400);
    // Zero also shows that the refused "explode" fault was not queued.
    EXPECT_EQ(sim.pendingFaultUses(), 0);

    // Control calls never show up in the exchange's request log.
    for (const RecordedRequest& r : sim.requests()) {
        EXPECT_FALSE(r.path.startsWith(QStringLiteral("/__control")));
    }
    // Has to come last, because a reset removes the accounts and the key is unknown from then on.
    EXPECT_EQ(control(QStringLiteral("reset"), {}).first, 200);
    EXPECT_FALSE(sim.hasAccount(key));
}

TEST_F(SimFaults, ScenarioLoadsAndRefusesBadInput) {
    const QByteArray scenario = R"({
        "accounts": [{"apiKey": "SCENKEY", "apiSecret": "scen-secret", "equity": "777", "hedgeMode": true}],
        "instruments": [{"symbol": "SOLUSDT", "qtyStep": "0.1", "minOrderQty": "0.1", "tickSize": "0.001", "markPrice": "150"}],
        "positions": [{"apiKey": "SCENKEY", "symbol": "SOLUSDT", "positionIdx": 1, "side": "Buy", "size": "10", "avgPrice": "140"}],
        "orders": [{"apiKey": "SCENKEY", "symbol": "SOLUSDT", "side": "Buy", "qty": "5", "price": "120", "positionIdx": 1}]
    })";
    // loadScenario returns an error text, so an empty string means success. The positions and
    // orders name the account and the symbol that the same scenario sets up.
    ASSERT_EQ(sim.loadScenario(scenario), QString());
    // The position is looked up by index 1, as the scenario gives it; the other tests use index 0.
    EXPECT_EQ(sim.position(QStringLiteral("SCENKEY"), QStringLiteral("SOLUSDT"), 1)->size,
              QStringLiteral("10"));
    EXPECT_EQ(sim.openOrders(QStringLiteral("SCENKEY")).size(), 1);
    EXPECT_FALSE(sim.loadScenario("{not json").isEmpty());
    // This input is valid JSON, but its position belongs to an account that no scenario here
    // creates, so reading the text correctly is not enough to be accepted.
    EXPECT_FALSE(
        sim.loadScenario(R"({"positions":[{"apiKey":"GHOST","symbol":"SOLUSDT","size":"1"}]})")
            .isEmpty());
}

TEST_F(SimFaults, EveryRequestIsRecorded) {
    client.get(QStringLiteral("/v5/market/time"));
    client.signedGet(signing(), QStringLiteral("/v5/position/list"),
                     QStringLiteral("category=linear&settleCoin=USDT"));
    marketBuy(QStringLiteral("rec-1"));
    const QList<RecordedRequest> log = sim.requests();
    // The exact count also shows that the fixture's own setup leaves no entries in the log.
    ASSERT_EQ(log.size(), 3);
    EXPECT_EQ(log[0].method, QStringLiteral("GET"));
    EXPECT_EQ(log[1].query, QStringLiteral("category=linear&settleCoin=USDT"));
    EXPECT_EQ(log[1].apiKey, key);
    // Header names are looked up in lower case, however the client wrote them.
    EXPECT_EQ(log[1].headers.value(QStringLiteral("x-bapi-recv-window")), QStringLiteral("5000"));
    EXPECT_EQ(log[2].method, QStringLiteral("POST"));
    // The match has no space after the colon because marketBuy sends compact JSON, and the log
    // keeps the body as it was received.
    EXPECT_TRUE(log[2].body.contains("\"orderLinkId\":\"rec-1\""));
    EXPECT_EQ(log[2].retCode, 0);
    EXPECT_LT(log[0].seq, log[2].seq);
    // Two requests can arrive within the same millisecond, so the times may be equal; only the
    // sequence number is strictly rising.
    EXPECT_LE(log[0].receivedAtMs, log[2].receivedAtMs);
}

}  // namespace
}  // namespace kestrand::sim::test
