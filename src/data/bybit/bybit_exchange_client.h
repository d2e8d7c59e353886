#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <list>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include <QCoroTask>
#include <QString>

#include <nlohmann/json.hpp>

#include "data/bybit/bybit_async.h"
#include "data/bybit/bybit_error.h"
#include "data/bybit/bybit_rest_client.h"
#include "data/bybit/bybit_ws_client.h"
#include "data/bybit/reduce_attempts.h"
#include "domain/ports/exchange_client.h"

namespace kestrand {

// What the client depends on besides the exchange. The defaults are the production values.
struct BybitExchangeClientOptions {
    BybitRestOptions rest;
    BybitWsOptions stream;
    // Clock of the instrument cache in milliseconds (any epoch, must not go backwards).
    // Empty: the steady clock.
    std::function<std::int64_t()> clockMs;
};

namespace detail {

// A map that keeps its keys in insertion order; replacing a value keeps its place.
template <typename V>
class LinkedMap {
public:
    const V* find(const std::string& key) const {
        const auto it = _index.find(key);
        return it == _index.end() ? nullptr : &it->second->second;
    }
    void put(const std::string& key, V value) {
        if (const auto it = _index.find(key); it != _index.end()) {
            it->second->second = std::move(value);
            return;
        }
        _entries.emplace_back(key, std::move(value));
        _index.emplace(key, std::prev(_entries.end()));
    }
    bool remove(const std::string& key) {
        const auto it = _index.find(key);
        if (it == _index.end()) {
            return false;
        }
        _entries.erase(it->second);
        _index.erase(it);
        return true;
    }
    void clear() {
        _entries.clear();
        _index.clear();
    }
    std::vector<V> values() const {
        std::vector<V> out;
        out.reserve(_entries.size());
        for (const auto& entry : _entries) {
            out.push_back(entry.second);
        }
        return out;
    }
    size_t size() const { return _entries.size(); }

private:
    using Entries = std::list<std::pair<std::string, V>>;
    Entries _entries;
    std::unordered_map<std::string, typename Entries::iterator> _index;
};

}  // namespace detail

// The Bybit implementation of ExchangeClient: one account's REST transport and private
// stream, its positions and active orders merged from snapshots and stream batches, the
// instrument cache, and cancel / amend / reduce with confirmation after a lost answer.
//
// Contract: see ExchangeClient. Event-loop thread only. The client owns its transport and
// stream. It may be destroyed while operations wait: they then end without touching it,
// with neutral results (empty lists, 0, none, `unknown` for an enforcement whose answer
// did not arrive). Texts of the developer log never carry the secret, and the key only
// masked.
class BybitExchangeClient final : public ExchangeClient {
    Q_OBJECT
public:
    static constexpr std::int64_t instrumentLifetimeMs = 12LL * 60 * 60 * 1000;
    static constexpr std::int64_t missingInstrumentLifetimeMs = 60 * 1000;
    // After a failed load the symbol is asked for again this soon.
    static constexpr std::int64_t failedInstrumentRetryMs = 1000;
    static constexpr int positionPageSize = 200;
    static constexpr int orderPageSize = 50;
    static constexpr int maxPages = 10;
    static constexpr int closedPnlPageSize = 100;
    // A day of closed-P&L records: up to 5 000 closes.
    static constexpr int closedPnlMaxPages = 50;
    // The exchange's answer when its demo environment does not serve an endpoint.
    static constexpr std::int64_t demoNotSupportedRetCode = 10032;

    explicit BybitExchangeClient(BybitExchangeClientOptions options = {},
                                 QObject* parent = nullptr);
    ~BybitExchangeClient() override;

    QCoro::Task<void> connect(ExchangeCredentials credentials) override;
    QCoro::Task<bool> testConnection() override;
    QCoro::Task<std::optional<QString>> fetchAccountIdentity() override;
    QCoro::Task<Decimal> fetchEquity() override;
    QCoro::Task<Fetched<Position>> fetchPositions() override;
    QCoro::Task<Fetched<OpenOrder>> fetchOpenOrders() override;
    QCoro::Task<std::optional<Instrument>> instrumentInfo(QString symbol) override;
    QCoro::Task<std::optional<RealisedPnl>> fetchRealisedPnl(Timestamp since) override;

    QCoro::Task<ActionOutcome> cancelOrder(QString orderId, QString symbol) override;
    QCoro::Task<ActionOutcome> amendOrderQty(Decimal newQty, QString orderId,
                                             QString symbol) override;
    QCoro::Task<ActionOutcome> reducePosition(int positionIdx, Decimal qty, QString side,
                                              QString symbol) override;

    std::optional<QString> requestsHalted() const override;

    ConnectionState connectionState() const override { return _connectionState; }
    std::optional<QString> lastError() const override { return _lastError; }

    QCoro::Task<void> disconnect() override;
    void dispose() override;

    // Inspection.
    const BybitRestClient& rest() const { return *_rest; }
    const BybitPrivateWsClient& stream() const { return *_stream; }
    bool streamStarted() const { return _streamStarted; }
    bool isDisposed() const { return _disposed; }
    // The client order id of the reduction attempt kept for this seed, if any.
    std::optional<QString> reduceAttemptLinkId(int positionIdx, const Decimal& qty,
                                               const QString& symbol) const;
    // This client object's random part of every reduce order id.
    const QString& reduceIdSalt() const { return _reduceAttempts.salt(); }

private:
    struct CachedInstrument {
        std::optional<Instrument> instrument;
        std::int64_t expiresAtMs = 0;
        bool isExpired(std::int64_t nowMs) const { return nowMs > expiresAtMs; }
    };
    // One load of a symbol's rules that concurrent callers share.
    struct InstrumentLoad {
        std::optional<Instrument> result;
        std::exception_ptr error;
        bool finished = false;
        std::unique_ptr<AsyncEvent> done = std::make_unique<AsyncEvent>();
    };

    // When the stream (or a confirmed enforcement) last changed a key: `revision` counts
    // changes; `updatedTimeMs` is the exchange's own time of the change, when it gave one.
    struct Touch {
        std::uint64_t revision = 0;
        std::int64_t updatedTimeMs = 0;
    };
    // A stream item of a symbol whose settle coin is not known yet.
    struct ParkedItem {
        std::uint64_t revision = 0;
        bool isPosition = false;
        nlohmann::ordered_json item;
    };

    QCoro::Task<void> _refreshSnapshot();
    // `answeredAtMs`, when given, receives the exchange's time of its last answer. A poll's
    // priority unless `priority` says otherwise (a cut's confirmation goes with enforcement).
    QCoro::Task<std::vector<nlohmann::ordered_json>> _fetchAllPages(
        QString path, QueryParams baseParams, int limit, std::int64_t* answeredAtMs = nullptr,
        std::optional<RequestPriority> priority = std::nullopt, int pages = maxPages);
    QCoro::Task<std::optional<Instrument>> _loadInstrument(QString symbol);

    // `idName`: "orderId", or "orderLinkId" for an order known by its client order id.
    QCoro::Task<std::optional<nlohmann::ordered_json>> _findOrderRecord(
        QString symbol, QString orderId, QString idName = QStringLiteral("orderId"));
    // An order's record looked up to settle a lost answer: `answered` is false when the
    // look-up failed (logged with `what`) or the client closed meanwhile.
    struct OrderLookup {
        bool answered = false;
        std::optional<nlohmann::ordered_json> record;
    };
    QCoro::Task<OrderLookup> _lookUpOrder(QString symbol, QString orderId, QString what,
                                          QString idName = QStringLiteral("orderId"));
    // What a reduce order executed, and the exchange's time of its record.
    struct Execution {
        Decimal qty;
        std::int64_t atMs = 0;
    };
    // The reduce order with this client order id: none when the look-up could not be made,
    // a quantity of 0 when the exchange has no such order or it executed nothing.
    QCoro::Task<std::optional<Execution>> _executedReduction(QString symbol, QString linkId);
    // A cut of `qty` the exchange carried out by `atMs` (its own time; 0 unknown): the leg's
    // size after it becomes the client's when the client still holds the size from before it
    // (`before`), and is published. No snapshot requested before and no stream item older
    // than `atMs` may bring the old size back.
    void _learnCut(const std::string& key, const std::optional<Position>& before,
                   const Decimal& qty, std::int64_t atMs);
    // Records what a confirmation decided after `failure`: success, or the failure as the error.
    ActionOutcome _settled(ActionOutcome outcome, const BybitException& failure);
    QCoro::Task<ActionOutcome> _confirmCancelled(QString symbol, QString orderId);
    QCoro::Task<ActionOutcome> _confirmAmended(Decimal newQty, QString orderId, QString symbol);
    QCoro::Task<ActionOutcome> _confirmReduced(int positionIdx, Decimal qty,
                                               std::optional<Decimal> sizeBefore, QString symbol);
    std::shared_ptr<ReduceAttempts::Attempt> _reduceAttempt(int positionIdx, const Decimal& qty,
                                                            const QString& symbol);
    static bool _isLong(const QString& side);

    void _onWsState(ConnectionState state);
    void _onWsError(const BybitException& error);
    void _onWsSubscribed();
    void _noteCumRealised(const std::string& key, const nlohmann::ordered_json& item);
    void _applyPositionData(const std::vector<nlohmann::ordered_json>& items);
    void _applyOrderData(const std::vector<nlohmann::ordered_json>& items);
    bool _applyPositionItem(const nlohmann::ordered_json& item, std::uint64_t revision);
    bool _applyOrderItem(const nlohmann::ordered_json& item, std::uint64_t revision);
    // Whether a stream item may be applied now; items of a symbol whose settle coin is not
    // known yet are parked until it is.
    bool _admitStreamItem(const nlohmann::ordered_json& item, bool isPosition,
                          std::uint64_t revision);
    QCoro::Task<void> _learnSettleCoin(QString symbol);
    void _releaseParked(const QString& symbol);
    void _dropParkedBefore(bool positions, std::uint64_t since);
    // The client itself learnt a key's state (a confirmed enforcement): no snapshot requested
    // before may undo it.
    void _touchPosition(const std::string& key);
    void _touchOrder(const std::string& key);
    void _snapshotEnded();

    void _forgetOrder(const QString& orderId, const std::optional<QString>& note = std::nullopt);
    RequestPriority _pollPriority() const;
    void _markSuccess();
    void _setError(const BybitException& error);
    void _setState(ConnectionState state);
    void _emitPositions();
    void _emitOrders();
    std::int64_t _now() const;

    std::function<std::int64_t()> _clockMs;
    std::unique_ptr<BybitRestClient> _rest;
    std::unique_ptr<BybitPrivateWsClient> _stream;  // declared after _rest: it reads its clock
    detail::LinkedMap<Position> _positionsByKey;
    detail::LinkedMap<OpenOrder> _ordersById;
    std::map<QString, CachedInstrument> _instrumentCache;
    std::map<QString, std::shared_ptr<InstrumentLoad>> _instrumentLoads;
    ReduceAttempts _reduceAttempts{ReduceAttempts::randomSalt()};
    std::uint64_t _revision = 0;
    int _snapshotsInFlight = 0;
    std::map<std::string, Touch> _positionTouches;
    // The exchange's time and sequence of what the client holds for each leg (kept after the
    // leg closes): a stream item older than that is late and must not overwrite it.
    struct Stamp {
        std::int64_t updatedTimeMs = 0;
        std::int64_t seq = 0;
    };
    std::map<std::string, Stamp> _positionStamps;
    std::map<std::string, Touch> _orderTouches;
    // Each leg's cumulative realised P&L as last reported, kept after the leg closes.
    std::map<std::string, Decimal> _cumRealised;
    // The exchange refused closed P&L for this account (its demo environment does).
    bool _closedPnlRefused = false;
    // Settle coin by symbol as the exchange named it; "" for a symbol that is no linear contract.
    std::map<QString, QString> _settleCoins;
    std::map<QString, std::vector<ParkedItem>> _parked;
    std::set<QString> _settleLookups;
    ConnectionState _connectionState = ConnectionState::disconnected;
    std::optional<QString> _lastError;
    bool _streamStarted = false;
    bool _disconnecting = false;
    // Bumped by disconnect: a connect still under way does not start the stream afterwards.
    std::uint64_t _session = 0;
    bool _disposed = false;
    // Cleared first thing in the destructor; operations resumed after that leave at once.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace kestrand
