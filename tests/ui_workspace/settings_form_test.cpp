#include "ui/state/settings_form.h"

#include <QCoreApplication>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include "ui/qstring_printer.h"

#include "support/async_test.h"
#include "ui/l10n/app_language.h"
#include "ui/l10n/interface_language.h"
#include "ui/preview/preview_card_commands.h"
#include "ui/preview/preview_commands.h"
#include "ui/state/pending_changes.h"

namespace kestrand::ui {
namespace {

class Settings : public ::testing::Test {
protected:
    void SetUp() override {
        setInterfaceLanguage(*languageByCode(u"en"));
        commands.setPublish([this](const SettingsView& value) { form.setSettings(value); });
        form.setCommands(&commands);
    }
    void settle() { QCoreApplication::processEvents(); }

    QStringList preferred{QStringLiteral("de-AT"), QStringLiteral("en-US")};
    SettingsForm form{[this] { return preferred; }};
    PreviewSettings commands;
};

TEST(MachineTranslation, FollowsTheLanguageInUse) {
    EXPECT_TRUE(isMachineTranslated(QStringLiteral("system"), {QStringLiteral("de-DE")}));
    EXPECT_FALSE(isMachineTranslated(QStringLiteral("system"),
                                     {QStringLiteral("ru-RU"), QStringLiteral("de")}));
    EXPECT_FALSE(isMachineTranslated(QStringLiteral("system"), {QStringLiteral("sv-SE")}))
        << "falls to English";
    EXPECT_TRUE(isMachineTranslated(QStringLiteral("system"),
                                    {QStringLiteral("sv"), QStringLiteral("in")}));
    EXPECT_FALSE(isMachineTranslated(QStringLiteral("en"), {QStringLiteral("de")}));
    EXPECT_TRUE(isMachineTranslated(QStringLiteral("uk"), {}));
    EXPECT_FALSE(isMachineTranslated(QStringLiteral("xx"), {QStringLiteral("de")}))
        << "unknown code";
}

TEST_F(Settings, LanguagePickerEntriesAndTheNote) {
    commands.setValue(SettingsView{.locale = QStringLiteral("system")});
    const QVariantList entries = form.languages();
    ASSERT_EQ(entries.size(), 17);
    EXPECT_EQ(entries[0].toMap()[QStringLiteral("name")].toString(),
              QStringLiteral("Same as system · Deutsch"));
    EXPECT_EQ(entries[0].toMap()[QStringLiteral("value")].toString(), QStringLiteral("system"));
    EXPECT_EQ(entries[1].toMap()[QStringLiteral("name")].toString(), QStringLiteral("English"));
    EXPECT_FALSE(entries[1].toMap()[QStringLiteral("machine")].toBool());
    EXPECT_FALSE(entries[2].toMap()[QStringLiteral("machine")].toBool()) << "Русский";
    EXPECT_TRUE(entries[3].toMap()[QStringLiteral("machine")].toBool()) << "Українська";
    EXPECT_EQ(form.languageIndex(), 0);
    EXPECT_TRUE(form.machineNote());

    preferred = {QStringLiteral("ru-RU")};
    EXPECT_FALSE(form.machineNote()) << "a system that prefers Russian";

    form.setLocale(QStringLiteral("en"));
    settle();
    EXPECT_FALSE(form.machineNote());
    EXPECT_EQ(form.languageIndex(), 1);
    form.setLocale(QStringLiteral("uk"));
    settle();
    EXPECT_TRUE(form.machineNote());
    EXPECT_EQ(form.languageIndex(), 3);
    EXPECT_EQ(commands.calls(), (QStringList{"locale en", "locale uk"}));

    commands.setValue(SettingsView{.locale = QStringLiteral("xx")});
    EXPECT_EQ(form.languageIndex(), -1);
    EXPECT_FALSE(form.machineNote());
}

TEST_F(Settings, ControlsWriteThroughTheCommandsAndShowTheStoredValue) {
    commands.setValue(SettingsView{});
    QSignalSpy changed(&form, &SettingsForm::settingsChanged);
    form.setThemeMode(QStringLiteral("light"));
    form.setThemeMode(QStringLiteral("sepia"));  // not a mode: ignored
    form.setMinimizeToTray(false);
    form.setAutostart(true);
    form.setNotifications(false);
    settle();
    EXPECT_EQ(commands.calls(), (QStringList{"themeMode light", "minimizeToTray off",
                                             "autostart on", "notifications off"}));
    EXPECT_EQ(form.themeMode(), QStringLiteral("light"));
    EXPECT_FALSE(form.minimizeToTray());
    EXPECT_TRUE(form.autostart());
    EXPECT_FALSE(form.notifications());
    EXPECT_EQ(changed.count(), 4);
}

TEST_F(Settings, WithoutATrayTheSwitchReadsOffUntilTheUserTurnsItOn) {
    commands.setValue(SettingsView{});  // the stored default: on
    ASSERT_TRUE(form.minimizeToTray());
    QSignalSpy changed(&form, &SettingsForm::settingsChanged);
    form.setTrayState(false, false);
    EXPECT_FALSE(form.minimizeToTray());
    EXPECT_EQ(changed.count(), 1);
    form.setMinimizeToTray(true);
    settle();
    EXPECT_TRUE(form.minimizeToTray());
    EXPECT_EQ(commands.calls().last(), QStringLiteral("minimizeToTray on"));
    // A choice made before (stored) holds as well.
    SettingsForm other{[this] { return preferred; }};
    other.setSettings(SettingsView{});
    other.setTrayState(false, true);
    EXPECT_TRUE(other.minimizeToTray());
}

TEST_F(Settings, StartAtLoginUnavailableRefusesTheSwitchButShowsTheStoredValue) {
    commands.setValue(SettingsView{.autostart = true, .autostartAvailable = false});
    form.setAutostart(false);
    settle();
    EXPECT_TRUE(commands.calls().isEmpty());
    EXPECT_TRUE(form.autostart());
    EXPECT_FALSE(form.autostartAvailable());
}

}  // namespace
}  // namespace kestrand::ui

namespace kestrand::ui {
namespace {

TEST_F(Settings, TheChangeDelayOffersEveryChoiceAndShowsAShorterOneWaiting) {
    PreviewCommands accounts;
    form.setAccountCommands(&accounts);
    EXPECT_EQ(form.changeDelays(), (QStringList{u"Off"_qs, u"5 min"_qs, u"15 min"_qs, u"1 hour"_qs,
                                                u"4 hours"_qs, u"Next daily reset"_qs}));
    EXPECT_EQ(form.changeDelayIndex(), 0);
    EXPECT_EQ(form.changeDelayPending(), QString());

    const Timestamp now = *parseUtc("2026-12-18T10:00:00Z");
    const PendingChange shorter{"", ChangeField::delay, "5m", now, now + std::chrono::hours(1)};
    QSignalSpy spy(&form, &SettingsForm::changeDelayChanged);
    form.setChangeSchedule(ChangeDelay::oneHour, shorter, now);
    EXPECT_EQ(spy.count(), 1);
    EXPECT_EQ(form.changeDelayIndex(), 3);
    EXPECT_EQ(form.changeDelayPending(),
              u"Changes to 5 min at "_qs + dueTimeText(now + std::chrono::hours(1), now));
    form.setChangeSchedule(ChangeDelay::oneHour, shorter, now);
    EXPECT_EQ(spy.count(), 1) << "the same schedule again changes nothing";

    form.chooseChangeDelay(5);
    form.chooseChangeDelay(6);  // no such choice
    form.cancelChangeDelay();
    settle();
    EXPECT_EQ(accounts.calls(),
              (QStringList{u"setChangeDelay:reset"_qs, u"cancelPendingChange::delay"_qs}));
}

}  // namespace
}  // namespace kestrand::ui
