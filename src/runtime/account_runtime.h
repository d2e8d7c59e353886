#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <QCoroTask>
#include <QList>
#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QString>

#include "app_state/account_view.h"
#include "domain/models/enforcement.h"
#include "domain/models/limits.h"
#include "domain/models/open_order.h"
#include "domain/models/position.h"
#include "domain/models/timestamp.h"
#include "domain/ports/enforcement_event.h"
#include "domain/ports/exchange_client.h"
#include "domain/ports/secure_store.h"
#include "runtime/account_picture.h"
#include "runtime/journal/event_journal.h"
#include "runtime/limit_engine_port.h"
#include "runtime/poll_cadence.h"
#include "runtime/runtime_config.h"
#include "runtime/runtime_scheduler.h"

namespace kestrand {

// Supervises one exchange account for as long as it exists: reads its keys from the secret
// store, connects a fresh exchange client per connection, checks that the keys still belong
// to the same exchange account, keeps positions and open orders current from the client's
// streams and a poll every 3 s, feeds the entry tracker, runs the enforcement cycle when
// the picture changes, retries failed connections after 2, 5, 10, 30, then every 60 s, and
// publishes every change as a new AccountView through `onChanged`.
//
// The enforcement cycle: a fixed snapshot goes to the limit engine through its port; each
// action it returns is carried out through the client unless the same order was acted on
// in the last 2 s or the same leg reduced in the last 5 s; every outcome is journalled;
// uncertain outcomes force one extra poll, at most one every 3 s.
//
// Contract:
// - Event-loop thread only; work interleaves only at waits. One cycle runs at a time;
//   requests made during a cycle give exactly one more.
// - Nothing is thrown to callers: failures become journal events of kind `error` and,
//   where they concern the account, its `lastError`.
// - `engine`, `journal` and `secure` (and an injected scheduler) must outlive the runtime.
// - The runtime may be destroyed while its operations wait; they then end without touching
//   it. Call dispose() first to stop the connection cleanly.
// - A stop (dispose, restart, removal of the keys) abandons a connection attempt in flight:
//   nothing that attempt learns afterwards is published.
class AccountRuntime : public QObject {
    Q_OBJECT
public:
    using ChangeCallback = std::function<void(const AccountView&)>;

    struct Params {
        QString id;
        std::optional<QString> accountIdentity;
        ExchangeClientFactory clientFactory;
        RuntimeConfig config;
        LimitEnginePort* engine = nullptr;
        QString exchange;
        bool hasCredentials = false;
        bool isDemo = false;
        EventJournal* journal = nullptr;
        QString label;
        RiskLimits limits;
        ChangeCallback onChanged;
        SecureStore* secure = nullptr;
        // Clock and timers; none: the event loop's timers and the system clock.
        RuntimeScheduler* scheduler = nullptr;
        // The hour (UTC) at which the trading day starts anew.
        int resetHourUtc = 0;
        // The account's day as it was kept: a lockout in it is enforced from the first cycle.
        DayState day;
    };

    // Arguments of updateMeta; absent ones keep their value.
    struct MetaUpdate {
        std::optional<QString> label;
        std::optional<bool> isDemo;
        std::optional<bool> hasCredentials;
        // Of newly saved keys.
        std::optional<QString> apiKeyTail;
        bool restart = false;
    };

    // Builds the first view; nothing starts until start(). Throws std::invalid_argument
    // when engine, journal or secure is missing.
    explicit AccountRuntime(Params params, QObject* parent = nullptr);
    ~AccountRuntime() override;

    // The current view.
    const AccountView& view() const { return _view; }

    // Connects when possible. Does nothing once disposed, while connecting or connected.
    QCoro::Task<void> start();
    // Stops (keeping the current pause reason) and starts again.
    QCoro::Task<void> restart();
    // Taken by reference and copied at once: callers pass braced values, which gcc 12
    // mishandles as by-value coroutine arguments when the caller is itself a coroutine.
    QCoro::Task<void> updateMeta(const MetaUpdate& update);
    // Publishes the new limits and, when connected, runs the enforcement cycle at once.
    // While a lockout lasts the loss limit cannot be loosened or removed nor protection
    // switched off: those parts keep their values and the account says why.
    void applyLimits(RiskLimits limits);
    // The hour (UTC) at which the trading day starts anew; a running lockout keeps its end.
    void setResetHour(int resetHourUtc);
    int resetHour() const { return _resetHourUtc; }
    // Locked out of new entries now by the daily loss limit.
    bool lockedOut() const { return _view.lockedAt(_now()); }
    // Appends older journal events (newest first) behind the view's own; ignored once the
    // account's history was dropped because the keys changed owner.
    void restoreEvents(const QList<EnforcementEvent>& events);
    // Stops for good.
    QCoro::Task<void> dispose();
    // Journals a change of the account's settings (scheduled, applied or withdrawn) and shows
    // it among the account's events.
    void recordChange(EnforcementKind kind, const QString& message, Explanation explanation);
    // Journals an error and shows it as the account's error: the fixed Russian `prefix`
    // followed by `error`, and as the clause `clauseId` with the argument "error" (and
    // "symbol" when given) for the interface.
    void _recordError(const char* clauseId, const QString& prefix, const QString& error,
                      const QString& symbol = QString());
    // Shows why a change was refused as the account's error, without journalling it.
    void _showRefusal(const QString& reason);

    // Inspection (tests, diagnostics).
    bool hasClient() const { return _client != nullptr; }
    ExchangeClient* client() const { return _client.get(); }
    bool isConnecting() const { return _connecting; }
    bool isDisposed() const { return _disposed; }
    bool isStale() const { return _stale; }
    bool isTicking() const { return _ticking; }
    // A poll or another fetch of the account's lists is under way.
    bool isFetching() const { return _polling || _dayFetches > 0 || _picture.fetching(); }
    bool hasPendingRetry() const { return _retryTimer != nullptr; }
    int retryAttempt() const { return _retryAttempt; }
    // Action keys whose cooldown is remembered.
    std::size_t cooldownCount() const { return _picture.cooldownCount(); }
    const RuntimeConfig& config() const { return _config; }

private:
    enum class Resolution { done, failed, unknown, raceLost };
    struct ActionKey {
        std::string key;
        std::chrono::milliseconds cooldown;
    };

    // Lifecycle and data flow.
    void _emit(AccountView view);
    void _publish(const AccountView::Changes& changes);
    void _record(EnforcementKind kind, const QString& message, bool success, const QString& symbol,
                 const std::optional<QString>& error = std::nullopt, Explanation explanation = {});
    void _scheduleRetry();
    void _listen(ExchangeClient* client);
    void _unlisten();
    void _onPositions(const std::vector<Position>& positions);
    void _onOrders(const std::vector<OpenOrder>& orders);
    void _onConnectionState(ConnectionState state);
    void _markSynced(AccountView::Changes& changes);
    void _schedule();
    // The poll timer: armed once per poll with the cadence's interval, and moved when the
    // cadence changes (at once when it speeds up).
    void _armPoll(std::chrono::milliseconds delay);
    void _onPollTimer();
    void _rearmPoll();
    QCoro::Task<void> _poll();
    void _refreshStaleness();
    void _setPauseReason(std::optional<AccountPauseReason> reason);
    QCoro::Task<void> _verifyAccountIdentity(QPointer<ExchangeClient> client,
                                             std::uint64_t session);
    QCoro::Task<void> _dropForeignHistory(QString identity);
    QCoro::Task<void> _releaseClient();
    QCoro::Task<void> _stop(std::optional<AccountPauseReason> reason);
    void _clearAccountState();
    bool _isCurrent(const QPointer<ExchangeClient>& client, std::uint64_t session) const;

    // The trading day: today's result from the realised P&L (asked for when due) and the
    // positions, the lockout's start and end. `fresh`: the positions were just fetched.
    QCoro::Task<void> _updateDay(QPointer<ExchangeClient> client, std::uint64_t session,
                                 bool fresh);
    // After a burst of updates: the day first (a lockout may start), then the cycle.
    QCoro::Task<void> _updateDayThenTick();

    // Enforcement cycle.
    QCoro::Task<void> _tick();
    QCoro::Task<void> _execute(QPointer<ExchangeClient> client, EnforcementAction action);
    QCoro::Task<bool> _orderVanished(QPointer<ExchangeClient> client, QString orderId);
    ActionKey _keyAndCooldown(const EnforcementAction& action) const;
    // A cooldown puts an action off, never drops it: a cycle runs when it ends, and the
    // leg's burst stays visible until a cycle has evaluated it after that.
    void _deferUntil(SteadyTime at);
    // A held leg whose cut's guard ended may be acted on at `at`: a cycle runs then.
    void _wakeAt(std::optional<SteadyTime> at);
    void _noteOutcome(Resolution resolution);
    // `reason`: the client's explanation, taken right after the action (see _reasonOf).
    static QString _messageFor(const QString& message, Resolution resolution,
                               const QString& reason);
    // The clause that `_messageFor` adds, none when the action was done.
    static std::optional<ExplanationPart> _outcomeClause(Resolution resolution,
                                                         const QString& reason);
    static QString _reasonOf(const ExchangeClient* client);

    Timestamp _now() const { return _scheduler->now(); }
    SteadyTime _steadyNow() const { return _scheduler->steadyNow(); }

    QString _id;
    RuntimeConfig _config;
    ChangeCallback _onChanged;
    ExchangeClientFactory _clientFactory;
    SecureStore& _secure;
    LimitEnginePort& _engine;
    EventJournal& _journal;
    RuntimeScheduler* _scheduler;
    AccountView _view;

    std::unique_ptr<ExchangeClient> _client;
    std::vector<QMetaObject::Connection> _listeners;
    std::unique_ptr<RuntimeTimer> _pollTimer;
    // Staleness is looked at every pollInterval, however slowly the account polls.
    std::unique_ptr<RuntimeTimer> _staleTimer;
    std::unique_ptr<RuntimeTimer> _debounceTimer;
    std::unique_ptr<RuntimeTimer> _retryTimer;
    int _retryAttempt = 0;
    bool _connecting = false;
    bool _disposed = false;
    bool _stale = false;
    bool _historyDropped = false;
    // Bumped by every stop: work begun under an older session publishes nothing.
    std::uint64_t _session = 0;
    // The account's legs and orders, entry bursts, cooldowns, cuts in flight and holds.
    AccountPicture _picture;
    // One poll at a time; firings meanwhile give one poll after it.
    bool _polling = false;
    bool _pollQueued = false;
    PollCadence _cadence;
    std::optional<SteadyTime> _lastPollAt;
    SteadyTime _pollDueAt{};
    // The account shows that the exchange stopped this machine's requests.
    bool _haltShown = false;
    // The steady-clock moment of view().lastSyncAt.
    std::optional<SteadyTime> _lastSyncSteady;

    bool _ticking = false;
    bool _rerun = false;
    bool _repollRequested = false;
    std::optional<SteadyTime> _lastRepollAt;
    // The cooldowns of a running cycle survive a reset until the cycle ends.
    bool _clearCooldownsAfterCycle = false;
    std::unique_ptr<RuntimeTimer> _cooldownTimer;
    std::optional<SteadyTime> _cooldownTimerAt;
    int _resetHourUtc = 0;
    int _dayFetches = 0;
    // The last realised P&L learnt, for the day that started at `_realisedDayStart`, when
    // it was asked for and the legs (keys and sizes) it was asked for after.
    std::optional<RealisedPnl> _realised;
    std::optional<Timestamp> _realisedDayStart;
    std::optional<SteadyTime> _realisedAskedAt;
    std::string _realisedLegs;

    // The last error journalled; the same error again is not journalled until something else is.
    std::optional<std::pair<QString, QString>> _lastJournalledError;
};

}  // namespace kestrand
