// The journal file: reading the recent tail must cost the same whatever the file's size,
// and appends must stay cheap enough for every enforcement event.
#include <memory>

#include <QCoreApplication>
#include <QCoroTask>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include "platform/event_log/event_log_impl.h"
#include "runtime/journal/event_journal.h"

using namespace kestrand;

namespace {

// The number selects one of five account ids and shifts the time by that many seconds: n = 7 gives
// the id ending in _2 at 00:00:07. The Cyrillic message takes more bytes in UTF-8 than it has
// characters.
QByteArray journalLine(int n) {
    using namespace std::chrono;
    const EnforcementEvent event{
        .at = Timestamp{sys_days{year{2025} / 3 / 14}} + seconds{n},
        .accountId = QStringLiteral("acc_1715000000000000_%1").arg(n % 5),
        .symbol = QStringLiteral("BTCUSDT"),
        .kind = EnforcementKind::orderShrunk,
        .message =
            QStringLiteral(
                "Ордер уменьшен: позиция 10 000 USDT превысила бы потолок 8 000 USDT (шаг %1)")
                .arg(n),
        .success = true,
    };
    return encodeEvent(event).toUtf8() + '\n';
}

// A journal of at least `bytes` bytes or `lines` lines, written once per process.
QString journalFile(QTemporaryDir& dir, const QString& name, int lines, qint64 bytes) {
    const QString path = dir.filePath(name);
    // The library may call a benchmark function several times while it settles the iteration
    // count; later calls find the file and skip the writing.
    if (QFile::exists(path)) {
        return path;
    }
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        return path;
    }
    QByteArray block;
    qint64 written = 0;
    // Runs until both minimums are met: (5000, 0) stops after 5000 lines, (0, 200'000'000) once
    // the flushed blocks reach 200 MB. Lines still waiting in block do not count towards written.
    for (int n = 0; n < lines || written < bytes; ++n) {
        block += journalLine(n);
        if (block.size() > (1 << 20)) {
            written += file.write(block);
            block.clear();
        }
    }
    // Writes the lines gathered since the last full block; without it a line-count journal would
    // end short.
    file.write(block);
    return path;
}

// Created on first use and shared by the benchmarks, so files survive repeated calls. The
// directory is removed with its contents when the static is destroyed at exit.
QTemporaryDir& workDir() {
    static QTemporaryDir dir;
    return dir;
}

void readRecent(benchmark::State& state, const QString& path) {
    FileAppendOnlyLog log(path);
    for (auto _ : state) {
        const QStringList lines = QCoro::waitFor(log.readRecent(2000));
        // A short result would be timed as a fast read, so a wrong count ends the benchmark with
        // an error instead.
        if (lines.size() != 2000) {
            state.SkipWithError("wrong line count");
            break;
        }
        benchmark::DoNotOptimize(lines);
    }
    state.counters["fileMB"] = static_cast<double>(QFile(path).size()) / 1e6;
}

void BM_ReadRecent2000_5000Lines(benchmark::State& state) {
    readRecent(state, journalFile(workDir(), QStringLiteral("small.jsonl"), 5000, 0));
}
BENCHMARK(BM_ReadRecent2000_5000Lines)->Unit(benchmark::kMillisecond);

void BM_ReadRecent2000_200MB(benchmark::State& state) {
    readRecent(state, journalFile(workDir(), QStringLiteral("large.jsonl"), 0, 200'000'000));
}
BENCHMARK(BM_ReadRecent2000_200MB)->Unit(benchmark::kMillisecond);

void BM_Append(benchmark::State& state) {
    FileAppendOnlyLog log(workDir().filePath(QStringLiteral("append.jsonl")));
    // journalLine ends its record with a newline; trimmed() removes it, so append gets the bare
    // line.
    const QString line = QString::fromUtf8(journalLine(1).trimmed());
    for (auto _ : state) {
        QCoro::waitFor(log.append(line));
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_Append)->Unit(benchmark::kMicrosecond);

void BM_JournalAppendWithTrims(benchmark::State& state) {
    FileAppendOnlyLog log(workDir().filePath(QStringLiteral("journal.jsonl")));
    EventJournal journal(log);
    using namespace std::chrono;
    EnforcementEvent event{.at = Timestamp{sys_days{year{2025} / 3 / 14}},
                           .accountId = QStringLiteral("acc_1"),
                           .symbol = QStringLiteral("ETHUSDT"),
                           .kind = EnforcementKind::positionReduced,
                           .message = QString(300, u'ж'),
                           .success = true};
    for (auto _ : state) {
        QCoro::waitFor(journal.append(event));
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_JournalAppendWithTrims)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    // QCoro::waitFor runs a Qt event loop, so the application object has to exist before a
    // benchmark starts.
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
