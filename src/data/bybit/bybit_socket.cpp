/*
 * Wraps a QWebSocket as a channel with awaitable opening and closing. The phase starts at opening
 * and settle() moves it once to open or failed; a socket that was open later becomes closed.
 * ready() waits for the settling and close() for the disconnect, each through its own event, while
 * frames, errors and the end of an open connection go out as signals.
 */
#include "data/bybit/bybit_socket.h"

#include <QPointer>

namespace kestrand {
namespace {

// Frames from the exchange are small; a larger one is a fault, not data.
constexpr qint64 kMaxIncomingMessage = 16 * 1024 * 1024;

}  // namespace

WebSocketChannelSocket::WebSocketChannelSocket() {
    _socket.setMaxAllowedIncomingMessageSize(kMaxIncomingMessage);
    _socket.setMaxAllowedIncomingFrameSize(kMaxIncomingMessage);
    QObject::connect(&_socket, &QWebSocket::connected, this, [this] { settle(Phase::open); });
    QObject::connect(&_socket, qOverload<QAbstractSocket::SocketError>(&QWebSocket::error), this,
                     [this](QAbstractSocket::SocketError) {
                         // An error while opening becomes the failure that ready() throws. Once
                         // open it is only reported, and in the failed and closed phases it is
                         // dropped.
                         if (_phase == Phase::opening) {
                             settle(Phase::failed, _socket.errorString());
                         } else if (_phase == Phase::open) {
                             Q_EMIT errorEvent(_socket.errorString());
                         }
                     });
    QObject::connect(&_socket, &QWebSocket::disconnected, this, [this] {
        // Remembered because settle() changes _phase. Only a connection that was open emits
        // ended(); a failed attempt is reported through ready() instead.
        const Phase before = _phase;
        if (before == Phase::opening) {
            QString reason = _socket.errorString();
            settle(Phase::failed, reason.isEmpty() ? QStringLiteral("connection closed") : reason);
        } else if (before == Phase::open) {
            // Changed before the signals go out, so a listener of ended() that calls send() gets
            // the exception.
            _phase = Phase::closed;
        }
        _closed.fire();
        if (before == Phase::open) {
            Q_EMIT ended();
        }
    });
    QObject::connect(&_socket, &QWebSocket::textMessageReceived, this,
                     [this](const QString& text) { Q_EMIT textFrame(text); });
    QObject::connect(&_socket, &QWebSocket::binaryMessageReceived, this,
                     [this](const QByteArray& data) { Q_EMIT binaryFrame(data); });
}

WebSocketChannelSocket::~WebSocketChannelSocket() {
    // The QWebSocket may still signal while it goes; nothing of this object may hear it.
    QObject::disconnect(&_socket, nullptr, this, nullptr);
    _socket.abort();
}

BybitSocketPtr WebSocketChannelSocket::connect(const QUrl& url) {
    BybitSocketPtr socket(new WebSocketChannelSocket());
    // The constructor has already connected the handlers, so no signal of the opening can be
    // missed.
    static_cast<WebSocketChannelSocket*>(socket.get())->_socket.open(url);
    return socket;
}

void WebSocketChannelSocket::settle(Phase phase, const QString& failure) {
    // The first outcome wins: a connected signal that arrives after close() has settled the phase
    // as failed changes nothing.
    if (_phase != Phase::opening) {
        return;
    }
    _phase = phase;
    _failure = failure;
    _settled.fire();
}

QCoro::Task<void> WebSocketChannelSocket::ready(std::chrono::milliseconds timeout) {
    if (_phase == Phase::opening) {
        const WaitOutcome outcome = co_await waitForSignal(&_settled, &AsyncEvent::fired, timeout);
        // Handled before _phase is read, since the event is destroyed together with this object. A
        // time-out leaves the phase at opening, and the attempt itself is not aborted here.
        if (outcome == WaitOutcome::destroyed) {
            throw BybitSocketError(QStringLiteral("connection closed"));
        }
        if (outcome == WaitOutcome::timedOut) {
            throw BybitSocketError(QStringLiteral("connect timed out"), true);
        }
    }
    if (_phase != Phase::open) {
        throw BybitSocketError(_failure.isEmpty() ? QStringLiteral("connection closed") : _failure);
    }
}

void WebSocketChannelSocket::send(const QString& text) {
    if (_phase != Phase::open || !_socket.isValid()) {
        throw BybitSocketError(QStringLiteral("socket is not open"));
    }
    // A failing write shows up as an error event of the socket.
    _socket.sendTextMessage(text);
}

QCoro::Task<void> WebSocketChannelSocket::close(std::chrono::milliseconds timeout) {
    if (_socket.state() == QAbstractSocket::UnconnectedState) {
        co_return;
    }
    if (_phase == Phase::opening) {
        // Settling first releases a pending ready() with a failure instead of leaving it to run
        // into its time-out.
        settle(Phase::failed, QStringLiteral("connection closed"));
    }
    QPointer<WebSocketChannelSocket> self(this);
    _socket.close(QWebSocketProtocol::CloseCodeNormal);
    // close() may disconnect at once. _closed would then have fired already, and waiting for it
    // would last the whole time-out.
    if (_socket.state() == QAbstractSocket::UnconnectedState) {
        co_return;
    }
    const WaitOutcome outcome = co_await waitForSignal(&_closed, &AsyncEvent::fired, timeout);
    // The object may be deleted during the wait, so the guard is tested before the socket is
    // touched. A peer that does not complete the closing handshake in time is cut off.
    if (outcome == WaitOutcome::timedOut && self) {
        _socket.abort();
    }
}

BybitSocketPtr defaultBybitSocketFactory(const QUrl& url) {
    return WebSocketChannelSocket::connect(url);
}

}  // namespace kestrand
