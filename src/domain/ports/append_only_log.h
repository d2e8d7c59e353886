#pragma once

#include <functional>

#include <QCoroTask>
#include <QString>
#include <QStringList>

namespace kestrand {

// A text file of lines that grows at the end: the enforcement journal's storage. All
// operations are asynchronous, run one at a time in call order, and never throw: a
// failure is written to the developer log and the caller gets the neutral result.
class AppendOnlyLog {
public:
    // Decides whether a line goes; may throw, which keeps the line.
    using LinePredicate = std::function<bool(const QString& line)>;

    virtual ~AppendOnlyLog() = default;

    // Adds one line at the end (line breaks inside it become spaces).
    virtual QCoro::Task<void> append(QString line) = 0;
    // The last `maxLines` non-blank lines, oldest first.
    virtual QCoro::Task<QStringList> readRecent(int maxLines) = 0;
    // Keeps only the last `maxLines` non-blank lines.
    virtual QCoro::Task<void> trim(int maxLines) = 0;
    // Deletes every line for which `predicate` holds.
    virtual QCoro::Task<void> removeWhere(LinePredicate predicate) = 0;
};

}  // namespace kestrand
