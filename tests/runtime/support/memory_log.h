/*
 * Holds appended lines in order in a public list that a test can inspect, and applies trimming and
 * filtering to it directly.
 */
#pragma once

// An AppendOnlyLog kept in memory, for tests that check what the journal received.

#include <QCoroTask>
#include <QString>
#include <QStringList>

#include "domain/ports/append_only_log.h"

namespace kestrand::test {

class MemoryLog final : public AppendOnlyLog {
public:
    QStringList lines;
    // Counts calls of removeWhere(), not lines removed.
    int removals = 0;

    QCoro::Task<void> append(QString line) override {
        lines << line;
        co_return;
    }
    QCoro::Task<QStringList> readRecent(int maxLines) override {
        // Returns the last maxLines: 5 lines with a limit of 2 start at index 3; a shorter list
        // starts at 0.
        co_return lines.mid(std::max<qsizetype>(0, lines.size() - maxLines));
    }
    QCoro::Task<void> trim(int maxLines) override {
        lines = lines.mid(std::max<qsizetype>(0, lines.size() - maxLines));
        co_return;
    }
    QCoro::Task<void> removeWhere(LinePredicate predicate) override {
        ++removals;
        QStringList kept;
        for (const QString& line : lines) {
            bool remove = false;
            try {
                remove = predicate(line);
            } catch (...) {
                // A line the predicate fails on is kept.
                remove = false;
            }
            if (!remove) {
                kept << line;
            }
        }
        lines = kept;
        co_return;
    }
};

}  // namespace kestrand::test
