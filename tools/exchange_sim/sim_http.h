#pragma once

// A deliberately small HTTP/1.1 server connection: enough for Qt's and other clients' keep-alive
// requests with Content-Length bodies, and full control over when (or whether) an answer goes
// out, which the fault injection needs. WebSocket upgrade requests are handed on untouched.

#include <QByteArray>
#include <QMap>
#include <QObject>
#include <QString>

class QTcpSocket;

namespace kestrand::sim::detail {

struct HttpRequest {
    QString method;
    QString path;                    // percent-decoded path
    QString query;                   // raw query string without '?'
    QMap<QString, QString> headers;  // lower-case names
    QByteArray body;
};

class HttpConnection : public QObject {
    Q_OBJECT
public:
    // Takes the socket over (it becomes a child of this object).
    HttpConnection(QTcpSocket* socket, QObject* parent);

    void respond(int status, const QByteArray& contentType, const QByteArray& body);
    // Answers, then closes the connection once the answer is written.
    void respondAndClose(int status, const QByteArray& contentType, const QByteArray& body);
    // Sends the head and the first half of the body, then closes the connection.
    void respondTruncated(int status, const QByteArray& contentType, const QByteArray& body);
    // Closes the connection at once without an answer.
    void abort();
    // Never answers this request and ignores everything that follows; the client has to time out.
    void hang();
    // Gives the socket away (for the WebSocket upgrade); this object then deletes itself.
    QTcpSocket* releaseSocket();

    static QByteArray reasonPhrase(int status);

Q_SIGNALS:
    void requestReady(const kestrand::sim::detail::HttpRequest& request);
    // The socket still holds the unread upgrade request; the receiver either takes the socket
    // with releaseSocket() or answers with respond().
    void upgradeRequested(const kestrand::sim::detail::HttpRequest& request);

private:
    void onReadyRead();
    void fail(int status);

    QTcpSocket* _socket = nullptr;
    bool _busy = false;
    bool _hung = false;
    bool _closeAfterAnswer = false;
};

}  // namespace kestrand::sim::detail
