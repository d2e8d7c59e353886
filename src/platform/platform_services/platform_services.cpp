#include "platform/platform_services/platform_services.h"

#include <exception>

#include <QPointer>

#include "platform/app_profile.h"
#include "platform/event_log/event_log_impl.h"
#include "platform/keychain/libsecret_keychain.h"
#include "platform/process_runner.h"
#include "platform/secure_store/secure_store_impl.h"
#include "platform/settings/file_settings_store.h"
#include "platform/settings/in_memory_settings_store.h"
#include "platform/tray_service/qt_tray_icon.h"
#include "support/detached.h"
#include "support/dev_log.h"

namespace kestrand {
namespace {

QString errorText(const std::exception& e) {
    return QString::fromUtf8(e.what());
}

// A holder that is the command-line program: the headless guard (or, for a moment, one of
// its other commands). Anything else is taken for another desktop program.
bool isHeadless(const LockHolder& holder) {
    return holder.exe && *holder.exe == QLatin1String("kestrand-cli");
}

// The journal as a window that only shows it reads it: the holder writes it.
class ReadOnlyLog final : public AppendOnlyLog {
public:
    explicit ReadOnlyLog(std::unique_ptr<AppendOnlyLog> inner) : _inner(std::move(inner)) {}
    QCoro::Task<void> append(QString) override { co_return; }
    QCoro::Task<QStringList> readRecent(int maxLines) override {
        return _inner->readRecent(maxLines);
    }
    QCoro::Task<void> trim(int) override { co_return; }
    QCoro::Task<void> removeWhere(LinePredicate) override { co_return; }

private:
    std::unique_ptr<AppendOnlyLog> _inner;
};

}  // namespace

PlatformServices::Options PlatformServices::systemOptions() {
    Options options;
    options.openSettings = []() -> QCoro::Task<std::unique_ptr<SettingsStore>> {
        co_return co_await FileSettingsStore::open();
    };
    options.openGuard = []() -> QCoro::Task<std::unique_ptr<SingleInstanceGuard>> {
        co_return co_await SingleInstanceGuard::open();
    };
    options.keychain = [] { return std::make_unique<LibsecretKeychain>(defaultApplicationId()); };
    options.openEventLog = []() -> QCoro::Task<std::unique_ptr<AppendOnlyLog>> {
        co_return co_await FileAppendOnlyLog::open();
    };
    options.trayIcon = [] { return std::make_unique<QtTrayIcon>(); };
    options.notifier = [] { return std::make_unique<FreedesktopNotifier>(); };
    options.autostart = [] {
        return SystemAutostartService::systemEnvironment(CommandRunner{
            .run =
                [](QString executable, QStringList arguments, std::chrono::milliseconds timeout) {
                    return runCommand(std::move(executable), std::move(arguments), timeout);
                },
            .runOk =
                [](QString executable, QStringList arguments) {
                    return runCommandOk(std::move(executable), std::move(arguments));
                },
        });
    };
    return options;
}

PlatformServices::~PlatformServices() = default;

SecureStore& PlatformServices::secureStore() {
    return *_secureStore;
}

QCoro::Task<std::unique_ptr<PlatformServices>> PlatformServices::bootstrap(Options options) {
    std::unique_ptr<PlatformServices> services(new PlatformServices());

    // 1. Settings, else memory.
    try {
        services->_settings = co_await options.openSettings();
    } catch (const std::exception& e) {
        devLog(QStringLiteral("Platform: настройки недоступны (") + errorText(e) +
               QStringLiteral("), работаем в памяти"));
    }
    if (!services->_settings) {
        services->_settings = std::make_unique<InMemorySettingsStore>();
        services->_settingsInMemory = true;
    }

    // 2. One instance. Without a usable directory there is no lock to take: run unguarded.
    try {
        services->_instanceGuard = co_await options.openGuard();
    } catch (const std::exception& e) {
        devLog(QStringLiteral("SingleInstance: замок недоступен (") + errorText(e) +
               QStringLiteral("), запускаемся как есть"));
    }
    if (services->_instanceGuard) {
        const SingleInstanceResult result =
            co_await services->_instanceGuard->acquire(/*requestFocus=*/false);
        if (result == SingleInstanceResult::alreadyRunning) {
            const std::optional<LockHolder> holder =
                co_await services->_instanceGuard->liveHolder();
            if (!holder || !isHeadless(*holder)) {
                co_await services->_instanceGuard->requestFocus();
                co_return std::unique_ptr<PlatformServices>();
            }
            services->_guardedBy = holder;
            devLog(QStringLiteral("Platform: профиль охраняет kestrand-cli (pid ") +
                   QString::number(holder->pid) +
                   QStringLiteral("), окно только показывает аккаунты"));
            // The guard writes the settings file: this copy keeps what the window changes
            // (its geometry, say) to itself.
            auto copy = std::make_unique<InMemorySettingsStore>();
            if (const auto* file =
                    dynamic_cast<const FileSettingsStore*>(services->_settings.get())) {
                for (const auto& [key, value] : file->values().entries()) {
                    co_await copy->setString(key, value);
                }
            }
            services->_settings = std::move(copy);
        }
    }

    // 3. Secrets, with the move of older secrets finished before anyone reads them (by the
    // holder of the profile only).
    services->_secureStore =
        std::make_unique<SecureStoreImpl>(options.keychain(), *services->_settings);
    if (!services->_guardedBy) {
        co_await services->_secureStore->migrateLegacySecrets();
    }

    // 4. Start at login.
    services->_autostart = std::make_unique<SystemAutostartService>(options.autostart());

    // 5. The enforcement log, else one that discards.
    try {
        services->_eventLog = co_await options.openEventLog();
    } catch (const std::exception& e) {
        devLog(QStringLiteral("Platform: журнал событий недоступен (") + errorText(e) + u')');
    }
    if (!services->_eventLog) {
        services->_eventLog = std::make_unique<NoopAppendOnlyLog>();
    }
    if (services->_guardedBy) {
        services->_eventLog = std::make_unique<ReadOnlyLog>(std::move(services->_eventLog));
    }

    // 6, 7. Window and tray, not shown yet.
    services->_window = std::make_unique<WindowController>(
        *services->_settings, options.scheduler ? *options.scheduler : RuntimeScheduler::system());
    services->_tray = std::make_unique<TrayController>(options.trayIcon());
    services->_window->setTrayAvailable(
        [tray = services->_tray.get()] { return tray->icon().isAvailable(); });
    services->_notifier = options.notifier();
    co_return services;
}

QCoro::Task<void> PlatformServices::startShell(std::function<QCoro::Task<void>()> onExit) {
    _onExit = onExit;
    co_await _window->initialize(AppProfile::current().windowTitle());
    // Plain lambdas that hand over to member coroutines: a coroutine lambda's captures
    // would not outlive its first suspension.
    _window->setOnQuit([this, onExit] { return _quit(onExit, false); });
    _window->setOnHidden([this] { _onWindowHidden(); });
    co_await _tray->initialize([this, onExit] { return _trayQuit(onExit); },
                               [this] { return _window->show(); });
    if (_instanceGuard && !_guardedBy) {
        _instanceGuard->watchFocusRequests(
            [this] { startDetached(_window->show(), "Window: показать"); });
    }
}

QCoro::Task<void> PlatformServices::quit() {
    co_await _quit(_onExit, true);
}

QCoro::Task<void> PlatformServices::_trayQuit(std::function<QCoro::Task<void>()> onExit) {
    if (_trayQuitCheck && !_trayQuitCheck()) {
        co_return;
    }
    co_await _quit(std::move(onExit), true);
}

QCoro::Task<void> PlatformServices::_quit(std::function<QCoro::Task<void>()> onExit,
                                          bool closeWindow) {
    // One quit at a time: a second one (a signal, then the tray's "Выход") must not release
    // the lock while the first still waits for the exit step.
    if (_quitting) {
        co_return;
    }
    _quitting = true;
    if (onExit) {
        co_await onExit();
    }
    co_await dispose();
    if (closeWindow) {
        co_await _window->close();
    }
}

QCoro::Task<void> PlatformServices::dispose() {
    if (_disposed) {
        co_return;
    }
    _disposed = true;
    co_await _tray->dispose();
    co_await _window->dispose();
    if (_instanceGuard) {
        co_await _instanceGuard->release();
    }
}

void PlatformServices::_onWindowHidden() {
    // Without a tray icon the only way back is a second start; say so once.
    if (_tray->ready() || _noticeShown || !_hiddenNotice) {
        return;
    }
    _noticeShown = true;
    const Notice notice = _hiddenNotice();
    _notifier->notify(notice.title, notice.body);
}

}  // namespace kestrand
