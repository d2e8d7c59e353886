#pragma once

#include <functional>
#include <memory>
#include <optional>

#include <QCoroTask>
#include <QString>

#include "domain/ports/append_only_log.h"
#include "domain/ports/secure_store.h"
#include "domain/ports/settings_store.h"
#include "platform/autostart/system_autostart_service.h"
#include "platform/keychain/keychain.h"
#include "platform/platform_services/desktop_notifier.h"
#include "platform/single_instance/single_instance_guard.h"
#include "platform/tray_service/tray_controller.h"
#include "platform/window_service/window_controller.h"
#include "runtime/runtime_scheduler.h"

namespace kestrand {

class SecureStoreImpl;

// Everything the program needs from the operating system, brought up in a fixed order with
// a weaker form for each part that fails: the settings store (else in memory), the
// single-instance lock (a second copy ends here; a lock that cannot be taken lets the
// program run without one), the secret store and its migration, start at login, the
// enforcement log (else one that discards), the window and the tray.
class PlatformServices {
public:
    // The seams of bootstrap; systemOptions() gives the real ones.
    struct Options {
        std::function<QCoro::Task<std::unique_ptr<SettingsStore>>()> openSettings;
        std::function<QCoro::Task<std::unique_ptr<SingleInstanceGuard>>()> openGuard;
        std::function<std::unique_ptr<Keychain>()> keychain;
        std::function<QCoro::Task<std::unique_ptr<AppendOnlyLog>>()> openEventLog;
        std::function<std::unique_ptr<TrayIcon>()> trayIcon;
        std::function<std::unique_ptr<DesktopNotifier>()> notifier;
        std::function<SystemAutostartService::Environment()> autostart;
        RuntimeScheduler* scheduler = nullptr;  // none: the event loop's timers
    };
    static Options systemOptions();

    // The services, or null when another desktop program holds the lock (it has been asked
    // to show its window). When a headless guard holds it instead, the services come up
    // watching that guard (see guardedBy).
    static QCoro::Task<std::unique_ptr<PlatformServices>> bootstrap(
        Options options = systemOptions());

    ~PlatformServices();

    // Shows the window (attach it to `window` first), puts up the tray icon and starts
    // watching for focus requests. `onExit` runs before the program quits.
    QCoro::Task<void> startShell(std::function<QCoro::Task<void>()> onExit);
    // The tray's "exit": the exit step of startShell, dispose, then the window closed for
    // good, which ends the program. Also what a termination signal runs.
    QCoro::Task<void> quit();
    // Asked when the tray's "exit" is chosen: false keeps the program running, because the
    // interface asks the user first and quits itself once confirmed. None: quit at once.
    void setTrayQuitCheck(std::function<bool()> check) { _trayQuitCheck = std::move(check); }
    // Removes the tray icon, detaches from the window, releases the lock. Idempotent.
    QCoro::Task<void> dispose();

    // The desktop notification shown the first time the window hides while there is no
    // tray icon to bring it back; its texts come from the interface's catalogue.
    struct Notice {
        QString title;
        QString body;
    };
    void setHiddenNotice(std::function<Notice()> notice) { _hiddenNotice = std::move(notice); }

    SecureStore& secureStore();
    SettingsStore& settings() { return *_settings; }
    SystemAutostartService& autostart() { return *_autostart; }
    AppendOnlyLog& eventLog() { return *_eventLog; }
    WindowController& window() { return *_window; }
    TrayController& tray() { return *_tray; }
    SingleInstanceGuard* instanceGuard() { return _instanceGuard.get(); }
    DesktopNotifier& notifier() { return *_notifier; }
    bool settingsInMemory() const { return _settingsInMemory; }
    // The headless guard (kestrand-cli) holding the profile while this program only shows
    // it, or none. The settings are then a copy in memory and the enforcement log writes
    // nothing: the guard owns both files.
    const std::optional<LockHolder>& guardedBy() const { return _guardedBy; }
    bool disposed() const { return _disposed; }

private:
    PlatformServices() = default;
    void _onWindowHidden();
    QCoro::Task<void> _quit(std::function<QCoro::Task<void>()> onExit, bool closeWindow);
    QCoro::Task<void> _trayQuit(std::function<QCoro::Task<void>()> onExit);

    std::unique_ptr<SecureStoreImpl> _secureStore;
    std::unique_ptr<SettingsStore> _settings;
    std::unique_ptr<SystemAutostartService> _autostart;
    std::unique_ptr<AppendOnlyLog> _eventLog;
    std::unique_ptr<WindowController> _window;
    std::unique_ptr<TrayController> _tray;
    std::unique_ptr<SingleInstanceGuard> _instanceGuard;
    std::unique_ptr<DesktopNotifier> _notifier;
    std::function<Notice()> _hiddenNotice;
    std::function<QCoro::Task<void>()> _onExit;
    std::function<bool()> _trayQuitCheck;
    bool _settingsInMemory = false;
    bool _noticeShown = false;
    bool _disposed = false;
    bool _quitting = false;
    std::optional<LockHolder> _guardedBy;
};

}  // namespace kestrand
