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
        QObject::connect(&server_, &QWebSocketServer::newConnection, &server_, [this] {
            while (QWebSocket* socket = server_.nextPendingConnection()) {
                QObject::connect(socket, &QWebSocket::disconnected, socket, &QObject::deleteLater);
                QObject::connect(socket, &QWebSocket::textMessageReceived, socket,
                                 [this, socket](const QString& text) {
                                     received_.append(text);
                                     if (onText) {
                                         onText(socket, text);
                                     }
                                 });
                ++connections_;
            }
        });
        EXPECT_TRUE(server_.listen(QHostAddress::LocalHost, 0));
    }

    QString url() const { return QStringLiteral("ws://127.0.0.1:%1/v5/private").arg(server_.serverPort()); }
    int connections() const { return connections_; }
    const QStringList& received() const { return received_; }

    std::function<void(QWebSocket*, const QString&)> onText;

private:
    QStringList received_;
    int connections_ = 0;
    QWebSocketServer server_{QStringLiteral("scripted"), QWebSocketServer::NonSecureMode};
};

}  // namespace kestrand::test
