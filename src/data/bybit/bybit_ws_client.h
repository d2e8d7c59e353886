#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include <QCoroTask>
#include <QObject>
#include <QString>
#include <QTimer>

#include <nlohmann/json.hpp>

#include "data/bybit/bybit_async.h"
#include "data/bybit/bybit_endpoints.h"
#include "data/bybit/bybit_error.h"
#include "data/bybit/bybit_socket.h"
#include "data/bybit/rest_budget.h"
#include "domain/ports/connection_state.h"
#include "domain/ports/exchange_credentials.h"

namespace kestrand {

// The stream's timing. The defaults are the production values; tests shorten the periods
// or record the reconnect waits through BybitWsOptions::sleep.
struct BybitWsTiming {
    std::chrono::milliseconds pingPeriod{20000};
    std::int64_t silenceLimitMs = 60000;
    std::chrono::milliseconds connectTimeout{15000};
    std::chrono::milliseconds teardownWait{5000};
    // Longest wait for the exchange's answer to the login and to the subscription.
    std::chrono::milliseconds answerTimeout{10000};
    // The wait before reopening is entry `reconnectAttempt`; the last entry repeats.
    std::vector<std::chrono::milliseconds> reconnectDelays{
        std::chrono::seconds(1),  std::chrono::seconds(2),  std::chrono::seconds(5),
        std::chrono::seconds(10), std::chrono::seconds(30), std::chrono::seconds(60)};
    // With a jitter source: the first open waits up to this long, spread at random.
    std::chrono::milliseconds firstOpenSpread{500};
};

struct BybitWsOptions {
    BybitEndpoints endpoints = BybitEndpoints::configured();
    // Empty: defaultBybitSocketFactory.
    BybitSocketFactory socketFactory;
    // Reconnect waits. Empty: a real timer.
    SleepFunction sleep;
    // Clock of the silence limit in milliseconds (any epoch, never steps). Empty: the steady clock.
    std::function<std::int64_t()> steadyClock;
    BybitWsTiming timing;
    // Opens of every account's stream go through this gate (the exchange allows 500 per 5
    // minutes per IP). None: no gate.
    std::shared_ptr<RestBudget> connectGate;
    // A random number in [0, 1). With it the first open waits a random part of
    // firstOpenSpread and every reconnect wait is spread over 0.5 to 1.5 times its table
    // value, so that accounts that lost their streams together do not return together.
    // Empty: the exact table values.
    std::function<double()> jitter;
};

// The owner's handlers. Each list holds the JSON objects of one topic message.
struct BybitWsCallbacks {
    std::function<void(std::vector<nlohmann::ordered_json>)> onPositionData;
    std::function<void(std::vector<nlohmann::ordered_json>)> onOrderData;
    std::function<void(ConnectionState)> onState;
    std::function<void(const BybitException&)> onError;
    std::function<void()> onSubscribed;
};

// One account's authenticated private stream: login, subscription to "position.linear" and
// "order.linear", pings every 20 s, a 60 s silence limit, 10 s for the exchange to answer the
// login and the subscription, and reconnection after 1, 2, 5, 10, 30, then 60 s after every
// failure, a refused login included (the clock it was signed with may have been corrected).
//
// Every state change goes to onState, every failure to onError before the state becomes
// error. Nothing is reported after dispose(). Event-loop thread only. The client may be
// destroyed at any time; pending waits then end without touching it.
class BybitPrivateWsClient {
public:
    // `clock`: the current exchange time in milliseconds (the transport's nowMs), used to sign
    // the login.
    BybitPrivateWsClient(std::function<std::int64_t()> clock, BybitWsCallbacks callbacks,
                         BybitWsOptions options = {});
    ~BybitPrivateWsClient();
    BybitPrivateWsClient(const BybitPrivateWsClient&) = delete;
    BybitPrivateWsClient& operator=(const BybitPrivateWsClient&) = delete;

    // Opens the stream and waits until the socket has opened and the login was sent (at
    // most the connect time-out). Never fails: failures are reported and reconnected.
    // Does nothing after dispose().
    QCoro::Task<void> connect(ExchangeCredentials credentials);
    // Stops the stream: no reconnect waits on, the socket is closed, state disconnected.
    QCoro::Task<void> disconnect();
    // Stops everything without waiting and without callbacks.
    void dispose();

    ConnectionState state() const { return _state; }
    int reconnectAttempt() const { return _reconnectAttempt; }
    bool reconnectScheduled() const { return _reconnectScheduled; }
    std::int64_t lastMessageAtMs() const { return _lastMessageAtMs; }
    bool hasSocket() const { return _socket != nullptr; }

    // The stream's URL for the credentials' environment.
    QString urlFor(bool demo) const { return _options.endpoints.ws(demo); }

private:
    QCoro::Task<void> openSocket();
    QCoro::Task<void> scheduleReconnect();
    QCoro::Task<void> teardown();
    void listen();
    void sendAuth(const ExchangeCredentials& credentials);
    void subscribe();
    void sendJson(const nlohmann::ordered_json& object);
    void startPing();
    // Expects the exchange's answer to `op` ("auth" or "subscribe") within the answer time-out.
    void expectAnswer(const char* op);
    void onPingTick();
    void onFrame();
    void onText(const QString& text);
    void onSocketFailure(const QString& reason);
    void fail(const BybitException& exception, bool reconnect = true);
    void setState(ConnectionState state);
    std::chrono::milliseconds reconnectDelay(int attempt) const;
    QString redact(QString text) const;

    std::function<std::int64_t()> _clock;
    BybitWsCallbacks _callbacks;
    BybitWsOptions _options;
    std::optional<ExchangeCredentials> _credentials;
    BybitSocketPtr _socket;
    std::unique_ptr<QObject, DeleteLater> _listener;  // context of the socket connections
    std::unique_ptr<QTimer, DeleteLater> _pingTimer;
    std::unique_ptr<QTimer, DeleteLater> _answerTimer;
    std::int64_t _lastMessageAtMs = 0;
    ConnectionState _state = ConnectionState::disconnected;
    bool _disposed = false;
    bool _stopped = false;
    bool _reconnectScheduled = false;
    int _reconnectAttempt = 0;
    // Bumped by connect, disconnect and dispose: a reconnect wait from before ends quietly.
    std::uint64_t _reconnectEpoch = 0;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace kestrand
