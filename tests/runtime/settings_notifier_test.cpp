// The preferences against a real settings file in a temporary directory: defaults, stored
// values of the wrong type (set aside, never silently overwritten), the commands and the
// start-at-login hook's three outcomes.

#include <memory>
#include <optional>
#include <stdexcept>

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "platform/settings/file_settings_store.h"
#include "runtime/settings_notifier.h"
#include "support/async_test.h"

namespace kestrand {
namespace {

using test::runAsync;

// Drives a SettingsNotifier and compares the view it builds, the views it emits and the text that
// lands in the file. notifier() wires a new notifier to the fixture's open store, to both hooks
// and to the published list; a test stores text, calls build() and then issues commands. The
// notifier gets the bare pointer of the store, so once reopen() has replaced that store the
// earlier notifier must not be given further commands. A second store opened on the same directory
// shows what was really written.
class SettingsState : public ::testing::Test {
protected:
    QTemporaryDir dir;
    std::unique_ptr<FileSettingsStore> store;
    // Stays empty until the tray hook runs, so comparing it with false also proves that the hook
    // was called.
    std::optional<bool> trayHookGot;
    AutostartHook autostartHook;
    std::vector<SettingsView> published;

    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        reopen();
    }

    // The new store is opened before the assignment destroys the old one, so for a moment both are
    // open on the same directory.
    void reopen() { store = readBack(); }
    // What the file holds now, through a store of its own.
    std::unique_ptr<FileSettingsStore> readBack() {
        return *runAsync(FileSettingsStore::openIn(dir.path()));
    }

    std::unique_ptr<SettingsNotifier> notifier() {
        SettingsNotifier::Dependencies deps;
        deps.store = store.get();
        deps.minimizeToTrayHook = [this]() -> MinimizeToTrayHook {
            return [this](bool enabled) -> QCoro::Task<void> {
                trayHookGot = enabled;
                co_return;
            };
        };
        // Reads the field only when called, so a test may assign autostartHook after the notifier
        // exists; the autostart test does so after build() and before setAutostart().
        deps.autostartHook = [this] { return autostartHook; };
        auto n = std::make_unique<SettingsNotifier>(std::move(deps));
        QObject::connect(n.get(), &SettingsNotifier::settingsChanged,
                         [this](const SettingsView& v) { published.push_back(v); });
        return n;
    }

    void store_(const QString& text) {
        runAsync(store->setString(QStringLiteral("settings"), text));
    }
};

TEST_F(SettingsState, ReadsStoredValuesAndFallsBackToDefaults) {
    // The defaults are pinned member by member first, because the expectations below are derived
    // from this same object: a changed default would otherwise move both sides and go unnoticed.
    const SettingsView defaults;
    EXPECT_EQ(defaults.locale, QStringLiteral("system"));
    EXPECT_EQ(defaults.themeMode, AppThemeMode::dark);
    EXPECT_TRUE(defaults.minimizeToTray);
    EXPECT_FALSE(defaults.autostart);
    EXPECT_TRUE(defaults.autostartAvailable);
    EXPECT_TRUE(defaults.notifications);

    struct Case {
        const char* name;
        std::optional<QString> stored;
        SettingsView expected;
    };
    // A member of the wrong type discards the whole object: with minimizeToTray "yes" the valid
    // locale "de" is lost too. A value of the right type but outside its range falls back alone:
    // resetHourUtc 24 still leaves the locale at "de", and theme "blue" leaves "fr" and autostart
    // in place. Null counts as absent.
    const Case cases[] = {
        {"no key", std::nullopt, defaults},
        {"empty", QString(), defaults},
        {"all members",
         QStringLiteral(
             R"({"locale":"de","themeMode":"light","minimizeToTray":false,"autostart":true})"),
         defaults.copyWith({.locale = QStringLiteral("de"),
                            .themeMode = AppThemeMode::light,
                            .minimizeToTray = false,
                            .autostart = true})},
        {"unknown theme reads as dark, the rest normally",
         QStringLiteral(R"({"locale":"fr","themeMode":"blue","autostart":true})"),
         defaults.copyWith({.locale = QStringLiteral("fr"), .autostart = true})},
        {"nulls take defaults",
         QStringLiteral(R"({"locale":null,"themeMode":"system","minimizeToTray":null})"),
         defaults.copyWith({.themeMode = AppThemeMode::system})},
        {"minimizeToTray of the wrong type",
         QStringLiteral(R"({"locale":"de","minimizeToTray":"yes"})"), defaults},
        {"locale of the wrong type", QStringLiteral(R"({"locale":3,"themeMode":"light"})"),
         defaults},
        {"notifications off", QStringLiteral(R"({"locale":"de","notifications":false})"),
         defaults.copyWith({.locale = QStringLiteral("de"), .notifications = false})},
        {"notifications of the wrong type", QStringLiteral(R"({"locale":"de","notifications":0})"),
         defaults},
        {"reset hour", QStringLiteral(R"({"locale":"de","resetHourUtc":22})"),
         defaults.copyWith({.locale = QStringLiteral("de"), .resetHourUtc = 22})},
        {"reset hour out of range reads as 0",
         QStringLiteral(R"({"locale":"de","resetHourUtc":24})"),
         defaults.copyWith({.locale = QStringLiteral("de")})},
        {"reset hour not a whole number", QStringLiteral(R"({"resetHourUtc":"2"})"), defaults},
        {"not an object", QStringLiteral("[1,2]"), defaults},
        {"not JSON", QStringLiteral("{locale"), defaults},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.stored) {
            store_(*c.stored);
        } else {
            runAsync(store->remove(QStringLiteral("settings")));
        }
        EXPECT_EQ(notifier()->build(), c.expected);
    }
}

TEST_F(SettingsState, AnUnreadableValueIsSetAsideBeforeTheFirstChangeOverwritesIt) {
    // Valid JSON with one bad member. Its usable parts differ from the defaults, so the checks
    // below would show if any of them leaked into the rewritten value.
    const QString damaged =
        QStringLiteral(R"({"locale":"de","minimizeToTray":"yes","autostart":true})");
    store_(damaged);
    auto n = notifier();
    EXPECT_EQ(n->build(), SettingsView{});
    // Nothing is written merely by reading.
    EXPECT_EQ(store->values().size(), 1u);

    runAsync(n->setThemeMode(AppThemeMode::light));
    const auto file = readBack();
    EXPECT_EQ(
        file->getString(QStringLiteral("settings")),
        QStringLiteral(
            R"({"locale":"system","themeMode":"light","minimizeToTray":true,"autostart":false,"notifications":true})"));
    int asides = 0;
    for (const auto& [key, value] : file->values().entries()) {
        if (key.startsWith(QStringLiteral("settings.unreadable."))) {
            ++asides;
            EXPECT_EQ(value, damaged);
        }
    }
    EXPECT_EQ(asides, 1);
    // A second change sets nothing more aside.
    runAsync(n->setLocale(QStringLiteral("ja")));
    // Two entries: the settings value, readable since the first change, and the one set aside.
    EXPECT_EQ(readBack()->values().size(), 2u);
}

TEST_F(SettingsState, CommandsPublishStoreAndReachTheWindow) {
    auto n = notifier();
    n->build();
    runAsync(n->setLocale(QStringLiteral("uk")));
    runAsync(n->setThemeMode(AppThemeMode::system));
    runAsync(n->setMinimizeToTray(false));
    runAsync(n->setNotifications(false));
    EXPECT_EQ(trayHookGot, false);
    // Fatal on mismatch, since the indexing below would run past the end. Each command publishes
    // one view, so index 0 is the locale change and index 3 the notifications change.
    ASSERT_EQ(published.size(), 4u);
    EXPECT_FALSE(published[3].notifications);
    EXPECT_EQ(published[0].locale, QStringLiteral("uk"));
    EXPECT_FALSE(published[0].followsSystemLocale());
    EXPECT_EQ(published[1].themeMode, AppThemeMode::system);
    EXPECT_FALSE(published[2].minimizeToTray);

    reopen();
    EXPECT_EQ(
        store->getString(QStringLiteral("settings")),
        QStringLiteral(
            R"({"locale":"uk","themeMode":"system","minimizeToTray":false,"autostart":false,"notifications":false})"));
    EXPECT_EQ(notifier()->build(), published.back());
}

TEST_F(SettingsState, AutostartShowsWhatTheSystemDidAndAvailabilityIsNotStored) {
    struct Case {
        const char* name;
        bool startFrom;
        bool requested;
        std::optional<bool> hookResult;  // none: the hook throws
        bool autostart;
        bool available;
    };
    // Availability follows from comparing the answer with the request: false after asking for true
    // is a refusal and makes it unavailable, false after asking for false is success. A hook that
    // throws leaves autostart at startFrom and makes it unavailable as well.
    const Case cases[] = {
        {"granted", false, true, true, true, true},
        {"refused", false, true, false, false, false},
        {"switched off", true, false, false, false, true},
        {"hook fails: unchanged", true, false, std::nullopt, true, false},
        {"hook fails from off", false, true, std::nullopt, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        store_(SettingsView{}.copyWith({.autostart = c.startFrom}).toJsonText());
        auto n = notifier();
        n->build();
        std::optional<bool> asked;
        autostartHook = [&asked, c](bool requested) -> QCoro::Task<bool> {
            asked = requested;
            // Thrown inside a coroutine, so the exception is kept in the task and reaches the
            // notifier where it awaits the result.
            if (!c.hookResult) {
                throw std::runtime_error("launchctl failed");
            }
            co_return *c.hookResult;
        };
        // Emptied so that the count below covers this command alone; one view is published even
        // when autostart itself does not change.
        published.clear();
        runAsync(n->setAutostart(c.requested));
        EXPECT_EQ(asked, c.requested);
        ASSERT_EQ(published.size(), 1u);
        EXPECT_EQ(n->settings().autostart, c.autostart);
        EXPECT_EQ(n->settings().autostartAvailable, c.available);
        // Stored, and available again after a restart.
        reopen();
        const SettingsView restarted = notifier()->build();
        EXPECT_EQ(restarted.autostart, c.autostart);
        EXPECT_TRUE(restarted.autostartAvailable);
    }
}

}  // namespace
}  // namespace kestrand
