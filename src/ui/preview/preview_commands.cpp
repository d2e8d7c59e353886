/*
 * Keeps accounts and settings in memory and carries out commands by editing that state. Each
 * command first logs itself in _calls; those that change something then pass the complete new
 * state to the _publish callback, if there is one. saveCredentials, clearCredentials and reconnect
 * only log. No command here waits for anything, and QCoro starts tasks at once, so the change has
 * been published by the time the call returns.
 */
#include "ui/preview/preview_commands.h"

#include <algorithm>

namespace kestrand::ui {

void PreviewAccounts::setAccounts(QList<AccountView> accounts) {
    _accounts = std::move(accounts);
    _emit();
}

void PreviewAccounts::_emit() {
    if (_publish) {
        _publish(_accounts);
    }
}

QCoro::Task<QString> PreviewAccounts::addAccount(QString exchange, QString label) {
    _calls << QStringLiteral("add %1/%2").arg(exchange, label);
    AccountView view;
    // Skips ids already in use: with the counter at 1 and a "new1" in the list, the account
    // becomes "new2". The counter moves on with every try.
    do {
        view.id = QStringLiteral("new%1").arg(_nextId++);
    } while (std::any_of(_accounts.begin(), _accounts.end(),
                         [&](const AccountView& a) { return a.id == view.id; }));
    view.exchange = exchange;
    view.label = label;
    view.isDemo = true;
    _accounts << view;
    _emit();
    co_return view.id;
}

QCoro::Task<void> PreviewAccounts::removeAccount(QString id) {
    _calls << QStringLiteral("remove %1").arg(id);
    // An unknown id removes nothing, but the unchanged list is still published.
    _accounts.removeIf([&](const AccountView& a) { return a.id == id; });
    _emit();
    co_return;
}

QCoro::Task<void> PreviewAccounts::renameAccount(QString id, QString label) {
    _calls << QStringLiteral("rename %1/%2").arg(id, label);
    // Goes through the whole list without stopping at a match. If no account has the id, the list
    // is published as it was.
    for (AccountView& account : _accounts) {
        if (account.id == id) {
            account = account.copyWith({.label = label});
        }
    }
    _emit();
    co_return;
}

// Accounts named in ids come first, in that order, and the rest follow in their old order. With
// accounts a, b, c and ids c, x, c, a the result is c, a, b: the unknown x matches nothing and the
// second c is already placed.
QCoro::Task<void> PreviewAccounts::reorderAccounts(QStringList ids) {
    _calls << QStringLiteral("reorder %1").arg(ids.join(u','));
    QList<AccountView> next;
    for (const QString& id : ids) {
        for (const AccountView& account : _accounts) {
            if (account.id == id &&
                std::none_of(next.begin(), next.end(),
                             [&](const AccountView& a) { return a.id == id; })) {
                next << account;
            }
        }
    }
    // Keeps accounts that the caller did not mention; without this step a partial list of ids
    // would delete them.
    for (const AccountView& account : _accounts) {
        if (!ids.contains(account.id)) {
            next << account;
        }
    }
    _accounts = next;
    _emit();
    co_return;
}

// The key and the secret are left unnamed and do not enter the log. The demo flag is logged but
// not applied to the stored account.
QCoro::Task<void> PreviewAccounts::saveCredentials(QString id, QString, QString, bool isDemo) {
    _calls << QStringLiteral("saveCredentials %1/%2").arg(id, isDemo ? u"demo" : u"live");
    co_return;
}

QCoro::Task<void> PreviewAccounts::clearCredentials(QString id) {
    _calls << QStringLiteral("clearCredentials %1").arg(id);
    co_return;
}

QCoro::Task<void> PreviewAccounts::reconnect(QString id) {
    _calls << QStringLiteral("reconnect %1").arg(id);
    co_return;
}

QCoro::Task<void> PreviewAccounts::updateLimits(QString id, RiskLimits limits) {
    _calls << QStringLiteral("updateLimits %1").arg(id);
    for (AccountView& account : _accounts) {
        if (account.id == id) {
            account = account.copyWith({.limits = limits});
        }
    }
    _emit();
    co_return;
}

// The settings commands all pass through here. The value is stored before it is published, so code
// that reads it during the callback already sees the new one.
void PreviewSettings::setValue(const SettingsView& value) {
    _value = value;
    if (_publish) {
        _publish(_value);
    }
}

QCoro::Task<void> PreviewSettings::setThemeMode(AppThemeMode mode) {
    _calls << QStringLiteral("themeMode %1").arg(QString::fromLatin1(nameOf(mode).data()));
    setValue(_value.copyWith({.themeMode = mode}));
    co_return;
}

QCoro::Task<void> PreviewSettings::setLocale(QString locale) {
    _calls << QStringLiteral("locale %1").arg(locale);
    // The code is stored and published as given; the interface language itself is not switched
    // here.
    setValue(_value.copyWith({.locale = locale}));
    co_return;
}

QCoro::Task<void> PreviewSettings::setMinimizeToTray(bool enabled) {
    _calls << QStringLiteral("minimizeToTray %1").arg(enabled ? u"on" : u"off");
    setValue(_value.copyWith({.minimizeToTray = enabled}));
    co_return;
}

QCoro::Task<void> PreviewSettings::setAutostart(bool enabled) {
    _calls << QStringLiteral("autostart %1").arg(enabled ? u"on" : u"off");
    // Only the stored flag changes; nothing is registered with the operating system.
    setValue(_value.copyWith({.autostart = enabled}));
    co_return;
}

QCoro::Task<void> PreviewSettings::setNotifications(bool enabled) {
    _calls << QStringLiteral("notifications %1").arg(enabled ? u"on" : u"off");
    setValue(_value.copyWith({.notifications = enabled}));
    co_return;
}

QCoro::Task<void> PreviewSettings::setResetHour(int resetHourUtc) {
    _calls << QStringLiteral("reset hour %1").arg(resetHourUtc);
    setValue(_value.copyWith({.resetHourUtc = resetHourUtc}));
    co_return;
}

}  // namespace kestrand::ui
