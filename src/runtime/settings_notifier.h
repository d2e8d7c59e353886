#pragma once

#include <functional>
#include <optional>

#include <QCoroTask>
#include <QObject>
#include <QString>

#include "app_state/settings_commands.h"
#include "app_state/settings_view.h"
#include "domain/ports/settings_store.h"

namespace kestrand {

// Settings key of the stored preferences.
inline QString settingsSettingsKey() {
    return QStringLiteral("settings");
}

// Passes the minimize-to-tray preference on to the window.
using MinimizeToTrayHook = std::function<QCoro::Task<void>(bool enabled)>;
// Asks the start-at-login service for the requested state; returns the state it is in
// afterwards. May throw.
using AutostartHook = std::function<QCoro::Task<bool>(bool requested)>;

// Holds the user's preferences: loads them from "settings", replaces the value on every
// command, stores it back and passes the system-level ones on through the two hooks.
// A stored value it cannot read is never written over without being set aside first.
// Event-loop thread only.
class SettingsNotifier : public QObject, public SettingsCommands {
    Q_OBJECT
public:
    struct Dependencies {
        SettingsStore* store = nullptr;
        // Read at the moment of use.
        std::function<MinimizeToTrayHook()> minimizeToTrayHook;
        std::function<AutostartHook()> autostartHook;
    };

    // Throws std::invalid_argument without a store. The store must outlive the notifier.
    explicit SettingsNotifier(Dependencies deps, QObject* parent = nullptr);

    // Loads the stored value and returns it as the first published state.
    SettingsView build();
    const SettingsView& settings() const { return _value; }

    QCoro::Task<void> setThemeMode(AppThemeMode mode) override;
    QCoro::Task<void> setLocale(QString locale) override;
    QCoro::Task<void> setMinimizeToTray(bool enabled) override;
    QCoro::Task<void> setAutostart(bool enabled) override;
    QCoro::Task<void> setNotifications(bool enabled) override;
    QCoro::Task<void> setResetHour(int resetHourUtc) override;

Q_SIGNALS:
    // Every publish, with the new value.
    void settingsChanged(const kestrand::SettingsView& settings);

private:
    SettingsView _load();
    void _publish(SettingsView value);
    QCoro::Task<void> _persist();

    SettingsStore& _store;
    Dependencies _deps;
    SettingsView _value;
    // The stored text when it could not be read: set aside before it is overwritten.
    std::optional<QString> _unreadable;
};

}  // namespace kestrand
