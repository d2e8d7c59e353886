/*
 * Exercises an append-only line log on real files in a temporary folder, then an event journal
 * built on top of it. Most tests put known bytes in the file, start coroutine operations, drive
 * them to completion with runAsync and compare the bytes left on disk. Failures are not thrown at
 * the caller here: they show up as captured diagnostic lines, which the tests count or match.
 * Operations on one log take effect in the order they were called, and a lock file beside the
 * journal keeps separate processes from interleaving.
 */
#include <sys/resource.h>

#include <csignal>
#include <numeric>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>

#ifndef Q_OS_WIN
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#endif

#include <gtest/gtest.h>

#include "platform/event_log/event_log_impl.h"
#include "platform/support/app_dir.h"
#include "platform/support/diagnostics_capture.h"
#include "runtime/journal/event_journal.h"
#include "support/async_test.h"

using namespace kestrand;
using kestrand::test::DiagnosticsCapture;
using kestrand::test::runAsync;

namespace {

// A file that cannot be opened reads as empty, so comparing the result with "" does not tell a
// missing file from an empty one.
QByteArray readAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A failed ASSERT returns from this helper alone and the calling test goes on. The file is closed,
// and so flushed, when the function returns.
void writeAll(const QString& path, const QByteArray& content) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(file.write(content), content.size());
}

// Width 0 leaves the numbers unpadded; a width makes every line equally long so that byte offsets
// can be worked out. For example (0, 2, 4) gives "0000\n0001\n".
QByteArray numberedLines(int first, int count, int width = 0) {
    QByteArray content;
    for (int i = first; i < first + count; ++i) {
        content += QByteArray::number(i).rightJustified(width, '0') + '\n';
    }
    return content;
}

// The same sequence as numberedLines, but as separate lines without their line ends, for comparing
// with what readRecent returns.
QStringList numbers(int first, int count, int width = 0) {
    QStringList lines;
    for (int i = first; i < first + count; ++i) {
        lines.append(QString::number(i).rightJustified(width, u'0'));
    }
    return lines;
}

// The folder is declared before the log because the log's initializer takes its path from it.
// Members are destroyed in reverse, so the folder outlives the log.
class FileLogTest : public ::testing::Test {
protected:
    QString path() const { return dir.filePath(QStringLiteral("events.jsonl")); }

    QTemporaryDir dir;
    FileAppendOnlyLog log{dir.filePath(QStringLiteral("events.jsonl"))};
    DiagnosticsCapture diagnostics;
};

TEST_F(FileLogTest, AppendsOneLineEachAndRepairsAMissingLineEnd) {
    runAsync(log.append(QStringLiteral("first")));
    // Each CR or LF inside the text turns into one space and the ends are trimmed, so an event
    // stays on one line: "\r\n" leaves two spaces and "\r" leaves one.
    runAsync(log.append(QStringLiteral("  with\r\nbreaks\rinside\n ")));
    runAsync(log.append(QStringLiteral(" \r\n ")));  // nothing left: nothing written
    EXPECT_EQ(readAll(path()), "first\nwith  breaks inside\n");

    // The last line has no line end, as after an interrupted append. The next append has to supply
    // it first, or the two records would merge into one line.
    writeAll(path(), "cut short");
    runAsync(log.append(QStringLiteral("ёлка")));
    EXPECT_EQ(readAll(path()), QStringLiteral("cut short\nёлка\n").toUtf8());
}

TEST_F(FileLogTest, AppendCreatesTheDirectory) {
    FileAppendOnlyLog nested(dir.filePath(QStringLiteral("a/b/events.jsonl")));
    runAsync(nested.append(QStringLiteral("x")));
    EXPECT_EQ(readAll(nested.file()), "x\n");
}

TEST_F(FileLogTest, ReadRecentGivesTheLastNonBlankLinesOldestFirst) {
    EXPECT_TRUE(runAsync(log.readRecent(10))->isEmpty());  // no file yet
    // CRLF, a lone CR and LF each end a line, empty and whitespace-only lines are skipped, and the
    // unterminated "5" still counts.
    writeAll(path(), "1\r\n2\r3\n\n   \n4\n5");
    EXPECT_EQ(*runAsync(log.readRecent(3)), (QStringList{"3", "4", "5"}));
    EXPECT_EQ(*runAsync(log.readRecent(100)), (QStringList{"1", "2", "3", "4", "5"}));
}

TEST_F(FileLogTest, TailReadingStopsAtTheWindowAndDropsTheCutLine) {
    // 5-byte lines ("0000\n"): 16384 bytes hold 3276.8 lines; the first one seen is cut.
    writeAll(path(), numberedLines(0, 10000, 4));
    const auto tail = log.readTail(10);
    EXPECT_FALSE(tail.reachedStart);
    EXPECT_EQ(tail.lines.size(), 3276);
    EXPECT_EQ(tail.lines.last(), "9999");
    EXPECT_EQ(*runAsync(log.readRecent(2)), (QStringList{"9998", "9999"}));

    // Asking for more lines than exist reads back to the start of the file, where no first line
    // can be cut, so all 10,000 are returned.
    const auto all = log.readTail(20000);
    EXPECT_TRUE(all.reachedStart);
    EXPECT_EQ(all.lines.size(), 10000);
}

TEST_F(FileLogTest, TailWindowGrowsFourfoldUntilEnoughLines) {
    // 300-byte lines: the first window (100 x 256 bytes) holds 85 of them, the next 341.
    QByteArray content;
    for (int i = 0; i < 1000; ++i) {
        content += QByteArray::number(i).rightJustified(299, '0') + '\n';
    }
    writeAll(path(), content);
    // The first window of 25,600 bytes yields 85 whole lines, fewer than 100, so it grows to
    // 102,400 bytes and yields 341. The file has 300,000 bytes, so its start is still not reached.
    const auto tail = log.readTail(100);
    EXPECT_FALSE(tail.reachedStart);
    EXPECT_EQ(tail.lines.size(), 341);
    const auto recent = *runAsync(log.readRecent(100));
    ASSERT_EQ(recent.size(), 100);
    EXPECT_EQ(recent.first().toInt(), 900);
    EXPECT_EQ(recent.last().toInt(), 999);
}

TEST_F(FileLogTest, TailReadingNeverGoesPast16MiB) {
    // Twenty 1 MiB lines: the window stops growing at 16 MiB, which holds 15 whole ones.
    QFile file(path());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    for (int i = 0; i < 20; ++i) {
        ASSERT_TRUE(file.write(QByteArray::number(i).rightJustified(1024 * 1024 - 1, 'x') + '\n') >
                    0);
    }
    file.close();
    const auto tail = log.readTail(20);
    EXPECT_FALSE(tail.reachedStart);
    ASSERT_EQ(tail.lines.size(), 15);
    EXPECT_TRUE(tail.lines.first().endsWith(QLatin1String("x5")));
}

TEST_F(FileLogTest, TrimKeepsTheLastLinesAndLeavesSmallFilesAlone) {
    writeAll(path(), numberedLines(0, 6000));
    runAsync(log.trim(5000));
    EXPECT_EQ(readAll(path()), numberedLines(1000, 5000));
    EXPECT_FALSE(QFileInfo::exists(log.temporaryFile()));

    const QByteArray small = "a\nb\n";
    writeAll(path(), small);
    runAsync(log.trim(5000));
    EXPECT_EQ(readAll(path()), small);

    // Blank lines go when a trim rewrites the file.
    writeAll(path(), "a\n\n\nb\nc\n");
    // Three non-blank lines exceed the limit of two, which triggers the rewrite. Blank lines do
    // not use up the limit, so "b" and "c" both stay.
    runAsync(log.trim(2));
    EXPECT_EQ(readAll(path()), "b\nc\n");
    runAsync(log.trim(0));
    EXPECT_EQ(readAll(path()), "");
}

TEST_F(FileLogTest, RemoveWhereRewritesOnlyWhenSomethingGoes) {
    writeAll(path(), "keep 1\n\ndrop 1\nboom\nkeep 2\ndrop 2");
    // A predicate that throws must not cost a line: "boom" is kept, the exception text is reported
    // once and the remaining lines are still examined.
    const auto predicate = [](const QString& line) {
        if (line == QLatin1String("boom")) {
            throw std::runtime_error("bad line");
        }
        return line.startsWith(QLatin1String("drop"));
    };
    runAsync(log.removeWhere(predicate));
    EXPECT_EQ(readAll(path()), "keep 1\nboom\nkeep 2\n");
    EXPECT_EQ(diagnostics.lines(), QStringList{"EventLog: предикат чистки упал: bad line"});

    // The trailing blank line alone is no reason to rewrite, so a predicate that matches nothing
    // leaves the bytes as they were.
    writeAll(path(), "keep\n\n");
    runAsync(log.removeWhere([](const QString&) { return false; }));
    EXPECT_EQ(readAll(path()), "keep\n\n");  // untouched, blank line and all
}

TEST_F(FileLogTest, OperationsRunInCallOrder) {
    // None of these calls is awaited before the next is made. The trim sees 0 to 49 and leaves 40
    // to 49, the read returns those ten, and the append of 50 comes after the read, giving 11
    // lines at the end.
    std::vector<QCoro::Task<void>> appends;
    for (int i = 0; i < 50; ++i) {
        appends.push_back(log.append(QString::number(i)));
    }
    auto trimmed = log.trim(10);
    auto recent = log.readRecent(100);
    auto later = log.append(QStringLiteral("50"));
    EXPECT_EQ(*runAsync(std::move(recent)), numbers(40, 10));
    runAsync(std::move(later));
    EXPECT_EQ(readAll(path()), numberedLines(40, 11));
}

// Two processes append to one journal and trim it at once. Each trim only ever drops lines
// from before both started, so every line either of them wrote must still be there, in order.
TEST_F(FileLogTest, TwoProcessesAppendingAndTrimmingOneFileLoseNothing) {
    constexpr int kOld = 4000;
    constexpr int kEach = 200;
    QByteArray old;
    for (int i = 0; i < kOld; ++i) {
        old += "old " + QByteArray::number(i) + '\n';
    }
    writeAll(path(), old);
    QProcess writers[2];
    const char* tags[2] = {"a", "b"};
    for (int w = 0; w < 2; ++w) {
        // The last argument is 4000 - 2 * 200 = 3600. That is far above the 400 lines both writers
        // add together, so a limit of that size can cut nothing but old lines.
        writers[w].start(QStringLiteral(KESTRAND_JOURNAL_WRITER),
                         {path(), QString::fromLatin1(tags[w]), QString::number(kEach),
                          QStringLiteral("10"), QString::number(kOld - 2 * kEach)});
        ASSERT_TRUE(writers[w].waitForStarted(10000));
    }
    for (QProcess& writer : writers) {
        // Both processes are running before either gets its go line, so that their work overlaps.
        writer.write("go\n");
        ASSERT_TRUE(writer.waitForBytesWritten(10000));
    }
    for (QProcess& writer : writers) {
        ASSERT_TRUE(writer.waitForFinished(120000));
        ASSERT_EQ(writer.exitCode(), 0) << writer.readAllStandardError().toStdString();
    }

    QMap<QString, QList<int>> seen;
    for (const QString& line : splitLines(QString::fromUtf8(readAll(path())))) {
        if (!line.isEmpty()) {
            // "a 17" is filed under "a" as 17. The lists keep file order, so comparing them with 0
            // to 199 catches lost, repeated and reordered lines alike.
            seen[line.section(u' ', 0, 0)].append(line.section(u' ', 1).toInt());
        }
    }
    QList<int> all(kEach);
    std::iota(all.begin(), all.end(), 0);
    for (const QString& tag : {QStringLiteral("a"), QStringLiteral("b")}) {
        EXPECT_EQ(seen.value(tag), all) << tag.toStdString() << " kept " << seen.value(tag).size()
                                        << " of its " << kEach << " lines";
    }
    const QList<int> olds = seen.value(QStringLiteral("old"));
    ASSERT_FALSE(olds.isEmpty());
    EXPECT_LT(olds.size(), kOld) << "the trims ran";
    EXPECT_EQ(olds.last(), kOld - 1);
    // With 3999 as the last number, a count without gaps means a run at the end of the old lines;
    // 400 to 3999, for instance, is 3600 lines.
    EXPECT_EQ(olds.size(), olds.last() - olds.first() + 1) << "the old lines left are the newest";
}

// Makes every file write past `bytes` fail (EFBIG) for as long as it lives.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &_old);
        // The default action of SIGXFSZ ends the process. It has to be ignored before the limit
        // drops, so that an oversized write returns an error instead.
        _previousHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = _old;
        // Lowering just the soft limit lets the destructor raise it again without privileges. The
        // limit holds for the whole process, not for one file.
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() {
        // Undone in reverse: the limit goes back up before the signal gets its old handler.
        setrlimit(RLIMIT_FSIZE, &_old);
        std::signal(SIGXFSZ, _previousHandler);
    }

private:
    rlimit _old{};
    void (*_previousHandler)(int) = nullptr;
};

#ifndef Q_OS_WIN
// Another process inside a journal operation: this one waits for it without stopping its
// event loop, which is what every account's runtime runs on. The other process lets go from
// a timer on this loop, so a wait that blocked the loop would never see it let go.
TEST_F(FileLogTest, WaitingForAnotherProcessesLockKeepsTheEventLoopTurning) {
    runAsync(log.append(QStringLiteral("first")));
    const QByteArray lockPath = QFile::encodeName(path() + QStringLiteral(".lock"));
    // flock locks belong to an open file description, so this separate open conflicts with the
    // log's own lock just as another process would. LOCK_NB below makes the test fail at once if
    // the first append still held the lock.
    const int other = ::open(lockPath.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    ASSERT_GE(other, 0);
    ASSERT_EQ(::flock(other, LOCK_EX | LOCK_NB), 0);
    bool released = false;
    QTimer::singleShot(300, [&] {
        ::flock(other, LOCK_UN);
        ::close(other);
        released = true;
    });
    ASSERT_TRUE(runAsync(log.append(QStringLiteral("second")), std::chrono::seconds(20)));
    // False here would mean that the append went through while the lock was held.
    EXPECT_TRUE(released);
    EXPECT_EQ(readAll(path()), "first\nsecond\n");
    EXPECT_TRUE(diagnostics.lines().isEmpty()) << diagnostics.lines().join('\n').toStdString();
}
#endif

TEST_F(FileLogTest, RewriteFailingHalfWayLeavesTheJournalIntact) {
    const QByteArray content = numberedLines(0, 30000, 6);  // 210 000 bytes
    writeAll(path(), content);
    {
        // Both rewrites need more than 65,536 bytes, so each fails partway. The inner scope lifts
        // the limit before the file is checked and the trim is tried again.
        FileSizeLimit limit(64 * 1024);
        runAsync(log.trim(20000));  // rewrite of 140 000 bytes
        runAsync(
            log.removeWhere([](const QString& l) { return l.endsWith(u'7'); }));  // 189 000 bytes
    }
    EXPECT_EQ(readAll(path()), content);
    EXPECT_FALSE(QFileInfo::exists(log.temporaryFile()));
    const QStringList failures =
        diagnostics.linesStartingWith(QStringLiteral("EventLog: операция не удалась: "));
    EXPECT_EQ(failures.size(), 2) << diagnostics.lines().join('\n').toStdString();

    // The queue carries on.
    runAsync(log.trim(20000));
    EXPECT_EQ(readAll(path()), numberedLines(10000, 20000, 6));
}

TEST_F(FileLogTest, UnreadableJournalGivesNothingAndIsReported) {
    // A directory under the journal's name cannot be opened as a file. The read still completes,
    // with an empty list, and the read and the append each report one failure.
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("events.jsonl")));
    EXPECT_TRUE(runAsync(log.readRecent(10))->isEmpty());
    runAsync(log.append(QStringLiteral("x")));
    EXPECT_EQ(
        diagnostics.linesStartingWith(QStringLiteral("EventLog: операция не удалась: ")).size(), 2)
        << diagnostics.lines().join('\n').toStdString();
}

TEST(FileLogOpen, LivesInTheApplicationSupportDirectory) {
    // Both names become part of the path, so they are set before open(). They are process-wide and
    // stay set after this test.
    QCoreApplication::setOrganizationName(QStringLiteral("KestrandTest"));
    QCoreApplication::setApplicationName(QStringLiteral("eventlog"));
    test::RelocatedAppDir relocated;
    auto log = *runAsync(FileAppendOnlyLog::open());
    EXPECT_EQ(log->file(),
              relocated.root() + QStringLiteral("/KestrandTest/eventlog/events.jsonl"));
    EXPECT_EQ(log->temporaryFile(), log->file() + QStringLiteral(".tmp"));
}

TEST(NoopLog, KeepsNothing) {
    NoopAppendOnlyLog log;
    runAsync(log.append(QStringLiteral("x")));
    runAsync(log.trim(1));
    runAsync(log.removeWhere([](const QString&) { return true; }));
    EXPECT_TRUE(runAsync(log.readRecent(10))->isEmpty());
}

// ---- the journal over the real file -------------------------------------------------------

EnforcementEvent event(QString account, int n) {
    using namespace std::chrono;
    // Everything but the account follows from n, so calling event() again with the same arguments
    // gives an equal value to compare with. The message holds a line break, which the journal must
    // keep within a single record.
    return EnforcementEvent{
        .at = Timestamp{sys_days{year{2025} / 3 / 14}} + seconds{n},
        .accountId = std::move(account),
        .symbol = QStringLiteral("ETHUSDT"),
        .kind = EnforcementKind::positionReduced,
        .message = QStringLiteral("Позиция сокращена на %1\nвторая строка").arg(n),
        .success = n % 2 == 0};
}

TEST_F(FileLogTest, JournalSurvivesARestartAndPurgesOneAccount) {
    {
        EventJournal journal(log, EventJournalConfig{.journalMaxLines = 300});
        std::vector<QCoro::Task<void>> pending;  // not awaited, as the runtime does
        for (int i = 0; i < 400; ++i) {
            // Every fourth event goes to "b": 100 for "b" and 300 for "a".
            pending.push_back(
                journal.append(event(i % 4 == 0 ? QStringLiteral("b") : QStringLiteral("a"), i)));
        }
        for (auto& task : pending) {
            runAsync(std::move(task));
        }
    }
    // Trimmed at the 200th and 400th append.
    EXPECT_EQ(runAsync(log.readRecent(100000))->size(), 300);

    // A new log and a new journal have to get their contents from the file, as after a restart.
    FileAppendOnlyLog reopened(path());
    EventJournal journal(reopened);
    auto recent = *runAsync(journal.loadRecent());
    // Events 100 to 399 are on disk: 225 of "a" and 75 of "b". Loading caps "a" at 200 but returns
    // all of "b", with the newest event first.
    ASSERT_EQ(recent["a"].size(), 200);
    EXPECT_EQ(recent["a"].first(), event("a", 399));
    EXPECT_EQ(recent["b"].size(), 75);
    EXPECT_EQ(recent["b"].first(), event("b", 396));

    // A line that cannot be parsed is skipped when loading, and the purge keeps it because it
    // cannot be matched to the account.
    runAsync(reopened.append(QStringLiteral("not json")));
    runAsync(journal.purgeAccount(QStringLiteral("b")));
    recent = *runAsync(journal.loadRecent());
    EXPECT_FALSE(recent.contains("b"));
    EXPECT_EQ(recent["a"].size(), 200);
    EXPECT_EQ(runAsync(reopened.readRecent(1))->first(), "not json");

    // Nothing of "b" left: a second purge does not rewrite.
    const QByteArray before = readAll(path());
    runAsync(journal.purgeAccount(QStringLiteral("b")));
    EXPECT_EQ(readAll(path()), before);
}

}  // namespace
