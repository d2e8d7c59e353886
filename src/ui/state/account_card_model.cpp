/*
 * Picks the selected account out of the full list, spreads it to the card's section models, and
 * keeps two one-shot timers armed for the moments when time alone changes a text. New data enters
 * through setAccounts or setSelectedId and ends in _show, which compares the old view with the new
 * one, feeds the sections and then emits signals. Commands leave through _run or the key form's
 * callbacks, and their effect returns as a new view. Both timers work from _clock, and each firing
 * must arm the next one.
 */
#include "ui/state/account_card_model.h"

#include <algorithm>

#include <QCoreApplication>
#include <QEvent>

#include "support/detached.h"
#include "ui/format/formatters.h"
#include "ui/l10n/l.h"
#include "ui/state/account_status.h"
#include "ui/state/card_rules.h"

namespace kestrand::ui {
namespace {

// A task that ends at once, so the key form still gets something to await when there is no command
// object or account.
QCoro::Task<void> nothingToDo() {
    co_return;
}

}  // namespace

AccountCardModel::AccountCardModel(QObject* parent) : QObject(parent), _clock(&nowTimestamp) {
    _protection.setDrafts(&_ownDrafts);
    _protection.setSaveLimits([this](const RiskLimits& limits) {
        _run([limits](AccountCommands& c, QString id) {
            return c.updateLimits(std::move(id), limits);
        });
    });
    // The key and secret go by value into the command; nothing here keeps them.
    _apiKeys.setOperations(
        [this](QString key, QString secret, bool demo) -> QCoro::Task<void> {
            // Read when the operation runs, not when it is wired, so the keys go to the account
            // shown at that moment. The command's own task is returned instead of being detached
            // as in _run, so the form can follow its outcome.
            if (!_commands || !_account) {
                return nothingToDo();
            }
            return _commands->saveCredentials(_account->id, std::move(key), std::move(secret),
                                              demo);
        },
        [this]() -> QCoro::Task<void> {
            if (!_commands || !_account) {
                return nothingToDo();
            }
            return _commands->reconnect(_account->id);
        },
        [this]() -> QCoro::Task<void> {
            if (!_commands || !_account) {
                return nothingToDo();
            }
            return _commands->clearCredentials(_account->id);
        });
    // Single-shot because the wait differs each time: _scheduleTick works out every deadline
    // afresh.
    _timer.setSingleShot(true);
    // A coarse timer may fire early, before the text changes, and so twice.
    _timer.setTimerType(Qt::PreciseTimer);
    connect(&_timer, &QTimer::timeout, this, &AccountCardModel::tick);
    _countdownTimer.setSingleShot(true);
    _countdownTimer.setTimerType(Qt::PreciseTimer);
    connect(&_countdownTimer, &QTimer::timeout, this, &AccountCardModel::countdownTick);
    // A filter on the application object sees events of other objects too, which is why
    // eventFilter checks `watched`.
    if (auto* app = QCoreApplication::instance()) {
        app->installEventFilter(this);
    }
}

// Null puts the card's own map back, so the form is not left without a store.
void AccountCardModel::setDrafts(LimitDrafts* drafts) {
    _protection.setDrafts(drafts ? drafts : &_ownDrafts);
}

// An empty function falls back to nowTimestamp, so _clock can be called without a check. Ages,
// countdowns and both deadlines came from the old clock and are worked out again.
void AccountCardModel::setClock(Clock clock) {
    _clock = clock ? std::move(clock) : Clock(&nowTimestamp);
    _updateAge();
    _scheduleTick();
    _updatePending();
    _scheduleCountdown();
}

void AccountCardModel::setActive(bool active) {
    if (active == _active) {
        return;
    }
    _active = active;
    if (_active) {
        _updateAge();  // time went by while nobody looked
        _updatePending();
    }
    // Must follow the change of _active, which both functions read: going inactive gives them no
    // deadline and so stops the timers.
    _scheduleTick();
    _scheduleCountdown();
}

// Gives the interval as armed, not the time left: 300 ms armed and 200 ms gone still reads 300.
std::optional<std::chrono::milliseconds> AccountCardModel::nextTick() const {
    if (!_timer.isActive()) {
        return std::nullopt;
    }
    return std::chrono::milliseconds(_timer.interval());
}

void AccountCardModel::_scheduleTick() {
    // There is no deadline while the card is hidden, without an account, or when the stale text
    // has no change ahead. Below, a due time of 0 becomes 1 ms, and one of 2 hours becomes 1 hour,
    // after which tick finds the age unchanged and arms again.
    const std::optional<std::chrono::milliseconds> due =
        _active && _account ? untilStaleTextChanges(_account->lastSyncAt, _clock()) : std::nullopt;
    if (!due) {
        _timer.stop();
        return;
    }
    // A sync time far ahead (the clock went back) would overflow the timer: look again in
    // an hour at most.
    _timer.start(std::clamp(*due, std::chrono::milliseconds(1),
                            std::chrono::milliseconds(std::chrono::hours(1))));
}

// An id missing from the list empties the card but stays in _selectedId, so the account appears
// once a later list has it.
void AccountCardModel::setAccounts(const QList<AccountView>& accounts) {
    _accounts = accounts;
    std::optional<AccountView> shown;
    for (const AccountView& account : _accounts) {
        if (account.id == _selectedId) {
            shown = account;
            break;
        }
    }
    _show(shown);
}

void AccountCardModel::setSelectedId(const QString& id) {
    if (id == _selectedId) {
        return;
    }
    _selectedId = id;
    setAccounts(_accounts);
    // selectedId notifies through this signal too, and _show says nothing when neither the old nor
    // the new id has an account.
    Q_EMIT accountChanged();
}

void AccountCardModel::_show(const std::optional<AccountView>& account) {
    // Fresh means another account than before, not merely newer data.
    const bool fresh = !account || !_account || account->id != _account->id;
    if (!account) {
        const bool had = _account.has_value();
        // Cleared before the calls below, which read _account and so drop the age, the pending
        // rows and the countdown.
        _account.reset();
        _timer.stop();
        _updateAge();
        _updatePending();
        _scheduleCountdown();
        if (had) {
            Q_EMIT accountChanged();
            Q_EMIT viewChanged();
        }
        return;
    }
    if (!fresh && *account == *_account) {
        return;
    }
    // Taken before _account is replaced, since both functions read it.
    const bool noteBefore = showErrorNote();
    const QString errorBefore = errorText();
    _account = account;
    // A request made for the previous account must not open the key section of this one.
    if (fresh && _keysOpenRequests != 0) {
        _keysOpenRequests = 0;
        Q_EMIT keysOpenRequestsChanged();
    }
    // The two forms take `fresh` to tell a switch of account from an update of the same one. All
    // sections are fed before the signals below, so a slot finds them matching _account.
    _protection.setAccount(*account, fresh);
    _apiKeys.setAccount(*account, fresh);
    _positions.setAccount(*account);
    _orders.setAccount(*account);
    _events.setAccount(*account);
    _updateAge();
    _scheduleTick();
    _updatePending();
    _scheduleCountdown();
    if (fresh) {
        Q_EMIT accountChanged();
    }
    // A poll that only moves the sync time changes nothing the card binds to.
    if (fresh || noteBefore != showErrorNote() || errorBefore != errorText()) {
        Q_EMIT viewChanged();
    }
}

QString AccountCardModel::staleText() const {
    return _age ? L::of().staleFor(ageText(*_age)) : QString();
}

QString AccountCardModel::staleTooltip() const {
    if (!_age || !_account || !_account->lastSyncAt) {
        return {};
    }
    return L::of().staleTooltip(formatDateTime(*_account->lastSyncAt));
}

// Narrower than the danger status in baseStatusOf: there a failed connection or an error text is
// enough, here both are needed, and stored keys as well.
bool AccountCardModel::showErrorNote() const {
    return _account && _account->hasCredentials && _account->connection == ConnectionState::error &&
           _account->lastError && !_account->lastError->isEmpty();
}

QString AccountCardModel::errorText() const {
    if (!_account || !showErrorNote()) {
        return {};
    }
    return accountErrorText(L::of(), *_account);
}

void AccountCardModel::retry() {
    _run([](AccountCommands& c, QString id) { return c.reconnect(std::move(id)); });
}

void AccountCardModel::openKeys() {
    if (!_account) {
        return;
    }
    // A counter rather than a flag, so a second request changes the property again, from 1 to 2,
    // and still notifies.
    ++_keysOpenRequests;
    Q_EMIT keysOpenRequestsChanged();
    _apiKeys.requestOpen();
}

void AccountCardModel::tick() {
    _updateAge();
    _scheduleTick();
}

// Comparing optionals also catches the notice appearing and going away.
void AccountCardModel::_updateAge() {
    const std::optional<std::chrono::seconds> age =
        _account ? staleAge(_account->lastSyncAt, _clock()) : std::nullopt;
    // Compared in whole seconds: a redraw only when the shown age changes.
    if (age != _age) {
        _age = age;
        Q_EMIT staleChanged();
    }
}

// Reads the cached rows, not the clock, so what is returned matches the last pendingChanged.
QVariantList AccountCardModel::pendingChanges() const {
    QVariantList list;
    for (const PendingChangeRow& row : _pendingRows) {
        list.append(QVariantMap{{QStringLiteral("field"), row.field},
                                {QStringLiteral("label"), row.label},
                                {QStringLiteral("text"), row.text},
                                {QStringLiteral("countdown"), row.countdown}});
    }
    return list;
}

void AccountCardModel::cancelPendingChange(const QString& field) {
    const auto which = changeFieldByName(field.toStdString());
    if (!which) {
        return;
    }
    _run([which](AccountCommands& c, QString id) {
        return c.cancelPendingChange(std::move(id), which);
    });
}

std::optional<std::chrono::milliseconds> AccountCardModel::nextCountdownTick() const {
    if (!_countdownTimer.isActive()) {
        return std::nullopt;
    }
    return std::chrono::milliseconds(_countdownTimer.interval());
}

void AccountCardModel::countdownTick() {
    _updatePending();
    _scheduleCountdown();
}

// Rows are built whole and compared with the last ones, so a tick that leaves them equal emits
// nothing.
void AccountCardModel::_updatePending() {
    QList<PendingChangeRow> rows =
        _account ? pendingChangeRows(L::of(), *_account, _clock()) : QList<PendingChangeRow>();
    if (rows != _pendingRows) {
        _pendingRows = std::move(rows);
        Q_EMIT pendingChanged();
    }
}

void AccountCardModel::_scheduleCountdown() {
    // The countdown runs only while someone can see it.
    const std::optional<std::chrono::milliseconds> due =
        _active && _account ? untilCountdownChanges(*_account, _clock()) : std::nullopt;
    if (!due) {
        _countdownTimer.stop();
        return;
    }
    // Looks again after a second at most: a change due in 1500 ms is met by one wait of 1000 and
    // another of about 500.
    _countdownTimer.start(
        std::clamp(*due, std::chrono::milliseconds(1), std::chrono::milliseconds(1000)));
}

// The account id is copied at the call, so selecting another account later does not redirect a
// command already started.
void AccountCardModel::_run(std::function<QCoro::Task<void>(AccountCommands&, QString)> command) {
    if (!_commands || !_account) {
        return;
    }
    // Not awaited: what the command does reaches the card as a new view.
    startDetached(command(*_commands, _account->id), "AccountCard: команда не выполнена");
}

// Does not consume the event: the base class result lets it travel on.
bool AccountCardModel::eventFilter(QObject* watched, QEvent* event) {
    if (watched == QCoreApplication::instance() && event->type() == QEvent::LanguageChange &&
        _account) {
        // Every text of the card comes from the catalogue: rebuild them in the new language.
        const AccountView account = *_account;
        // The models get a local copy, which stays the same even if a slot reached from their
        // signals replaces _account.
        _positions.setAccount(account);
        _orders.setAccount(account);
        _events.setAccount(account);
        _positions.retranslate();
        _orders.retranslate();
        // The values behind these signals have not changed; emitting them makes bindings read the
        // texts again.
        Q_EMIT _protection.changed();
        Q_EMIT _protection.cutChanged();
        Q_EMIT _apiKeys.changed();
        Q_EMIT _protection.positionField()->stateChanged();
        Q_EMIT _protection.entryField()->stateChanged();
        Q_EMIT _protection.dailyLossField()->stateChanged();
        Q_EMIT staleChanged();
        Q_EMIT viewChanged();
        // Pending rows hold finished text, so they must be rebuilt, whereas staleText and
        // errorText are composed on each read.
        _updatePending();
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace kestrand::ui
