/*
 * Checks a settings store that keeps its values in memory and saves them as one JSON object, along
 * with the atomic file write. Tests prepare the file, open a store with runAsync, change values
 * and then look at both the store's answers and the bytes on disk. A change is visible in memory
 * at once and its task completes after the write attempt; opening a second store on the same
 * folder stands in for a restart. Damaged or unreadable files are moved aside on opening, and the
 * last tests cover failed writes and a killed writer process.
 */
#include <sys/resource.h>

#include <atomic>
#include <csignal>
#include <random>
#include <thread>
#include <vector>

#include <QCoreApplication>
#include <QCoroTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <nlohmann/json.hpp>

#include <ostream>

#include <gtest/gtest.h>

#include "platform/fs/atomic_file.h"
#include "platform/settings/file_settings_store.h"
#include "platform/support/app_dir.h"
#include "platform/support/diagnostics_capture.h"
#include "support/async_test.h"

using namespace kestrand;
using kestrand::test::DiagnosticsCapture;
using kestrand::test::runAsync;

namespace {

// Missing and unreadable files give an empty array, the same as an empty file, which is why tests
// for absence use QFileInfo::exists.
QByteArray readAll(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    return file.readAll();
}

void writeAll(const QString& path, const QByteArray& content) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(file.write(content), content.size());
}

class FileSettingsStoreTest : public ::testing::Test {
protected:
    QString path() const { return dir.filePath(QStringLiteral("settings.json")); }
    // Each call builds a new store from what is on disk at that moment. The result is null when
    // runAsync has no value to give.
    std::unique_ptr<FileSettingsStore> open() {
        auto store = runAsync(FileSettingsStore::openIn(dir.path()));
        return store ? std::move(*store) : nullptr;
    }
    // Every quarantined copy in the folder.
    QStringList quarantines() const {
        // The pattern matches the plain ".corrupt" name as well as suffixed ones. Directories are
        // listed too, since a directory standing in the file's place can also be moved aside.
        return QDir(dir.path())
            .entryList({QStringLiteral("settings.json.corrupt*")},
                       QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot);
    }

    QTemporaryDir dir;
    DiagnosticsCapture diagnostics;
};

TEST_F(FileSettingsStoreTest, FirstWriteCreatesDirectoryAndFileInTwoSpaceJson) {
    const QString nested = dir.filePath(QStringLiteral("a/b"));
    // Neither "a" nor "b" exists yet. Opening still succeeds with an empty store, and the first
    // write has to create both levels.
    auto store = *runAsync(FileSettingsStore::openIn(nested));
    EXPECT_FALSE(store->getString(QStringLiteral("x")));

    runAsync(store->setString(QStringLiteral("accounts"), QStringLiteral("[{\"id\":\"acc_1\"}]")));
    runAsync(store->setString(QStringLiteral("window.x"), QStringLiteral("-40")));
    runAsync(store->setString(QStringLiteral("имя"), QStringLiteral("значение")));

    // Pins the exact format: keys in the order they were added, non-ASCII text as plain UTF-8
    // rather than escapes, and no line end after the closing brace.
    EXPECT_EQ(QString::fromUtf8(readAll(nested + QStringLiteral("/settings.json"))),
              QStringLiteral("{\n"
                             "  \"accounts\": \"[{\\\"id\\\":\\\"acc_1\\\"}]\",\n"
                             "  \"window.x\": \"-40\",\n"
                             "  \"имя\": \"значение\"\n"
                             "}"));
    EXPECT_FALSE(QFileInfo::exists(nested + QStringLiteral("/settings.json.tmp")));
}

// Two writers rewriting one file at the same time (two processes in the program; threads
// here): each has a temporary file of its own, so every rewrite lands whole.
TEST(AtomicFile, ConcurrentWritersNeverShareATemporaryFile) {
    QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("shared.json"));
    // Different letters and lengths make mixing visible: a short write over a long one would leave
    // a tail of "a", and a shared temporary file could hold both letters.
    const QByteArray contents[] = {QByteArray(4096, 'a'), QByteArray(64, 'b')};
    std::atomic<int> failures{0};
    std::vector<std::thread> writers;
    for (const QByteArray& content : contents) {
        writers.emplace_back([&, content] {
            for (int i = 0; i < 300; ++i) {
                try {
                    writeFileAtomically(target, content);
                } catch (const FileError&) {
                    // An exception leaving a thread function would end the whole process, so
                    // failures are counted and checked after the join. The counter is atomic
                    // because both threads may raise it.
                    ++failures;
                }
            }
        });
    }
    for (std::thread& writer : writers) {
        writer.join();
    }
    EXPECT_EQ(failures.load(), 0);
    const QByteArray last = readAll(target);
    EXPECT_TRUE(last == contents[0] || last == contents[1]) << last.size();
    // The target must be the sole file left, so no temporary file survives 600 writes.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("shared.json")});
}

TEST_F(FileSettingsStoreTest, KeyOrderFollowsTheFileAndTheChanges) {
    // Starting from c, a, b: changing "a" keeps its place, "d" goes last, and removing and
    // re-adding "c" puts it behind "d". The result is a, b, d, c.
    writeAll(path(), R"({"c": "1", "a": "2", "b": "3"})");
    auto store = open();
    runAsync(store->setString(QStringLiteral("a"), QStringLiteral("changed")));  // keeps its place
    runAsync(store->setString(QStringLiteral("d"), QStringLiteral("new")));      // goes to the end
    runAsync(store->remove(QStringLiteral("c")));
    runAsync(store->setString(QStringLiteral("c"),
                              QStringLiteral("back")));  // removed and re-added: the end

    // Reading through a second store shows that the order is carried by the file and not just by
    // the first store's memory.
    const auto reopened = open();
    QStringList keys;
    for (const auto& [key, value] : reopened->values().entries()) {
        keys.append(key + u'=' + value);
    }
    EXPECT_EQ(keys, (QStringList{"a=changed", "b=3", "d=new", "c=back"}));
}

TEST_F(FileSettingsStoreTest, ScalarsBecomeTextAndNestedValuesAreDropped) {
    // Numbers and booleans turn into their JSON text. Null, arrays and objects have no text form
    // here, so their keys count as absent.
    writeAll(
        path(),
        R"({"a": 5, "b": true, "c": null, "d": [1], "e": "x", "f": 1.5, "g": {"h": 1}, "i": false})");
    auto store = open();
    EXPECT_EQ(store->getString("a"), "5");
    EXPECT_EQ(store->getString("b"), "true");
    EXPECT_EQ(store->getString("f"), "1.5");
    EXPECT_EQ(store->getString("i"), "false");
    EXPECT_EQ(store->getString("e"), "x");
    EXPECT_FALSE(store->getString("c"));
    EXPECT_FALSE(store->getString("d"));
    EXPECT_FALSE(store->getString("g"));

    runAsync(store->setString("e", "y"));
    // The first write after loading makes the conversion permanent: 5 is saved as "5" and the
    // dropped keys are gone. "e" keeps its place between "b" and "f".
    const auto written = nlohmann::ordered_json::parse(readAll(path()).toStdString());
    EXPECT_EQ(written, nlohmann::ordered_json::parse(
                           R"({"a":"5","b":"true","e":"y","f":"1.5","i":"false"})"));
    // Dropping values in this way is not reported as damage.
    EXPECT_TRUE(diagnostics.lines().isEmpty());
}

TEST_F(FileSettingsStoreTest, BlankFileIsEmptyAndStaysInPlace) {
    // Whitespace alone is not valid JSON, yet it counts as an empty store: nothing is quarantined
    // or reported, and opening leaves the bytes as they are.
    writeAll(path(), "  \n\t ");
    auto store = open();
    EXPECT_TRUE(store->values().empty());
    EXPECT_EQ(readAll(path()), "  \n\t ");
    EXPECT_FALSE(store->quarantinedTo());
    EXPECT_TRUE(quarantines().isEmpty());
    EXPECT_TRUE(diagnostics.lines().isEmpty());
}

struct DamagedCase {
    const char* name;
    QByteArray content;
    QString diagnosticPrefix;  // "{path}" stands for the settings path
    // True when the whole diagnostic line is known in advance; false when text from the parser
    // follows the prefix, so that just the start is compared.
    bool exact;
    // GoogleTest finds this function by argument lookup and prints the case name in place of the
    // raw content, which may not be valid UTF-8.
    friend void PrintTo(const DamagedCase& c, std::ostream* os) { *os << c.name; }
};

class DamagedSettings : public FileSettingsStoreTest,
                        public ::testing::WithParamInterface<DamagedCase> {};

TEST_P(DamagedSettings, AreQuarantinedAndTheStoreStartsEmpty) {
    const DamagedCase& c = GetParam();
    // Plants an earlier quarantine under the plain ".corrupt" name, to prove that the new copy
    // takes another name and does not overwrite it.
    writeAll(path(), "older quarantine");
    QFile::rename(path(), path() + ".corrupt");
    writeAll(path(), c.content);

    auto store = open();
    EXPECT_TRUE(store->values().empty());
    // The damaged file is moved, not copied, so nothing is left under the settings path until the
    // next write.
    EXPECT_FALSE(QFileInfo::exists(path()));
    ASSERT_TRUE(store->quarantinedTo());
    EXPECT_TRUE(store->quarantinedTo()->startsWith(path() + QStringLiteral(".corrupt-")));
    EXPECT_EQ(readAll(*store->quarantinedTo()), c.content);
    EXPECT_EQ(readAll(path() + ".corrupt"), "older quarantine");  // the older one is kept

    // The folder is created at run time, so its path can be filled in only here and not in the
    // case table.
    const QString expected = QString(c.diagnosticPrefix).replace(QStringLiteral("{path}"), path());
    ASSERT_EQ(diagnostics.lines().size(), 1) << diagnostics.lines().join('\n').toStdString();
    if (c.exact) {
        EXPECT_EQ(diagnostics.lines().first(), expected);
    } else {
        EXPECT_TRUE(diagnostics.lines().first().startsWith(expected))
            << diagnostics.lines().first().toStdString();
    }

    // The next write starts a fresh file; the quarantined copy stays.
    runAsync(store->setString("k", "v"));
    EXPECT_EQ(readAll(path()), "{\n  \"k\": \"v\"\n}");
    EXPECT_EQ(readAll(*store->quarantinedTo()), c.content);
}

// The first two cases are valid JSON that is not an object; the other three fail to parse. 1e400
// is well-formed as a number but lies beyond the range of a double, which also counts as damage.
// The case names become part of the test names, so they must be unique and made of letters, digits
// or underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, DamagedSettings,
    ::testing::Values(
        DamagedCase{"array", "[]", "SettingsStore: ожидался JSON-объект в {path}", true},
        DamagedCase{"string", "\"text\"", "SettingsStore: ожидался JSON-объект в {path}", true},
        DamagedCase{"truncated", "{\"accounts\": \"[",
                    "SettingsStore: битый JSON в {path}: ", false},
        DamagedCase{"badUtf8", "{\"a\": \"\xff\xfe\"}",
                    "SettingsStore: битый JSON в {path}: ", false},
        DamagedCase{"numberBeyondDouble", "{\"a\": 1e400}",
                    "SettingsStore: битый JSON в {path}: ", false}),
    [](const ::testing::TestParamInfo<DamagedCase>& info) { return std::string(info.param.name); });

TEST_F(FileSettingsStoreTest, UnreadableFileIsMovedAsideSoTheNextWriteCannotDestroyIt) {
    // A directory in the file's place cannot be read as a file (even by root).
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("settings.json")));
    // The file inside shows later that the directory was moved with its contents.
    writeAll(path() + QStringLiteral("/inside"), "kept");

    auto store = open();
    EXPECT_TRUE(store->values().empty());
    const QStringList lines = diagnostics.linesStartingWith(
        QStringLiteral("SettingsStore: не смог прочитать ") + path() + ": ");
    EXPECT_EQ(lines.size(), 1) << diagnostics.lines().join('\n').toStdString();

    // This write needs the settings path to be free; a directory still standing there would be in
    // its way.
    runAsync(store->setString("k", "v"));
    EXPECT_EQ(readAll(path()), "{\n  \"k\": \"v\"\n}");
    ASSERT_TRUE(store->quarantinedTo());
    EXPECT_EQ(readAll(*store->quarantinedTo() + QStringLiteral("/inside")), "kept");
}

// Damaged again after a quarantine, and again: every damaged copy is kept, none replaced.
TEST_F(FileSettingsStoreTest, EveryQuarantineKeepsAFileOfItsOwn) {
    // An object cut short, a valid array and plain broken text: each must end up in a copy of its
    // own, even when the quarantines follow one another quickly.
    const QByteArray damaged[] = {"{\"accounts\": \"[first", "[\"second\"]", "{third"};
    QStringList moved;
    for (const QByteArray& content : damaged) {
        writeAll(path(), content);
        auto store = open();
        ASSERT_TRUE(store->quarantinedTo());
        // The name is saved now because the store that knows it goes away at the end of each pass.
        moved.append(*store->quarantinedTo());
        runAsync(store->setString("k", "v"));  // what the program writes after a quarantine
    }
    EXPECT_EQ(quarantines().size(), 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(readAll(moved[i]), damaged[i]);
    }
}

TEST_F(FileSettingsStoreTest, UnchangedValuesAndMissingKeysWriteNothing) {
    auto store = open();
    runAsync(store->setString("a", "1"));
    // Changes the file behind the store's back. The store still holds a = "1", so it has no reason
    // to write and no chance to notice the marker.
    writeAll(path(), "{\"marker\": \"untouched\"}");  // any rewrite would replace this

    runAsync(store->setString("a", "1"));
    runAsync(store->remove("missing"));
    EXPECT_EQ(readAll(path()), "{\"marker\": \"untouched\"}");
}

TEST_F(FileSettingsStoreTest, StaleTemporaryFileFromACrashIsReplacedAndNothingIsLost) {
    writeAll(path(), "{\n  \"accounts\": \"[1]\"\n}");
    writeAll(path() + ".tmp", "{\n  \"accounts\": \"[1,");  // a write cut short by a crash

    // Opening reads the real file and ignores the leftover. The next write must succeed in spite
    // of it and leave no ".tmp" behind.
    auto store = open();
    EXPECT_EQ(store->getString("accounts"), "[1]");
    runAsync(store->setString("window.x", "5"));
    EXPECT_EQ(readAll(path()), "{\n  \"accounts\": \"[1]\",\n  \"window.x\": \"5\"\n}");
    EXPECT_FALSE(QFileInfo::exists(path() + ".tmp"));
}

// A write gate that lets every write take a different, random time.
QCoro::Task<void> randomPause() {
    // The generator is static, so successive writes draw successive values, and the fixed seed
    // repeats the same pauses of 0 to 4 ms on each run.
    static std::mt19937 random(7);
    co_await QCoro::sleepFor(
        std::chrono::milliseconds(std::uniform_int_distribution<int>(0, 4)(random)));
}

// Key and value are taken by value because the coroutine goes on after the caller's temporaries
// are gone. The store and the list are pointers and have to outlive every task.
QCoro::Task<void> setAndRecord(FileSettingsStore* store, QString key, QString value,
                               QStringList* completed) {
    co_await store->setString(key, value);
    // When a caller's change completes, the file already holds it.
    const auto file = nlohmann::ordered_json::parse(readAll(store->file()).toStdString());
    // The file must hold this very value, not a later one for the same key. A mismatch leaves the
    // key unrecorded, so the count in the test falls short and its wait fails.
    if (file.value(key.toStdString(), std::string()) == value.toStdString()) {
        completed->append(key);
    }
}

TEST_F(FileSettingsStoreTest, ConcurrentChangesAreWrittenWholeAndInOrder) {
    auto store = open();
    // The gate is set before the first change, so that each write is delayed and later changes
    // pile up behind it.
    store->setWriteGate(&randomPause);

    QStringList completed;
    std::vector<QCoro::Task<void>> tasks;
    constexpr int kChanges = 60;
    for (int i = 0; i < kChanges; ++i) {
        // Sixty changes over twenty keys give each key three values: k0 gets 0, 20 and 40, and k19
        // gets 19, 39 and 59.
        tasks.push_back(setAndRecord(store.get(), QStringLiteral("k%1").arg(i % 20),
                                     QString::number(i), &completed));
    }
    // getString sees every change at once, before anything reached the disk.
    EXPECT_EQ(store->getString("k19"), "59");
    EXPECT_EQ(store->getString("k0"), "40");

    ASSERT_TRUE(test::waitUntil([&] { return completed.size() == kChanges; }))
        << completed.size() << " of " << kChanges << " changes were on disk when they completed";
    const auto reopened = open();
    ASSERT_EQ(reopened->values().size(), 20u);
    for (int i = 0; i < 20; ++i) {
        // The last value of key i is 40 + i. An older value here would mean that writes reached
        // the disk out of order.
        EXPECT_EQ(reopened->getString(QStringLiteral("k%1").arg(i)), QString::number(40 + i));
    }
}

// Makes every file write past `bytes` fail (EFBIG) for as long as it lives.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &_old);
        // Without this, passing the limit would raise SIGXFSZ and end the test process; ignored,
        // it becomes a write error that the store can report.
        _previousHandler = std::signal(SIGXFSZ, SIG_IGN);
        // Copying the old limits keeps the hard limit unchanged, so the soft one can be raised
        // again afterwards.
        rlimit limit = _old;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() {
        // Restores the process-wide limit first, while the signal is still ignored.
        setrlimit(RLIMIT_FSIZE, &_old);
        std::signal(SIGXFSZ, _previousHandler);
    }

private:
    rlimit _old{};
    void (*_previousHandler)(int) = nullptr;
};

TEST_F(FileSettingsStoreTest, WriteFailingHalfWayKeepsTheOldFileAndTheNextWriteCarriesTheChange) {
    auto store = open();
    runAsync(store->setString("accounts", "[\"acc\"]"));
    const QByteArray before = readAll(path());

    // 200,000 characters cannot fit under the 65,536-byte limit, so the write fails partway
    // through.
    const QString big(200000, u'x');
    {
        FileSizeLimit limit(64 * 1024);
        runAsync(store->setString("big", big));
    }
    // The old file is intact because new content goes to a temporary file first and replaces the
    // target when complete.
    EXPECT_EQ(readAll(path()), before);
    EXPECT_FALSE(QFileInfo::exists(path() + ".tmp"));
    const QStringList failures = diagnostics.linesStartingWith(
        QStringLiteral("SettingsStore: не смог сохранить ") + path() + ": ");
    ASSERT_EQ(failures.size(), 1) << diagnostics.lines().join('\n').toStdString();
    EXPECT_EQ(store->getString("big"), big);  // memory keeps the change

    // Each save writes all values, so this small change also brings "big" to disk, now that the
    // limit is gone.
    runAsync(store->setString("window.y", "7"));
    const auto reopened = open();
    EXPECT_EQ(reopened->getString("accounts"), "[\"acc\"]");
    EXPECT_EQ(reopened->getString("big"), big);
    EXPECT_EQ(reopened->getString("window.y"), "7");
}

TEST(FileSettingsStoreOpen, UsesTheApplicationSupportDirectory) {
    QCoreApplication::setOrganizationName(QStringLiteral("KestrandTest"));
    QCoreApplication::setApplicationName(QStringLiteral("settings"));
    // The expected path starts at this object's root, so it has to exist before open() and until
    // the last read.
    test::RelocatedAppDir relocated;
    auto store = *runAsync(FileSettingsStore::open());
    EXPECT_EQ(store->file(),
              relocated.root() + QStringLiteral("/KestrandTest/settings/settings.json"));
    EXPECT_EQ(store->corruptFile(), store->file() + QStringLiteral(".corrupt"));
    runAsync(store->setString("a", "b"));
    EXPECT_EQ(readAll(store->file()), "{\n  \"a\": \"b\"\n}");
}

// A writer process killed at random moments, again and again: the file it leaves behind
// always opens, is never quarantined and holds at least every write it acknowledged.
TEST(FileSettingsStoreCrash, KilledWriterLeavesAReadableCompleteFile) {
    QTemporaryDir dir;
    std::mt19937 random(11);
    // Starting at -1 makes the first writer begin at 0.
    int lastAcknowledged = -1;
    for (int round = 0; round < 6; ++round) {
        QProcess writer;
        writer.setProgram(QStringLiteral(KESTRAND_SETTINGS_WRITER));
        writer.setArguments({dir.path(), QString::number(lastAcknowledged + 1)});
        writer.start();
        ASSERT_TRUE(writer.waitForStarted());
        // Wait for a few acknowledged writes, then kill at a random moment.
        const int wanted = 2 + static_cast<int>(random() % 4);
        int acknowledged = 0;
        QByteArray out;
        ASSERT_TRUE(test::waitUntil(
            [&] {
                out += writer.readAllStandardOutput();
                acknowledged = static_cast<int>(out.count('\n'));
                // Also stops when the writer exits early, so the state check below fails at once
                // with its error output instead of after the full 60 seconds.
                return acknowledged >= wanted || writer.state() == QProcess::NotRunning;
            },
            std::chrono::seconds(60)));
        ASSERT_EQ(writer.state(), QProcess::Running) << writer.readAllStandardError().toStdString();
        // Lets up to 19 ms pass so that the kill can land at different points of a write.
        QCoreApplication::processEvents(QEventLoop::AllEvents, static_cast<int>(random() % 20));
        writer.kill();
        ASSERT_TRUE(writer.waitForFinished());
        // Acknowledgements may still be in the pipe after the kill. Leaving them out would make
        // the lower bound too weak.
        out += writer.readAllStandardOutput();
        const QList<QByteArray> acks = out.split('\n');
        for (const QByteArray& ack : acks) {
            if (!ack.isEmpty()) {
                // A number cut off by the kill is smaller than the whole one, 12 instead of 123
                // for example, so taking the maximum keeps it from distorting the bound.
                lastAcknowledged = std::max(lastAcknowledged, ack.toInt());
            }
        }

        DiagnosticsCapture diagnostics;
        auto store = *runAsync(FileSettingsStore::openIn(dir.path()));
        EXPECT_FALSE(store->quarantinedTo()) << "round " << round;
        EXPECT_TRUE(diagnostics.lines().isEmpty()) << diagnostics.lines().join('\n').toStdString();
        // The value has three parts with the same number first and last, so a torn value would
        // show as a wrong count or a mismatch. A missing key gives a single empty part and fails
        // the size check.
        const QStringList parts = store->getString("state").value_or(QString()).split(u'|');
        ASSERT_EQ(parts.size(), 3) << "round " << round;
        EXPECT_EQ(parts[0], parts[2]);
        // The file may be ahead: a write can land just before the kill, with its acknowledgement
        // never sent.
        EXPECT_GE(parts[0].toInt(), lastAcknowledged);
        // Continues from what the file holds, so the next writer's numbers keep rising and the
        // bound stays valid across rounds.
        lastAcknowledged = parts[0].toInt();
    }
}

}  // namespace
