#include "data/bybit/bybit_ws_client.h"

#include <QPointer>
#include <QUrl>

#include "data/bybit/bybit_signature.h"
#include "data/bybit/mapping/bybit_json.h"
#include "domain/ports/dev_log.h"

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

}  // namespace

BybitPrivateWsClient::BybitPrivateWsClient(std::function<std::int64_t()> clock,
                                           BybitWsCallbacks callbacks, BybitWsOptions options)
    : clock_(std::move(clock)), callbacks_(std::move(callbacks)), options_(std::move(options)) {
    if (!options_.socketFactory) {
        options_.socketFactory = &defaultBybitSocketFactory;
    }
    if (!options_.sleep) {
        options_.sleep = defaultSleep();
    }
    if (options_.timing.reconnectDelays.empty()) {
        options_.timing.reconnectDelays = BybitWsTiming{}.reconnectDelays;
    }
}

BybitPrivateWsClient::~BybitPrivateWsClient() {
    *alive_ = false;
    disposed_ = true;
    stopped_ = true;
    if (pingTimer_) {
        pingTimer_->stop();
    }
    cancelListening(listener_, socket_.get());
    // The socket is released with its deleter; its connection drops with it.
}

QCoro::Task<void> BybitPrivateWsClient::connect(ExchangeCredentials credentials) {
    if (disposed_) {
        co_return;
    }
    credentials_ = std::move(credentials);
    reconnectAttempt_ = 0;
    stopped_ = false;
    // A reconnect that was waiting would open a second socket.
    reconnectScheduled_ = false;
    ++reconnectEpoch_;
    co_await openSocket();
}

QCoro::Task<void> BybitPrivateWsClient::disconnect() {
    const std::shared_ptr<bool> alive = alive_;
    stopped_ = true;
    reconnectScheduled_ = false;
    ++reconnectEpoch_;
    co_await teardown();
    if (!*alive) {
        co_return;
    }
    setState(ConnectionState::disconnected);
}

void BybitPrivateWsClient::dispose() {
    disposed_ = true;
    stopped_ = true;
    reconnectScheduled_ = false;
    ++reconnectEpoch_;
    if (pingTimer_) {
        pingTimer_->stop();
    }
    pingTimer_.reset();
    teardown();
}

QCoro::Task<void> BybitPrivateWsClient::openSocket() {
    if (disposed_ || !credentials_ || !credentials_->isFilled()) {
        co_return;
    }
    const std::shared_ptr<bool> alive = alive_;
    if (socket_) {
        // A socket still open (connect called again): replace it, never leak it.
        teardown();
    }
    setState(ConnectionState::connecting);
    if (!*alive || disposed_ || stopped_) {
        co_return;
    }

    const QUrl url(options_.endpoints.ws(credentials_->isDemo));
    try {
        socket_ = options_.socketFactory(url);
    } catch (const std::exception& e) {
        onSocketFailure(QString::fromUtf8(e.what()));
        co_return;
    }
    if (!socket_) {
        onSocketFailure(QStringLiteral("no socket"));
        co_return;
    }
    QPointer<BybitSocket> mine = socket_.get();
    std::optional<QString> failure;
    try {
        co_await mine->ready(options_.timing.connectTimeout);
    } catch (const BybitSocketError& e) {
        failure = e.timedOut() ? QStringLiteral("не удалось подключиться за 15 с") : e.message();
    } catch (const std::exception& e) {
        failure = QString::fromUtf8(e.what());
    }
    if (!*alive || mine.isNull() || socket_.get() != mine.data()) {
        // Torn down or replaced while opening: whoever did that owns what follows.
        co_return;
    }
    if (failure) {
        onSocketFailure(*failure);
        co_return;
    }
    lastMessageAtMs_ = clock_();
    listen();
    sendAuth(*credentials_);
    if (!*alive || socket_.get() != mine.data()) {
        co_return;
    }
    startPing();
}

void BybitPrivateWsClient::listen() {
    listener_.reset(new QObject());
    BybitSocket* socket = socket_.get();
    QObject* context = listener_.get();
    QObject::connect(socket, &BybitSocket::textFrame, context,
                     [this](const QString& text) { onText(text); });
    QObject::connect(socket, &BybitSocket::binaryFrame, context, [this](const QByteArray&) { onFrame(); });
    QObject::connect(socket, &BybitSocket::errorEvent, context,
                     [this](const QString& error) { onSocketFailure(error); });
    QObject::connect(socket, &BybitSocket::ended, context,
                     [this] { onSocketFailure(QStringLiteral("соединение закрыто биржей")); });
}

void BybitPrivateWsClient::sendAuth(const ExchangeCredentials& credentials) {
    const std::int64_t expires = clock_() + 10000;
    const QString signature = BybitSignature::signWsAuth(credentials.apiSecret, expires);
    Json message = Json::object();
    message["op"] = "auth";
    message["args"] = Json::array(
        {credentials.apiKey.toStdString(), expires, signature.toStdString()});
    sendJson(message);
    devLog(QStringLiteral("ws auth sent, key=") + maskApiKey(credentials.apiKey) +
           QStringLiteral(" demo=") + (credentials.isDemo ? QStringLiteral("true") : QStringLiteral("false")));
}

void BybitPrivateWsClient::subscribe() {
    Json message = Json::object();
    message["op"] = "subscribe";
    message["args"] = Json::array({"position", "order"});
    sendJson(message);
}

void BybitPrivateWsClient::sendJson(const Json& object) {
    if (!socket_) {
        return;
    }
    try {
        socket_->send(QString::fromStdString(object.dump()));
    } catch (const BybitSocketError& e) {
        onSocketFailure(e.message());
    } catch (const std::exception& e) {
        onSocketFailure(QString::fromUtf8(e.what()));
    }
}

void BybitPrivateWsClient::startPing() {
    if (pingTimer_) {
        pingTimer_->stop();
    }
    pingTimer_.reset(new QTimer());
    QObject::connect(pingTimer_.get(), &QTimer::timeout, pingTimer_.get(), [this] { onPingTick(); });
    pingTimer_->start(options_.timing.pingPeriod);
}

void BybitPrivateWsClient::onPingTick() {
    if (!socket_ || disposed_) {
        return;
    }
    if (clock_() - lastMessageAtMs_ <= options_.timing.silenceLimitMs) {
        Json ping = Json::object();
        ping["op"] = "ping";
        sendJson(ping);
    } else {
        onSocketFailure(QStringLiteral("биржа не отвечает"));
    }
}

void BybitPrivateWsClient::onFrame() {
    lastMessageAtMs_ = clock_();
}

void BybitPrivateWsClient::onText(const QString& text) {
    lastMessageAtMs_ = clock_();
    const std::string bytes = text.toStdString();
    const Json message = Json::parse(bytes, nullptr, false);
    if (message.is_discarded() || !message.is_object()) {
        return;
    }
    const std::string op = BybitJson::str(message, "op");
    if (op == "pong" || op == "ping") {
        return;
    }
    if (op == "auth") {
        if (BybitJson::boolean(message, "success", false)) {
            subscribe();
            return;
        }
        const QString reason = redact(fromStd(BybitJson::str(message, "ret_msg")));
        fail(BybitException(QStringLiteral("WS: ") +
                                (reason.isEmpty() ? QStringLiteral("auth failed") : reason),
                            BybitErrorKind::auth, QStringLiteral("ws/auth")),
             false);
        return;
    }
    if (op == "subscribe") {
        if (BybitJson::boolean(message, "success", true)) {
            const std::shared_ptr<bool> alive = alive_;
            reconnectAttempt_ = 0;
            setState(ConnectionState::connected);
            if (*alive && !disposed_ && callbacks_.onSubscribed) {
                callbacks_.onSubscribed();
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
    if (topic.empty() || disposed_) {
        return;
    }
    const Json* data = BybitJson::member(message, "data");
    std::vector<Json> items = data ? BybitJson::asList(*data) : std::vector<Json>{};
    if (topic.starts_with("position")) {
        if (callbacks_.onPositionData) {
            callbacks_.onPositionData(std::move(items));
        }
    } else if (topic.starts_with("order")) {
        if (callbacks_.onOrderData) {
            callbacks_.onOrderData(std::move(items));
        }
    }
}

void BybitPrivateWsClient::onSocketFailure(const QString& reason) {
    if (stopped_ || disposed_) {
        return;
    }
    fail(BybitException(QStringLiteral("WS: ") + redact(reason), BybitErrorKind::transient,
                        QStringLiteral("ws")));
}

void BybitPrivateWsClient::fail(const BybitException& exception, bool reconnect) {
    const std::shared_ptr<bool> alive = alive_;
    if (!disposed_ && callbacks_.onError) {
        callbacks_.onError(exception);
        if (!*alive) {
            return;
        }
    }
    setState(ConnectionState::error);
    if (!*alive) {
        return;
    }
    teardown();
    if (reconnect) {
        scheduleReconnect();
    }
}

QCoro::Task<void> BybitPrivateWsClient::scheduleReconnect() {
    if (disposed_ || stopped_ || reconnectScheduled_) {
        co_return;
    }
    reconnectScheduled_ = true;
    const std::chrono::milliseconds delay = reconnectDelay(reconnectAttempt_);
    ++reconnectAttempt_;
    const std::uint64_t epoch = reconnectEpoch_;
    const std::shared_ptr<bool> alive = alive_;
    co_await options_.sleep(delay);
    if (!*alive || epoch != reconnectEpoch_) {
        co_return;
    }
    reconnectScheduled_ = false;
    if (!disposed_ && !stopped_) {
        co_await openSocket();
    }
}

QCoro::Task<void> BybitPrivateWsClient::teardown() {
    if (pingTimer_) {
        pingTimer_->stop();
    }
    pingTimer_.reset();
    // Clear both fields before any wait, so later ticks and sends find no socket.
    BybitSocketPtr socket = std::move(socket_);
    cancelListening(listener_, socket.get());
    const std::chrono::milliseconds wait = options_.timing.teardownWait;
    if (socket) {
        co_await socket->close(wait);
    }
}

void BybitPrivateWsClient::setState(ConnectionState state) {
    if (state == state_) {
        return;
    }
    state_ = state;
    if (!disposed_ && callbacks_.onState) {
        callbacks_.onState(state);
    }
}

std::chrono::milliseconds BybitPrivateWsClient::reconnectDelay(int attempt) const {
    const auto& delays = options_.timing.reconnectDelays;
    const std::size_t index = std::min(static_cast<std::size_t>(attempt), delays.size() - 1);
    return delays[index];
}

QString BybitPrivateWsClient::redact(QString text) const {
    return credentials_ ? redactCredentials(std::move(text), *credentials_) : text;
}

}  // namespace kestrand
