/*
 * Keeps one authenticated WebSocket stream running: it opens the socket, logs in, subscribes, and
 * hands position and order items to the owner's callbacks. Control runs from openSocket through
 * sendAuth to onText, where an accepted login triggers the subscription and an accepted
 * subscription marks the stream connected. Socket errors, refusals, silence and missing answers
 * end in fail, which reports, tears down and schedules the next openSocket. Waits and callbacks
 * can outlast the client or the current attempt, so the coroutines recheck a shared alive flag,
 * the epoch counter and the stop flags before they go on.
 */
#include "data/bybit/bybit_ws_client.h"

#include <algorithm>
#include <chrono>
#include <string_view>

#include <QPointer>
#include <QUrl>

#include "data/bybit/bybit_signature.h"
#include "data/bybit/mapping/bybit_json.h"
#include "support/dev_log.h"

namespace kestrand {
namespace {

using Json = nlohmann::ordered_json;

// Cuts the socket's connections to the listener at once; the listener itself goes later,
// since this may run inside one of those connections.
void cancelListening(std::unique_ptr<QObject, DeleteLater>& listener, BybitSocket* socket) {
    if (listener && socket != nullptr) {
        QObject::disconnect(socket, nullptr, listener.get(), nullptr);
    }
    listener.reset();
}

QString fromStd(const std::string& text) {
    return QString::fromStdString(text);
}

// Steady rather than wall time, so setting the system clock cannot fake or hide a silence.
std::int64_t steadyMs() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

}  // namespace

BybitPrivateWsClient::BybitPrivateWsClient(std::function<std::int64_t()> clock,
                                           BybitWsCallbacks callbacks, BybitWsOptions options)
    : _clock(std::move(clock)), _callbacks(std::move(callbacks)), _options(std::move(options)) {
    // Empty options are filled once here, so later code calls these functions unchecked; jitter
    // and connectGate stay optional and are tested at each use.
    if (!_options.socketFactory) {
        _options.socketFactory = &defaultBybitSocketFactory;
    }
    if (!_options.sleep) {
        _options.sleep = defaultSleep();
    }
    if (!_options.steadyClock) {
        _options.steadyClock = &steadyMs;
    }
    // reconnectDelay subtracts one from the table's size, which would wrap around on an empty
    // table.
    if (_options.timing.reconnectDelays.empty()) {
        _options.timing.reconnectDelays = BybitWsTiming{}.reconnectDelays;
    }
}

// The alive flag falls first: suspended coroutines hold their own copy of the pointer, see false
// when they wake and return without touching a member.
BybitPrivateWsClient::~BybitPrivateWsClient() {
    *_alive = false;
    _disposed = true;
    _stopped = true;
    if (_options.connectGate) {
        _options.connectGate->cancelAll(this);
    }
    if (_pingTimer) {
        _pingTimer->stop();
    }
    if (_answerTimer) {
        _answerTimer->stop();
    }
    cancelListening(_listener, _socket.get());
    // The socket is released with its deleter; its connection drops with it.
}

QCoro::Task<void> BybitPrivateWsClient::connect(ExchangeCredentials credentials) {
    if (_disposed) {
        co_return;
    }
    _credentials = std::move(credentials);
    _reconnectAttempt = 0;
    _stopped = false;
    // A reconnect that was waiting would open a second socket.
    _reconnectScheduled = false;
    // Waits begun under an older epoch find a different number when they wake and give up, so just
    // the latest connect call goes on.
    const std::uint64_t epoch = ++_reconnectEpoch;
    if (_options.jitter) {
        const std::shared_ptr<bool> alive = _alive;
        // With a spread of 500 ms and a jitter value of 0.3, the first open waits 150 ms.
        const auto spread = std::chrono::milliseconds(static_cast<std::int64_t>(
            static_cast<double>(_options.timing.firstOpenSpread.count()) * _options.jitter()));
        co_await _options.sleep(spread);
        if (!*alive || epoch != _reconnectEpoch || _disposed || _stopped) {
            co_return;
        }
    }
    co_await openSocket();
}

QCoro::Task<void> BybitPrivateWsClient::disconnect() {
    const std::shared_ptr<bool> alive = _alive;
    _stopped = true;
    _reconnectScheduled = false;
    ++_reconnectEpoch;
    co_await teardown();
    // The wait in teardown may outlast the client, and setState touches members.
    if (!*alive) {
        co_return;
    }
    setState(ConnectionState::disconnected);
}

// The state field keeps its last value, since setState is not called here.
void BybitPrivateWsClient::dispose() {
    _disposed = true;
    _stopped = true;
    _reconnectScheduled = false;
    ++_reconnectEpoch;
    if (_options.connectGate) {
        _options.connectGate->cancelAll(this);
    }
    if (_pingTimer) {
        _pingTimer->stop();
    }
    _pingTimer.reset();
    if (_answerTimer) {
        _answerTimer->stop();
    }
    // Not awaited: the task runs at once up to its first wait, so the socket and listener are
    // already detached on return, and the close finishes by itself.
    teardown();
}

QCoro::Task<void> BybitPrivateWsClient::openSocket() {
    // Without usable credentials nothing is opened, reported or retried, and the state stays as it
    // was.
    if (_disposed || !_credentials || !_credentials->isFilled()) {
        co_return;
    }
    const std::shared_ptr<bool> alive = _alive;
    if (_socket) {
        // A socket still open (connect called again): replace it, never leak it.
        teardown();
    }
    setState(ConnectionState::connecting);
    // The state callback runs inside setState and may have stopped, disposed or destroyed the
    // client.
    if (!*alive || _disposed || _stopped) {
        co_return;
    }

    if (const std::shared_ptr<RestBudget> gate = _options.connectGate) {
        // Admission can take long. If connect or disconnect ran meanwhile, the epoch has moved on
        // and this attempt must not open a socket beside the newer one.
        const std::uint64_t epoch = _reconnectEpoch;
        const RestBudget::Admission admission =
            co_await gate->admit(RequestPriority::routine, this);
        if (!*alive || _disposed || _stopped || epoch != _reconnectEpoch ||
            admission != RestBudget::Admission::granted || !_credentials) {
            co_return;
        }
    }
    const QUrl url(_options.endpoints.ws(_credentials->isDemo));
    try {
        _socket = _options.socketFactory(url);
    } catch (const std::exception& e) {
        // A factory that throws or returns null takes the same path as a lost connection, so the
        // open is retried on the reconnect schedule.
        onSocketFailure(QString::fromUtf8(e.what()));
        co_return;
    }
    if (!_socket) {
        onSocketFailure(QStringLiteral("no socket"));
        co_return;
    }
    // The guarded pointer turns null if the socket is deleted during the wait, and comparing it
    // with _socket afterwards shows whether this attempt still owns the stream.
    QPointer<BybitSocket> mine = _socket.get();
    std::optional<QString> failure;
    try {
        co_await mine->ready(_options.timing.connectTimeout);
    } catch (const BybitSocketError& e) {
        failure = e.timedOut() ? QStringLiteral("не удалось подключиться за 15 с") : e.message();
    } catch (const std::exception& e) {
        failure = QString::fromUtf8(e.what());
    }
    if (!*alive || mine.isNull() || _socket.get() != mine.data()) {
        // Torn down or replaced while opening: whoever did that owns what follows.
        co_return;
    }
    if (failure) {
        onSocketFailure(*failure);
        co_return;
    }
    // The silence count starts afresh here; otherwise the first ping tick could measure from the
    // previous connection's last frame and fail a healthy stream.
    _lastMessageAtMs = _options.steadyClock();
    listen();
    sendAuth(*_credentials);
    // A failed send inside sendAuth has already torn the socket down, and a ping timer started now
    // would run without one.
    if (!*alive || _socket.get() != mine.data()) {
        co_return;
    }
    startPing();
}

// The fresh listener object is the context of all four connections, so teardown can cut them
// together without destroying the socket.
void BybitPrivateWsClient::listen() {
    _listener.reset(new QObject());
    BybitSocket* socket = _socket.get();
    QObject* context = _listener.get();
    QObject::connect(socket, &BybitSocket::textFrame, context,
                     [this](const QString& text) { onText(text); });
    QObject::connect(socket, &BybitSocket::binaryFrame, context,
                     [this](const QByteArray&) { onFrame(); });
    QObject::connect(socket, &BybitSocket::errorEvent, context,
                     [this](const QString& error) { onSocketFailure(error); });
    QObject::connect(socket, &BybitSocket::ended, context,
                     [this] { onSocketFailure(QStringLiteral("соединение закрыто биржей")); });
}

void BybitPrivateWsClient::sendAuth(const ExchangeCredentials& credentials) {
    // The login expires 10 s after the current clock value: at 1000000 ms it is 1010000. The
    // signature and the message must carry the same number.
    const std::int64_t expires = _clock() + 10000;
    const QString signature = BybitSignature::signWsAuth(credentials.apiSecret, expires);
    Json message = Json::object();
    message["op"] = "auth";
    message["args"] =
        Json::array({credentials.apiKey.toStdString(), expires, signature.toStdString()});
    sendJson(message);
    expectAnswer("auth");
    devLog(QStringLiteral("ws auth sent, key=") + maskApiKey(credentials.apiKey) +
           QStringLiteral(" demo=") +
           (credentials.isDemo ? QStringLiteral("true") : QStringLiteral("false")));
}

void BybitPrivateWsClient::subscribe() {
    Json message = Json::object();
    message["op"] = "subscribe";
    // The linear topics: the all-in-one ones carry spot, inverse and options as well.
    message["args"] = Json::array({"position.linear", "order.linear"});
    sendJson(message);
    expectAnswer("subscribe");
}

void BybitPrivateWsClient::expectAnswer(const char* op) {
    // The send just before may have failed and torn the stream down; arming the timer then would
    // leave it running for a dead socket.
    if (!_socket) {
        return;
    }
    const bool login = std::string_view(op) == "auth";
    if (!_answerTimer) {
        _answerTimer.reset(new QTimer());
        _answerTimer->setSingleShot(true);
    }
    // One timer serves both answers, so the old handler is removed first; otherwise a subscription
    // time-out would also run the login's handler and report twice.
    QObject::disconnect(_answerTimer.get(), &QTimer::timeout, nullptr, nullptr);
    QObject::connect(_answerTimer.get(), &QTimer::timeout, _answerTimer.get(), [this, login] {
        if (!_socket || _stopped || _disposed) {
            return;
        }
        fail(BybitException(login ? QStringLiteral("WS: биржа не ответила на вход за 10 с")
                                  : QStringLiteral("WS: биржа не ответила на подписку за 10 с"),
                            BybitErrorKind::transient,
                            login ? QStringLiteral("ws/auth") : QStringLiteral("ws/subscribe")));
    });
    _answerTimer->start(_options.timing.answerTimeout);
}

void BybitPrivateWsClient::sendJson(const Json& object) {
    if (!_socket) {
        return;
    }
    try {
        _socket->send(QString::fromStdString(object.dump()));
    } catch (const BybitSocketError& e) {
        onSocketFailure(e.message());
    } catch (const std::exception& e) {
        onSocketFailure(QString::fromUtf8(e.what()));
    }
}

void BybitPrivateWsClient::startPing() {
    if (_pingTimer) {
        _pingTimer->stop();
    }
    _pingTimer.reset(new QTimer());
    QObject::connect(_pingTimer.get(), &QTimer::timeout, _pingTimer.get(),
                     [this] { onPingTick(); });
    _pingTimer->start(_options.timing.pingPeriod);
}

void BybitPrivateWsClient::onPingTick() {
    if (!_socket || _disposed) {
        return;
    }
    // Checked just on ticks, so detection can lag the limit. With the default 20 s period and 60 s
    // limit, a last frame at 1 s passes the tick at 60 s (59 s of silence) and fails at 80 s.
    if (_options.steadyClock() - _lastMessageAtMs <= _options.timing.silenceLimitMs) {
        Json ping = Json::object();
        ping["op"] = "ping";
        sendJson(ping);
    } else {
        onSocketFailure(QStringLiteral("биржа не отвечает"));
    }
}

void BybitPrivateWsClient::onFrame() {
    _lastMessageAtMs = _options.steadyClock();
}

void BybitPrivateWsClient::onText(const QString& text) {
    // Taken before parsing, so unreadable text also counts as a sign of life.
    _lastMessageAtMs = _options.steadyClock();
    const std::string bytes = text.toStdString();
    // Parsing with exceptions off gives a discarded value for malformed text, which is dropped
    // without ending the stream.
    const Json message = Json::parse(bytes, nullptr, false);
    if (message.is_discarded() || !message.is_object()) {
        return;
    }
    const std::string op = BybitJson::str(message, "op");
    if (op == "pong" || op == "ping") {
        return;
    }
    if (op == "auth") {
        if (_answerTimer) {
            _answerTimer->stop();
        }
        // A login answer without a success field counts as refused, while a subscription answer
        // without one counts as accepted.
        if (BybitJson::boolean(message, "success", false)) {
            subscribe();
            return;
        }
        // Retried on the reconnection schedule: a clock that was off may have been corrected.
        const QString reason = redact(fromStd(BybitJson::str(message, "ret_msg")));
        fail(BybitException(
            QStringLiteral("WS: ") + (reason.isEmpty() ? QStringLiteral("auth failed") : reason),
            BybitErrorKind::auth, QStringLiteral("ws/auth")));
        return;
    }
    if (op == "subscribe") {
        if (_answerTimer) {
            _answerTimer->stop();
        }
        if (BybitJson::boolean(message, "success", true)) {
            const std::shared_ptr<bool> alive = _alive;
            // The back-off returns to its first entry here and not when the socket opens, so a
            // stream that connects but keeps being refused at login still waits longer each time.
            _reconnectAttempt = 0;
            setState(ConnectionState::connected);
            // The state callback may have destroyed the client, so the flag is read before any
            // member.
            if (*alive && !_disposed && _callbacks.onSubscribed) {
                _callbacks.onSubscribed();
            }
            return;
        }
        fail(BybitException(QStringLiteral("WS: подписка отклонена (") +
                                redact(fromStd(BybitJson::str(message, "ret_msg"))) +
                                QStringLiteral(")"),
                            BybitErrorKind::transient, QStringLiteral("ws/subscribe")));
        return;
    }
    const std::string topic = BybitJson::str(message, "topic");
    if (topic.empty() || _disposed) {
        return;
    }
    const Json* data = BybitJson::member(message, "data");
    // A message without data still reaches its handler, with an empty list.
    std::vector<Json> items = data ? BybitJson::asList(*data) : std::vector<Json>{};
    if (topic.starts_with("position")) {
        if (_callbacks.onPositionData) {
            _callbacks.onPositionData(std::move(items));
        }
    } else if (topic.starts_with("order")) {
        if (_callbacks.onOrderData) {
            _callbacks.onOrderData(std::move(items));
        }
    }
}

// Events that arrive after a stop or disposal are expected and must not start a reconnect. The
// reason is redacted because it goes to the owner's error handler.
void BybitPrivateWsClient::onSocketFailure(const QString& reason) {
    if (_stopped || _disposed) {
        return;
    }
    fail(BybitException(QStringLiteral("WS: ") + redact(reason), BybitErrorKind::transient,
                        QStringLiteral("ws")));
}

void BybitPrivateWsClient::fail(const BybitException& exception, bool reconnect) {
    // Both callbacks below may destroy the client, so the local copy of the flag is tested after
    // each one.
    const std::shared_ptr<bool> alive = _alive;
    if (!_disposed && _callbacks.onError) {
        _callbacks.onError(exception);
        if (!*alive) {
            return;
        }
    }
    setState(ConnectionState::error);
    if (!*alive) {
        return;
    }
    // The socket field is emptied before the reconnect is scheduled, so ticks and sends during the
    // wait find nothing to use.
    teardown();
    if (reconnect) {
        scheduleReconnect();
    }
}

QCoro::Task<void> BybitPrivateWsClient::scheduleReconnect() {
    // Several failures can follow one another before the wait ends; the flag lets one pending
    // reconnect stand for them all.
    if (_disposed || _stopped || _reconnectScheduled) {
        co_return;
    }
    _reconnectScheduled = true;
    const std::chrono::milliseconds delay = reconnectDelay(_reconnectAttempt);
    ++_reconnectAttempt;
    const std::uint64_t epoch = _reconnectEpoch;
    const std::shared_ptr<bool> alive = _alive;
    co_await _options.sleep(delay);
    // On an epoch mismatch the scheduled flag is left alone, because it now belongs to whoever
    // moved the epoch.
    if (!*alive || epoch != _reconnectEpoch) {
        co_return;
    }
    _reconnectScheduled = false;
    if (!_disposed && !_stopped) {
        co_await openSocket();
    }
}

QCoro::Task<void> BybitPrivateWsClient::teardown() {
    if (_pingTimer) {
        _pingTimer->stop();
    }
    _pingTimer.reset();
    if (_answerTimer) {
        _answerTimer->stop();
    }
    // Clear both fields before any wait, so later ticks and sends find no socket.
    BybitSocketPtr socket = std::move(_socket);
    cancelListening(_listener, socket.get());
    // Copied to a local, as no member may be read once the close is awaited: the client may be
    // gone, while the socket lives on in this coroutine.
    const std::chrono::milliseconds wait = _options.timing.teardownWait;
    if (socket) {
        co_await socket->close(wait);
    }
}

void BybitPrivateWsClient::setState(ConnectionState state) {
    if (state == _state) {
        return;
    }
    // Stored before the callback, so a handler that asks for state() gets the new value. No member
    // is touched after the callback, which may destroy the client.
    _state = state;
    if (!_disposed && _callbacks.onState) {
        _callbacks.onState(state);
    }
}

std::chrono::milliseconds BybitPrivateWsClient::reconnectDelay(int attempt) const {
    const auto& delays = _options.timing.reconnectDelays;
    // Attempts beyond the table stay on its last entry: with the six defaults, attempt 1 gives 2 s
    // and attempt 9 gives entry 5, 60 s.
    const std::size_t index = std::min(static_cast<std::size_t>(attempt), delays.size() - 1);
    if (!_options.jitter) {
        return delays[index];
    }
    // A jitter value of 0.25 makes the factor 0.75, so a 2 s entry becomes 1500 ms. Clamping keeps
    // the factor within 0.5 to 1.5 whatever the source returns.
    const double factor = 0.5 + std::clamp(_options.jitter(), 0.0, 1.0);
    return std::chrono::milliseconds(
        static_cast<std::int64_t>(static_cast<double>(delays[index].count()) * factor));
}

QString BybitPrivateWsClient::redact(QString text) const {
    return _credentials ? redactCredentials(std::move(text), *_credentials) : text;
}

}  // namespace kestrand
