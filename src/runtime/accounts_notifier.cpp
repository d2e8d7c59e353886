/*
 * Keeps the account list: loads it from the settings store, gives each account a runtime, and
 * publishes and stores the list as it changes. build() reads the schedule and the records, then
 * queues the start of the runtimes, which report back through _onRuntimeChanged. Edits that loosen
 * protection can be held in _schedule until a timer passes them to applyDueChanges. An account, or
 * the notifier itself, can go while a coroutine waits, which is why runtimes are looked up again
 * and a QPointer is checked after waits. Runtimes must be destroyed before the journal they write
 * to.
 */
#include "runtime/accounts_notifier.h"

#include <algorithm>
#include <exception>
#include <stdexcept>
#include <utility>

#include <QPointer>
#include <QSet>

#include <nlohmann/json.hpp>

#include "support/detached.h"
#include "support/dev_log.h"
#include "support/iso_time.h"

namespace kestrand {
namespace {

using Json = nlohmann::ordered_json;

// A member that is missing or null counts as absent.
const Json* memberOf(const Json& object, const char* name) {
    const auto it = object.find(name);
    return it == object.end() || it->is_null() ? nullptr : &*it;
}

// Whether every ceiling present in a stored limits object reads as an amount: one that does
// not would otherwise quietly become "no ceiling", and the next write would lose it.
bool ceilingsReadable(const Json& limits) {
    for (const char* name : {"maxPositionValue", "maxEntryValue"}) {
        const Json* ceiling = memberOf(limits, name);
        if (ceiling == nullptr) {
            continue;
        }
        // A ceiling may be stored as a string or as a number. A number is checked through its JSON
        // text, so 250 is parsed as "250"; a boolean, array or object fails the check.
        if (ceiling->is_string()) {
            if (!Decimal::parse(ceiling->get_ref<const std::string&>())) {
                return false;
            }
        } else if (!ceiling->is_number() || !Decimal::parse(ceiling->dump())) {
            return false;
        }
    }
    return true;
}

// One stored object; none when a present member has the wrong type or unreadable limits.
std::optional<AccountRecord> readRecord(const Json& object) {
    // Only the id is required. Another member that is absent leaves the record's default in place,
    // while one of the wrong type rejects the whole object, so the caller can keep its text
    // instead of loading half an account.
    AccountRecord record;
    const Json* id = memberOf(object, "id");
    if (id == nullptr || !id->is_string()) {
        return std::nullopt;
    }
    record.id = QString::fromStdString(id->get<std::string>());
    // Pointers to members let both strings share one type check; the flags below work the same
    // way.
    for (const auto& [name, field] : {std::pair{"exchange", &AccountRecord::exchange},
                                      std::pair{"label", &AccountRecord::label}}) {
        if (const Json* text = memberOf(object, name)) {
            if (!text->is_string()) {
                return std::nullopt;
            }
            record.*field = QString::fromStdString(text->get<std::string>());
        }
    }
    for (const auto& [name, field] :
         {std::pair{"isDemo", &AccountRecord::isDemo},
          std::pair{"hasCredentials", &AccountRecord::hasCredentials}}) {
        if (const Json* flag = memberOf(object, name)) {
            if (!flag->is_boolean()) {
                return std::nullopt;
            }
            record.*field = flag->get<bool>();
        }
    }
    if (const Json* limits = memberOf(object, "limits")) {
        if (!limits->is_object() || !ceilingsReadable(*limits)) {
            return std::nullopt;
        }
        auto read = RiskLimits::fromJson(*limits);
        if (!read) {
            return std::nullopt;
        }
        record.limits = std::move(*read);
    }
    if (const Json* identity = memberOf(object, "accountIdentity")) {
        if (!identity->is_string()) {
            return std::nullopt;
        }
        record.accountIdentity = QString::fromStdString(identity->get<std::string>());
    }
    if (const Json* day = memberOf(object, "day")) {
        // A damaged day state loses only itself: the account is read all the same.
        record.day = DayState::fromJson(*day);
    }
    return record;
}

QString errorText(const std::exception& e) {
    return QString::fromUtf8(e.what());
}

}  // namespace

// The view is the source for what gets stored: the list is written from the runtimes' current
// views, so a field added to the record must be copied here as well or the next write loses it.
AccountRecord AccountRecord::of(const AccountView& view) {
    AccountRecord record;
    record.id = view.id;
    record.exchange = view.exchange;
    record.label = view.label;
    record.isDemo = view.isDemo;
    record.hasCredentials = view.hasCredentials;
    record.limits = view.limits;
    record.accountIdentity = view.accountIdentity;
    record.day = view.daily.state;
    return record;
}

AccountRecordsReading readAccountRecords(const std::optional<QString>& stored) {
    AccountRecordsReading reading;
    // No stored value, or a blank one, is an ordinary empty list and is not reported as
    // unreadable.
    if (!stored || stored->trimmed().isEmpty()) {
        return reading;
    }
    const QByteArray utf8 = stored->toUtf8();
    const Json json = Json::parse(utf8.constData(), utf8.constData() + utf8.size(), nullptr,
                                  /*allow_exceptions=*/false);
    // With exceptions off, a syntax error comes back as a discarded value. Text that parses but is
    // not an array is treated the same way: the whole string is kept as unreadable.
    if (json.is_discarded() || !json.is_array()) {
        reading.wholeValueUnreadable = true;
        reading.unreadable.append(*stored);
        return reading;
    }
    for (const Json& element : json) {
        if (!element.is_object()) {
            continue;
        }
        if (auto record = readRecord(element)) {
            reading.records.append(std::move(*record));
        } else {
            // One bad object does not stop the others: of three objects where the second has a
            // numeric label, the first and third load and the second is kept as text.
            reading.unreadable.append(QString::fromStdString(element.dump()));
        }
    }
    return reading;
}

QString encodeAccountRecords(const QList<AccountRecord>& records) {
    Json list = Json::array();
    for (const AccountRecord& record : records) {
        Json object = Json::object();
        object["id"] = record.id.toStdString();
        object["exchange"] = record.exchange.toStdString();
        object["label"] = record.label.toStdString();
        object["isDemo"] = record.isDemo;
        object["hasCredentials"] = record.hasCredentials;
        object["limits"] = record.limits.toJson();
        if (record.accountIdentity) {
            object["accountIdentity"] = record.accountIdentity->toStdString();
        }
        // A day with neither baseline nor lockout is left out; reading the record back then leaves
        // its default day state, as no "day" member is found.
        if (record.day.baseline || record.day.lockout) {
            object["day"] = record.day.toJson();
        }
        list.push_back(std::move(object));
    }
    return QString::fromStdString(list.dump());
}

// A required dependency that is null throws from the initialiser list, before a reference is bound
// to it. The clock and the scheduler are optional: the clock falls back to nowTimestamp here, the
// scheduler to the system one where the timer is armed.
AccountsNotifier::AccountsNotifier(Dependencies deps, QObject* parent)
    : QObject(parent)
    , _settings(deps.settings
                    ? *deps.settings
                    : throw std::invalid_argument("AccountsNotifier: settings store missing"))
    , _secure(deps.secure ? *deps.secure
                          : throw std::invalid_argument("AccountsNotifier: secret store missing"))
    , _clientFactory(std::move(deps.clientFactory))
    , _engine(deps.engine ? *deps.engine
                          : throw std::invalid_argument("AccountsNotifier: engine missing"))
    , _config(deps.config)
    , _log(deps.enforcementLog
               ? *deps.enforcementLog
               : throw std::invalid_argument("AccountsNotifier: enforcement log missing"))
    , _clock(deps.clock ? std::move(deps.clock) : std::function<Timestamp()>(&nowTimestamp))
    , _scheduler(deps.scheduler)
    , _connect(deps.connect) {
    // An hour out of range becomes 0 here, whereas setResetHour ignores such a value and keeps the
    // hour in force.
    _resetHourUtc = isValidResetHour(deps.resetHourUtc) ? deps.resetHourUtc : 0;
    _journal = std::make_unique<EventJournal>(_log, _config.journalConfig());
    _streaks = std::make_unique<StreakTracker>(_settings, _clock);
}

AccountsNotifier::~AccountsNotifier() {
    dispose();
    // Runtimes first: they use the journal, which goes with this object.
    _retired.clear();
    _runtimes.clear();
}

Timestamp AccountsNotifier::_now() const {
    return _clock();
}

AccountViews AccountsNotifier::build() {
    // Later calls return the last published list and neither load nor start anything again.
    if (_built) {
        return _published;
    }
    _built = true;
    _loadSchedule();
    for (const AccountRecord& record : _loadRecords()) {
        // When an id occurs twice, the first record wins. _loadRecords has by then kept the stored
        // text, so the second is still on hand when the list is next written.
        if (_runtimes.count(record.id) != 0) {
            continue;
        }
        _createRuntime(record);
        _order.append(record.id);
    }
    _published = _views();
    _armDueTimer();
    if (!_connect) {
        // Command-line tools apply due changes themselves, waiting for the writes.
        return _published;
    }
    // A change that fell due while nothing ran applies before any runtime starts: its
    // synchronous part runs here, the writes follow.
    startDetached(applyDueChanges(), "AccountsStore: applyDueChanges");
    // Taken again because due changes may just have altered limits or removed accounts, and the
    // list made above would still show them as before.
    _published = _views();
    startDetached(restoreHistory(), "AccountsStore: restoreHistory");
    // Started from the loop, so the caller holds the first list before any change arrives.
    QMetaObject::invokeMethod(
        this,
        [this] {
            // The queued call can run after dispose(). Destroying the notifier drops the call, as
            // it is the context object, but disposal alone does not, hence the check.
            if (_disposed) {
                return;
            }
            for (const QString& id : std::as_const(_order)) {
                if (AccountRuntime* r = runtime(id)) {
                    startDetached(r->start(), "AccountsStore: start");
                }
            }
        },
        Qt::QueuedConnection);
    return _published;
}

QList<AccountRecord> AccountsNotifier::_loadRecords() {
    const std::optional<QString> stored = _settings.getString(accountsSettingsKey());
    AccountRecordsReading reading = readAccountRecords(stored);
    QSet<QString> seen;
    bool duplicates = false;
    for (const AccountRecord& record : std::as_const(reading.records)) {
        duplicates = duplicates || seen.contains(record.id);
        seen.insert(record.id);
    }
    // Dereferencing the stored text is valid in this branch: without a stored value the reading
    // has no records and no unreadable parts, so neither condition can hold.
    if (!reading.unreadable.isEmpty() || duplicates) {
        // The next write of the list would drop what could not be loaded: keep the text.
        _unreadable.append(*stored);
        devLog(QStringLiteral("AccountsStore: в \"accounts\" ") +
               (reading.wholeValueUnreadable
                    ? QStringLiteral("нечитаемый текст, аккаунты не загружены")
                    : QString::number(reading.unreadable.size()) +
                          QStringLiteral(" нечитаемых записей, загружено ") +
                          QString::number(reading.records.size())) +
               (duplicates ? QStringLiteral(", есть повторы id") : QString()) +
               QStringLiteral("; прежний текст будет сохранён под \"accounts.unreadable.*\""));
    }
    return reading.records;
}

AccountRuntime* AccountsNotifier::_createRuntime(const AccountRecord& record) {
    // The identity here and the day state below are remembered as already stored.
    // _onRuntimeChanged compares against them, so a runtime that merely reports what it was given
    // causes no write.
    _identities.insert(record.id, record.accountIdentity);
    AccountRuntime::Params p;
    p.id = record.id;
    p.accountIdentity = record.accountIdentity;
    p.clientFactory = _clientFactory;
    p.config = _config;
    p.engine = &_engine;
    p.exchange = record.exchange;
    p.hasCredentials = record.hasCredentials;
    p.isDemo = record.isDemo;
    p.journal = _journal.get();
    p.label = record.label;
    p.limits = record.limits;
    p.onChanged = [this](const AccountView& view) { _onRuntimeChanged(view); };
    p.secure = &_secure;
    p.scheduler = _scheduler;
    p.resetHourUtc = _resetHourUtc;
    p.day = record.day;
    _days.insert(record.id, record.day);
    auto runtime = std::make_unique<AccountRuntime>(std::move(p));
    AccountRuntime* raw = runtime.get();
    // An existing runtime under this id would be destroyed by the assignment, so callers make sure
    // the id is free: build() skips known ids and addAccount takes a new one.
    _runtimes[record.id] = std::move(runtime);
    return raw;
}

AccountRuntime* AccountsNotifier::runtime(const QString& id) const {
    const auto it = _runtimes.find(id);
    return it == _runtimes.end() ? nullptr : it->second.get();
}

QString AccountsNotifier::_newAccountId() {
    const auto micros = _now().time_since_epoch().count();
    const QString prefix = QStringLiteral("acc_") + QString::number(micros) + QLatin1Char('_');
    // The counter moves on even when an id is taken. With a clock count of 1700 and the counter at
    // 4, the id is acc_1700_4; if that exists, acc_1700_5 is tried next. Two accounts added at the
    // same clock reading therefore still differ.
    QString id = prefix + QString::number(_idCounter++);
    while (_runtimes.count(id) != 0) {
        id = prefix + QString::number(_idCounter++);
    }
    return id;
}

// Views are rebuilt in _order from the runtimes, then given what the runtimes do not supply here:
// the streak banner and the pending changes. Each call also feeds the views to _streaks, so this
// is more than a read.
AccountViews AccountsNotifier::_views() {
    AccountViews views;
    views.reserve(_order.size());
    for (const QString& id : std::as_const(_order)) {
        const AccountRuntime* r = runtime(id);
        if (r == nullptr) {
            continue;
        }
        AccountView view = r->view();
        if (auto banner = _streaks->update(view)) {
            view.streak = std::move(banner);
        }
        const std::string accountId = id.toStdString();
        // Changes are matched by account id. The pending change of the delay carries an empty id,
        // so it belongs to no account's view and is announced by changeScheduleChanged instead.
        for (const PendingChange& change : _schedule.pending) {
            if (change.accountId == accountId) {
                view.pendingChanges.push_back(change);
            }
        }
        views.append(std::move(view));
    }
    return views;
}

void AccountsNotifier::_publish() {
    // Disposal empties _order, so a late call would otherwise replace the published list with an
    // empty one and announce it.
    if (_disposed) {
        return;
    }
    _published = _views();
    Q_EMIT accountsChanged(_published);
}

QCoro::Task<void> AccountsNotifier::_persist() {
    // After disposal _views() finds no accounts, and writing then would overwrite the stored list
    // with an empty array. disposeAndWait sets _disposed early but still has its runtimes, so it
    // calls _writeRecords directly.
    if (_disposed) {
        co_return;
    }
    co_await _writeRecords();
}

QCoro::Task<void> AccountsNotifier::_writeRecords() {
    QList<AccountRecord> records;
    for (const AccountView& view : _views()) {
        records.append(AccountRecord::of(view));
    }
    // The text is made before the first wait, so it holds the accounts as they were at the call,
    // whatever changes while the writes are queued.
    const QString text = encodeAccountRecords(records);
    // Taken before the first wait, so the set-aside write is queued ahead of the list.
    QPointer<AccountsNotifier> self(this);
    SettingsStore& settings = _settings;
    try {
        co_await _setAsideUnreadable();
        if (!self) {
            co_return;
        }
        co_await settings.setString(accountsSettingsKey(), text);
    } catch (const std::exception&) {
        // The settings store reports its own failures.
    }
}

QCoro::Task<void> AccountsNotifier::_setAsideUnreadable() {
    if (_unreadable.isEmpty()) {
        co_return;
    }
    // The member is emptied before the wait. A second write of the list that begins meanwhile
    // finds nothing here and does not store another copy.
    const QString text = _unreadable.takeFirst();
    _unreadable.clear();
    // The time in the key keeps texts set aside on different occasions apart, so a later one does
    // not replace an earlier one.
    const QString key =
        accountsSettingsKey() + QStringLiteral(".unreadable.") + formatIsoUtc(_now());
    devLog(QStringLiteral("AccountsStore: прежний текст \"accounts\" сохранён под ключом ") + key);
    co_await _settings.setString(key, text);
}

QCoro::Task<void> AccountsNotifier::_deleteSecrets(QString id) {
    const QStringList keys{apiKeyKey(id), apiSecretKey(id)};
    // Each key has its own try block, so a failure to remove the first does not keep the second
    // from being removed.
    for (const QString& key : keys) {
        try {
            co_await _secure.remove(key);
        } catch (const std::exception&) {
            // A leftover secret is harmless without its account.
        }
    }
}

void AccountsNotifier::_onRuntimeChanged(const AccountView& view) {
    // _removeNow takes a runtime out of the map before stopping it, so whatever the runtime
    // reports while it stops ends here and cannot bring the account back into the list.
    if (_disposed || _runtimes.count(view.id) == 0) {
        return;
    }
    _publish();
    const auto known = _identities.constFind(view.id);
    const auto day = _days.constFind(view.id);
    const bool identityChanged = known == _identities.constEnd() || *known != view.accountIdentity;
    const bool dayChanged = day == _days.constEnd() || !(*day == view.daily.state);
    // Runtimes report far more often than the stored fields change: a new price or equity is only
    // published, while a new identity or day state is also written. The remembered values are
    // updated before the write starts, so the next report with the same values does not start
    // another.
    if (identityChanged || dayChanged) {
        _identities.insert(view.id, view.accountIdentity);
        _days.insert(view.id, view.daily.state);
        startDetached(_persist(), "AccountsStore: persist");
    }
}

QCoro::Task<QString> AccountsNotifier::addAccount(QString exchange, QString label) {
    AccountRecord record;
    record.id = _newAccountId();
    record.exchange = std::move(exchange);
    record.label = std::move(label);
    record.isDemo = true;
    record.hasCredentials = false;
    const QString id = record.id;
    AccountRuntime* created = _createRuntime(record);
    _order.append(id);
    _publish();
    QPointer<AccountsNotifier> self(this);
    co_await _persist();
    // The account may have been removed during the write. Only the runtime still registered under
    // the id, and the same one that was created above, is started.
    if (self && _connect && runtime(id) == created) {
        startDetached(created->start(), "AccountsStore: start");
    }
    co_return id;
}

void AccountsNotifier::setResetHour(int resetHourUtc) {
    if (!isValidResetHour(resetHourUtc)) {
        return;
    }
    // Later requests use the new hour; changes already in _schedule are not recalculated here and
    // keep the due time they were given.
    _resetHourUtc = resetHourUtc;
    for (auto& [id, r] : _runtimes) {
        r->setResetHour(resetHourUtc);
    }
}

bool AccountsNotifier::_refusedByLockout(const QString& id) {
    AccountRuntime* r = runtime(id);
    if (r == nullptr || !r->lockedOut()) {
        return false;
    }
    // The refusal text needs the lockout's end, so it is shown only when the state holds one; the
    // answer is true either way, and callers must stop on it.
    if (const auto& lockout = r->view().daily.state.lockout) {
        r->_showRefusal(QString::fromStdString(lockoutRefusalText(lockout->until)));
    }
    return true;
}

QCoro::Task<void> AccountsNotifier::removeAccount(QString id) {
    if (runtime(id) == nullptr) {
        co_return;
    }
    if (_removalLoosens(id)) {
        // An empty result means nothing was scheduled, and the removal then goes ahead at once
        // below. A scheduled one leaves the account running until applyDueChanges takes it up.
        if (auto pending = _schedule.requestRemoval(id.toStdString(), ChangeField::account, _now(),
                                                    _resetHourUtc)) {
            _journalChange(EnforcementKind::changeScheduled, *pending);
            _armDueTimer();
            _publish();
            co_await _persistSchedule();
            co_return;
        }
    }
    co_await _removeNow(std::move(id));
}

QCoro::Task<void> AccountsNotifier::_removeNow(QString id) {
    auto it = _runtimes.find(id);
    if (it == _runtimes.end() || _refusedByLockout(id)) {
        co_return;
    }
    // The runtime is moved out of the map before the first wait. From then on runtime(id) finds
    // nothing, so other operations on this id stop early and the views leave the account out,
    // while the local pointer keeps the runtime alive until it has stopped.
    std::unique_ptr<AccountRuntime> removed = std::move(it->second);
    _runtimes.erase(it);
    _order.removeAll(id);
    _identities.remove(id);
    // Whatever was still pending for the account goes with it. The timer is armed again because
    // the dropped change may have been the nearest one.
    const bool hadPending = !_schedule.forgetAccount(id.toStdString()).empty();
    if (hadPending) {
        _armDueTimer();
    }
    QPointer<AccountsNotifier> self(this);
    co_await removed->dispose();
    removed.reset();
    if (!self) {
        co_return;
    }
    // The keys are deleted only after the runtime has been disposed of, so they are not taken away
    // from one still at work.
    co_await _deleteSecrets(id);
    if (!self) {
        co_return;
    }
    co_await _streaks->forget(id);
    if (!self) {
        co_return;
    }
    _publish();
    co_await _persist();
    if (self && hadPending) {
        co_await _persistSchedule();
    }
}

QCoro::Task<void> AccountsNotifier::renameAccount(QString id, QString label) {
    AccountRuntime* r = runtime(id);
    const QString trimmed = label.trimmed();
    // A label of nothing but spaces counts as empty and leaves the old name; otherwise the trimmed
    // text is stored.
    if (r == nullptr || trimmed.isEmpty()) {
        co_return;
    }
    QPointer<AccountsNotifier> self(this);
    // Named first: gcc 12 destroys braced temporaries of a co_await expression twice.
    const AccountRuntime::MetaUpdate update{.label = trimmed};
    co_await r->updateMeta(update);
    if (!self) {
        co_return;
    }
    _publish();
    co_await _persist();
}

QCoro::Task<void> AccountsNotifier::reorderAccounts(QStringList ids) {
    // Unknown and repeated ids are ignored, and accounts the caller left out follow in their old
    // order, so no account can drop out of the list. With a, b, c in place, a request for c, x, c
    // gives c, a, b.
    QStringList next;
    for (const QString& id : std::as_const(ids)) {
        if (_runtimes.count(id) != 0 && !next.contains(id)) {
            next.append(id);
        }
    }
    for (const QString& id : std::as_const(_order)) {
        if (!next.contains(id)) {
            next.append(id);
        }
    }
    _order = std::move(next);
    _publish();
    co_await _persist();
}

QCoro::Task<void> AccountsNotifier::saveCredentials(QString id, QString apiKey, QString apiSecret,
                                                    bool isDemo) {
    if (runtime(id) == nullptr) {
        co_return;
    }
    QPointer<AccountsNotifier> self(this);
    std::optional<QString> failure;
    // The tail has to be taken here, since the key is overwritten with spaces once the store has
    // been called.
    const std::optional<QString> tail = apiKeyTailOf(apiKey);
    try {
        co_await _secure.write(apiKeyKey(id), apiKey);
        co_await _secure.write(apiSecretKey(id), apiSecret);
    } catch (const std::exception& e) {
        failure = errorText(e);
    }
    apiKey.fill(QLatin1Char(' '));
    apiSecret.fill(QLatin1Char(' '));
    if (!self) {
        co_return;
    }
    // The account may have been removed while the keychain worked.
    AccountRuntime* r = runtime(id);
    if (r == nullptr) {
        co_return;
    }
    if (failure) {
        // Stopped first: stopping clears the account's error, and this one must stay visible.
        const AccountRuntime::MetaUpdate update{.hasCredentials = false};
        co_await r->updateMeta(update);
        // Updating the runtime waits as well, so the account may have gone or the id may no longer
        // lead to this runtime; r must not be used before this is checked.
        if (!self || runtime(id) != r) {
            co_return;
        }
        r->_recordError("saveKeysFailed", QStringLiteral("Не удалось сохранить ключи: "), *failure);
        _publish();
        co_return;
    }
    // The runtime is told only after both secrets are written, so a restart finds the new pair.
    // Without _connect the data is updated and nothing is restarted.
    const AccountRuntime::MetaUpdate update{
        .isDemo = isDemo, .hasCredentials = true, .apiKeyTail = tail, .restart = _connect};
    co_await r->updateMeta(update);
    if (!self) {
        co_return;
    }
    _publish();
    co_await _persist();
}

QCoro::Task<void> AccountsNotifier::clearCredentials(QString id) {
    if (runtime(id) == nullptr || _refusedByLockout(id)) {
        co_return;
    }
    // Works as in removeAccount: with keys and configured limits the deletion may be scheduled,
    // otherwise it happens at once. Here the lockout is checked first, so a locked account cannot
    // even schedule it.
    if (_removalLoosens(id)) {
        if (auto pending = _schedule.requestRemoval(id.toStdString(), ChangeField::keys, _now(),
                                                    _resetHourUtc)) {
            _journalChange(EnforcementKind::changeScheduled, *pending);
            _armDueTimer();
            _publish();
            co_await _persistSchedule();
            co_return;
        }
    }
    co_await _clearKeysNow(std::move(id));
}

QCoro::Task<void> AccountsNotifier::_clearKeysNow(QString id) {
    if (runtime(id) == nullptr) {
        co_return;
    }
    QPointer<AccountsNotifier> self(this);
    // The secrets are deleted before the runtime learns it has none. The runtime is looked up
    // after that wait, because the account may have been removed in the meantime.
    co_await _deleteSecrets(id);
    AccountRuntime* r = self ? runtime(id) : nullptr;
    if (r == nullptr) {
        co_return;
    }
    const AccountRuntime::MetaUpdate update{.hasCredentials = false};
    co_await r->updateMeta(update);
    if (!self) {
        co_return;
    }
    _publish();
    co_await _persist();
}

QCoro::Task<void> AccountsNotifier::reconnect(QString id) {
    AccountRuntime* r = runtime(id);
    if (r == nullptr || !_connect) {
        co_return;
    }
    QPointer<AccountsNotifier> self(this);
    co_await r->restart();
    if (self) {
        _publish();
    }
}

QCoro::Task<void> AccountsNotifier::updateLimits(QString id, RiskLimits limits) {
    AccountRuntime* r = runtime(id);
    if (r == nullptr) {
        co_return;
    }
    // A copy, taken before applyLimits changes the view: the journal lines below need the old
    // values for their "from" part.
    const RiskLimits current = r->view().limits;
    const std::string accountId = id.toStdString();
    ChangeSchedule::LimitsEdit edit =
        _schedule.editLimits(accountId, current, limits, _now(), _resetHourUtc);
    for (const PendingChange& dropped : edit.dropped) {
        // A dropped change whose field is pending again was replaced, not cancelled. If a pending
        // 500 gives way to 700, the journal gets one line for scheduling 700 and none for
        // cancelling 500.
        const bool replaced = _schedule.find(accountId, dropped.field) != nullptr;
        if (!replaced) {
            _journalChange(EnforcementKind::changeCancelled, dropped);
        }
    }
    for (const PendingChange& scheduled : edit.scheduled) {
        _journalChange(EnforcementKind::changeScheduled, scheduled,
                       limitsFieldValue(current, scheduled.field));
    }
    const bool scheduleChanged = !edit.dropped.empty() || !edit.scheduled.empty();
    if (scheduleChanged) {
        _armDueTimer();
    }
    // Only the part allowed to act now goes to the runtime; the scheduled part stays in _schedule
    // and reaches it through applyDueChanges.
    r->applyLimits(std::move(edit.applyNow));
    _publish();
    QPointer<AccountsNotifier> self(this);
    co_await _persist();
    if (self && scheduleChanged) {
        co_await _persistSchedule();
    }
}

QCoro::Task<void> AccountsNotifier::setChangeDelay(ChangeDelay delay) {
    if (_disposed) {
        co_return;
    }
    const ChangeDelay before = _schedule.delay;
    const ChangeSchedule::DelayEdit edit = _schedule.chooseDelay(delay, _now(), _resetHourUtc);
    // Dropped together with a new scheduled change means replaced, and only the new one is
    // journalled; dropped alone means the user went back on it.
    if (edit.dropped && !edit.scheduled) {
        _journalChange(EnforcementKind::changeCancelled, *edit.dropped);
    }
    if (edit.scheduled) {
        _journalChange(EnforcementKind::changeScheduled, *edit.scheduled,
                       std::string(nameOf(before)));
    }
    // Choosing the delay already in force is not journalled as applied. The entry has an empty
    // account id, which sends it straight to the journal, as no runtime has that id.
    if (edit.appliedNow && delay != before) {
        const PendingChange applied{std::string(), ChangeField::delay, std::string(nameOf(delay)),
                                    _now(), _now()};
        _journalChange(EnforcementKind::changeApplied, applied);
    }
    _armDueTimer();
    Q_EMIT changeScheduleChanged();
    co_await _persistSchedule();
}

QCoro::Task<void> AccountsNotifier::cancelPendingChange(QString id,
                                                        std::optional<ChangeField> field) {
    if (_disposed) {
        co_return;
    }
    const std::string accountId = id.toStdString();
    std::vector<PendingChange> cancelled;
    // With a field, one change is cancelled; without one, all that is pending under the id. An
    // empty id addresses the delay's own change, which is why the schedule signal below depends on
    // it.
    if (field) {
        if (auto one = _schedule.cancel(accountId, *field)) {
            cancelled.push_back(std::move(*one));
        }
    } else {
        cancelled = _schedule.forgetAccount(accountId);
    }
    if (cancelled.empty()) {
        co_return;
    }
    for (const PendingChange& change : cancelled) {
        _journalChange(EnforcementKind::changeCancelled, change);
    }
    _armDueTimer();
    if (accountId.empty()) {
        Q_EMIT changeScheduleChanged();
    }
    _publish();
    co_await _persistSchedule();
}

QCoro::Task<void> AccountsNotifier::applyDueChanges() {
    if (_disposed) {
        co_return;
    }
    // Due changes leave _schedule at once, so another call that arrives while this one waits does
    // not apply them a second time.
    const std::vector<PendingChange> due = _schedule.takeDue(_now());
    // Armed before the early return because the timer fires once and may have woken with nothing
    // due yet; without this the wait for a later change would end here.
    _armDueTimer();
    if (due.empty()) {
        co_return;
    }
    bool limitsChanged = false;
    bool delayChanged = false;
    // Removals and key deletions are collected and started after the loop, since _removeNow
    // changes _runtimes and _schedule and would do so while other changes are still being applied.
    QStringList clears;
    QStringList removals;
    for (const PendingChange& change : due) {
        const QString id = QString::fromStdString(change.accountId);
        if (change.field == ChangeField::delay) {
            delayChanged = true;
            _journalChange(EnforcementKind::changeApplied, change);
            continue;
        }
        AccountRuntime* r = runtime(id);
        if (r == nullptr) {
            continue;
        }
        _journalChange(EnforcementKind::changeApplied, change);
        if (isLimitsField(change.field)) {
            if (auto next = withLimitsField(r->view().limits, change.field, change.value)) {
                r->applyLimits(std::move(*next));
                limitsChanged = true;
            }
        } else if (change.field == ChangeField::keys) {
            clears.append(id);
        } else if (change.field == ChangeField::account) {
            removals.append(id);
        }
    }
    if (delayChanged) {
        Q_EMIT changeScheduleChanged();
    }
    _publish();
    QPointer<AccountsNotifier> self(this);
    // Removals and key deletions start at once: the accounts leave the list before anything
    // waits, so a runtime that has not started yet never starts.
    for (const QString& id : std::as_const(removals)) {
        startDetached(_removeNow(id), "AccountsStore: remove due");
    }
    for (const QString& id : std::as_const(clears)) {
        // Removing an account deletes its keys as well, so an account due for both needs only the
        // removal.
        if (!removals.contains(id)) {
            startDetached(_clearKeysNow(id), "AccountsStore: clear keys due");
        }
    }
    if (!self) {
        co_return;
    }
    // The limits first: a crash in between applies the change again, never loses it.
    if (limitsChanged) {
        co_await _persist();
        if (!self) {
            co_return;
        }
    }
    co_await _persistSchedule();
}

bool AccountsNotifier::_removalLoosens(const QString& id) const {
    const AccountRuntime* r = runtime(id);
    // Loosening takes both keys and configured limits: without keys, or with no limit set, there
    // is no protection to lose and the request need not wait.
    return r != nullptr && r->view().hasCredentials && r->view().limits.isConfigured();
}

void AccountsNotifier::_loadSchedule() {
    const std::optional<QString> stored = _settings.getString(changeScheduleSettingsKey());
    if (!stored || stored->trimmed().isEmpty()) {
        return;
    }
    const QByteArray utf8 = stored->toUtf8();
    const Json json = Json::parse(utf8.constData(), utf8.constData() + utf8.size(), nullptr,
                                  /*allow_exceptions=*/false);
    if (json.is_discarded() || !json.is_object()) {
        // A damaged text must not ease protection: the longest delay holds until one is chosen.
        devLog(
            QStringLiteral("AccountsStore: \"changeDelay\" нечитаем, действует самая долгая "
                           "задержка"));
        _schedule.delay = ChangeDelay::nextReset;
        return;
    }
    // Replaces the whole schedule, delay included, so this must run before anything is scheduled;
    // build() calls it first.
    _schedule = ChangeSchedule::fromJson(json);
}

QCoro::Task<void> AccountsNotifier::_persistSchedule() {
    if (_disposed) {
        co_return;
    }
    const QString text = QString::fromStdString(_schedule.toJson().dump());
    try {
        co_await _settings.setString(changeScheduleSettingsKey(), text);
    } catch (const std::exception&) {
        // The settings store reports its own failures.
    }
}

void AccountsNotifier::_armDueTimer() {
    // Dropping the old timer first means at most one is waiting. A change due in five minutes
    // gives a wait of 60 000 ms, after which applyDueChanges finds nothing and arms it again; one
    // overdue by three seconds gives 0. Rounding up keeps the timer from firing a fraction of a
    // millisecond before the change is due.
    _dueTimer.reset();
    const std::optional<Timestamp> next = _schedule.nextDue();
    if (_disposed || !next) {
        return;
    }
    // Checked at least every minute, so a wall clock that jumps (sleep, time sync) is caught.
    const auto wait = std::clamp(std::chrono::ceil<std::chrono::milliseconds>(*next - _now()),
                                 std::chrono::milliseconds(0), std::chrono::milliseconds(60'000));
    RuntimeScheduler& scheduler = _scheduler ? *_scheduler : RuntimeScheduler::system();
    _dueTimer = scheduler.singleShot(
        wait, [this] { startDetached(applyDueChanges(), "AccountsStore: applyDueChanges"); });
}

void AccountsNotifier::_journalChange(EnforcementKind kind, const PendingChange& change,
                                      const std::string& from) {
    const std::string_view fieldName = nameOf(change.field);
    const QString field = QString::fromLatin1(fieldName.data(), qsizetype(fieldName.size()));
    const QString to = QString::fromStdString(change.value);
    // The explanation carries the values as named arguments next to the ready message. Only a
    // scheduled change adds "from" and "dueAt", so callers may leave out the old value for the
    // other kinds.
    ExplanationPart clause{std::string(nameOf(kind)),
                           {{"field", std::string(fieldName)}, {"to", change.value}}};
    QString message;
    switch (kind) {
        case EnforcementKind::changeScheduled:
            clause.args.emplace_back("from", from);
            clause.args.emplace_back("dueAt", formatUtcSeconds(change.dueAt));
            message = QStringLiteral("Ослабляющее изменение отложено до ") +
                      QString::fromStdString(formatUtcSeconds(change.dueAt)) +
                      QStringLiteral(": ") + field + QLatin1Char(' ') +
                      QString::fromStdString(from) + QStringLiteral(" → ") + to;
            break;
        case EnforcementKind::changeApplied:
            message = QStringLiteral("Отложенное изменение применено: ") + field +
                      QStringLiteral(" → ") + to;
            break;
        default:
            message = QStringLiteral("Отложенное изменение отменено: ") + field +
                      QStringLiteral(" → ") + to;
            break;
    }
    const QString accountId = QString::fromStdString(change.accountId);
    // With a runtime the event goes through it, so it also appears in the account's view. A change
    // of the delay, or one for an account no longer in the map, has no runtime and is appended to
    // the journal directly.
    if (AccountRuntime* r = runtime(accountId)) {
        r->recordChange(kind, message, Explanation{std::move(clause)});
        return;
    }
    EnforcementEvent event;
    event.at = _now();
    event.accountId = accountId;
    event.kind = kind;
    event.message = message;
    event.explanation = Explanation{std::move(clause)};
    startDetached(_journal->append(std::move(event)), "AccountsStore: journal change");
}

QCoro::Task<void> AccountsNotifier::restoreHistory() {
    if (_disposed) {
        co_return;
    }
    QPointer<AccountsNotifier> self(this);
    const EventJournal::RecentEvents recent = co_await _journal->loadRecent();
    if (!self || _disposed) {
        co_return;
    }
    for (auto it = recent.constBegin(); it != recent.constEnd(); ++it) {
        // The log may still hold events of accounts that have since been removed; these are passed
        // over.
        if (AccountRuntime* r = runtime(it.key())) {
            r->restoreEvents(it.value());
        }
    }
    // Rotation comes after the read, so the history shown is taken from the log before it is
    // rotated.
    co_await _journal->rotate();
}

void AccountsNotifier::dispose() {
    if (_disposed) {
        return;
    }
    // Set before the runtimes are stopped: their last reports then return early in
    // _onRuntimeChanged and neither publish nor write a list that is being taken apart.
    _disposed = true;
    _dueTimer.reset();
    for (auto& [id, r] : _runtimes) {
        startDetached(r->dispose(), "AccountsStore: dispose");
    }
    // The runtimes stay allocated until this object goes: a stop still in flight ends
    // without touching a destroyed runtime either way, but they must outlive the journal.
    for (auto& [id, r] : _runtimes) {
        _retired.push_back(std::move(r));
    }
    _runtimes.clear();
    _order.clear();
}

QCoro::Task<void> AccountsNotifier::disposeAndWait() {
    // The pointers are gathered first because the loop below waits, and walking the map itself
    // across waits would break if it changed. The map keeps owning the runtimes meanwhile.
    std::vector<AccountRuntime*> stopping;
    for (auto& [id, r] : _runtimes) {
        stopping.push_back(r.get());
    }
    // A later dispose(), such as the destructor's, now returns at once and does not stop the
    // runtimes a second time.
    _disposed = true;
    _dueTimer.reset();
    QPointer<AccountsNotifier> self(this);
    for (AccountRuntime* r : stopping) {
        co_await r->dispose();
        if (!self) {
            co_return;
        }
    }
    // The log runs its operations in call order: once this read is done, every event the
    // runtimes handed over is written.
    co_await _log.readRecent(1);
    if (!self) {
        co_return;
    }
    // What the runtimes learnt (an account's confirmed identity) is on disk before the
    // caller lets go of the profile: the write that followed it may still be under way.
    co_await _writeRecords();
    if (!self) {
        co_return;
    }
    // The runtimes leave the map only after the last write, which builds its records from _order
    // and _runtimes; cleared earlier, they would be stored as an empty list.
    for (auto& [id, r] : _runtimes) {
        _retired.push_back(std::move(r));
    }
    _runtimes.clear();
    _order.clear();
}

}  // namespace kestrand
