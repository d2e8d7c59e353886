#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

#include <QtQml/qqmlregistration.h>
#include <QList>
#include <QObject>
#include <QString>
#include <QTimer>
#include <QVariantList>

#include "app_state/account_commands.h"
#include "app_state/account_view.h"
#include "ui/state/api_keys_form.h"
#include "ui/state/events_model.h"
#include "ui/state/limit_drafts.h"
#include "ui/state/orders_model.h"
#include "ui/state/pending_changes.h"
#include "ui/state/positions_model.h"
#include "ui/state/protection_form.h"

namespace kestrand::ui {

// The account card of the selected account: the stale-data notice, the error note, and
// the models of its sections. Keyed by account: selecting another account starts the
// card's own state over (keys section, open-keys requests), while unapplied limits stay in
// the drafts store.
//
// The stale notice re-reads the clock once a second and changes `staleText` only when the
// shown age changes.
class AccountCardModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Created by the program")
    Q_PROPERTY(QString selectedId READ selectedId WRITE setSelectedId NOTIFY accountChanged)
    Q_PROPERTY(bool hasAccount READ hasAccount NOTIFY accountChanged)
    Q_PROPERTY(QString accountId READ accountId NOTIFY accountChanged)
    Q_PROPERTY(bool stale READ stale NOTIFY staleChanged)
    Q_PROPERTY(QString staleText READ staleText NOTIFY staleChanged)
    Q_PROPERTY(QString staleTooltip READ staleTooltip NOTIFY staleChanged)
    Q_PROPERTY(bool showErrorNote READ showErrorNote NOTIFY viewChanged)
    Q_PROPERTY(QString errorText READ errorText NOTIFY viewChanged)
    Q_PROPERTY(int keysOpenRequests READ keysOpenRequests NOTIFY keysOpenRequestsChanged)
    // The account's pending changes: [{field, label, text, countdown}], in the order made.
    Q_PROPERTY(QVariantList pendingChanges READ pendingChanges NOTIFY pendingChanged)
    Q_PROPERTY(kestrand::ui::ProtectionForm* protection READ protection CONSTANT)
    Q_PROPERTY(kestrand::ui::ApiKeysForm* apiKeys READ apiKeys CONSTANT)
    Q_PROPERTY(kestrand::ui::PositionsModel* positions READ positions CONSTANT)
    Q_PROPERTY(kestrand::ui::OrdersModel* orders READ orders CONSTANT)
    Q_PROPERTY(kestrand::ui::EventsModel* events READ events CONSTANT)

public:
    using Clock = std::function<Timestamp()>;

    explicit AccountCardModel(QObject* parent = nullptr);

    // The account commands the card runs, bound to the shown account's id. Not owned.
    void setCommands(AccountCommands* commands) { _commands = commands; }
    // Where unapplied limits live (the workspace's map); the card's own map until set. Not owned.
    void setDrafts(LimitDrafts* drafts);
    void setClock(Clock clock);

    // Every account in display order; the card shows the one with `selectedId`.
    void setAccounts(const QList<AccountView>& accounts);
    QString selectedId() const { return _selectedId; }
    void setSelectedId(const QString& id);

    bool hasAccount() const { return _account.has_value(); }
    QString accountId() const { return _account ? _account->id : QString(); }
    const std::optional<AccountView>& account() const { return _account; }
    bool stale() const { return _age.has_value(); }
    QString staleText() const;
    QString staleTooltip() const;
    bool showErrorNote() const;
    QString errorText() const;
    int keysOpenRequests() const { return _keysOpenRequests; }
    QVariantList pendingChanges() const;
    const QList<PendingChangeRow>& pendingRows() const { return _pendingRows; }

    ProtectionForm* protection() { return &_protection; }
    ApiKeysForm* apiKeys() { return &_apiKeys; }
    PositionsModel* positions() { return &_positions; }
    OrdersModel* orders() { return &_orders; }
    EventsModel* events() { return &_events; }

    // The error note's Retry.
    Q_INVOKABLE void retry();
    // "Enter API keys" in the blocked protection section.
    Q_INVOKABLE void openKeys();
    // "Cancel change" beside a pending change (its stored field name).
    Q_INVOKABLE void cancelPendingChange(const QString& field);
    // When the countdown of the pending changes ticks next; none while it is not running
    // (nothing pending, or the card is not on screen).
    std::optional<std::chrono::milliseconds> nextCountdownTick() const;
    // One tick of the countdown.
    void countdownTick();
    // One tick of the stale notice's timer. The timer runs only while the card is on screen
    // (setActive) and fires only when the notice appears or its text changes.
    void tick();
    // Whether the card is on screen (window shown, accounts section open).
    void setActive(bool active);
    bool active() const { return _active; }
    // When the stale notice's timer fires next; none while it is not running.
    std::optional<std::chrono::milliseconds> nextTick() const;

Q_SIGNALS:
    void accountChanged();
    void viewChanged();
    void staleChanged();
    void keysOpenRequestsChanged();
    void pendingChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void _show(const std::optional<AccountView>& account);
    void _updateAge();
    void _scheduleTick();
    void _updatePending();
    void _scheduleCountdown();
    void _run(std::function<QCoro::Task<void>(AccountCommands&, QString)> command);

    QList<AccountView> _accounts;
    QString _selectedId;
    std::optional<AccountView> _account;
    std::optional<std::chrono::seconds> _age;
    int _keysOpenRequests = 0;
    bool _active = true;
    AccountCommands* _commands = nullptr;
    InMemoryLimitDrafts _ownDrafts;
    Clock _clock;
    QTimer _timer;
    QTimer _countdownTimer;
    QList<PendingChangeRow> _pendingRows;
    ProtectionForm _protection;
    ApiKeysForm _apiKeys;
    PositionsModel _positions;
    OrdersModel _orders;
    EventsModel _events;
};

}  // namespace kestrand::ui
