#pragma once

// A local Bybit v5 exchange for tests and for trying Kestrand offline.
//
// One ExchangeSimulator listens on 127.0.0.1 (never another address) and serves, on ONE port:
//   - the v5 REST API under /v5/...       (restUrl(), e.g. "http://127.0.0.1:41234")
//   - the private stream at /v5/private   (wsUrl(),   e.g. "ws://127.0.0.1:41234/v5/private")
//   - a small JSON control API under /__control/ (see controlHelp()).
//
// REST endpoints: /v5/market/time, /v5/market/instruments-info (public);
// /v5/account/wallet-balance, /v5/user/query-api, /v5/position/list, /v5/order/realtime,
// /v5/order/history, /v5/order/create, /v5/order/amend, /v5/order/cancel (signed).
// /v5/order/realtime answers open orders only unless openOnly=1 (or 2) asks for the recent
// finished ones, also when queried by id; /v5/order/history answers finished orders. Signed
// requests are checked as Bybit checks them: X-BAPI-API-KEY, X-BAPI-TIMESTAMP, X-BAPI-RECV-WINDOW
// (default 5000), X-BAPI-SIGN = lower-case hex HMAC-SHA256(secret, timestamp + key + recvWindow +
// payload), payload = the raw query string of a GET or the raw body of a POST; the timestamp must
// satisfy serverTime
// - recvWindow <= timestamp < serverTime + 1000. Failures answer HTTP 200 with Bybit's
// retCode/retMsg (10003 unknown key, 10004 bad signature, 10002 timestamp, 10005 permission,
// 10001 parameters). Numbers travel as JSON strings, as Bybit sends them.
//
// Trading model: market orders fill at once at the symbol's mark price; limit orders rest until
// fillOrder(); conditional orders (triggerPrice) wait as "Untriggered" until setMarkPrice()
// crosses the trigger. Fills move positions (average price, flips in one-way mode) and every order
// or position change is pushed to the account's authenticated, subscribed stream connections in
// Bybit's message shape ({"id","topic","creationTime","data":[...]}).
//
// Threading: everything runs on the thread that owns the object (its event loop). Not
// thread-safe. Sockets are children of the simulator and go away with it or with stop().
//
// Failure: start() returns false when the port cannot be bound (errorString() says why).
// Malformed requests get Bybit's parameter errors; nothing a client sends can crash the simulator.

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <vector>

class QTcpServer;
class QTcpSocket;
class QWebSocket;
class QWebSocketServer;
class QTimer;

namespace kestrand::sim {

// One API key and the account behind it.
struct SimAccount {
    QString apiKey;
    QString apiSecret;
    QString userId = QStringLiteral("100001");
    QString equity = QStringLiteral("10000");  // USDT equity, decimal text
    bool readOnly = false;      // a read-only key: order create/amend/cancel answer 10005
    bool contractTrade = true;  // without it position/order endpoints answer 10005
    bool hedgeMode = false;     // false: one-way (positionIdx 0); true: hedge (1 long, 2 short)
    // Fee of every fill as a share of its value ("0.00055"); charged, both sides of a closed
    // quantity together, when it closes (closed P&L, cumulative realised P&L and equity).
    QString feeRate = QStringLiteral("0");
    // As Bybit's demo environment: /v5/position/closed-pnl answers retCode 10032.
    bool refuseClosedPnl = false;
};

// Trading rules of one linear contract. markPrice seeds the symbol's mark. Bybit's linear
// category holds USDT- and USDC-settled contracts alike; lists asked for with settleCoin only
// show the contracts that settle in it.
struct SimInstrument {
    QString symbol;
    QString qtyStep = QStringLiteral("0.001");
    QString minOrderQty = QStringLiteral("0.001");
    QString maxOrderQty = QStringLiteral("1000");
    QString tickSize = QStringLiteral("0.1");
    QString markPrice;  // empty: keep the current mark (none for a new symbol)
    QString status = QStringLiteral("Trading");
    QString settleCoin = QStringLiteral("USDT");
};

// A position leg. Reading back (positions()) fills markPrice, positionValue and unrealisedPnl.
struct SimPosition {
    QString symbol;
    int positionIdx = 0;
    QString side;  // "Buy" (long) or "Sell" (short); ignored (becomes "") when size is 0
    QString size = QStringLiteral("0");
    QString avgPrice = QStringLiteral("0");
    QString leverage = QStringLiteral("10");
    QString markPrice;      // read back only
    QString positionValue;  // empty: size x avgPrice; when set it is reported as given
    QString unrealisedPnl;  // read back only
};

// An order as the exchange keeps it. Empty orderId on input: the simulator makes one.
struct SimOrder {
    QString orderId;
    QString orderLinkId;
    QString symbol;
    QString side = QStringLiteral("Buy");         // "Buy" / "Sell"
    QString orderType = QStringLiteral("Limit");  // "Limit" / "Market"
    QString qty;
    QString price;  // empty / "0" for market orders
    QString cumExecQty = QStringLiteral("0");
    QString orderStatus;  // empty on input: "New", or "Untriggered" when triggerPrice is set
    bool reduceOnly = false;
    int positionIdx = 0;
    QString triggerPrice;      // empty: not conditional
    QString stopOrderType;     // empty, or e.g. "Stop", "TakeProfit", "StopLoss"
    int triggerDirection = 0;  // 1 rise, 2 fall; 0 on input: derived from the mark
    QString timeInForce = QStringLiteral("GTC");
    QString avgPrice;
    QString cancelType = QStringLiteral("UNKNOWN");
    qint64 createdTime = 0;
    qint64 updatedTime = 0;
};

// One fault for the next `count` REST requests that match `path` (exact, empty = any /v5 path)
// and `method` (empty = any). Control requests are never faulted. Faults are consumed in the
// order they were added; each matching request consumes one use of the first matching fault.
//
// Note on closeConnection: Qt's QNetworkAccessManager (6.4) silently resends a request whose
// connection closed before any byte of the answer arrived, once. A Qt client therefore only sees
// the failure with count >= 2 (the resend is a new request here, executed again), or with
// brokenAnswer, which Qt does not resend.
struct RestFault {
    enum class Kind {
        closeConnection,  // execute (when `execute`), then close the connection without answering
        hang,             // execute (when `execute`), then never answer (the client times out)
        httpStatus,       // answer `httpStatus` with `body` (e.g. 403, 429, 500, 503); not executed
        retCode,  // answer HTTP 200 with retCode/retMsg (e.g. 10002, 10006, 10016); not executed
        delay,    // execute, then answer normally after `delayMs`
        brokenAnswer,  // execute, then send the status line and headers of the answer and close
                       // half-way through its body (the client reads a truncated answer)
    };
    Kind kind = Kind::closeConnection;
    QString path;
    QString method;
    int count = 1;
    bool execute = true;  // closeConnection/hang only: false = lose the request before running it
    int httpStatus = 503;
    QByteArray body;  // httpStatus body; empty gives a short text body
    int retCode = 10006;
    QString retMsg;  // empty gives Bybit's message for well-known codes
    int delayMs = 0;
};

// A REST request as received, with what the simulator made of it.
struct RecordedRequest {
    enum class Signature { notSigned, valid, invalid };
    qint64 seq = 0;
    qint64 receivedAtMs = 0;  // simulator (exchange) clock
    QString method;
    QString path;
    QString query;  // raw query string, exactly as sent (no '?')
    QByteArray body;
    QMap<QString, QString> headers;  // lower-case names
    QString apiKey;                  // X-BAPI-API-KEY as sent
    Signature signature = Signature::notSigned;
    int httpStatus = 0;          // 0: no answer was sent (fault)
    std::optional<int> retCode;  // the answer's retCode when it was a JSON envelope
    QString retMsg;
    bool executed = false;  // the request changed or read state (false when a fault refused it)
};

// A text frame received on the private stream.
struct RecordedStreamMessage {
    qint64 receivedAtMs = 0;
    int connectionId = 0;
    QString text;
};

class ExchangeSimulator : public QObject {
    Q_OBJECT
public:
    explicit ExchangeSimulator(QObject* parent = nullptr);
    ~ExchangeSimulator() override;

    // Listening. port 0 picks a free port. Always 127.0.0.1.
    bool start(quint16 port = 0);
    void stop();
    bool isListening() const;
    quint16 port() const;
    QString restUrl() const;     // "http://127.0.0.1:<port>"
    QString wsUrl() const;       // "ws://127.0.0.1:<port>/v5/private"
    QString controlUrl() const;  // "http://127.0.0.1:<port>/__control"
    QString errorString() const;

    // --- State -----------------------------------------------------------------------------
    // Forgets accounts, instruments, marks, orders, positions, faults, the request log and the
    // clock offset; closes stream connections. The listening socket stays.
    void reset();
    // Adds or replaces (same apiKey) an account. Its positions and orders are kept on replace.
    void addAccount(const SimAccount& account);
    bool hasAccount(const QString& apiKey) const;
    void setEquity(const QString& apiKey, const QString& equity);
    void addInstrument(const SimInstrument& instrument);
    // Moves the mark: position values and PnL follow, conditional orders trigger, and subscribed
    // streams get the changed positions.
    void setMarkPrice(const QString& symbol, const QString& price);
    QString markPrice(const QString& symbol) const;

    // Sets a leg directly (size "0" empties it) and pushes it to the account's streams.
    void setPosition(const QString& apiKey, const SimPosition& position);
    QList<SimPosition> positions(
        const QString& apiKey) const;  // legs with size > 0, in creation order
    std::optional<SimPosition> position(const QString& apiKey, const QString& symbol,
                                        int positionIdx) const;

    // Places an order directly (no validation, no fill), pushes it; returns its orderId.
    QString placeOrder(const QString& apiKey, const SimOrder& order);
    QList<SimOrder> orders(
        const QString& apiKey) const;  // every order, finished ones included, oldest first
    QList<SimOrder> openOrders(
        const QString& apiKey) const;  // New/PartiallyFilled/Untriggered/Triggered
    std::optional<SimOrder> order(const QString& apiKey, const QString& orderId) const;
    // As after an exchange restart: orders finished so far leave the real-time list
    // (openOnly=1) and are found only through /v5/order/history.
    void dropRecentClosedOrders();

    // Fills `qty` (empty: all that is left) of an active order at its price (a market order at the
    // mark); the position moves and both changes are pushed. Returns false for an unknown or
    // finished order or a bad quantity.
    bool fillOrder(const QString& apiKey, const QString& orderId, const QString& qty = {});
    // The trader amends an active order elsewhere (the web site, another bot): its quantity
    // (above what it executed) and, when given, its price change, and it is pushed. Returns
    // false for an unknown or finished order or a bad quantity or price.
    bool amendOrder(const QString& apiKey, const QString& orderId, const QString& qty,
                    const QString& price = {});
    // A market order placed elsewhere (the web site, another bot) that fills at once at the mark:
    // the position grows or shrinks, order and position are pushed. Returns the new orderId, or
    // an empty text when the symbol has no mark or the quantity is bad.
    QString simulateMarketFill(const QString& apiKey, const QString& symbol, const QString& side,
                               const QString& qty, int positionIdx = 0);

    // Loads a scenario (same JSON as the executable's --scenario file and POST
    // /__control/scenario):
    // {"accounts":[...], "instruments":[...], "marks":{"BTCUSDT":"30000"},
    // "positions":[{"apiKey":..}],
    //  "orders":[{"apiKey":..}]}. Returns an empty text on success, else the reason (nothing loaded
    // after the failing entry).
    QString loadScenario(const QByteArray& json);
    // The whole state as JSON (also GET /__control/state).
    QByteArray stateJson() const;

    // --- Clock ----------------------------------------------------------------------------
    // The exchange clock is the local wall clock plus this offset (clock skew between a client and
    // the exchange). It drives /v5/market/time, the timestamp check and the stream's expiry check.
    void setClockOffsetMs(qint64 offsetMs);
    qint64 clockOffsetMs() const;
    qint64 nowMs() const;

    // --- Faults ---------------------------------------------------------------------------
    void addRestFault(const RestFault& fault);
    void clearFaults();  // REST and stream faults
    int pendingFaultUses() const;

    // Stream faults.
    void dropStreamConnections();       // aborts every stream connection now
    void setStreamSilent(bool silent);  // silent: no frame is sent (no pong, no answer, no push)
    bool streamSilent() const;
    void refuseStreamAuth(int count = 1, const QString& retMsg = QStringLiteral("Params Error"));
    void refuseStreamSubscribe(int count = 1,
                               const QString& retMsg = QStringLiteral("subscribe refused"));
    // The next `count` "auth" or "subscribe" requests (op) get no answer at all and change
    // nothing, while pings are still answered: an exchange that lost the request.
    void withholdStreamAnswers(const QString& op, int count = 1);
    // Test helpers: send a raw text or binary frame to every open stream connection.
    void sendStreamText(const QString& text);
    void sendStreamBinary(const QByteArray& data);

    int streamConnectionCount() const;
    int authenticatedStreamCount(const QString& apiKey = {}) const;
    // Connections of the account (any when empty) subscribed to `topic` ("position"/"order").
    int subscribedStreamCount(const QString& topic, const QString& apiKey = {}) const;

    // --- IP rate limit ----------------------------------------------------------------------
    // As Bybit limits an IP: REST requests of all keys together (control requests excluded)
    // beyond `limit` within any `windowMs` are answered HTTP 403 "access too frequent", and
    // with `banMs` > 0 so is every request for that long after. `limit` 0 switches it off (the
    // default of this class; the executable starts with 600 per 5 s).
    void setIpRateLimit(int limit, qint64 windowMs = 5000, qint64 banMs = 0);
    struct RateStats {
        int limit = 0;
        qint64 windowMs = 5000;
        int maxInWindow = 0;   // most requests within any window since the last reset
        qint64 requests = 0;   // REST requests since the last reset
        qint64 refused = 0;    // of them answered 403 by the limit
        qint64 elapsedMs = 0;  // since the last reset
    };
    // Counted whether or not the limit is on (5 s windows when it is off).
    RateStats rateStats() const;
    void resetRateStats();

    // --- Record ---------------------------------------------------------------------------
    QList<RecordedRequest> requests() const;
    // Requests whose path equals `path` (method filter optional).
    QList<RecordedRequest> requests(const QString& path, const QString& method = {}) const;
    void clearRequests();
    QList<RecordedStreamMessage> streamMessages() const;

    // The stopOrderType text sent for orders that are not conditional. Default "" (what the
    // linear category sends today); the documentation's examples show "UNKNOWN", which a client
    // should also read as "no stop type".
    void setPlainOrderStopType(const QString& text);

    // Text documenting the control API (the executable's --help prints it).
    static QString controlHelp();

Q_SIGNALS:
    // Emitted once the request's fate is decided (answered, dropped or left hanging).
    void requestRecorded(const kestrand::sim::RecordedRequest& request);
    void streamMessageReceived(const kestrand::sim::RecordedStreamMessage& message);
    void streamConnectionsChanged(int count);

public:
    struct Impl;

private:
    std::unique_ptr<Impl> _d;
};

}  // namespace kestrand::sim
