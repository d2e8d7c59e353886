// AccountRuntime: construction, connection and lifecycle (start, retry, stop, restart).
#include "runtime/account_runtime.h"

#include <stdexcept>
#include <utility>

#include "runtime/account_runtime_detail.h"
#include "support/detached.h"

namespace kestrand {
using namespace runtime_detail;
namespace {

const QString kAccountChangedMessage = QStringLiteral(
    "API keys now point to a different account — previous history, P&L and snapshots were cleared");

}  // namespace

// A missing secure store, engine or journal throws std::invalid_argument, so no runtime exists
// without them; a missing scheduler falls back to the system one. Both clocks given to the picture
// come from that same scheduler, and they capture its pointer rather than `this`. Nothing connects
// here: that waits for start().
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
    , _picture(
          AccountPicture::Timing{.entryWindow = _config.entryWindow,
                                 .reduceCooldown = _config.reduceCooldown,
                                 .orderCooldown = _config.orderCooldown,
                                 .cutAwaitLimit = _config.cutAwaitLimit},
          [scheduler = _scheduler] { return scheduler->now(); },
          [scheduler = _scheduler] { return scheduler->steadyNow(); })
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
    _view.daily.state = std::move(params.day);
    // An hour that isValidResetHour() refuses becomes 0.
    _resetHourUtc = isValidResetHour(params.resetHourUtc) ? params.resetHourUtc : 0;
}

// A destructor cannot await, so the client is disposed of without the timed disconnect that
// _releaseClient() performs. Listeners and timers go first, because their callbacks hold a raw
// `this`.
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

// Tells a coroutine, after a wait, whether its attempt still counts. The client must be alive,
// still be the one held here, and no _stop() may have raised the session meanwhile: an attempt
// begun in session 3 is stale once the session is 4.
bool AccountRuntime::_isCurrent(const QPointer<ExchangeClient>& client,
                                std::uint64_t session) const {
    return client && client.data() == _client.get() && session == _session;
}

// Does nothing when disposed, already connecting or already holding a client, so repeated calls
// are harmless. Every wait is followed by a check that the runtime exists and the session is
// unchanged, because a stop or destruction can happen during any of them.
QCoro::Task<void> AccountRuntime::start() {
    if (_disposed || _connecting) {
        co_return;
    }
    // This call takes the place of a pending retry.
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
    // When the session has moved on, the early returns below leave `_connecting` alone: _stop()
    // has already cleared it, and it may by then belong to a newer start().
    const std::uint64_t session = _session;
    QPointer<AccountRuntime> self(this);
    QPointer<ExchangeClient> client;
    // Carries the failure out of the handlers, since C++ does not allow co_await inside a catch
    // block and the cleanup has to wait for the client's release.
    std::optional<QString> failure;
    try {
        AccountView::Changes connecting;
        connecting.connection = ConnectionState::connecting;
        connecting.clearError = true;
        _publish(connecting);

        // The keys are read on each attempt, so a restart picks up newly stored ones.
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
        // One missing key is enough to give up. No retry is scheduled: with hasCredentials now
        // false, later starts stop at the early check until updateMeta() reports keys again.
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

        // No factory and a factory returning null end alike: the throw leads to the common failure
        // path, which schedules a retry.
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
        // Done before the first poll, so that another account's history is purged before polled
        // data of the new one comes in.
        co_await _verifyAccountIdentity(client, session);
        if (!self || !_isCurrent(client, session)) {
            co_return;
        }

        AccountView::Changes connected;
        // Takes the client's present state instead of assuming `connected`, as the stream may have
        // changed while the identity was being fetched.
        connected.connection = client->connectionState();
        connected.clearPausedBy = true;
        connected.clearError = true;
        _publish(connected);
        _lastJournalledError.reset();
        _retryAttempt = 0;
        // Reset first, then told the stream's health, and only then asked for the interval, so the
        // timer is armed from the new connection's state.
        _cadence.reset();
        _cadence.setStreamHealthy(client->connectionState() == ConnectionState::connected);
        _lastPollAt = _steadyNow();
        _armPoll(_cadence.interval());
        _staleTimer = _scheduler->periodic(_config.pollInterval, [this] { _refreshStaleness(); });
        // The first poll runs right away instead of one interval later, and start() does not wait
        // for it.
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
        // The client's own error text, when it has one, replaces the exception's. It must be read
        // before _releaseClient() takes the client away.
        if (_client) {
            const std::optional<QString> clientError = _client->lastError();
            if (clientError && !clientError->isEmpty()) {
                reason = *clientError;
            }
        }
        _recordError("connectFailed", QStringLiteral("Подключение не удалось: "), reason);
        co_await _releaseClient();
        // The release may last up to the disconnect timeout, long enough for a stop to take over;
        // that stop then publishes the state, and no retry may be scheduled.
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
    // The delay is taken before the count goes up: the first retry waits retryDelay(0), the second
    // retryDelay(1). A successful connection or a stop sets the count back to 0.
    const std::chrono::milliseconds delay = _config.retryDelay(_retryAttempt);
    ++_retryAttempt;
    _retryTimer = _scheduler->singleShot(delay, [this] {
        _retryTimer.reset();
        startDetached(start(), "connect");
    });
}

void AccountRuntime::_listen(ExchangeClient* client) {
    // Drops earlier connections first, so a signal is not handled twice.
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

// Passes the client's state on to the view and to the polling cadence, then rearms the poll
// because its interval depends on the stream's health. Exceptions are caught here since Qt does
// not support throwing out of a slot.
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

void AccountRuntime::_setPauseReason(std::optional<AccountPauseReason> reason) {
    // An unchanged reason publishes nothing. Clearing the reason also clears the error shown.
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
        // A failed fetch counts as an unknown identity, and an unknown or empty one changes
        // nothing: history is dropped only on a definite, different answer. With "A" stored, the
        // answer "B" drops it; with nothing stored, "B" is simply adopted.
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
    // The running cycle may still act on the cooldowns' keys.
    _clearCooldownsAfterCycle = _clearCooldownsAfterCycle || _ticking;
    // During a cycle the picture keeps its cooldowns, and the flag above records that they are
    // still to be cleared. The flag is OR-ed so that a second call cannot lose an earlier mark.
    _picture.clear(_ticking);
    _cooldownTimer.reset();
    _cooldownTimerAt.reset();
    _stale = false;
    _repollRequested = false;
    _lastRepollAt.reset();
    _polling = false;
    _pollQueued = false;
}

QCoro::Task<void> AccountRuntime::_dropForeignHistory(QString identity) {
    QPointer<AccountRuntime> self(this);
    _historyDropped = true;
    _clearAccountState();
    // The purge ends before the account change is recorded; in the other order it could remove
    // that record too.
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
    // Moving the client out before the wait makes `_client` null at once: _isCurrent() fails for
    // the old client, and start() is free to create another.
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
    // With overlapping stops, say sessions 5 and 6, only the later one publishes.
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
    // Passes the present pause reason on so that it survives the stop; start() clears it once
    // connected.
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
    // Lost keys take precedence over a restart requested in the same update.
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

// While a lockout runs, holdDuringLockout() decides which limits remain in force, and the refusal
// text is published as the last error.
void AccountRuntime::applyLimits(RiskLimits limits) {
    std::optional<QString> refusal;
    const bool locked = _view.lockedAt(_now());
    if (const auto lockout = _view.daily.state.lockout; locked && lockout) {
        LockoutHold hold = holdDuringLockout(_view.limits, limits);
        if (hold.held) {
            limits = std::move(hold.limits);
            refusal = QString::fromStdString(lockoutRefusalText(lockout->until));
        }
    }
    if (!(limits == _view.limits)) {
        // Must come before the publish, while the view still holds the old limits. `switched` is
        // true when either side is unconfigured: going from none to some counts, changing one
        // configured set for another does not.
        _picture.limitsChanged(!limits.isConfigured() || !_view.limits.isConfigured());
    }
    AccountView::Changes changes;
    changes.limits = std::move(limits);
    changes.lastError = refusal;
    _publish(changes);
    // Runs a cycle at once so the new limits need not wait for the next poll; without a client
    // there is none to run.
    if (_client) {
        startDetached(_tick(), "enforcement cycle");
    }
}

QCoro::Task<void> AccountRuntime::dispose() {
    // Set before the wait, so neither start() nor _scheduleRetry() can begin a new connection
    // during the stop.
    _disposed = true;
    co_await _stop(std::nullopt);
}

}  // namespace kestrand
