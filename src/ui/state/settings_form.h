#pragma once

#include <functional>

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include "app_state/account_commands.h"
#include "app_state/settings_commands.h"
#include "app_state/settings_view.h"

namespace kestrand::ui {

// Whether the language in use for a language setting is machine-translated: for "system"
// the language the preferred locales resolve to, else the language of that code (false for
// a code that is not one of the sixteen).
bool isMachineTranslated(const QString& setting, const QStringList& preferredLocales);

// The settings screen: shows the stored preferences and writes every change through the
// settings commands; it keeps no state of its own beyond the last published value.
class SettingsForm : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Created by the program")

    Q_PROPERTY(QString locale READ locale NOTIFY settingsChanged)
    Q_PROPERTY(QString themeMode READ themeMode NOTIFY settingsChanged)
    Q_PROPERTY(bool minimizeToTray READ minimizeToTray NOTIFY settingsChanged)
    Q_PROPERTY(bool autostart READ autostart NOTIFY settingsChanged)
    Q_PROPERTY(bool autostartAvailable READ autostartAvailable NOTIFY settingsChanged)
    Q_PROPERTY(bool notifications READ notifications NOTIFY settingsChanged)
    // The language picker's entries: {value, name, machine} maps, "system" first.
    Q_PROPERTY(QVariantList languages READ languages NOTIFY languagesChanged)
    Q_PROPERTY(int languageIndex READ languageIndex NOTIFY settingsChanged)
    Q_PROPERTY(bool machineNote READ machineNote NOTIFY settingsChanged)
    // "Changes that loosen protection take effect after": the choices' labels in order of
    // strictness, the one in force, and the shorter one waiting for it ("" when none).
    Q_PROPERTY(QStringList changeDelays READ changeDelays NOTIFY languagesChanged)
    Q_PROPERTY(int changeDelayIndex READ changeDelayIndex NOTIFY changeDelayChanged)
    Q_PROPERTY(QString changeDelayPending READ changeDelayPending NOTIFY changeDelayChanged)

public:
    using PreferredLocales = std::function<QStringList()>;

    // `preferredLocales` defaults to the system's.
    explicit SettingsForm(PreferredLocales preferredLocales = {}, QObject* parent = nullptr);

    void setSettings(const SettingsView& settings);
    void setCommands(SettingsCommands* commands) { _commands = commands; }
    const SettingsView& settings() const { return _settings; }
    // The system's preferred languages changed (also noticed by itself from Qt's event).
    void systemLanguagesChanged();

    QString locale() const { return _settings.locale; }
    QString themeMode() const;
    // The stored preference; where the desktop has no tray and the user never chose, off:
    // the window must not hide where nothing brings it back.
    bool minimizeToTray() const {
        return _settings.minimizeToTray && (_trayAvailable || _trayChosen);
    }
    // Whether the desktop shows a tray icon, and whether the user ever set the preference.
    void setTrayState(bool available, bool chosen);
    bool autostart() const { return _settings.autostart; }
    bool autostartAvailable() const { return _settings.autostartAvailable; }
    bool notifications() const { return _settings.notifications; }
    QVariantList languages() const;
    int languageIndex() const;
    bool machineNote() const;

    // The delay in force and a shorter choice that waits for it; set by the program.
    void setChangeSchedule(ChangeDelay delay, std::optional<PendingChange> pending, Timestamp now);
    void setAccountCommands(AccountCommands* commands) { _accountCommands = commands; }
    QStringList changeDelays() const;
    int changeDelayIndex() const { return static_cast<int>(_changeDelay); }
    QString changeDelayPending() const;

    Q_INVOKABLE void setLocale(const QString& value);
    Q_INVOKABLE void setThemeMode(const QString& mode);
    Q_INVOKABLE void setMinimizeToTray(bool enabled);
    Q_INVOKABLE void setAutostart(bool enabled);
    Q_INVOKABLE void setNotifications(bool enabled);
    // A choice by its index in changeDelays: a longer delay applies at once, a shorter one
    // waits for the current one (the accounts store decides).
    Q_INVOKABLE void chooseChangeDelay(int index);
    // Withdraws the shorter delay that waits.
    Q_INVOKABLE void cancelChangeDelay();

Q_SIGNALS:
    void settingsChanged();
    void languagesChanged();
    void changeDelayChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    PreferredLocales _preferredLocales;
    bool _trayAvailable = true;
    bool _trayChosen = false;
    SettingsCommands* _commands = nullptr;
    SettingsView _settings;
    AccountCommands* _accountCommands = nullptr;
    ChangeDelay _changeDelay = ChangeDelay::off;
    std::optional<PendingChange> _pendingDelay;
    Timestamp _scheduleSeenAt;
};

}  // namespace kestrand::ui
