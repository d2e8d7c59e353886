/*
 * Runs a mock derivatives exchange on one localhost port, with accounts, instruments, mark prices,
 * orders and positions held in memory. A new TCP socket becomes an HttpConnection, which reports
 * either a plain request or a WebSocket upgrade; plain requests pass the control path check, the
 * IP limit and the planned faults before routing, signature check and handler. The public methods
 * work on the same state directly, so a test can set up or disturb what REST clients see. Fills
 * meet in applyFill, which changes order, position and equity together, and its callers push the
 * result to the streams afterwards.
 */
#include "exchange_sim/simulator_impl.h"

#include <QDateTime>
#include <QHostAddress>
#include <QMessageAuthenticationCode>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <QUrl>
#include <QUuid>
#include <QWebSocket>
#include <QWebSocketServer>

#include <algorithm>
#include <vector>

namespace kestrand::sim {

using namespace detail;

namespace detail {

// Blank text gives nullopt rather than zero, so callers can tell an omitted value from "0" and
// choose their own default with value_or.
std::optional<Decimal> parseDecimal(const QString& text) {
    const QString t = text.trimmed();
    if (t.isEmpty()) {
        return std::nullopt;
    }
    return Decimal::parse(t.toStdString());
}

// Rounds down to whole steps and compares: 0.25 with step 0.1 gives 2 steps, 0.2, which differs,
// so the answer is false. A step of zero or less means no restriction, and that early return also
// keeps the division away from a zero divisor.
bool isMultipleOf(const Decimal& value, const Decimal& step) {
    if (!step.isPositive()) {
        return true;
    }
    return Decimal::floorQuotient(value, step) * step == value;
}

// Qt's hash() takes the message first and the key second, the reverse of this function's
// parameters; swapping them would still compile and give a different signature. The digest comes
// out as lower-case hex.
QString hmacHex(const QByteArray& secret, const QByteArray& message) {
    return QString::fromLatin1(
        QMessageAuthenticationCode::hash(message, secret, QCryptographicHash::Sha256).toHex());
}

// Status is plain text and placeOrder stores a caller's status unchanged, so a text outside these
// four counts as closed. Untriggered conditional orders are active too, which means they can be
// amended and filled before their trigger is reached.
bool OrderState::isActive() const {
    return status == QLatin1String("New") || status == QLatin1String("PartiallyFilled") ||
           status == QLatin1String("Untriggered") || status == QLatin1String("Triggered");
}

// Splits the raw query into decoded pairs. A repeated key keeps its last value, a part without "="
// maps to an empty value, and only the first "=" separates, so "a=b=c" gives "b=c" for a.
QueryMap parseQuery(const QString& rawQuery) {
    QueryMap out;
    if (rawQuery.isEmpty()) {
        return out;
    }
    const QStringList parts = rawQuery.split(QLatin1Char('&'), Qt::SkipEmptyParts);
    for (const QString& part : parts) {
        const qsizetype eq = part.indexOf(QLatin1Char('='));
        QString key = eq < 0 ? part : part.left(eq);
        QString value = eq < 0 ? QString() : part.mid(eq + 1);
        // Plus signs must become spaces before percent-decoding. "1%2B2+3" then decodes to "1+2
        // 3"; in the other order the encoded plus would be turned into a space as well.
        key.replace(QLatin1Char('+'), QLatin1Char(' '));
        value.replace(QLatin1Char('+'), QLatin1Char(' '));
        out[QUrl::fromPercentEncoding(key.toUtf8())] = QUrl::fromPercentEncoding(value.toUtf8());
    }
    return out;
}

}  // namespace detail

// ---------------------------------------------------------------------------------------------
// Lifecycle

ExchangeSimulator::ExchangeSimulator(QObject* parent)
    : QObject(parent), _d(std::make_unique<Impl>(this)) {
    // Rate statistics run on the real clock from construction, so elapsedMs has a meaning before
    // the first resetRateStats call.
    _d->ipSince = QDateTime::currentMSecsSinceEpoch();
}

// The base QObject would delete the child objects only after _d is gone, while their signal
// handlers use _d. Stopping here takes them down while the state still exists.
ExchangeSimulator::~ExchangeSimulator() {
    stop();
}

// Can be called again to restart, since it stops a running server first. Port 0 lets the system
// pick a free port, which port() then reports. On failure both server pointers are null and
// errorString() holds the reason.
bool ExchangeSimulator::start(quint16 port) {
    stop();
    _d->tcp = new QTcpServer(this);
    if (!_d->tcp->listen(QHostAddress::LocalHost, port)) {
        // The text has to be copied before the server that owns the error is deleted.
        _d->listenError = _d->tcp->errorString();
        delete _d->tcp;
        _d->tcp = nullptr;
        return false;
    }
    // This server is not told to listen. It only performs handshakes on sockets that onUpgrade
    // passes to it, which is how REST and streams share one port.
    _d->wss = new QWebSocketServer(QStringLiteral("kestrand-exchange-sim"),
                                   QWebSocketServer::NonSecureMode, this);
    // newConnection is emitted from the event loop, so connecting the handler after listen()
    // misses no client.
    connect(_d->tcp, &QTcpServer::newConnection, this, [this] { _d->onNewTcpConnection(); });
    connect(_d->wss, &QWebSocketServer::newConnection, this, [this] { _d->onStreamConnection(); });
    _d->listenError.clear();
    return true;
}

void ExchangeSimulator::stop() {
    // Stream sockets have no parent and are deleted later once they disconnect; a simulator
    // that stops for good may see no event loop after this, so they go now.
    std::vector<QPointer<QWebSocket>> sockets;
    for (const auto& [id, c] : _d->streams) {
        sockets.push_back(c.socket);
    }
    // Streams whose handshake is done but which onStreamConnection has not taken yet are absent
    // from the streams map, so they are collected separately.
    while (_d->wss && _d->wss->hasPendingConnections()) {
        sockets.push_back(_d->wss->nextPendingConnection());
    }
    _d->closeAllStreams();
    // The sockets were gathered before closeAllStreams so that they can still be reached here. A
    // QPointer turns null if its socket was destroyed during closing, and deleting null does
    // nothing.
    for (const QPointer<QWebSocket>& socket : sockets) {
        delete socket.data();
    }
    if (_d->tcp) {
        _d->tcp->close();
        // Open HTTP connections are children of the simulator; end them with the server.
        const auto connections =
            findChildren<HttpConnection*>(QString(), Qt::FindDirectChildrenOnly);
        // findChildren returned a separate list, so deleting a connection, which removes it from
        // the simulator's children, does not disturb this loop.
        for (HttpConnection* c : connections) {
            delete c;
        }
        delete _d->tcp;
        _d->tcp = nullptr;
    }
    if (_d->wss) {
        _d->wss->close();
        delete _d->wss;
        _d->wss = nullptr;
    }
}

bool ExchangeSimulator::isListening() const {
    return _d->tcp && _d->tcp->isListening();
}

// Zero while stopped. The three URL methods build on this value, so read them after a successful
// start(), above all when port 0 was requested.
quint16 ExchangeSimulator::port() const {
    return _d->tcp ? _d->tcp->serverPort() : 0;
}

QString ExchangeSimulator::restUrl() const {
    return QStringLiteral("http://127.0.0.1:%1").arg(port());
}

QString ExchangeSimulator::wsUrl() const {
    return QStringLiteral("ws://127.0.0.1:%1/v5/private").arg(port());
}

QString ExchangeSimulator::controlUrl() const {
    return QStringLiteral("http://127.0.0.1:%1/__control").arg(port());
}

QString ExchangeSimulator::errorString() const {
    return _d->listenError;
}

// ---------------------------------------------------------------------------------------------
// State API

void ExchangeSimulator::reset() {
    // The listening socket is left alone, so clients can reconnect to the same port after a reset.
    // The limit, window and ban length from setIpRateLimit also stay, and the order, position and
    // log counters go on rising, so position sequence numbers do not start over.
    _d->closeAllStreams();
    _d->accounts.clear();
    _d->instruments.clear();
    _d->marks.clear();
    _d->clockOffsetMs = 0;
    _d->plainStopOrderType.clear();
    _d->faults.clear();
    _d->streamSilent = false;
    _d->refuseAuthCount = 0;
    _d->refuseSubscribeCount = 0;
    _d->withholdAuthCount = 0;
    _d->withholdSubscribeCount = 0;
    _d->log.clear();
    _d->streamLog.clear();
    _d->ipBannedUntil = 0;
    resetRateStats();
}

void ExchangeSimulator::addAccount(const SimAccount& account) {
    // operator[] creates the account or finds the existing one. Adding a known key again replaces
    // its spec, equity and fee rate but keeps its positions, orders and closed PnL records.
    // Missing numbers become zero.
    AccountState& acc = _d->accounts[account.apiKey];
    acc.spec = account;
    acc.equity = parseDecimal(account.equity).value_or(Decimal{});
    acc.feeRate = parseDecimal(account.feeRate).value_or(Decimal{});
}

bool ExchangeSimulator::hasAccount(const QString& apiKey) const {
    return _d->account(apiKey) != nullptr;
}

void ExchangeSimulator::setEquity(const QString& apiKey, const QString& equity) {
    if (AccountState* acc = _d->account(apiKey)) {
        // Text that gives no number leaves the equity as it was. The spec text is then rewritten
        // from the number so that the two agree.
        acc->equity = parseDecimal(equity).value_or(acc->equity);
        acc->spec.equity = dtext(acc->equity);
    }
}

// Adds an instrument or replaces the one with the same symbol, filling in defaults for values left
// blank. The minimum quantity falls back to the quantity step, so the step must be worked out
// first.
void ExchangeSimulator::addInstrument(const SimInstrument& instrument) {
    InstrumentState s;
    s.symbol = instrument.symbol;
    s.qtyStep = parseDecimal(instrument.qtyStep).value_or(Decimal::fromString("0.001"));
    s.minOrderQty = parseDecimal(instrument.minOrderQty).value_or(s.qtyStep);
    s.maxOrderQty = parseDecimal(instrument.maxOrderQty).value_or(Decimal{1000000});
    s.tickSize = parseDecimal(instrument.tickSize).value_or(Decimal::fromString("0.1"));
    s.status = instrument.status;
    s.settleCoin = instrument.settleCoin.trimmed().isEmpty() ? QStringLiteral("USDT")
                                                             : instrument.settleCoin.trimmed();
    // The caller's own spelling is kept next to the parsed number, because instrumentJson sends
    // these texts out: a step given as "0.10" is reported as "0.10". Only a blank text is built
    // from the number.
    s.qtyStepText =
        instrument.qtyStep.trimmed().isEmpty() ? dtext(s.qtyStep) : instrument.qtyStep.trimmed();
    s.minOrderQtyText = instrument.minOrderQty.trimmed().isEmpty()
                            ? dtext(s.minOrderQty)
                            : instrument.minOrderQty.trimmed();
    s.maxOrderQtyText = instrument.maxOrderQty.trimmed().isEmpty()
                            ? dtext(s.maxOrderQty)
                            : instrument.maxOrderQty.trimmed();
    s.tickSizeText =
        instrument.tickSize.trimmed().isEmpty() ? dtext(s.tickSize) : instrument.tickSize.trimmed();
    _d->instruments[instrument.symbol] = s;
    // Without a usable price an earlier mark for the symbol stays. The mark is stored directly, so
    // unlike setMarkPrice this neither pushes positions nor fires conditional orders.
    if (const auto m = parseDecimal(instrument.markPrice)) {
        _d->marks[instrument.symbol] = *m;
    }
}

// Stores the mark, pushes the open positions it revalues, then checks conditional orders. A
// missing, zero or negative price is ignored, so the old mark stays in force.
void ExchangeSimulator::setMarkPrice(const QString& symbol, const QString& price) {
    const auto m = parseDecimal(price);
    if (!m || !m->isPositive()) {
        return;
    }
    _d->marks[symbol] = *m;
    for (auto& [key, acc] : _d->accounts) {
        // These pointers refer into acc.positions and are used before anything can add a leg to
        // it.
        std::vector<const PositionState*> changed;
        for (const PositionState& p : acc.positions) {
            if (p.symbol == symbol && p.size.isPositive()) {
                changed.push_back(&p);
            }
        }
        _d->pushPositions(key, changed);
    }
    // This runs after the loop over the accounts, so clients first see their positions at the new
    // mark and then any fills it causes. Checking needs the new mark to be stored already.
    _d->checkTriggers(symbol);
}

QString ExchangeSimulator::markPrice(const QString& symbol) const {
    const auto m = _d->mark(symbol);
    return m ? dtext(*m) : QString();
}

// Overwrites one leg without an order or a fill, so equity and closed PnL stay as they are. An
// unknown account is ignored.
void ExchangeSimulator::setPosition(const QString& apiKey, const SimPosition& position) {
    AccountState* acc = _d->account(apiKey);
    if (!acc) {
        return;
    }
    PositionState& p = _d->leg(*acc, position.symbol, position.positionIdx);
    p.size = parseDecimal(position.size).value_or(Decimal{});
    // A size of zero or less makes the leg flat. The entry stays in the list with side and price
    // cleared, and pushLeg below still reports it, so stream clients can learn that the position
    // is gone.
    if (!p.size.isPositive()) {
        p.size = Decimal{};
        p.side.clear();
        p.avgPrice = Decimal{};
    } else {
        p.side = position.side;
        p.avgPrice = parseDecimal(position.avgPrice).value_or(Decimal{});
        // A symbol with no mark yet takes the entry price as its mark, which makes the new
        // position start with zero unrealised PnL. An existing mark is not touched.
        if (!_d->mark(position.symbol) && p.avgPrice.isPositive()) {
            _d->marks[position.symbol] = p.avgPrice;
        }
    }
    p.leverage = parseDecimal(position.leverage).value_or(Decimal{10});
    // Stays empty unless the caller gives a position value. When set, positionJson reports it in
    // place of size times average price, until the next fill clears it.
    p.valueOverride = parseDecimal(position.positionValue);
    p.updatedTime = _d->now();
    p.seq = ++_d->seqCounter;
    _d->pushLeg(apiKey, position.symbol, position.positionIdx);
}

// Lists open legs only. position() differs: it also returns a flat leg, as long as that leg was
// created at some time.
QList<SimPosition> ExchangeSimulator::positions(const QString& apiKey) const {
    QList<SimPosition> out;
    if (const AccountState* acc = _d->account(apiKey)) {
        for (const PositionState& p : acc->positions) {
            if (p.size.isPositive()) {
                out.append(_d->positionOut(p));
            }
        }
    }
    return out;
}

std::optional<SimPosition> ExchangeSimulator::position(const QString& apiKey, const QString& symbol,
                                                       int positionIdx) const {
    const AccountState* acc = _d->account(apiKey);
    if (!acc) {
        return std::nullopt;
    }
    const PositionState* p = _d->findLeg(*acc, symbol, positionIdx);
    if (!p) {
        return std::nullopt;
    }
    return _d->positionOut(*p);
}

// Puts an order into the book as described, with no check against the instrument's limits and no
// execution, even for a market order. This lets a test create states directly; simulateMarketFill
// is the call that also fills. An unknown account gives an empty id.
QString ExchangeSimulator::placeOrder(const QString& apiKey, const SimOrder& in) {
    AccountState* acc = _d->account(apiKey);
    if (!acc) {
        return {};
    }
    OrderState o;
    o.orderId = in.orderId.isEmpty() ? _d->newOrderId() : in.orderId;
    o.orderLinkId = in.orderLinkId;
    o.symbol = in.symbol;
    o.side = in.side;
    o.orderType = in.orderType;
    o.qty = parseDecimal(in.qty).value_or(Decimal{});
    o.price = parseDecimal(in.price);
    // Zero or negative prices are treated as no price, which orderJson later writes as "0". The
    // trigger price below is handled the same way.
    if (o.price && !o.price->isPositive()) {
        o.price.reset();
    }
    o.cumExecQty = parseDecimal(in.cumExecQty).value_or(Decimal{});
    // Earlier executions are assumed to have happened at the order's own price: 0.2 executed at
    // 100 gives a value of 20, and so an average price of 100.
    if (o.price) {
        o.cumExecValue = o.cumExecQty * *o.price;
    }
    o.triggerPrice = parseDecimal(in.triggerPrice);
    if (o.triggerPrice && !o.triggerPrice->isPositive()) {
        o.triggerPrice.reset();
    }
    o.stopOrderType = in.stopOrderType;
    o.triggerDirection = in.triggerDirection;
    // A direction of 0 is worked out from the mark: a trigger at 95 with the mark at 100 gives 2,
    // firing on a fall, and one at 105 gives 1, firing on a rise. With no mark the direction is 1.
    if (o.triggerPrice && o.triggerDirection == 0) {
        const auto m = _d->mark(o.symbol);
        o.triggerDirection = (m && *o.triggerPrice < *m) ? 2 : 1;
    }
    // A status given by the caller wins without a check. Otherwise a trigger price makes the order
    // Untriggered, the status checkTriggers looks for, and the executed quantity decides between
    // PartiallyFilled and New.
    if (!in.orderStatus.isEmpty()) {
        o.status = in.orderStatus;
    } else if (o.triggerPrice) {
        o.status = QStringLiteral("Untriggered");
    } else {
        o.status =
            o.cumExecQty.isPositive() ? QStringLiteral("PartiallyFilled") : QStringLiteral("New");
    }
    if (o.triggerPrice && o.stopOrderType.isEmpty()) {
        o.stopOrderType = QStringLiteral("Stop");
    }
    o.reduceOnly = in.reduceOnly;
    o.positionIdx = in.positionIdx;
    o.timeInForce = in.timeInForce;
    o.cancelType = in.cancelType;
    const auto m = _d->mark(o.symbol);
    o.lastPriceOnCreated = m ? dtext(*m) : QString();
    // Times given by the caller allow orders that look old. Without an update time the creation
    // time is used for both.
    o.createdTime = in.createdTime > 0 ? in.createdTime : _d->now();
    o.updatedTime = in.updatedTime > 0 ? in.updatedTime : o.createdTime;
    acc->orders.push_back(o);
    _d->pushOrder(apiKey, o.orderId);
    return o.orderId;
}

QList<SimOrder> ExchangeSimulator::orders(const QString& apiKey) const {
    QList<SimOrder> out;
    if (const AccountState* acc = _d->account(apiKey)) {
        for (const OrderState& o : acc->orders) {
            out.append(_d->orderOut(o));
        }
    }
    return out;
}

QList<SimOrder> ExchangeSimulator::openOrders(const QString& apiKey) const {
    QList<SimOrder> out;
    if (const AccountState* acc = _d->account(apiKey)) {
        for (const OrderState& o : acc->orders) {
            if (o.isActive()) {
                out.append(_d->orderOut(o));
            }
        }
    }
    return out;
}

std::optional<SimOrder> ExchangeSimulator::order(const QString& apiKey,
                                                 const QString& orderId) const {
    if (const AccountState* acc = _d->account(apiKey)) {
        for (const OrderState& o : acc->orders) {
            if (o.orderId == orderId) {
                return _d->orderOut(o);
            }
        }
    }
    return std::nullopt;
}

// Checks everything before the first write, so a refused amendment leaves the order unchanged. The
// quantity is required, while an empty price keeps the old one. Trigger price and instrument
// limits play no part here.
bool ExchangeSimulator::amendOrder(const QString& apiKey, const QString& orderId,
                                   const QString& qty, const QString& price) {
    AccountState* acc = _d->account(apiKey);
    if (!acc) {
        return false;
    }
    OrderState* o = _d->findOrder(*acc, orderId, {});
    if (!o || !o->isActive()) {
        return false;
    }
    const auto newQty = parseDecimal(qty);
    // The new total must exceed what is already executed, or nothing would be left open: with 0.3
    // filled, 0.3 is refused and 0.4 leaves 0.1.
    if (!newQty || *newQty <= o->cumExecQty) {
        return false;
    }
    std::optional<Decimal> newPrice;
    if (!price.isEmpty()) {
        newPrice = parseDecimal(price);
        if (!newPrice || !newPrice->isPositive()) {
            return false;
        }
    }
    o->qty = *newQty;
    if (newPrice) {
        o->price = newPrice;
    }
    o->updatedTime = _d->now();
    _d->pushOrder(apiKey, o->orderId);
    return true;
}

// Fills an active order in full or in part; an empty quantity means all that is left. Bad or too
// large quantities, closed orders and symbols without a usable price return false before anything
// changes.
bool ExchangeSimulator::fillOrder(const QString& apiKey, const QString& orderId,
                                  const QString& qty) {
    AccountState* acc = _d->account(apiKey);
    if (!acc) {
        return false;
    }
    OrderState* o = _d->findOrder(*acc, orderId, {});
    if (!o || !o->isActive()) {
        return false;
    }
    const Decimal left = o->qty - o->cumExecQty;
    Decimal amount = left;
    if (!qty.isEmpty()) {
        const auto q = parseDecimal(qty);
        if (!q || !q->isPositive() || *q > left) {
            return false;
        }
        amount = *q;
    }
    // A market order fills at the current mark, others at their own price. The next step falls
    // back to the mark for an order that has no price, such as a conditional one.
    std::optional<Decimal> price =
        o->orderType == QLatin1String("Market") ? _d->mark(o->symbol) : o->price;
    if (!price) {
        price = _d->mark(o->symbol);
    }
    if (!price) {
        return false;
    }
    const QString symbol = o->symbol;
    const int idx = o->positionIdx;
    // For a reduce-only order the fill is capped at the open size. An order for 1.0 against a
    // position of 0.4 fills 0.4 and stays PartiallyFilled, unlike in executeMarket, which closes
    // such an order.
    const Decimal done = _d->applyFill(*acc, *o, amount, *price);
    // Nothing was filled because the leg has nothing for this order to reduce, so the order ends
    // as cancelled. The call still returns true, since the order changed and is pushed.
    if (done.isZero() && o->reduceOnly) {
        o->status = QStringLiteral("Cancelled");
        o->cancelType = QStringLiteral("CancelByReduceOnly");
    }
    o->updatedTime = _d->now();
    _d->pushOrder(apiKey, orderId);
    _d->pushLeg(apiKey, symbol, idx);
    return true;
}

QString ExchangeSimulator::simulateMarketFill(const QString& apiKey, const QString& symbol,
                                              const QString& side, const QString& qty,
                                              int positionIdx) {
    AccountState* acc = _d->account(apiKey);
    const auto q = parseDecimal(qty);
    // The mark is required up front, so executeMarket cannot reject the order for want of a price
    // and the dereference further down has a value.
    if (!acc || !q || !q->isPositive() || !_d->mark(symbol) ||
        (side != QLatin1String("Buy") && side != QLatin1String("Sell"))) {
        return {};
    }
    OrderState o;
    o.orderId = _d->newOrderId();
    o.symbol = symbol;
    o.side = side;
    o.orderType = QStringLiteral("Market");
    o.qty = *q;
    o.status = QStringLiteral("New");
    o.positionIdx = positionIdx;
    o.timeInForce = QStringLiteral("IOC");
    o.lastPriceOnCreated = dtext(*_d->mark(symbol));
    o.createdTime = o.updatedTime = _d->now();
    acc->orders.push_back(o);
    // push_back stored a copy, so the fill must run on the stored order; working on the local one
    // would leave the book showing an unfilled order.
    _d->executeMarket(*acc, acc->orders.back());
    const QString id = acc->orders.back().orderId;
    _d->pushOrder(apiKey, id);
    _d->pushLeg(apiKey, symbol, positionIdx);
    return id;
}

QString ExchangeSimulator::loadScenario(const QByteArray& json) {
    // The last argument turns exceptions off: malformed text comes back as a discarded value,
    // which is checked next. Arrays and plain values are refused too, as the loader expects an
    // object.
    const Json parsed = Json::parse(json.toStdString(), nullptr, false);
    if (parsed.is_discarded() || !parsed.is_object()) {
        return QStringLiteral("scenario is not a JSON object");
    }
    return _d->loadScenario(parsed);
}

QByteArray ExchangeSimulator::stateJson() const {
    return QByteArray::fromStdString(_d->stateJson().dump(2));
}

// ---------------------------------------------------------------------------------------------
// Clock, faults, record

void ExchangeSimulator::setPlainOrderStopType(const QString& text) {
    // This text appears as stopOrderType in orderJson for orders that have none of their own.
    // orderOut still reports the real, empty value.
    _d->plainStopOrderType = text;
}

void ExchangeSimulator::setClockOffsetMs(qint64 offsetMs) {
    // The offset shifts now(), and with it timestamps and the signature time check. With +10000
    // and a receive window of 5000, a client whose clock agrees with the host is refused with code
    // 10002. The IP limit keeps using the real clock.
    _d->clockOffsetMs = offsetMs;
}

qint64 ExchangeSimulator::clockOffsetMs() const {
    return _d->clockOffsetMs;
}

qint64 ExchangeSimulator::nowMs() const {
    return _d->now();
}

void ExchangeSimulator::addRestFault(const RestFault& fault) {
    // A fault is used up once per matching request. takeFault counts down from a positive number,
    // so entries without uses are not stored.
    if (fault.count > 0) {
        _d->faults.push_back(fault);
    }
}

// Only sets a flag on orders that are closed now. Nothing is removed, so orders() still returns
// them, and orders that close later are not affected.
void ExchangeSimulator::dropRecentClosedOrders() {
    for (auto& [key, acc] : _d->accounts) {
        for (OrderState& o : acc.orders) {
            if (!o.isActive()) {
                o.historyOnly = true;
            }
        }
    }
}

// Removes planned REST faults and stream misbehaviour. The clock offset, the IP limit and a
// running ban are separate settings and stay.
void ExchangeSimulator::clearFaults() {
    _d->faults.clear();
    _d->streamSilent = false;
    _d->refuseAuthCount = 0;
    _d->refuseSubscribeCount = 0;
    _d->withholdAuthCount = 0;
    _d->withholdSubscribeCount = 0;
}

// Sums the uses still left, so zero tells a test that the planned faults have all been consumed.
int ExchangeSimulator::pendingFaultUses() const {
    int n = 0;
    for (const RestFault& f : _d->faults) {
        n += f.count;
    }
    return n;
}

QList<RecordedRequest> ExchangeSimulator::requests() const {
    return _d->log;
}

QList<RecordedRequest> ExchangeSimulator::requests(const QString& path,
                                                   const QString& method) const {
    QList<RecordedRequest> out;
    for (const RecordedRequest& r : _d->log) {
        // The method must match exactly, including case, whereas takeFault ignores case when it
        // compares methods.
        if (r.path == path && (method.isEmpty() || r.method == method)) {
            out.append(r);
        }
    }
    return out;
}

// Limit 0 or below turns refusals off, though counting goes on. A running ban is lifted. The
// window is at least 1 ms, because with 0 a request would drop out of the count the moment it was
// added.
void ExchangeSimulator::setIpRateLimit(int limit, qint64 windowMs, qint64 banMs) {
    _d->ipLimit = std::max(0, limit);
    _d->ipWindowMs = std::max<qint64>(1, windowMs);
    _d->ipBanMs = std::max<qint64>(0, banMs);
    _d->ipBannedUntil = 0;
}

ExchangeSimulator::RateStats ExchangeSimulator::rateStats() const {
    RateStats stats;
    stats.limit = _d->ipLimit;
    stats.windowMs = _d->ipWindowMs;
    stats.maxInWindow = _d->ipMaxInWindow;
    stats.requests = _d->ipRequests;
    stats.refused = _d->ipRefused;
    stats.elapsedMs = QDateTime::currentMSecsSinceEpoch() - _d->ipSince;
    return stats;
}

void ExchangeSimulator::resetRateStats() {
    _d->ipRecent.clear();
    _d->ipMaxInWindow = 0;
    _d->ipRequests = 0;
    _d->ipRefused = 0;
    _d->ipSince = QDateTime::currentMSecsSinceEpoch();
}

// Counts a request in a sliding window and says whether to refuse it. Refused requests count as
// well, so a client that keeps hammering stays over the limit. With limit 2 and a 1000 ms window,
// requests at 0, 400 and 900 refuse the third; at 1000 the first has dropped out, but 400, 900 and
// 1000 still make three.
bool ExchangeSimulator::Impl::ipRefuses(qint64 atMs) {
    ipRecent.push_back(atMs);
    while (!ipRecent.empty() && ipRecent.front() <= atMs - ipWindowMs) {
        ipRecent.pop_front();
    }
    ++ipRequests;
    ipMaxInWindow = std::max(ipMaxInWindow, int(ipRecent.size()));
    if (ipLimit <= 0) {
        return false;
    }
    // A ban refuses requests even after the window has emptied. It is extended only when the limit
    // is exceeded, so single requests during a ban do not prolong it.
    bool refuse = atMs < ipBannedUntil;
    if (int(ipRecent.size()) > ipLimit) {
        refuse = true;
        if (ipBanMs > 0) {
            ipBannedUntil = std::max(ipBannedUntil, atMs + ipBanMs);
        }
    }
    if (refuse) {
        ++ipRefused;
    }
    return refuse;
}

void ExchangeSimulator::clearRequests() {
    // The sequence counter is not reset, so requests recorded later still carry higher numbers
    // than those cleared here.
    _d->log.clear();
    _d->streamLog.clear();
}

QList<RecordedStreamMessage> ExchangeSimulator::streamMessages() const {
    return _d->streamLog;
}

// ---------------------------------------------------------------------------------------------
// Impl: accounts and trading

qint64 ExchangeSimulator::Impl::now() const {
    // The exchange's own clock, host time plus the offset. Use it for what a client sees or signs
    // against; the rate limit reads the host clock directly.
    return QDateTime::currentMSecsSinceEpoch() + clockOffsetMs;
}

AccountState* ExchangeSimulator::Impl::account(const QString& apiKey) {
    const auto it = accounts.find(apiKey);
    return it == accounts.end() ? nullptr : &it->second;
}

const AccountState* ExchangeSimulator::Impl::account(const QString& apiKey) const {
    const auto it = accounts.find(apiKey);
    return it == accounts.end() ? nullptr : &it->second;
}

// Finds the leg or creates a flat one, so it suits callers about to write to it. Reads go through
// findLeg, which returns null and leaves the list as it is.
PositionState& ExchangeSimulator::Impl::leg(AccountState& acc, const QString& symbol,
                                            int positionIdx) {
    for (PositionState& p : acc.positions) {
        if (p.symbol == symbol && p.positionIdx == positionIdx) {
            return p;
        }
    }
    PositionState p;
    p.symbol = symbol;
    p.positionIdx = positionIdx;
    p.createdTime = p.updatedTime = now();
    p.seq = ++seqCounter;
    acc.positions.push_back(p);
    return acc.positions.back();
}

const PositionState* ExchangeSimulator::Impl::findLeg(const AccountState& acc,
                                                      const QString& symbol,
                                                      int positionIdx) const {
    for (const PositionState& p : acc.positions) {
        if (p.symbol == symbol && p.positionIdx == positionIdx) {
            return &p;
        }
    }
    return nullptr;
}

OrderState* ExchangeSimulator::Impl::findOrder(AccountState& acc, const QString& orderId,
                                               const QString& orderLinkId) {
    // orderId wins over orderLinkId, as on the exchange.
    for (OrderState& o : acc.orders) {
        // An orderId that matches nothing does not fall back to orderLinkId. If both are empty no
        // order matches, so orders without a link id are not found by accident.
        if (!orderId.isEmpty() ? o.orderId == orderId
                               : (!orderLinkId.isEmpty() && o.orderLinkId == orderLinkId)) {
            return &o;
        }
    }
    return nullptr;
}

std::optional<Decimal> ExchangeSimulator::Impl::mark(const QString& symbol) const {
    const auto it = marks.find(symbol);
    if (it == marks.end()) {
        return std::nullopt;
    }
    return it->second;
}

QString ExchangeSimulator::Impl::settleCoinOf(const QString& symbol) const {
    const auto it = instruments.find(symbol);
    return it == instruments.end() ? QStringLiteral("USDT") : it->second.settleCoin;
}

QString ExchangeSimulator::Impl::newOrderId() {
    ++orderCounter;
    return QUuid::createUuid().toString(QUuid::WithoutBraces);
}

// Books one fill into leg, equity and order, and returns the quantity filled. Zero means a
// reduce-only order had nothing to close, in which case the order is left unchanged and the caller
// sets its status. Pushing to streams is also left to the caller.
Decimal ExchangeSimulator::Impl::applyFill(AccountState& acc, OrderState& order, Decimal qty,
                                           const Decimal& price) {
    PositionState& p = leg(acc, order.symbol, order.positionIdx);
    const bool buy = order.side == QLatin1String("Buy");
    // The side a fill of this order opens: in hedge mode the leg decides, in one-way mode the
    // order.
    const QString openingSide = order.positionIdx == 1   ? QStringLiteral("Buy")
                                : order.positionIdx == 2 ? QStringLiteral("Sell")
                                                         : order.side;
    // On an open leg, equal sides add and opposite sides close. On a flat leg a one-way order
    // opens whichever side it has, while a hedge leg opens only with its own side: Buy for index
    // 1, Sell for index 2.
    const bool increases = p.size.isZero() ? (order.positionIdx == 0 || order.side == openingSide)
                                           : (p.side == order.side);
    if (order.reduceOnly) {
        if (increases || p.size.isZero()) {
            return Decimal{};
        }
        if (qty > p.size) {
            qty = p.size;  // a reduce-only order never closes more than is open
        }
    }
    if (increases) {
        const Decimal newSize = p.size + qty;
        // Average weighted by size: 2 at 100 plus 1 at 130 gives 330 / 3 = 110. It must be
        // computed before p.size changes, and newSize is the divisor, so a flat leg needs a
        // positive quantity.
        p.avgPrice = (p.avgPrice * p.size + price * qty) / newSize;
        p.size = newSize;
        p.side =
            p.size.isPositive() ? (order.positionIdx == 0 ? order.side : openingSide) : QString();
    } else {
        const Decimal closed = qty < p.size ? qty : p.size;
        const Decimal pnlPerUnit =
            p.side == QLatin1String("Buy") ? price - p.avgPrice : p.avgPrice - price;
        // Fees for entry and exit are both charged on closing, since opening leaves equity alone.
        // Closing 2 long units from 100 at 110 with rate 0.001 earns 20, less (100 + 110) * 2 *
        // 0.001 = 0.42, so 19.58 is realised.
        const Decimal fees = (p.avgPrice + price) * closed * acc.feeRate;
        const Decimal realised = pnlPerUnit * closed - fees;
        p.cumRealisedPnl += realised;
        acc.equity += realised;
        if (closed.isPositive()) {
            // The record takes the average entry price, so it has to be made before a fully closed
            // leg clears that price below. Its side is that of the closing order, which is
            // opposite to the position's side.
            ClosedPnlRecord r;
            r.symbol = order.symbol;
            r.orderId = order.orderId;
            r.side = order.side;
            r.orderType = order.orderType;
            r.qty = order.qty;
            r.orderPrice = order.price.value_or(price);
            r.closedSize = closed;
            r.avgEntryPrice = p.avgPrice;
            r.avgExitPrice = price;
            r.closedPnl = realised;
            r.createdTime = now();
            acc.closedPnl.push_back(std::move(r));
        }
        p.size = p.size - closed;
        const Decimal rest = qty - closed;
        if (p.size.isZero()) {
            p.side.clear();
            p.avgPrice = Decimal{};
        }
        // In one-way mode, the part beyond the open size flips the position: selling 3 against a
        // long of 2 closes 2 and leaves a short of 1, entered at the fill price.
        if (rest.isPositive() && order.positionIdx == 0) {
            p.side = buy ? QStringLiteral("Buy") : QStringLiteral("Sell");
            p.size = rest;
            p.avgPrice = price;
        }
    }
    // A value set by hand through setPosition no longer fits the new size, so reporting returns to
    // size times average price.
    p.valueOverride.reset();
    p.updatedTime = now();
    p.seq = ++seqCounter;
    // qty may have been cut to the open size above, so the order is credited with what was really
    // filled. The executed value grows alongside it, because the average price is later derived as
    // value divided by quantity.
    order.cumExecQty += qty;
    order.cumExecValue += qty * price;
    order.status = order.cumExecQty >= order.qty ? QStringLiteral("Filled")
                                                 : QStringLiteral("PartiallyFilled");
    order.updatedTime = now();
    return qty;
}

// Fills the whole remainder at the mark and leaves the order in a final status. Without a mark the
// order is rejected and no position changes.
void ExchangeSimulator::Impl::executeMarket(AccountState& acc, OrderState& order) {
    const auto m = mark(order.symbol);
    if (!m) {
        order.status = QStringLiteral("Rejected");
        return;
    }
    if (!order.price) {
        // An order without a price takes the mark as its price, so reports show a price instead of
        // "0".
        order.price = *m;
    }
    const Decimal done = applyFill(acc, order, order.qty - order.cumExecQty, *m);
    if (done.isZero()) {
        order.status = QStringLiteral("Cancelled");
        order.cancelType = QStringLiteral("CancelByReduceOnly");
    } else if (order.cumExecQty < order.qty) {
        // A reduce-only market order larger than the position: the rest is cancelled.
        order.status = QStringLiteral("Filled");
        // The quantity shrinks to what was executed so that Filled holds true: a reduce-only order
        // for 1.0 against 0.4 ends as Filled with quantity 0.4.
        order.qty = order.cumExecQty;
    }
}

// Fires the waiting conditional orders that the current mark has reached, in each account. Firing
// moves an order out of Untriggered, so it does not fire a second time.
void ExchangeSimulator::Impl::checkTriggers(const QString& symbol) {
    const auto m = mark(symbol);
    if (!m) {
        return;
    }
    for (auto& [key, acc] : accounts) {
        std::vector<QString> touched;
        for (OrderState& o : acc.orders) {
            if (o.symbol != symbol || o.status != QLatin1String("Untriggered") || !o.triggerPrice) {
                continue;
            }
            // Reaching the trigger exactly is enough: with a trigger at 100, direction 2 fires at
            // 100 or below, and other directions at 100 or above.
            const bool fire =
                o.triggerDirection == 2 ? *m <= *o.triggerPrice : *m >= *o.triggerPrice;
            if (!fire) {
                continue;
            }
            o.updatedTime = now();
            if (o.orderType == QLatin1String("Market")) {
                executeMarket(acc, o);
            } else {
                // A conditional limit order only becomes an open order here. It is not filled,
                // even if the mark is already past its price.
                o.status = QStringLiteral("New");
            }
            touched.push_back(o.orderId);
        }
        // Pushes wait until the account's orders have been worked through, so clients receive the
        // final state when several orders fire on one price change.
        for (const QString& id : touched) {
            pushOrder(key, id);
        }
        if (!touched.empty()) {
            std::vector<const PositionState*> legs;
            for (const PositionState& p : acc.positions) {
                // Flat legs are included, unlike in setMarkPrice, because a triggered order may
                // just have closed the position and the client has to be told.
                if (p.symbol == symbol) {
                    legs.push_back(&p);
                }
            }
            pushPositions(key, legs);
        }
    }
}

// ---------------------------------------------------------------------------------------------
// Impl: wire forms

Json ExchangeSimulator::Impl::envelope(int retCode, const QString& retMsg, Json result) const {
    Json j;
    j["retCode"] = retCode;
    j["retMsg"] = str(retMsg);
    j["result"] = std::move(result);
    j["retExtInfo"] = Json::object();
    j["time"] = now();
    return j;
}

// The exchange writes quantities and prices with the contract's fixed number of decimals
// ("0.100", "30000.0"); clients must read them as numbers, not compare texts.
std::string ExchangeSimulator::Impl::qtyText(const QString& symbol, const Decimal& value) const {
    const auto it = instruments.find(symbol);
    // A value finer than the step is written in full instead of being rounded: with step 0.001,
    // 0.1 becomes "0.100" but 0.00015 stays as it is. Unknown symbols have no step to follow.
    if (it == instruments.end() || value.scale() > it->second.qtyStep.scale()) {
        return value.toString();
    }
    return value.toFixed(it->second.qtyStep.scale());
}

// Works like qtyText but takes its decimals from the tick size, so 30000 with tick 0.1 is written
// "30000.0".
std::string ExchangeSimulator::Impl::priceText(const QString& symbol, const Decimal& value) const {
    const auto it = instruments.find(symbol);
    if (it == instruments.end() || value.scale() > it->second.tickSize.scale()) {
        return value.toString();
    }
    return value.toFixed(it->second.tickSize.scale());
}

// Builds one position for a REST answer or a stream push. The two forms name the entry price
// differently, and only the stream form carries the category.
Json ExchangeSimulator::Impl::positionJson(const PositionState& p, bool stream) const {
    const auto m = mark(p.symbol);
    // With no mark the entry price stands in, which makes the unrealised PnL zero.
    const Decimal markPrice = m.value_or(p.avgPrice);
    const bool open = p.size.isPositive();
    const Decimal value = p.valueOverride ? *p.valueOverride : p.size * p.avgPrice;
    Decimal upnl;
    if (open) {
        // The sign follows the side: a short of 2 from 100 with the mark at 90 gives (100 - 90) *
        // 2 = 20. A flat leg keeps the default value.
        upnl = (p.side == QLatin1String("Buy") ? markPrice - p.avgPrice : p.avgPrice - markPrice) *
               p.size;
    }
    Json j;
    if (stream) {
        j["category"] = "linear";
    }
    j["positionIdx"] = p.positionIdx;
    j["tradeMode"] = 0;
    j["riskId"] = 1;
    j["riskLimitValue"] = "2000000";
    j["symbol"] = str(p.symbol);
    j["side"] = str(open ? p.side : QString());
    j["size"] = qtyText(p.symbol, p.size);
    j[stream ? "entryPrice" : "avgPrice"] = priceText(p.symbol, p.avgPrice);
    j["positionValue"] = value.toString();
    if (!stream) {
        j["positionStatus"] = "Normal";
        j["autoAddMargin"] = 0;
        j["adlRankIndicator"] = open ? 2 : 0;
    }
    j["leverage"] = p.leverage.toString();
    j["positionBalance"] = "0";
    j["markPrice"] = priceText(p.symbol, markPrice);
    j["liqPrice"] = "";
    j["bustPrice"] = "";
    j["positionIM"] = "0";
    j["positionMM"] = "0";
    j["tpslMode"] = "Full";
    j["takeProfit"] = "0";
    j["stopLoss"] = "0";
    j["trailingStop"] = "0";
    j["unrealisedPnl"] = upnl.round(8).toString();
    j["curRealisedPnl"] = "0";
    j["cumRealisedPnl"] = p.cumRealisedPnl.round(8).toString();
    if (stream) {
        j["sessionAvgPrice"] = "";
        j["positionStatus"] = "Normal";
        j["adlRankIndicator"] = open ? 2 : 0;
        j["autoAddMargin"] = 0;
    }
    j["isReduceOnly"] = false;
    j["mmrSysUpdatedTime"] = "";
    j["leverageSysUpdatedTime"] = "";
    j["createdTime"] = std::to_string(p.createdTime);
    j["updatedTime"] = std::to_string(p.updatedTime);
    j["seq"] = p.seq;
    return j;
}

Json ExchangeSimulator::Impl::orderJson(const OrderState& o, bool stream) const {
    Json j;
    if (stream) {
        j["category"] = "linear";
    }
    j["orderId"] = str(o.orderId);
    j["orderLinkId"] = str(o.orderLinkId);
    j["blockTradeId"] = "";
    j["symbol"] = str(o.symbol);
    j["price"] = o.price ? priceText(o.symbol, *o.price) : std::string("0");
    j["qty"] = qtyText(o.symbol, o.qty);
    j["side"] = str(o.side);
    j["isLeverage"] = "";
    j["positionIdx"] = o.positionIdx;
    j["orderStatus"] = str(o.status);
    j["createType"] = "CreateByUser";
    j["cancelType"] = str(o.cancelType);
    j["rejectReason"] = "EC_NoError";
    // The average comes from the totals: 0.1 at 100 plus 0.3 at 104 gives 41.2 / 0.4 = 103. With
    // nothing executed the field is empty, which also avoids dividing by zero.
    j["avgPrice"] = o.cumExecQty.isPositive() ? (o.cumExecValue / o.cumExecQty).round(8).toString()
                                              : std::string();
    // A closed order has nothing left to execute, so an order for 1.0 cancelled after 0.4 reports
    // 0 and not 0.6.
    const Decimal leaves = o.isActive() ? o.qty - o.cumExecQty : Decimal{};
    j["leavesQty"] = qtyText(o.symbol, leaves);
    j["leavesValue"] = o.price ? (leaves * *o.price).toString() : std::string("0");
    j["cumExecQty"] = qtyText(o.symbol, o.cumExecQty);
    j["cumExecValue"] = o.cumExecValue.toString();
    j["cumExecFee"] = "0";
    j["timeInForce"] = str(o.timeInForce);
    j["orderType"] = str(o.orderType);
    // Orders with no stop type of their own get the text from setPlainOrderStopType, so a test can
    // vary how the exchange marks plain orders.
    j["stopOrderType"] = str(o.stopOrderType.isEmpty() ? plainStopOrderType : o.stopOrderType);
    j["orderIv"] = "";
    j["triggerPrice"] = o.triggerPrice ? priceText(o.symbol, *o.triggerPrice) : std::string("0");
    j["takeProfit"] = "0";
    j["stopLoss"] = "0";
    j["tpTriggerBy"] = "";
    j["slTriggerBy"] = "";
    j["triggerDirection"] = o.triggerDirection;
    j["triggerBy"] = o.triggerPrice ? "LastPrice" : "";
    j["lastPriceOnCreated"] = str(o.lastPriceOnCreated);
    j["reduceOnly"] = o.reduceOnly;
    j["closeOnTrigger"] = false;
    j["smpType"] = "None";
    j["smpGroup"] = 0;
    j["smpOrderId"] = "";
    j["tpslMode"] = "";
    j["tpLimitPrice"] = "";
    j["slLimitPrice"] = "";
    j["placeType"] = "";
    j["createdTime"] = std::to_string(o.createdTime);
    j["updatedTime"] = std::to_string(o.updatedTime);
    return j;
}

Json ExchangeSimulator::Impl::instrumentJson(const InstrumentState& i) const {
    Json j;
    j["symbol"] = str(i.symbol);
    j["contractType"] = "LinearPerpetual";
    j["status"] = str(i.status);
    // "BTCUSDT" gives "BTC". A symbol with another ending is reported whole as its own base coin.
    j["baseCoin"] = str(i.symbol.endsWith(QLatin1String("USDT")) ? i.symbol.chopped(4) : i.symbol);
    j["quoteCoin"] = str(i.settleCoin);
    j["launchTime"] = "1585526400000";
    j["deliveryTime"] = "0";
    j["deliveryFeeRate"] = "";
    // The number of decimals in the tick size, so 0.1 gives "1". A negative scale is raised to 0.
    j["priceScale"] = std::to_string(std::max(0, i.tickSize.scale()));
    j["leverageFilter"] = {
        {"minLeverage", "1"}, {"maxLeverage", "100.00"}, {"leverageStep", "0.01"}};
    j["priceFilter"] = {{"minPrice", str(i.tickSizeText)},
                        {"maxPrice", "1999999.80"},
                        {"tickSize", str(i.tickSizeText)}};
    j["lotSizeFilter"] = {{"maxOrderQty", str(i.maxOrderQtyText)},
                          {"minOrderQty", str(i.minOrderQtyText)},
                          {"qtyStep", str(i.qtyStepText)},
                          {"postOnlyMaxOrderQty", str(i.maxOrderQtyText)},
                          {"maxMktOrderQty", str(i.maxOrderQtyText)},
                          {"minNotionalValue", "5"}};
    j["unifiedMarginTrade"] = true;
    j["fundingInterval"] = 480;
    j["settleCoin"] = str(i.settleCoin);
    j["copyTrading"] = "both";
    j["upperFundingRate"] = "0.00375";
    j["lowerFundingRate"] = "-0.00375";
    return j;
}

SimPosition ExchangeSimulator::Impl::positionOut(const PositionState& p) const {
    // Side, value and unrealised PnL are taken from the REST form, so the C++ interface and the
    // HTTP answer cannot drift apart on derived numbers.
    const Json j = positionJson(p, false);
    SimPosition out;
    out.symbol = p.symbol;
    out.positionIdx = p.positionIdx;
    out.side = qstr(j["side"].get<std::string>());
    out.size = dtext(p.size);
    out.avgPrice = dtext(p.avgPrice);
    out.leverage = dtext(p.leverage);
    out.markPrice = dtext(mark(p.symbol).value_or(p.avgPrice));
    out.positionValue = qstr(j["positionValue"].get<std::string>());
    out.unrealisedPnl = qstr(j["unrealisedPnl"].get<std::string>());
    return out;
}

// Gives the stored order, where orderJson gives the wire form. A missing price or trigger is empty
// text here instead of "0", and numbers are not padded to the instrument's decimals.
SimOrder ExchangeSimulator::Impl::orderOut(const OrderState& o) const {
    SimOrder out;
    out.orderId = o.orderId;
    out.orderLinkId = o.orderLinkId;
    out.symbol = o.symbol;
    out.side = o.side;
    out.orderType = o.orderType;
    out.qty = dtext(o.qty);
    out.price = o.price ? dtext(*o.price) : QString();
    out.cumExecQty = dtext(o.cumExecQty);
    out.orderStatus = o.status;
    out.reduceOnly = o.reduceOnly;
    out.positionIdx = o.positionIdx;
    out.triggerPrice = o.triggerPrice ? dtext(*o.triggerPrice) : QString();
    out.stopOrderType = o.stopOrderType;
    out.triggerDirection = o.triggerDirection;
    out.timeInForce = o.timeInForce;
    out.avgPrice =
        o.cumExecQty.isPositive() ? dtext((o.cumExecValue / o.cumExecQty).round(8)) : QString();
    out.cancelType = o.cancelType;
    out.createdTime = o.createdTime;
    out.updatedTime = o.updatedTime;
    return out;
}

// ---------------------------------------------------------------------------------------------
// Impl: HTTP

void ExchangeSimulator::Impl::onNewTcpConnection() {
    // One signal can stand for several waiting sockets, so the queue is emptied each time.
    while (tcp && tcp->hasPendingConnections()) {
        QTcpSocket* socket = tcp->nextPendingConnection();
        auto* connection = new HttpConnection(socket, q);
        QObject::connect(
            connection, &HttpConnection::requestReady, q,
            [this, connection](const HttpRequest& r) { onHttpRequest(connection, r); });
        QObject::connect(connection, &HttpConnection::upgradeRequested, q,
                         [this, connection](const HttpRequest& r) { onUpgrade(connection, r); });
    }
}

void ExchangeSimulator::Impl::onUpgrade(HttpConnection* connection, const HttpRequest& request) {
    // Streams exist on one path only; other upgrades get a plain 404 while the HttpConnection
    // still owns the socket.
    if (request.path != QLatin1String("/v5/private") || !wss) {
        connection->respondAndClose(404, "text/plain", "Not Found");
        return;
    }
    QTcpSocket* socket = connection->releaseSocket();
    // The WebSocket server becomes the owner before it reads the handshake, so a socket whose
    // handshake never finishes is destroyed with the server in stop().
    socket->setParent(wss);
    wss->handleConnection(socket);
}

void ExchangeSimulator::Impl::record(const RecordedRequest& r) {
    // onHttpRequest calls this once per request and before it answers, so a client that has its
    // reply can already find the request in the log. Listeners of the signal see the updated log
    // too.
    log.append(r);
    Q_EMIT q->requestRecorded(r);
}

// Uses up one use of the first fault that fits, in the order they were added; an empty path or
// method fits any request. A general fault added early therefore hides a specific one added later
// until it runs out.
std::optional<RestFault> ExchangeSimulator::Impl::takeFault(const QString& method,
                                                            const QString& path) {
    for (auto it = faults.begin(); it != faults.end(); ++it) {
        if ((it->path.isEmpty() || it->path == path) &&
            (it->method.isEmpty() || it->method.compare(method, Qt::CaseInsensitive) == 0)) {
            // Copied before the count drops, because the entry may be erased and the caller still
            // needs its settings.
            RestFault f = *it;
            if (--it->count <= 0) {
                faults.erase(it);
            }
            return f;
        }
    }
    return std::nullopt;
}

namespace {

// Fallback texts for replies made without a message, such as a planned fault that sets only a
// code.
QString defaultRetMsg(int code) {
    switch (code) {
        case 10001:
            return QStringLiteral("Request parameter error.");
        case 10002:
            return QStringLiteral(
                "invalid request, please check your server timestamp or recv_window param");
        case 10003:
            return QStringLiteral("API key is invalid.");
        case 10004:
            return QStringLiteral("error sign!");
        case 10005:
            return QStringLiteral("Permission denied, please check your API key permissions.");
        case 10006:
            return QStringLiteral("Too many visits!");
        case 10010:
            return QStringLiteral("Unmatched IP, please check your API key's bound IP addresses.");
        case 10016:
            return QStringLiteral("Server error.");
        case 10018:
            return QStringLiteral("Exceeded the IP Rate Limit.");
        case 33004:
            return QStringLiteral("Your api key has expired.");
        case 110001:
            return QStringLiteral("order not exists or too late to cancel");
        case 110008:
            return QStringLiteral("The order has been completed or cancelled.");
        case 110072:
            return QStringLiteral("OrderLinkedID is duplicate");
        default:
            return QStringLiteral("Bybit error");
    }
}

}  // namespace

RestReply ExchangeSimulator::Impl::error(int retCode, const QString& retMsg) const {
    RestReply r;
    r.retCode = retCode;
    r.retMsg = retMsg.isEmpty() ? defaultRetMsg(retCode) : retMsg;
    // Body and log entry both use r.retMsg, so the text a client receives is the one recorded.
    r.body = QByteArray::fromStdString(envelope(retCode, r.retMsg, Json::object()).dump());
    return r;
}

RestReply ExchangeSimulator::Impl::ok(Json result, const QString& retMsg) const {
    RestReply r;
    r.retCode = 0;
    r.retMsg = retMsg;
    // Marks the request as carried out, for reads as well as writes. error() does not set it, so
    // the log can tell accepted requests from refused ones.
    r.executed = true;
    r.body = QByteArray::fromStdString(envelope(0, retMsg, std::move(result)).dump());
    return r;
}

// Takes a request through control path, IP limit, planned fault and dispatch, in that order.
// Control requests come first, so a test can still steer the simulator during a ban or with faults
// pending, and they do not appear in the log.
void ExchangeSimulator::Impl::onHttpRequest(HttpConnection* connection,
                                            const HttpRequest& request) {
    if (request.path == QLatin1String("/__control") ||
        request.path.startsWith(QLatin1String("/__control/"))) {
        handleControl(connection, request);
        return;
    }
    RecordedRequest rec;
    rec.seq = ++logSeq;
    rec.receivedAtMs = now();
    rec.method = request.method;
    rec.path = request.path;
    rec.query = request.query;
    rec.body = request.body;
    rec.headers = request.headers;
    rec.apiKey = request.headers.value(QStringLiteral("x-bapi-api-key"));
    if (request.headers.contains(QStringLiteral("x-bapi-sign"))) {
        rec.signature = RecordedRequest::Signature::invalid;  // until checked
    }

    // Comes before takeFault, so a refused request does not use up a planned fault. It reads the
    // host clock, which keeps a clock offset from distorting the window.
    if (ipRefuses(QDateTime::currentMSecsSinceEpoch())) {
        rec.httpStatus = 403;
        record(rec);
        connection->respond(403, "text/plain", "access too frequent");
        return;
    }
    const std::optional<RestFault> fault = takeFault(request.method, request.path);
    if (fault && (fault->kind == RestFault::Kind::httpStatus)) {
        rec.httpStatus = fault->httpStatus;
        const QByteArray body =
            fault->body.isEmpty() ? HttpConnection::reasonPhrase(fault->httpStatus) : fault->body;
        record(rec);
        connection->respond(fault->httpStatus, "text/plain", body);
        return;
    }
    if (fault && fault->kind == RestFault::Kind::retCode) {
        const RestReply reply = error(fault->retCode, fault->retMsg);
        rec.httpStatus = 200;
        rec.retCode = reply.retCode;
        rec.retMsg = reply.retMsg;
        record(rec);
        connection->respond(200, reply.contentType, reply.body);
        return;
    }
    // With execute off the request is lost before it is processed. With execute on, the code below
    // first dispatches it and then loses the answer: an order is created although its client sees
    // a dead connection, the case in which a client must not blindly send it again.
    const bool losesFirst =
        fault && !fault->execute &&
        (fault->kind == RestFault::Kind::closeConnection || fault->kind == RestFault::Kind::hang);
    if (losesFirst) {
        record(rec);
        if (fault->kind == RestFault::Kind::closeConnection) {
            connection->abort();
        } else {
            connection->hang();
        }
        return;
    }

    const RestReply reply = dispatchRest(request, rec);
    rec.executed = reply.executed;
    // The outcomes from here to the truncated answer record whether the request was executed but
    // no status or return code, since the client never received a complete reply.
    if (fault && fault->kind == RestFault::Kind::closeConnection) {
        record(rec);
        connection->abort();
        return;
    }
    if (fault && fault->kind == RestFault::Kind::hang) {
        record(rec);
        connection->hang();
        return;
    }
    if (fault && fault->kind == RestFault::Kind::brokenAnswer) {
        record(rec);
        connection->respondTruncated(reply.httpStatus, reply.contentType, reply.body);
        return;
    }
    rec.httpStatus = reply.httpStatus;
    rec.retCode = reply.retCode;
    rec.retMsg = reply.retMsg;
    record(rec);
    // Only the answer is late: the request has already run and been recorded. The client may
    // disconnect in the meantime, so the guard drops the answer if the connection is gone, and q
    // as context cancels the timer when the simulator is destroyed.
    if (fault && fault->kind == RestFault::Kind::delay && fault->delayMs > 0) {
        QPointer<HttpConnection> guard(connection);
        QTimer::singleShot(fault->delayMs, q, [guard, reply] {
            if (guard) {
                guard->respond(reply.httpStatus, reply.contentType, reply.body);
            }
        });
        return;
    }
    connection->respond(reply.httpStatus, reply.contentType, reply.body);
}

// Finds the route, authenticates signed ones, checks permissions and calls the handler. In rec it
// changes only the signature result; the caller fills in the rest from the reply.
RestReply ExchangeSimulator::Impl::dispatchRest(const HttpRequest& request, RecordedRequest& rec) {
    // isSigned asks for key, time and signature checks; needsContract requires the account's
    // contractTrade flag; writes shuts out read-only accounts.
    struct Route {
        const char* path;
        const char* method;
        bool isSigned;
        bool needsContract;
        bool writes;
    };
    static const Route routes[] = {
        {"/v5/market/time", "GET", false, false, false},
        {"/v5/market/instruments-info", "GET", false, false, false},
        {"/v5/account/wallet-balance", "GET", true, false, false},
        {"/v5/user/query-api", "GET", true, false, false},
        {"/v5/position/list", "GET", true, true, false},
        {"/v5/order/realtime", "GET", true, true, false},
        {"/v5/order/history", "GET", true, true, false},
        {"/v5/position/closed-pnl", "GET", true, true, false},
        {"/v5/order/create", "POST", true, true, true},
        {"/v5/order/amend", "POST", true, true, true},
        {"/v5/order/cancel", "POST", true, true, true},
    };
    const Route* route = nullptr;
    for (const Route& r : routes) {
        if (request.path == QLatin1String(r.path)) {
            route = &r;
            break;
        }
    }
    // Each path is listed once with one method, so a known path with the wrong method gets the
    // same 404 as an unknown path, before authentication.
    if (!route || request.method != QLatin1String(route->method)) {
        RestReply r;
        r.httpStatus = 404;
        r.contentType = "text/plain";
        r.body = "404 page not found";
        return r;
    }
    const QueryMap query = parseQuery(request.query);
    if (!route->isSigned) {
        // Public routes other than the time end up in instrumentsInfo, so a new unsigned route
        // needs its own branch here as well as a table row.
        if (request.path == QLatin1String("/v5/market/time")) {
            return marketTime();
        }
        return instrumentsInfo(query);
    }

    // Authentication, in the order the exchange reports problems.
    const QString key = request.headers.value(QStringLiteral("x-bapi-api-key"));
    // The account has to be known first, because its secret is needed for the signature check
    // further down.
    AccountState* acc = account(key);
    if (key.isEmpty() || !acc) {
        return error(10003, QStringLiteral("API key is invalid."));
    }
    const QString tsText = request.headers.value(QStringLiteral("x-bapi-timestamp"));
    const QString rwText =
        request.headers.value(QStringLiteral("x-bapi-recv-window"), QStringLiteral("5000"));
    bool tsOk = false;
    bool rwOk = false;
    const qint64 ts = tsText.toLongLong(&tsOk);
    const qint64 rw = rwText.toLongLong(&rwOk);
    if (!rwOk || rw <= 0) {
        return error(10001, QStringLiteral("recv_window param error"));
    }
    const qint64 server = now();
    // The client may lag by up to the receive window but lead by less than a second. With server
    // time 100000 and a window of 5000, timestamps from 95000 to 100999 pass.
    if (!tsOk || !(server - rw <= ts && ts < server + 1000)) {
        return error(
            10002, QStringLiteral(
                       "invalid request, please check your server timestamp or recv_window param. "
                       "req_timestamp[%1],server_timestamp[%2],recv_window[%3]")
                       .arg(tsText)
                       .arg(server)
                       .arg(rwText));
    }
    // The signature covers the query or body as received. Decoding and encoding it again could
    // change bytes, and a correct signature would then fail.
    const QByteArray payload =
        request.method == QLatin1String("GET") ? request.query.toUtf8() : request.body;
    // Timestamp, key, window and payload are joined without separators, and the order matters.
    // When the window header is absent, its default "5000" is part of the signed text too.
    const QByteArray origin = tsText.toUtf8() + key.toUtf8() + rwText.toUtf8() + payload;
    const QString expected = hmacHex(acc->spec.apiSecret.toUtf8(), origin);
    const QString given = request.headers.value(QStringLiteral("x-bapi-sign"));
    if (given.isEmpty() || given.compare(expected, Qt::CaseInsensitive) != 0) {
        // An empty signature header was preset to invalid by onHttpRequest; this corrects it to
        // notSigned.
        rec.signature = given.isEmpty() ? RecordedRequest::Signature::notSigned
                                        : RecordedRequest::Signature::invalid;
        // The exchange echoes the string it signed; the key is masked here so logs stay clean.
        return error(
            10004, QStringLiteral("error sign! origin_string[%1]")
                       .arg(tsText + QStringLiteral("***") + rwText + QString::fromUtf8(payload)));
    }
    // Set before the permission check, so a request refused with 10005 is still logged as
    // correctly signed.
    rec.signature = RecordedRequest::Signature::valid;
    if ((route->needsContract && !acc->spec.contractTrade) ||
        (route->writes && acc->spec.readOnly)) {
        return error(10005,
                     QStringLiteral("Permission denied, please check your API key permissions."));
    }

    if (request.path == QLatin1String("/v5/account/wallet-balance")) {
        return walletBalance(*acc, query);
    }
    if (request.path == QLatin1String("/v5/user/query-api")) {
        return queryApi(*acc);
    }
    if (request.path == QLatin1String("/v5/position/list")) {
        return positionList(*acc, query);
    }
    if (request.path == QLatin1String("/v5/order/realtime")) {
        return orderRealtime(*acc, query);
    }
    if (request.path == QLatin1String("/v5/order/history")) {
        return orderHistory(*acc, query);
    }
    if (request.path == QLatin1String("/v5/position/closed-pnl")) {
        return closedPnl(*acc, query);
    }
    // The remaining routes are the POST ones, so a new signed GET route must be handled above this
    // point or its empty body would be refused. Parsing does not throw; malformed text and
    // non-objects both get 10001.
    const Json body = Json::parse(request.body.toStdString(), nullptr, false);
    if (body.is_discarded() || !body.is_object()) {
        return error(10001, QStringLiteral("Request parameter error."));
    }
    if (request.path == QLatin1String("/v5/order/create")) {
        return orderCreate(*acc, body);
    }
    if (request.path == QLatin1String("/v5/order/amend")) {
        return orderAmend(*acc, body);
    }
    // Cancel is what remains after the other paths, so a new write route needs its own branch
    // before this line, or it would be handled as a cancel.
    return orderCancel(*acc, body);
}

}  // namespace kestrand::sim
