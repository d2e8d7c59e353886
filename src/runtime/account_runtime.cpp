#include "runtime/account_runtime.h"

#include <algorithm>
#include <exception>
#include <set>
#include <stdexcept>
#include <type_traits>
#include <utility>
#include <variant>

#include "support/detached.h"

namespace kestrand {
namespace {

const QString kAccountChangedMessage = QStringLiteral(
    "API keys now point to a different account — previous history, P&L and snapshots were cleared");

QString qs(const std::string& text) {
    return QString::fromStdString(text);
}

QString textOf(const std::exception& e) {
    return QString::fromUtf8(e.what());
}

const QString kUnknownFailure = QStringLiteral("неизвестная ошибка");

// Keys whose entry differs between two lists (added, changed or gone).
template <typename V, typename KeyOf>
std::vector<std::string> changedKeys(const std::vector<V>& before, const std::vector<V>& after,
                                     KeyOf keyOf) {
    std::map<std::string, const V*> old;
    for (const V& v : before) {
        old.emplace(keyOf(v), &v);
    }
    std::vector<std::string> out;
    for (const V& v : after) {
        const std::string key = keyOf(v);
        const auto it = old.find(key);
        if (it == old.end() || !(*it->second == v)) {
            out.push_back(key);
        }
        if (it != old.end()) {
            old.erase(it);
        }
    }
    for (const auto& [key, v] : old) {
        out.push_back(key);
    }
    return out;
}

// `fetched` in its order, except that keys `heldWins` names keep their entry in `held` (or
// stay absent); held entries the fetch did not list are kept when `heldWins` names them.
template <typename V, typename KeyOf, typename HeldWins>
std::vector<V> mergeFetched(const std::vector<V>& held, std::vector<V> fetched, KeyOf keyOf,
                            HeldWins heldWins) {
    std::vector<V> out;
    std::set<std::string> seen;
    for (V& v : fetched) {
        const std::string key = keyOf(v);
        seen.insert(key);
        if (!heldWins(key)) {
            out.push_back(std::move(v));
            continue;
        }
        const auto mine =
            std::find_if(held.begin(), held.end(), [&](const V& h) { return keyOf(h) == key; });
        if (mine != held.end()) {
            out.push_back(*mine);
        }
    }
    for (const V& v : held) {
        if (!seen.contains(keyOf(v)) && heldWins(keyOf(v))) {
            out.push_back(v);
        }
    }
    return out;
}

// The client's rules of a symbol; notes in `missing` when none could be had.
QCoro::Task<std::optional<Instrument>> rulesNotingGaps(QPointer<ExchangeClient> client,
                                                       QString symbol,
                                                       std::shared_ptr<bool> missing) {
    if (!client) {
        throw std::runtime_error("клиент биржи уже закрыт");
    }
    std::optional<Instrument> rules;
    try {
        rules = co_await client->instrumentInfo(std::move(symbol));
    } catch (...) {
        *missing = true;
        throw;
    }
    if (!rules) {
        *missing = true;
    }
    co_return rules;
}

// Whether a poll found the account as the stream had shown it: the same legs with the same
// sizes and the same orders with the same quantities and prices. Marks and values move
// between pushes and say nothing about the stream.
bool samePicture(const std::vector<Position>& positionsBefore,
                 const std::vector<Position>& positionsAfter,
                 const std::vector<OpenOrder>& ordersBefore,
                 const std::vector<OpenOrder>& ordersAfter) {
    if (positionsBefore.size() != positionsAfter.size() ||
        ordersBefore.size() != ordersAfter.size()) {
        return false;
    }
    std::map<std::string, const Position*> legs;
    for (const Position& p : positionsBefore) {
        legs.emplace(p.key(), &p);
    }
    for (const Position& p : positionsAfter) {
        const auto it = legs.find(p.key());
        if (it == legs.end() || it->second->size != p.size || it->second->side != p.side) {
            return false;
        }
    }
    std::map<std::string, const OpenOrder*> orders;
    for (const OpenOrder& o : ordersBefore) {
        orders.emplace(o.orderId, &o);
    }
    for (const OpenOrder& o : ordersAfter) {
        const auto it = orders.find(o.orderId);
        if (it == orders.end() || it->second->qty != o.qty || it->second->filled != o.filled ||
            it->second->price != o.price || it->second->triggerPrice != o.triggerPrice) {
            return false;
        }
    }
    return true;
}

std::string positionKeyOf(const Position& p) {
    return p.key();
}

std::string orderKeyOf(const OpenOrder& o) {
    return o.orderId;
}

}  // namespace

AccountRuntime::AccountRuntime(Params params, QObject* parent)
    : QObject(parent)
    , _id(params.id)
    , _config(params.config)
    , _onChanged(std::move(params.onChanged))
    , _clientFactory(std::move(params.clientFactory))
    , _secure(params.secure ? *params.secure
                            : throw std::invalid_argument("AccountRuntime: secure store missing"))
    , _engine(params.engine ? *params.engine
                            : throw std::invalid_argument("AccountRuntime: engine missing"))
    , _journal(params.journal ? *params.journal
                              : throw std::invalid_argument("AccountRuntime: journal missing"))
    , _scheduler(params.scheduler ? params.scheduler : &RuntimeScheduler::system())
    , _cadence(_config.pollInterval, _config.healthyPollInterval, _config.equityInterval,
               _config.fastPollsAfterConnect) {
    _view.id = params.id;
    _view.exchange = params.exchange;
    _view.label = params.label;
    _view.connection = ConnectionState::disconnected;
    _view.isDemo = params.isDemo;
    _view.hasCredentials = params.hasCredentials;
    _view.limits = params.limits;
    _view.accountIdentity = params.accountIdentity;
}

AccountRuntime::~AccountRuntime() {
    _unlisten();
    _pollTimer.reset();
    _staleTimer.reset();
    _debounceTimer.reset();
    _retryTimer.reset();
    if (_client) {
        try {
            _client->dispose();
        } catch (...) {
            // Going away regardless.
        }
        _client.reset();
    }
}

// ---- Publishing and journalling -------------------------------------------------------

void AccountRuntime::_emit(AccountView view) {
    _view = std::move(view);
    if (_onChanged) {
        const ChangeCallback callback = _onChanged;
        callback(_view);
    }
}

void AccountRuntime::_publish(const AccountView::Changes& changes) {
    _emit(_view.copyWith(changes));
}

void AccountRuntime::_record(EnforcementKind kind, const QString& message, bool success,
                             const QString& symbol, const std::optional<QString>& error,
                             Explanation explanation) {
    // A broken account repeats its error every poll or retry; journalled once until
    // something else happens, it keeps the shared journal for everyone's history.
    if (kind == EnforcementKind::error) {
        std::pair<QString, QString> what{symbol, message};
        if (_lastJournalledError == what) {
            if (error) {
                AccountView::Changes changes;
                changes.lastError = *error;
                _publish(changes);
            }
            return;
        }
        _lastJournalledError = std::move(what);
    } else {
        _lastJournalledError.reset();
    }
    EnforcementEvent event;
    event.at = _now();
    event.accountId = _id;
    event.symbol = symbol;
    event.kind = kind;
    event.message = message;
    event.success = success;
    event.explanation = std::move(explanation);
    // Not awaited: the journal's own queue keeps the lines in call order.
    _journal.append(event);

    QList<EnforcementEvent> events;
    const qsizetype keep = std::max(0, _config.maxEvents);
    events.reserve(std::min<qsizetype>(keep, _view.events.size() + 1));
    if (keep > 0) {
        events.append(event);
        for (qsizetype i = 0; i < _view.events.size() && events.size() < keep; ++i) {
            events.append(_view.events[i]);
        }
    }
    AccountView::Changes changes;
    changes.events = std::move(events);
    if (error) {
        changes.lastError = *error;
    }
    _publish(changes);
}

void AccountRuntime::_recordError(const char* clauseId, const QString& prefix, const QString& error,
                                  const QString& symbol) {
    const QString message = prefix + error;
    ExplanationPart clause{clauseId, {}};
    if (!symbol.isEmpty()) {
        clause.args.emplace_back("symbol", symbol.toStdString());
    }
    clause.args.emplace_back("error", error.toStdString());
    _record(EnforcementKind::error, message, false, symbol, message,
            Explanation{std::move(clause)});
}

// ---- Lifecycle -------------------------------------------------------------------------

EntryTracker& AccountRuntime::_tracker() {
    if (!_trackerInstance) {
        _trackerInstance = std::make_unique<EntryTracker>(
            [scheduler = _scheduler] { return scheduler->now(); }, _config.entryWindow,
            [scheduler = _scheduler] { return scheduler->steadyNow(); });
    }
    return *_trackerInstance;
}

bool AccountRuntime::_isCurrent(const QPointer<ExchangeClient>& client,
                                std::uint64_t session) const {
    return client && client.data() == _client.get() && session == _session;
}

QCoro::Task<void> AccountRuntime::start() {
    if (_disposed || _connecting) {
        co_return;
    }
    _retryTimer.reset();
    if (!_view.hasCredentials) {
        _setPauseReason(AccountPauseReason::noCredentials);
        AccountView::Changes changes;
        changes.connection = ConnectionState::disconnected;
        _publish(changes);
        co_return;
    }
    if (_client) {
        co_return;
    }

    _connecting = true;
    const std::uint64_t session = _session;
    QPointer<AccountRuntime> self(this);
    QPointer<ExchangeClient> client;
    std::optional<QString> failure;
    try {
        AccountView::Changes connecting;
        connecting.connection = ConnectionState::connecting;
        connecting.clearError = true;
        _publish(connecting);

        const std::optional<QString> storedKey = co_await _secure.read(apiKeyKey(_id));
        if (!self || _session != session) {
            co_return;
        }
        const std::optional<QString> storedSecret = co_await _secure.read(apiSecretKey(_id));
        if (!self || _session != session) {
            co_return;
        }
        const QString apiKey = storedKey.value_or(QString());
        const QString apiSecret = storedSecret.value_or(QString());
        if (apiKey.isEmpty() || apiSecret.isEmpty()) {
            _setPauseReason(AccountPauseReason::noCredentials);
            AccountView::Changes paused;
            paused.connection = ConnectionState::disconnected;
            paused.hasCredentials = false;
            paused.clearError = true;
            _publish(paused);
            _connecting = false;
            co_return;
        }

        if (const std::optional<QString> tail = apiKeyTailOf(apiKey);
            tail && tail != _view.apiKeyTail) {
            AccountView::Changes known;
            known.apiKeyTail = tail;
            _publish(known);
        }

        _client = _clientFactory ? _clientFactory(_view.exchange) : nullptr;
        if (!_client) {
            throw std::runtime_error("фабрика не создала клиента биржи");
        }
        client = _client.get();
        // Listen before connecting: connect publishes the first snapshot.
        _listen(client.data());

        // A named value: gcc 12 destroys a braced temporary handed from one coroutine to
        // another twice.
        ExchangeCredentials credentials{apiKey, apiSecret, _view.isDemo};
        co_await client->connect(std::move(credentials));
        if (!self || !_isCurrent(client, session)) {
            co_return;
        }
        co_await _verifyAccountIdentity(client, session);
        if (!self || !_isCurrent(client, session)) {
            co_return;
        }

        AccountView::Changes connected;
        connected.connection = client->connectionState();
        connected.clearPausedBy = true;
        connected.clearError = true;
        _publish(connected);
        _lastJournalledError.reset();
        _retryAttempt = 0;
        _cadence.reset();
        _cadence.setStreamHealthy(client->connectionState() == ConnectionState::connected);
        _lastPollAt = _steadyNow();
        _armPoll(_cadence.interval());
        _staleTimer = _scheduler->periodic(_config.pollInterval, [this] { _refreshStaleness(); });
        startDetached(_poll(), "poll");
    } catch (const std::exception& e) {
        failure = textOf(e);
    } catch (...) {
        failure = kUnknownFailure;
    }

    if (failure) {
        // A stop while connecting abandoned this attempt; the stop has published.
        if (!self || _session != session) {
            co_return;
        }
        QString reason = *failure;
        if (_client) {
            const std::optional<QString> clientError = _client->lastError();
            if (clientError && !clientError->isEmpty()) {
                reason = *clientError;
            }
        }
        _recordError("connectFailed", QStringLiteral("Подключение не удалось: "), reason);
        co_await _releaseClient();
        if (!self || _session != session) {
            co_return;
        }
        AccountView::Changes failed;
        failed.connection = ConnectionState::error;
        _publish(failed);
        _scheduleRetry();
    }
    _connecting = false;
}

void AccountRuntime::_scheduleRetry() {
    _retryTimer.reset();
    if (_disposed || !_view.hasCredentials) {
        return;
    }
    const std::chrono::milliseconds delay = _config.retryDelay(_retryAttempt);
    ++_retryAttempt;
    _retryTimer = _scheduler->singleShot(delay, [this] {
        _retryTimer.reset();
        startDetached(start(), "connect");
    });
}

void AccountRuntime::_listen(ExchangeClient* client) {
    _unlisten();
    _listeners.push_back(
        QObject::connect(client, &ExchangeClient::positionUpdates, this,
                         [this](const std::vector<Position>& list) { _onPositions(list); }));
    _listeners.push_back(
        QObject::connect(client, &ExchangeClient::orderUpdates, this,
                         [this](const std::vector<OpenOrder>& list) { _onOrders(list); }));
    _listeners.push_back(
        QObject::connect(client, &ExchangeClient::connectionStateChanges, this,
                         [this](ConnectionState state) { _onConnectionState(state); }));
}

void AccountRuntime::_unlisten() {
    for (const QMetaObject::Connection& listener : _listeners) {
        QObject::disconnect(listener);
    }
    _listeners.clear();
}

void AccountRuntime::_onPositions(const std::vector<Position>& positions) {
    try {
        const std::vector<Position> before = _positions;
        _mergePositions(positions);
        _noteChanges(_positionChanges, changedKeys(before, _positions, positionKeyOf));
        // Until a fresh snapshot primed it, the tracker would take whatever the client held
        // (possibly nothing) for the account's starting sizes.
        if (_tracker().primed()) {
            _tracker().observe(_positions);
        }
        _noteFreshPositions(std::nullopt);
        AccountView::Changes changes;
        changes.positions = _positions;
        _markSynced(changes);
        _publish(changes);
        _schedule();
    } catch (const std::exception& e) {
        _recordError("positionStreamFailed", QStringLiteral("Поток позиций: "), textOf(e));
    }
}

void AccountRuntime::_onOrders(const std::vector<OpenOrder>& orders) {
    try {
        const std::vector<OpenOrder> before = _orders;
        _mergeOrders(orders);
        _noteChanges(_orderChanges, changedKeys(before, _orders, orderKeyOf));
        AccountView::Changes changes;
        changes.openOrders = _orders;
        _markSynced(changes);
        _publish(changes);
        _schedule();
    } catch (const std::exception& e) {
        _recordError("orderStreamFailed", QStringLiteral("Поток ордеров: "), textOf(e));
    }
}

void AccountRuntime::_onConnectionState(ConnectionState state) {
    try {
        AccountView::Changes changes;
        changes.connection = state;
        if (state == ConnectionState::error && _client) {
            const std::optional<QString> clientError = _client->lastError();
            if (clientError) {
                changes.lastError = *clientError;
            }
        }
        changes.clearError = state == ConnectionState::connected;
        if (state == ConnectionState::connected) {
            _lastJournalledError.reset();
        }
        _publish(changes);
        _cadence.setStreamHealthy(state == ConnectionState::connected);
        _rearmPoll();
    } catch (const std::exception& e) {
        _recordError("statusStreamFailed", QStringLiteral("Поток статуса: "), textOf(e));
    }
}

// Every event is the client's complete list: entries are updated in place, new ones go to
// the end, and entries the list no longer holds (closed legs, finished orders) are dropped.
void AccountRuntime::_mergePositions(const std::vector<Position>& updates) {
    std::vector<Position> merged = _positions;
    std::vector<std::string> present;
    for (const Position& update : updates) {
        const std::string key = update.key();
        const auto it = std::find_if(merged.begin(), merged.end(),
                                     [&](const Position& p) { return p.key() == key; });
        if (update.size.isPositive()) {
            if (it != merged.end()) {
                *it = update;
            } else {
                merged.push_back(update);
            }
            present.push_back(key);
        } else if (it != merged.end()) {
            merged.erase(it);
        }
    }
    std::erase_if(merged, [&](const Position& p) {
        return std::find(present.begin(), present.end(), p.key()) == present.end();
    });
    _positions = std::move(merged);
}

void AccountRuntime::_mergeOrders(const std::vector<OpenOrder>& updates) {
    std::vector<OpenOrder> merged = _orders;
    std::vector<std::string> present;
    for (const OpenOrder& update : updates) {
        const auto it = std::find_if(merged.begin(), merged.end(), [&](const OpenOrder& o) {
            return o.orderId == update.orderId;
        });
        if (update.openQty().isPositive()) {
            if (it != merged.end()) {
                *it = update;
            } else {
                merged.push_back(update);
            }
            present.push_back(update.orderId);
        } else if (it != merged.end()) {
            merged.erase(it);
        }
    }
    std::erase_if(merged, [&](const OpenOrder& o) {
        return std::find(present.begin(), present.end(), o.orderId) == present.end();
    });
    _orders = std::move(merged);
}

void AccountRuntime::_noteChanges(std::map<std::string, std::uint64_t>& changes,
                                  const std::vector<std::string>& keys) {
    for (const std::string& key : keys) {
        changes[key] = ++_changeCount;
    }
}

void AccountRuntime::_applyFetchedPositions(std::vector<Position> fetched, std::uint64_t since) {
    std::erase_if(fetched, [](const Position& p) { return !p.size.isPositive(); });
    _positions =
        mergeFetched(_positions, std::move(fetched), positionKeyOf, [&](const std::string& key) {
            const auto it = _positionChanges.find(key);
            return it != _positionChanges.end() && it->second > since;
        });
}

void AccountRuntime::_applyFetchedOrders(std::vector<OpenOrder> fetched, std::uint64_t since) {
    _orders = mergeFetched(_orders, std::move(fetched), orderKeyOf, [&](const std::string& key) {
        const auto it = _orderChanges.find(key);
        return it != _orderChanges.end() && it->second > since;
    });
}

void AccountRuntime::_fetchEnded() {
    // Changes only matter to fetches that were sent before them.
    if (--_fetchesInFlight <= 0) {
        _fetchesInFlight = 0;
        _positionChanges.clear();
        _orderChanges.clear();
    }
}

void AccountRuntime::_markSynced(AccountView::Changes& changes) {
    changes.lastSyncAt = _now();
    _lastSyncSteady = _steadyNow();
}

void AccountRuntime::_schedule() {
    if (!_client || _disposed) {
        return;
    }
    _debounceTimer = _scheduler->singleShot(_config.debounce, [this] { _tick(); });
}

void AccountRuntime::_armPoll(std::chrono::milliseconds delay) {
    _pollDueAt = _steadyNow() + delay;
    _pollTimer = _scheduler->singleShot(delay, [this] { _onPollTimer(); });
}

void AccountRuntime::_onPollTimer() {
    _lastPollAt = _steadyNow();
    _armPoll(_cadence.interval());
    startDetached(_poll(), "poll");
}

void AccountRuntime::_rearmPoll() {
    if (!_pollTimer || !_lastPollAt) {
        return;
    }
    const SteadyTime now = _steadyNow();
    const SteadyTime due = std::max(*_lastPollAt + _cadence.interval(), now);
    if (due != _pollDueAt) {
        _armPoll(std::chrono::ceil<std::chrono::milliseconds>(due - now));
    }
}

QCoro::Task<void> AccountRuntime::_poll() {
    if (!_client) {
        co_return;
    }
    if (const std::optional<QString> halt = _client->requestsHalted()) {
        // Nothing would reach the exchange; every account says why.
        _haltShown = true;
        _recordError("pollFailed", QStringLiteral("Опрос биржи: "), *halt);
        co_return;
    }
    if (std::exchange(_haltShown, false)) {
        AccountView::Changes lifted;
        lifted.clearError = true;
        _publish(lifted);
    }
    if (_polling) {
        _pollQueued = true;
        co_return;
    }
    _polling = true;
    QPointer<AccountRuntime> self(this);
    const QPointer<ExchangeClient> client = _client.get();
    const std::uint64_t session = _session;
    const std::uint64_t since = _changeCount;
    const std::uint64_t cadenceToken = _cadence.pollSent();
    const std::vector<Position> heldPositions = _positions;
    const std::vector<OpenOrder> heldOrders = _orders;
    ++_fetchesInFlight;
    bool fetching = true;
    std::optional<QString> failure;
    try {
        Fetched<Position> positions = co_await client->fetchPositions();
        if (!self || !_isCurrent(client, session)) {
            co_return;
        }
        Fetched<OpenOrder> orders = co_await client->fetchOpenOrders();
        if (!self || !_isCurrent(client, session)) {
            co_return;
        }
        // Last-known lists say nothing new: they neither replace the runtime's own nor prime
        // the tracker, and they are no sync.
        if (positions.fresh) {
            _applyFetchedPositions(std::move(positions.items), since);
            _tracker().observe(_positions);
            _noteFreshPositions(since);
        }
        if (orders.fresh) {
            _applyFetchedOrders(std::move(orders.items), since);
        }
        fetching = false;
        _fetchEnded();
        _cadence.pollAnswered(cadenceToken, positions.fresh && orders.fresh,
                              samePicture(heldPositions, _positions, heldOrders, _orders));
        _rearmPoll();

        std::optional<Decimal> equity;
        if (_cadence.equityDue(_steadyNow())) {
            try {
                equity = co_await client->fetchEquity();
            } catch (...) {
                // No equity for this poll; the view keeps the previous one.
            }
            if (!self || !_isCurrent(client, session)) {
                co_return;
            }
            // A failed request answers 0 and leaves its reason in lastError (a success clears
            // it): that 0 is no equity, and showing it would read as an emptied account.
            if (equity && equity->isZero() && client->lastError()) {
                equity.reset();
            }
            if (equity) {
                _cadence.equityFetched(_steadyNow());
            }
        }

        AccountView::Changes changes;
        changes.positions = _positions;
        changes.openOrders = _orders;
        changes.equity = equity;
        changes.connection = client->connectionState();
        if (positions.fresh && orders.fresh) {
            _markSynced(changes);
        }
        _publish(changes);

        _polling = false;
        if (std::exchange(_pollQueued, false)) {
            startDetached(_poll(), "poll");
        }
        co_await _tick();
    } catch (const std::exception& e) {
        failure = textOf(e);
    } catch (...) {
        failure = kUnknownFailure;
    }
    if (!self) {
        co_return;
    }
    if (failure && _isCurrent(client, session)) {
        if (fetching) {
            _fetchEnded();
        }
        if (_polling) {
            _polling = false;
            if (std::exchange(_pollQueued, false)) {
                startDetached(_poll(), "poll");
            }
        }
    }
    if (failure) {
        _recordError("pollFailed", QStringLiteral("Опрос биржи: "), *failure);
    }
}

void AccountRuntime::_refreshStaleness() {
    const bool stale = _view.lastSyncAt.has_value() && _lastSyncSteady && _client != nullptr &&
                       _steadyNow() - *_lastSyncSteady > _config.staleAfter;
    if (stale != _stale) {
        _stale = stale;
        _emit(_view);
    }
}

void AccountRuntime::_setPauseReason(std::optional<AccountPauseReason> reason) {
    if (reason == _view.pausedBy) {
        return;
    }
    AccountView::Changes changes;
    if (reason) {
        changes.pausedBy = reason;
    } else {
        changes.clearPausedBy = true;
        changes.clearError = true;
    }
    _publish(changes);
}

QCoro::Task<void> AccountRuntime::_verifyAccountIdentity(QPointer<ExchangeClient> client,
                                                         std::uint64_t session) {
    QPointer<AccountRuntime> self(this);
    std::optional<QString> identity;
    try {
        identity = co_await client->fetchAccountIdentity();
    } catch (...) {
        identity.reset();
    }
    if (!self || !_isCurrent(client, session)) {
        co_return;
    }
    if (!identity || identity->isEmpty() || identity == _view.accountIdentity) {
        co_return;
    }
    if (_view.accountIdentity && !_view.accountIdentity->isEmpty()) {
        co_await _dropForeignHistory(*identity);
    } else {
        AccountView::Changes changes;
        changes.accountIdentity = *identity;
        _publish(changes);
    }
}

void AccountRuntime::_clearAccountState() {
    _positions.clear();
    _orders.clear();
    if (_ticking) {
        // The running cycle may still act on these keys.
        _clearCooldownsAfterCycle = true;
    } else {
        _lastActionAt.clear();
    }
    _heldLegs.clear();
    _awaitedCuts.clear();
    _uncertainCuts.clear();
    _cooldownTimer.reset();
    _cooldownTimerAt.reset();
    _tracker().reset();
    _stale = false;
    _repollRequested = false;
    _lastRepollAt.reset();
    _positionChanges.clear();
    _orderChanges.clear();
    _fetchesInFlight = 0;
    _polling = false;
    _pollQueued = false;
}

QCoro::Task<void> AccountRuntime::_dropForeignHistory(QString identity) {
    QPointer<AccountRuntime> self(this);
    _historyDropped = true;
    _clearAccountState();
    co_await _journal.purgeAccount(_id);
    if (!self) {
        co_return;
    }
    _emit(_view.withoutAccountData(identity));
    _record(EnforcementKind::accountChanged, kAccountChangedMessage, true, QString());
}

QCoro::Task<void> AccountRuntime::_releaseClient() {
    _pollTimer.reset();
    _staleTimer.reset();
    _debounceTimer.reset();
    _cooldownTimer.reset();
    _cooldownTimerAt.reset();
    _unlisten();
    std::unique_ptr<ExchangeClient> client = std::move(_client);
    if (!client) {
        co_return;
    }
    // `this` may be gone once this wait is over; only the local client is used after it.
    co_await waitAtMost(*_scheduler, _config.disconnectTimeout, client->disconnect());
    try {
        client->dispose();
    } catch (...) {
        // Released regardless.
    }
}

QCoro::Task<void> AccountRuntime::_stop(std::optional<AccountPauseReason> reason) {
    _retryTimer.reset();
    _retryAttempt = 0;
    _clearAccountState();
    // Abandon any connection attempt in flight; a new start may begin at once.
    const std::uint64_t session = ++_session;
    _connecting = false;
    QPointer<AccountRuntime> self(this);
    co_await _releaseClient();
    if (!self || _session != session) {
        co_return;
    }
    AccountView::Changes changes;
    changes.connection = ConnectionState::disconnected;
    changes.positions = std::vector<Position>();
    changes.openOrders = std::vector<OpenOrder>();
    if (reason) {
        changes.pausedBy = reason;
    } else {
        changes.clearPausedBy = true;
    }
    changes.clearError = true;
    _publish(changes);
}

QCoro::Task<void> AccountRuntime::restart() {
    QPointer<AccountRuntime> self(this);
    co_await _stop(_view.pausedBy);
    if (!self) {
        co_return;
    }
    co_await start();
}

QCoro::Task<void> AccountRuntime::updateMeta(const MetaUpdate& changesIn) {
    // Copied before anything waits; see the header.
    const MetaUpdate update = changesIn;
    AccountView::Changes changes;
    changes.label = update.label;
    changes.isDemo = update.isDemo;
    changes.hasCredentials = update.hasCredentials;
    changes.apiKeyTail = update.apiKeyTail;
    _publish(changes);
    if (update.hasCredentials == false) {
        co_await _stop(AccountPauseReason::noCredentials);
    } else if (update.restart) {
        co_await restart();
    } else if (!_client && !_view.hasCredentials) {
        // Only an account that really lacks keys is marked as paused for them; one that is
        // connecting or waiting to retry keeps its state.
        _setPauseReason(AccountPauseReason::noCredentials);
    }
}

void AccountRuntime::applyLimits(RiskLimits limits) {
    if (!(limits == _view.limits)) {
        if (!limits.isConfigured() || !_view.limits.isConfigured()) {
            // Protection switched off or on: what gathered while it was off is no entry to
            // judge, the sizes as they stand become the baseline.
            _tracker().rebase();
        } else {
            // New ceilings judge the bursts still in their window; a put-off action was
            // decided under the old ones and keeps nothing alive.
            _tracker().releaseHolds();
        }
        _heldLegs.clear();
    }
    AccountView::Changes changes;
    changes.limits = std::move(limits);
    _publish(changes);
    if (_client) {
        startDetached(_tick(), "enforcement cycle");
    }
}

void AccountRuntime::restoreEvents(const QList<EnforcementEvent>& events) {
    if (events.isEmpty() || _historyDropped) {
        return;
    }
    QList<EnforcementEvent> merged = _view.events;
    const qsizetype keep = std::max(0, _config.maxEvents);
    for (qsizetype i = 0; i < events.size() && merged.size() < keep; ++i) {
        merged.append(events[i]);
    }
    if (merged.size() > keep) {
        merged.resize(keep);
    }
    AccountView::Changes changes;
    changes.events = std::move(merged);
    _publish(changes);
}

QCoro::Task<void> AccountRuntime::dispose() {
    _disposed = true;
    co_await _stop(std::nullopt);
}

// ---- Enforcement cycle -----------------------------------------------------------------

QCoro::Task<void> AccountRuntime::_tick() {
    if (!_client || _disposed) {
        co_return;
    }
    if (_ticking) {
        _rerun = true;
        co_return;
    }
    _ticking = true;
    QPointer<AccountRuntime> self(this);
    const QPointer<ExchangeClient> client = _client.get();
    std::optional<QString> failure;
    try {
        if (_view.limits.isConfigured()) {
            const SteadyTime evaluatedAt = _steadyNow();
            AccountSnapshot snapshot;
            snapshot.limits = _view.limits;
            snapshot.positions = _positions;
            snapshot.orders = _orders;
            snapshot.increases = _tracker().increasesAt();
            const auto missingRules = std::make_shared<bool>(false);
            snapshot.instrumentInfo = [client, missingRules](QString symbol) {
                return rulesNotingGaps(client, std::move(symbol), missingRules);
            };
            const bool liveBursts = !snapshot.increases.empty();
            const std::vector<EnforcementAction> actions =
                co_await _engine.evaluate(std::move(snapshot));
            if (!self) {
                co_return;
            }
            for (const EnforcementAction& action : actions) {
                co_await _execute(client, action);
                if (!self) {
                    co_return;
                }
            }
            _releaseEvaluatedLegs(evaluatedAt);
            if (_repollRequested) {
                _repollRequested = false;
                const SteadyTime now = _steadyNow();
                if (!_lastRepollAt || now - *_lastRepollAt >= _config.forcedPollSpacing) {
                    _lastRepollAt = now;
                    startDetached(_poll(), "poll");
                }
            }
            if (*missingRules && liveBursts && _client.get() == client.data()) {
                // A burst whose contract rules could not be had is looked at again while it
                // is still visible, not left to expire.
                _debounceTimer = _scheduler->singleShot(
                    _config.rulesRetry, [this] { startDetached(_tick(), "enforcement cycle"); });
            }
        }
    } catch (const std::exception& e) {
        failure = textOf(e);
    } catch (...) {
        failure = kUnknownFailure;
    }
    if (!self) {
        co_return;
    }
    if (failure) {
        _recordError("engineFailed", QStringLiteral("Движок лимитов: "), *failure);
    }
    _ticking = false;
    if (_clearCooldownsAfterCycle) {
        _clearCooldownsAfterCycle = false;
        _lastActionAt.clear();
    }
    if (_rerun) {
        _rerun = false;
        startDetached(_tick(), "enforcement cycle");
    }
}

AccountRuntime::ActionKey AccountRuntime::_keyAndCooldown(const EnforcementAction& action) const {
    if (const auto* reduce = std::get_if<ReducePositionAction>(&action)) {
        return {"reduce:" + reduce->symbol + ":" + std::to_string(reduce->positionIdx),
                _config.reduceCooldown};
    }
    if (const auto* amend = std::get_if<AmendOrderAction>(&action)) {
        return {"order:" + amend->orderId, _config.orderCooldown};
    }
    return {"order:" + std::get<CancelOrderAction>(action).orderId, _config.orderCooldown};
}

QCoro::Task<void> AccountRuntime::_execute(QPointer<ExchangeClient> client,
                                           EnforcementAction action) {
    if (!client || client.data() != _client.get()) {
        // The connection of this cycle was released: nothing more goes through it.
        co_return;
    }
    const ActionKey key = _keyAndCooldown(action);
    const SteadyTime now = _steadyNow();
    _pruneCooldowns(now);
    const auto* reduceAction = std::get_if<ReducePositionAction>(&action);
    std::optional<SteadyTime> blockedUntil;
    if (const auto it = _lastActionAt.find(key.key);
        it != _lastActionAt.end() && now - it->second < key.cooldown) {
        blockedUntil = it->second + key.cooldown;
    }
    if (const auto awaited = _awaitedCuts.find(key.key); awaited != _awaitedCuts.end()) {
        // Until data sent after the cut shows the leg, what the guard holds may still be the
        // size from before it.
        const SteadyTime limit = awaited->second.doneAt + _config.cutAwaitLimit;
        if (now < limit) {
            blockedUntil = std::max(blockedUntil.value_or(limit), limit);
        } else {
            _awaitedCuts.erase(awaited);
        }
    }
    if (blockedUntil) {
        if (reduceAction) {
            _holdLeg(key.key, *reduceAction, *blockedUntil);
        }
        _deferUntil(*blockedUntil);
        co_return;
    }
    _lastActionAt[key.key] = now;
    _cadence.noteEnforcement();
    _rearmPoll();
    _awaitedCuts.erase(key.key);
    // This attempt settles what an earlier one of unknown outcome left open.
    _uncertainCuts.erase(key.key);
    std::optional<Decimal> sizeBefore;
    if (reduceAction) {
        const std::string leg = legKey(reduceAction->symbol, reduceAction->positionIdx);
        for (const Position& p : _positions) {
            if (p.key() == leg) {
                sizeBefore = p.size;
            }
        }
    }

    QPointer<AccountRuntime> self(this);
    const std::uint64_t session = _session;
    const QString symbol = qs(symbolOf(action));
    const QString engineText = qs(messageOf(action));
    std::optional<QString> failure;
    try {
        ActionOutcome outcome = ActionOutcome::failed;
        std::optional<QString> orderId;
        if (const auto* reduce = std::get_if<ReducePositionAction>(&action)) {
            outcome = co_await client->reducePosition(reduce->positionIdx, reduce->qty,
                                                      qs(reduce->side), symbol);
            if (!self) {
                co_return;
            }
            if (outcome == ActionOutcome::done) {
                _tracker().noteReduction(reduce->symbol, reduce->positionIdx, reduce->qty);
                // A poll sent before the cut must not bring back the size from before it.
                _noteChanges(_positionChanges, {legKey(reduce->symbol, reduce->positionIdx)});
                if (sizeBefore) {
                    const Decimal after = *sizeBefore - reduce->qty;
                    _awaitedCuts[key.key] = AwaitedCut{reduce->symbol, reduce->positionIdx,
                                                       after.isPositive() ? after : Decimal(),
                                                       ++_changeCount, _steadyNow()};
                }
                _uncertainCuts.erase(key.key);
            } else if (outcome == ActionOutcome::unknown && sizeBefore) {
                _uncertainCuts[key.key] = UncertainCut{reduce->symbol, reduce->positionIdx,
                                                       *sizeBefore, reduce->qty, ++_changeCount};
            }
        } else if (const auto* amend = std::get_if<AmendOrderAction>(&action)) {
            orderId = qs(amend->orderId);
            outcome = co_await client->amendOrderQty(amend->newQty, *orderId, symbol);
        } else {
            orderId = qs(std::get<CancelOrderAction>(action).orderId);
            outcome = co_await client->cancelOrder(*orderId, symbol);
        }
        if (!self) {
            co_return;
        }
        if (orderId && outcome == ActionOutcome::done) {
            _noteChanges(_orderChanges, {orderId->toStdString()});
        }
        if (outcome == ActionOutcome::unknown &&
            (session != _session || !client || client.data() != _client.get())) {
            // Stopped while the exchange had the request: nothing checks the result now.
            Explanation stopped = explanationOf(action);
            if (!stopped.empty()) {
                stopped.push_back(ExplanationPart{"outcomeStopped", {}});
            }
            _record(EnforcementKind::outcomeUnknown,
                    engineText + QStringLiteral(" — работа остановлена, результат не проверен"),
                    false, symbol, std::nullopt, std::move(stopped));
            co_return;
        }
        if (outcome == ActionOutcome::unknown && reduceAction) {
            // Tried again once the cooldown is over (the same order, for the same quantity).
            const SteadyTime until = _steadyNow() + key.cooldown;
            _holdLeg(key.key, *reduceAction, until);
            _deferUntil(until);
        }
        // Read now: the order check below is a successful request, which clears it.
        const QString reason = _reasonOf(client.data());

        Resolution resolution = Resolution::failed;
        switch (outcome) {
            case ActionOutcome::done:
                resolution = Resolution::done;
                break;
            case ActionOutcome::failed:
                resolution = Resolution::failed;
                break;
            case ActionOutcome::unknown:
                resolution = Resolution::unknown;
                break;
        }
        if (resolution == Resolution::failed && orderId) {
            const bool vanished = co_await _orderVanished(client, *orderId);
            if (!self) {
                co_return;
            }
            if (vanished) {
                resolution = Resolution::raceLost;
            }
        }
        _noteOutcome(resolution);

        EnforcementKind kind = EnforcementKind::error;
        switch (resolution) {
            case Resolution::done:
                kind = journalKindOf(action);
                break;
            case Resolution::failed:
                kind = EnforcementKind::error;
                break;
            case Resolution::unknown:
                kind = EnforcementKind::outcomeUnknown;
                break;
            case Resolution::raceLost:
                kind = EnforcementKind::entryFilledFirst;
                break;
        }
        Explanation explanation = explanationOf(action);
        if (const std::optional<ExplanationPart> outcomeClause = _outcomeClause(resolution, reason);
            outcomeClause && !explanation.empty()) {
            explanation.push_back(*outcomeClause);
        }
        _record(kind, _messageFor(engineText, resolution, reason), resolution != Resolution::failed,
                symbol, std::nullopt, std::move(explanation));
    } catch (const std::exception& e) {
        failure = textOf(e);
    } catch (...) {
        failure = kUnknownFailure;
    }
    if (failure && self) {
        _recordError("actionFailed", symbol + QStringLiteral(": "), *failure, symbol);
    }
}

QCoro::Task<bool> AccountRuntime::_orderVanished(QPointer<ExchangeClient> client, QString orderId) {
    if (!client) {
        co_return false;
    }
    QPointer<AccountRuntime> self(this);
    const std::uint64_t session = _session;
    const std::uint64_t since = _changeCount;
    ++_fetchesInFlight;
    try {
        const Fetched<OpenOrder> orders = co_await client->fetchOpenOrders();
        if (!self) {
            co_return false;
        }
        if (!_isCurrent(client, session)) {
            co_return false;
        }
        _fetchEnded();
        // Last-known orders cannot tell whether the order is gone.
        if (!orders.fresh) {
            co_return false;
        }
        // Not published: the next poll or update does that.
        _applyFetchedOrders(orders.items, since);
        const std::string id = orderId.toStdString();
        co_return std::none_of(orders.items.begin(), orders.items.end(),
                               [&](const OpenOrder& o) { return o.orderId == id; });
    } catch (...) {
        if (self && _isCurrent(client, session)) {
            _fetchEnded();
        }
        co_return false;
    }
}

void AccountRuntime::_pruneCooldowns(SteadyTime now) {
    const auto longest = std::max(_config.reduceCooldown, _config.orderCooldown);
    std::erase_if(_lastActionAt, [&](const auto& entry) { return now - entry.second >= longest; });
    std::erase_if(_awaitedCuts, [&](const auto& entry) {
        return now - entry.second.doneAt >= _config.cutAwaitLimit;
    });
}

void AccountRuntime::_deferUntil(SteadyTime at) {
    if (!_client || _disposed || (_cooldownTimerAt && *_cooldownTimerAt <= at)) {
        return;
    }
    const auto delay = std::chrono::ceil<std::chrono::milliseconds>(at - _steadyNow());
    _cooldownTimerAt = at;
    _cooldownTimer = _scheduler->singleShot(std::max(delay, std::chrono::milliseconds(0)), [this] {
        _cooldownTimer.reset();
        _cooldownTimerAt.reset();
        startDetached(_tick(), "enforcement cycle");
    });
}

void AccountRuntime::_holdLeg(const std::string& key, const ReducePositionAction& reduce,
                              SteadyTime until) {
    _tracker().hold(reduce.symbol, reduce.positionIdx);
    const auto it = _heldLegs.find(key);
    if (it != _heldLegs.end() && it->second.until > until) {
        return;
    }
    _heldLegs[key] = HeldLeg{reduce.symbol, reduce.positionIdx, until};
}

void AccountRuntime::_releaseEvaluatedLegs(SteadyTime evaluatedAt) {
    std::erase_if(_heldLegs, [&](const auto& entry) {
        if (entry.second.until > evaluatedAt) {
            return false;
        }
        _tracker().release(entry.second.symbol, entry.second.positionIdx);
        return true;
    });
}

std::optional<Decimal> AccountRuntime::_legSize(const std::string& symbol, int positionIdx) const {
    const std::string leg = legKey(symbol, positionIdx);
    for (const Position& p : _positions) {
        if (p.key() == leg) {
            return p.size;
        }
    }
    return std::nullopt;
}

void AccountRuntime::_noteFreshPositions(std::optional<std::uint64_t> pollSince) {
    const SteadyTime now = _steadyNow();
    std::erase_if(_awaitedCuts, [&](const auto& entry) {
        const AwaitedCut& cut = entry.second;
        const Decimal size = _legSize(cut.symbol, cut.positionIdx).value_or(Decimal());
        const bool sentAfter = pollSince && *pollSince >= cut.at;
        const bool showsCut = size <= cut.sizeAfter;
        if (!sentAfter && !showsCut) {
            return false;
        }
        std::optional<SteadyTime> next;
        if (showsCut) {
            // The data shows the cut: the leg may be acted on again.
            _lastActionAt.erase(entry.first);
            next = now;
        } else if (const auto last = _lastActionAt.find(entry.first); last != _lastActionAt.end()) {
            // Fresh data says the leg stands above what the cut left (the trader added, or
            // the cut fell short): the ordinary cooldown decides.
            next = std::max(now, last->second + _config.reduceCooldown);
        } else {
            next = now;
        }
        if (const auto held = _heldLegs.find(entry.first); held != _heldLegs.end()) {
            held->second.until = std::min(held->second.until, *next);
            _deferUntil(*next);
        }
        return true;
    });
    std::erase_if(_uncertainCuts, [&](const auto& entry) {
        const UncertainCut& cut = entry.second;
        const Decimal size = _legSize(cut.symbol, cut.positionIdx).value_or(Decimal());
        const bool sentAfter = pollSince && *pollSince >= cut.at;
        if (!sentAfter && !(size < cut.sizeBefore)) {
            return false;
        }
        // What the leg lost since is what the exchange carried out of the cut (at most the
        // cut): that much of the entry is gone already.
        const Decimal decrease = cut.sizeBefore - size;
        if (decrease.isPositive()) {
            _tracker().noteReduction(cut.symbol, cut.positionIdx,
                                     decrease < cut.qty ? decrease : cut.qty);
        }
        return true;
    });
}

void AccountRuntime::_noteOutcome(Resolution resolution) {
    if (resolution == Resolution::unknown || resolution == Resolution::raceLost) {
        _repollRequested = true;
    }
}

QString AccountRuntime::_reasonOf(const ExchangeClient* client) {
    if (client) {
        const std::optional<QString> error = client->lastError();
        if (error) {
            const QString trimmed = error->trimmed();
            if (!trimmed.isEmpty()) {
                return trimmed;
            }
        }
    }
    return QStringLiteral("отказ биржи");
}

QString AccountRuntime::_messageFor(const QString& message, Resolution resolution,
                                    const QString& reason) {
    switch (resolution) {
        case Resolution::done:
            return message;
        case Resolution::failed:
            return message + QStringLiteral(" — не удалось: ") + reason;
        case Resolution::unknown:
            return message + QStringLiteral(" — связь потеряна, результат неизвестен, проверяю: ") +
                   reason;
        case Resolution::raceLost:
            return message +
                   QStringLiteral(" — ордер уже исполнился, дальше работает лимит позиции");
    }
    return message;
}

std::optional<ExplanationPart> AccountRuntime::_outcomeClause(Resolution resolution,
                                                              const QString& reason) {
    switch (resolution) {
        case Resolution::done:
            return std::nullopt;
        case Resolution::failed:
            return ExplanationPart{"outcomeFailed", {{"reason", reason.toStdString()}}};
        case Resolution::unknown:
            return ExplanationPart{"outcomeUnknown", {{"reason", reason.toStdString()}}};
        case Resolution::raceLost:
            return ExplanationPart{"outcomeFilledFirst", {}};
    }
    return std::nullopt;
}

}  // namespace kestrand
