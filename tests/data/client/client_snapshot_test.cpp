// BybitExchangeClient against the exchange simulator: connect, snapshots and paging, the
// instrument cache, stream batches, the state machine, disconnect and dispose.

#include <stdexcept>

#include "client_fixture.h"
#include "composition/exchange_factory.h"

namespace kestrand::test {
namespace {

using Kind = sim::RestFault::Kind;
using Json = nlohmann::ordered_json;

const QString kPositions = QStringLiteral("/v5/position/list");
const QString kOrders = QStringLiteral("/v5/order/realtime");
const QString kWallet = QStringLiteral("/v5/account/wallet-balance");
const QString kInstruments = QStringLiteral("/v5/market/instruments-info");

// Adds nothing to the fixture; the subclass gives these tests a suite name of their own.
class ClientSnapshot : public ClientFixture {};

TEST_F(ClientSnapshot, ConnectVerifiesKeysPublishesSnapshotAndStartsStream) {
    // The position and the order exist before the connect, so the very first snapshot has to
    // contain them.
    setPosition(QStringLiteral("BTCUSDT"), QStringLiteral("Buy"), QStringLiteral("0.5"));
    const QString orderId = placeLimit(QStringLiteral("ETHUSDT"), QStringLiteral("Buy"),
                                       QStringLiteral("1"), QStringLiteral("1900"));

    const auto failure = runAsync(connectCatching(client.get(), credentials()));
    ASSERT_TRUE(failure && !failure->has_value());
    // At return: keys checked, first snapshot published, stream opened.
    ASSERT_GE(seen.positions.size(), 1u);
    // The front entry is checked because a second snapshot, the one after the subscription, may
    // follow at any time.
    ASSERT_EQ(seen.positions.front().size(), 1u);
    EXPECT_EQ(seen.positions.front()[0].symbol, "BTCUSDT");
    EXPECT_EQ(seen.positions.front()[0].size, dec("0.5"));
    ASSERT_GE(seen.orders.size(), 1u);
    ASSERT_EQ(seen.orders.front().size(), 1u);
    EXPECT_EQ(QString::fromStdString(seen.orders.front()[0].orderId), orderId);
    EXPECT_TRUE(client->streamStarted());
    // The key check is a single wallet request.
    EXPECT_EQ(count(kWallet), 1);

    // connect() returns once the stream is opened, not once it is subscribed, so the final state
    // has to be waited for.
    ASSERT_TRUE(waitUntil([&] { return client->connectionState() == ConnectionState::connected; }));
    EXPECT_EQ(sim.subscribedStreamCount(QStringLiteral("position"), key), 1);
    EXPECT_EQ(sim.subscribedStreamCount(QStringLiteral("order"), key), 1);
    // connecting -> connected (REST) -> connecting (stream opens) -> connected (subscribed).
    const std::vector<ConnectionState> expected{
        ConnectionState::connecting, ConnectionState::connected, ConnectionState::connecting,
        ConnectionState::connected};
    // The whole history is compared, so an extra or repeated transition fails the test as well as
    // a missing one.
    EXPECT_EQ(seen.states, expected);
    EXPECT_FALSE(client->lastError().has_value());
    // The subscription triggers a fresh snapshot that closes any gap.
    ASSERT_TRUE(waitUntil([&] { return count(kOrders) == 2 && seen.orders.size() == 2; }));
    // Each snapshot needs one page here, so two requests mean two snapshots: one from connect and
    // one from the subscription.
    EXPECT_EQ(count(kPositions), 2);
}

TEST_F(ClientSnapshot, RefusedKeysFailConnectWithTheReasonAndStartNoStream) {
    // The key is known to the simulator but the secret is not the account's, so the request is
    // refused with retCode 10004.
    const auto failure = runAsync(
        connectCatching(client.get(), ExchangeCredentials{key, QStringLiteral("wrong"), true}));
    ASSERT_TRUE(failure && failure->has_value());
    EXPECT_TRUE(failure->value().contains(QStringLiteral("(retCode 10004)")))
        << failure->value().toStdString();
    EXPECT_TRUE(failure->value().endsWith(QStringLiteral(" — проверьте API-ключ и его права")));
    // The caller gets the reason from the exception, and later readers get the same text from
    // lastError().
    EXPECT_EQ(client->lastError(), failure->value());
    EXPECT_EQ(client->connectionState(), ConnectionState::error);
    EXPECT_FALSE(client->streamStarted());
    EXPECT_EQ(sim.streamConnectionCount(), 0);
    // The keys are checked before the snapshot is asked for, so a refusal ends the connect with no
    // position request and no broadcast.
    EXPECT_EQ(count(kPositions), 0);
    EXPECT_TRUE(seen.positions.empty());
}

TEST_F(ClientSnapshot, PositionsSpanTwoPagesInTheExchangesOrder) {
    for (int i = 0; i < 230; ++i) {
        // The number is padded to three digits, C000USDT to C229USDT, so the order by name equals
        // the order of insertion and the first and last items can be checked by name.
        const QString symbol = QStringLiteral("C%1USDT").arg(i, 3, 10, QLatin1Char('0'));
        addInstrument(symbol, QStringLiteral("10"));
        setPosition(symbol, QStringLiteral("Buy"), QStringLiteral("1"), 0, QStringLiteral("10"));
    }
    connectAndSettle();

    const auto positions = runAsync(client->fetchPositions());
    ASSERT_TRUE(positions);
    ASSERT_EQ(positions->items.size(), 230u);
    EXPECT_TRUE(positions->fresh);
    EXPECT_EQ(positions->items.front().symbol, "C000USDT");
    EXPECT_EQ(positions->items.back().symbol, "C229USDT");
    const auto pages = sim.requests(kPositions);
    // 230 legs at 200 a page make two requests, 200 and then 30. connectAndSettle cleared the log,
    // so the pages read during the connect are not in it.
    ASSERT_EQ(pages.size(), 2);
    EXPECT_EQ(pages[0].query, QStringLiteral("category=linear&settleCoin=USDT&limit=200"));
    EXPECT_TRUE(pages[1].query.startsWith(
        QStringLiteral("category=linear&settleCoin=USDT&limit=200&cursor=")));
    // Published once, complete.
    ASSERT_EQ(seen.positions.size(), 1u);
    // Publishing after each page would give two lists, the first of them holding only 200 legs.
    EXPECT_EQ(seen.positions[0], positions->items);
}

TEST_F(ClientSnapshot, TenFullPagesAreAcceptedAndAnEleventhIsRefusedKeepingThePreviousSnapshot) {
    connectAndSettle();
    sim.setStreamSilent(true);  // the orders reach the client through the snapshot only
    // With the stream silent these 500 placements cause no broadcasts, so the single list counted
    // below can only come from the fetch.
    for (int i = 0; i < 500; ++i) {
        placeLimit(QStringLiteral("BTCUSDT"), QStringLiteral("Buy"), QStringLiteral("0.001"),
                   QStringLiteral("20000"));
    }
    // 500 orders: ten full pages of 50, the last one without a further cursor.
    const auto ten = runAsync(client->fetchOpenOrders());
    ASSERT_TRUE(ten);
    EXPECT_EQ(ten->items.size(), 500u);
    EXPECT_EQ(count(kOrders), 10);
    ASSERT_EQ(seen.orders.size(), 1u);
    // Both logs are emptied so that the second fetch is counted from zero.
    seen.clear();
    sim.clearRequests();

    // Order 501 makes the tenth page carry a cursor to an eleventh. The client gives up at that
    // point and drops all it has read, instead of publishing 500 of 501 orders as if they were the
    // full list.
    placeLimit(QStringLiteral("BTCUSDT"), QStringLiteral("Buy"), QStringLiteral("0.001"),
               QStringLiteral("20000"));
    const auto eleven = runAsync(client->fetchOpenOrders());
    ASSERT_TRUE(eleven);
    EXPECT_EQ(count(kOrders), 10);         // the eleventh page is never asked for
    EXPECT_EQ(eleven->items, ten->items);  // the previous snapshot stands
    // The items equal the last good snapshot, so `fresh` is what tells a caller that this fetch
    // failed.
    EXPECT_FALSE(eleven->fresh);
    EXPECT_TRUE(seen.orders.empty());
    EXPECT_EQ(client->lastError(),
              QStringLiteral("список не поместился в 10 страниц — снимок мог оказаться неполным"));
    EXPECT_EQ(client->connectionState(), ConnectionState::error);
}

TEST_F(ClientSnapshot, FailedFetchesAnswerWithLastKnownData) {
    setPosition(QStringLiteral("BTCUSDT"), QStringLiteral("Buy"), QStringLiteral("0.5"));
    connectAndSettle();

    setPosition(QStringLiteral("ETHUSDT"), QStringLiteral("Sell"), QStringLiteral("3"), 0,
                QStringLiteral("2000"));
    // The second leg arrives over the stream after the last snapshot. Waiting for it ensures that
    // the client holds two legs before the fetch is made to fail.
    ASSERT_TRUE(waitUntil([&] { return seen.currentPositions.size() == 2; }));
    seen.clear();
    // Three faults cover the three attempts of one call and are then used up, so the later fetch
    // succeeds without clearing anything.
    addFault(Kind::httpStatus, kPositions, 3);  // 503, retried to the end
    const auto positions = runAsync(client->fetchPositions());
    ASSERT_TRUE(positions);
    EXPECT_EQ(positions->items.size(), 2u);  // the stream's picture, not an empty list
    EXPECT_FALSE(positions->fresh) << "last known, not fresh";
    // A failed fetch hands the known items to its caller but does not broadcast them again.
    EXPECT_TRUE(seen.positions.empty());
    EXPECT_EQ(client->lastError(), QStringLiteral("HTTP 503: Service Unavailable"));
    EXPECT_EQ(client->connectionState(), ConnectionState::error);

    // The next success clears the error and, with the stream up, reconnects the state.
    const auto again = runAsync(client->fetchPositions());
    ASSERT_TRUE(again);
    EXPECT_EQ(again->items.size(), 2u);
    EXPECT_TRUE(again->fresh);
    EXPECT_FALSE(client->lastError().has_value());
    // The state returns to connected because the stream was up all along; a REST success alone is
    // not enough when the stream is down.
    EXPECT_EQ(client->connectionState(), ConnectionState::connected);
}

TEST_F(ClientSnapshot, EquityAfterATimeOutIsZeroWithTheTimeOutAsError) {
    // The short timeout keeps three hanging attempts to about a second in all. The assignment
    // destroys the fixture's client and its connections, so the new one has to be listened to
    // again.
    client = makeClient(std::chrono::milliseconds(300));
    seen.listen(client.get());
    connectAndSettle();
    sim.setEquity(key, QStringLiteral("12345.5"));
    const auto equity = runAsync(client->fetchEquity());
    ASSERT_TRUE(equity);
    EXPECT_EQ(*equity, dec("12345.5"));
    EXPECT_EQ(sim.requests(kWallet).back().query, QStringLiteral("accountType=UNIFIED&coin=USDT"));

    // The hang covers all three attempts, so the call ends by timing out and not by a late answer.
    addFault(Kind::hang, kWallet, 3, false);
    const auto lost = runAsync(client->fetchEquity());
    ASSERT_TRUE(lost);
    // Unlike the lists, equity does not fall back to the last known value: the 12345.5 read above
    // is not returned, and zero has to be read together with lastError().
    EXPECT_EQ(*lost, Decimal());
    EXPECT_EQ(client->lastError(), QStringLiteral("таймаут 10s"));
    EXPECT_EQ(client->connectionState(), ConnectionState::error);
}

// A reconnect wait that lasts until `gate` fires or goes away.
QCoro::Task<void> waitForGate(AsyncEvent* gate) {
    co_await waitForSignal(gate, &AsyncEvent::fired);
}

TEST_F(ClientSnapshot, WithTheStreamDownARestSuccessClearsTheErrorButKeepsTheState) {
    // The stream's reconnect waits until the test ends: once dropped, it stays down.
    AsyncEvent gate;
    BybitExchangeClientOptions o = options();
    // Only the stream's sleep is replaced; REST retries still do not wait. The lambda holds a
    // pointer to the local gate, so the client must not outlive it.
    o.stream.sleep = [gate = &gate](std::chrono::milliseconds) { return waitForGate(gate); };
    client->dispose();
    client = std::make_unique<BybitExchangeClient>(std::move(o));
    // The recorder is emptied before it listens to the replacement, so nothing from the first
    // client counts towards connectAndSettle.
    seen = Broadcasts{};
    seen.listen(client.get());
    connectAndSettle();
    sim.dropStreamConnections();
    ASSERT_TRUE(waitUntil([&] {
        // All three conditions are needed: the drop has been noticed, the reconnect is already
        // waiting on the gate, and the error is set. Fetching earlier could let the drop set the
        // error again after the REST success had cleared it.
        return client->stream().state() == ConnectionState::error &&
               client->stream().reconnectScheduled() && client->lastError().has_value();
    }));
    EXPECT_EQ(client->connectionState(), ConnectionState::error);

    const auto positions = runAsync(client->fetchPositions());
    ASSERT_TRUE(positions);
    // The REST success removes the error text, but the state stays at error because the stream is
    // what is down.
    EXPECT_FALSE(client->lastError().has_value());
    EXPECT_EQ(client->connectionState(), ConnectionState::error);
    // The gate is destroyed when this body ends, before TearDown runs, so the client that may
    // still wait on it is ended here.
    client->dispose();
    client.reset();
}

TEST_F(ClientSnapshot, AccountIdentityNamesTheEnvironmentAndNeverFails) {
    struct Case {
        const char* userId;
        bool demo;
        std::optional<QString> expected;
    };
    // The prefix follows the demo flag of the credentials. A user id of "0" or an empty one counts
    // as no identity, not as "demo:0".
    const Case cases[] = {
        {"100001", true, QStringLiteral("demo:100001")},
        {"100001", false, QStringLiteral("real:100001")},
        {"0", true, std::nullopt},
        {"", true, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.userId);
        sim::SimAccount account;
        account.apiKey = key;
        account.apiSecret = secret;
        account.userId = QString::fromUtf8(c.userId);
        sim.addAccount(account);
        // Each row connects a client of its own, so neither state nor an error carries over from
        // the row before.
        auto fresh = makeClient();
        ASSERT_TRUE(
            runAsync(connectCatching(fresh.get(), ExchangeCredentials{key, secret, c.demo})));
        ASSERT_TRUE(
            waitUntil([&] { return fresh->connectionState() == ConnectionState::connected; }));
        const auto identity = runAsync(fresh->fetchAccountIdentity());
        ASSERT_TRUE(identity);
        EXPECT_EQ(*identity, c.expected);
        EXPECT_EQ(fresh->connectionState(), ConnectionState::connected);
        EXPECT_FALSE(fresh->lastError().has_value());
        fresh->dispose();
    }

    // A refusal is no failure either, and leaves the client's error alone.
    addRetCodeFault(QStringLiteral("/v5/user/query-api"), 10005, 1);
    // The fixture's own client is connected here for the first time; the rows above used theirs.
    connectAndSettle();
    const auto identity = runAsync(client->fetchAccountIdentity());
    ASSERT_TRUE(identity);
    EXPECT_FALSE(identity->has_value());
    EXPECT_FALSE(client->lastError().has_value());
    EXPECT_EQ(client->connectionState(), ConnectionState::connected);
}

TEST_F(ClientSnapshot, InstrumentCacheKeepsFoundRulesTwelveHoursAndMissesOneMinute) {
    connectAndSettle();
    const QString btc = QStringLiteral("BTCUSDT");
    const QString nope = QStringLiteral("NOPEUSDT");

    const auto found = runAsync(client->instrumentInfo(btc));
    ASSERT_TRUE(found && found->has_value());
    EXPECT_EQ((*found)->symbol, "BTCUSDT");
    EXPECT_EQ((*found)->qtyStep, dec("0.001"));
    const auto missing = runAsync(client->instrumentInfo(nope));
    ASSERT_TRUE(missing);
    EXPECT_FALSE(missing->has_value());
    // One request for the found symbol and one for the missing one. Both entries date from the
    // starting clock value, called T below.
    EXPECT_EQ(count(kInstruments), 2);

    clockMs += 60'000;  // exactly at the end of the minute: still cached
    runAsync(client->instrumentInfo(nope));
    // Cache hits hand out the whole rules, every time.
    for (int i = 0; i < 2; ++i) {
        // These hits at T + 60,000 do not extend the entry: its twelve hours run from the load, as
        // the steps below show.
        EXPECT_EQ(runAsync(client->instrumentInfo(btc)), found);
    }
    EXPECT_EQ(count(kInstruments), 2);
    // At T + 60,001 the miss is one millisecond too old, so the symbol is asked for again and the
    // count goes from 2 to 3.
    clockMs += 1;
    runAsync(client->instrumentInfo(nope));
    EXPECT_EQ(count(kInstruments), 3);

    // 60,001 ms have passed already, so adding 43,200,000 - 60,001 lands on T + 43,200,000, the
    // last moment at which the entry still serves.
    clockMs += 12LL * 3600 * 1000 - 60'001;  // exactly 12 h after the first load
    runAsync(client->instrumentInfo(btc));
    EXPECT_EQ(count(kInstruments), 3);
    // One millisecond past the twelve hours the rules are loaded again, which makes the fourth
    // request.
    clockMs += 1;
    const auto reloaded = runAsync(client->instrumentInfo(btc));
    EXPECT_EQ(count(kInstruments), 4);
    EXPECT_EQ(*reloaded, *found);

    // A new connect forgets the cache.
    runAsync(client->disconnect());
    // The cache outlives the disconnect, so it is this connect that empties it and causes the
    // fifth request, although the entry was reloaded just before.
    ASSERT_TRUE(runAsync(connectCatching(client.get(), credentials())));
    runAsync(client->instrumentInfo(btc));
    EXPECT_EQ(count(kInstruments), 5);
}

// The symbol is taken by value so that the coroutine owns it for as long as it is suspended.
QCoro::Task<std::optional<Instrument>> lookUp(BybitExchangeClient* client, QString symbol) {
    co_return co_await client->instrumentInfo(std::move(symbol));
}

QCoro::Task<std::vector<std::optional<Instrument>>> lookUpConcurrently(BybitExchangeClient* client,
                                                                       QString symbol) {
    // A QCoro task starts running when it is called, so both look-ups are under way before the
    // first is awaited. Awaiting the first before starting the second would only test the cache.
    auto first = lookUp(client, symbol);
    auto second = lookUp(client, symbol);
    std::vector<std::optional<Instrument>> out;
    out.push_back(co_await first);
    out.push_back(co_await second);
    co_return out;
}

TEST_F(ClientSnapshot, ConcurrentLookupsOfOneSymbolShareOneRequest) {
    connectAndSettle();
    sim::RestFault slow;
    slow.kind = Kind::delay;
    slow.path = kInstruments;
    slow.delayMs = 200;
    // The delay keeps the first request open while the second look-up starts; with a quick answer
    // the two might not overlap.
    sim.addRestFault(slow);
    const auto both = runAsync(lookUpConcurrently(client.get(), QStringLiteral("ETHUSDT")));
    ASSERT_TRUE(both);
    ASSERT_EQ(both->size(), 2u);
    ASSERT_TRUE((*both)[0].has_value());
    EXPECT_EQ((*both)[0]->symbol, "ETHUSDT");
    EXPECT_EQ((*both)[0]->minOrderQty, dec("0.001"));
    EXPECT_EQ((*both)[0], (*both)[1]);
    EXPECT_EQ(count(kInstruments), 1);

    // A failed load is shared too, and cached for a minute.
    addFault(Kind::httpStatus, kInstruments, 3);
    const auto failed = runAsync(lookUpConcurrently(client.get(), QStringLiteral("NEWUSDT")));
    ASSERT_TRUE(failed);
    EXPECT_FALSE((*failed)[0].has_value());
    EXPECT_FALSE((*failed)[1].has_value());
    // One request from the successful load plus three attempts of a single failing load. Two
    // separate loads would need more than three.
    EXPECT_EQ(count(kInstruments), 1 + 3);
    // The manual clock has not moved since the failure, so the failed result still serves and the
    // count stays at 4.
    runAsync(client->instrumentInfo(QStringLiteral("NEWUSDT")));
    EXPECT_EQ(count(kInstruments), 4);
    // A failed instrument load is not the account's error.
    EXPECT_FALSE(client->lastError().has_value());
}

// Builds the envelope of a stream message around a list of items. The id and the creation time are
// the same in each frame, so batches differ only in topic, data and order of arrival.
QString frame(const char* topic, const Json& data) {
    Json message = Json::object();
    message["id"] = "test";
    message["topic"] = topic;
    message["creationTime"] = 1;
    message["data"] = data;
    return QString::fromStdString(message.dump());
}

// Only the id, status and quantity vary. The executed quantity stays "0" even for a "Filled" item,
// so it is the status that has to remove an order.
Json orderItem(const char* orderId, const char* status, const char* qty = "0.01") {
    return Json{{"category", "linear"}, {"orderId", orderId},   {"symbol", "BTCUSDT"},
                {"side", "Buy"},        {"orderType", "Limit"}, {"price", "25000"},
                {"qty", qty},           {"cumExecQty", "0"},    {"orderStatus", status},
                {"positionIdx", 0}};
}

// A flat leg carries an empty side. The size is compared through std::string because comparing two
// char pointers would compare addresses, not text.
Json positionItem(const char* symbol, const char* size) {
    return Json{{"category", "linear"}, {"symbol", symbol},
                {"positionIdx", 0},     {"side", size == std::string("0") ? "" : "Buy"},
                {"size", size},         {"avgPrice", "30000"},
                {"markPrice", "30000"}, {"positionValue", "0"},
                {"leverage", "10"}};
}

TEST_F(ClientSnapshot, StreamBatchesPublishOnceWhenSomethingChangedAndNeverOtherwise) {
    const QString held = placeLimit(QStringLiteral("BTCUSDT"), QStringLiteral("Buy"),
                                    QStringLiteral("0.01"), QStringLiteral("25000"));
    setPosition(QStringLiteral("BTCUSDT"), QStringLiteral("Buy"), QStringLiteral("0.5"));
    addInstrument(QStringLiteral("XRPUSDT"), QStringLiteral("0.5"));
    connectAndSettle();
    ASSERT_EQ(seen.currentOrders.size(), 1u);
    // Items of symbols whose settle coin the client has learnt are applied with their batch.
    for (const char* symbol : {"ETHUSDT", "XRPUSDT"}) {
        ASSERT_TRUE(runAsync(client->instrumentInfo(QString::fromLatin1(symbol))));
    }

    // Finished orders that are not held, an item without id: nothing changes, nothing is published.
    sim.sendStreamText(
        frame("order", Json::array({orderItem("gone-1", "Filled"), orderItem("gone-2", "Cancelled"),
                                    orderItem("", "New")})));
    // A marker batch that does change something, to know the first one was handled.
    sim.sendStreamText(frame(
        "order", Json::array({orderItem("new-1", "New"), orderItem("new-2", "Untriggered")})));
    ASSERT_TRUE(waitUntil([&] { return !seen.orders.empty(); }));
    // Runs whatever is still queued, so that a surplus broadcast would be recorded before the
    // count is checked.
    QCoreApplication::processEvents();
    ASSERT_EQ(seen.orders.size(), 1u);  // one list for the whole batch
    // The order held since the snapshot plus the two new ones; additions go to the end in the
    // order of their batch.
    ASSERT_EQ(seen.orders[0].size(), 3u);
    EXPECT_EQ(QString::fromStdString(seen.orders[0][0].orderId), held);
    EXPECT_EQ(seen.orders[0][1].orderId, "new-1");
    EXPECT_EQ(seen.orders[0][2].orderId, "new-2");

    // A finished status removes a held order.
    seen.clear();
    sim.sendStreamText(frame("order", Json::array({orderItem("new-1", "Filled")})));
    ASSERT_TRUE(waitUntil([&] { return !seen.orders.empty(); }));
    // Removing new-1 leaves the held order and new-2, which moves up from index 2 to index 1.
    ASSERT_EQ(seen.orders[0].size(), 2u);
    EXPECT_EQ(seen.orders[0][1].orderId, "new-2");

    // Positions: size 0 removes the leg; several items make one list.
    seen.clear();
    // Two frames with four items in all must give exactly two lists: one for the removal of
    // BTCUSDT and one for the two new legs.
    sim.sendStreamText(frame(
        "position", Json::array({positionItem("BTCUSDT", "0"), positionItem("ETHUSDT", "0")})));
    sim.sendStreamText(frame(
        "position", Json::array({positionItem("ETHUSDT", "2"), positionItem("XRPUSDT", "7")})));
    ASSERT_TRUE(waitUntil([&] { return seen.positions.size() >= 2; }));
    QCoreApplication::processEvents();
    ASSERT_EQ(seen.positions.size(), 2u);
    EXPECT_TRUE(seen.positions[0].empty());  // BTC removed; ETH was not held, so no extra change
    ASSERT_EQ(seen.positions[1].size(), 2u);
    EXPECT_EQ(seen.positions[1][0].symbol, "ETHUSDT");
    EXPECT_EQ(seen.positions[1][1].size, dec("7"));

    // A batch that removes only what is not held publishes nothing.
    seen.clear();
    sim.sendStreamText(frame("position", Json::array({positionItem("BTCUSDT", "0")})));
    // The order frame is sent second as a marker. Once its list has arrived, the position frame
    // before it has been handled, so an empty position history is a real result and not just an
    // early look.
    sim.sendStreamText(frame("order", Json::array({orderItem("new-3", "New")})));
    ASSERT_TRUE(waitUntil([&] { return !seen.orders.empty(); }));
    QCoreApplication::processEvents();
    EXPECT_TRUE(seen.positions.empty());
}

TEST_F(ClientSnapshot, DisconnectPublishesTwoEmptyListsBeforeDisconnected) {
    setPosition(QStringLiteral("BTCUSDT"), QStringLiteral("Buy"), QStringLiteral("0.5"));
    placeLimit(QStringLiteral("BTCUSDT"), QStringLiteral("Buy"), QStringLiteral("0.01"),
               QStringLiteral("25000"));
    connectAndSettle();
    // Loads the rules into the cache now, so that the look-up after the disconnect can show
    // whether they were kept.
    runAsync(client->instrumentInfo(QStringLiteral("BTCUSDT")));

    ASSERT_TRUE(runAsync(client->disconnect()));
    // connectAndSettle emptied the sequence, so it holds the disconnect alone. The lists come
    // first, so a listener that reacts to the disconnected state no longer sees old positions or
    // orders.
    EXPECT_EQ(seen.sequence, QStringList({QStringLiteral("positions:0"), QStringLiteral("orders:0"),
                                          QStringLiteral("state:disconnected")}));
    EXPECT_EQ(client->connectionState(), ConnectionState::disconnected);
    EXPECT_FALSE(client->streamStarted());
    EXPECT_FALSE(client->rest().credentials().has_value());
    // The simulator notices the closed socket only when its own events run, so the count is waited
    // for.
    ASSERT_TRUE(waitUntil([&] { return sim.streamConnectionCount() == 0; }));

    // The instrument cache survives a disconnect.
    sim.clearRequests();
    runAsync(client->instrumentInfo(QStringLiteral("BTCUSDT")));
    // Zero requests show that the rules came from the cache; only the next connect drops them.
    EXPECT_EQ(count(kInstruments), 0);
}

TEST_F(ClientSnapshot, NothingIsPublishedAfterDispose) {
    connectAndSettle();
    client->dispose();
    client->dispose();  // only the first call acts
    EXPECT_TRUE(client->isDisposed());

    // Both a change on the exchange and a raw stream message follow the dispose, and neither may
    // reach the recorder.
    setPosition(QStringLiteral("BTCUSDT"), QStringLiteral("Buy"), QStringLiteral("0.5"));
    sim.sendStreamText(frame("order", Json::array({orderItem("late-1", "New")})));
    const auto positions = runAsync(client->fetchPositions());
    ASSERT_TRUE(positions);
    EXPECT_TRUE(positions->items.empty());  // the transport is closed: last known (none)
    EXPECT_FALSE(positions->fresh);
    // After dispose, connect returns without an exception, and the zero wallet requests below show
    // that it does not even check the keys.
    runAsync(client->connect(credentials()));  // does nothing
    QCoreApplication::processEvents();
    EXPECT_TRUE(seen.sequence.isEmpty()) << seen.sequence.join(QLatin1Char(',')).toStdString();
    EXPECT_EQ(sim.requests(kWallet).size(), 0);
}

TEST_F(ClientSnapshot, DestroyingTheClientWhileARequestWaitsEndsTheRequestQuietly) {
    connectAndSettle();
    sim::RestFault slow;
    slow.kind = Kind::delay;
    slow.path = kPositions;
    slow.delayMs = 300;
    sim.addRestFault(slow);
    // The task starts at once and is kept without being awaited, so the client can be destroyed
    // while the request is open.
    auto pending = client->fetchPositions();
    // Waits until the simulator has the request. Its answer is held back for 300 ms, which leaves
    // the call suspended when the client goes.
    ASSERT_TRUE(waitUntil([&] { return count(kPositions) == 1; }));
    // The client is destroyed without a dispose() before it, so the destructor alone has to end
    // the open request.
    client.reset();
    // The suspended call must still finish and give an empty result that is not fresh, instead of
    // hanging or throwing. The task is moved in because it cannot be copied.
    const auto positions = runAsync(std::move(pending));
    ASSERT_TRUE(positions);
    EXPECT_TRUE(positions->items.empty());
    EXPECT_FALSE(positions->fresh);
}

// Uses no fixture, since the clients are only created and never connected.
TEST(ExchangeFactory, MakesAFreshBybitClientAndRefusesOtherNames) {
    auto first = createExchange(QStringLiteral("Bybit"));
    auto second = createExchange(QStringLiteral("Bybit"));
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first.get(), second.get());
    // The factory returns the general interface, so the cast is what proves the concrete type.
    EXPECT_NE(dynamic_cast<BybitExchangeClient*>(first.get()), nullptr);
    EXPECT_EQ(first->connectionState(), ConnectionState::disconnected);

    // Names are matched exactly: "bybit" in lower case is refused just like an unknown or an empty
    // name.
    for (const char* name : {"bybit", "Binance", ""}) {
        try {
            createExchange(QString::fromUtf8(name));
            // Reached only if createExchange did not throw. An exception of another type is not
            // caught here and fails the test as well.
            ADD_FAILURE() << "no error for " << name;
        } catch (const std::invalid_argument& e) {
            EXPECT_EQ(QString::fromUtf8(e.what()),
                      QStringLiteral("Биржа не поддерживается: ") + QString::fromUtf8(name));
        }
    }
    first->dispose();
    second->dispose();
}

}  // namespace
}  // namespace kestrand::test
