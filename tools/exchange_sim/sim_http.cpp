/*
 * Serves HTTP/1.1 on one accepted socket, one request at a time. Bytes stay in the socket's buffer
 * until a request's head and body are complete; the request then goes out by signal and the
 * connection stays busy until it is answered. A full answer clears the busy flag and looks for the
 * next buffered request, while a truncated or withheld one sets the hung flag, after which input
 * is ignored. The object deletes itself when the socket disconnects or is given away.
 */
#include "sim_http.h"

#include <QTcpSocket>
#include <QTimer>
#include <QUrl>

namespace kestrand::sim::detail {

namespace {
constexpr qsizetype kMaxHeaderBytes = 64 * 1024;
constexpr qsizetype kMaxBodyBytes = 4 * 1024 * 1024;
}  // namespace

HttpConnection::HttpConnection(QTcpSocket* socket, QObject* parent)
    : QObject(parent), _socket(socket) {
    _socket->setParent(this);
    connect(_socket, &QTcpSocket::readyRead, this, &HttpConnection::onReadyRead);
    connect(_socket, &QTcpSocket::disconnected, this, &QObject::deleteLater);
    // Bytes that came in before the connects above may raise no further readyRead. The zero timer
    // delays the parsing until the creator has had a chance to connect to the signals.
    if (_socket->bytesAvailable() > 0) {
        QTimer::singleShot(0, this, &HttpConnection::onReadyRead);
    }
}

QByteArray HttpConnection::reasonPhrase(int status) {
    switch (status) {
        case 200:
            return "OK";
        case 400:
            return "Bad Request";
        case 401:
            return "Unauthorized";
        case 403:
            return "Forbidden";
        case 404:
            return "Not Found";
        case 405:
            return "Method Not Allowed";
        case 411:
            return "Length Required";
        case 413:
            return "Payload Too Large";
        case 429:
            return "Too Many Requests";
        case 431:
            return "Request Header Fields Too Large";
        case 500:
            return "Internal Server Error";
        case 501:
            return "Not Implemented";
        case 502:
            return "Bad Gateway";
        case 503:
            return "Service Unavailable";
        case 504:
            return "Gateway Timeout";
        default:
            return "Status";
    }
}

void HttpConnection::respond(int status, const QByteArray& contentType, const QByteArray& body) {
    if (!_socket || _hung) {
        return;
    }
    QByteArray head =
        "HTTP/1.1 " + QByteArray::number(status) + ' ' + reasonPhrase(status) + "\r\n";
    if (!contentType.isEmpty()) {
        head += "Content-Type: " + contentType + "\r\n";
    }
    head += "Content-Length: " + QByteArray::number(body.size()) + "\r\n";
    head += _closeAfterAnswer ? "Connection: close\r\n" : "Connection: keep-alive\r\n";
    head += "\r\n";
    _socket->write(head + body);
    _busy = false;
    if (_closeAfterAnswer) {
        _socket->disconnectFromHost();
        return;
    }
    // A client may send its next request early, and onReadyRead() ignored that arrival while busy.
    // Going through the event loop keeps handlers that answer at once from recursing, one level
    // per buffered request.
    if (_socket->bytesAvailable() > 0) {
        QTimer::singleShot(0, this, &HttpConnection::onReadyRead);
    }
}

void HttpConnection::respondAndClose(int status, const QByteArray& contentType,
                                     const QByteArray& body) {
    _closeAfterAnswer = true;
    respond(status, contentType, body);
}

void HttpConnection::respondTruncated(int status, const QByteArray& contentType,
                                      const QByteArray& body) {
    if (!_socket || _hung) {
        return;
    }
    QByteArray head =
        "HTTP/1.1 " + QByteArray::number(status) + ' ' + reasonPhrase(status) + "\r\n";
    head += "Content-Type: " + contentType + "\r\n";
    // Announces one byte more than the whole body and sends only half of it: 10 bytes become 5
    // under Content-Length 11. The extra byte leaves even an empty body short.
    head += "Content-Length: " + QByteArray::number(body.size() + 1) + "\r\n\r\n";
    _socket->write(head + body.left(body.size() / 2));
    _socket->flush();
    _hung = true;
    _socket->disconnectFromHost();
}

void HttpConnection::abort() {
    if (!_socket) {
        return;
    }
    _hung = true;
    _socket->abort();
    deleteLater();
}

void HttpConnection::hang() {
    _hung = true;
}

QTcpSocket* HttpConnection::releaseSocket() {
    QTcpSocket* socket = _socket;
    if (socket) {
        // The signals are cut so that a later disconnect no longer reaches this object, and the
        // parent is cleared so that deleting this object spares the socket. The caller owns the
        // result, which is null if the socket was already given away.
        disconnect(socket, nullptr, this, nullptr);
        socket->setParent(nullptr);
        _socket = nullptr;
    }
    deleteLater();
    return socket;
}

void HttpConnection::fail(int status) {
    _busy = true;
    respondAndClose(status, "text/plain", reasonPhrase(status));
}

void HttpConnection::onReadyRead() {
    if (!_socket || _busy || _hung) {
        return;
    }
    // peek() leaves the bytes in the socket, so an incomplete request is parsed again from its
    // start on the next arrival, and an upgrade request stays unread for whoever takes the socket.
    const QByteArray available = _socket->peek(_socket->bytesAvailable());
    const qsizetype headerEnd = available.indexOf("\r\n\r\n");
    if (headerEnd < 0) {
        if (available.size() > kMaxHeaderBytes) {
            fail(431);
        }
        return;
    }
    if (headerEnd > kMaxHeaderBytes) {
        fail(431);
        return;
    }
    const QList<QByteArray> lines = available.left(headerEnd).split('\n');
    const QList<QByteArray> requestLine = lines.value(0).trimmed().split(' ');
    if (requestLine.size() != 3 || !requestLine[2].startsWith("HTTP/1.")) {
        fail(400);
        return;
    }
    HttpRequest request;
    request.method = QString::fromLatin1(requestLine[0]);
    const QByteArray target = requestLine[1];
    const qsizetype q = target.indexOf('?');
    const QByteArray rawPath = q < 0 ? target : target.left(q);
    request.path = QUrl::fromPercentEncoding(rawPath);
    request.query = q < 0 ? QString() : QString::fromUtf8(target.mid(q + 1));
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QByteArray line = lines[i].trimmed();
        const qsizetype colon = line.indexOf(':');
        if (colon <= 0) {
            continue;
        }
        request.headers.insert(QString::fromLatin1(line.left(colon).trimmed()).toLower(),
                               QString::fromUtf8(line.mid(colon + 1).trimmed()));
    }
    if (request.headers.value(QStringLiteral("upgrade"))
            .compare(QLatin1String("websocket"), Qt::CaseInsensitive) == 0) {
        _busy = true;
        Q_EMIT upgradeRequested(request);
        return;
    }
    if (request.headers.contains(QStringLiteral("transfer-encoding"))) {
        fail(501);
        return;
    }
    qsizetype bodyLength = 0;
    if (request.headers.contains(QStringLiteral("content-length"))) {
        bool ok = false;
        bodyLength = request.headers.value(QStringLiteral("content-length")).toLongLong(&ok);
        if (!ok || bodyLength < 0) {
            fail(400);
            return;
        }
        if (bodyLength > kMaxBodyBytes) {
            fail(413);
            return;
        }
    }
    // The 4 is the blank-line marker. A 100-byte head with Content-Length 20 makes 124 bytes; the
    // reads below take exactly those and leave a following request in the buffer.
    const qsizetype total = headerEnd + 4 + bodyLength;
    if (_socket->bytesAvailable() < total) {
        return;  // wait for the rest of the body
    }
    _socket->read(headerEnd + 4);
    request.body = _socket->read(bodyLength);
    _closeAfterAnswer = request.headers.value(QStringLiteral("connection"))
                            .compare(QLatin1String("close"), Qt::CaseInsensitive) == 0;
    // Set before the signal because a receiver may call respond() right inside it. Setting it
    // afterwards would undo the cleared flag and the connection would ignore later requests.
    _busy = true;
    Q_EMIT requestReady(request);
}

}  // namespace kestrand::sim::detail
