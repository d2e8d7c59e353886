#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <stdexcept>

#include <QByteArray>
#include <QCoroTask>
#include <QObject>
#include <QString>
#include <QUrl>
#include <QWebSocket>

#include "data/bybit/bybit_async.h"

namespace kestrand {

// Failure of a socket operation; `timedOut` when the wait ran out rather than failed.
class BybitSocketError : public std::runtime_error {
public:
    explicit BybitSocketError(const QString& message, bool timedOut = false)
        : std::runtime_error(message.toStdString()), _message(message), _timedOut(timedOut) {}
    const QString& message() const { return _message; }
    bool timedOut() const { return _timedOut; }

private:
    QString _message;
    bool _timedOut;
};

// One WebSocket connection as the private stream uses it. Frames, error events and the end
// of the stream arrive as signals (the "messages" of the connection); disconnecting from
// them cancels the listening. Error events do not end the stream; `ended` does.
class BybitSocket : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    // Completes when the handshake has finished. Throws BybitSocketError when the
    // connection cannot be opened (or closes first), with timedOut set when `timeout`
    // passes first.
    virtual QCoro::Task<void> ready(std::chrono::milliseconds timeout) = 0;
    // Sends one text frame; throws BybitSocketError when it cannot.
    virtual void send(const QString& text) = 0;
    // Closes with code 1000; completes when closed, or after `timeout` (then the connection
    // is dropped). Never throws.
    virtual QCoro::Task<void> close(std::chrono::milliseconds timeout) = 0;

Q_SIGNALS:
    void textFrame(const QString& text);
    void binaryFrame(const QByteArray& data);
    void errorEvent(const QString& error);
    void ended();
};

// Deletes QObjects on the event loop, so an object may be released inside its own signal.
struct DeleteLater {
    void operator()(QObject* object) const {
        if (object != nullptr) {
            object->deleteLater();
        }
    }
};

using BybitSocketPtr = std::unique_ptr<BybitSocket, DeleteLater>;
using BybitSocketFactory = std::function<BybitSocketPtr(const QUrl&)>;

// BybitSocket over QWebSocket. TLS certificates are verified; SSL errors are never ignored.
class WebSocketChannelSocket final : public BybitSocket {
    Q_OBJECT
public:
    // Starts connecting at once.
    static BybitSocketPtr connect(const QUrl& url);
    ~WebSocketChannelSocket() override;

    QCoro::Task<void> ready(std::chrono::milliseconds timeout) override;
    void send(const QString& text) override;
    QCoro::Task<void> close(std::chrono::milliseconds timeout) override;

private:
    enum class Phase { opening, open, failed, closed };
    WebSocketChannelSocket();
    void settle(Phase phase, const QString& failure = {});

    QWebSocket _socket;
    Phase _phase = Phase::opening;
    QString _failure;
    AsyncEvent _settled;  // fired when opening ends either way
    AsyncEvent _closed;   // fired when the connection is gone
};

// WebSocketChannelSocket::connect.
BybitSocketPtr defaultBybitSocketFactory(const QUrl& url);

}  // namespace kestrand
