#pragma once

#include <memory>

#include <QCoroTask>
#include <QString>
#include <QStringList>

#include "domain/ports/append_only_log.h"
#include "platform/support/serial_queue.h"

namespace kestrand {

// events.jsonl in the application-support directory. One queue serialises every file
// operation of every account, in call order. Reading the recent lines reads only the
// end of the file; rewrites (trim, removeWhere) go through events.jsonl.tmp and a rename,
// so a rewrite that fails half-way leaves the journal as it was.
class FileAppendOnlyLog final : public AppendOnlyLog {
public:
    static constexpr qint64 kMaxTailChunk = 16 * 1024 * 1024;

    // Resolves the application-support directory; throws when it cannot be resolved.
    static QCoro::Task<std::unique_ptr<FileAppendOnlyLog>> open();
    explicit FileAppendOnlyLog(QString file);

    QCoro::Task<void> append(QString line) override;
    QCoro::Task<QStringList> readRecent(int maxLines) override;
    QCoro::Task<void> trim(int maxLines) override;
    QCoro::Task<void> removeWhere(LinePredicate predicate) override;

    const QString& file() const { return _file; }
    QString temporaryFile() const;

    struct Tail {
        QStringList lines;  // non-blank lines, untrimmed, oldest first
        bool reachedStart = false;
    };
    // The last lines of the file, read backwards in growing windows of at most 16 MiB.
    Tail readTail(int wanted) const;

private:
    void _append(const QString& line);
    void _trim(int maxLines);
    void _removeWhere(const LinePredicate& predicate);
    bool _needsLeadingNewline() const;
    void _replaceWith(const QStringList& lines);

    QString _file;
    SerialQueue _queue;
};

// The log used when the journal file cannot be opened: writes nothing, reads nothing.
class NoopAppendOnlyLog final : public AppendOnlyLog {
public:
    QCoro::Task<void> append(QString) override { co_return; }
    QCoro::Task<QStringList> readRecent(int) override { co_return QStringList(); }
    QCoro::Task<void> trim(int) override { co_return; }
    QCoro::Task<void> removeWhere(LinePredicate) override { co_return; }
};

// Splits text at "\n", "\r\n" and lone "\r".
QStringList splitLines(const QString& text);

}  // namespace kestrand
