/*
 * Exercises the platform services from bootstrap to shutdown, with the tray, notifier, keychain
 * and settings replaced by in-memory parts and the instance lock kept in a temporary directory. A
 * harness supplies factories that bootstrap calls; they also leave raw pointers behind, through
 * which tests click the tray or read what was written. The shell tests then attach a real window,
 * start the shell and follow closing, hiding and quitting through to the lock file. The tray
 * controller, its icon resources and the notifier's body text are also tested on their own.
 */
#include <unistd.h>
#include <stdexcept>

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>
#include <QWindow>

#include <gtest/gtest.h>

#include "data/bybit/log_capture.h"
#include "platform/event_log/event_log_impl.h"
#include "platform/platform_services/desktop_notifier.h"
#include "platform/platform_services/platform_services.h"
#include "platform/settings/in_memory_settings_store.h"
#include "platform/support/fake_keychain.h"
#include "platform/tray_service/tray_icon.h"
#include "platform_desktop/recording_settings.h"
#include "runtime/support/manual_scheduler.h"
#include "support/async_test.h"
#include "ui/qstring_printer.h"

using namespace kestrand;
using kestrand::test::ManualScheduler;
using kestrand::test::RecordingSettings;
using kestrand::test::runAsync;

namespace {

// Every platform seam in a temporary directory or in memory; the parts a test breaks are
// switched by the flags.
struct Harness {
    QTemporaryDir dir;
    ManualScheduler scheduler;
    // The factories read these flags when they run, so a test has to set them before boot.
    bool settingsFail = false;
    bool eventLogFail = false;
    bool trayAvailable = true;
    qint64 pid = 4242;
    // Borrowed views of objects that the services own. Each stays null until its factory has run,
    // which lets a test tell how far bootstrap got, and must not be used once the services are
    // gone.
    RecordingSettings* settings = nullptr;
    InMemoryTrayIcon* tray = nullptr;
    InMemoryNotifier* notifier = nullptr;

    // The factories capture this harness by pointer, so it has to stay in place and outlive the
    // services built from them.
    PlatformServices::Options options() {
        PlatformServices::Options o;
        o.openSettings = [this]() -> QCoro::Task<std::unique_ptr<SettingsStore>> {
            if (settingsFail) {
                throw std::runtime_error("no application-support directory");
            }
            auto store = std::make_unique<RecordingSettings>();
            // The pointer is taken before ownership moves to the caller; afterwards store is
            // empty.
            settings = store.get();
            co_return store;
        };
        o.openGuard = [this]() -> QCoro::Task<std::unique_ptr<SingleInstanceGuard>> {
            // The guard gets the harness's made-up process id, so that it differs from the 5151
            // used by the competing guards below.
            co_return std::make_unique<SingleInstanceGuard>(
                dir.path(), QCoreApplication::applicationFilePath(), pid);
        };
        o.keychain = [] {
            return std::make_unique<test::FakeKeychain>(
                std::make_shared<test::FakeKeychainState>());
        };
        o.openEventLog = [this]() -> QCoro::Task<std::unique_ptr<AppendOnlyLog>> {
            if (eventLogFail) {
                throw std::runtime_error("journal unreachable");
            }
            co_return std::make_unique<NoopAppendOnlyLog>();
        };
        o.trayIcon = [this] {
            auto icon = std::make_unique<InMemoryTrayIcon>(trayAvailable);
            tray = icon.get();
            return icon;
        };
        o.notifier = [this] {
            auto n = std::make_unique<InMemoryNotifier>();
            notifier = n.get();
            return n;
        };
        o.autostart = [this] {
            return SystemAutostartService::Environment{
                .os = QStringLiteral("linux"),
                .executable = QStringLiteral("/usr/bin/kestrand"),
                .home = dir.path()};
        };
        o.scheduler = &scheduler;
        return o;
    }

    QString lockFile() const { return dir.filePath(QStringLiteral("instance.lock")); }
};

// Merges two outcomes into one: a run that produced no result and a bootstrap that yielded null
// both come back as null, so callers need a single check.
std::unique_ptr<PlatformServices> boot(Harness& h) {
    auto services = runAsync(PlatformServices::bootstrap(h.options()));
    return services ? std::move(*services) : nullptr;
}

TEST(PlatformServices, SettingsAndEventLogFallBackWithDiagnostics) {
    Harness h;
    h.settingsFail = true;
    h.eventLogFail = true;
    test::LogCapture log;
    auto services = boot(h);
    ASSERT_TRUE(services);
    EXPECT_TRUE(services->settingsInMemory());
    // The text of the thrown exception must appear inside the message, and the message must be
    // logged exactly once.
    EXPECT_EQ(log.count(QStringLiteral("Platform: настройки недоступны (no application-support "
                                       "directory), работаем в памяти")),
              1)
        << log.joined().toStdString();
    EXPECT_EQ(
        log.count(QStringLiteral("Platform: журнал событий недоступен (journal unreachable)")), 1);
    // The memory store works for the rest of the run.
    runAsync(services->settings().setString(QStringLiteral("k"), QStringLiteral("v")));
    EXPECT_EQ(services->settings().getString(QStringLiteral("k")),
              std::optional<QString>(QStringLiteral("v")));
    // Losing settings and journal does not cost the instance lock: it is still taken in the
    // temporary directory.
    EXPECT_TRUE(QFileInfo::exists(h.lockFile()));
}

TEST(PlatformServices, ASecondInstanceGetsNothingAndAsksTheFirstForItsWindow) {
    Harness h;
#if defined(Q_OS_LINUX)
    // Another copy of this program holds the kernel's lock.
    SingleInstanceGuard first(h.dir.path(), QCoreApplication::applicationFilePath(), 5151);
    // This guard stays alive to the end of the test, so the lock is still held while boot runs.
    ASSERT_EQ(runAsync(first.acquire()), SingleInstanceResult::acquired);
#else
    // The lock names this very test process, which is alive and runs this executable.
    QFile lock(h.lockFile());
    ASSERT_TRUE(lock.open(QIODevice::WriteOnly));
    // A process id made up here could belong to no process, so the real one is written, along with
    // the executable's bare file name.
    lock.write(QStringLiteral("{\"pid\":%1,\"exe\":\"%2\"}")
                   .arg(static_cast<qint64>(::getpid()))
                   .arg(QFileInfo(QCoreApplication::applicationFilePath()).fileName())
                   .toUtf8());
    lock.close();
#endif
    auto services = boot(h);
    EXPECT_FALSE(services);
    // The refused instance leaves this file in the shared directory; a running instance reacts to
    // it by showing its window.
    EXPECT_TRUE(QFileInfo::exists(h.dir.filePath(QStringLiteral("focus.request"))));
    EXPECT_EQ(h.tray, nullptr);  // nothing after the lock was created
}

#if defined(Q_OS_LINUX)
// The headless guard holds the profile: the services come up to show it, asking nothing of
// the guard and writing nothing it owns.
TEST(PlatformServices, BesideTheHeadlessGuardTheServicesOnlyWatch) {
    Harness h;
    // Only the executable name differs from the previous test's competing guard, and that turns a
    // refusal into a watching start.
    SingleInstanceGuard guard(h.dir.path(), QStringLiteral("/usr/bin/kestrand-cli"), 5151);
    ASSERT_EQ(runAsync(guard.acquire(/*requestFocus=*/false)), SingleInstanceResult::acquired);
    auto services = boot(h);
    ASSERT_TRUE(services);
    ASSERT_TRUE(services->guardedBy());
    // The full path given to the guard is reported as its bare file name.
    EXPECT_EQ(services->guardedBy()->exe, QStringLiteral("kestrand-cli"));
    EXPECT_EQ(services->guardedBy()->pid, 5151);
    EXPECT_FALSE(QFileInfo::exists(h.dir.filePath(QStringLiteral("focus.request"))));
    EXPECT_FALSE(services->instanceGuard()->isHeld());
    // The guard's settings are not written: the window keeps a copy in memory.
    EXPECT_NE(dynamic_cast<InMemorySettingsStore*>(&services->settings()), nullptr);
    // Disposing of services that never held the lock must leave the other process's lock and its
    // file alone.
    runAsync(services->dispose());
    EXPECT_TRUE(guard.isHeld());
    EXPECT_TRUE(QFileInfo::exists(h.lockFile()));
}
#endif

// Runs the services with a window and counts the two ends of a quit: the exit step given to
// startShell and the final end of the program. Members are destroyed in reverse order, so the
// services go before the window and the harness they point to.
class ShellTest : public ::testing::Test {
protected:
    // Not a SetUp override, so that a test can change the harness flags first. The window and the
    // callbacks are handed over before startShell, which brings the window up.
    void start() {
        services = boot(h);
        ASSERT_TRUE(services);
        services->window().attach(&window);
        services->window().setEndProgram([this] { ++programEnds; });
        services->setHiddenNotice([] {
            return PlatformServices::Notice{QStringLiteral("T"), QStringLiteral("B")};
        });
        runAsync(services->startShell([this]() -> QCoro::Task<void> {
            ++exitSteps;
            co_return;
        }));
    }

    Harness h;
    QWindow window;
    std::unique_ptr<PlatformServices> services;
    int programEnds = 0;
    int exitSteps = 0;
};

TEST_F(ShellTest, QuittingFromTheTraySavesTheGeometryRemovesTheIconAndReleasesTheLock) {
    start();
    ASSERT_TRUE(h.tray->shown);
    EXPECT_EQ(h.tray->tooltip, QStringLiteral("Kestrand"));
    EXPECT_EQ(h.tray->menu, TrayController::menu());
    EXPECT_TRUE(window.isVisible());
    ASSERT_TRUE(QFileInfo::exists(h.lockFile()));

    h.tray->click(QStringLiteral("exit"));
    // Lets the work set off by the click finish; the checks below look at its end state.
    ManualScheduler::drain();
    EXPECT_EQ(exitSteps, 1);
    EXPECT_EQ(programEnds, 1);
    EXPECT_FALSE(h.tray->shown);
    EXPECT_FALSE(QFileInfo::exists(h.lockFile()));
    // The settings start empty, so the window opens at the default width of 1100, and that value
    // is what quitting saves.
    EXPECT_TRUE(h.settings->writes.contains(QStringLiteral("window.width=1100")));
    EXPECT_FALSE(window.isVisible());
}

TEST_F(ShellTest, ATrayQuitCheckThatSaysNoKeepsEverythingRunning) {
    start();
    int asked = 0;
    bool allow = false;
    // The check captures allow by reference, so the same callback can refuse the first click and
    // accept the second.
    services->setTrayQuitCheck([&] {
        ++asked;
        return allow;
    });
    h.tray->click(QStringLiteral("exit"));
    ManualScheduler::drain();
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(exitSteps, 0);
    EXPECT_EQ(programEnds, 0);
    EXPECT_TRUE(h.tray->shown);
    EXPECT_TRUE(QFileInfo::exists(h.lockFile()));

    // A refusal must leave nothing behind that blocks a later quit: the second click runs the exit
    // step and ends the program once.
    allow = true;
    h.tray->click(QStringLiteral("exit"));
    ManualScheduler::drain();
    EXPECT_EQ(exitSteps, 1);
    EXPECT_EQ(programEnds, 1);
    EXPECT_FALSE(QFileInfo::exists(h.lockFile()));
}

TEST_F(ShellTest, TrayShowAndFocusRequestsBringTheWindowBack) {
    start();
    window.hide();
    h.tray->click(QStringLiteral("show"));
    ManualScheduler::drain();
    EXPECT_TRUE(window.isVisible());

    window.hide();
    // The file's presence is the whole request: it is created empty.
    QFile request(h.dir.filePath(QStringLiteral("focus.request")));
    ASSERT_TRUE(request.open(QIODevice::WriteOnly));
    request.close();
    // The request arrives through the file system rather than a tray call, so the test polls for
    // up to five seconds instead of draining once.
    EXPECT_TRUE(test::waitUntil([&] { return window.isVisible(); }, std::chrono::seconds(5)));
    // The request has to be consumed, or it would remain in the directory after it was answered.
    EXPECT_FALSE(request.exists());
}

TEST_F(ShellTest, WithoutATrayTheFirstHideTellsTheUserOnce) {
    // Set before start, because the tray factory reads the flag while the services boot; the log
    // capture is also in place by then.
    h.trayAvailable = false;
    test::LogCapture log;
    start();
    EXPECT_FALSE(services->tray().ready());
    EXPECT_EQ(log.count(QStringLiteral("Tray: не смог создать иконку в трее")), 1);
    // Without a tray only a user who chose it gets a hidden window.
    runAsync(services->window().setMinimizeToTray(true));
    window.close();
    ManualScheduler::drain();
    EXPECT_FALSE(window.isVisible());
    // The notifier records title and body joined by a line break, here the T and B supplied in
    // start.
    EXPECT_EQ(h.notifier->shown, QStringList{QStringLiteral("T\nB")});
    // Showing and closing again hides the window a second time, yet the count stays at one notice.
    runAsync(services->window().show());
    window.close();
    ManualScheduler::drain();
    EXPECT_EQ(h.notifier->shown.size(), 1);
    EXPECT_EQ(programEnds, 0);
}

TEST_F(ShellTest, WithoutATrayAndWithoutAChoiceClosingQuits) {
    // The same close as in the previous test, but with no stored choice: hiding would leave no
    // icon to bring the window back, so the program ends.
    h.trayAvailable = false;
    start();
    window.close();
    ManualScheduler::drain();
    EXPECT_EQ(programEnds, 1);
    EXPECT_TRUE(h.notifier->shown.isEmpty());
}

TEST_F(ShellTest, WithATrayHidingNeedsNoNotice) {
    start();
    window.close();
    ManualScheduler::drain();
    EXPECT_FALSE(window.isVisible());
    EXPECT_TRUE(h.notifier->shown.isEmpty());
}

TEST(TrayController, MenuAndEventsFollowTheFixedTable) {
    auto icon = std::make_unique<InMemoryTrayIcon>();
    // The controller takes ownership of the icon; this pointer stays usable as long as the
    // controller lives, even after dispose.
    InMemoryTrayIcon* raw = icon.get();
    TrayController tray(std::move(icon));
    int shows = 0;
    int exits = 0;
    runAsync(tray.initialize(
        [&exits]() -> QCoro::Task<void> {
            ++exits;
            co_return;
        },
        [&shows]() -> QCoro::Task<void> {
            ++shows;
            co_return;
        }));
    ASSERT_TRUE(tray.ready());
#if defined(Q_OS_DARWIN)
    EXPECT_EQ(raw->iconAsset, QStringLiteral(":/assets/tray/tray_icon_template.png"));
#else
    EXPECT_EQ(raw->iconAsset, QStringLiteral(":/assets/tray/tray_icon_color.png"));
#endif
    const std::vector<TrayMenuItem> expected{
        {QStringLiteral("show"), QStringLiteral("Показать"), true, false},
        {QString(), QString(), true, true},
        {QStringLiteral("status"), QStringLiteral("Защита: определяется…"), false, false},
        {QString(), QString(), true, true},
        {QStringLiteral("exit"), QStringLiteral("Выход"), true, false},
    };
    EXPECT_EQ(raw->menu, expected);
    raw->press();
    EXPECT_EQ(raw->menuPopUps, 1);
    raw->click(QStringLiteral("status"));
    raw->click(QStringLiteral("other"));
    // Both counters only go up, so a zero sum proves that neither the status row nor an unknown
    // key reached a callback.
    EXPECT_EQ(shows + exits, 0);
    raw->click(QStringLiteral("show"));
    raw->click(QStringLiteral("exit"));
    EXPECT_EQ(shows, 1);
    EXPECT_EQ(exits, 1);
    runAsync(tray.dispose());
    EXPECT_FALSE(tray.ready());
    EXPECT_EQ(raw->removals, 1);
    // After dispose a late click must not run the exit callback again, so the count stays at 1.
    raw->click(QStringLiteral("exit"));
    EXPECT_EQ(exits, 1);
}

TEST(TrayController, AFailingIconLeavesTheProgramRunningWithoutOne) {
    auto icon = std::make_unique<InMemoryTrayIcon>();
    // Has to be set before the icon moves into the controller, which shows it during initialize.
    icon->failShow = true;
    InMemoryTrayIcon* raw = icon.get();
    TrayController tray(std::move(icon));
    test::LogCapture log;
    // Empty callbacks are enough here. The refusal is logged with its reason and does not escape
    // from initialize.
    runAsync(tray.initialize({}, {}));
    EXPECT_FALSE(tray.ready());
    EXPECT_EQ(
        log.count(QStringLiteral("Tray: не смог создать иконку в трее: tray refused the icon")), 1);
    runAsync(tray.dispose());
    // An icon that was never shown is not removed.
    EXPECT_EQ(raw->removals, 0);
}

TEST(TrayController, TheIconAssetIsInTheResources) {
    QImage image(QString::fromLatin1(TrayController::kIconAsset));
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(image.size(), QSize(18, 18));
    QImage large(QStringLiteral(":/assets/tray/tray_icon_template@2x.png"));
    // Twice 18 by 18, as Qt's @2x naming for high-density screens expects. A missing resource
    // would load as a null image of size 0 by 0 and fail here too.
    EXPECT_EQ(large.size(), QSize(36, 36));
    // Grey values only, so a template image stays what the system tints.
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            EXPECT_TRUE(qRed(p) == qGreen(p) && qGreen(p) == qBlue(p)) << x << "," << y;
        }
    }
}

TEST(DesktopNotifier, BodiesGoOutAsPlainText) {
    // Notification servers may read the body as markup; a label or an error is text.
    EXPECT_EQ(FreedesktopNotifier::bodyText(QStringLiteral("Main <b>demo</b> & co")),
              QStringLiteral("Main &lt;b&gt;demo&lt;/b&gt; &amp; co"));
    EXPECT_EQ(FreedesktopNotifier::bodyText(QStringLiteral("Protection stopped")),
              QStringLiteral("Protection stopped"));
}

}  // namespace
