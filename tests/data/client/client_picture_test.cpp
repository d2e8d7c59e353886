// What the client holds must be the account's current USDT picture: snapshots that are older
// than a stream update do not undo it, items of other categories and settle coins never reach
// the lists, and the rules of a symbol survive a passing failure of the exchange.

#include <QObject>

#include "client_fixture.h"

namespace kestrand::test {
namespace {

using Kind = sim::RestFault::Kind;
using Json = nlohmann::ordered_json;
using namespace std::chrono_literals;

const QString kPositions = QStringLiteral("/v5/position/list");
const QString kOrders = QStringLiteral("/v5/order/realtime");
const QString kInstruments = QStringLiteral("/v5/market/instruments-info");

class ClientPicture : public ClientFixture {
protected:
    // The next request to `path` is answered late; `whileLate` runs as soon as the exchange
    // has taken its snapshot for it.
    void answerLate(const QString& path, std::function<void()> whileLate) {
        sim::RestFault f;
        f.kind = Kind::delay;
        f.path = path;
        f.delayMs = 700;
        sim.addRestFault(f);
        auto fired = std::make_shared<bool>(false);
        QObject::connect(&sim, &sim::ExchangeSimulator::requestRecorded, &sim,
                         [path, whileLate, fired](const sim::RecordedRequest& r) {
                             if (!*fired && r.path == path) {
                                 *fired = true;
                                 whileLate();
                             }
                         });
    }
};

QString frame(const char* topic, const Json& data) {
    Json message = Json::object();
    message["id"] = "test";
    message["topic"] = topic;
    message["creationTime"] = 1;
    message["data"] = data;
    return QString::fromStdString(message.dump());
}

TEST_F(ClientPicture, ASnapshotTakenBeforeAStreamUpdateDoesNotUndoIt) {
    // A leg that grows while the positions snapshot is on its way back.
    setPosition(QStringLiteral("BTCUSDT"), QStringLiteral("Buy"), QStringLiteral("0.1"));
    connectAndSettle();
    answerLate(kPositions, [this] {
        setPosition(QStringLiteral("BTCUSDT"), QStringLiteral("Buy"), QStringLiteral("0.3"));
    });
    ASSERT_TRUE(runAsync(client->fetchPositions()));
    ASSERT_TRUE(heldPosition("BTCUSDT"));
    EXPECT_EQ(heldPosition("BTCUSDT")->size, dec("0.3")) << "the stream's newer size stands";

    // An order that fills while the orders snapshot is on its way back.
    const QString orderId = placeLimit(QStringLiteral("BTCUSDT"), QStringLiteral("Buy"),
                                       QStringLiteral("0.01"), QStringLiteral("25000"));
    ASSERT_TRUE(waitUntil([&] { return holdsOrder(orderId); }));
    answerLate(kOrders, [this, orderId] { ASSERT_TRUE(sim.fillOrder(key, orderId)); });
    ASSERT_TRUE(runAsync(client->fetchOpenOrders()));
    EXPECT_FALSE(holdsOrder(orderId)) << "a filled order does not come back";
    EXPECT_EQ(heldPosition("BTCUSDT")->size, dec("0.31"));

    // Without a stream update in between, the snapshot is taken as it is.
    setPosition(QStringLiteral("ETHUSDT"), QStringLiteral("Sell"), QStringLiteral("2"), 0,
                QStringLiteral("2000"));
    ASSERT_TRUE(waitUntil([&] { return heldPosition("ETHUSDT").has_value(); }));
    sim.setStreamSilent(true);
    setPosition(QStringLiteral("ETHUSDT"), QStringLiteral("Sell"), QStringLiteral("0"));
    ASSERT_TRUE(runAsync(client->fetchPositions()));
    EXPECT_FALSE(heldPosition("ETHUSDT")) << "a leg the snapshot no longer lists is gone";
}

TEST_F(ClientPicture, OnlyUsdtSettledLinearItemsReachTheLists) {
    sim::SimInstrument usdc;
    usdc.symbol = QStringLiteral("BTCPERP");
    usdc.markPrice = QStringLiteral("30000");
    usdc.settleCoin = QStringLiteral("USDC");
    sim.addInstrument(usdc);
    const auto failure = runAsync(connectCatching(client.get(), credentials()));
    ASSERT_TRUE(failure && !failure->has_value());
    ASSERT_TRUE(waitUntil([&] { return client->connectionState() == ConnectionState::connected; }));
    ASSERT_TRUE(waitUntil([&] { return seen.orders.size() >= 2; }));

    // The client asks for the linear topics only.
    QStringList subscribed;
    for (const sim::RecordedStreamMessage& m : sim.streamMessages()) {
        const Json j = Json::parse(m.text.toStdString(), nullptr, false);
        if (j.is_object() && j.value("op", "") == "subscribe") {
            for (const Json& a : j["args"]) {
                subscribed << QString::fromStdString(a.get<std::string>());
            }
        }
    }
    EXPECT_EQ(subscribed,
              (QStringList{QStringLiteral("position.linear"), QStringLiteral("order.linear")}));

    // The linear topics also carry USDC-settled contracts.
    setPosition(QStringLiteral("BTCPERP"), QStringLiteral("Buy"), QStringLiteral("1"));
    placeLimit(QStringLiteral("BTCPERP"), QStringLiteral("Buy"), QStringLiteral("0.5"),
               QStringLiteral("29000"));
    // The all-in-one topics carry every category; a spot order may even share a linear symbol.
    const Json foreignPositions = Json::array({Json{{"category", "inverse"},
                                                    {"symbol", "BTCUSD"},
                                                    {"side", "Buy"},
                                                    {"size", "100"},
                                                    {"positionIdx", 0},
                                                    {"markPrice", "30000"},
                                                    {"positionValue", "0.003"}},
                                               Json{{"category", "option"},
                                                    {"symbol", "BTC-28JUN24-60000-C"},
                                                    {"side", "Buy"},
                                                    {"size", "1"},
                                                    {"positionIdx", 0},
                                                    {"markPrice", "500"}},
                                               Json{{"symbol", "BTCUSDT"},
                                                    {"side", "Buy"},
                                                    {"size", "3"},
                                                    {"positionIdx", 0},
                                                    {"markPrice", "30000"}}});
    const Json foreignOrders = Json::array({Json{{"category", "spot"},
                                                 {"orderId", "spot-1"},
                                                 {"symbol", "BTCUSDT"},
                                                 {"side", "Buy"},
                                                 {"orderType", "Limit"},
                                                 {"price", "29000"},
                                                 {"qty", "0.5"},
                                                 {"cumExecQty", "0"},
                                                 {"orderStatus", "New"},
                                                 {"positionIdx", 0}},
                                            Json{{"category", "inverse"},
                                                 {"orderId", "inv-1"},
                                                 {"symbol", "BTCUSD"},
                                                 {"side", "Sell"},
                                                 {"orderType", "Limit"},
                                                 {"price", "31000"},
                                                 {"qty", "100"},
                                                 {"cumExecQty", "0"},
                                                 {"orderStatus", "New"},
                                                 {"positionIdx", 0}}});
    sim.sendStreamText(frame("position", foreignPositions));
    sim.sendStreamText(frame("order", foreignOrders));
    // A USDT contract after them, as the marker that they were handled.
    setPosition(QStringLiteral("ETHUSDT"), QStringLiteral("Buy"), QStringLiteral("2"), 0,
                QStringLiteral("2000"));
    ASSERT_TRUE(waitUntil([&] { return heldPosition("ETHUSDT").has_value(); }));

    ASSERT_EQ(seen.currentPositions.size(), 1u);
    EXPECT_EQ(seen.currentPositions[0].symbol, "ETHUSDT");
    EXPECT_TRUE(seen.currentOrders.empty());
    // Snapshots hold USDT contracts only, too.
    const auto positions = runAsync(client->fetchPositions());
    ASSERT_TRUE(positions);
    ASSERT_EQ(seen.currentPositions.size(), 1u);
    EXPECT_EQ(seen.currentPositions[0].symbol, "ETHUSDT");
}

TEST_F(ClientPicture, RulesSurviveAPassingFailureAndAreAskedForAgainSoon) {
    connectAndSettle();
    sim::RestFault down;
    down.kind = Kind::httpStatus;
    down.httpStatus = 503;
    down.path = kInstruments;
    down.count = 3;  // every attempt of one lookup

    // The first lookup fails: no rules now, but no "unknown symbol" for a minute either.
    sim.addRestFault(down);
    const auto failed = runAsync(client->instrumentInfo(QStringLiteral("ETHUSDT")));
    ASSERT_TRUE(failed);
    EXPECT_FALSE(failed->has_value());
    clockMs += 5000;
    const auto retried = runAsync(client->instrumentInfo(QStringLiteral("ETHUSDT")));
    ASSERT_TRUE(retried);
    ASSERT_TRUE(retried->has_value()) << "asked again a few seconds later";
    EXPECT_EQ((*retried)->symbol, "ETHUSDT");

    // Twelve hours on, the refresh fails: the rules already known still serve.
    clockMs += BybitExchangeClient::instrumentLifetimeMs + 1000;
    sim.addRestFault(down);
    const int before = count(kInstruments);
    const auto kept = runAsync(client->instrumentInfo(QStringLiteral("ETHUSDT")));
    ASSERT_TRUE(kept);
    EXPECT_EQ(count(kInstruments), before + 3) << "the refresh was tried";
    ASSERT_TRUE(kept->has_value());
    EXPECT_EQ(**kept, **retried);
    clockMs += 5000;
    runAsync(client->instrumentInfo(QStringLiteral("ETHUSDT")));
    EXPECT_EQ(count(kInstruments), before + 4) << "and tried again soon";
}

}  // namespace
}  // namespace kestrand::test
