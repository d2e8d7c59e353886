#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <QCoroTask>
#include <QMetaType>
#include <QObject>
#include <QString>

#include "domain/daily/daily_loss.h"
#include "domain/decimal/decimal.h"
#include "domain/models/enums.h"
#include "domain/models/instrument.h"
#include "domain/models/open_order.h"
#include "domain/models/position.h"
#include "domain/ports/connection_state.h"
#include "domain/ports/exchange_credentials.h"

namespace kestrand {

// A list as a fetch answers it. `fresh`: the exchange answered this request; false: it
// failed and `items` are the last known ones, which must not count as news about the account.
template <typename T>
struct Fetched {
    std::vector<T> items;
    bool fresh = false;
};

// Realised P&L of USDT-linear positions as the exchange tells it, fees included.
struct RealisedPnl {
    RealisedSource source = RealisedSource::closedPnl;
    // closedPnl: the sum of the records closed at or after the time asked for.
    Decimal closedSince;
    // cumulative: each leg's cumulative realised P&L, by leg key (legs closed since the
    // client started included).
    std::map<std::string, Decimal> cumulative;
};

// One exchange account as the account runtime drives it: snapshots, live updates, contract
// rules and the three enforcement operations.
//
// Contract for every implementation:
// - Everything runs on the event-loop thread; operations may overlap at their waits.
// - Failures of the exchange never escape the fetches, instrumentInfo or the enforcement
//   operations: they answer with last-known data, 0, none or an ActionOutcome, and keep
//   the failure's display text in lastError() (state `error`). Only connect() fails, when
//   the keys are refused. Failures that are not the exchange's pass through unchanged.
// - The three signals are broadcasts: any number of listeners, nothing buffered for late
//   listeners, nothing emitted after dispose(). Lists are complete snapshots, never deltas;
//   each listener gets a const reference to one immutable list. A batch that changes
//   nothing emits nothing.
// - connectionStateChanges fires only on a real change; when it reports `error`,
//   lastError() already holds the reason.
// - One connect() per object; disconnect() then dispose() end its life.
//
// `connect` and `disconnect` hide QObject's functions of the same names inside this class;
// wire the signals with the qualified QObject::connect.
class ExchangeClient : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    ~ExchangeClient() override = default;

    // Verifies the keys, publishes the first positions and orders, starts the live stream.
    // Throws the exchange connector's exception (its message is the reason) when the keys
    // are refused. Does nothing after dispose().
    virtual QCoro::Task<void> connect(ExchangeCredentials credentials) = 0;
    // True when a signed account request succeeds; false with lastError set otherwise.
    virtual QCoro::Task<bool> testConnection() = 0;
    // "demo:<user id>" or "real:<user id>"; none when it cannot be learnt. Never fails and
    // changes neither lastError nor the state.
    virtual QCoro::Task<std::optional<QString>> fetchAccountIdentity() = 0;
    // USDT equity; 0 when the request failed.
    virtual QCoro::Task<Decimal> fetchEquity() = 0;
    // The full lists, fresh; on a failure the last known ones, not fresh (nothing is emitted
    // then). Data the client learnt after the request was sent is never undone by its answer.
    virtual QCoro::Task<Fetched<Position>> fetchPositions() = 0;
    virtual QCoro::Task<Fetched<OpenOrder>> fetchOpenOrders() = 0;
    // Realised P&L since `since`: the closed-P&L records, or where the exchange refuses
    // those, the legs' cumulative figures. None when it could not be learnt; a failure here
    // changes neither lastError nor the state (the account is watched all the same). A
    // client that cannot tell answers none.
    virtual QCoro::Task<std::optional<RealisedPnl>> fetchRealisedPnl(Timestamp since) {
        (void)since;
        co_return std::nullopt;
    }
    // Trading rules of the symbol; none when unknown or unavailable. Cached.
    virtual QCoro::Task<std::optional<Instrument>> instrumentInfo(QString symbol) = 0;

    // Enforcement. `done`: the exchange's state is the wanted one (also when confirmed after
    // a lost answer); `failed`: it is known not to be; `unknown`: the answer was lost and
    // could not be confirmed. After `failed`/`unknown` lastError() holds the reason where
    // one is known, and the local lists already reflect what was learnt.
    virtual QCoro::Task<ActionOutcome> cancelOrder(QString orderId, QString symbol) = 0;
    // `newQty`: the order's new total quantity.
    virtual QCoro::Task<ActionOutcome> amendOrderQty(Decimal newQty, QString orderId,
                                                     QString symbol) = 0;
    // Reduce-only market order closing `qty` of the leg; `side` is the side of the position
    // ("Buy"/"long" in any case for a long one, anything else short).
    virtual QCoro::Task<ActionOutcome> reducePosition(int positionIdx, Decimal qty, QString side,
                                                      QString symbol) = 0;

    virtual ConnectionState connectionState() const = 0;
    virtual std::optional<QString> lastError() const = 0;
    // Every request to the exchange is stopped for a while (the exchange banned this
    // machine's IP for too many requests): why and until when. None otherwise.
    virtual std::optional<QString> requestsHalted() const { return std::nullopt; }

    // Stops the stream, drops the credentials, emits two empty lists (positions, then
    // orders) and then the state `disconnected`.
    virtual QCoro::Task<void> disconnect() = 0;
    // Releases everything; the object is never used again. Idempotent.
    virtual void dispose() = 0;

Q_SIGNALS:
    void positionUpdates(const std::vector<kestrand::Position>& positions);
    void orderUpdates(const std::vector<kestrand::OpenOrder>& orders);
    void connectionStateChanges(kestrand::ConnectionState state);
};

// Makes a new client for an exchange name; throws std::invalid_argument for a name it does
// not serve. Each connection gets a client of its own. A client released from inside one of
// its own signals must go with deleteLater, not delete.
using ExchangeClientFactory =
    std::function<std::unique_ptr<ExchangeClient>(const QString& exchange)>;

}  // namespace kestrand

Q_DECLARE_METATYPE(kestrand::ConnectionState)
