#pragma once

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <optional>

#include <QList>
#include <QString>

#include "app_state/account_view.h"
#include "runtime/runtime_scheduler.h"

namespace kestrand::ui {

// Desktop notifications for a guard that lives in the tray: one when protection cut a
// position or shrank or cancelled an order, one when such an action failed or its outcome
// is unknown, and one when an account that was protecting has been in error or without
// a connection for longer than `stoppedAfter`. At most one notification per account per
// `spacing`; what comes in between is held and shown as one summary when the time is up.
// Events restored from the journal (present when an account is first seen) are not shown.
class ProtectionNotices {
public:
    using Notify = std::function<void(const QString& title, const QString& body)>;

    static constexpr std::chrono::seconds kSpacing{10};

    ProtectionNotices(RuntimeScheduler& scheduler, Notify notify,
                      std::chrono::milliseconds stoppedAfter,
                      std::chrono::milliseconds spacing = kSpacing);
    ~ProtectionNotices();

    // Off: nothing is shown (and nothing is held), but events keep being looked at, so
    // turning it on does not bring back old ones.
    void setEnabled(bool enabled);
    bool enabled() const { return _enabled; }

    // Every published list of accounts.
    void update(const QList<AccountView>& accounts);

private:
    struct Notice {
        QString title;
        QString body;
    };
    struct Account {
        QString label;
        std::optional<EnforcementEvent> newestSeen;
        std::optional<Timestamp> lastShown;
        int held = 0;
        Notice lastHeld;
        std::unique_ptr<RuntimeTimer> flush;
        bool wasProtecting = false;
        bool stoppedShown = false;
        std::unique_ptr<RuntimeTimer> stopped;
    };

    void _newEvents(const QString& id, Account& state, const AccountView& account);
    void _watchStop(const QString& id, Account& state, const AccountView& account);
    void _show(const QString& id, Notice notice);
    void _flush(const QString& id);

    RuntimeScheduler& _scheduler;
    Notify _notify;
    std::chrono::milliseconds _stoppedAfter;
    std::chrono::milliseconds _spacing;
    bool _enabled = true;
    std::map<QString, Account> _accounts;
    QList<AccountView> _latest;
};

}  // namespace kestrand::ui
