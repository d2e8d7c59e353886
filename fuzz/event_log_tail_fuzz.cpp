// FileAppendOnlyLog on any events.jsonl content (crash leftovers, hand edits, foreign
// bytes), large enough that its tail reading has to move its window.
//
// Input: a wanted line count, a file size (two bytes, times two), an operation and its argument,
// then a pattern that is repeated up to the size to form the file (and ends it once whole).
//
// Promises checked against the file's own lines (decoded as UTF-8 with replacement, split
// at LF, CRLF and lone CR, blank lines left out): the tail read gives a run of whole
// lines that ends the file, all of them when it reached the start, and at least the
// wanted number otherwise; readRecent(n) gives exactly the last n lines; append adds
// exactly its line (breaks turned into spaces, trimmed) after every old line; trim(n)
// keeps exactly the last n lines and leaves a file that has no more untouched;
// removeWhere removes exactly the lines its predicate picks and rewrites nothing when
// it picks none; no temporary file stays behind.

#include <algorithm>
#include <memory>
#include <string>

#include <QFile>
#include <QFileInfo>

#include "platform/event_log/event_log_impl.h"
#include "support/dev_log.h"
#include "support/fuzz_qt.h"

namespace {

using namespace kestrand;
using fuzz::printable;

QByteArray readBytes(const QString& path) {
    QFile file(path);
    if (!file.exists()) {
        return {};
    }
    FUZZ_CHECK(file.open(QIODevice::ReadOnly), "cannot read the log back");
    return file.readAll();
}

QStringList linesOf(const QByteArray& bytes) {
    if (bytes.isEmpty()) {
        return {};
    }
    QStringList lines;
    for (const QString& line : splitLines(QString::fromUtf8(bytes))) {
        if (!line.trimmed().isEmpty()) {
            lines.append(line);
        }
    }
    return lines;
}

QStringList lastOf(const QStringList& lines, qsizetype n) {
    n = std::clamp<qsizetype>(n, 0, lines.size());
    return lines.mid(lines.size() - n);
}

std::string describe(const QStringList& lines) {
    std::string out = std::to_string(lines.size()) + " lines";
    if (!lines.isEmpty()) {
        out += ", last " + printable(lines.last(), 80);
    }
    return out;
}

void checkTail(const FileAppendOnlyLog& log, const QStringList& all, int wanted) {
    FileAppendOnlyLog::Tail tail;
    try {
        tail = log.readTail(wanted);
    } catch (const std::exception& e) {
        FUZZ_CHECK(false, std::string("readTail threw: ") + e.what());
    }
    if (tail.reachedStart) {
        FUZZ_CHECK(tail.lines == all, "a tail that reached the start differs from the file: got " +
                                          describe(tail.lines) + ", file has " + describe(all));
    } else {
        FUZZ_CHECK(tail.lines.size() >= wanted, "the tail stopped short of the wanted lines");
        FUZZ_CHECK(tail.lines.size() <= all.size() && lastOf(all, tail.lines.size()) == tail.lines,
                   "the tail is not the file's last lines: got " + describe(tail.lines));
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::ensureApplication();
    // Every diagnostic reaches the checks: no rate limit.
    static DevLogPrinter printer(&consoleDevLogSink, {},
                                 DevLogLimits{1 << 30, std::chrono::milliseconds(1)});
    static ScopedDevLogPrinter route(printer);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::clearScratchDirectory();
    fuzz::InputReader in(data, size);
    const int wanted = 1 + in.byte() % 64;
    // Up to 128 KiB: past the first window of 16 KiB and the next of 64 KiB.
    const std::size_t target = (static_cast<std::size_t>(in.byte()) << 8 | in.byte()) * 2;
    const std::uint8_t op = in.byte();
    const std::string argument = in.chunk(200);
    const std::string pattern = in.rest();

    QByteArray content;
    if (!pattern.empty()) {
        while (static_cast<std::size_t>(content.size()) < target) {
            content.append(pattern.data(), static_cast<qsizetype>(pattern.size()));
        }
        content.append(pattern.data(), static_cast<qsizetype>(pattern.size()));
    }
    const QString path = fuzz::scratchDirectory() + QStringLiteral("/events.jsonl");
    if (!content.isEmpty() || (op & 0x80) == 0) {
        QFile file(path);
        FUZZ_CHECK(file.open(QIODevice::WriteOnly) && file.write(content) == content.size(),
                   "cannot write the log");
    }
    const QStringList before = linesOf(content);

    auto log = std::make_unique<FileAppendOnlyLog>(path);
    checkTail(*log, before, wanted);
    const QStringList recent = fuzz::runSync(log->readRecent(wanted));
    FUZZ_CHECK(recent == lastOf(before, wanted),
               "readRecent is not the last lines: got " + describe(recent));

    switch (op % 3) {
        case 0: {
            const QString line =
                QString::fromUtf8(argument.data(), static_cast<qsizetype>(argument.size()));
            fuzz::runSync(log->append(line));
            QString expected = line;
            expected.replace(u'\r', u' ').replace(u'\n', u' ');
            expected = expected.trimmed();
            QStringList after = before;
            if (!expected.isEmpty()) {
                after.append(expected);
            }
            const QByteArray bytes = readBytes(path);
            FUZZ_CHECK(linesOf(bytes) == after,
                       "append did not add exactly its line: file has " + describe(linesOf(bytes)));
            if (expected.isEmpty()) {
                FUZZ_CHECK(bytes == content, "an empty append changed the file");
            } else {
                FUZZ_CHECK(bytes.endsWith('\n'),
                           "an appended line does not end the file with a line feed");
            }
            break;
        }
        case 1: {
            const int keep =
                static_cast<int>(static_cast<unsigned char>(argument.empty() ? 0 : argument[0])) %
                80;
            fuzz::runSync(log->trim(keep));
            const QByteArray bytes = readBytes(path);
            if (before.size() <= keep) {
                FUZZ_CHECK(bytes == content, "trim rewrote a file that was short enough");
            } else {
                FUZZ_CHECK(linesOf(bytes) == lastOf(before, keep),
                           "trim kept other lines: " + describe(linesOf(bytes)));
                QByteArray expected;
                for (const QString& line : lastOf(before, keep)) {
                    expected += line.toUtf8() + '\n';
                }
                FUZZ_CHECK(bytes == expected,
                           "a trimmed file is not its lines each ended by a line feed");
            }
            break;
        }
        default: {
            // Remove the lines that contain the argument's first character.
            const QString needle = QString::fromUtf8(
                argument.data(), std::min<qsizetype>(1, static_cast<qsizetype>(argument.size())));
            const AppendOnlyLog::LinePredicate predicate = [needle](const QString& line) {
                if (needle.isEmpty()) {
                    throw std::runtime_error("no needle");  // a failing predicate keeps the line
                }
                return line.contains(needle);
            };
            fuzz::runSync(log->removeWhere(predicate));
            QStringList kept;
            for (const QString& line : before) {
                if (needle.isEmpty() || !line.contains(needle)) {
                    kept.append(line);
                }
            }
            const QByteArray bytes = readBytes(path);
            if (kept.size() == before.size()) {
                FUZZ_CHECK(bytes == content, "removeWhere rewrote a file it removed nothing from");
            } else {
                FUZZ_CHECK(linesOf(bytes) == kept,
                           "removeWhere kept other lines: " + describe(linesOf(bytes)));
            }
            break;
        }
    }
    FUZZ_CHECK(!QFileInfo::exists(log->temporaryFile()), "a temporary file stayed behind");
    const QStringList after = linesOf(readBytes(path));
    checkTail(*log, after, wanted);
    log.reset();
    fuzz::drainEvents();
    return 0;
}
