#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include <QCoroTask>
#include <QHash>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include "app_state/account_commands.h"
#include "app_state/account_view.h"
#include "domain/models/limits.h"
#include "domain/models/timestamp.h"
#include "domain/ports/append_only_log.h"
#include "domain/ports/exchange_client.h"
#include "domain/ports/secure_store.h"
#include "domain/ports/settings_store.h"
#include "runtime/account_runtime.h"
#include "runtime/journal/event_journal.h"
#include "runtime/limit_engine_port.h"
#include "runtime/runtime_config.h"
#include "runtime/runtime_scheduler.h"
#include "runtime/streak_tracker.h"

namespace kestrand {

// Settings key of the stored account list.
inline QString accountsSettingsKey() {
    return QStringLiteral("accounts");
}

// Settings key of the delay for loosening changes and the changes waiting for it.
inline QString changeScheduleSettingsKey() {
    return QStringLiteral("changeDelay");
}

// The persisted description of one account, as stored under "accounts".
struct AccountRecord {
    QString id;
    QString exchange = QStringLiteral("Bybit");
    QString label = QStringLiteral("Аккаунт");
    bool isDemo = true;
    bool hasCredentials = false;
    RiskLimits limits;
    std::optional<QString> accountIdentity;
    // The trading day's baseline and a lockout, kept across restarts.
    DayState day;

    static AccountRecord of(const AccountView& view);
    friend bool operator==(const AccountRecord&, const AccountRecord&) = default;
};

// What reading the stored "accounts" text gave.
struct AccountRecordsReading {
    QList<AccountRecord> records;  // readable records, stored order, duplicates included
    // The exact texts that could not be read: the whole value when it is not a JSON array,
    // else each array element that is an object with a member of the wrong type.
    QStringList unreadable;
    bool wholeValueUnreadable = false;
};

// Reads the text stored under "accounts". Elements that are not objects are skipped.
AccountRecordsReading readAccountRecords(const std::optional<QString>& stored);
// The compact JSON text of a record list, in the stored form.
QString encodeAccountRecords(const QList<AccountRecord>& records);

// The one owner of the user's exchange accounts: loads the stored records, runs one
// AccountRuntime per account, publishes the list of views (each with its streak banner)
// and carries out the account commands, storing the list after every change. Owns the
// enforcement journal and the streak tracker. Event-loop thread only.
//
// Stored text that cannot be read is never written over: before the first write it is set
// aside under "accounts.unreadable." + the UTC time (see the source for the details), and
// every readable record is loaded.
class AccountsNotifier : public QObject, public AccountCommands {
    Q_OBJECT
public:
    struct Dependencies {
        SettingsStore* settings = nullptr;
        SecureStore* secure = nullptr;
        ExchangeClientFactory clientFactory;
        LimitEnginePort* engine = nullptr;
        RuntimeConfig config;
        AppendOnlyLog* enforcementLog = nullptr;
        // Streak days and new account ids; none: the system clock.
        std::function<Timestamp()> clock;
        // The runtimes' timers and clock; none: the event loop's.
        RuntimeScheduler* scheduler = nullptr;
        // False: manage the stored accounts only (command-line tools). No runtime is started
        // or reconnected, nothing goes to the exchange and the journal is not read.
        bool connect = true;
        // The hour (UTC) at which trading days start anew; the longest change delay waits for it.
        int resetHourUtc = 0;
    };

    // Creates nothing yet; build() loads. Throws std::invalid_argument when a dependency is
    // missing. The dependencies must outlive the notifier.
    explicit AccountsNotifier(Dependencies deps, QObject* parent = nullptr);
    ~AccountsNotifier() override;

    // Loads the records, creates their runtimes, starts restoring history and returns the
    // first published list. The runtimes are started from the event loop right after, so
    // the caller holds the first list before any change arrives. Call once.
    AccountViews build();
    // The hour (UTC) at which trading days start anew, for every account.
    void setResetHour(int resetHourUtc);
    // The published list.
    const AccountViews& accounts() const { return _published; }
    bool isBuilt() const { return _built; }

    // Fills the runtimes' event lists from the journal, then rotates it.
    QCoro::Task<void> restoreHistory();
    // Tear-down: stops every runtime without waiting; publish, persist and restoreHistory
    // do nothing afterwards. Idempotent.
    void dispose();
    bool isDisposed() const { return _disposed; }
    // Tear-down that waits until every runtime has stopped and the journal has written
    // what it was given (headless guard shut-down).
    QCoro::Task<void> disposeAndWait();

    QCoro::Task<QString> addAccount(QString exchange, QString label) override;
    QCoro::Task<void> removeAccount(QString id) override;
    QCoro::Task<void> renameAccount(QString id, QString label) override;
    QCoro::Task<void> reorderAccounts(QStringList ids) override;
    QCoro::Task<void> saveCredentials(QString id, QString apiKey, QString apiSecret,
                                      bool isDemo) override;
    QCoro::Task<void> clearCredentials(QString id) override;
    QCoro::Task<void> reconnect(QString id) override;
    QCoro::Task<void> updateLimits(QString id, RiskLimits limits) override;
    QCoro::Task<void> setChangeDelay(ChangeDelay delay) override;
    QCoro::Task<void> cancelPendingChange(QString id, std::optional<ChangeField> field) override;

    // The delay in force and every pending change (the delay's own under an empty id).
    const ChangeSchedule& changeSchedule() const { return _schedule; }
    // Carries out the changes whose time has come (also done by the store's own timer).
    QCoro::Task<void> applyDueChanges();

    // Inspection (tests, tools).
    AccountRuntime* runtime(const QString& id) const;
    QStringList order() const { return _order; }
    EventJournal& journal() { return *_journal; }
    StreakTracker& streaks() { return *_streaks; }

Q_SIGNALS:
    // Every publish, with the new list.
    void accountsChanged(const kestrand::AccountViews& accounts);
    // The delay or the pending delay choice changed.
    void changeScheduleChanged();

private:
    // True, with the reason shown on the account, while its lockout forbids the change.
    bool _refusedByLockout(const QString& id);
    QList<AccountRecord> _loadRecords();
    AccountRuntime* _createRuntime(const AccountRecord& record);
    QString _newAccountId();
    AccountViews _views();
    void _publish();
    QCoro::Task<void> _persist();
    QCoro::Task<void> _writeRecords();
    QCoro::Task<void> _setAsideUnreadable();
    QCoro::Task<void> _deleteSecrets(QString id);
    void _onRuntimeChanged(const AccountView& view);
    Timestamp _now() const;
    QCoro::Task<void> _removeNow(QString id);
    QCoro::Task<void> _clearKeysNow(QString id);
    // Whether deleting the account's keys (or the account) would weaken its protection.
    bool _removalLoosens(const QString& id) const;
    void _loadSchedule();
    QCoro::Task<void> _persistSchedule();
    void _armDueTimer();
    // Journals a change of an account (through its runtime, so its event list shows it) or,
    // for the delay, of the profile.
    void _journalChange(EnforcementKind kind, const PendingChange& change,
                        const std::string& from = {});

    ChangeSchedule _schedule;
    std::unique_ptr<RuntimeTimer> _dueTimer;

    std::map<QString, std::unique_ptr<AccountRuntime>> _runtimes;
    // Runtimes of a torn-down store, kept until it goes (they must not outlive the journal).
    std::vector<std::unique_ptr<AccountRuntime>> _retired;
    QStringList _order;
    bool _disposed = false;
    bool _built = false;
    SettingsStore& _settings;
    SecureStore& _secure;
    ExchangeClientFactory _clientFactory;
    LimitEnginePort& _engine;
    RuntimeConfig _config;
    std::unique_ptr<EventJournal> _journal;
    std::unique_ptr<StreakTracker> _streaks;
    std::uint64_t _idCounter = 0;
    QHash<QString, std::optional<QString>> _identities;
    // The day state last stored per account: a change is stored.
    QHash<QString, DayState> _days;
    int _resetHourUtc = 0;

    AppendOnlyLog& _log;
    std::function<Timestamp()> _clock;
    RuntimeScheduler* _scheduler = nullptr;
    bool _connect = true;
    AccountViews _published;
    // Unreadable stored texts not yet set aside; set aside before the first write.
    QStringList _unreadable;
};

}  // namespace kestrand
