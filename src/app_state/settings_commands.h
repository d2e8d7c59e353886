#pragma once

#include <QCoroTask>
#include <QString>

#include "app_state/settings_view.h"

namespace kestrand {

// The only way the interface changes the user's preferences. Each command completes after
// the new value has been published and handed to the settings store; none throws.
class SettingsCommands {
public:
    virtual ~SettingsCommands() = default;

    virtual QCoro::Task<void> setThemeMode(AppThemeMode mode) = 0;
    virtual QCoro::Task<void> setLocale(QString locale) = 0;
    // Also passed on to the window (it keeps its own copy of this preference).
    virtual QCoro::Task<void> setMinimizeToTray(bool enabled) = 0;
    // Asks the start-at-login service first; the published value shows what the system
    // actually did, with `autostartAvailable` false when it refused or failed.
    virtual QCoro::Task<void> setAutostart(bool enabled) = 0;
    virtual QCoro::Task<void> setNotifications(bool enabled) = 0;
    // The hour (UTC, 0..23) at which trading days start anew; other values change nothing.
    virtual QCoro::Task<void> setResetHour(int resetHourUtc) = 0;
};

}  // namespace kestrand
