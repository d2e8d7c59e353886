/*
 * Drives BybitPrivateWsClient over local sockets, mostly against an exchange simulator, and checks
 * login, subscribing, routing of data, failures and reconnecting. A client is built from options
 * that replace its endpoints, its sleep function and its timings; what it reports goes through
 * callbacks into one Recorder, and its waits go into one SleepRecorder. Tests let the event loop
 * run until the wanted record appears and then compare the whole record. The callbacks, clocks and
 * factories point into the fixture or into locals of a test, so what they capture has to outlive
 * the client.
 */
#include <gtest/gtest.h>
#include <algorithm>

#include <QCoreApplication>
#include <QDateTime>
#include <QEventLoop>
#include <QTcpServer>

#include "data/bybit/bybit_rest_client.h"
#include "data/bybit/bybit_ws_client.h"
#include "data/bybit/mapping/bybit_json.h"
#include "exchange_sim/exchange_simulator.h"
#include "log_capture.h"
#include "support/dev_log.h"
#include "transport_fixture.h"
#include "ws_fixture.h"

namespace kestrand {
namespace {

using namespace test;

const QString kKey = QStringLiteral("STREAMKEYabcd5678");
const QString kSecret = QStringLiteral("STREAMSECRETzxcvbnmasdfghjkl");
const ExchangeCredentials kCredentials{kKey, kSecret, true};

using Delays = std::vector<std::chrono::milliseconds>;
// The reconnect waits after seven failures in a row: the schedule grows to 60 s and then stays
// there, which is why 60 s stands twice.
const Delays kGrowing = {1s, 2s, 5s, 10s, 30s, 60s, 60s};

// Everything the stream reported to its owner.
struct Recorder {
    std::vector<ConnectionState> states;
    std::vector<BybitException> errors;
    // One outer entry per callback, so a test can tell an empty batch from no callback at all.
    std::vector<std::vector<Json>> positions;
    std::vector<std::vector<Json>> orders;
    // Counts confirmed subscribes over all connections of a client, so a value of 2 proves that a
    // reconnect went all the way through.
    int subscribed = 0;

    // The callbacks capture this Recorder by address. A test that starts over assigns a new value
    // to the same object, which keeps that address valid.
    BybitWsCallbacks callbacks() {
        BybitWsCallbacks c;
        c.onPositionData = [this](std::vector<Json> items) {
            positions.push_back(std::move(items));
        };
        c.onOrderData = [this](std::vector<Json> items) { orders.push_back(std::move(items)); };
        c.onState = [this](ConnectionState s) { states.push_back(s); };
        c.onError = [this](const BybitException& e) { errors.push_back(e); };
        c.onSubscribed = [this] { ++subscribed; };
        return c;
    }
    // With nothing reported yet this gives disconnected, so waiting for that state succeeds at
    // once on a fresh recorder.
    ConnectionState last() const {
        return states.empty() ? ConnectionState::disconnected : states.back();
    }
};

std::int64_t wallMs() {
    return QDateTime::currentMSecsSinceEpoch();
}

class WsClientTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A fatal failure here makes the framework skip the test body, so no test runs against a
        // simulator that did not start.
        ASSERT_TRUE(sim.start()) << sim.errorString().toStdString();
        sim.addAccount(sim::SimAccount{kKey, kSecret});
        sim.addInstrument(sim::SimInstrument{QStringLiteral("BTCUSDT")});
        sim.setMarkPrice(QStringLiteral("BTCUSDT"), QStringLiteral("30000"));
    }

    // Lets waits that outlived their client (a reconnect delay, a closing socket) end, so
    // nothing is left suspended when the process exits.
    void TearDown() override {
        // A condition that is never true turns waitUntil into a plain pause during which events
        // are still handled. Clients local to a test are already destroyed here, while the
        // simulator and the recorders still exist.
        waitUntil([] { return false; }, 100ms);
    }

    BybitWsOptions options(const QString& url) {
        BybitWsOptions o;
        // The first two entries are the REST addresses, left empty because the stream client is
        // tested alone. Both stream entries get the same address, so the demo flag of the
        // credentials cannot lead to another server.
        o.endpoints = {QString(), QString(), url, url};
        o.sleep = sleeps.function();
        // Short periods, with room for a slow machine between a ping and its answer.
        o.timing.pingPeriod = 50ms;
        // 1500 ms is 30 ping periods, so a few late answers do not count as silence.
        o.timing.silenceLimitMs = 1500;
        return o;
    }

    // The clock given here dates the login; the silence limit runs on the separate steadyClock
    // option.
    std::unique_ptr<BybitPrivateWsClient> makeClient(
        std::function<std::int64_t()> clock = &wallMs) {
        return std::make_unique<BybitPrivateWsClient>(std::move(clock), recorder.callbacks(),
                                                      options(sim.wsUrl()));
    }

    // Looks only at the latest reported state. A state that is left quickly can be missed, and a
    // state that was already reached before the call ends the wait at once.
    bool waitForState(ConnectionState state, std::chrono::milliseconds timeout = 5s) {
        return waitUntil([&] { return recorder.last() == state; }, timeout);
    }

    // Returns void because the fatal assertions need it; when one fails, only this helper is left
    // and the calling test goes on.
    void connectAndWait(BybitPrivateWsClient& client,
                        const ExchangeCredentials& credentials = kCredentials) {
        ASSERT_TRUE(runAsync(client.connect(credentials)));
        ASSERT_TRUE(waitForState(ConnectionState::connected));
    }

    sim::ExchangeSimulator sim;
    SleepRecorder sleeps;
    Recorder recorder;
};

TEST_F(WsClientTest, LogsInSubscribesAndHandsOverData) {
    LogCapture log;
    auto client = makeClient();
    connectAndWait(*client);
    EXPECT_EQ(recorder.states,
              (std::vector{ConnectionState::connecting, ConnectionState::connected}));
    EXPECT_EQ(recorder.subscribed, 1);
    EXPECT_TRUE(recorder.errors.empty());
    EXPECT_EQ(sim.subscribedStreamCount(QStringLiteral("position"), kKey), 1);
    EXPECT_EQ(sim.subscribedStreamCount(QStringLiteral("order"), kKey), 1);

    // The login message: key, expiry as a number 10 s ahead, signature of the expiry.
    const QList<sim::RecordedStreamMessage> sent = sim.streamMessages();
    // Only a lower bound, since pings may already have followed the login and the subscribe.
    ASSERT_GE(sent.size(), 2);
    const Json auth = Json::parse(sent[0].text.toStdString());
    EXPECT_EQ(auth["op"], "auth");
    ASSERT_TRUE(auth["args"].is_array() && auth["args"].size() == 3);
    EXPECT_EQ(auth["args"][0], kKey.toStdString());
    ASSERT_TRUE(auth["args"][1].is_number_integer());
    const std::int64_t expires = auth["args"][1].get<std::int64_t>();
    // The 1 s tolerance covers the time between signing and receipt: a login that took 20 ms to
    // arrive shows 9980 here and passes.
    EXPECT_NEAR(static_cast<double>(expires - sent[0].receivedAtMs), 10000.0, 1000.0);
    // The signature is recomputed from the expiry that was really sent, so the check is exact even
    // though the expiry itself cannot be predicted.
    EXPECT_EQ(auth["args"][2],
              referenceHmacHex(kSecret.toUtf8(),
                               "GET/realtime" + QByteArray::number(static_cast<qint64>(expires)))
                  .toStdString());
    EXPECT_EQ(Json::parse(sent[1].text.toStdString()),
              Json::parse(R"({"op":"subscribe","args":["position.linear","order.linear"]})"));
    // Just the last four characters of the key may show in the log, and the secret not at all.
    EXPECT_EQ(log.count(QStringLiteral("ws auth sent, key=****5678 demo=true")), 1);

    sim::SimPosition position;
    position.symbol = QStringLiteral("BTCUSDT");
    position.side = QStringLiteral("Buy");
    position.size = QStringLiteral("0.5");
    position.avgPrice = QStringLiteral("29000");
    sim.setPosition(kKey, position);
    ASSERT_TRUE(waitUntil([&] { return !recorder.positions.empty(); }));
    ASSERT_EQ(recorder.positions.back().size(), 1u);
    EXPECT_EQ(recorder.positions.back()[0]["symbol"], "BTCUSDT");
    // Compared as decimals, since the size is text in the message.
    EXPECT_EQ(BybitJson::dec(recorder.positions.back()[0], "size"), Decimal::fromString("0.5"));

    sim::SimOrder order;
    order.symbol = QStringLiteral("BTCUSDT");
    order.qty = QStringLiteral("0.1");
    order.price = QStringLiteral("25000");
    const QString orderId = sim.placeOrder(kKey, order);
    ASSERT_TRUE(waitUntil([&] { return !recorder.orders.empty(); }));
    EXPECT_EQ(recorder.orders.back()[0]["orderId"], orderId.toStdString());
}

TEST_F(WsClientTest, TopicsAreRoutedByPrefixAndOddFramesAreIgnoredButCount) {
    // The clock jumps ahead before each frame, so each renewal is visible; no pings, whose
    // answers would renew it too.
    std::int64_t extra = 0;
    BybitWsOptions o = options(sim.wsUrl());
    // The stream would otherwise be pinged every 50 ms, and a pong could be mistaken for the frame
    // under test.
    o.timing.pingPeriod = std::chrono::hours(1);
    // Holds a reference to extra, which is therefore declared before the client and outlives it.
    o.steadyClock = [&extra] { return wallMs() + extra; };
    auto client = std::make_unique<BybitPrivateWsClient>(&wallMs, recorder.callbacks(), o);
    connectAndWait(*client);
    // From here on the recorder holds only what the frames below cause, so the batch counts can be
    // exact.
    recorder.positions.clear();
    recorder.orders.clear();

    // In turn: text that does not parse, JSON that is no object, a topic outside the two routed
    // ones, an empty op without a topic, and an op next to a position topic, where the op wins and
    // the data is not handed over.
    const std::vector<QString> ignored = {
        QStringLiteral("not json"),
        QStringLiteral("[1,2,3]"),
        QStringLiteral("\"text\""),
        QStringLiteral(R"({"topic":"wallet","data":[{"coin":"USDT"}]})"),
        QStringLiteral(R"({"op":"","data":[{"symbol":"X"}]})"),
        QStringLiteral(R"({"op":"pong","topic":"position","data":[{"symbol":"X"}]})")};
    for (const QString& text : ignored) {
        extra += 100'000;
        // Taken after the jump and before the frame is sent. An earlier frame was stamped about
        // 100 s lower, so only the new frame can lift lastMessageAtMs to this value.
        const std::int64_t expected = wallMs() + extra;
        sim.sendStreamText(text);
        ASSERT_TRUE(waitUntil([&] { return client->lastMessageAtMs() >= expected; }))
            << text.toStdString();
    }
    extra += 100'000;
    const std::int64_t beforeBinary = wallMs() + extra;
    sim.sendStreamBinary(QByteArray("\x01\x02", 2));
    ASSERT_TRUE(waitUntil([&] { return client->lastMessageAtMs() >= beforeBinary; }));
    EXPECT_TRUE(recorder.positions.empty());
    EXPECT_TRUE(recorder.orders.empty());
    EXPECT_TRUE(recorder.errors.empty());
    EXPECT_EQ(client->state(), ConnectionState::connected);

    // The 7 is dropped because it is no object, while its neighbours stay together in one batch
    // and in order.
    sim.sendStreamText(
        QStringLiteral(R"({"topic":"position.linear","data":[{"symbol":"A"},7,{"symbol":"B"}]})"));
    sim.sendStreamText(QStringLiteral(R"({"topic":"order.linear","data":{"orderId":"1"}})"));
    sim.sendStreamText(QStringLiteral(R"({"topic":"order","data":[{"orderId":"2"}]})"));
    // The order frames were sent last on the same connection, so once both have arrived the
    // position frame has been handled too.
    ASSERT_TRUE(waitUntil([&] { return recorder.orders.size() == 2; }));
    ASSERT_EQ(recorder.positions.size(), 1u);
    EXPECT_EQ(recorder.positions[0],
              (std::vector<Json>{Json{{"symbol", "A"}}, Json{{"symbol", "B"}}}));
    EXPECT_TRUE(recorder.orders[0].empty());  // data that is not a list gives an empty batch
    EXPECT_EQ(recorder.orders[1], (std::vector<Json>{Json{{"orderId", "2"}}}));
}

TEST_F(WsClientTest, RefusedLoginIsReportedAndTriedAgainOnTheReconnectSchedule) {
    struct Case {
        QString retMsg;
        QString message;
    };
    // Without a reason from the exchange the client uses its own text; otherwise the reason
    // follows the "WS: " prefix.
    for (const Case& c :
         {Case{QString(), QStringLiteral("WS: auth failed")},
          Case{QStringLiteral("Invalid apikey"), QStringLiteral("WS: Invalid apikey")}}) {
        // The client of the previous pass is already gone at this point, so nothing can still
        // write into the records being replaced.
        recorder = Recorder();
        sleeps = SleepRecorder();
        sim.refuseStreamAuth(1, c.retMsg);
        auto client = makeClient();
        ASSERT_TRUE(runAsync(client->connect(kCredentials)));
        // A clock that was off at login time may have been corrected since: the login is
        // tried again after the usual wait, and this time it is accepted.
        ASSERT_TRUE(waitForState(ConnectionState::connected));
        ASSERT_EQ(recorder.errors.size(), 1u);
        const BybitException& e = recorder.errors[0];
        EXPECT_EQ(e.message(), c.message);
        EXPECT_EQ(e.kind(), BybitErrorKind::auth);
        EXPECT_EQ(e.path(), QStringLiteral("ws/auth"));
        // For a refused login the text for display adds a hint, in Russian, to check the API key
        // and its rights.
        EXPECT_EQ(e.displayMessage(),
                  c.message + QStringLiteral(" — проверьте API-ключ и его права"));
        EXPECT_EQ(sleeps.recorded(), (Delays{1s}));
        // The one refusal costs one full round through error, and the second login then goes
        // through on a new connection.
        EXPECT_EQ(recorder.states,
                  (std::vector{ConnectionState::connecting, ConnectionState::error,
                               ConnectionState::connecting, ConnectionState::connected}));
        EXPECT_EQ(recorder.subscribed, 1);
        client.reset();
        sim.clearFaults();
    }
}

TEST_F(WsClientTest, ALoginOrSubscribeLeftUnansweredFailsIntoTheReconnectSchedule) {
    struct Case {
        QString op;
        QString message;
        QString path;
    };
    for (const Case& c :
         {Case{QStringLiteral("auth"), QStringLiteral("WS: биржа не ответила на вход за 10 с"),
               QStringLiteral("ws/auth")},
          Case{QStringLiteral("subscribe"),
               QStringLiteral("WS: биржа не ответила на подписку за 10 с"),
               QStringLiteral("ws/subscribe")}}) {
        SCOPED_TRACE(c.op.toStdString());
        recorder = Recorder();
        sleeps = SleepRecorder();
        sim.withholdStreamAnswers(c.op, 1);
        BybitWsOptions o = options(sim.wsUrl());
        // Because pongs keep arriving, the silence limit stays quiet, and the error can only come
        // from the separate deadline for the answer.
        o.timing.answerTimeout = 400ms;  // pings every 50 ms keep being answered meanwhile
        auto client = std::make_unique<BybitPrivateWsClient>(&wallMs, recorder.callbacks(), o);
        ASSERT_TRUE(runAsync(client->connect(kCredentials)));
        ASSERT_TRUE(waitForState(ConnectionState::connected, 5s));
        ASSERT_EQ(recorder.errors.size(), 1u);
        EXPECT_EQ(recorder.errors[0].message(), c.message);
        EXPECT_EQ(recorder.errors[0].kind(), BybitErrorKind::transient);
        EXPECT_EQ(recorder.errors[0].path(), c.path);
        EXPECT_EQ(sleeps.recorded(), (Delays{1s}));
        EXPECT_EQ(recorder.states,
                  (std::vector{ConnectionState::connecting, ConnectionState::error,
                               ConnectionState::connecting, ConnectionState::connected}));
        EXPECT_EQ(recorder.subscribed, 1);
        // Answered in time, the deadline never fires afterwards.
        waitUntil([] { return false; }, 600ms);
        EXPECT_EQ(recorder.errors.size(), 1u);
        EXPECT_EQ(client->state(), ConnectionState::connected);
        client.reset();
        sim.clearFaults();
    }
}

TEST_F(WsClientTest, RefusedSubscribeReconnectsWithGrowingDelaysThenResets) {
    // Seven refusals use up the whole of kGrowing, and the eighth attempt is the first to be
    // accepted.
    sim.refuseStreamSubscribe(7, QStringLiteral("topic unknown"));
    auto client = makeClient();
    ASSERT_TRUE(runAsync(client->connect(kCredentials)));
    // The listed delays add up to 168 s, so this 10 s wait can only succeed because the replaced
    // sleep function does not really wait.
    ASSERT_TRUE(waitForState(ConnectionState::connected, 10s));
    ASSERT_EQ(recorder.errors.size(), 7u);
    for (const BybitException& e : recorder.errors) {
        EXPECT_EQ(e.message(), QStringLiteral("WS: подписка отклонена (topic unknown)"));
        EXPECT_EQ(e.kind(), BybitErrorKind::transient);
        EXPECT_EQ(e.path(), QStringLiteral("ws/subscribe"));
    }
    EXPECT_EQ(sleeps.recorded(), kGrowing);
    EXPECT_EQ(client->reconnectAttempt(), 0);
    EXPECT_EQ(recorder.subscribed, 1);
    // Every failure passed through error before the next attempt.
    std::vector<ConnectionState> expected;
    for (int i = 0; i < 7; ++i) {
        expected.push_back(ConnectionState::connecting);
        expected.push_back(ConnectionState::error);
    }
    expected.push_back(ConnectionState::connecting);
    expected.push_back(ConnectionState::connected);
    EXPECT_EQ(recorder.states, expected);

    // After a confirmed subscribe the next failure waits 1 s again.
    sim.dropStreamConnections();
    // Waits for the second subscribe and not for the connected state, which is still the latest
    // one recorded right after the drop and would end the wait too early.
    ASSERT_TRUE(waitUntil([&] { return recorder.subscribed == 2; }));
    Delays afterReset = kGrowing;
    afterReset.push_back(1s);
    EXPECT_EQ(sleeps.recorded(), afterReset);
    EXPECT_EQ(sim.streamConnectionCount(), 1);
}

TEST_F(WsClientTest, JitterSpreadsTheFirstOpenAndEveryReconnectWait) {
    sim.refuseStreamSubscribe(3, QStringLiteral("topic unknown"));
    BybitWsOptions o = options(sim.wsUrl());
    // The random source gives these in turn: the first open, then each reconnect.
    const std::vector<double> draws = {0.2, 0.0, 1.0, 0.5};
    std::size_t next = 0;
    // The last draw is repeated once the list is used up, so an extra attempt cannot read past the
    // end. Both captured locals are declared before the client.
    o.jitter = [&] { return draws[std::min(next++, draws.size() - 1)]; };
    BybitPrivateWsClient client(&wallMs, recorder.callbacks(), std::move(o));
    ASSERT_TRUE(runAsync(client.connect(kCredentials)));
    ASSERT_TRUE(waitForState(ConnectionState::connected, 10s));
    // 500 ms x 0.2; then 1 s, 2 s and 5 s, each times 0.5 + the draw.
    EXPECT_EQ(sleeps.recorded(), (Delays{100ms, 500ms, 3000ms, 5000ms}));
}

TEST_F(WsClientTest, StreamOpensWaitForTheSharedGate) {
    RequestBudgetConfig config;
    // Two opens in ten minutes: the third client has to queue, and the window is far too long to
    // free a place during the test.
    config.limit = 2;
    config.windowMs = 10 * 60 * 1000;
    const auto gate = std::make_shared<RestBudget>(config);
    std::vector<std::unique_ptr<BybitPrivateWsClient>> clients;
    std::vector<QCoro::Task<void>> connecting;
    for (int i = 0; i < 3; ++i) {
        BybitWsOptions o = options(sim.wsUrl());
        o.connectGate = gate;
        clients.push_back(
            std::make_unique<BybitPrivateWsClient>(&wallMs, recorder.callbacks(), std::move(o)));
        // Started without waiting for the result, because the third call cannot finish while the
        // gate is full.
        connecting.push_back(clients.back()->connect(kCredentials));
    }
    ASSERT_TRUE(waitUntil([&] { return sim.subscribedStreamCount(QStringLiteral("order")) == 2; }));
    // Gives a third stream that ignored the gate time to show up before the counts are checked.
    waitUntil([] { return false; }, 200ms);
    EXPECT_EQ(sim.streamConnectionCount(), 2);
    EXPECT_EQ(clients[2]->state(), ConnectionState::connecting);
    EXPECT_EQ(gate->waiting(), 1u);
    // A stream that is closed while it waits gives its turn up.
    clients[2]->dispose();
    // Checked without running the event loop in between, so dispose itself has to take the client
    // out of the queue.
    EXPECT_EQ(gate->waiting(), 0u);
    EXPECT_EQ(sim.streamConnectionCount(), 2);
}

TEST_F(WsClientTest, DroppedConnectionIsReportedAndReopened) {
    auto client = makeClient();
    connectAndWait(*client);
    sim.dropStreamConnections();
    ASSERT_TRUE(waitUntil([&] { return recorder.subscribed == 2; }));
    ASSERT_EQ(recorder.errors.size(), 1u);
    // The rest of the text is not pinned down here, so only the prefix is compared.
    EXPECT_TRUE(recorder.errors[0].message().startsWith(QStringLiteral("WS: ")));
    EXPECT_EQ(recorder.errors[0].kind(), BybitErrorKind::transient);
    EXPECT_EQ(recorder.errors[0].path(), QStringLiteral("ws"));
    EXPECT_EQ(sleeps.recorded(), (Delays{1s}));
    EXPECT_EQ(sim.streamConnectionCount(), 1);
}

TEST_F(WsClientTest, SilenceIsDetectedAndAnsweredPingsKeepTheStreamUp) {
    // The silence limit runs on a clock the test moves; pings go out every 50 ms.
    std::int64_t now = 1'000'000;
    BybitWsOptions o = options(sim.wsUrl());
    o.timing.silenceLimitMs = 400;
    o.steadyClock = [&now] { return now; };
    auto client = std::make_unique<BybitPrivateWsClient>(&wallMs, recorder.callbacks(), o);
    connectAndWait(*client);
    const auto pingsReceived = [&] {
        int pings = 0;
        for (const sim::RecordedStreamMessage& m : sim.streamMessages()) {
            // Matches the exact text of a ping, which also fixes the form in which the client
            // sends it.
            pings += m.text == QStringLiteral(R"({"op":"ping"})") ? 1 : 0;
        }
        return pings;
    };
    // Lets the clock stand while two more pings reach the exchange.
    const auto twoMorePings = [&] {
        const int seen = pingsReceived();
        return waitUntil([&] { return pingsReceived() >= seen + 2; });
    };

    // With pongs, 1.2 s pass in steps of half the limit and the stream stays up.
    for (int step = 0; step < 6; ++step) {
        now += 200;
        ASSERT_TRUE(twoMorePings());
    }
    EXPECT_TRUE(recorder.errors.empty());

    // Silent: nothing at exactly the limit, the error just past it.
    sim.setStreamSilent(true);
    ASSERT_TRUE(twoMorePings());  // pongs already on their way have landed
    // The last pong was stamped at 1'001'200 on the test's clock. At 1'001'600 the gap equals the
    // limit of 400 ms and is still allowed; the 1 ms added below makes it 401 and ends the stream.
    now += 400;
    ASSERT_TRUE(twoMorePings());
    EXPECT_TRUE(recorder.errors.empty()) << "not before the limit";
    now += 1;
    ASSERT_TRUE(waitUntil([&] { return !recorder.errors.empty(); }));
    EXPECT_EQ(recorder.errors[0].message(), QStringLiteral("WS: биржа не отвечает"));
    EXPECT_EQ(recorder.errors[0].kind(), BybitErrorKind::transient);
    EXPECT_EQ(recorder.errors[0].path(), QStringLiteral("ws"));
    // Only the first delay is compared, as more attempts may have failed by now.
    EXPECT_EQ(sleeps.recorded().front(), 1s);

    sim.setStreamSilent(false);
    ASSERT_TRUE(waitUntil(
        [&] { return recorder.subscribed >= 2 && recorder.last() == ConnectionState::connected; }));
}

TEST_F(WsClientTest, ExchangeClosingTheStreamIsReportedAndReopened) {
    ScriptedWsServer server;
    server.onText = [](QWebSocket* socket, const QString& text) {
        const Json message = Json::parse(text.toStdString());
        if (message["op"] == "auth") {
            socket->sendTextMessage(QStringLiteral(R"({"op":"auth","success":true,"ret_msg":""})"));
        } else if (message["op"] == "subscribe") {
            // A confirmation without "success" counts as one; then a clean close.
            socket->sendTextMessage(QStringLiteral(R"({"op":"subscribe","ret_msg":""})"));
            socket->close(QWebSocketProtocol::CloseCodeNormal);
        }
    };
    BybitPrivateWsClient client(&wallMs, recorder.callbacks(), options(server.url()));
    ASSERT_TRUE(runAsync(client.connect(kCredentials)));
    // The server closes after each confirmation, so a second subscribe is proof of a complete
    // reconnect.
    ASSERT_TRUE(waitUntil([&] { return recorder.subscribed == 2; }));
    ASSERT_GE(recorder.errors.size(), 1u);
    EXPECT_EQ(recorder.errors[0].message(), QStringLiteral("WS: соединение закрыто биржей"));
    EXPECT_EQ(recorder.errors[0].path(), QStringLiteral("ws"));
    // Just the first three states are fixed; the cycle of opening and closing goes on until
    // dispose, so the total length varies.
    EXPECT_EQ(recorder.states[0], ConnectionState::connecting);
    EXPECT_EQ(recorder.states[1], ConnectionState::connected);
    EXPECT_EQ(recorder.states[2], ConnectionState::error);
    // Confirmed subscribes in between keep the delay at its first entry.
    for (std::chrono::milliseconds d : sleeps.recorded()) {
        // Without the reset on a confirmed subscribe, the second wait would already be 2 s.
        EXPECT_EQ(d, 1s);
    }
    client.dispose();
}

TEST_F(WsClientTest, SocketThatNeverOpensTimesOutAndRetriesWithGrowingDelays) {
    QTcpServer silent;  // accepts TCP, never answers the handshake
    ASSERT_TRUE(silent.listen(QHostAddress::LocalHost, 0));
    BybitWsOptions o =
        options(QStringLiteral("ws://127.0.0.1:%1/v5/private").arg(silent.serverPort()));
    o.timing.connectTimeout = 150ms;
    BybitPrivateWsClient client(&wallMs, recorder.callbacks(), o);
    ASSERT_TRUE(runAsync(client.connect(kCredentials)));
    // A failed open does not make connect fail: it finishes normally, and the failure arrives
    // through the error callback.
    EXPECT_EQ(recorder.errors.size(), 1u);  // connect returned after the time-out
    ASSERT_TRUE(waitUntil([&] { return recorder.errors.size() >= 4; }));
    // Ends the retries before the records are read, so they no longer grow during the checks.
    client.dispose();
    for (const BybitException& e : recorder.errors) {
        // The expected text is fixed wording and does not change with the shortened
        // connectTimeout.
        EXPECT_EQ(e.message(), QStringLiteral("WS: не удалось подключиться за 15 с"));
        EXPECT_EQ(e.kind(), BybitErrorKind::transient);
    }
    const Delays recorded = sleeps.recorded();
    // Four errors mean that at least three waits lie between them; later ones are left out of the
    // comparison.
    ASSERT_GE(recorded.size(), 3u);
    EXPECT_EQ(Delays(recorded.begin(), recorded.begin() + 3), (Delays{1s, 2s, 5s}));
}

TEST_F(WsClientTest, RefusedTcpConnectionIsATransientFailure) {
    quint16 port = 0;
    {
        // Listening on port 0 lets the system pick a free port. When the probe leaves its scope
        // the port is closed, and connecting to it is refused.
        QTcpServer probe;
        ASSERT_TRUE(probe.listen(QHostAddress::LocalHost, 0));
        port = probe.serverPort();
    }
    BybitPrivateWsClient client(&wallMs, recorder.callbacks(),
                                options(QStringLiteral("ws://127.0.0.1:%1/v5/private").arg(port)));
    ASSERT_TRUE(runAsync(client.connect(kCredentials)));
    ASSERT_FALSE(recorder.errors.empty());
    EXPECT_TRUE(recorder.errors[0].message().startsWith(QStringLiteral("WS: ")));
    // The prefix "WS: " has four characters, so a longer message carries a reason as well.
    EXPECT_GT(recorder.errors[0].message().size(), 4);
    EXPECT_EQ(recorder.errors[0].kind(), BybitErrorKind::transient);
    EXPECT_EQ(recorder.last(), ConnectionState::error);
    // Either the wait is still pending or it has already been recorded, depending on how far the
    // client has got.
    EXPECT_TRUE(client.reconnectScheduled() || !sleeps.recorded().empty());
    client.dispose();
}

TEST_F(WsClientTest, DisconnectClosesQuietlyAndConnectStartsAfresh) {
    auto client = makeClient();
    connectAndWait(*client);
    ASSERT_TRUE(runAsync(client->disconnect()));
    EXPECT_EQ(client->state(), ConnectionState::disconnected);
    EXPECT_FALSE(client->hasSocket());
    ASSERT_TRUE(waitUntil([&] { return sim.streamConnectionCount() == 0; }));
    // Time for a late error or an unwanted reconnect to appear before their absence is checked.
    waitUntil([] { return false; }, 200ms);
    EXPECT_TRUE(recorder.errors.empty());  // our own close is no failure
    EXPECT_TRUE(sleeps.recorded().empty());

    connectAndWait(*client);
    // The recorder was not reset, so the subscribe from before the disconnect is included.
    EXPECT_EQ(recorder.subscribed, 2);
    EXPECT_EQ(sim.streamConnectionCount(), 1);
}

TEST_F(WsClientTest, DisposeStopsEverythingWithoutCallbacks) {
    auto client = makeClient();
    connectAndWait(*client);
    // Taken before dispose, because ending the client this way must not even report a disconnected
    // state.
    const std::size_t states = recorder.states.size();
    client->dispose();
    ASSERT_TRUE(waitUntil([&] { return sim.streamConnectionCount() == 0; }));
    waitUntil([] { return false; }, 200ms);
    EXPECT_EQ(recorder.states.size(), states);
    EXPECT_TRUE(recorder.errors.empty());
    EXPECT_TRUE(sleeps.recorded().empty());
    ASSERT_TRUE(runAsync(client->connect(kCredentials)));  // nothing happens after dispose
    EXPECT_EQ(sim.streamConnectionCount(), 0);
}

// Lets queued work run (resumed coroutines, socket events already waiting).
void drainEvents() {
    for (int i = 0; i < 20; ++i) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    }
}

// Takes the pointer by value, so the suspended coroutine keeps the event alive by itself, even
// after the client and the sleep function that started it are gone.
QCoro::Task<void> waitFor(std::shared_ptr<AsyncEvent> event) {
    co_await waitForSignal(event.get(), &AsyncEvent::fired);
}

// The stream dropped and its reconnect delay is running; then the owner ends the stream.
// When the delay is over, nothing is reopened and nothing more is reported.
TEST_F(WsClientTest, EndedWhileAReconnectIsPendingStaysClosed) {
    enum class End { disconnect, dispose, destroy };
    for (const End end : {End::disconnect, End::dispose, End::destroy}) {
        SCOPED_TRACE(static_cast<int>(end));
        recorder = Recorder();
        auto delayOver = std::make_shared<AsyncEvent>();
        int socketsMade = 0;
        BybitWsOptions o = options(sim.wsUrl());
        // Ignores the requested length: the delay lasts until the test fires the event, which
        // leaves the reconnect pending for as long as needed.
        o.sleep = [delayOver](std::chrono::milliseconds) { return waitFor(delayOver); };
        // Counts every socket the client asks for, so an attempt to reopen is noticed even if it
        // never reaches the exchange.
        o.socketFactory = [&socketsMade](const QUrl& url) {
            ++socketsMade;
            return defaultBybitSocketFactory(url);
        };
        auto client = std::make_unique<BybitPrivateWsClient>(&wallMs, recorder.callbacks(), o);
        connectAndWait(*client);
        sim.dropStreamConnections();
        ASSERT_TRUE(waitForState(ConnectionState::error));
        ASSERT_TRUE(client->reconnectScheduled());
        // Two sockets would mean a reconnect; the number is noted before the end so that later
        // growth can be seen.
        const int sockets = socketsMade;
        switch (end) {
            case End::disconnect:
                ASSERT_TRUE(runAsync(client->disconnect()));
                EXPECT_EQ(client->state(), ConnectionState::disconnected);
                EXPECT_FALSE(client->reconnectScheduled());
                break;
            case End::dispose:
                client->dispose();
                break;
            case End::destroy:
                client.reset();
                break;
        }
        // Taken after the stream was ended, since disconnect may itself report a state. In the
        // destroy pass the client pointer is null by now, so the checks below use only the
        // recorder, the counter and the simulator.
        const std::size_t states = recorder.states.size();
        delayOver->fire();
        drainEvents();
        EXPECT_EQ(socketsMade, sockets) << "reopened after the delay";
        EXPECT_EQ(recorder.states.size(), states);
        // The one error is the drop itself.
        EXPECT_EQ(recorder.errors.size(), 1u);
        EXPECT_TRUE(waitUntil([&] { return sim.streamConnectionCount() == 0; }));
    }
}

TEST_F(WsClientTest, LoginExpiryIsInExchangeTime) {
    sim.setClockOffsetMs(5 * 60 * 1000);  // the exchange runs five minutes ahead of this machine
    {
        // On the local clock the login has already expired for the exchange.
        auto client = makeClient(&wallMs);
        // The local expiry is 10 s ahead, but for an exchange 300 s ahead that moment already lies
        // 290 s in the past.
        ASSERT_TRUE(runAsync(client->connect(kCredentials)));
        ASSERT_TRUE(waitForState(ConnectionState::error));
        // A refused login is tried again on the reconnect schedule; a slow machine may
        // already have seen the second refusal.
        ASSERT_GE(recorder.errors.size(), 1u);
        for (const BybitException& e : recorder.errors) {
            EXPECT_EQ(e.kind(), BybitErrorKind::auth);
        }
    }
    recorder = Recorder();
    BybitRestOptions restOptions;
    restOptions.endpoints = {sim.restUrl(), sim.restUrl(), sim.wsUrl(), sim.wsUrl()};
    BybitRestClient rest(restOptions);
    rest.setCredentials(kCredentials);
    // Has to come before the stream connects: the login below takes its time from this client,
    // which must know the exchange's clock by then.
    ASSERT_TRUE(runAsync(rest.syncTime()));
    ASSERT_TRUE(rest.timeSynced());
    auto client = makeClient([&rest] { return rest.nowMs(); });
    connectAndWait(*client);
    EXPECT_TRUE(recorder.errors.empty());
}

TEST_F(WsClientTest, NoSecretReachesADiagnosticOrAnError) {
    LogCapture log;
    // The exchange's reason repeats both the key and the secret, so passing it on unmasked would
    // leak them into the error.
    sim.refuseStreamAuth(1, QStringLiteral("bad login ") + kKey + QStringLiteral(" / ") + kSecret);
    auto client = makeClient();
    ASSERT_TRUE(runAsync(client->connect(kCredentials)));
    // Only the first login is refused: the reconnect that follows may already have left the
    // error state behind when the test looks, so it looks for the error having happened.
    ASSERT_TRUE(waitUntil([&] {
        return std::find(recorder.states.begin(), recorder.states.end(), ConnectionState::error) !=
               recorder.states.end();
    }));
    ASSERT_EQ(recorder.errors.size(), 1u);
    EXPECT_EQ(recorder.errors[0].message(), QStringLiteral("WS: bad login ****5678 / ****"));
    connectAndWait(*client);
    sim.dropStreamConnections();
    ASSERT_TRUE(waitUntil([&] { return recorder.subscribed == 2; }));
    for (const BybitException& e : recorder.errors) {
        // Checks the complete text of the error, not only its message.
        EXPECT_FALSE(e.toString().contains(kKey));
        EXPECT_FALSE(e.toString().contains(kSecret));
    }
    // Two confirmed subscribes and one refused login make at least three logins, each logged with
    // the masked key.
    EXPECT_GE(log.count(QStringLiteral("ws auth sent, key=****5678 demo=true")), 3);
    EXPECT_FALSE(log.joined().contains(kKey));
    EXPECT_FALSE(log.joined().contains(kSecret));
}

}  // namespace
}  // namespace kestrand
