// The desktop program as a user runs it: the built binary in child processes on the
// offscreen platform, with its files in a temporary profile.

#include <csignal>

#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "support/async_test.h"

namespace {

using namespace std::chrono_literals;

struct Profile {
    QTemporaryDir home;
    QString appDir() const { return home.path() + QStringLiteral("/data/kestrand"); }

    QProcessEnvironment environment() const {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("HOME"), home.path());
        env.insert(QStringLiteral("XDG_DATA_HOME"), home.path() + QStringLiteral("/data"));
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.path() + QStringLiteral("/config"));
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), home.path());
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        // No session bus: the keychain fails fast and the program runs on.
        env.remove(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"));
        env.remove(QStringLiteral("DISPLAY"));
        env.remove(QStringLiteral("KESTRAND_TRY_IT"));
        return env;
    }

    void start(QProcess& process, const QStringList& args = {}) const {
        process.setProcessEnvironment(environment());
        process.start(QStringLiteral(KESTRAND_PATH), args);
        ASSERT_TRUE(process.waitForStarted(10000));
    }
};

QString run(const QStringList& args, int* exitCode) {
    Profile profile;
    QProcess process;
    profile.start(process, args);
    EXPECT_TRUE(process.waitForFinished(60000));
    *exitCode = process.exitCode();
    return QString::fromUtf8(process.readAllStandardOutput() + process.readAllStandardError());
}

TEST(KestrandProgram, VersionHelpAndUnknownOptions) {
    int code = -1;
    EXPECT_EQ(run({QStringLiteral("--version")}, &code),
              QStringLiteral("Kestrand " KESTRAND_VERSION "\n"));
    EXPECT_EQ(code, 0);
    EXPECT_TRUE(run({QStringLiteral("--help")}, &code).contains(QStringLiteral("--self-test")));
    EXPECT_EQ(code, 0);
    EXPECT_TRUE(run({QStringLiteral("--bogus")}, &code)
                    .contains(QStringLiteral("unknown option \"--bogus\"")));
    EXPECT_EQ(code, 2);
}

TEST(KestrandProgram, SelfTestPasses) {
    int code = -1;
    const QString output = run({QStringLiteral("--self-test")}, &code);
    EXPECT_EQ(code, 0) << output.toStdString();
    EXPECT_TRUE(output.contains(QStringLiteral("self-test passed"))) << output.toStdString();
}

TEST(KestrandProgram, ASecondStartHandsOverToTheFirstAndATerminationQuitsCleanly) {
    Profile profile;
    QProcess first;
    profile.start(first);
    const QString lock = profile.appDir() + QStringLiteral("/instance.lock");
    ASSERT_TRUE(kestrand::test::waitUntil([&] { return QFileInfo::exists(lock); }, 30s))
        << first.readAllStandardError().toStdString();
    // The shell is up once the tray is tried and the window is shown; give the program the
    // moment it needs to start its focus watch by waiting for its settings.
    ASSERT_TRUE(kestrand::test::waitUntil(
        [&] { return QFileInfo::exists(profile.appDir() + QStringLiteral("/settings.json")); },
        30s));

    QProcess second;
    profile.start(second);
    ASSERT_TRUE(second.waitForFinished(30000));
    EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second.exitCode(), 0);
    // The first copy picks the request up within about a second.
    const QString request = profile.appDir() + QStringLiteral("/focus.request");
    EXPECT_TRUE(kestrand::test::waitUntil([&] { return !QFileInfo::exists(request); }, 10s));
    EXPECT_EQ(first.state(), QProcess::Running);

    ::kill(static_cast<pid_t>(first.processId()), SIGTERM);
    ASSERT_TRUE(first.waitForFinished(30000));
    EXPECT_EQ(first.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(first.exitCode(), 0) << first.readAllStandardError().toStdString();
    EXPECT_FALSE(QFileInfo::exists(lock));
    QFile settings(profile.appDir() + QStringLiteral("/settings.json"));
    ASSERT_TRUE(settings.open(QIODevice::ReadOnly));
    const QJsonObject stored = QJsonDocument::fromJson(settings.readAll()).object();
    EXPECT_EQ(stored.value(QStringLiteral("window.width")).toString(), QStringLiteral("1100"));
    EXPECT_EQ(stored.value(QStringLiteral("window.height")).toString(), QStringLiteral("780"));
}

TEST(KestrandProgram, TheTryItProfileRunsBesideTheRealOneWithFilesOfItsOwn) {
    Profile real;
    QProcess first;
    real.start(first);
    ASSERT_TRUE(kestrand::test::waitUntil(
        [&] { return QFileInfo::exists(real.appDir() + QStringLiteral("/settings.json")); }, 30s))
        << first.readAllStandardError().toStdString();

    // Same home, try-it profile: not handed over to the running copy, its own lock and files.
    QProcess second;
    QProcessEnvironment tryItEnvironment = real.environment();
    tryItEnvironment.insert(QStringLiteral("KESTRAND_TRY_IT"), QStringLiteral("1"));
    second.setProcessEnvironment(tryItEnvironment);
    second.start(QStringLiteral(KESTRAND_PATH), {});
    ASSERT_TRUE(second.waitForStarted(10000));
    const QString tryItDir = real.home.path() + QStringLiteral("/data/kestrand-try-it");
    ASSERT_TRUE(kestrand::test::waitUntil(
        [&] { return QFileInfo::exists(tryItDir + QStringLiteral("/settings.json")); }, 30s))
        << second.readAllStandardError().toStdString();
    EXPECT_TRUE(QFileInfo::exists(tryItDir + QStringLiteral("/instance.lock")));
    EXPECT_EQ(second.state(), QProcess::Running);
    EXPECT_EQ(first.state(), QProcess::Running);

    for (QProcess* process : {&second, &first}) {
        ::kill(static_cast<pid_t>(process->processId()), SIGTERM);
        ASSERT_TRUE(process->waitForFinished(30000));
        EXPECT_EQ(process->exitCode(), 0) << process->readAllStandardError().toStdString();
    }
    // Neither wrote into the other's directory.
    EXPECT_FALSE(QFileInfo::exists(real.appDir() + QStringLiteral("/kestrand-try-it")));
    EXPECT_FALSE(QFileInfo::exists(real.home.path() + QStringLiteral("/data/Kestrand")));
}

}  // namespace
