#include <map>
#include <string>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <ostream>

#include <gtest/gtest.h>

#include "platform/host_paths.h"
#include "platform/support/app_dir.h"
#include "support/async_test.h"

using namespace kestrand;
using kestrand::test::runAsync;

namespace {

struct HomeCase {
    const char* name;
    std::map<std::string, QString> environment;
    QString expected;
    friend void PrintTo(const HomeCase& c, std::ostream* os) { *os << c.name; }
};

class RealHome : public ::testing::TestWithParam<HomeCase> {};

TEST_P(RealHome, FollowsTheFallbackOrderAndLeavesTheSandbox) {
    const HomeCase& c = GetParam();
    const auto lookup = [&c](const char* name) -> std::optional<QString> {
        const auto it = c.environment.find(name);
        if (it == c.environment.end()) {
            return std::nullopt;
        }
        return it->second;
    };
    EXPECT_EQ(HostPaths::realHomeDirectory(lookup), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RealHome,
    ::testing::Values(
        HomeCase{"home", {{"HOME", "/home/u"}, {"USERPROFILE", "C:\\Users\\x"}}, "/home/u"},
        HomeCase{"sandboxed", {{"HOME", "/Users/u/Library/Containers/app.id/Data"}}, "/Users/u"},
        HomeCase{"containerAtStartStays", {{"HOME", "/Library/Containers/x"}}, "/Library/Containers/x"},
        HomeCase{"emptyHomeStillWins", {{"HOME", ""}, {"USERPROFILE", "C:\\Users\\x"}}, ""},
        HomeCase{"userProfile", {{"USERPROFILE", "C:\\Users\\x"}, {"HOMEDRIVE", "D:"}}, "C:\\Users\\x"},
        HomeCase{"driveAndPath", {{"HOMEDRIVE", "D:"}, {"HOMEPATH", "\\Users\\y"}}, "D:\\Users\\y"},
        HomeCase{"onlyDrive", {{"HOMEDRIVE", "D:"}}, ""},
        HomeCase{"nothing", {}, ""}),
    [](const ::testing::TestParamInfo<HomeCase>& info) { return std::string(info.param.name); });

TEST(HostPathsJoin, PutsExactlyOneSlashBetween) {
    EXPECT_EQ(HostPaths::join("/a/b/", "x"), "/a/b/x");
    EXPECT_EQ(HostPaths::join("/a/b", "x"), "/a/b/x");
    EXPECT_EQ(HostPaths::join("", "x"), "/x");
}

TEST(HostPathsAppSupport, LivesUnderXdgDataHomeIsCreatedAndCached) {
    QCoreApplication::setOrganizationName(QStringLiteral("KestrandTest"));
    QCoreApplication::setApplicationName(QStringLiteral("hostpaths"));
    test::RelocatedAppDir relocated;

    const auto directory = runAsync(HostPaths::appSupportDirectory());
    ASSERT_TRUE(directory);
    EXPECT_EQ(*directory, relocated.root() + QStringLiteral("/KestrandTest/hostpaths"));
    EXPECT_TRUE(QFileInfo(*directory).isDir());

    // Cached for the process: moving XDG_DATA_HOME afterwards changes nothing.
    qputenv("XDG_DATA_HOME", (relocated.root() + QStringLiteral("/elsewhere")).toUtf8());
    EXPECT_EQ(runAsync(HostPaths::appSupportDirectory()), directory);
}

TEST(HostPathsAppSupport, ADirectoryThatCannotBeCreatedFailsAndIsNotCached) {
    QCoreApplication::setOrganizationName(QStringLiteral("KestrandTest"));
    QCoreApplication::setApplicationName(QStringLiteral("hostpaths"));
    test::RelocatedAppDir relocated;
    // A plain file where the data home's directories would have to go.
    const QString blocker = relocated.root() + QStringLiteral("/blocker");
    QFile file(blocker);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    qputenv("XDG_DATA_HOME", blocker.toUtf8());

    const auto attempt = [](bool* threw) -> QCoro::Task<void> {
        try {
            co_await HostPaths::appSupportDirectory();
        } catch (const HostPathsError&) {
            *threw = true;
        }
    };
    bool threw = false;
    runAsync(attempt(&threw));
    EXPECT_TRUE(threw);

    qputenv("XDG_DATA_HOME", relocated.root().toUtf8());
    EXPECT_EQ(runAsync(HostPaths::appSupportDirectory()), relocated.root() + QStringLiteral("/KestrandTest/hostpaths"));
}

}  // namespace
