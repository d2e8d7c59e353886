/*
 * Starts the simulator, registers one account and two USDT instruments, and builds a client whose
 * REST and stream endpoints all lead back to that simulator. Tests then change the exchange
 * through helpers such as setPosition, placeLimit and addFault, run the client's coroutines, and
 * read the outcome from the signals recorded in Broadcasts or from the simulator's request log.
 * connectAndSettle is the usual first step after the starting state is set: it completes the
 * connect and empties both logs, so later counts start at zero.
 */
#pragma once

// A BybitExchangeClient wired to an in-process exchange simulator on loopback, with a
// manual clock for the instrument cache and no waiting between transport retries.

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <QObject>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "data/bybit/bybit_exchange_client.h"
#include "exchange_sim/exchange_simulator.h"
#include "support/async_test.h"

namespace kestrand::test {

// The co_return makes this a coroutine that finishes without waiting, whatever duration is asked
// for, so retries and reconnects follow one another at once.
inline QCoro::Task<void> noSleep(std::chrono::milliseconds) {
    co_return;
}

// Everything the client broadcast, in order.
struct Broadcasts {
    std::vector<std::vector<Position>> positions;
    std::vector<std::vector<OpenOrder>> orders;
    std::vector<ConnectionState> states;
    // "positions:<n>", "orders:<n>", "state:<name>" in arrival order.
    QStringList sequence;
    // The latest lists, kept across clear(): what the client currently holds.
    std::vector<Position> currentPositions;
    std::vector<OpenOrder> currentOrders;

    // The client is both sender and context, so the connections end with it. The lambdas hold a
    // plain pointer to this object, which must therefore stay at its address while the client can
    // still emit. A second call for the same client would record each signal twice.
    void listen(ExchangeClient* client) {
        QObject::connect(client, &ExchangeClient::positionUpdates, client,
                         [this](const std::vector<Position>& list) {
                             positions.push_back(list);
                             currentPositions = list;
                             sequence << QStringLiteral("positions:%1").arg(list.size());
                         });
        QObject::connect(client, &ExchangeClient::orderUpdates, client,
                         [this](const std::vector<OpenOrder>& list) {
                             orders.push_back(list);
                             currentOrders = list;
                             sequence << QStringLiteral("orders:%1").arg(list.size());
                         });
        QObject::connect(client, &ExchangeClient::connectionStateChanges, client,
                         [this](ConnectionState s) {
                             states.push_back(s);
                             sequence << QStringLiteral("state:") +
                                             QString::fromUtf8(nameOf(s).data(), nameOf(s).size());
                         });
    }
    void clear() {
        positions.clear();
        orders.clear();
        states.clear();
        sequence.clear();
    }
};

// Catches the connector's failure so that a failing connect can be awaited in a test.
inline QCoro::Task<std::optional<QString>> connectCatching(ExchangeClient* client,
                                                           ExchangeCredentials credentials) {
    // Only BybitException becomes a message; any other exception passes through to the caller. An
    // empty result means that connect succeeded.
    try {
        co_await client->connect(std::move(credentials));
    } catch (const BybitException& e) {
        co_return e.message();
    }
    co_return std::nullopt;
}

// Exceptions are switched off, so a body that is not JSON gives a discarded value instead of a
// throw. The ordered type keeps the keys as they were sent.
inline nlohmann::ordered_json bodyOf(const sim::RecordedRequest& request) {
    return nlohmann::ordered_json::parse(request.body.toStdString(), nullptr, false);
}

inline Decimal dec(const char* text) {
    return Decimal::fromString(text);
}

class ClientFixture : public ::testing::Test {
protected:
    const QString key = QStringLiteral("client-test-key-7q2w");
    const QString secret = QStringLiteral("client-test-secret");
    sim::ExchangeSimulator sim;
    // The client reads this through a lambda on each call, so a test ages the instrument cache
    // just by adding to it.
    std::int64_t clockMs = 5'000'000;
    std::unique_ptr<BybitExchangeClient> client;
    Broadcasts seen;

    // Exchange time of the transport: the local wall clock unless a test freezes it.
    std::function<std::int64_t()> wallClock;

    void SetUp() override {
        // The simulator starts first because populate() copies its URLs into the client's options.
        // A failed start leaves SetUp before a client exists.
        ASSERT_TRUE(sim.start()) << sim.errorString().toStdString();
        populate();
    }

    // Table-driven cases start each row from an empty exchange and a new client.
    void freshStart() {
        // The old client goes before the exchange is reset, so it cannot react to the reset or
        // record anything from it.
        if (client) {
            client->dispose();
            client.reset();
        }
        sim.reset();
        populate();
    }

    void populate() {
        sim::SimAccount account;
        account.apiKey = key;
        account.apiSecret = secret;
        sim.addAccount(account);
        addInstrument(QStringLiteral("BTCUSDT"), QStringLiteral("30000"));
        addInstrument(QStringLiteral("ETHUSDT"), QStringLiteral("2000"));
        client = makeClient();
        // Assigning in place empties the history and the current lists but keeps the address that
        // the lambdas of listen() capture.
        seen = Broadcasts{};
        seen.listen(client.get());
    }

    void TearDown() override {
        // The recorder is declared after the client and would be destroyed before it, so the
        // client is ended here while its listeners are still valid.
        if (client) {
            client->dispose();
            client.reset();
        }
    }

    void addInstrument(const QString& symbol, const QString& mark) {
        sim::SimInstrument instrument;
        instrument.symbol = symbol;
        instrument.markPrice = mark;
        sim.addInstrument(instrument);
    }

    BybitExchangeClientOptions options(
        std::chrono::milliseconds requestTimeout = std::chrono::seconds(8)) {
        // Both REST slots and both stream slots get the same URL, so the client reaches the
        // simulator whichever of them it picks.
        BybitEndpoints endpoints{sim.restUrl(), sim.restUrl(), sim.wsUrl(), sim.wsUrl()};
        BybitExchangeClientOptions o;
        o.rest.endpoints = endpoints;
        o.rest.sleep = &noSleep;
        o.rest.requestTimeout = requestTimeout;
        o.stream.endpoints = endpoints;
        o.stream.sleep = &noSleep;
        o.clockMs = [this] { return clockMs; };
        // The function is copied when the options are built. Setting wallClock later does not
        // affect an existing client; a test must set it and then make a new one.
        if (wallClock) {
            o.rest.wallClockMs = wallClock;
        }
        return o;
    }

    std::unique_ptr<BybitExchangeClient> makeClient(
        std::chrono::milliseconds requestTimeout = std::chrono::seconds(8)) {
        return std::make_unique<BybitExchangeClient>(options(requestTimeout));
    }

    ExchangeCredentials credentials() const { return ExchangeCredentials{key, secret, true}; }

    // Sets the leg's whole state instead of adding to it: 0.1 followed by 0.3 leaves 0.3, and size
    // 0 closes the leg.
    void setPosition(const QString& symbol, const QString& side, const QString& size,
                     int positionIdx = 0, const QString& avgPrice = QStringLiteral("30000")) {
        sim::SimPosition p;
        p.symbol = symbol;
        p.positionIdx = positionIdx;
        p.side = side;
        p.size = size;
        p.avgPrice = avgPrice;
        sim.setPosition(key, p);
    }

    QString placeLimit(const QString& symbol, const QString& side, const QString& qty,
                       const QString& price) {
        sim::SimOrder o;
        o.symbol = symbol;
        o.side = side;
        o.qty = qty;
        o.price = price;
        return sim.placeOrder(key, o);
    }

    // Connects and waits until the stream is subscribed and the snapshot that follows the
    // subscription has arrived, so that later broadcasts come from the test's own doing.
    void connectAndSettle() {
        // The outer optional is runAsync's own result, the inner one the connect error, so success
        // is a filled outer and an empty inner value. A failed ASSERT leaves this helper only, not
        // the calling test.
        const auto failure = runAsync(connectCatching(client.get(), credentials()));
        ASSERT_TRUE(failure.has_value());
        ASSERT_FALSE(failure->has_value()) << failure->value().toStdString();
        ASSERT_TRUE(
            waitUntil([&] { return client->connectionState() == ConnectionState::connected; }));
        // One snapshot at connect and one after the subscription.
        ASSERT_TRUE(waitUntil([&] { return seen.orders.size() >= 2; }));
        seen.clear();
        sim.clearRequests();
    }

    // `count` is the number of requests the fault hits. The client tries a failing request three
    // times, so 3 makes one whole call fail and lets the next one through.
    void addFault(sim::RestFault::Kind kind, const QString& path, int count, bool execute = true) {
        sim::RestFault f;
        f.kind = kind;
        f.path = path;
        f.count = count;
        f.execute = execute;
        sim.addRestFault(f);
    }

    void addRetCodeFault(const QString& path, int retCode, int count) {
        sim::RestFault f;
        f.kind = sim::RestFault::Kind::retCode;
        f.path = path;
        f.count = count;
        f.retCode = retCode;
        sim.addRestFault(f);
    }

    int count(const QString& path) const { return static_cast<int>(sim.requests(path).size()); }

    // Order-record look-ups (the confirmation step) for one order.
    int recordLookups(const QString& orderId) const {
        int n = 0;
        for (const sim::RecordedRequest& r : sim.requests(QStringLiteral("/v5/order/realtime"))) {
            // The same path also serves the list of open orders, so only queries that name this id
            // are counted.
            if (r.query.contains(QStringLiteral("orderId=") + orderId)) {
                ++n;
            }
        }
        return n;
    }

    bool holdsOrder(const QString& orderId) const {
        for (const OpenOrder& o : seen.currentOrders) {
            if (QString::fromStdString(o.orderId) == orderId) {
                return true;
            }
        }
        return false;
    }

    // A leg is identified by symbol and positionIdx together. The result is a copy and stays valid
    // when the next broadcast replaces the list.
    std::optional<Position> heldPosition(const std::string& symbol, int positionIdx = 0) const {
        for (const Position& p : seen.currentPositions) {
            if (p.symbol == symbol && p.positionIdx == positionIdx) {
                return p;
            }
        }
        return std::nullopt;
    }
};

}  // namespace kestrand::test
