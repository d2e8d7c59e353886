/*
 * Keeps an in-memory picture of the account's USDT linear positions and open orders, fed by REST
 * snapshots and by the private stream, and publishes it through Qt signals. Connecting syncs the
 * clock, checks the keys, loads both snapshots and only then starts the stream; each later
 * subscription loads the snapshots again. Stream items pass a settle-coin filter and are parked
 * while a symbol's coin is unknown. A shared revision counter orders stream items against snapshot
 * requests, so a slow snapshot cannot undo newer knowledge. Coroutines hold a copy of the alive
 * flag and test it after waiting, before they touch members again, because the client may have
 * been destroyed meanwhile.
 */
#include "data/bybit/bybit_exchange_client.h"

#include <chrono>
#include <limits>
#include <set>

#include "data/bybit/bybit_client_detail.h"
#include "data/bybit/bybit_order_ids.h"
#include "data/bybit/mapping/bybit_mappers.h"
#include "support/detached.h"
#include "support/dev_log.h"

namespace kestrand {
using namespace bybit_detail;
namespace {

// The key check asks for the whole wallet, while the equity read narrows the reply to the USDT
// coin.
QueryParams walletParams(bool usdtOnly) {
    QueryParams params{{QStringLiteral("accountType"), QStringLiteral("UNIFIED")}};
    if (usdtOnly) {
        params.emplace_back(QStringLiteral("coin"), kUsdt);
    }
    return params;
}

void appendPaging(QueryParams& params, int limit, const QString& cursor) {
    params.emplace_back(QStringLiteral("limit"), QString::number(limit));
    params.emplace_back(QStringLiteral("cursor"), cursor);
}

// A monotonic clock: cache expiry times stay right when the system's wall clock is moved.
std::int64_t steadyMs() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

// QCoro moves from an lvalue given to co_return; shared values are handed out as copies.
std::optional<Instrument> copyOf(const std::optional<Instrument>& value) {
    return value;
}

BybitException closedClient(const QString& path) {
    return BybitException::network(QStringLiteral("транспорт закрыт"), path);
}

std::int64_t updatedTimeOf(const Json& item) {
    return BybitJson::integer(item, "updatedTime");
}

// What the client learnt without the exchange's time of it outranks every earlier snapshot.
constexpr std::int64_t kLearntNow = std::numeric_limits<std::int64_t>::max();

// An item stamped 1000 keeps 1000, so a snapshot stamped 1200 can still beat it; an item without a
// time gets the maximum, which no snapshot stamp exceeds.
std::int64_t touchTimeOf(const Json& item) {
    const std::int64_t t = updatedTimeOf(item);
    return t > 0 ? t : kLearntNow;
}

// A snapshot's entries (key, value, in the exchange's order) merged with the values held:
// where `heldWins` says the client learnt something about a key after the request was sent,
// the held value (or its absence) stands.
template <typename V, typename KeyOf, typename HeldWins>
std::vector<V> mergeSnapshot(const detail::LinkedMap<V>& held, std::vector<V> fresh, KeyOf keyOf,
                             HeldWins heldWins) {
    // Example: held {A1, B1}, fresh {A2, C2}, and heldWins true for A and B. A2 is replaced by A1,
    // C2 is taken as it is, and B1 is appended, giving {A1, C2, B1}. Were heldWins false for B, B
    // would be dropped, because the snapshot no longer lists it.
    std::vector<V> out;
    std::set<std::string> seen;
    for (V& value : fresh) {
        const std::string key = keyOf(value);
        seen.insert(key);
        if (!heldWins(key)) {
            // When the held map has no such key, nothing is added: an entry removed during the
            // request is not brought back by the older snapshot.
            out.push_back(std::move(value));
        } else if (const V* mine = held.find(key)) {
            out.push_back(*mine);
        }
    }
    for (const V& value : held.values()) {
        const std::string key = keyOf(value);
        if (!seen.contains(key) && heldWins(key)) {
            out.push_back(value);
        }
    }
    return out;
}

}  // namespace

BybitExchangeClient::BybitExchangeClient(BybitExchangeClientOptions options, QObject* parent)
    : ExchangeClient(parent)
    , _clockMs(options.clockMs ? std::move(options.clockMs)
                               : std::function<std::int64_t()>(&steadyMs))
    , _rest(std::make_unique<BybitRestClient>(std::move(options.rest))) {
    // The stream's clock callback captures this raw pointer, so the REST client has to outlive the
    // stream; the destructor resets them in that order.
    BybitRestClient* rest = _rest.get();
    BybitWsCallbacks callbacks;
    callbacks.onPositionData = [this](std::vector<Json> items) { _applyPositionData(items); };
    callbacks.onOrderData = [this](std::vector<Json> items) { _applyOrderData(items); };
    callbacks.onState = [this](ConnectionState state) { _onWsState(state); };
    callbacks.onError = [this](const BybitException& e) { _onWsError(e); };
    callbacks.onSubscribed = [this] { _onWsSubscribed(); };
    _stream = std::make_unique<BybitPrivateWsClient>(
        [rest] { return rest->nowMs(); }, std::move(callbacks), std::move(options.stream));
}

// The alive flag is shared with suspended coroutines, so they can still read it once the object is
// gone. It must turn false before the resets, during which those coroutines resume.
BybitExchangeClient::~BybitExchangeClient() {
    *_alive = false;
    _disposed = true;
    // The stream goes first (it reads the transport's clock); operations that were waiting
    // on the transport resume now and leave without touching this object.
    _stream.reset();
    _rest.reset();
}

std::int64_t BybitExchangeClient::_now() const {
    return _clockMs();
}

std::optional<QString> BybitExchangeClient::reduceAttemptLinkId(int positionIdx, const Decimal& qty,
                                                                const QString& symbol) const {
    return _reduceAttempts.linkIdOf(positionIdx, qty, symbol);
}

// ---------------------------------------------------------------------------------------
// Connection

QCoro::Task<void> BybitExchangeClient::connect(ExchangeCredentials credentials) {
    if (_disposed) {
        co_return;
    }
    const std::shared_ptr<bool> alive = _alive;
    // disconnect() and dispose() raise _session, so a different value after a wait means that this
    // attempt has been ended from outside.
    const std::uint64_t session = _session;
    _rest->setCredentials(credentials);
    // Loads still running keep their own shared pointer and finish for their waiters; clearing the
    // map only stops new callers from joining them.
    _instrumentCache.clear();
    _instrumentLoads.clear();
    _setState(ConnectionState::connecting);
    devLog(QStringLiteral("connect key=") + maskApiKey(credentials.apiKey) +
           QStringLiteral(" demo=") +
           (credentials.isDemo ? QStringLiteral("true") : QStringLiteral("false")));

    // Comes before the key check because the exchange rejects private requests whose timestamp is
    // too far off.
    co_await _rest->syncTime();
    if (!*alive || _disposed || session != _session) {
        co_return;
    }
    const bool keysOk = co_await testConnection();
    if (!*alive) {
        co_return;
    }
    // testConnection() reports a request failure as false and leaves its text in _lastError, which
    // becomes the message here. The thrown kind is transient even if the wallet request failed
    // with another kind.
    if (!keysOk) {
        throw BybitException(_lastError.value_or(QStringLiteral("проверка ключей не прошла")),
                             BybitErrorKind::transient, kWalletPath);
    }
    if (_disposed || session != _session) {
        co_return;
    }
    // A failed snapshot does not throw: the fetches record the error and return the held lists, so
    // the stream is still started afterwards.
    co_await _refreshSnapshot();
    // A disconnect or dispose while the snapshot loaded ends this connection attempt: the
    // stream must not start after the credentials were dropped.
    if (!*alive || _disposed || session != _session) {
        co_return;
    }
    // Set before the wait, so that a disconnect() arriving while the stream is still connecting
    // also closes it. From here on _markSuccess() and _pollPriority() take the stream's state into
    // account.
    _streamStarted = true;
    co_await _stream->connect(credentials);
}

// Runs the two reads one after the other; failed positions do not keep the orders from being
// loaded.
QCoro::Task<void> BybitExchangeClient::_refreshSnapshot() {
    const std::shared_ptr<bool> alive = _alive;
    co_await fetchPositions();
    if (!*alive || _disposed) {
        co_return;
    }
    co_await fetchOpenOrders();
}

QCoro::Task<void> BybitExchangeClient::disconnect() {
    const std::shared_ptr<bool> alive = _alive;
    // Raised before the first wait, so a connect() suspended at that moment sees the change and
    // gives up instead of starting the stream.
    ++_session;
    if (_streamStarted) {
        // The stream reports its own `disconnected`; the client reports it below, after
        // the empty lists.
        _disconnecting = true;
        co_await _stream->disconnect();
        if (!*alive) {
            co_return;
        }
        // Cleared only after the stream has finished closing; until then _onWsState() ignores what
        // the stream reports.
        _disconnecting = false;
        _streamStarted = false;
    }
    _rest->setCredentials(std::nullopt);
    _positionsByKey.clear();
    _ordersById.clear();
    _parked.clear();
    // Stamps left from this connection could make the first items of the next one, perhaps for
    // another account, look late and be rejected.
    _positionStamps.clear();
    // Listeners receive the empty lists before the disconnected state, so on that state they no
    // longer show old positions or orders.
    _emitPositions();
    _emitOrders();
    _setState(ConnectionState::disconnected);
}

// Shuts down without destroying the object: later calls find _disposed set, and a second dispose()
// does nothing.
void BybitExchangeClient::dispose() {
    if (_disposed) {
        return;
    }
    // Set first: requests aborted below resume at once, and nothing may be published then.
    _disposed = true;
    ++_session;
    _stream->dispose();
    _rest->dispose();
    // Drops every receiver of the three signals, in addition to the _disposed checks in the
    // methods that emit them.
    QObject::disconnect(this, &ExchangeClient::positionUpdates, nullptr, nullptr);
    QObject::disconnect(this, &ExchangeClient::orderUpdates, nullptr, nullptr);
    QObject::disconnect(this, &ExchangeClient::connectionStateChanges, nullptr, nullptr);
}

// ---------------------------------------------------------------------------------------
// Reads

QCoro::Task<bool> BybitExchangeClient::testConnection() {
    const std::shared_ptr<bool> alive = _alive;
    // The failure is copied out of the handler so that the alive check comes first, whichever way
    // the request ended. The other reads follow the same pattern.
    std::optional<BybitException> failure;
    try {
        co_await _rest->get(kWalletPath, walletParams(false));
    } catch (const BybitException& e) {
        failure = e;
    }
    if (!*alive) {
        co_return false;
    }
    if (failure) {
        _setError(*failure);
        co_return false;
    }
    _markSuccess();
    co_return true;
}

QCoro::Task<std::optional<QString>> BybitExchangeClient::fetchAccountIdentity() {
    const std::shared_ptr<bool> alive = _alive;
    Json envelope;
    std::optional<BybitException> failure;
    try {
        envelope = co_await _rest->get(kIdentityPath, {});
    } catch (const BybitException& e) {
        failure = e;
    }
    if (!*alive) {
        co_return std::nullopt;
    }
    if (failure) {
        // Only logged: a missing identity leaves the connection state and _lastError as they were,
        // unlike a failed position, order or equity read.
        devLog(QStringLiteral("account identity: ") + failure->displayMessage());
        co_return std::nullopt;
    }
    static const Json noMembers = Json::object();
    const Json* result = BybitJson::member(envelope, "result");
    // Both branches are lvalues, so the reference binds without a copy; the static empty object
    // stands in when the reply has no result object.
    const Json& members = result != nullptr && result->is_object() ? *result : noMembers;
    const QString userId = q(BybitJson::str(members, "userID")).trimmed();
    if (userId.isEmpty() || userId == QLatin1String("0")) {
        devLog(QStringLiteral("account identity: в ответе нет userID"));
        co_return std::nullopt;
    }
    const auto& credentials = _rest->credentials();
    // Without credentials the account is labelled demo. With isDemo false and user id 12345 the
    // result is "real:12345", so equal ids of the two environments stay apart.
    const bool demo = !credentials || credentials->isDemo;
    co_return (demo ? QStringLiteral("demo") : QStringLiteral("real")) + QLatin1Char(':') + userId;
}

QCoro::Task<Decimal> BybitExchangeClient::fetchEquity() {
    const std::shared_ptr<bool> alive = _alive;
    Json envelope;
    std::optional<BybitException> failure;
    try {
        envelope = co_await _rest->get(kWalletPath, walletParams(true), true, _pollPriority());
    } catch (const BybitException& e) {
        failure = e;
    }
    if (!*alive) {
        // A default Decimal is also what a failed request returns; the caller learns of that
        // failure from the error state, not from the value.
        co_return Decimal();
    }
    if (failure) {
        _setError(*failure);
        co_return Decimal();
    }
    _markSuccess();
    co_return BybitMappers::equityUsdt(resultList(envelope));
}

QCoro::Task<std::vector<Json>> BybitExchangeClient::_fetchAllPages(
    QString path, QueryParams baseParams, int limit, std::int64_t* answeredAtMs,
    std::optional<RequestPriority> priorityIn, int pages) {
    // Resolved once, so all pages of one list run at the same priority even if the stream's state
    // changes between them.
    const RequestPriority priority = priorityIn.value_or(_pollPriority());
    const std::shared_ptr<bool> alive = _alive;
    std::vector<Json> gathered;
    QString cursor;
    for (int page = 1; page <= pages; ++page) {
        QueryParams params = baseParams;
        appendPaging(params, limit, cursor);
        const Json envelope = co_await _rest->get(path, std::move(params), true, priority);
        // Throws rather than returning the pages gathered so far; the calling reads catch it, see
        // the alive flag and leave.
        if (!*alive) {
            throw closedClient(path);
        }
        // Overwritten on each page, so the caller ends up with the time of the last page read.
        if (answeredAtMs != nullptr) {
            *answeredAtMs = BybitJson::integer(envelope, "time");
        }
        std::vector<Json> items = resultList(envelope);
        const Json* result = BybitJson::member(envelope, "result");
        cursor = result != nullptr ? q(BybitJson::str(*result, "nextPageCursor")) : QString();
        const bool empty = items.empty();
        for (Json& item : items) {
            gathered.push_back(std::move(item));
        }
        // Either sign ends the list: an empty page stops the loop even if it carries a cursor, and
        // a page without a cursor is the last one.
        if (empty || cursor.isEmpty()) {
            co_return gathered;
        }
    }
    // Reached when the last permitted page still names a next one. A partial list must not pass
    // for a snapshot, because the merge would treat the entries it lacks as closed.
    throw BybitException(QStringLiteral("список не поместился в ") + QString::number(pages) +
                             QStringLiteral(" страниц — снимок мог оказаться неполным"),
                         BybitErrorKind::business, path);
}

QCoro::Task<Fetched<Position>> BybitExchangeClient::fetchPositions() {
    const std::shared_ptr<bool> alive = _alive;
    // Taken before the request goes out: anything learnt while it is under way gets a higher
    // revision than this.
    const std::uint64_t since = _revision;
    // While the count is above zero, touches are kept for the merge below. Each path on which the
    // client is still alive has to reach _snapshotEnded(), or they would pile up.
    ++_snapshotsInFlight;
    std::vector<Json> items;
    std::optional<BybitException> failure;
    try {
        items = co_await _fetchAllPages(kPositionsPath, linearParams(), positionPageSize);
    } catch (const BybitException& e) {
        failure = e;
    }
    if (!*alive) {
        co_return Fetched<Position>{};
    }
    if (failure) {
        _snapshotEnded();
        _setError(*failure);
        // The false flag tells the caller that these are the held positions and not a fresh
        // answer.
        co_return Fetched<Position>{_positionsByKey.values(), false};
    }
    std::map<std::string, std::int64_t> stamps;
    std::map<std::string, Stamp> freshStamps;
    // Stamps come from the raw items, so they do not depend on which items the mapper turns into
    // positions.
    for (const Json& item : items) {
        const std::string key =
            BybitMappers::positionKey(BybitJson::str(item, "symbol"), positionIdxOf(item));
        stamps[key] = updatedTimeOf(item);
        freshStamps[key] = Stamp{updatedTimeOf(item), BybitJson::integer(item, "seq")};
        _noteCumRealised(key, item);
    }
    std::vector<Position> positions = BybitMappers::positions(items);
    for (const Position& p : positions) {
        // Recording the coin here lets later stream items of these symbols through without an
        // instrument lookup.
        _settleCoins[q(p.symbol)] = kUsdt;
    }
    // Example with since = 40: a touch of revision 38 is older than the request, so the snapshot
    // wins. With revision 43 and time 1000, a snapshot stamp of 900 or 1000 loses and 1200 wins. A
    // key the snapshot lacks also goes to the held side.
    const auto heldWins = [&](const std::string& key) {
        const auto touch = _positionTouches.find(key);
        if (touch == _positionTouches.end() || touch->second.revision <= since) {
            return false;
        }
        const auto stamp = stamps.find(key);
        return stamp == stamps.end() || stamp->second <= touch->second.updatedTimeMs;
    };
    // Only legs where the snapshot won take its stamp; the others keep the stamp of the newer
    // stream item, against which late items are judged.
    for (const auto& [key, stamp] : freshStamps) {
        if (!heldWins(key)) {
            _positionStamps[key] = stamp;
        }
    }
    positions = mergeSnapshot(
        _positionsByKey, std::move(positions), [](const Position& p) { return p.key(); }, heldWins);
    _positionsByKey.clear();
    for (const Position& p : positions) {
        _positionsByKey.put(p.key(), p);
    }
    // Has to follow the rebuild: it may apply parked items to the map, and the clear above would
    // wipe them out.
    _dropParkedBefore(true, since);
    _snapshotEnded();
    _markSuccess();
    _emitPositions();
    co_return Fetched<Position>{std::move(positions), true};
}

QCoro::Task<Fetched<OpenOrder>> BybitExchangeClient::fetchOpenOrders() {
    const std::shared_ptr<bool> alive = _alive;
    // Same scheme as fetchPositions(), keyed by order id.
    const std::uint64_t since = _revision;
    ++_snapshotsInFlight;
    std::vector<Json> items;
    std::optional<BybitException> failure;
    try {
        items = co_await _fetchAllPages(kOrdersPath, linearParams(), orderPageSize);
    } catch (const BybitException& e) {
        failure = e;
    }
    if (!*alive) {
        co_return Fetched<OpenOrder>{};
    }
    if (failure) {
        _snapshotEnded();
        _setError(*failure);
        co_return Fetched<OpenOrder>{_ordersById.values(), false};
    }
    std::map<std::string, std::int64_t> stamps;
    for (const Json& item : items) {
        stamps[BybitJson::str(item, "orderId")] = updatedTimeOf(item);
    }
    std::vector<OpenOrder> orders = BybitMappers::activeOrders(items);
    for (const OpenOrder& o : orders) {
        _settleCoins[q(o.symbol)] = kUsdt;
    }
    // An order removed by _forgetOrder() during the request has a touch with the maximum time, so
    // a snapshot that still lists it loses whatever its stamp, and the order stays gone.
    const auto heldWins = [&](const std::string& key) {
        const auto touch = _orderTouches.find(key);
        if (touch == _orderTouches.end() || touch->second.revision <= since) {
            return false;
        }
        const auto stamp = stamps.find(key);
        return stamp == stamps.end() || stamp->second <= touch->second.updatedTimeMs;
    };
    orders = mergeSnapshot(
        _ordersById, std::move(orders), [](const OpenOrder& o) { return o.orderId; }, heldWins);
    _ordersById.clear();
    for (const OpenOrder& o : orders) {
        _ordersById.put(o.orderId, o);
    }
    _dropParkedBefore(false, since);
    _snapshotEnded();
    _markSuccess();
    _emitOrders();
    co_return Fetched<OpenOrder>{std::move(orders), true};
}

// A missing or null figure keeps the last known one. The figures gathered here are the fallback
// source of fetchRealisedPnl().
void BybitExchangeClient::_noteCumRealised(const std::string& key, const Json& item) {
    if (const Json* cum = BybitJson::member(item, "cumRealisedPnl");
        cum != nullptr && !cum->is_null()) {
        _cumRealised[key] = BybitJson::decAny(item, {"cumRealisedPnl"});
    }
}

QCoro::Task<std::optional<RealisedPnl>> BybitExchangeClient::fetchRealisedPnl(Timestamp since) {
    const std::shared_ptr<bool> alive = _alive;
    // Once the exchange has refused the closed P&L list, later calls skip the request and go
    // straight to the cumulative figures.
    if (!_closedPnlRefused) {
        const std::int64_t sinceMs =
            std::chrono::duration_cast<std::chrono::milliseconds>(since.time_since_epoch()).count();
        QueryParams params{{kCategory, kLinear},
                           {QStringLiteral("startTime"), QString::number(sinceMs)}};
        std::vector<Json> items;
        std::optional<BybitException> failure;
        try {
            items = co_await _fetchAllPages(kClosedPnlPath, std::move(params), closedPnlPageSize,
                                            nullptr, std::nullopt, closedPnlMaxPages);
        } catch (const BybitException& e) {
            failure = e;
        }
        if (!*alive) {
            co_return std::nullopt;
        }
        // A failure without a return code, such as a time-out, also differs from the expected code
        // and ends here. It returns nothing and leaves the list to be tried again on the next
        // call.
        if (failure && failure->retCode() != demoNotSupportedRetCode) {
            devLog(QStringLiteral("closed P&L: ") + failure->toString());
            co_return std::nullopt;
        }
        if (!failure) {
            RealisedPnl out;
            for (const Json& item : items) {
                // Only USDT contracts count, and only what closed inside the window.
                const std::string symbol = BybitJson::str(item, "symbol");
                const std::int64_t created = BybitJson::integer(item, "createdTime");
                // An entry without a creation time is counted. With sinceMs = 5000, times 0 and
                // 5000 are in and 4999 is out.
                if (!symbol.ends_with("USDT") || (created > 0 && created < sinceMs)) {
                    continue;
                }
                out.closedSince += BybitJson::decAny(item, {"closedPnl"});
            }
            co_return out;
        }
        _closedPnlRefused = true;
        devLog(
            QStringLiteral("closed P&L is refused here (retCode 10032): today's realised "
                           "P&L comes from the positions' cumulative figures"));
    }
    RealisedPnl out;
    out.source = RealisedSource::cumulative;
    for (const auto& [key, value] : _cumRealised) {
        // The separator in the pattern ties USDT to the end of the symbol: "BTCUSDT#1" passes,
        // "BTCPERP#0" does not.
        if (key.find("USDT#") != std::string::npos) {
            out.cumulative.emplace(key, value);
        }
    }
    co_return out;
}

QCoro::Task<std::optional<Instrument>> BybitExchangeClient::instrumentInfo(QString symbol) {
    // An empty symbol would ask for every instrument and cache the first one under "".
    if (symbol.isEmpty()) {
        co_return std::nullopt;
    }
    // The cached value may be empty: that a symbol has no rules is remembered as well, until its
    // own expiry.
    if (const auto it = _instrumentCache.find(symbol);
        it != _instrumentCache.end() && !it->second.isExpired(_now())) {
        co_return copyOf(it->second.instrument);
    }
    std::shared_ptr<InstrumentLoad> load;
    // Callers asking for the same symbol at the same time share one request. The shared pointer
    // keeps the load alive after its map entry is erased.
    if (const auto it = _instrumentLoads.find(symbol); it != _instrumentLoads.end()) {
        load = it->second;
        // The event fires once, so waiting on a load that has already finished would never end.
        // After the wait only the load is read, not the client.
        if (!load->finished) {
            co_await waitForSignal(load->done.get(), &AsyncEvent::fired);
        }
        if (load->error) {
            std::rethrow_exception(load->error);
        }
        co_return copyOf(load->result);
    }

    const std::shared_ptr<bool> alive = _alive;
    load = std::make_shared<InstrumentLoad>();
    // Registered before the wait, otherwise callers arriving meanwhile would start requests of
    // their own.
    _instrumentLoads[symbol] = load;
    try {
        load->result = co_await _loadInstrument(symbol);
    } catch (...) {
        // Held back rather than thrown at once, so that the map entry is removed and the waiters
        // are woken first.
        load->error = std::current_exception();
    }
    load->finished = true;
    if (*alive) {
        // connect() may have cleared the map and a newer load may sit under this symbol; comparing
        // pointers leaves that one in place.
        if (const auto it = _instrumentLoads.find(symbol);
            it != _instrumentLoads.end() && it->second == load) {
            _instrumentLoads.erase(it);
        }
    }
    // Whatever happened to the client, those who joined this load get its answer.
    load->done->fire();
    if (load->error) {
        std::rethrow_exception(load->error);
    }
    co_return copyOf(load->result);
}

QCoro::Task<std::optional<Instrument>> BybitExchangeClient::_loadInstrument(QString symbol) {
    const std::shared_ptr<bool> alive = _alive;
    Json envelope;
    std::optional<BybitException> failure;
    try {
        // The enforcement cycle waits for these rules.
        envelope = co_await _rest->get(kInstrumentsPath, linearParams(symbol), false,
                                       RequestPriority::enforcement);
    } catch (const BybitException& e) {
        failure = e;
    }
    if (!*alive) {
        co_return std::nullopt;
    }
    if (failure) {
        // Not an answer about the symbol: rules already known keep serving, and the symbol
        // is asked for again soon.
        std::optional<Instrument> kept;
        if (const auto it = _instrumentCache.find(symbol); it != _instrumentCache.end()) {
            kept = it->second.instrument;
        }
        // An empty result is stored too when nothing was known. _settleCoins is left untouched on
        // failure, so parked stream items keep waiting instead of being discarded.
        _instrumentCache[symbol] = CachedInstrument{kept, _now() + failedInstrumentRetryMs};
        devLog(QStringLiteral("instrumentInfo(") + symbol + QStringLiteral(") failed: ") +
               failure->displayMessage());
        co_return kept;
    }
    const std::vector<Json> list = resultList(envelope);
    std::optional<Instrument> instrument =
        list.empty() ? std::nullopt : BybitMappers::instrument(list.front());
    // Rules of another contract must never stand in for this one's.
    if (instrument && q(instrument->symbol) != symbol) {
        instrument.reset();
    }
    // A symbol without usable rules gets an empty coin: it counts as answered but is not USDT, so
    // its parked items are thrown away when released.
    _settleCoins[symbol] = instrument ? q(BybitJson::str(list.front(), "settleCoin")) : QString();
    // A found instrument and a missing one each have their own lifetime, counted from now.
    _instrumentCache[symbol] = CachedInstrument{
        instrument, _now() + (instrument ? instrumentLifetimeMs : missingInstrumentLifetimeMs)};
    co_return instrument;
}

// ---------------------------------------------------------------------------------------
// Stream

void BybitExchangeClient::_onWsState(ConnectionState state) {
    if (_disconnecting) {
        return;
    }
    if (state == ConnectionState::connected) {
        _lastError.reset();
    }
    _setState(state);
}

// Records only the text; the connection state changes through the stream's separate state
// callback.
void BybitExchangeClient::_onWsError(const BybitException& error) {
    _lastError = error.displayMessage();
    devLog(QStringLiteral("ws error: ") + error.displayMessage());
}

// A QCoro task starts at once and keeps running when its handle is dropped, which is why
// _refreshSnapshot() holds its own copy of the alive flag.
void BybitExchangeClient::_onWsSubscribed() {
    // Closes whatever gap the stream left while it was down; not awaited.
    _refreshSnapshot();
}

void BybitExchangeClient::_applyPositionData(const std::vector<Json>& items) {
    bool changed = false;
    for (const Json& item : items) {
        if (BybitJson::str(item, "symbol").empty()) {
            continue;
        }
        // Numbered before admission, so an item that gets parked keeps its place in the order of
        // arrival.
        const std::uint64_t revision = ++_revision;
        if (_admitStreamItem(item, true, revision)) {
            // The call stands left of the || on purpose: the other way round, the first change
            // would short-circuit it and skip the remaining items.
            changed = _applyPositionItem(item, revision) || changed;
        }
    }
    if (changed) {
        _emitPositions();
    }
}

void BybitExchangeClient::_applyOrderData(const std::vector<Json>& items) {
    bool changed = false;
    for (const Json& item : items) {
        if (BybitJson::str(item, "orderId").empty()) {
            continue;
        }
        const std::uint64_t revision = ++_revision;
        if (_admitStreamItem(item, false, revision)) {
            changed = _applyOrderItem(item, revision) || changed;
        }
    }
    // One signal for the whole batch, sent only if an item altered the held orders.
    if (changed) {
        _emitOrders();
    }
}

bool BybitExchangeClient::_applyPositionItem(const Json& item, std::uint64_t revision) {
    const std::string key =
        BybitMappers::positionKey(BybitJson::str(item, "symbol"), positionIdxOf(item));
    Stamp stamp{updatedTimeOf(item), BybitJson::integer(item, "seq")};
    if (const auto held = _positionStamps.find(key); held != _positionStamps.end()) {
        // A late item: the exchange's picture of the leg has moved on since it was sent.
        const Stamp& mine = held->second;
        // Example with a held stamp of time 1000, seq 7: an item with 900 and 9 is late by time,
        // one with 1000 and 6 is late by seq. An item with no time and seq 8 is applied, and the
        // stamp becomes 1000 and 8.
        const bool timedBoth = stamp.updatedTimeMs > 0 && mine.updatedTimeMs > 0;
        if (timedBoth && stamp.updatedTimeMs < mine.updatedTimeMs) {
            return false;
        }
        if ((!timedBoth || stamp.updatedTimeMs == mine.updatedTimeMs) && stamp.seq > 0 &&
            mine.seq > 0 && stamp.seq < mine.seq) {
            return false;
        }
        // What the item does not say stays as it was known.
        stamp.updatedTimeMs = stamp.updatedTimeMs > 0 ? stamp.updatedTimeMs : mine.updatedTimeMs;
        stamp.seq = stamp.seq > 0 ? stamp.seq : mine.seq;
    }
    _positionStamps[key] = stamp;
    _positionTouches[key] = Touch{revision, touchTimeOf(item)};
    _noteCumRealised(key, item);
    std::optional<Position> position = BybitMappers::position(item);
    // No position means there is nothing to hold for this leg. Its stamp stays behind, so a late
    // item from before cannot bring it back; the return value says whether something was removed.
    if (!position) {
        return _positionsByKey.remove(key);
    }
    _positionsByKey.put(key, std::move(*position));
    return true;
}

bool BybitExchangeClient::_applyOrderItem(const Json& item, std::uint64_t revision) {
    const std::string orderId = BybitJson::str(item, "orderId");
    if (BybitMappers::isActiveStatus(BybitJson::str(item, "orderStatus"))) {
        std::optional<OpenOrder> order = BybitMappers::order(item);
        // An active order that cannot be mapped changes nothing: neither the held order nor its
        // touch is altered.
        if (!order) {
            return false;
        }
        _orderTouches[orderId] = Touch{revision, touchTimeOf(item)};
        _ordersById.put(orderId, std::move(*order));
        return true;
    }
    // Touched even if the order was not held, so a snapshot under way that still shows it open
    // does not add it.
    _orderTouches[orderId] = Touch{revision, touchTimeOf(item)};
    return _ordersById.remove(orderId);
}

bool BybitExchangeClient::_admitStreamItem(const Json& item, bool isPosition,
                                           std::uint64_t revision) {
    // The topics carry other categories too (inverse, option, spot): never ours.
    if (BybitJson::str(item, "category") != "linear") {
        return false;
    }
    const QString symbol = q(BybitJson::str(item, "symbol"));
    if (const auto coin = _settleCoins.find(symbol); coin != _settleCoins.end()) {
        return coin->second == kUsdt;
    }
    // Unknown coin: the item is kept with its revision and applied later, once the coin proves to
    // be USDT.
    _parked[symbol].push_back(ParkedItem{revision, isPosition, item});
    // One lookup per symbol at a time; further items only join the parked ones.
    if (!_settleLookups.contains(symbol)) {
        startDetached(_learnSettleCoin(symbol), "settle coin lookup");
    }
    return false;
}

// The instrument itself is not used: the lookup matters because _loadInstrument() writes the
// symbol's coin to _settleCoins.
QCoro::Task<void> BybitExchangeClient::_learnSettleCoin(QString symbol) {
    const std::shared_ptr<bool> alive = _alive;
    _settleLookups.insert(symbol);
    try {
        co_await instrumentInfo(symbol);
    } catch (...) {
        // Unknown still: the parked items wait for the next item or snapshot.
    }
    if (!*alive) {
        co_return;
    }
    // Erased after a failure too, so the next stream item of the symbol can start a new lookup.
    _settleLookups.erase(symbol);
    if (!_disposed && _settleCoins.contains(symbol)) {
        _releaseParked(symbol);
    }
}

void BybitExchangeClient::_releaseParked(const QString& symbol) {
    const auto it = _parked.find(symbol);
    if (it == _parked.end()) {
        return;
    }
    // Moved out and erased before anything is applied, so a listener that re-enters through the
    // signals below finds no half-processed entry.
    const std::vector<ParkedItem> items = std::move(it->second);
    _parked.erase(it);
    if (_settleCoins[symbol] != kUsdt) {
        return;
    }
    bool positionsChanged = false;
    bool ordersChanged = false;
    // Items are applied in arrival order with their original revisions, so a snapshot requested
    // after an item arrived still outranks it.
    for (const ParkedItem& p : items) {
        if (p.isPosition) {
            positionsChanged = _applyPositionItem(p.item, p.revision) || positionsChanged;
        } else {
            ordersChanged = _applyOrderItem(p.item, p.revision) || ordersChanged;
        }
    }
    if (positionsChanged) {
        _emitPositions();
    }
    if (ordersChanged) {
        _emitOrders();
    }
}

void BybitExchangeClient::_dropParkedBefore(bool positions, std::uint64_t since) {
    // A snapshot requested after an item arrived already holds what the item said.
    for (auto it = _parked.begin(); it != _parked.end();) {
        // Called with positions = true and since = 40, this drops a parked position of revision 38
        // but keeps one of revision 41 and all parked orders.
        std::erase_if(it->second, [&](const ParkedItem& p) {
            return p.isPosition == positions && p.revision <= since;
        });
        it = it->second.empty() ? _parked.erase(it) : std::next(it);
    }
    // Symbols are collected first because _releaseParked() erases from _parked, which would
    // invalidate the iterator of a loop over it.
    std::vector<QString> known;
    for (const auto& [symbol, items] : _parked) {
        if (_settleCoins.contains(symbol)) {
            known.push_back(symbol);
        }
    }
    for (const QString& symbol : known) {
        _releaseParked(symbol);
    }
}

void BybitExchangeClient::_touchPosition(const std::string& key) {
    // The new revision is above the starting point of each snapshot already requested, and the
    // maximum time beats its stamps, so what the client just learnt stands.
    _positionTouches[key] = Touch{++_revision, kLearntNow};
}

void BybitExchangeClient::_touchOrder(const std::string& key) {
    _orderTouches[key] = Touch{++_revision, kLearntNow};
}

void BybitExchangeClient::_snapshotEnded() {
    // Touches only matter to snapshots requested before them.
    if (--_snapshotsInFlight <= 0) {
        _snapshotsInFlight = 0;
        _positionTouches.clear();
        _orderTouches.clear();
    }
}

// ---------------------------------------------------------------------------------------
// Bookkeeping

void BybitExchangeClient::_forgetOrder(const QString& orderId, const std::optional<QString>& note) {
    if (note) {
        devLog(*note);
    }
    // Touched whether or not the order is held, and before the removal is published, so a snapshot
    // under way cannot list it again.
    _touchOrder(s(orderId));
    if (_ordersById.remove(s(orderId))) {
        _emitOrders();
    }
}

// Before the stream has been started, as during the first snapshot of connect(), polls count as
// routine.
RequestPriority BybitExchangeClient::_pollPriority() const {
    // While the stream is down the polls are all the account has.
    return _streamStarted && _stream->state() != ConnectionState::connected
               ? RequestPriority::unhealthyPoll
               : RequestPriority::routine;
}

std::optional<QString> BybitExchangeClient::requestsHalted() const {
    const std::shared_ptr<RestBudget>& budget = _rest->budget();
    // No budget and no ban time left both mean that requests may go out; otherwise the ban's own
    // notice is returned.
    if (!budget || budget->banRemainingMs() <= 0) {
        return std::nullopt;
    }
    return budget->banNotice();
}

void BybitExchangeClient::_markSuccess() {
    _lastError.reset();
    // While a started stream is down, a successful REST read clears the error text but does not
    // report the client as connected; that is left to the stream.
    if (!_streamStarted || _stream->state() == ConnectionState::connected) {
        _setState(ConnectionState::connected);
    }
}

void BybitExchangeClient::_setError(const BybitException& error) {
    _lastError = error.displayMessage();
    devLog(QStringLiteral("error: ") + error.toString());
    // Applies even while the stream is connected; the next successful read then restores the
    // connected state through _markSuccess().
    _setState(ConnectionState::error);
}

void BybitExchangeClient::_setState(ConnectionState state) {
    // Repeated states are swallowed, so listeners hear of changes only. After disposal the state
    // is still stored, but no signal goes out.
    if (state == _connectionState) {
        return;
    }
    _connectionState = state;
    if (!_disposed) {
        Q_EMIT connectionStateChanges(state);
    }
}

void BybitExchangeClient::_emitPositions() {
    if (_disposed) {
        return;
    }
    // Sends the complete list rather than the difference, so an empty list means that no position
    // is held.
    Q_EMIT positionUpdates(_positionsByKey.values());
}

void BybitExchangeClient::_emitOrders() {
    if (_disposed) {
        return;
    }
    Q_EMIT orderUpdates(_ordersById.values());
}

// ---------------------------------------------------------------------------------------
// Enforcement

}  // namespace kestrand
