/*
 * Holds the whole state of the simulated exchange in one Impl object that REST, stream and control
 * code work on. The detail structs are plain records: accounts own their positions, orders and
 * closed fills, while stream connections refer to an account only by its API key. Trading
 * functions take these records by reference, the JSON helpers turn them into wire forms, and the
 * push functions deliver those to matching streams. A push sends the state as it stands, so a
 * change has to be complete before it is pushed.
 */
#pragma once

// Internals of ExchangeSimulator shared by its source files.

#include "exchange_sim/exchange_simulator.h"
#include "exchange_sim/sim_http.h"

#include "domain/decimal/decimal.h"

#include <nlohmann/json.hpp>

#include <QPointer>

#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <vector>

namespace kestrand::sim {

using Json = nlohmann::ordered_json;

namespace detail {

// Converts to UTF-8, the encoding that the JSON library works with; qstr is the way back.
inline std::string str(const QString& s) {
    return s.toStdString();
}
inline QString qstr(const std::string& s) {
    return QString::fromStdString(s);
}
inline QString dtext(const Decimal& d) {
    return QString::fromStdString(d.toString());
}
std::optional<Decimal> parseDecimal(const QString& text);
bool isMultipleOf(const Decimal& value, const Decimal& step);
QString hmacHex(const QByteArray& secret, const QByteArray& message);

// One leg of an account, looked up by symbol and positionIdx together, so a symbol can have
// several legs.
struct PositionState {
    QString symbol;
    int positionIdx = 0;
    QString side;  // "Buy", "Sell" or "" when empty
    Decimal size;
    Decimal avgPrice;
    Decimal leverage{10};
    // Being optional, it keeps "no override" apart from an override of zero.
    std::optional<Decimal> valueOverride;
    Decimal cumRealisedPnl;
    qint64 createdTime = 0;
    qint64 updatedTime = 0;
    qint64 seq = 0;
};

// Finished orders stay in the account's list as well, so code that wants only working orders has
// to filter them out.
struct OrderState {
    QString orderId;
    QString orderLinkId;
    QString symbol;
    QString side;
    QString orderType;
    Decimal qty;
    // An empty price means that the order has none, which is different from a price of zero. The
    // same holds for triggerPrice.
    std::optional<Decimal> price;
    Decimal cumExecQty;
    Decimal cumExecValue;
    QString status;
    bool reduceOnly = false;
    int positionIdx = 0;
    std::optional<Decimal> triggerPrice;
    QString stopOrderType;
    int triggerDirection = 0;
    QString timeInForce;
    QString cancelType = QStringLiteral("UNKNOWN");
    QString lastPriceOnCreated;
    qint64 createdTime = 0;
    qint64 updatedTime = 0;
    // Finished before an exchange restart: only the order history still lists it.
    bool historyOnly = false;

    bool isActive() const;
};

// One closing fill as /v5/position/closed-pnl reports it.
struct ClosedPnlRecord {
    QString symbol;
    QString orderId;
    QString side;  // of the closing order
    QString orderType;
    Decimal qty;
    Decimal orderPrice;
    Decimal closedSize;
    Decimal avgEntryPrice;
    Decimal avgExitPrice;
    Decimal closedPnl;  // fees of both sides taken off
    int leverage = 10;
    qint64 createdTime = 0;
};

// The lists are vectors, so adding an element can move the others. Pointers and references to an
// order or position, such as those given to pushOrders and pushPositions, must not be kept across
// an insertion.
struct AccountState {
    SimAccount spec;
    Decimal equity;
    Decimal feeRate;
    std::vector<ClosedPnlRecord> closedPnl;  // oldest first
    std::vector<PositionState> positions;    // creation order
    std::vector<OrderState> orders;          // creation order, finished ones kept
};

// Each limit is held twice, as a number to calculate with and as text to send back. Code that
// changes one has to change the other, or replies will disagree with the checks.
struct InstrumentState {
    QString symbol;
    Decimal qtyStep;
    Decimal minOrderQty;
    Decimal maxOrderQty;
    Decimal tickSize;
    QString status;
    QString settleCoin;
    // The texts as configured, sent back unchanged ("0.10" stays "0.10").
    QString qtyStepText;
    QString minOrderQtyText;
    QString maxOrderQtyText;
    QString tickSizeText;
};

// State of one client socket, from its acceptance until it disconnects or all streams are closed.
// A new connection starts with no key and no topics.
struct StreamConnection {
    int id = 0;
    // Becomes null by itself when the socket is destroyed, so test it before use. It does not own
    // the socket, which the disconnected handler releases.
    QPointer<QWebSocket> socket;
    QString connId;
    QString apiKey;  // set once authenticated
    bool authenticated = false;
    // Names exactly as the client subscribed them; the plain and the ".linear" form of a topic can
    // both be present.
    std::set<QString> topics;
};

struct RestReply {
    int httpStatus = 200;
    QByteArray contentType = "application/json";
    QByteArray body;
    // Optional because 0 is a code of its own and so cannot stand for "no code".
    std::optional<int> retCode;
    QString retMsg;
    bool executed = false;
};

// Parsed query: decoded key -> decoded value (last one wins).
using QueryMap = std::map<QString, QString>;
QueryMap parseQuery(const QString& rawQuery);

}  // namespace detail

struct ExchangeSimulator::Impl {
    explicit Impl(ExchangeSimulator* owner) : q(owner) {}

    // Back pointer to the public object, not owned. Signals are emitted through it, and it is the
    // context of the socket connections, so Qt cuts those when it is destroyed.
    ExchangeSimulator* q;
    QTcpServer* tcp = nullptr;
    // Can be null; onStreamConnection tests it before use.
    QWebSocketServer* wss = nullptr;
    QString listenError;

    // A map keeps its entries in place when others are added, so a pointer to one account stays
    // valid until that account is erased.
    std::map<QString, detail::AccountState> accounts;  // by apiKey
    std::map<QString, detail::InstrumentState> instruments;
    std::map<QString, Decimal> marks;
    qint64 clockOffsetMs = 0;
    QString plainStopOrderType;
    // Supplies the first part of position push ids, so the first such id starts with 1000 if
    // nothing has advanced it.
    qint64 seqCounter = 1000;
    qint64 orderCounter = 0;

    std::vector<RestFault> faults;
    bool streamSilent = false;
    // This and the other withhold and refuse counters hold how many coming requests are affected.
    // onStreamMessage takes one off per affected request, and at 0 requests are handled normally.
    int refuseAuthCount = 0;
    int withholdAuthCount = 0;
    int withholdSubscribeCount = 0;
    QString refuseAuthMsg;
    int refuseSubscribeCount = 0;
    QString refuseSubscribeMsg;
    // Keyed by connection id. A disconnect erases the entry, so do not hold a reference to one
    // across code that may close its socket.
    std::map<int, detail::StreamConnection> streams;
    // Only counts up, so an id is not given out again after its stream closes, and log entries of
    // an old connection cannot be confused with a new one.
    int nextStreamId = 1;

    // IP rate limit and the figures of the requests seen.
    int ipLimit = 0;
    qint64 ipWindowMs = 5000;
    qint64 ipBanMs = 0;
    qint64 ipBannedUntil = 0;
    std::deque<qint64> ipRecent;
    int ipMaxInWindow = 0;
    qint64 ipRequests = 0;
    qint64 ipRefused = 0;
    qint64 ipSince = 0;
    // Counts a REST request received at `atMs`; true when the limit refuses it.
    bool ipRefuses(qint64 atMs);

    QList<RecordedRequest> log;
    qint64 logSeq = 0;
    QList<RecordedStreamMessage> streamLog;

    // The clock to use for everything on the stream: receive times, expiry checks, pongs and push
    // times. Mixing in another clock would make those disagree.
    qint64 now() const;

    // Accounts and trading.
    detail::AccountState* account(const QString& apiKey);
    // Null for an unknown key, so test the result; the stream code answers "Invalid apikey" in
    // that case.
    const detail::AccountState* account(const QString& apiKey) const;
    detail::PositionState& leg(detail::AccountState& acc, const QString& symbol, int positionIdx);
    // Returns null when no leg matches, which the reference returned by leg() cannot express.
    // pushLeg relies on this to stay quiet.
    const detail::PositionState* findLeg(const detail::AccountState& acc, const QString& symbol,
                                         int positionIdx) const;
    detail::OrderState* findOrder(detail::AccountState& acc, const QString& orderId,
                                  const QString& orderLinkId);
    std::optional<Decimal> mark(const QString& symbol) const;
    // The symbol's settle coin; "USDT" for a symbol without rules.
    QString settleCoinOf(const QString& symbol) const;
    QString newOrderId();
    // Applies a fill to the position leg; returns the quantity really executed (reduce-only
    // clamps).
    Decimal applyFill(detail::AccountState& acc, detail::OrderState& order, Decimal qty,
                      const Decimal& price);
    void executeMarket(detail::AccountState& acc, detail::OrderState& order);
    void checkTriggers(const QString& symbol);

    // Wire forms.
    std::string qtyText(const QString& symbol, const Decimal& value) const;
    std::string priceText(const QString& symbol, const Decimal& value) const;
    // Pass true for `stream` when the result goes into a push, as pushPositions does; orderJson
    // takes the same flag.
    Json positionJson(const detail::PositionState& p, bool stream) const;
    Json orderJson(const detail::OrderState& o, bool stream) const;
    Json instrumentJson(const detail::InstrumentState& i) const;
    SimPosition positionOut(const detail::PositionState& p) const;
    SimOrder orderOut(const detail::OrderState& o) const;
    Json envelope(int retCode, const QString& retMsg, Json result) const;

    // Stream.
    void onStreamConnection();
    // Takes an id and not a StreamConnection, because the connection may have been removed by the
    // time the message is handled.
    void onStreamMessage(int id, const QString& text);
    void sendStream(detail::StreamConnection& c, const Json& message);
    // The pointers are borrowed for the duration of the call and must not be null, since each one
    // is dereferenced.
    void pushPositions(const QString& apiKey,
                       const std::vector<const detail::PositionState*>& legs);
    void pushOrders(const QString& apiKey, const std::vector<const detail::OrderState*>& orders);
    void pushLeg(const QString& apiKey, const QString& symbol, int positionIdx);
    void pushOrder(const QString& apiKey, const QString& orderId);

    // HTTP.
    void onNewTcpConnection();
    void onHttpRequest(detail::HttpConnection* connection, const detail::HttpRequest& request);
    void onUpgrade(detail::HttpConnection* connection, const detail::HttpRequest& request);
    std::optional<RestFault> takeFault(const QString& method, const QString& path);
    detail::RestReply dispatchRest(const detail::HttpRequest& request, RecordedRequest& record);
    detail::RestReply error(int retCode, const QString& retMsg) const;
    detail::RestReply ok(Json result, const QString& retMsg = QStringLiteral("OK")) const;
    void record(const RecordedRequest& r);

    // REST endpoints (sim_rest.cpp).
    detail::RestReply marketTime();
    detail::RestReply instrumentsInfo(const detail::QueryMap& query);
    detail::RestReply walletBalance(detail::AccountState& acc, const detail::QueryMap& query);
    detail::RestReply queryApi(detail::AccountState& acc);
    detail::RestReply positionList(detail::AccountState& acc, const detail::QueryMap& query);
    detail::RestReply orderRealtime(detail::AccountState& acc, const detail::QueryMap& query);
    detail::RestReply orderHistory(detail::AccountState& acc, const detail::QueryMap& query);
    detail::RestReply closedPnl(detail::AccountState& acc, const detail::QueryMap& query);
    detail::RestReply orderCreate(detail::AccountState& acc, const Json& body);
    detail::RestReply orderAmend(detail::AccountState& acc, const Json& body);
    detail::RestReply orderCancel(detail::AccountState& acc, const Json& body);
    // The active linear order an amend or cancel names, or the exchange's refusal of it.
    struct OrderTarget {
        detail::OrderState* order = nullptr;
        std::optional<detail::RestReply> refusal;
    };
    OrderTarget targetOrder(detail::AccountState& acc, const Json& body, const QString& tooLate);
    // The answer to a create, amend or cancel: the order's ids, after its stream update.
    detail::RestReply orderAccepted(detail::AccountState& acc, const detail::OrderState& order);

    // Control API (sim_control.cpp).
    void handleControl(detail::HttpConnection* connection, const detail::HttpRequest& request);
    QString loadScenario(const Json& scenario);
    Json stateJson() const;

    // Does not itself announce the new count; dropStreamConnections emits it afterwards.
    void closeAllStreams();
};

}  // namespace kestrand::sim
