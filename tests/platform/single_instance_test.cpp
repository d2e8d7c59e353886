// The single-instance lock against real processes and files: takeover of this process's own
// and of dead or foreign locks, a live holder, release, focus requests and the process runner.

#include <chrono>
#include <optional>

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "platform/process_runner.h"
#include "platform/single_instance/single_instance_guard.h"
#include "support/async_test.h"

namespace kestrand {
namespace {

using namespace std::chrono_literals;
using test::runAsync;
using test::waitUntil;

// Gives a test its own directory for instance.lock and focus.request, plus at most one child
// process at a time to play the other program.
class SingleInstance : public ::testing::Test {
protected:
    // Declared before the child process and so destroyed after it, since that process may be
    // running from a copy stored in here.
    QTemporaryDir dir;
    QProcess other;

    void SetUp() override { ASSERT_TRUE(dir.isValid()); }
    // One test also calls this by hand to end a child between rounds, so it has to be harmless
    // when nothing is running. Waiting after the kill makes sure the process is gone before the
    // test goes on.
    void TearDown() override {
        if (other.state() != QProcess::NotRunning) {
            other.kill();
            other.waitForFinished(5000);
        }
    }

    QString path(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }

    // Rewrites the file without going through a guard, to imitate what another process left there.
    // Truncating keeps the tail of a longer old text from surviving.
    void writeLock(const QByteArray& text) {
        QFile f(path("instance.lock"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(text);
    }
    // A missing file and an empty one both give an empty array; tests that care about the
    // difference check for existence.
    QByteArray lockText() {
        QFile f(path("instance.lock"));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // A running process of `program` (a copy of sleep under that name).
    qint64 runOther(const QString& program) {
        const QString copy = dir.filePath(program);
        // QFile::copy refuses to overwrite, so a second call with the same name reuses the copy
        // already there.
        if (!QFile::exists(copy)) {
            EXPECT_TRUE(QFile::copy(QStringLiteral("/bin/sleep"), copy));
        }
        other.start(copy, {QStringLiteral("60")});
        EXPECT_TRUE(other.waitForStarted(5000));
        return other.processId();
    }
    static QByteArray lockOf(qint64 pid, const char* exe) {
        // The pid is inserted without quotes and is therefore a JSON number; a quoted one is what
        // the "pid not an integer" case tests.
        return QStringLiteral(R"({"pid":%1,"exe":"%2","startedAt":"2025-01-01T10:00:00.000"})")
            .arg(pid)
            .arg(QString::fromLatin1(exe))
            .toUtf8();
    }
};

TEST_F(SingleInstance, TakesMissingUnreadableOwnAndDeadLocks) {
    // A live process whose name differs from the one in the lock. It covers a process id that was
    // reused after the original holder ended.
    const qint64 foreign = runOther(QStringLiteral("another-tool"));
    struct Case {
        const char* name;
        std::optional<QByteArray> lock;
    };
    // None of these names a live kestrand process other than the guard itself, so the lock has to
    // be free to take. The own-id case matters because a restarted program can be given the id it
    // had before.
    const Case cases[] = {
        {"no lock", std::nullopt},
        {"empty", QByteArray("  ")},
        {"not JSON", QByteArray("pid=12")},
        {"no pid", QByteArray("{}")},
        {"pid not an integer", QByteArray(R"({"pid":"12","exe":"kestrand"})")},
        {"this process's own id", lockOf(4242, "kestrand")},
        {"a process that is gone", lockOf(999999, "kestrand")},
        {"the id now belongs to another program", lockOf(foreign, "kestrand")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Starts the round without a file, so that "no lock" really means none.
        QFile::remove(path("instance.lock"));
        if (c.lock) {
            writeLock(*c.lock);
        }
        // Leaves a request from before the guard existed; acquiring has to discard it.
        QFile request(path("focus.request"));
        ASSERT_TRUE(request.open(QIODevice::WriteOnly));
        request.close();
        // Directory, program path and process id are all passed in, so a test can pose as any
        // process. The lock stores just the file name of the path, "kestrand".
        SingleInstanceGuard guard(dir.path(), QStringLiteral("/opt/kestrand/bin/kestrand"), 4242);
        EXPECT_EQ(runAsync(guard.acquire()), SingleInstanceResult::acquired);
        EXPECT_TRUE(guard.isHeld());
        const auto holder = guard.readLock();
        ASSERT_TRUE(holder);
        EXPECT_EQ(holder->pid, 4242);
        EXPECT_EQ(holder->exe, QStringLiteral("kestrand"));
        EXPECT_FALSE(QFile::exists(path("focus.request")))
            << "an old request must not raise the window";
        runAsync(guard.release());
        EXPECT_FALSE(QFile::exists(path("instance.lock")));
    }
}

#if !defined(Q_OS_LINUX)
TEST_F(SingleInstance, ALiveHolderKeepsTheLockAndIsAskedToShowItsWindow) {
    // Linux shows a process name cut to 15 bytes: a long executable name still counts.
    for (const char* exe : {"kestrand", "kestrand-guard-for-tests"}) {
        SCOPED_TRACE(exe);
        // A QProcess can run one program at a time, so the child of the previous round has to end
        // before the next is started.
        TearDown();
        const qint64 pid = runOther(QString::fromLatin1(exe));
        writeLock(lockOf(pid, exe));
        QFile::remove(path("focus.request"));

        SingleInstanceGuard quiet(dir.path(), QStringLiteral("/usr/bin/kestrand-cli"), 777);
        EXPECT_EQ(runAsync(quiet.acquire(/*requestFocus=*/false)),
                  SingleInstanceResult::alreadyRunning);
        EXPECT_FALSE(QFile::exists(path("focus.request")));
        EXPECT_FALSE(quiet.isHeld());

        SingleInstanceGuard second(dir.path(), QStringLiteral("/usr/bin/kestrand"), 778);
        EXPECT_EQ(runAsync(second.acquire()), SingleInstanceResult::alreadyRunning);
        EXPECT_TRUE(QFile::exists(path("focus.request")));
        EXPECT_EQ(lockText(), lockOf(pid, exe)) << "the holder's lock is untouched";
        // This guard did not get the lock, so its release must leave the holder's file in place.
        runAsync(second.release());
        EXPECT_TRUE(QFile::exists(path("instance.lock")));
    }
}
#endif

#if defined(Q_OS_LINUX)
// The kernel's lock decides, not the process list: a holder whose recorded process id
// /bin/ps cannot find still holds the lock, and later copies are turned away.
TEST_F(SingleInstance, AHolderOfTheKernelLockKeepsItWhateverItsFileSays) {
    // The three guards here live in one process and still exclude each other, so the kernel lock
    // has to belong to the open file and not to the process.
    SingleInstanceGuard holder(dir.path(), QStringLiteral("/usr/bin/kestrand"), 999999);
    ASSERT_EQ(runAsync(holder.acquire()), SingleInstanceResult::acquired);
    const QByteArray held = lockText();
    EXPECT_TRUE(held.contains("\"pid\":999999")) << held.toStdString();

    SingleInstanceGuard quiet(dir.path(), QStringLiteral("/usr/bin/kestrand-cli"), 777);
    EXPECT_EQ(runAsync(quiet.acquire(/*requestFocus=*/false)),
              SingleInstanceResult::alreadyRunning);
    EXPECT_FALSE(QFile::exists(path("focus.request")));
    EXPECT_FALSE(quiet.isHeld());
    // Two layers to check: the one runAsync adds and the holder itself. The kernel lock shows that
    // a holder exists, and its id comes from the file.
    const auto live = runAsync(quiet.liveHolder());
    ASSERT_TRUE(live && *live);
    EXPECT_EQ((*live)->pid, 999999);

    SingleInstanceGuard second(dir.path(), QStringLiteral("/usr/bin/kestrand"), 778);
    EXPECT_EQ(runAsync(second.acquire()), SingleInstanceResult::alreadyRunning);
    EXPECT_TRUE(QFile::exists(path("focus.request")));
    EXPECT_EQ(lockText(), held) << "the holder's lock is untouched";
    runAsync(second.release());
    EXPECT_TRUE(QFile::exists(path("instance.lock")));

    runAsync(holder.release());
    EXPECT_FALSE(QFile::exists(path("instance.lock")));
    // The guard that was turned away can be used again once the holder lets go, so a failed
    // attempt leaves it in a usable state.
    EXPECT_EQ(runAsync(second.acquire()), SingleInstanceResult::acquired);
    runAsync(second.release());
}

// Another process's kernel lock keeps this one out while it lives and goes with it.
TEST_F(SingleInstance, AnotherProcessHoldsTheLockUntilItEnds) {
    // Gives the file a holder to name, since flock takes the lock without writing any text.
    writeLock(lockOf(4343, "kestrand"));
    // --no-fork: the process that holds the lock is the one the test ends (a forked child
    // would share the lock until it closed its copy, a race with the look below).
    other.start(QStringLiteral("/usr/bin/flock"),
                {QStringLiteral("--exclusive"), QStringLiteral("--no-fork"), path("instance.lock"),
                 QStringLiteral("/bin/sleep"), QStringLiteral("60")});
    ASSERT_TRUE(other.waitForStarted(5000));
    SingleInstanceGuard guard(dir.path(), QStringLiteral("/usr/bin/kestrand"), 4242);
    // Looking does not take it: the child's lock waits out a look in progress.
    ASSERT_TRUE(waitUntil(
        [&] { return runAsync(guard.liveHolder()).value_or(std::nullopt).has_value(); }, 5s));
    EXPECT_EQ(runAsync(guard.acquire(/*requestFocus=*/false)),
              SingleInstanceResult::alreadyRunning);
    EXPECT_FALSE(guard.isHeld());
    // The kernel drops the lock when the process that has the file open ends. Waiting for that end
    // keeps the next attempt from running too early.
    other.kill();
    other.waitForFinished(5000);
    // The file still names 4343 at this point, but without a kernel lock behind it that text
    // doesn't keep anyone out.
    EXPECT_EQ(runAsync(guard.acquire(/*requestFocus=*/false)), SingleInstanceResult::acquired);
    EXPECT_EQ(guard.readLock()->pid, 4242);
    runAsync(guard.release());
}
#endif

TEST_F(SingleInstance, ReleaseLeavesALockThatNowNamesAnotherProcess) {
    SingleInstanceGuard guard(dir.path(), QStringLiteral("/usr/bin/kestrand"), 4242);
    ASSERT_EQ(runAsync(guard.acquire()), SingleInstanceResult::acquired);
    // Release compares the id in the file with its own: 5151 is not 4242, so the file is left for
    // the process it names.
    writeLock(lockOf(5151, "kestrand"));
    runAsync(guard.release());
    EXPECT_EQ(lockText(), lockOf(5151, "kestrand"));
}

TEST_F(SingleInstance, FocusRequestsAreDeliveredOnceEach) {
    SingleInstanceGuard guard(dir.path(), QStringLiteral("/usr/bin/kestrand"), 4242);
    ASSERT_EQ(runAsync(guard.acquire()), SingleInstanceResult::acquired);
    // Set before the watch starts; the short interval keeps the test quick.
    guard.setPollInterval(20ms);
    int requests = 0;
    guard.watchFocusRequests([&] { ++requests; });
    for (int i = 1; i <= 2; ++i) {
        SingleInstanceGuard later(dir.path(), QStringLiteral("/usr/bin/kestrand"), 4300 + i);
        // This test process is alive and its name is unknown to the lock: it counts as live.
        writeLock(QStringLiteral(R"({"pid":%1})").arg(QCoreApplication::applicationPid()).toUtf8());
        // The refused guard leaves a focus.request file, which the first guard's watch picks up.
        EXPECT_EQ(runAsync(later.acquire()), SingleInstanceResult::alreadyRunning);
        ASSERT_TRUE(waitUntil([&] { return requests == i; }, 5s));
        // The watch deletes the file as it delivers the request; were it left, the next poll would
        // count it again.
        EXPECT_FALSE(QFile::exists(path("focus.request")));
    }
    runAsync(guard.release());
    QFile request(path("focus.request"));
    ASSERT_TRUE(request.open(QIODevice::WriteOnly));
    request.close();
    // The condition can't become true, so this simply waits 100 ms, about five poll intervals,
    // during which a watch still running would raise the count to 3.
    test::waitUntil([] { return false; }, 100ms);
    EXPECT_EQ(requests, 2) << "no watch after release";
}

// The dereference removes the layer runAsync adds, leaving the command's own result. That is empty
// for a non-zero exit even though "printed" was written, for a program that can't be started, and
// for a 30 s sleep cut off after 200 ms.
TEST(ProcessRunner, OutputOnlyForACleanExitWithinTheLimit) {
    EXPECT_EQ(*runAsync(runCommand(QStringLiteral("/bin/echo"), {QStringLiteral("hello")})),
              std::optional<QString>(QStringLiteral("hello\n")));
    EXPECT_EQ(*runAsync(runCommand(QStringLiteral("/bin/sh"),
                                   {QStringLiteral("-c"), QStringLiteral("echo printed; exit 1")})),
              std::optional<QString>());
    EXPECT_EQ(*runAsync(runCommand(QStringLiteral("/nonexistent/program"), {})),
              std::optional<QString>());
    EXPECT_EQ(*runAsync(runCommand(QStringLiteral("/bin/sleep"), {QStringLiteral("30")}, 200ms)),
              std::optional<QString>());
    // Comparing the optional with a bool also requires it to be set, so a run without a result
    // would not pass as false below.
    EXPECT_EQ(runAsync(runCommandOk(QStringLiteral("/bin/true"), {})), true);
    EXPECT_EQ(runAsync(runCommandOk(QStringLiteral("/bin/false"), {})), false);
}

}  // namespace
}  // namespace kestrand
