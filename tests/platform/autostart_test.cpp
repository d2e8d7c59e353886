/*
 * Drives the autostart service for macOS, Windows and Linux on whatever host runs the tests. The
 * fixture supplies the system name, a temporary home folder, one environment answer and a scripted
 * command runner, and runAsync waits for the service's coroutines to finish. Tests then look at
 * two results: the files left in the temporary home and the ordered list of commands that would
 * have been run. No real launchctl, id or reg command is started. The fixture has to outlive each
 * service it creates, since the service's callbacks point back into it.
 */
#include <optional>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "data/bybit/log_capture.h"
#include "platform/autostart/system_autostart_service.h"
#include "support/async_test.h"
#include "ui/qstring_printer.h"

using namespace kestrand;
using kestrand::test::runAsync;

namespace {

// A system command runner that records every call and answers from a script.
struct RecordingRunner {
    // Holds the commands in call order, each joined with single spaces. A path containing a space
    // therefore looks the same as two arguments, so these checks pin the text and not the argument
    // boundaries.
    QStringList calls;
    // Ends in a newline as the real id command's output does, so the service has to trim it before
    // using the number. An empty optional stands for a command that gave no answer.
    std::optional<QString> idOutput = QStringLiteral("501\n");
    std::optional<QString> regQueryOutput;
    // A single answer for every runOk call. Tests flip it between steps to make the next command
    // fail.
    bool okResult = true;

    // The lambdas capture this, so the recorder must stay at the same address while a service uses
    // them. They are coroutines and take their parameters by value, which copies the arguments
    // into the coroutine frame instead of leaving references to the caller's temporaries.
    CommandRunner runner() {
        return CommandRunner{
            .run = [this](QString executable, QStringList arguments,
                          std::chrono::milliseconds) -> QCoro::Task<std::optional<QString>> {
                calls << executable + u' ' + arguments.join(u' ');
                if (executable == u"/usr/bin/id") {
                    co_return idOutput;
                }
                // Every command other than id gets this answer, which in these tests is the
                // registry query.
                co_return regQueryOutput;
            },
            .runOk = [this](QString executable, QStringList arguments) -> QCoro::Task<bool> {
                calls << executable + u' ' + arguments.join(u' ');
                co_return okResult;
            },
        };
    }
};

struct Fixture {
    QTemporaryDir home;
    RecordingRunner runner;
    // Returned for whichever variable the service asks about, since the callback ignores the name.
    // Left empty, it means the variable is not set.
    std::optional<QString> uidVariable;

    // Builds a service for the named system regardless of the host. Calling it twice on one
    // fixture gives two services that share the home folder and the command list, which the try-it
    // test relies on.
    SystemAutostartService service(const QString& os, const QString& executable,
                                   const QString& xdg = QString(), bool tryIt = false) {
        return SystemAutostartService(SystemAutostartService::Environment{
            .os = os,
            .executable = executable,
            .home = home.path(),
            .xdgConfigHome = xdg,
            .variable = [this](const char*) { return uidVariable; },
            .runner = runner.runner(),
            .tryIt = tryIt,
        });
    }
};

// Gives a marker text for a file that cannot be opened, so a comparison fails with a readable
// message instead of looking like an empty file.
QString readAll(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return QStringLiteral("<missing>");
    }
    return QString::fromUtf8(file.readAll());
}

TEST(Autostart, LaunchAgentPropertyListIsExactlyTheDocumentedText) {
    Fixture f;
    // The path has characters that are special in XML and ends inside a bundle. It must first be
    // cut back to the .app folder and then escaped, which turns "K & <co>.app" into "K &amp;
    // &lt;co&gt;.app".
    const auto service =
        f.service(QStringLiteral("macos"),
                  QStringLiteral("/Applications/K & <co>.app/Contents/MacOS/Kestrand"));
    EXPECT_EQ(service.launchAgentPlist(),
              QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                             "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
                             "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
                             "<plist version=\"1.0\">\n"
                             "<dict>\n"
                             "\t<key>Label</key>\n"
                             "\t<string>com.kestrandhq.kestrand</string>\n"
                             "\t<key>ProgramArguments</key>\n"
                             "\t<array>\n"
                             "\t\t<string>/usr/bin/open</string>\n"
                             "\t\t<string>-a</string>\n"
                             "\t\t<string>/Applications/K &amp; &lt;co&gt;.app</string>\n"
                             "\t</array>\n"
                             "\t<key>RunAtLoad</key>\n"
                             "\t<true/>\n"
                             "\t<key>KeepAlive</key>\n"
                             "\t<false/>\n"
                             "\t<key>ProcessType</key>\n"
                             "\t<string>Interactive</string>\n"
                             "</dict>\n"
                             "</plist>\n"));
}

TEST(Autostart, ProgramArgumentsUseTheBundleOnlyWhenThereIsOne) {
    Fixture f;
    EXPECT_EQ(f.service(QStringLiteral("macos"),
                        QStringLiteral("/Applications/Kestrand.app/Contents/MacOS/Kestrand"))
                  .programArguments(),
              (QStringList{QStringLiteral("/usr/bin/open"), QStringLiteral("-a"),
                           QStringLiteral("/Applications/Kestrand.app")}));
    // Without a bundle there is nothing for open -a to launch, so the executable itself is the
    // only argument.
    EXPECT_EQ(f.service(QStringLiteral("macos"), QStringLiteral("/opt/kestrand/bin/kestrand"))
                  .programArguments(),
              QStringList{QStringLiteral("/opt/kestrand/bin/kestrand")});
    // The marker at the very start is not a bundle.
    EXPECT_EQ(
        f.service(QStringLiteral("macos"), QStringLiteral("/Contents/MacOS/x")).programArguments(),
        QStringList{QStringLiteral("/Contents/MacOS/x")});
    // Quotes stay as they are because the text goes between tags, where only the ampersand and
    // angle brackets are replaced. The ampersand has to be handled first, or the others would be
    // escaped twice.
    EXPECT_EQ(SystemAutostartService::escapeXml(QStringLiteral("a&b<c>d\"e'")),
              QStringLiteral("a&amp;b&lt;c&gt;d\"e'"));
}

TEST(Autostart, MacosEnableWritesTheAgentAndBootstrapsItDisableRemovesIt) {
    Fixture f;
    // A numeric value is used directly, which is why no id command appears in the list at the end.
    f.uidVariable = QStringLiteral("777");
    f.runner.okResult = false;  // launchctl's answer does not matter
    auto service = f.service(QStringLiteral("macos"),
                             QStringLiteral("/Applications/Kestrand.app/Contents/MacOS/Kestrand"));
    const QString agent =
        f.home.path() + QStringLiteral("/Library/LaunchAgents/com.kestrandhq.kestrand.plist");
    EXPECT_EQ(service.launchAgentFile(), agent);

    EXPECT_EQ(runAsync(service.setEnabled(true)), std::optional<bool>(true));
    EXPECT_EQ(readAll(agent), service.launchAgentPlist());
    // No temporary file may remain next to the agent once enabling has finished.
    EXPECT_FALSE(QFile::exists(agent + QStringLiteral(".tmp")));
    // Enabling twice has to succeed and bootstraps the agent again, and disabling twice below
    // works although the file is already gone.
    EXPECT_EQ(runAsync(service.setEnabled(true)), std::optional<bool>(true));
    EXPECT_EQ(runAsync(service.isEnabled()), std::optional<bool>(true));

    EXPECT_EQ(runAsync(service.setEnabled(false)), std::optional<bool>(false));
    EXPECT_FALSE(QFile::exists(agent));
    EXPECT_EQ(runAsync(service.setEnabled(false)), std::optional<bool>(false));
    // Four switches give four launchctl calls. The isEnabled call between them adds none, so its
    // answer comes without running a command.
    EXPECT_EQ(
        f.runner.calls,
        (QStringList{QStringLiteral("/bin/launchctl bootstrap gui/777 ") + agent,
                     QStringLiteral("/bin/launchctl bootstrap gui/777 ") + agent,
                     QStringLiteral("/bin/launchctl bootout gui/777/com.kestrandhq.kestrand"),
                     QStringLiteral("/bin/launchctl bootout gui/777/com.kestrandhq.kestrand")}));
}

TEST(Autostart, UserIdComesFromTheEnvironmentElseFromIdElseLaunchctlIsSkipped) {
    {
        Fixture f;
        // Text that is not a number is treated like a missing variable, so the service asks id and
        // uses 501 from "501\n".
        f.uidVariable = QStringLiteral("not-a-number");
        auto service =
            f.service(QStringLiteral("macos"), QStringLiteral("/usr/local/bin/kestrand"));
        ASSERT_EQ(runAsync(service.setEnabled(true)), std::optional<bool>(true));
        // QStringList::value gives an empty string for a missing index, so a short list fails the
        // check instead of going out of bounds.
        EXPECT_EQ(f.runner.calls.value(0), QStringLiteral("/usr/bin/id -u"));
        EXPECT_TRUE(f.runner.calls.value(1).startsWith(
            QStringLiteral("/bin/launchctl bootstrap gui/501 ")));
    }
    {
        Fixture f;
        // With neither source giving a user id there is no gui/ target to address. The agent file
        // is still written, and that alone makes the result true.
        f.runner.idOutput = std::nullopt;
        auto service =
            f.service(QStringLiteral("macos"), QStringLiteral("/usr/local/bin/kestrand"));
        EXPECT_EQ(runAsync(service.setEnabled(true)), std::optional<bool>(true));
        EXPECT_EQ(f.runner.calls, QStringList{QStringLiteral("/usr/bin/id -u")});
    }
}

TEST(Autostart, UnwritableLaunchAgentsFolderReportsOffWithADiagnostic) {
    Fixture f;
    f.uidVariable = QStringLiteral("1");
    // A file where the folder should be.
    QDir(f.home.path()).mkpath(QStringLiteral("Library"));
    // An ordinary file at the folder's path makes creating the folder fail whatever the user's
    // permissions are, so the test does not depend on who runs it.
    QFile blocker(f.home.path() + QStringLiteral("/Library/LaunchAgents"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    test::LogCapture log;
    auto service = f.service(QStringLiteral("macos"), QStringLiteral("/usr/local/bin/kestrand"));
    // The failure is not thrown to the caller. The service reports that autostart is off and
    // leaves exactly one log entry with the reason.
    EXPECT_EQ(runAsync(service.setEnabled(true)), std::optional<bool>(false));
    EXPECT_EQ(log.count(QStringLiteral("Autostart: setEnabled(true) не удался: ")), 1)
        << log.joined().toStdString();
}

TEST(Autostart, WindowsRunValueCommands) {
    Fixture f;
    auto service = f.service(QStringLiteral("windows"),
                             QStringLiteral("C:\\Program Files\\Kestrand\\kestrand.exe"));
    // A successful reg add is enough for true, as no query follows it in the recorded list.
    EXPECT_EQ(runAsync(service.setEnabled(true)), std::optional<bool>(true));
    f.runner.okResult = false;
    f.runner.regQueryOutput = QStringLiteral("    Tallowin    REG_SZ    \"C:\\...\"");
    // When the delete fails, the service queries the value to find the real state. The scripted
    // output shows it is still there, so the answer is true although false was asked for.
    EXPECT_EQ(runAsync(service.setEnabled(false)),
              std::optional<bool>(true));  // delete failed, value still there
    f.runner.okResult = true;
    // A delete that succeeds is taken at its word, so the list ends here without a second query.
    EXPECT_EQ(runAsync(service.setEnabled(false)), std::optional<bool>(false));
    const QString run = QStringLiteral("HKCU\\Software\\Microsoft\\Windows\\CurrentVersion\\Run");
    // The executable path is wrapped in quotes inside the stored value. Without them Windows could
    // split the command at the space in "Program Files".
    EXPECT_EQ(
        f.runner.calls,
        (QStringList{
            QStringLiteral("reg add ") + run +
                QStringLiteral(
                    " /v Tallowin /t REG_SZ /d \"C:\\Program Files\\Kestrand\\kestrand.exe\" /f"),
            QStringLiteral("reg delete ") + run + QStringLiteral(" /v Tallowin /f"),
            QStringLiteral("reg query ") + run + QStringLiteral(" /v Tallowin"),
            QStringLiteral("reg delete ") + run + QStringLiteral(" /v Tallowin /f")}));
}

TEST(Autostart, LinuxWritesAndRemovesTheFreedesktopEntry) {
    Fixture f;
    auto service = f.service(QStringLiteral("linux"), QStringLiteral("/opt/Kestrand 1/kestrand"));
    // No XDG folder is passed, so the entry falls back to .config under the home folder.
    const QString entry = f.home.path() + QStringLiteral("/.config/autostart/kestrand.desktop");
    EXPECT_EQ(service.autostartDesktopFile(), entry);
    EXPECT_EQ(runAsync(service.isEnabled()), std::optional<bool>(false));
    EXPECT_EQ(runAsync(service.setEnabled(true)), std::optional<bool>(true));
    EXPECT_EQ(readAll(entry), QStringLiteral("[Desktop Entry]\n"
                                             "Type=Application\n"
                                             "Name=Kestrand\n"
                                             "Exec=\"/opt/Kestrand 1/kestrand\"\n"
                                             "Terminal=false\n"
                                             "X-GNOME-Autostart-enabled=true\n"));
    EXPECT_FALSE(QFile::exists(entry + QStringLiteral(".tmp")));
    EXPECT_EQ(runAsync(service.isEnabled()), std::optional<bool>(true));
    EXPECT_EQ(runAsync(service.setEnabled(false)), std::optional<bool>(false));
    EXPECT_FALSE(QFile::exists(entry));
    // On Linux the entry file is the whole mechanism: enabling, disabling and asking the state run
    // no command.
    EXPECT_TRUE(f.runner.calls.isEmpty());

    // An absolute XDG_CONFIG_HOME is used; a relative one is not valid and is ignored.
    QTemporaryDir config;
    EXPECT_EQ(f.service(QStringLiteral("linux"), QStringLiteral("/k"), config.path())
                  .autostartDesktopFile(),
              config.path() + QStringLiteral("/autostart/kestrand.desktop"));
    EXPECT_EQ(f.service(QStringLiteral("linux"), QStringLiteral("/k"), QStringLiteral("rel"))
                  .autostartDesktopFile(),
              entry);
}

TEST(Autostart, TheTryItProfileHasEntriesOfItsOwnAndNeverTouchesTheRealOnes) {
    Fixture f;
    // Both services share one home folder, so only the names of their entries keep them apart.
    auto real = f.service(QStringLiteral("linux"), QStringLiteral("/usr/bin/kestrand"));
    auto tryIt =
        f.service(QStringLiteral("linux"), QStringLiteral("/usr/bin/kestrand"), QString(), true);
    const QString realEntry = f.home.path() + QStringLiteral("/.config/autostart/kestrand.desktop");
    const QString tryItEntry =
        f.home.path() + QStringLiteral("/.config/autostart/kestrand-try-it.desktop");
    EXPECT_EQ(tryIt.autostartDesktopFile(), tryItEntry);
    ASSERT_EQ(runAsync(real.setEnabled(true)), std::optional<bool>(true));
    // The real entry is already on disk here, so this proves that the try-it profile looks for its
    // own file.
    EXPECT_EQ(runAsync(tryIt.isEnabled()), std::optional<bool>(false));

    // Switching it on and off in the try-it profile leaves the real entry alone.
    EXPECT_EQ(runAsync(tryIt.setEnabled(true)), std::optional<bool>(true));
    // A desktop entry has no field for environment variables, so the command goes through env,
    // which sets the variable and then starts the executable.
    EXPECT_EQ(readAll(tryItEntry),
              QStringLiteral("[Desktop Entry]\n"
                             "Type=Application\n"
                             "Name=Kestrand (try-it)\n"
                             "Exec=env KESTRAND_TRY_IT=1 \"/usr/bin/kestrand\"\n"
                             "Terminal=false\n"
                             "X-GNOME-Autostart-enabled=true\n"));
    EXPECT_EQ(runAsync(tryIt.setEnabled(false)), std::optional<bool>(false));
    EXPECT_FALSE(QFile::exists(tryItEntry));
    EXPECT_TRUE(QFile::exists(realEntry));
    EXPECT_EQ(runAsync(real.isEnabled()), std::optional<bool>(true));

    // macOS: a launch agent of its own that starts the executable itself in the profile;
    // Windows: a Run value of its own.
    auto mac = f.service(QStringLiteral("macos"),
                         QStringLiteral("/Applications/Kestrand.app/Contents/MacOS/Kestrand"),
                         QString(), true);
    EXPECT_EQ(mac.launchAgentFile(),
              f.home.path() +
                  QStringLiteral("/Library/LaunchAgents/com.kestrandhq.kestrand.try-it.plist"));
    // The same path in the normal profile becomes open -a with the bundle. Here the full
    // executable path is kept, and the variable is passed through the property list.
    EXPECT_EQ(mac.programArguments(),
              QStringList{QStringLiteral("/Applications/Kestrand.app/Contents/MacOS/Kestrand")});
    EXPECT_TRUE(mac.launchAgentPlist().contains(
        QStringLiteral("\t<key>EnvironmentVariables</key>\n\t<dict>\n\t\t<key>KESTRAND_TRY_IT</key>"
                       "\n\t\t<string>1</string>\n\t</dict>\n")));
    auto windows =
        f.service(QStringLiteral("windows"), QStringLiteral("C:/K/kestrand.exe"), QString(), true);
    // The scripted delete succeeds, so the answer is false. The last command must carry the try-it
    // value name, which keeps the normal value out of reach.
    EXPECT_EQ(runAsync(windows.setEnabled(false)), std::optional<bool>(false));
    ASSERT_FALSE(f.runner.calls.isEmpty());
    EXPECT_TRUE(f.runner.calls.last().contains(QStringLiteral("Tallowin-try-it")))
        << f.runner.calls.last().toStdString();
}

// Two layers of escaping apply. Quoting puts a backslash before a quote, dollar sign, backtick or
// backslash, and the entry's string rules then double every backslash. One backslash thus becomes
// two and then four, and a quote ends up after two. A percent sign is doubled because a single one
// starts a field code such as %f.
TEST(Autostart, ExecArgumentsAreQuotedAndEscapedForDesktopEntries) {
    struct Case {
        const char* path;
        const char* exec;
    };
    const Case cases[] = {
        {"/usr/bin/kestrand", R"("/usr/bin/kestrand")"},
        {"/home/a b/kestrand", R"("/home/a b/kestrand")"},
        {"/x/\"q\"", R"("/x/\\"q\\"")"},
        {"/x/$HOME`id`", R"("/x/\\$HOME\\`id\\`")"},
        {"/x/back\\slash", R"("/x/back\\\\slash")"},
        {"/x/100%", R"("/x/100%%")"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SystemAutostartService::quoteExecArgument(QString::fromUtf8(c.path)),
                  QString::fromUtf8(c.exec))
            << c.path;
    }
    // A line break would end the Exec line and turn the rest of the path into a new line of the
    // entry, so such a path is refused with an exception.
    EXPECT_THROW(SystemAutostartService::quoteExecArgument(QStringLiteral("/x/a\nb")),
                 std::invalid_argument);
}

TEST(Autostart, OtherSystemsAreAlwaysOff) {
    // The scripted commands would succeed if they were called, so the false results come from the
    // system name alone.
    Fixture f;
    auto service = f.service(QStringLiteral("freebsd"), QStringLiteral("/usr/local/bin/kestrand"));
    EXPECT_EQ(runAsync(service.setEnabled(true)), std::optional<bool>(false));
    EXPECT_EQ(runAsync(service.isEnabled()), std::optional<bool>(false));
    EXPECT_TRUE(f.runner.calls.isEmpty());
    EXPECT_TRUE(QDir(f.home.path()).isEmpty());
}

}  // namespace
