#pragma once

#include <optional>
#include <string_view>

#include <QMetaType>
#include <QString>

namespace kestrand {

// The interface's colour scheme: follow the system, or always light or dark. Stored by name.
enum class AppThemeMode { system, light, dark };

std::string_view nameOf(AppThemeMode mode);
// The mode named exactly `name` ("system", "light", "dark"); none for anything else.
std::optional<AppThemeMode> appThemeModeByName(std::string_view name);

// The user's preferences as one immutable value; a change is a new value.
struct SettingsView {
    // "system" to follow the operating system's language, else a catalogue language code.
    QString locale = QStringLiteral("system");
    AppThemeMode themeMode = AppThemeMode::dark;
    // Closing the window hides it to the tray instead of quitting.
    bool minimizeToTray = true;
    bool autostart = false;
    // False after the system refused to change the start-at-login state. Never stored.
    bool autostartAvailable = true;
    // Desktop notifications when protection acts, fails or stops working.
    bool notifications = true;
    // The hour (UTC, 0..23) at which a trading day ends and the daily loss figures start anew.
    int resetHourUtc = 0;

    bool followsSystemLocale() const { return locale == QLatin1String("system"); }

    struct Changes {
        std::optional<QString> locale;
        std::optional<AppThemeMode> themeMode;
        std::optional<bool> minimizeToTray;
        std::optional<bool> autostart;
        std::optional<bool> autostartAvailable;
        std::optional<bool> notifications;
        std::optional<int> resetHourUtc;  // outside 0..23 it keeps the old value
    };
    // Absent fields keep their value.
    SettingsView copyWith(const Changes& changes) const;

    // Compact JSON {"locale", "themeMode", "minimizeToTray", "autostart", "notifications"},
    // in that order, then "resetHourUtc" when it is not 0.
    QString toJsonText() const;
    // The stored text read back. None when the text is not a JSON object or a member has the
    // wrong type ("locale": 3, "minimizeToTray": "yes"); an unknown "themeMode" reads as dark,
    // a "resetHourUtc" that is no whole number in 0..23 as 0,
    // missing or null members take their defaults. `autostartAvailable` is always true.
    static std::optional<SettingsView> fromJsonText(const QString& text);

    friend bool operator==(const SettingsView&, const SettingsView&) = default;
};

}  // namespace kestrand

Q_DECLARE_METATYPE(kestrand::SettingsView)
