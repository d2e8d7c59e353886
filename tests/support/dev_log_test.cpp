/*
 * Prints lines through DevLogPrinter and compares what reaches its sink, here a string list. A
 * printer takes a sink alone, or also a clock and limits, so the rate window is tested by setting
 * a variable instead of sleeping. The last case goes through devLog(), which reaches the printer
 * of the innermost live ScopedDevLogPrinter.
 */
#include <gtest/gtest.h>

#include <QStringList>

#include "support/dev_log.h"

namespace kestrand {
namespace {

struct Collected {
    QStringList lines;
    // The returned sink holds a pointer to this object, so declare a Collected before the printer
    // that uses it.
    DevLogSink sink() {
        return [this](const QString& line) { lines.append(line); };
    }
};

TEST(DevLog, OneCallIsOneLine) {
    Collected out;
    DevLogPrinter printer(out.sink());
    printer.print(QStringLiteral("first\nsecond\r\nthird\u2028fourth"));
    EXPECT_EQ(out.lines, QStringList{QStringLiteral("first second  third fourth")});
}

TEST(DevLog, BurstsAreCutAndTheDropCountIsReported) {
    std::int64_t now = 0;
    Collected out;
    DevLogPrinter printer(
        out.sink(), [&now] { return now; }, DevLogLimits{3, std::chrono::milliseconds(1000)});
    for (int i = 0; i < 10; ++i) {
        printer.print(QStringLiteral("line %1").arg(i));
    }
    EXPECT_EQ(out.lines, (QStringList{QStringLiteral("line 0"), QStringLiteral("line 1"),
                                      QStringLiteral("line 2")}));
    now = 999;
    printer.print(QStringLiteral("still inside the window"));
    EXPECT_EQ(out.lines.size(), 3);
    now = 1000;
    // Of ten calls three passed and seven were dropped; the one at 999 makes eight. The count
    // comes out just before the first line of the new window.
    printer.print(QStringLiteral("after the window"));
    EXPECT_EQ(out.lines.mid(3), (QStringList{QStringLiteral("devlog: 8 lines suppressed"),
                                             QStringLiteral("after the window")}));
}

TEST(DevLog, InstalledPrintersNestAndAreRestored) {
    Collected outer;
    Collected inner;
    DevLogPrinter outerPrinter(outer.sink());
    DevLogPrinter innerPrinter(inner.sink());
    {
        ScopedDevLogPrinter routeOuter(outerPrinter);
        devLog(QStringLiteral("a"));
        {
            ScopedDevLogPrinter routeInner(innerPrinter);
            devLog(QStringLiteral("b"));
        }
        devLog(QStringLiteral("c"));
    }
    EXPECT_EQ(outer.lines, (QStringList{QStringLiteral("a"), QStringLiteral("c")}));
    EXPECT_EQ(inner.lines, QStringList{QStringLiteral("b")});
}

}  // namespace
}  // namespace kestrand
