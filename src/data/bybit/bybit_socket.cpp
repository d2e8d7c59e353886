#include "data/bybit/bybit_socket.h"

#include <QPointer>

namespace kestrand {
namespace {

// Frames from the exchange are small; a larger one is a fault, not data.
constexpr qint64 kMaxIncomingMessage = 16 * 1024 * 1024;

}  // namespace

WebSocketChannelSocket::WebSocketChannelSocket() {
    socket_.setMaxAllowedIncomingMessageSize(kMaxIncomingMessage);
    socket_.setMaxAllowedIncomingFrameSize(kMaxIncomingMessage);
    QObject::connect(&socket_, &QWebSocket::connected, this, [this] { settle(Phase::open); });
    QObject::connect(&socket_, qOverload<QAbstractSocket::SocketError>(&QWebSocket::error), this, [this](QAbstractSocket::SocketError) {
        if (phase_ == Phase::opening) {
            settle(Phase::failed, socket_.errorString());
        } else if (phase_ == Phase::open) {
            Q_EMIT errorEvent(socket_.errorString());
        }
    });
    QObject::connect(&socket_, &QWebSocket::disconnected, this, [this] {
        const Phase before = phase_;
        if (before == Phase::opening) {
            QString reason = socket_.errorString();
            settle(Phase::failed, reason.isEmpty() ? QStringLiteral("connection closed") : reason);
        } else if (before == Phase::open) {
            phase_ = Phase::closed;
        }
        closed_.fire();
        if (before == Phase::open) {
            Q_EMIT ended();
        }
    });
    QObject::connect(&socket_, &QWebSocket::textMessageReceived, this,
                     [this](const QString& text) { Q_EMIT textFrame(text); });
    QObject::connect(&socket_, &QWebSocket::binaryMessageReceived, this,
                     [this](const QByteArray& data) { Q_EMIT binaryFrame(data); });
}

WebSocketChannelSocket::~WebSocketChannelSocket() {
    // The QWebSocket may still signal while it goes; nothing of this object may hear it.
    QObject::disconnect(&socket_, nullptr, this, nullptr);
    socket_.abort();
}

BybitSocketPtr WebSocketChannelSocket::connect(const QUrl& url) {
    BybitSocketPtr socket(new WebSocketChannelSocket());
    static_cast<WebSocketChannelSocket*>(socket.get())->socket_.open(url);
    return socket;
}

void WebSocketChannelSocket::settle(Phase phase, const QString& failure) {
    if (phase_ != Phase::opening) {
        return;
    }
    phase_ = phase;
    failure_ = failure;
    settled_.fire();
}

QCoro::Task<void> WebSocketChannelSocket::ready(std::chrono::milliseconds timeout) {
    if (phase_ == Phase::opening) {
        const WaitOutcome outcome = co_await waitForSignal(&settled_, &AsyncEvent::fired, timeout);
        if (outcome == WaitOutcome::destroyed) {
            throw BybitSocketError(QStringLiteral("connection closed"));
        }
        if (outcome == WaitOutcome::timedOut) {
            throw BybitSocketError(QStringLiteral("connect timed out"), true);
        }
    }
    if (phase_ != Phase::open) {
        throw BybitSocketError(failure_.isEmpty() ? QStringLiteral("connection closed") : failure_);
    }
}

void WebSocketChannelSocket::send(const QString& text) {
    if (phase_ != Phase::open || !socket_.isValid()) {
        throw BybitSocketError(QStringLiteral("socket is not open"));
    }
    // A failing write shows up as an error event of the socket.
    socket_.sendTextMessage(text);
}

QCoro::Task<void> WebSocketChannelSocket::close(std::chrono::milliseconds timeout) {
    if (socket_.state() == QAbstractSocket::UnconnectedState) {
        co_return;
    }
    if (phase_ == Phase::opening) {
        settle(Phase::failed, QStringLiteral("connection closed"));
    }
    QPointer<WebSocketChannelSocket> self(this);
    socket_.close(QWebSocketProtocol::CloseCodeNormal);
    if (socket_.state() == QAbstractSocket::UnconnectedState) {
        co_return;
    }
    const WaitOutcome outcome = co_await waitForSignal(&closed_, &AsyncEvent::fired, timeout);
    if (outcome == WaitOutcome::timedOut && self) {
        socket_.abort();
    }
}

BybitSocketPtr defaultBybitSocketFactory(const QUrl& url) {
    return WebSocketChannelSocket::connect(url);
}

}  // namespace kestrand
