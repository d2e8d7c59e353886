/*
 * Brings the desktop program up, wires its parts together and takes it down. start() gets the
 * platform services, builds the view models and the QML window, starts the shell and then takes
 * one of two paths. _watchGuard() shows stored accounts while another process guards the profile,
 * and _connectState() links the registry's live notifiers to the view models, the tray and the
 * update source. Both paths feed accounts into the shell model, from which the window and the
 * tray's status line are filled. On the way out _onExit() finishes the accounts before the process
 * lets go.
 */
#include "desktop_app.h"

#include <iostream>
#include <memory>
#include <utility>

#include <QCoreApplication>
#include <QDateTime>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QTimer>

#include "composition/exchange_factory.h"
#include "composition/providers.h"
#include "platform/app_profile.h"
#include "platform/platform_services/platform_services.h"
#include "platform/update_source/update_source.h"
#include "runtime/accounts_notifier.h"
#include "runtime/journal/event_journal.h"
#include "support/detached.h"
#include "support/dev_log.h"
#include "ui/l10n/l.h"
#include "ui/root/interface_root.h"
#include "ui/state/account_status.h"
#include "ui/state/frame_model.h"
#include "ui/state/protection_notices.h"
#include "ui/state/shell_model.h"

namespace kestrand::app {
namespace {

// The length is passed along because a string_view need not end in a null character.
QString themeModeName(AppThemeMode mode) {
    const std::string_view name = nameOf(mode);
    return QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size()));
}

}  // namespace

DesktopApp::DesktopApp(std::function<void()> restart) : _restart(std::move(restart)) {}

// The resets follow the reverse of the member declarations; spelling them out keeps the order even
// if a field moves in the header.
DesktopApp::~DesktopApp() {
    // The window and its engine go first, while the state they show still exists; then
    // the accounts (the registry), then the platform.
    _window.reset();
    _qml.reset();
    _notices.reset();
    _updates.reset();
    _shell.reset();
    _frame.reset();
    // The registry was handed the engine port and the stores of the services, so it has to go
    // before both.
    _providers.reset();
    _engine.reset();
    _services.reset();
}

QCoro::Task<bool> DesktopApp::start() {
    _services = co_await PlatformServices::bootstrap();
    if (!_services) {
        co_return false;
    }

    // The interface exists (hidden) before the shell starts, so the window controller has
    // the window to size, place and show.
    _frame = std::make_unique<ui::FrameModel>();
    // Set before createRoot() hands the frame to QML, so the interface starts out with the right
    // values.
    _frame->setTryIt(AppProfile::current().tryIt);
    _frame->setGuarded(_services->guardedBy().has_value());
    _shell = std::make_unique<ui::ShellModel>();
    if (_beforeWindow) {
        // std::exchange empties the member before the call, so the hook cannot run twice, and what
        // it captured is freed right after.
        std::exchange(_beforeWindow, {})();
    }
    _qml = std::make_unique<QQmlEngine>();
    ui::prepareEngine(*_qml);
    ui::RootResult root = ui::createRoot(*_qml, *_frame, *_shell);
    // Errors are logged and start-up goes on, possibly without a window; that is why later code
    // tests _window before using it.
    for (const QQmlError& error : root.errors) {
        devLog(QStringLiteral("Platform: интерфейс не загрузился: ") + error.toString());
    }
    _window.reset(root.window);
    if (_window) {
        // Fed and ticking only while on screen; a hidden window lets go of what it drew with.
        _shell->setShown(false);
        QObject::connect(_window.get(), &QWindow::visibilityChanged, _shell.get(),
                         [this](QWindow::Visibility visibility) {
                             // A minimized window counts as not shown, just like a hidden one.
                             const bool shown =
                                 visibility != QWindow::Hidden && visibility != QWindow::Minimized;
                             _shell->setShown(shown);
                             if (!shown) {
                                 // Frees graphics resources and cached QML components that nothing
                                 // uses; Qt makes them again when they are next needed.
                                 _window->releaseResources();
                                 _qml->trimComponentCache();
                             }
                         });
    }
    _services->window().attach(_window.get());
    // The texts are looked up when the notice is asked for, not here, so a language chosen later
    // is the one used.
    _services->setHiddenNotice([] {
        const ui::L& l = ui::L::of();
        return PlatformServices::Notice{l.hiddenNoticeTitle(), l.hiddenNoticeBody()};
    });
    co_await _services->startShell([this] { return _onExit(); });
    _watchFirstFrameForBenchmark();

    // On this path no engine port is made and the live accounts are not asked for: the window
    // shows what the guard does and enforces nothing itself.
    if (_services->guardedBy()) {
        co_await _watchGuard();
        co_return true;
    }
    // Missing endpoints do not stop the start; the rest is still built so that the window can show
    // the error.
    if (const EndpointsChoice& endpoints = configuredEndpoints(); !endpoints.endpoints) {
        // Every account shows this as its connection error; the log says it once.
        devLog(QStringLiteral("Platform: ") + endpoints.refusal);
    }
    _engine = createLimitEnginePort();
    // The hooks below capture these raw pointers. They stay valid because the registry holding the
    // hooks is destroyed before the services.
    WindowController* window = &_services->window();
    SystemAutostartService* autostart = &_services->autostart();
    std::vector<ProviderOverride> overrides{
        ProviderOverride::exchangeClientFactory(&createExchange),
        ProviderOverride::secureStore(_services->secureStore()),
        ProviderOverride::settingsStore(_services->settings()),
        ProviderOverride::limitEnginePort(*_engine),
        ProviderOverride::enforcementLog(_services->eventLog()),
        ProviderOverride::minimizeToTrayHook(
            [window](bool enabled) { return window->setMinimizeToTray(enabled); }),
        ProviderOverride::autostartHook(
            [autostart](bool enabled) { return autostart->setEnabled(enabled); }),
    };
    _providers = std::make_unique<Providers>(std::move(overrides));

    co_await _connectState();
    co_return true;
}

// Takes a single snapshot: account records from the settings string, then their events from the
// journal, joined by account id. After that only the lock is polled, so the accounts shown do not
// change until the restart.
QCoro::Task<void> DesktopApp::_watchGuard() {
    _providers = std::make_unique<Providers>(std::vector<ProviderOverride>{
        ProviderOverride::settingsStore(_services->settings()),
        ProviderOverride::enforcementLog(_services->eventLog()),
    });
    SettingsNotifier& settings = _providers->settings();
    const auto applySettings = [this](const SettingsView& view) {
        _frame->applySettings(view.locale, themeModeName(view.themeMode));
    };
    // Applied once, with no connection to later changes, unlike in _connectState().
    applySettings(settings.settings());

    // What the guard enforces, as it stored and journalled it when this window opened.
    QList<AccountView> views;
    // Only what the record stores is filled in. The other fields of the view keep their defaults,
    // since no live connection supplies them here.
    for (const AccountRecord& record :
         readAccountRecords(_services->settings().getString(accountsSettingsKey())).records) {
        AccountView view;
        view.id = record.id;
        view.exchange = record.exchange;
        view.label = record.label;
        view.isDemo = record.isDemo;
        view.hasCredentials = record.hasCredentials;
        view.limits = record.limits;
        view.accountIdentity = record.accountIdentity;
        views.append(std::move(view));
    }
    EventJournal journal(_services->eventLog(), _providers->runtimeConfig().journalConfig());
    const EventJournal::RecentEvents recent = co_await journal.loadRecent();
    for (AccountView& view : views) {
        view.events = recent.value(view.id);
    }
    _shell->setAccounts(views);
    // Nothing is connected to the summary on this path, so the status line is set by hand, after
    // the accounts it sums up.
    _services->tray().setStatus(_shell->workspace()->summaryText());

    // This only asks the holder to let go. The switch itself happens in _checkGuard(), once a poll
    // finds no live holder.
    QObject::connect(_frame.get(), &ui::FrameModel::takeOverRequested, _frame.get(), [this] {
        if (SingleInstanceGuard* lock = _services->instanceGuard()) {
            lock->requestHandover();
        }
    });
    _guardPoll = std::make_unique<QTimer>();
    // Each timeout starts its own detached check, so a slow one may still be waiting when the next
    // begins; _checkGuard() allows for that.
    QObject::connect(_guardPoll.get(), &QTimer::timeout, _guardPoll.get(),
                     [this] { startDetached(_checkGuard(), "Platform: замок профиля"); });
    _guardPoll->start(std::chrono::milliseconds(500));
}

QCoro::Task<void> DesktopApp::_checkGuard() {
    SingleInstanceGuard* lock = _services->instanceGuard();
    if (lock == nullptr || _restarting) {
        co_return;
    }
    const std::optional<LockHolder> holder = co_await lock->liveHolder();
    // Tested again because another check may have got ahead during the wait. If the checks from
    // 500 ms and 1000 ms are both waiting and the first finds the lock free, it sets _restarting
    // and the second returns here, so the restart is asked for once.
    if (holder || _restarting) {
        co_return;
    }
    // The guard has let go (asked to, stopped or gone): start again as the profile's holder.
    _restarting = true;
    _guardPoll.reset();
    devLog(QStringLiteral("Platform: профиль свободен, перезапускаюсь, чтобы защищать самому"));
    // The callback from main.cpp replaces the process through execv, so it returns only on
    // failure. _restarting stays true then, and no further attempt is made.
    if (_restart) {
        _restart();
    }
}

// Most inputs follow one pattern: push the current value, then connect to the change signal. A
// signal reports only later changes, so without the first push the interface would stay empty
// until something changed.
QCoro::Task<void> DesktopApp::_connectState() {
    ui::WorkspaceState& workspace = *_shell->workspace();
    ui::SettingsForm& form = *_shell->settingsForm();

    SettingsNotifier& settings = _providers->settings();
    // Has to exist before applySettings and _showAccounts() run, since both use it.
    _notices = std::make_unique<ui::ProtectionNotices>(
        RuntimeScheduler::system(),
        [notifier = &_services->notifier()](const QString& title, const QString& body) {
            notifier->notify(title, body);
        },
        _providers->runtimeConfig().staleAfter);
    // Capturing form by reference binds to the form itself, not to the local name, so the copy
    // kept by the connection remains usable after this coroutine ends.
    const auto applySettings = [this, &form](const SettingsView& view) {
        _frame->applySettings(view.locale, themeModeName(view.themeMode));
        form.setSettings(view);
        _notices->setEnabled(view.notifications);
    };
    applySettings(settings.settings());
    QObject::connect(&settings, &SettingsNotifier::settingsChanged, _frame.get(), applySettings);
    form.setCommands(&_providers->settingsCommands());
    form.setTrayState(_services->tray().icon().isAvailable(),
                      _services->window().minimizeToTrayChosen());

    workspace.setAccountCommands(&_providers->accountCommands());
    _shell->card()->setCommands(&_providers->accountCommands());
    workspace.setUrlOpener(_providers->urlOpener());
    SelectedAccountIdNotifier& selected = _providers->selectedAccountId();
    workspace.setExternalSelection(selected.selectedId());
    QObject::connect(
        &selected, &SelectedAccountIdNotifier::selectedIdChanged, &workspace,
        [&workspace](const std::optional<QString>& id) { workspace.setExternalSelection(id); });

    AccountsNotifier& accounts = _providers->accounts();
    form.setAccountCommands(&_providers->accountCommands());
    const auto showSchedule = [&form, &accounts] {
        const ChangeSchedule& schedule = accounts.changeSchedule();
        // find() gives null when no change of the delay is pending. The form receives a copy or
        // nullopt, so it never holds a pointer into the schedule.
        const PendingChange* pending = schedule.find(std::string(), ChangeField::delay);
        form.setChangeSchedule(schedule.delay,
                               pending ? std::optional<PendingChange>(*pending) : std::nullopt,
                               nowTimestamp());
    };
    showSchedule();
    QObject::connect(&accounts, &AccountsNotifier::changeScheduleChanged, &form, showSchedule);
    // Nothing suspends between this first push and the connection below, so no change on this
    // thread can slip in unseen.
    _showAccounts(accounts.accounts());
    QObject::connect(&accounts, &AccountsNotifier::accountsChanged, _shell.get(),
                     [this](const AccountViews& views) { _showAccounts(views); });
    // The tray's menu and status line and the window title follow the interface language.
    QObject::connect(&workspace, &ui::WorkspaceState::summaryChanged, _shell.get(),
                     [this, &workspace] { _services->tray().setStatus(workspace.summaryText()); });
    _services->tray().setStatus(workspace.summaryText());
    // The tray's Quit asks in the window first while protection is on.
    _services->setTrayQuitCheck([this] {
        if (_shell->confirmQuit()) {
            return true;
        }
        startDetached(_services->window().show(), "Window: показать");
        return false;
    });
    QObject::connect(_shell.get(), &ui::ShellModel::quitRequested, _shell.get(),
                     [this] { startDetached(quit(), "Platform: выход"); });
    // Run once now and again on each language change, because texts already handed to the tray and
    // the window title do not update by themselves.
    const auto applyLanguage = [this] {
        const ui::L& l = ui::L::of();
        _services->tray().setTexts({l.trayShow(), l.trayStatusPending(), l.trayQuit()});
        if (_window) {
            _window->setTitle(_frame->title());
        }
    };
    applyLanguage();
    QObject::connect(_frame.get(), &ui::FrameModel::languageChanged, _shell.get(), applyLanguage);

    // The first call fetches the function, the second runs it. All the connections above are
    // already in place, so the interface is live during this wait.
    const std::optional<QString> version = co_await _providers->appVersion()();
    _updates = std::make_unique<UpdateSource>(configuredUpdateUrl(), RuntimeScheduler::system());
    // Shows the version right away, with no update known yet. The connection below captures
    // version by value because the local is gone once the coroutine ends.
    workspace.setUpdateStatus({std::nullopt, version});
    QObject::connect(_updates.get(), &UpdateSource::updateChanged, &workspace,
                     [&workspace, version](const std::optional<AppUpdateInfo>& update) {
                         workspace.setUpdateStatus({update, version});
                     });
    // Started only after the connection, so that the first result has a receiver.
    _updates->start();
}

// Needs _notices, which only _connectState() creates; _watchGuard() therefore sets the shell's
// accounts directly.
void DesktopApp::_showAccounts(const QList<AccountView>& accounts) {
    _shell->setAccounts(accounts);
    _notices->update(accounts);
}

void DesktopApp::_watchFirstFrameForBenchmark() {
    // scripts/bench-desktop: the wall-clock time of the first frame on stderr, and with
    // KESTRAND_BENCH_HIDE the window then hidden as a close with the tray preference on does
    // (hidden directly: without a tray, as under Xvfb, a close would quit);
    // with KESTRAND_BENCH_SHOW_AFTER=<seconds> it is later shown as the tray's "show" does,
    // and the time from there to its next frame goes to stderr too.
    if (!_window || !qEnvironmentVariableIsSet("KESTRAND_BENCH_FIRST_FRAME")) {
        return;
    }
    // The lambda needs its own connection in order to end it after one frame, but the handle
    // exists only once connect() has returned. The shared pointer lets it be filled in afterwards.
    auto connection = std::make_shared<QMetaObject::Connection>();
    *connection = QObject::connect(
        _window.get(), &QQuickWindow::frameSwapped, _window.get(), [this, connection] {
            QObject::disconnect(*connection);
            std::cerr << "first-frame-epoch-ms " << QDateTime::currentMSecsSinceEpoch()
                      << std::endl;
            if (!qEnvironmentVariableIsSet("KESTRAND_BENCH_HIDE")) {
                return;
            }
            // Queued, so the window is hidden from the event loop and not in the middle of
            // handling its own frame signal.
            QMetaObject::invokeMethod(
                _window.get(), [this] { _window->hide(); }, Qt::QueuedConnection);
            bool ok = false;
            // ok is false for text that is not a whole number. A value of 3 shows the window three
            // seconds after the first frame was handled; 0 or a negative value schedules nothing.
            const int showAfter = qEnvironmentVariableIntValue("KESTRAND_BENCH_SHOW_AFTER", &ok);
            if (ok && showAfter > 0) {
                QTimer::singleShot(std::chrono::seconds(showAfter), _window.get(),
                                   [this] { _showForBenchmark(); });
            }
        });
}

void DesktopApp::_showForBenchmark() {
    // Taken before the show is requested, so the figure covers the whole path: asked at 1000 and a
    // frame at 1120 prints 120.
    const qint64 asked = QDateTime::currentMSecsSinceEpoch();
    auto connection = std::make_shared<QMetaObject::Connection>();
    *connection = QObject::connect(
        _window.get(), &QQuickWindow::frameSwapped, _window.get(), [connection, asked] {
            QObject::disconnect(*connection);
            std::cerr << "show-from-tray-ms " << QDateTime::currentMSecsSinceEpoch() - asked
                      << std::endl;
        });
    startDetached(_services->window().show(), "Platform: показ окна");
}

QCoro::Task<void> DesktopApp::quit() {
    // A termination signal can arrive before bootstrap() has delivered the services. There is
    // nothing to wind down then, so the event loop is simply ended.
    if (_services) {
        co_await _services->quit();
    } else {
        QCoreApplication::exit(0);
    }
}

QCoro::Task<void> DesktopApp::_onExit() {
    co_await _services->window().saveGeometry();
    // Enforcement ends, and the journal holds every event it was handed, while this process
    // still holds the profile's lock: nothing may take over before then.
    if (_providers && _providers->hasAccounts()) {
        co_await _providers->accounts().disposeAndWait();
    }
}

}  // namespace kestrand::app
