#pragma once

#include <functional>

#include <QList>
#include <QString>
#include <QStringList>

#include "app_state/account_commands.h"
#include "app_state/settings_commands.h"
#include "app_state/settings_view.h"

namespace kestrand::ui {

// Account commands over a list in memory: each command records itself ("add Bybit/Bybit 2",
// "rename a1/Main", "remove a1", "reorder a2,a3,a1", ...) and publishes the new list, as the
// accounts store would. For previews and tests; nothing is stored or sent anywhere.
class PreviewAccounts final : public AccountCommands {
public:
    using Publish = std::function<void(const QList<AccountView>&)>;

    void setPublish(Publish publish) { _publish = std::move(publish); }
    void setAccounts(QList<AccountView> accounts);
    const QList<AccountView>& accounts() const { return _accounts; }
    const QStringList& calls() const { return _calls; }
    void clearCalls() { _calls.clear(); }

    QCoro::Task<QString> addAccount(QString exchange, QString label) override;
    QCoro::Task<void> removeAccount(QString id) override;
    QCoro::Task<void> renameAccount(QString id, QString label) override;
    QCoro::Task<void> reorderAccounts(QStringList ids) override;
    QCoro::Task<void> saveCredentials(QString id, QString apiKey, QString apiSecret,
                                      bool isDemo) override;
    QCoro::Task<void> clearCredentials(QString id) override;
    QCoro::Task<void> reconnect(QString id) override;
    QCoro::Task<void> updateLimits(QString id, RiskLimits limits) override;

private:
    void _emit();

    QList<AccountView> _accounts;
    QStringList _calls;
    Publish _publish;
    int _nextId = 1;
};

// Settings commands over a value in memory: record and publish.
class PreviewSettings final : public SettingsCommands {
public:
    using Publish = std::function<void(const SettingsView&)>;

    void setPublish(Publish publish) { _publish = std::move(publish); }
    void setValue(const SettingsView& value);
    const SettingsView& value() const { return _value; }
    const QStringList& calls() const { return _calls; }
    void clearCalls() { _calls.clear(); }

    QCoro::Task<void> setThemeMode(AppThemeMode mode) override;
    QCoro::Task<void> setLocale(QString locale) override;
    QCoro::Task<void> setMinimizeToTray(bool enabled) override;
    QCoro::Task<void> setAutostart(bool enabled) override;
    QCoro::Task<void> setNotifications(bool enabled) override;
    QCoro::Task<void> setResetHour(int resetHourUtc) override;

private:
    SettingsView _value;
    QStringList _calls;
    Publish _publish;
};

}  // namespace kestrand::ui
