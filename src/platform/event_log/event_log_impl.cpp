/*
 * Keeps a journal file of one entry per line that this program and other processes can append to,
 * read and shorten. A public operation first waits for its turn in _queue, then for the
 * JournalLock, and only then does its file work synchronously through readTail or an underscore
 * helper. Those helpers neither queue nor lock, so they rely on the caller holding both. They
 * report trouble by throwing, and the public operations turn a std::exception into a log message
 * and a normal return. Trimming and removal build the surviving lines in memory and replace the
 * whole file.
 */
#include "platform/event_log/event_log_impl.h"

#include <algorithm>
#include <chrono>
#include <memory>

#include <QFile>
#include <QFileInfo>
#ifdef Q_OS_WIN
#include <QLockFile>
#else
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#endif

#include <QCoroTimer>

#include "platform/fs/atomic_file.h"
#include "platform/host_paths.h"
#include "support/dev_log.h"

namespace kestrand {
namespace {

bool isBlank(const QString& line) {
    return line.trimmed().isEmpty();
}

QString errorText(const std::exception& e) {
    return QString::fromUtf8(e.what());
}

void reportFailure(const QString& error) {
    devLog(QStringLiteral("EventLog: операция не удалась: ") + error);
}

[[noreturn]] void fail(const QFile& file) {
    throw FileError(file.fileName() + QStringLiteral(": ") + file.errorString());
}

// Longest wait for another process's file operation on the same journal.
constexpr std::chrono::milliseconds kLockWait{5000};

// Held for the whole of one file operation. The queue orders this process's operations;
// another process on the same file (a copy that could not take the instance lock, a tool)
// is kept out here, so that a rewrite's read-then-replace never drops its appends and two
// rewrites never share the temporary file. Takes nothing when the directory does not exist
// yet: then there is no file to share either.
class JournalLock {
public:
    JournalLock() = default;
    ~JournalLock() {
#ifndef Q_OS_WIN
        // Only the descriptor is closed and the lock file stays on disk: deleting it would let one
        // process lock the old file while another creates and locks a new one.
        if (_fd >= 0) {
            ::flock(_fd, LOCK_UN);
            ::close(_fd);
        }
#endif
    }
    JournalLock(const JournalLock&) = delete;
    JournalLock& operator=(const JournalLock&) = delete;

    // One attempt, without waiting: false while another process holds the lock.
    bool tryTake(const QString& file) {
        if (!QFileInfo(QFileInfo(file).absolutePath()).isDir()) {
            return true;
        }
        // The lock needs a file of its own because a rewrite renames a new file over the journal,
        // and a lock on the journal would stay with the replaced one.
        const QString path = file + QStringLiteral(".lock");
#ifdef Q_OS_WIN
        if (!_lock) {
            _lock = std::make_unique<QLockFile>(path);
        }
        return _lock->tryLock(0);
#else
        // A kernel lock: no write to disk, and released by itself when its process dies.
        if (_fd < 0) {
            // O_CLOEXEC keeps the descriptor out of programs started meanwhile; an inherited copy
            // would keep the lock held after this process closed its own.
            _fd = ::open(QFile::encodeName(path).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
            if (_fd < 0) {
                throw FileError(path + QStringLiteral(": ") +
                                QString::fromLocal8Bit(std::strerror(errno)));
            }
        }
        int result = 0;
        // A signal can interrupt the call without deciding anything, so EINTR means ask again.
        do {
            result = ::flock(_fd, LOCK_EX | LOCK_NB);
        } while (result != 0 && errno == EINTR);
        if (result == 0) {
            return true;
        }
        // Saved first, since close() may overwrite errno.
        const int error = errno;
        // Held elsewhere is the one expected refusal. The descriptor stays open for the next
        // attempt.
        if (error == EWOULDBLOCK) {
            return false;
        }
        ::close(_fd);
        _fd = -1;
        throw FileError(path + QStringLiteral(": ") + QString::fromLocal8Bit(std::strerror(error)));
#endif
    }

private:
#ifdef Q_OS_WIN
    std::unique_ptr<QLockFile> _lock;
#else
    // -1 while no lock file is open. Any other value does not prove that the lock is held, because
    // it also survives a refused attempt.
    int _fd = -1;
#endif
};

// Takes `lock`, waiting on the event loop (never blocking it, so every account keeps
// running) while another process is inside one operation, which takes milliseconds.
QCoro::Task<void> takeJournalLock(JournalLock& lock, QString file) {
    const auto deadline = std::chrono::steady_clock::now() + kLockWait;
    for (;;) {
        if (lock.tryTake(file)) {
            co_return;
        }
        // Checked after an attempt, so the lock is tried at least once, and steady_clock keeps
        // changes of the wall clock out of the wait.
        if (std::chrono::steady_clock::now() >= deadline) {
            throw FileError(file + QStringLiteral(".lock: журнал занят другим процессом"));
        }
        co_await QCoro::sleepFor(std::chrono::milliseconds(2));
    }
}

}  // namespace

// The text after the last break is always a line too: "a\r\nb\n" gives "a", "b" and "", and an
// empty text gives one empty line. Callers here skip the blank ones.
QStringList splitLines(const QString& text) {
    QStringList lines;
    qsizetype start = 0;
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text.at(i);
        if (c == u'\n' || c == u'\r') {
            lines.append(text.mid(start, i - start));
            if (c == u'\r' && i + 1 < n && text.at(i + 1) == u'\n') {
                ++i;
            }
            start = i + 1;
        }
    }
    lines.append(text.mid(start));
    return lines;
}

FileAppendOnlyLog::FileAppendOnlyLog(QString file) : _file(std::move(file)) {}

// Only works out the path and neither opens nor creates the journal. Errors reach the caller here,
// unlike in the queued operations.
QCoro::Task<std::unique_ptr<FileAppendOnlyLog>> FileAppendOnlyLog::open() {
    const QString directory = co_await HostPaths::appSupportDirectory();
    co_return std::make_unique<FileAppendOnlyLog>(
        HostPaths::join(directory, QStringLiteral("events.jsonl")));
}

QString FileAppendOnlyLog::temporaryFile() const {
    return temporaryPathFor(_file);
}

// ---- queued operations ------------------------------------------------------------------

QCoro::Task<void> FileAppendOnlyLog::append(QString line) {
    auto turn = co_await _queue.next();
    try {
        if (!isBlank(line)) {
            // Must come before the lock: tryTake locks nothing while the directory is missing, so
            // the first append would otherwise write unlocked.
            ensureParentDirectory(_file);
            JournalLock lock;
            co_await takeJournalLock(lock, _file);
            _append(line);
        }
    } catch (const std::exception& e) {
        reportFailure(errorText(e));
    }
}

QCoro::Task<QStringList> FileAppendOnlyLog::readRecent(int maxLines) {
    auto turn = co_await _queue.next();
    try {
        JournalLock lock;
        co_await takeJournalLock(lock, _file);
        Tail tail = readTail(maxLines);
        // readTail returns all the lines its window held, often more than asked. With 10 lines and
        // maxLines 3, mid(7) leaves the newest three; a negative maxLines counts as 0 and leaves
        // none.
        if (tail.lines.size() > maxLines) {
            tail.lines = tail.lines.mid(tail.lines.size() - std::max(maxLines, 0));
        }
        co_return tail.lines;
    } catch (const std::exception& e) {
        reportFailure(errorText(e));
    }
    // After a failure the result looks the same as that of an empty journal.
    co_return QStringList();
}

QCoro::Task<void> FileAppendOnlyLog::trim(int maxLines) {
    auto turn = co_await _queue.next();
    try {
        JournalLock lock;
        co_await takeJournalLock(lock, _file);
        _trim(maxLines);
    } catch (const std::exception& e) {
        reportFailure(errorText(e));
    }
}

QCoro::Task<void> FileAppendOnlyLog::removeWhere(LinePredicate predicate) {
    auto turn = co_await _queue.next();
    try {
        JournalLock lock;
        co_await takeJournalLock(lock, _file);
        _removeWhere(predicate);
    } catch (const std::exception& e) {
        reportFailure(errorText(e));
    }
}

// ---- file work --------------------------------------------------------------------------

void FileAppendOnlyLog::_append(const QString& raw) {
    QString line = raw;
    // A break inside an entry would split it into two when read back, so "a\nb" is stored as "a
    // b".
    line.replace(u'\r', u' ').replace(u'\n', u' ');
    line = line.trimmed();
    if (line.isEmpty()) {
        return;
    }
    ensureParentDirectory(_file);
    QByteArray bytes;
    // If the file ends in mid-line, as after an interrupted write, the new entry would be glued to
    // that fragment and both would be spoilt.
    if (_needsLeadingNewline()) {
        bytes.append('\n');
    }
    bytes.append(line.toUtf8());
    bytes.append('\n');
    QFile file(_file);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append)) {
        fail(file);
    }
    // write() may only fill QFile's buffer, so a full disk can first show up in flush(). Nothing
    // here forces the data to the disk itself.
    if (file.write(bytes) != bytes.size() || !file.flush()) {
        fail(file);
    }
}

bool FileAppendOnlyLog::_needsLeadingNewline() const {
    QFile file(_file);
    if (!file.exists() || file.size() == 0) {
        return false;
    }
    if (!file.open(QIODevice::ReadOnly) || !file.seek(file.size() - 1)) {
        return false;
    }
    char last = 0;
    if (!file.getChar(&last)) {
        return false;
    }
    return last != '\n';
}

// `wanted` sets when to stop, not a limit: the result may hold more lines, or fewer when the file
// or the largest window has no more.
FileAppendOnlyLog::Tail FileAppendOnlyLog::readTail(int wanted) const {
    Tail tail;
    QFile file(_file);
    if (!file.exists()) {
        tail.reachedStart = true;
        return tail;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        fail(file);
    }
    const qint64 length = file.size();
    if (length == 0) {
        tail.reachedStart = true;
        return tail;
    }
    // Starts with 256 bytes per wanted line, but at least 16384: 100 lines give 25600, then 102400
    // on the next pass. The cast comes before the multiplication so that a large count does not
    // overflow int.
    qint64 window = std::max<qint64>(static_cast<qint64>(std::max(wanted, 0)) * 256, 16384);
    while (true) {
        const qint64 chunk = std::min(window, kMaxTailChunk);
        const qint64 from = std::max<qint64>(length - chunk, 0);
        if (!file.seek(from)) {
            fail(file);
        }
        const QByteArray bytes = file.read(length - from);
        if (bytes.size() != length - from) {
            fail(file);
        }
        QStringList lines = splitLines(QString::fromUtf8(bytes));
        tail.reachedStart = chunk >= length;
        // A window can also start inside a multi-byte UTF-8 character; the damage stays in this
        // first line and goes with it.
        if (!tail.reachedStart && !lines.isEmpty()) {
            lines.removeFirst();  // may begin in mid-line
        }
        // Each pass reads its larger window afresh up to the end of the file, so keeping the
        // previous lines would duplicate them.
        tail.lines.clear();
        for (QString& line : lines) {
            if (!isBlank(line)) {
                tail.lines.append(std::move(line));
            }
        }
        if (tail.reachedStart || tail.lines.size() >= wanted || chunk >= kMaxTailChunk) {
            return tail;
        }
        window = chunk * 4;
    }
}

void FileAppendOnlyLog::_trim(int maxLines) {
    if (!QFileInfo::exists(_file)) {
        return;
    }
    // One line more than the limit shows whether there is anything to cut. With maxLines 100 and
    // 101 lines, the size test below fails, keep is 100 and mid(1) drops the oldest.
    const Tail tail = readTail(maxLines + 1);
    if (tail.reachedStart && tail.lines.size() <= maxLines) {
        return;
    }
    const qsizetype keep = std::min<qsizetype>(tail.lines.size(), std::max(maxLines, 0));
    _replaceWith(tail.lines.mid(tail.lines.size() - keep));
}

void FileAppendOnlyLog::_removeWhere(const LinePredicate& predicate) {
    QFile file(_file);
    if (!file.exists() || file.size() == 0) {
        return;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        fail(file);
    }
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        fail(file);
    }
    // Windows does not let a file be replaced while it is open like this, so it is closed before
    // _replaceWith renames over it.
    file.close();
    QStringList kept;
    int removed = 0;
    for (const QString& line : splitLines(QString::fromUtf8(bytes))) {
        if (isBlank(line)) {
            continue;
        }
        // Stays false when the predicate throws, so a line that could not be judged is kept.
        bool remove = false;
        try {
            remove = predicate(line);
        } catch (const std::exception& e) {
            devLog(QStringLiteral("EventLog: предикат чистки упал: ") + errorText(e));
        } catch (...) {
            devLog(QStringLiteral("EventLog: предикат чистки упал: неизвестная ошибка"));
        }
        if (remove) {
            ++removed;
        } else {
            kept.append(line);
        }
    }
    // Without a match the file is not touched; blank lines disappear only along with a real
    // removal.
    if (removed > 0) {
        _replaceWith(kept);
    }
}

// Every line gets its own "\n", so the next append finds a finished last line. An empty list
// leaves an empty file, not a missing one.
void FileAppendOnlyLog::_replaceWith(const QStringList& lines) {
    QByteArray content;
    for (const QString& line : lines) {
        content.append(line.toUtf8());
        content.append('\n');
    }
    writeFileAtomically(_file, content);
}

}  // namespace kestrand
