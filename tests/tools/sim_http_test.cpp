// The simulator's HTTP layer under hostile or odd input: clear refusals, no crash, and the
// port keeps serving.

#include "tools/sim_test_client.h"

#include <QTcpSocket>

namespace kestrand::sim::test {
namespace {

class SimHttp : public SimFixture {
protected:
    // Sends raw bytes and returns what came back before the server closed or 3 s passed.
    QByteArray raw(const QByteArray& bytes) {
        // A bare socket is used because Qt's HTTP client would not send requests as malformed as
        // these.
        QTcpSocket socket;
        socket.connectToHost(QHostAddress::LocalHost, sim.port());
        // An empty result cannot start with any expected status line, so a failed connection fails
        // the test.
        if (!socket.waitForConnected(3000)) {
            return {};
        }
        socket.write(bytes);
        QByteArray answer;
        // The wait also ends once the blank line after the headers has arrived. The body may then
        // be cut short, which is enough for callers that compare only the status line.
        kestrand::test::waitUntil(
            [&] {
                answer += socket.readAll();
                return socket.state() == QAbstractSocket::UnconnectedState ||
                       answer.contains("\r\n\r\n");
            },
            std::chrono::seconds(3));
        answer += socket.readAll();
        return answer;
    }
};

TEST_F(SimHttp, MalformedRequestsGetHttpErrors) {
    struct Case {
        const char* name;
        QByteArray bytes;
        QByteArray statusLine;
    };
    // The oversized body is never sent: the declared length alone brings the 413. The padded
    // header is 71680 bytes long and really is sent.
    const Case cases[] = {
        {"garbage request line", "HELLO\r\n\r\n", "HTTP/1.1 400"},
        {"not HTTP/1.x", "GET / SPDY/3\r\n\r\n", "HTTP/1.1 400"},
        {"bad content length", "POST /v5/order/create HTTP/1.1\r\nContent-Length: banana\r\n\r\n",
         "HTTP/1.1 400"},
        {"chunked body",
         "POST /v5/order/create HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n0\r\n\r\n",
         "HTTP/1.1 501"},
        {"huge headers",
         "GET /v5/market/time HTTP/1.1\r\nX-Pad: " + QByteArray(70 * 1024, 'a') + "\r\n\r\n",
         "HTTP/1.1 431"},
        {"body too large", "POST /v5/order/create HTTP/1.1\r\nContent-Length: 99999999\r\n\r\n",
         "HTTP/1.1 413"},
        {"upgrade on another path",
         "GET /v5/public/linear HTTP/1.1\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n\r\n",
         "HTTP/1.1 404"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_TRUE(raw(c.bytes).startsWith(c.statusLine));
    }
    // Each case above used a connection of its own; this request shows that the port still serves
    // after all of them.
    EXPECT_EQ(client.get(QStringLiteral("/v5/market/time")).retCode(), 0);
}

TEST_F(SimHttp, KeepAliveServesSeveralRequestsOnOneConnection) {
    QTcpSocket socket;
    socket.connectToHost(QHostAddress::LocalHost, sim.port());
    ASSERT_TRUE(socket.waitForConnected(3000));
    // Two requests in one write: answered one after the other.
    socket.write(
        "GET /v5/market/time HTTP/1.1\r\nHost: x\r\n\r\nGET /v5/nothing HTTP/1.1\r\nHost: "
        "x\r\n\r\n");
    QByteArray answer;
    ASSERT_TRUE(kestrand::test::waitUntil([&] {
        answer += socket.readAll();
        // This text belongs to the second answer, so once it is there the first has arrived too.
        // The checks below then show that the 200 came first and that exactly two answers were
        // sent.
        return answer.contains("404 page not found");
    }));
    EXPECT_TRUE(answer.startsWith("HTTP/1.1 200 OK"));
    EXPECT_EQ(answer.count("HTTP/1.1 "), 2);
    EXPECT_EQ(sim.requests().size(), 2);
}

// In the first query %65 is "e" and %55 is "U", so it asks for linear and BTCUSDT and finds one
// instrument.
TEST_F(SimHttp, QueryDecodingMatchesFormEncoding) {
    // '+' is a space and percent escapes are decoded before the parameters are read.
    EXPECT_EQ(client
                  .get(QStringLiteral("/v5/market/instruments-info"),
                       QStringLiteral("category=lin%65ar&symbol=BTC%55SDT"))
                  .list()
                  .size(),
              1);
    // Here the symbol becomes "BTC USDT" with a space, which matches no instrument, so the list is
    // empty.
    EXPECT_EQ(client
                  .get(QStringLiteral("/v5/market/instruments-info"),
                       QStringLiteral("category=linear&symbol=BTC+USDT"))
                  .list()
                  .size(),
              0);
}

}  // namespace
}  // namespace kestrand::sim::test
