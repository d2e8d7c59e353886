/*
 * Checks how the home directory, the data directory and the profile names are worked out. Two
 * tables, HomeCase and ProfileCase, feed functions that take their input as arguments, while the
 * data directory tests create and move real files under temporary roots. Those tests share
 * process-wide state: environment variables, the QCoreApplication names and the cache inside
 * HostPaths. Names and environment therefore have to be set before the first appSupportDirectory()
 * call, and clearCache() stands for a new process. The results of runAsync are optionals, so a
 * test that dereferences one checks it first.
 */
#include <map>
#include <string>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <ostream>

#include <gtest/gtest.h>

#include "platform/app_profile.h"
#include "platform/host_paths.h"
#include "platform/support/app_dir.h"
#include "support/async_test.h"

using namespace kestrand;
using kestrand::test::runAsync;

namespace {

// A variable missing from the map counts as unset, while one mapped to "" is set but empty. The
// emptyHomeStillWins case depends on that difference.
struct HomeCase {
    const char* name;
    std::map<std::string, QString> environment;
    QString expected;
    // GoogleTest finds this by argument-dependent lookup and uses it to name the parameter;
    // without it a failure would show the raw bytes of the struct.
    friend void PrintTo(const HomeCase& c, std::ostream* os) { *os << c.name; }
};

class RealHome : public ::testing::TestWithParam<HomeCase> {};

TEST_P(RealHome, FollowsTheFallbackOrderAndLeavesTheSandbox) {
    const HomeCase& c = GetParam();
    // Answers from the case's map in place of the real environment, so cases cannot influence one
    // another or depend on the machine. The explicit return type is needed because the two returns
    // have different types.
    const auto lookup = [&c](const char* name) -> std::optional<QString> {
        const auto it = c.environment.find(name);
        if (it == c.environment.end()) {
            return std::nullopt;
        }
        return it->second;
    };
    EXPECT_EQ(HostPaths::realHomeDirectory(lookup), c.expected);
}

// The cases fix the order HOME, then USERPROFILE, then HOMEDRIVE joined with HOMEPATH ("D:" and
// "\Users\y" give "D:\Users\y"); a drive without a path gives an empty result. In the sandboxed
// case everything from "/Library/Containers/" on is cut, leaving "/Users/u". When that text stands
// at the very start, the cut would leave nothing, so the path is expected whole. The names become
// part of the test names, so they must be unique and alphanumeric.
INSTANTIATE_TEST_SUITE_P(
    Cases, RealHome,
    ::testing::Values(
        HomeCase{"home", {{"HOME", "/home/u"}, {"USERPROFILE", "C:\\Users\\x"}}, "/home/u"},
        HomeCase{"sandboxed", {{"HOME", "/Users/u/Library/Containers/app.id/Data"}}, "/Users/u"},
        HomeCase{
            "containerAtStartStays", {{"HOME", "/Library/Containers/x"}}, "/Library/Containers/x"},
        HomeCase{"emptyHomeStillWins", {{"HOME", ""}, {"USERPROFILE", "C:\\Users\\x"}}, ""},
        HomeCase{
            "userProfile", {{"USERPROFILE", "C:\\Users\\x"}, {"HOMEDRIVE", "D:"}}, "C:\\Users\\x"},
        HomeCase{"driveAndPath", {{"HOMEDRIVE", "D:"}, {"HOMEPATH", "\\Users\\y"}}, "D:\\Users\\y"},
        HomeCase{"onlyDrive", {{"HOMEDRIVE", "D:"}}, ""}, HomeCase{"nothing", {}, ""}),
    [](const ::testing::TestParamInfo<HomeCase>& info) { return std::string(info.param.name); });

// An empty directory still gets its slash, so the result "/x" is an absolute path at the root, not
// a relative one.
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
    // The organisation and application names set above become the last two path components, which
    // is why they are set before the first call.
    EXPECT_EQ(*directory, relocated.root() + QStringLiteral("/KestrandTest/hostpaths"));
    EXPECT_TRUE(QFileInfo(*directory).isDir());

    // Cached for the process: moving XDG_DATA_HOME afterwards changes nothing, however
    // often it is asked (the settings, the lock and the journal each ask).
    qputenv("XDG_DATA_HOME", (relocated.root() + QStringLiteral("/elsewhere")).toUtf8());
    for (int i = 0; i < 3; ++i) {
        // The first call was made before the loop, so i = 0 is call 2.
        EXPECT_EQ(runAsync(HostPaths::appSupportDirectory()), directory) << "call " << i + 2;
    }
}

// Failure and retry run in one process with no clearCache() between them, so the second call can
// only succeed if the failed one left nothing behind.
TEST(HostPathsAppSupport, ADirectoryThatCannotBeCreatedFailsAndIsNotCached) {
    QCoreApplication::setOrganizationName(QStringLiteral("KestrandTest"));
    QCoreApplication::setApplicationName(QStringLiteral("hostpaths"));
    test::RelocatedAppDir relocated;
    // A plain file where the data home's directories would have to go.
    const QString blocker = relocated.root() + QStringLiteral("/blocker");
    QFile file(blocker);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    // The data home is now a regular file, and no directory can be created beneath a file,
    // whatever rights the test runs with.
    qputenv("XDG_DATA_HOME", blocker.toUtf8());

    // Catches the error inside the coroutine and reports it through a pointer. The lambda captures
    // nothing, so the coroutine frame depends only on that pointer, and the flag it points to
    // outlives the runAsync call.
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
    EXPECT_EQ(runAsync(HostPaths::appSupportDirectory()),
              relocated.root() + QStringLiteral("/KestrandTest/hostpaths"));
}

// A user's home in a temporary directory, found the way Qt finds it (HOME, no XDG_DATA_HOME,
// no test mode), with the profile's application name and no organisation.
class TemporaryHome {
public:
    // The old values are saved in the initialiser list, before the body overwrites them.
    explicit TemporaryHome(const QString& applicationName)
        : _oldHome(qgetenv("HOME"))
        , _hadXdg(qEnvironmentVariableIsSet("XDG_DATA_HOME"))
        , _oldXdg(qgetenv("XDG_DATA_HOME"))
        , _oldOrganisation(QCoreApplication::organizationName())
        , _oldApplication(QCoreApplication::applicationName()) {
        // In test mode QStandardPaths answers with separate test directories, so HOME would not
        // lead to the paths that data() expects.
        QStandardPaths::setTestModeEnabled(false);
        qputenv("HOME", _home.path().toUtf8());
        qunsetenv("XDG_DATA_HOME");
        // With no organisation the data directory has a single component below .local/share, such
        // as .local/share/kestrand.
        QCoreApplication::setOrganizationName(QString());
        QCoreApplication::setApplicationName(applicationName);
        // Comes after the other changes, so that the next lookup resolves against the new home and
        // not a path kept from an earlier test.
        HostPaths::clearCache();
    }
    ~TemporaryHome() {
        qputenv("HOME", _oldHome);
        // If the variable was not set before, the constructor's qunsetenv already left the right
        // state.
        if (_hadXdg) {
            qputenv("XDG_DATA_HOME", _oldXdg);
        }
        QCoreApplication::setOrganizationName(_oldOrganisation);
        QCoreApplication::setApplicationName(_oldApplication);
        QStandardPaths::setTestModeEnabled(true);
        // The cached path may lie inside _home, which is deleted right after this body, so it must
        // not reach the next test.
        HostPaths::clearCache();
    }
    TemporaryHome(const TemporaryHome&) = delete;
    TemporaryHome& operator=(const TemporaryHome&) = delete;

    // Builds the default location used when XDG_DATA_HOME is unset, both for planting files and
    // for the expected paths.
    QString data(const QString& name) const {
        return _home.path() + QStringLiteral("/.local/share/") + name;
    }

private:
    QTemporaryDir _home;
    QByteArray _oldHome;
    bool _hadXdg;
    QByteArray _oldXdg;
    QString _oldOrganisation;
    QString _oldApplication;
};

// Creates missing parent directories first, since QFile::open does not. A short write counts as
// failure; the file is closed when the QFile goes out of scope.
bool writeFile(const QString& path, const QByteArray& content) {
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

QByteArray readFile(const QString& path) {
    QFile file(path);
    // The marker differs from every content expected here, so a missing file cannot pass for an
    // empty one.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

// The last component has to be exactly "kestrand"; a longer name or another application's
// directory yields nullopt.
TEST(HostPathsLegacy, OnlyTheLowerCaseProfileNameHadAnEarlierName) {
    EXPECT_EQ(HostPaths::legacyDirectory(QStringLiteral("/h/.local/share/kestrand")),
              std::optional<QString>(QStringLiteral("/h/.local/share/Kestrand")));
    EXPECT_EQ(HostPaths::legacyDirectory(QStringLiteral("/h/.local/share/kestrand-try-it")),
              std::nullopt);
    EXPECT_EQ(HostPaths::legacyDirectory(QStringLiteral("/h/.local/share/KestrandTest/hostpaths")),
              std::nullopt);
}

TEST(HostPathsLegacy, EarlierDataMovesOnceIntoTheLowerCaseDirectory) {
    TemporaryHome home(AppProfile{}.applicationName());
    ASSERT_TRUE(
        writeFile(home.data(QStringLiteral("Kestrand/settings.json")), "{\"accounts\": \"[]\"}\n"));
    ASSERT_TRUE(
        writeFile(home.data(QStringLiteral("Kestrand/events.jsonl")), "{\"kind\":\"error\"}\n"));

    // Resolving the directory is also what performs the move, so the earlier files must be in
    // place before this call.
    const auto directory = runAsync(HostPaths::appSupportDirectory());
    ASSERT_TRUE(directory);
    EXPECT_EQ(*directory, home.data(QStringLiteral("kestrand")));
    EXPECT_EQ(readFile(home.data(QStringLiteral("kestrand/settings.json"))),
              "{\"accounts\": \"[]\"}\n");
    EXPECT_EQ(readFile(home.data(QStringLiteral("kestrand/events.jsonl"))),
              "{\"kind\":\"error\"}\n");
    EXPECT_FALSE(QFileInfo::exists(home.data(QStringLiteral("Kestrand"))));

    // Once: a later start (a fresh process) finds the new directory and moves nothing.
    ASSERT_TRUE(writeFile(home.data(QStringLiteral("Kestrand/settings.json")), "{}"));
    // Both directories exist now. The lower-case one wins with its old content, and the "{}"
    // planted under the earlier name stays where it is.
    HostPaths::clearCache();
    EXPECT_EQ(runAsync(HostPaths::appSupportDirectory()), directory);
    EXPECT_EQ(readFile(home.data(QStringLiteral("kestrand/settings.json"))),
              "{\"accounts\": \"[]\"}\n");
    EXPECT_EQ(readFile(home.data(QStringLiteral("Kestrand/settings.json"))), "{}");
}

TEST(HostPathsLegacy, AFreshHomeGetsTheLowerCaseDirectory) {
    TemporaryHome home(AppProfile{}.applicationName());
    EXPECT_EQ(runAsync(HostPaths::appSupportDirectory()), home.data(QStringLiteral("kestrand")));
    EXPECT_TRUE(QFileInfo(home.data(QStringLiteral("kestrand"))).isDir());
    EXPECT_FALSE(QFileInfo::exists(home.data(QStringLiteral("Kestrand"))));
}

// The third argument replaces the rename, which lets the test force both outcomes. Each stub
// returns false, so the returned path has to follow from what is on disk afterwards: the earlier
// directory if it is still there, otherwise the new one.
TEST(HostPathsLegacy, AMoveThatFailsNeverHidesTheData) {
    QTemporaryDir root;
    const QString legacy = root.path() + QStringLiteral("/Kestrand");
    const QString directory = root.path() + QStringLiteral("/kestrand");
    ASSERT_TRUE(writeFile(legacy + QStringLiteral("/settings.json"), "{}"));

    // The rename is refused: the earlier directory stays in use, no empty one beside it.
    const auto refuse = [](const QString&, const QString&) { return false; };
    EXPECT_EQ(HostPaths::adoptLegacyDirectory(directory, legacy, refuse), legacy);
    EXPECT_FALSE(QFileInfo::exists(directory));
    EXPECT_EQ(readFile(legacy + QStringLiteral("/settings.json")), "{}");

    // Another Kestrand process moved it first, so this rename found nothing to move.
    const auto lostRace = [](const QString& from, const QString& to) {
        QDir().rename(from, to);
        return false;
    };
    // The refused attempt above left the earlier directory untouched, so this stub still has
    // something to move.
    EXPECT_EQ(HostPaths::adoptLegacyDirectory(directory, legacy, lostRace), directory);
    EXPECT_EQ(readFile(directory + QStringLiteral("/settings.json")), "{}");
}

TEST(HostPathsLegacy, AnEarlierNameThatIsNotADirectoryIsLeftAlone) {
    QTemporaryDir root;
    const QString legacy = root.path() + QStringLiteral("/Kestrand");
    ASSERT_TRUE(writeFile(legacy, "not a directory"));
    // Without a third argument the default rename applies. The new path is returned although a
    // file bears the earlier name.
    EXPECT_EQ(HostPaths::adoptLegacyDirectory(root.path() + QStringLiteral("/kestrand"), legacy),
              root.path() + QStringLiteral("/kestrand"));
    EXPECT_EQ(readFile(legacy), "not a directory");
}

struct ProfileCase {
    const char* name;
    // nullopt means the variable is unset; the "empty" case holds a QString and so means set but
    // empty.
    std::optional<QString> value;
    bool tryIt;
    friend void PrintTo(const ProfileCase& c, std::ostream* os) { *os << c.name; }
};

class TryItProfile : public ::testing::TestWithParam<ProfileCase> {};

// Unset, empty and "0" select the real profile, and the other values in the table select the
// try-it one.
TEST_P(TryItProfile, KeepsItsOwnDirectoryAndKeychainItems) {
    const ProfileCase& c = GetParam();
    const AppProfile profile = AppProfile::fromTryItValue(c.value);
    EXPECT_EQ(profile.tryIt, c.tryIt);
    // A default-constructed profile is the real one and serves as the reference for the
    // comparisons below.
    const AppProfile real;
    if (c.tryIt) {
        EXPECT_EQ(profile.applicationName(), QStringLiteral("kestrand-try-it"));
        EXPECT_EQ(profile.keychainApplicationId(),
                  QStringLiteral("com.kestrandhq.kestrand.try-it"));
        EXPECT_TRUE(profile.windowTitle().contains(QStringLiteral("try-it")));
        // Nothing shared with the real profile: neither its folder and lock nor its keys.
        EXPECT_NE(profile.applicationName(), real.applicationName());
        EXPECT_NE(profile.keychainApplicationId(), real.keychainApplicationId());
    } else {
        EXPECT_EQ(profile.applicationName(), QStringLiteral("kestrand"));
        EXPECT_EQ(profile.keychainApplicationId(), QStringLiteral("com.kestrandhq.kestrand"));
        EXPECT_EQ(profile.windowTitle(), QStringLiteral("Kestrand"));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Values, TryItProfile,
    ::testing::Values(ProfileCase{"unset", std::nullopt, false},
                      ProfileCase{"empty", QString(), false},
                      ProfileCase{"zero", QStringLiteral("0"), false},
                      ProfileCase{"one", QStringLiteral("1"), true},
                      // "true" or "yes" must not quietly fall back to the real profile.
                      ProfileCase{"word", QStringLiteral("true"), true},
                      ProfileCase{"spaced", QStringLiteral(" 1 "), true}),
    [](const ::testing::TestParamInfo<ProfileCase>& info) { return std::string(info.param.name); });

}  // namespace
