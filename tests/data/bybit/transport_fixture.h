/*
 * Lets ordinary synchronous tests drive coroutine code and control its waits and HTTP replies. A
 * task is wrapped so that its result or error becomes a plain value, then run to completion. The
 * wait replacements hand out function objects that share state with the test through shared
 * pointers, so the test can read or release waits later. The HTTP server and the timers work
 * through Qt signals and queued calls, so they progress only while an event loop runs.
 */
#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include <QByteArray>
#include <QCoroTask>
#include <QCoroTimer>
#include <QCryptographicHash>
#include <QList>
#include <QTcpServer>
#include <QTcpSocket>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "data/bybit/bybit_async.h"
#include "data/bybit/bybit_error.h"
#include "support/async_test.h"

namespace kestrand::test {

using Json = nlohmann::ordered_json;
using namespace std::chrono_literals;

// The result of an operation that may throw a BybitException.
template <typename T>
struct Outcome {
    // Both fields stay empty when the run yields no outcome, so test this one before reading it.
    std::optional<T> value;
    std::optional<BybitException> error;
};

// Other exception types pass through. T can't be void, because Outcome stores an optional of T.
template <typename T>
QCoro::Task<Outcome<T>> capture(QCoro::Task<T> task) {
    Outcome<T> outcome;
    try {
        outcome.value = co_await std::move(task);
    } catch (const BybitException& e) {
        outcome.error = e;
    }
    co_return outcome;
}

template <typename T>
Outcome<T> run(QCoro::Task<T> task, std::chrono::milliseconds timeout = 20s) {
    std::optional<Outcome<T>> outcome = runAsync(capture(std::move(task)), timeout);
    return outcome ? *outcome : Outcome<T>{};
}

inline QCoro::Task<void> briefSleep() {
    co_await QCoro::sleepFor(1ms);
}

// HMAC-SHA256 as RFC 2104 writes it, in lower-case hex: the expected signatures come from
// here, not from the code under test.
inline QString referenceHmacHex(const QByteArray& key, const QByteArray& message) {
    constexpr int kBlock = 64;
    // A key over 64 bytes is first hashed to 32, then zero-padded to 64; one of exactly 64 is used
    // unchanged.
    QByteArray k =
        key.size() > kBlock ? QCryptographicHash::hash(key, QCryptographicHash::Sha256) : key;
    k = k.leftJustified(kBlock, '\0');
    QByteArray inner(kBlock, '\0');
    QByteArray outer(kBlock, '\0');
    for (int i = 0; i < kBlock; ++i) {
        inner[i] = static_cast<char>(k[i] ^ 0x36);
        outer[i] = static_cast<char>(k[i] ^ 0x5c);
    }
    // The inner digest enters the outer hash as 32 raw bytes; only the final result is turned into
    // hex.
    const QByteArray innerHash =
        QCryptographicHash::hash(inner + message, QCryptographicHash::Sha256);
    return QString::fromLatin1(
        QCryptographicHash::hash(outer + innerHash, QCryptographicHash::Sha256).toHex());
}

// Replaces the connector's waits: records each requested delay and waits 1 ms instead.
struct SleepRecorder {
    std::shared_ptr<std::vector<std::chrono::milliseconds>> delays =
        std::make_shared<std::vector<std::chrono::milliseconds>>();

    std::function<QCoro::Task<void>(std::chrono::milliseconds)> function() const {
        // Capturing the pointer instead of this lets the function outlive the recorder and still
        // write to the same list.
        auto log = delays;
        // A plain lambda, not a coroutine, so the delay is logged at the call, even before the
        // returned task is awaited.
        return [log](std::chrono::milliseconds delay) {
            log->push_back(delay);
            return briefSleep();
        };
    }
    std::vector<std::chrono::milliseconds> recorded() const { return *delays; }
};

// Request time-outs that run out only when the test says so.
class RequestTimers {
public:
    std::function<QCoro::Task<void>(std::chrono::milliseconds)> function() {
        auto pending = _pending;
        // The requested duration is ignored; the wait ends when its event fires.
        return [pending](std::chrono::milliseconds) {
            auto timer = std::make_shared<kestrand::AsyncEvent>();
            pending->push_back(timer);
            return runOut(timer);
        };
    }
    // Counts waits started since the last expireAll, including those whose request has already
    // finished, as nothing else removes them.
    int pending() const { return static_cast<int>(_pending->size()); }
    // Every time-out started so far runs out (resumed through the event loop).
    void expireAll() {
        // Emptying the list first means a wait started later belongs to the next call.
        for (const auto& timer : std::exchange(*_pending, {})) {
            // The captured pointer keeps the event alive until the queued call runs.
            QMetaObject::invokeMethod(
                timer.get(), [timer] { timer->fire(); }, Qt::QueuedConnection);
        }
    }

private:
    // Taking the pointer by value keeps the event alive in the coroutine frame while it waits.
    static QCoro::Task<void> runOut(std::shared_ptr<kestrand::AsyncEvent> timer) {
        co_await kestrand::waitForSignal(timer.get(), &kestrand::AsyncEvent::fired);
    }
    std::shared_ptr<std::vector<std::shared_ptr<kestrand::AsyncEvent>>> _pending =
        std::make_shared<std::vector<std::shared_ptr<kestrand::AsyncEvent>>>();
};

// A minimal HTTP/1.1 server on 127.0.0.1 that records request heads and answers with
// whatever `respond` returns for the request line (or never answers).
class RawHttpServer {
public:
    struct Response {
        int status = 200;
        QByteArray body;
        bool hang = false;
    };

    RawHttpServer() {
        QObject::connect(&_server, &QTcpServer::newConnection, &_server, [this] { accept(); });
        // Port 0 lets the system pick a free port, which url() reads back.
        EXPECT_TRUE(_server.listen(QHostAddress::LocalHost, 0));
    }

    QString url() const { return QStringLiteral("http://127.0.0.1:%1").arg(_server.serverPort()); }
    const QList<QByteArray>& requestLines() const { return _requestLines; }

    // Called for each complete request, so a test can swap it between requests.
    std::function<Response(const QByteArray& requestLine)> respond = [](const QByteArray&) {
        return Response{200, QByteArrayLiteral(R"({"retCode":0,"retMsg":"OK","result":{}})"),
                        false};
    };

private:
    void accept() {
        while (QTcpSocket* socket = _server.nextPendingConnection()) {
            QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            // Each connection has its own buffer, since a request may arrive in several pieces.
            auto buffer = std::make_shared<QByteArray>();
            QObject::connect(socket, &QTcpSocket::readyRead, socket,
                             [this, socket, buffer] { onData(socket, *buffer); });
        }
    }

    void onData(QTcpSocket* socket, QByteArray& buffer) {
        buffer += socket->readAll();
        // One read may hold several requests; the loop answers each complete one and leaves a
        // partial one for the next readyRead.
        for (;;) {
            const qsizetype headEnd = buffer.indexOf("\r\n\r\n");
            if (headEnd < 0) {
                return;
            }
            const QByteArray head = buffer.left(headEnd);
            qsizetype length = 0;
            for (const QByteArray& line : head.split('\n')) {
                if (line.toLower().startsWith("content-length:")) {
                    // The prefix is 15 characters long, and trimming drops the \r left by
                    // splitting on \n. Without this header the length stays 0.
                    length = line.mid(15).trimmed().toLongLong();
                }
            }
            // The 4 is the blank-line separator: a 60-byte head with a 20-byte body needs 84
            // bytes.
            if (buffer.size() < headEnd + 4 + length) {
                return;
            }
            buffer.remove(0, headEnd + 4 + length);
            const QByteArray requestLine = head.left(head.indexOf("\r\n"));
            _requestLines.append(requestLine);
            const Response response = respond(requestLine);
            // The request is already recorded, and the connection stays open without a reply.
            if (response.hang) {
                continue;
            }
            // The connection isn't closed after a reply, so the client needs Content-Length to
            // find the end of the body.
            socket->write("HTTP/1.1 " + QByteArray::number(response.status) + " X\r\n" +
                          "Content-Type: application/json\r\nContent-Length: " +
                          QByteArray::number(response.body.size()) + "\r\n\r\n" + response.body);
        }
    }

    QList<QByteArray> _requestLines;
    // Members are destroyed in reverse order, so the request list and respond still exist while
    // the sockets go.
    QTcpServer _server;  // last: its sockets go first
};

}  // namespace kestrand::test
