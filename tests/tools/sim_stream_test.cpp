// The simulator's private stream: login, subscribe, keep-alive, pushes and stream faults.

#include "tools/sim_test_client.h"

namespace kestrand::sim::test {
namespace {

// Adds the two inputs that the stream tests need again and again. Authentication and subscription
// are separate steps here, so a test can leave one out or have it fail; StreamClient::login does
// both at once.
class SimStream : public SimFixture {
protected:
    QJsonObject subscribeMessage() {
        return QJsonObject{{QStringLiteral("op"), QStringLiteral("subscribe")},
                           {QStringLiteral("args"),
                            QJsonArray{QStringLiteral("position"), QStringLiteral("order")}}};
    }
    // Counts from the local clock, so it gives a valid expiry only while the simulator's clock
    // offset is small. With a 60 s offset the result is already 50 s in the past for the exchange.
    qint64 inTenSeconds() const { return QDateTime::currentMSecsSinceEpoch() + 10000; }
};

TEST_F(SimStream, AuthIsCheckedLikeTheExchange) {
    struct Case {
        const char* name;
        QString key;
        QString secret;
        qint64 expiresShiftMs;
        bool success;
        QString retMsg;
    };
    // The expiry is stored as a shift and turned into a time when the message is sent, so slow
    // earlier cases cannot make a later one expire. The expected ret_msg for success is empty.
    const Case cases[] = {
        {"valid", key, secret, 10000, true, QString()},
        {"wrong secret", key, QStringLiteral("nope"), 10000, false, QStringLiteral("Invalid sign")},
        {"unknown key", QStringLiteral("NOSUCHKEY"), secret, 10000, false,
         QStringLiteral("Invalid apikey")},
        {"expired", key, secret, -1000, false, QStringLiteral("Params Error")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new connection for each case, so a login that succeeded earlier cannot influence the
        // next answer.
        StreamClient ws(sim);
        ASSERT_TRUE(ws.open());
        ws.sendJson(ws.authMessage(c.key, c.secret,
                                   QDateTime::currentMSecsSinceEpoch() + c.expiresShiftMs));
        const QJsonObject answer = ws.waitOp(QStringLiteral("auth"));
        // Stops the test if no answer came within the wait. The fields of an empty object would
        // read as false and empty, which could look like a refusal.
        ASSERT_FALSE(answer.isEmpty());
        EXPECT_EQ(answer.value(QStringLiteral("success")).toBool(), c.success);
        EXPECT_EQ(answer.value(QStringLiteral("ret_msg")).toString(), c.retMsg);
        EXPECT_FALSE(answer.value(QStringLiteral("conn_id")).toString().isEmpty());
    }
    // Four cases with one auth frame each. The log covers all connections, including those whose
    // client has already been destroyed.
    EXPECT_EQ(sim.streamMessages().size(), 4);
}

TEST_F(SimStream, ExpiryFollowsTheExchangeClock) {
    sim.setClockOffsetMs(60 * 1000);  // the local clock is a minute behind the exchange
    StreamClient ws(sim);
    ASSERT_TRUE(ws.open());
    ws.sendJson(ws.authMessage(key, secret, inTenSeconds()));
    // toBool(true) makes a missing success field count as true, so a timeout fails this check
    // instead of passing as a refusal. The EXPECT_TRUE checks use the default of false for the
    // same reason.
    EXPECT_FALSE(ws.waitOp(QStringLiteral("auth")).value(QStringLiteral("success")).toBool(true));
    // sim.nowMs() includes the offset, so this expiry really lies 10 s ahead for the exchange. It
    // is sent on the same socket, which shows that a failed login leaves the connection usable.
    ws.sendJson(ws.authMessage(key, secret, sim.nowMs() + 10000));
    EXPECT_TRUE(ws.waitOp(QStringLiteral("auth")).value(QStringLiteral("success")).toBool());
}

TEST_F(SimStream, SubscribeNeedsAuthAndKnownTopics) {
    StreamClient ws(sim);
    ASSERT_TRUE(ws.open());
    // Sent before any auth, so it must be refused even though both topics are valid.
    ws.sendJson(subscribeMessage());
    EXPECT_FALSE(
        ws.waitOp(QStringLiteral("subscribe")).value(QStringLiteral("success")).toBool(true));
    ws.sendJson(ws.authMessage(key, secret, inTenSeconds()));
    ASSERT_TRUE(ws.waitOp(QStringLiteral("auth")).value(QStringLiteral("success")).toBool());
    // The connection is logged in by now, so the refusal can only come from the topic, which is
    // not one of the private ones.
    ws.sendJson(
        QJsonObject{{QStringLiteral("op"), QStringLiteral("subscribe")},
                    {QStringLiteral("args"), QJsonArray{QStringLiteral("orderbook.1.BTCUSDT")}}});
    EXPECT_FALSE(
        ws.waitOp(QStringLiteral("subscribe")).value(QStringLiteral("success")).toBool(true));
    // The same message that was refused at first now passes, so neither earlier refusal has
    // blocked the connection.
    ws.sendJson(subscribeMessage());
    EXPECT_TRUE(ws.waitOp(QStringLiteral("subscribe")).value(QStringLiteral("success")).toBool());
    // Counted per topic and per key. A value of 1 also means that the refused attempt before login
    // left no subscription behind.
    EXPECT_EQ(sim.subscribedStreamCount(QStringLiteral("position"), key), 1);
    EXPECT_EQ(sim.subscribedStreamCount(QStringLiteral("order"), key), 1);
}

TEST_F(SimStream, PingIsAnsweredWithPongAndGarbageDoesNotHurt) {
    StreamClient ws(sim);
    ASSERT_TRUE(ws.open());
    // The first frame is not JSON; the second is valid JSON but an array, so it has no op to read.
    // The ping that follows shows that the connection survived both.
    ws.sendText(QStringLiteral("not json at all"));
    ws.sendText(QStringLiteral("[1,2,3]"));
    ws.sendJson(QJsonObject{{QStringLiteral("op"), QStringLiteral("ping")},
                            {QStringLiteral("req_id"), QStringLiteral("p1")}});
    // The answer carries op "pong", not "ping", and repeats the req_id so that a client can match
    // it to its request.
    const QJsonObject pong = ws.waitOp(QStringLiteral("pong"));
    ASSERT_FALSE(pong.isEmpty());
    EXPECT_EQ(pong.value(QStringLiteral("req_id")).toString(), QStringLiteral("p1"));
    EXPECT_EQ(pong.value(QStringLiteral("args")).toArray().size(), 1);
}

TEST_F(SimStream, OrderAndPositionChangesArePushedToTheAccountsSubscribers) {
    StreamClient mine(sim);
    // Both clients must be subscribed before the order is placed, because the pushes under test
    // are triggered by it.
    ASSERT_TRUE(mine.login(key, secret));
    SimAccount other;
    other.apiKey = QStringLiteral("OTHERKEY");
    other.apiSecret = QStringLiteral("other-secret");
    sim.addAccount(other);
    StreamClient theirs(sim);
    ASSERT_TRUE(theirs.login(other.apiKey, other.apiSecret));

    const HttpResult created = client.signedPost(signing(), QStringLiteral("/v5/order/create"),
                                                 {{"category", "linear"},
                                                  {"symbol", "BTCUSDT"},
                                                  {"side", "Buy"},
                                                  {"orderType", "Market"},
                                                  {"qty", "0.25"},
                                                  {"orderLinkId", "push-1"}});
    ASSERT_EQ(created.retCode(), 0) << created.body.toStdString();

    // The order push must be read before the position push. waitTopic skips frames that do not
    // match and never returns to them, so waiting for the position first would lose an order frame
    // that came before it.
    const QJsonObject order = mine.waitTopic(QStringLiteral("order"));
    ASSERT_FALSE(order.isEmpty());
    EXPECT_TRUE(order.contains(QStringLiteral("id")));
    EXPECT_TRUE(order.value(QStringLiteral("creationTime")).isDouble());
    const QJsonObject o = order.value(QStringLiteral("data")).toArray().at(0).toObject();
    EXPECT_EQ(o.value(QStringLiteral("category")).toString(), QStringLiteral("linear"));
    EXPECT_EQ(o.value(QStringLiteral("orderLinkId")).toString(), QStringLiteral("push-1"));
    EXPECT_EQ(o.value(QStringLiteral("orderStatus")).toString(), QStringLiteral("Filled"));
    // The order asked for 0.25, but quantities are written with the decimals of the 0.001 step,
    // hence 0.250.
    EXPECT_EQ(o.value(QStringLiteral("cumExecQty")).toString(),
              QStringLiteral("0.250"));  // the contract's decimals

    const QJsonObject position = mine.waitTopic(QStringLiteral("position"));
    ASSERT_FALSE(position.isEmpty());
    const QJsonObject p = position.value(QStringLiteral("data")).toArray().at(0).toObject();
    EXPECT_EQ(p.value(QStringLiteral("symbol")).toString(), QStringLiteral("BTCUSDT"));
    EXPECT_EQ(p.value(QStringLiteral("side")).toString(), QStringLiteral("Buy"));
    EXPECT_EQ(p.value(QStringLiteral("size")).toString(), QStringLiteral("0.250"));
    // A market order fills at the mark price of 30000, written with the one decimal of the 0.1
    // tick.
    EXPECT_EQ(p.value(QStringLiteral("entryPrice")).toString(), QStringLiteral("30000.0"));
    // The default of -1 keeps a missing field from passing as the expected 0.
    EXPECT_EQ(p.value(QStringLiteral("positionIdx")).toInt(-1), 0);

    // The other account's connection hears nothing of it.
    EXPECT_TRUE(theirs.waitTopic(QStringLiteral("order"), 300).isEmpty());

    // A mark move reprices the open position on the stream.
    sim.setMarkPrice(QStringLiteral("BTCUSDT"), QStringLiteral("31000"));
    const QJsonObject moved = mine.waitTopic(QStringLiteral("position"));
    EXPECT_EQ(moved.value(QStringLiteral("data"))
                  .toArray()
                  .at(0)
                  .toObject()
                  .value(QStringLiteral("unrealisedPnl"))
                  .toString(),
              QStringLiteral("250"));

    // Closing the position pushes an empty slot.
    sim.setPosition(key, SimPosition{QStringLiteral("BTCUSDT"), 0, QString(), QStringLiteral("0")});
    const QJsonObject closed = mine.waitTopic(QStringLiteral("position"));
    const QJsonObject c = closed.value(QStringLiteral("data")).toArray().at(0).toObject();
    EXPECT_EQ(c.value(QStringLiteral("size")).toString(), QStringLiteral("0.000"));
    EXPECT_EQ(c.value(QStringLiteral("side")).toString(), QString());
}

TEST_F(SimStream, StreamFaults) {
    // Refused auth, then the next one passes.
    sim.refuseStreamAuth(1, QStringLiteral("Params Error"));
    StreamClient ws(sim);
    ASSERT_TRUE(ws.open());
    ws.sendJson(ws.authMessage(key, secret, inTenSeconds()));
    EXPECT_FALSE(ws.waitOp(QStringLiteral("auth")).value(QStringLiteral("success")).toBool(true));
    ws.sendJson(ws.authMessage(key, secret, inTenSeconds()));
    EXPECT_TRUE(ws.waitOp(QStringLiteral("auth")).value(QStringLiteral("success")).toBool());

    // Refused subscribe carries the given message.
    sim.refuseStreamSubscribe(1, QStringLiteral("busy"));
    ws.sendJson(subscribeMessage());
    const QJsonObject refused = ws.waitOp(QStringLiteral("subscribe"));
    EXPECT_FALSE(refused.value(QStringLiteral("success")).toBool(true));
    EXPECT_EQ(refused.value(QStringLiteral("ret_msg")).toString(), QStringLiteral("busy"));

    // Silent: pings go unanswered until the exchange speaks again.
    sim.setStreamSilent(true);
    ws.sendJson(QJsonObject{{QStringLiteral("op"), QStringLiteral("ping")}});
    // No pong is expected, so this always waits the full 400 ms when the test passes.
    EXPECT_TRUE(ws.waitOp(QStringLiteral("pong"), 400).isEmpty());
    // Silence affects what is sent, not what is received: the unanswered ping must still appear in
    // the message log. Without this check, a ping that never arrived would look the same.
    EXPECT_TRUE(kestrand::test::waitUntil([&] {
        return !sim.streamMessages().isEmpty() &&
               sim.streamMessages().back().text.contains(QStringLiteral("ping"));
    }));
    sim.setStreamSilent(false);
    ws.sendJson(QJsonObject{{QStringLiteral("op"), QStringLiteral("ping")}});
    EXPECT_FALSE(ws.waitOp(QStringLiteral("pong")).isEmpty());

    // Raw frames for parser tests.
    sim.sendStreamBinary(QByteArray("\x01\x02", 2));
    // This socket's only subscribe was refused, so the frame reaches it without a subscription.
    // Raw frames go out as given and are not filtered by topic.
    sim.sendStreamText(QStringLiteral("{\"topic\":\"wallet\",\"data\":[]}"));
    EXPECT_FALSE(ws.waitTopic(QStringLiteral("wallet")).isEmpty());
    // Binary frames are only counted by StreamClient and never enter its frame list, so waitTopic
    // could not find this one.
    EXPECT_TRUE(kestrand::test::waitUntil([&] { return ws.binaryFrames() == 1; }));

    // Dropping ends every connection.
    EXPECT_EQ(sim.streamConnectionCount(), 1);
    sim.dropStreamConnections();
    // The close reaches the client through the event loop, so its flag has to be waited for before
    // the simulator's count is compared.
    EXPECT_TRUE(kestrand::test::waitUntil([&] { return ws.closed(); }));
    EXPECT_EQ(sim.streamConnectionCount(), 0);
}

TEST_F(SimStream, OnlyThePrivatePathUpgrades) {
    StreamClient ws(sim);
    // open() returns false both when the handshake is refused and when nothing happens within its
    // five seconds, so this holds for either form of rejection.
    EXPECT_FALSE(ws.open(QStringLiteral("ws://127.0.0.1:%1/v5/public/linear").arg(sim.port())));
    // And the REST side of the same port keeps working next to open streams.
    StreamClient ok(sim);
    ASSERT_TRUE(ok.login(key, secret));
    // The stream client is still connected here, so HTTP and WebSocket traffic are shown to share
    // the port at the same time.
    EXPECT_EQ(client.get(QStringLiteral("/v5/market/time")).retCode(), 0);
}

}  // namespace
}  // namespace kestrand::sim::test
