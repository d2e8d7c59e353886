/*
 * Drives an ExchangeSimulator through real HTTP and WebSocket connections and turns the
 * asynchronous Qt traffic into calls that a test can make one after another. SimFixture starts and
 * fills the simulator, then hands tests a Client whose requests block until an HttpResult is
 * ready. StreamClient collects frames as they arrive, and its wait methods consume them in order.
 * Both clients keep a reference to the simulator, so it must outlive them.
 */
#pragma once

// A deliberately independent little Bybit client for the simulator's own tests: its own signing
// in a few lines, plain QNetworkAccessManager and QWebSocket, nothing shared with the connector.

#include "exchange_sim/exchange_simulator.h"
#include "support/async_test.h"

#include <QDateTime>
#include <QEventLoop>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMessageAuthenticationCode>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <QWebSocket>

#include <gtest/gtest.h>

#include <memory>

namespace kestrand::sim::test {

// HMAC-SHA256 as lower-case hex, 64 characters. Qt takes the message first and the key second, the
// reverse of this function's parameters, so swapping them compiles but gives wrong signatures.
inline QByteArray sign(const QByteArray& secret, const QByteArray& text) {
    return QMessageAuthenticationCode::hash(text, secret, QCryptographicHash::Sha256).toHex();
}

// The accessors read from json and fall back to empty values, so they can be called on a failed
// request without checking first.
struct HttpResult {
    int status = 0;  // 0: no HTTP answer
    QNetworkReply::NetworkError error = QNetworkReply::NoError;
    QByteArray body;
    QJsonObject json;
    // A missing retCode gives -1, because 0 means success and a broken reply must not look like
    // one.
    int retCode() const { return json.value(QStringLiteral("retCode")).toInt(-1); }
    QString retMsg() const { return json.value(QStringLiteral("retMsg")).toString(); }
    QJsonObject result() const { return json.value(QStringLiteral("result")).toObject(); }
    QJsonArray list() const { return result().value(QStringLiteral("list")).toArray(); }
};

// An aggregate with key and secret first, so Signing{key, secret} is a complete valid signing.
// Tests copy one and change the field they want to break.
struct Signing {
    QString key;
    QString secret;
    qint64 timestampShiftMs = 0;  // added to the local clock
    // Kept as text because the same characters go into both the header and the signed payload.
    QString recvWindow = QStringLiteral("5000");
    bool corruptSignature = false;
};

class Client {
public:
    explicit Client(ExchangeSimulator& sim) : _sim(sim) {}

    // Blocking request on a nested event loop; gives up after `timeoutMs`.
    HttpResult send(const QByteArray& method, const QString& path, const QString& query = {},
                    const QByteArray& body = {},
                    const std::optional<Signing>& signing = std::nullopt, int timeoutMs = 5000) {
        // The query goes into the URL as written and is signed from the same string further down.
        // It should already be in its encoded form, or the bytes sent may differ from the bytes
        // signed.
        QNetworkRequest request(
            QUrl(_sim.restUrl() + path + (query.isEmpty() ? QString() : QLatin1Char('?') + query)));
        request.setHeader(QNetworkRequest::ContentTypeHeader,
                          QByteArrayLiteral("application/json"));
        request.setTransferTimeout(timeoutMs);
        if (signing) {
            // Read once and used for both the signature and the header, which must agree.
            const QByteArray ts =
                QByteArray::number(QDateTime::currentMSecsSinceEpoch() + signing->timestampShiftMs);
            // A GET signs its query without the leading question mark; other methods sign the body
            // and ignore the query.
            const QByteArray payload = method == "GET" ? query.toUtf8() : body;
            QByteArray signature =
                sign(signing->secret.toUtf8(),
                     ts + signing->key.toUtf8() + signing->recvWindow.toUtf8() + payload);
            if (signing->corruptSignature) {
                // Replaces the first hex digit with one that is sure to differ: '0' becomes '1',
                // anything else becomes '0'. The length and alphabet stay valid, so the signature
                // fails on its value and not on its form.
                signature[0] = signature[0] == '0' ? '1' : '0';
            }
            request.setRawHeader("X-BAPI-API-KEY", signing->key.toUtf8());
            request.setRawHeader("X-BAPI-TIMESTAMP", ts);
            request.setRawHeader("X-BAPI-RECV-WINDOW", signing->recvWindow.toUtf8());
            request.setRawHeader("X-BAPI-SIGN", signature);
        }
        // Deletion is deferred to the event loop, since Qt advises against deleting a reply
        // directly while its signals may still be in delivery.
        std::unique_ptr<QNetworkReply, void (*)(QNetworkReply*)> reply(
            method == "GET" ? _nam.get(request) : _nam.sendCustomRequest(request, method, body),
            [](QNetworkReply* r) { r->deleteLater(); });
        QEventLoop loop;
        QObject::connect(reply.get(), &QNetworkReply::finished, &loop, &QEventLoop::quit);
        // A second limit behind the transfer timeout, two seconds later so that the network layer
        // can report its own error first. With the loop as context, the timer cannot fire into it
        // after it is gone.
        QTimer::singleShot(timeoutMs + 2000, &loop, &QEventLoop::quit);
        // If the reply were already finished, no further signal would end the loop and it would
        // run until the timer.
        if (!reply->isFinished()) {
            loop.exec();
        }
        HttpResult out;
        // Reached when the backup timer ended the loop. Aborting first gives the reply a definite
        // error before it is read.
        if (!reply->isFinished()) {
            reply->abort();
        }
        out.error = reply->error();
        // Without an HTTP answer the attribute is an invalid QVariant, which converts to the
        // documented 0.
        out.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        out.body = reply->readAll();
        // A body that is not a JSON object leaves json empty, so retCode() then returns -1.
        out.json = QJsonDocument::fromJson(out.body).object();
        return out;
    }

    HttpResult get(const QString& path, const QString& query = {}) {
        return send("GET", path, query);
    }
    HttpResult signedGet(const Signing& s, const QString& path, const QString& query = {}) {
        return send("GET", path, query, {}, s);
    }
    HttpResult signedPost(const Signing& s, const QString& path, const QJsonObject& body) {
        // Serialised once, so the signed bytes and the sent bytes are the same. QJsonObject orders
        // its keys itself; use signedPostRaw when the exact layout matters.
        return send("POST", path, {}, QJsonDocument(body).toJson(QJsonDocument::Compact), s);
    }
    HttpResult signedPostRaw(const Signing& s, const QString& path, const QByteArray& body) {
        return send("POST", path, {}, body, s);
    }

private:
    ExchangeSimulator& _sim;
    QNetworkAccessManager _nam;
};

// A private-stream client that keeps every text frame it receives.
class StreamClient {
public:
    explicit StreamClient(ExchangeSimulator& sim) : _sim(sim) {
        QObject::connect(&_socket, &QWebSocket::textMessageReceived, [this](const QString& text) {
            // Text that is not a JSON object is stored as an empty object, which matches neither
            // waitOp nor waitTopic.
            _frames.append(QJsonDocument::fromJson(text.toUtf8()).object());
        });
        QObject::connect(&_socket, &QWebSocket::binaryMessageReceived,
                         [this](const QByteArray&) { ++_binary; });
        QObject::connect(&_socket, &QWebSocket::disconnected, [this] { _closed = true; });
    }

    // Waits for a connection or a disconnect, so a refused handshake can end the wait early; the
    // state is then checked again to tell the two apart. Nothing resets _closed, so use a new
    // StreamClient for a new connection.
    bool open(const QString& url = {}) {
        _socket.open(QUrl(url.isEmpty() ? _sim.wsUrl() : url));
        return kestrand::test::waitUntil(
                   [this] { return _socket.state() == QAbstractSocket::ConnectedState || _closed; },
                   std::chrono::seconds(5)) &&
               _socket.state() == QAbstractSocket::ConnectedState;
    }

    void sendJson(const QJsonObject& o) {
        _socket.sendTextMessage(QString::fromUtf8(QJsonDocument(o).toJson(QJsonDocument::Compact)));
    }
    void sendText(const QString& text) { _socket.sendTextMessage(text); }

    // Signs the fixed text "GET/realtime" followed by the expiry in milliseconds. The same expiry
    // travels as a number in args, because the receiver needs it to rebuild the signed text.
    QJsonObject authMessage(const QString& key, const QString& secret, qint64 expires) {
        const QByteArray signature =
            sign(secret.toUtf8(), "GET/realtime" + QByteArray::number(expires));
        return QJsonObject{
            {QStringLiteral("op"), QStringLiteral("auth")},
            {QStringLiteral("args"), QJsonArray{key, expires, QString::fromLatin1(signature)}}};
    }

    // Waits for the next frame (from index `from`) satisfying `pred`; returns it or an empty
    // object.
    template <typename Pred>
    QJsonObject waitFor(Pred pred, int timeoutMs = 5000) {
        QJsonObject found;
        kestrand::test::waitUntil(
            [&] {
                // The search resumes after the last match. With an order frame followed by a
                // position frame, waiting for the position sets _seen to 2, and a later wait for
                // the order finds nothing. A timeout leaves _seen alone, so unmatched frames stay
                // available to the next wait.
                for (qsizetype i = _seen; i < _frames.size(); ++i) {
                    if (pred(_frames[i])) {
                        found = _frames[i];
                        _seen = i + 1;
                        return true;
                    }
                }
                return false;
            },
            std::chrono::milliseconds(timeoutMs));
        return found;
    }
    QJsonObject waitOp(const QString& op, int timeoutMs = 5000) {
        return waitFor(
            [op](const QJsonObject& f) { return f.value(QStringLiteral("op")).toString() == op; },
            timeoutMs);
    }
    QJsonObject waitTopic(const QString& topic, int timeoutMs = 5000) {
        return waitFor(
            [topic](const QJsonObject& f) {
                return f.value(QStringLiteral("topic")).toString() == topic;
            },
            timeoutMs);
    }

    // Auth + subscribe to position and order; true when both were confirmed.
    bool login(const QString& key, const QString& secret) {
        if (!open()) {
            return false;
        }
        sendJson(authMessage(key, secret, QDateTime::currentMSecsSinceEpoch() + 10000));
        if (!waitOp(QStringLiteral("auth")).value(QStringLiteral("success")).toBool()) {
            return false;
        }
        sendJson(QJsonObject{{QStringLiteral("op"), QStringLiteral("subscribe")},
                             {QStringLiteral("args"),
                              QJsonArray{QStringLiteral("position"), QStringLiteral("order")}}});
        return waitOp(QStringLiteral("subscribe")).value(QStringLiteral("success")).toBool();
    }

    const QList<QJsonObject>& frames() const { return _frames; }
    int binaryFrames() const { return _binary; }
    bool closed() const { return _closed; }
    QWebSocket& socket() { return _socket; }

private:
    ExchangeSimulator& _sim;
    QWebSocket _socket;
    QList<QJsonObject> _frames;
    // Index of the first frame not yet passed over by a successful wait. Frames before it stay in
    // _frames, so frames() still returns the full history.
    qsizetype _seen = 0;
    int _binary = 0;
    bool _closed = false;
};

// A simulator on a free port with one account and two instruments.
class SimFixture : public ::testing::Test {
protected:
    void SetUp() override {
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test runs against a
        // simulator that did not start.
        ASSERT_TRUE(sim.start(0)) << sim.errorString().toStdString();
        SimAccount account;
        account.apiKey = key;
        account.apiSecret = secret;
        account.userId = QStringLiteral("424242");
        account.equity = QStringLiteral("12500.5");
        sim.addAccount(account);
        SimInstrument btc;
        btc.symbol = QStringLiteral("BTCUSDT");
        btc.qtyStep = QStringLiteral("0.001");
        btc.minOrderQty = QStringLiteral("0.001");
        btc.maxOrderQty = QStringLiteral("100");
        btc.tickSize = QStringLiteral("0.1");
        btc.markPrice = QStringLiteral("30000");
        sim.addInstrument(btc);
        SimInstrument eth;
        eth.symbol = QStringLiteral("ETHUSDT");
        eth.qtyStep = QStringLiteral("0.01");
        // Larger than the step on purpose of telling the two rules apart: 0.03 is a multiple of
        // 0.01 yet below the minimum of 0.05. For BTCUSDT both values are 0.001.
        eth.minOrderQty = QStringLiteral("0.05");
        eth.maxOrderQty = QStringLiteral("1000");
        eth.tickSize = QStringLiteral("0.01");
        eth.markPrice = QStringLiteral("2000");
        sim.addInstrument(eth);
    }

    // Returns a new copy on each call, so a test can alter its signing without affecting later
    // ones.
    Signing signing() const { return Signing{key, secret}; }

    const QString key = QStringLiteral("SIMKEY0001");
    const QString secret = QStringLiteral("sim-secret-0001");
    // Must stay above client: members are built in this order and destroyed in reverse, so the
    // reference held by client is valid for its whole life.
    ExchangeSimulator sim;
    Client client{sim};
};

}  // namespace kestrand::sim::test
