#include <gtest/gtest.h>

#include "support/dev_log.h"
#include "log_capture.h"

namespace kestrand {
namespace {

TEST(DevLog, OneCallIsOneConsoleLine) {
    resetDevLogForTesting();
    test::LogCapture log;
    devLog(QStringLiteral("first\nsecond\r\nthird"));
    ASSERT_EQ(log.lines().size(), 1);
    EXPECT_EQ(log.lines().front(), QStringLiteral("first second  third"));
}

TEST(DevLog, BurstsAreCutAndTheDropCountIsReported) {
    std::int64_t now = 0;
    resetDevLogForTesting([&now] { return now; }, DevLogLimits{3, std::chrono::milliseconds(1000)});
    test::LogCapture log;
    for (int i = 0; i < 10; ++i) {
        devLog(QStringLiteral("line %1").arg(i));
    }
    EXPECT_EQ(log.lines(), (QStringList{QStringLiteral("line 0"), QStringLiteral("line 1"),
                                        QStringLiteral("line 2")}));
    now = 999;
    devLog(QStringLiteral("still inside the window"));
    EXPECT_EQ(log.lines().size(), 3);
    now = 1000;
    devLog(QStringLiteral("after the window"));
    EXPECT_EQ(log.lines().mid(3), (QStringList{QStringLiteral("devlog: 8 lines suppressed"),
                                               QStringLiteral("after the window")}));
    resetDevLogForTesting();
}

}  // namespace
}  // namespace kestrand
