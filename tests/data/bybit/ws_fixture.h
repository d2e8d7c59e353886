/*
 * Provides a local WebSocket server whose answers a test writes itself. Incoming connections are
 * counted, and each text frame is stored first and then passed to the handler together with its
 * socket, so the handler can reply or close.
 */
#pragma once

#include <functional>

#include <QWebSocket>
#include <QWebSocketServer>

#include <gtest/gtest.h>

namespace kestrand::test {

// A WebSocket server on 127.0.0.1 that answers each text frame through `onText`, for
// answers the exchange simulator does not give. Every received text is kept.
class ScriptedWsServer {
public:
    ScriptedWsServer() {
        QObject::connect(&_server, &QWebSocketServer::newConnection, &_server, [this] {
            while (QWebSocket* socket = _server.nextPendingConnection()) {
                // Frees the socket once it is closed, but only when control is back in the event
                // loop, so a handler may close the socket it was called with.
                QObject::connect(socket, &QWebSocket::disconnected, socket, &QObject::deleteLater);
                QObject::connect(socket, &QWebSocket::textMessageReceived, socket,
                                 [this, socket](const QString& text) {
                                     _received.append(text);
                                     if (onText) {
                                         onText(socket, text);
                                     }
                                 });
                ++_connections;
            }
        });
        // Port 0 lets the system choose a free port, which url() then reports.
        EXPECT_TRUE(_server.listen(QHostAddress::LocalHost, 0));
    }

    QString url() const {
        return QStringLiteral("ws://127.0.0.1:%1/v5/private").arg(_server.serverPort());
    }
    int connections() const { return _connections; }
    const QStringList& received() const { return _received; }

    // May stay empty; frames are then stored without an answer.
    std::function<void(QWebSocket*, const QString&)> onText;

private:
    QStringList _received;
    int _connections = 0;
    QWebSocketServer _server{QStringLiteral("scripted"), QWebSocketServer::NonSecureMode};
};

}  // namespace kestrand::test
