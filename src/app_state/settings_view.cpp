/*
 * Turns the user's preferences into stored JSON text and back, and derives changed copies of them.
 * Theme modes are stored under the name nameOf gives, and appThemeModeByName searches that same
 * mapping, so writing and reading agree. Reading starts from a default SettingsView and overlays
 * the members it finds, while copyWith starts from the current value and overlays the fields that
 * are present.
 */
#include "app_state/settings_view.h"

#include <cstdint>

#include <nlohmann/json.hpp>

namespace kestrand {
namespace {

using Json = nlohmann::ordered_json;

}  // namespace

std::string_view nameOf(AppThemeMode mode) {
    switch (mode) {
        case AppThemeMode::system:
            return "system";
        case AppThemeMode::light:
            return "light";
        case AppThemeMode::dark:
            return "dark";
    }
    // Reached only by a value outside the enumerators, such as a cast integer; dark is also the
    // fallback of fromJsonText.
    return "dark";
}

std::optional<AppThemeMode> appThemeModeByName(std::string_view name) {
    // A new mode has to be added to this list as well, or its stored name is not found and reads
    // back as dark.
    for (const AppThemeMode mode :
         {AppThemeMode::system, AppThemeMode::light, AppThemeMode::dark}) {
        if (nameOf(mode) == name) {
            return mode;
        }
    }
    return std::nullopt;
}

SettingsView SettingsView::copyWith(const Changes& changes) const {
    SettingsView next = *this;
    if (changes.locale) {
        next.locale = *changes.locale;
    }
    if (changes.themeMode) {
        next.themeMode = *changes.themeMode;
    }
    if (changes.minimizeToTray) {
        next.minimizeToTray = *changes.minimizeToTray;
    }
    if (changes.autostart) {
        next.autostart = *changes.autostart;
    }
    if (changes.autostartAvailable) {
        next.autostartAvailable = *changes.autostartAvailable;
    }
    if (changes.notifications) {
        next.notifications = *changes.notifications;
    }
    // A bad hour is dropped without rejecting the rest: {autostart = true, resetHourUtc = 24}
    // still turns autostart on.
    if (changes.resetHourUtc && *changes.resetHourUtc >= 0 && *changes.resetHourUtc <= 23) {
        next.resetHourUtc = *changes.resetHourUtc;
    }
    return next;
}

QString SettingsView::toJsonText() const {
    Json json = Json::object();
    json["locale"] = locale.toStdString();
    json["themeMode"] = std::string(nameOf(themeMode));
    json["minimizeToTray"] = minimizeToTray;
    json["autostart"] = autostart;
    json["notifications"] = notifications;
    // 0 is the default, so leaving it out reads back as the same value.
    if (resetHourUtc != 0) {
        json["resetHourUtc"] = resetHourUtc;
    }
    return QString::fromStdString(json.dump());
}

std::optional<SettingsView> SettingsView::fromJsonText(const QString& text) {
    const QByteArray utf8 = text.toUtf8();
    // With exceptions off, malformed text gives a discarded value, which the next check turns into
    // none.
    const Json json = Json::parse(utf8.constData(), utf8.constData() + utf8.size(), nullptr,
                                  /*allow_exceptions=*/false);
    if (json.is_discarded() || !json.is_object()) {
        return std::nullopt;
    }
    SettingsView value;
    // The returned pointer refers into `json`, so it is valid only inside this function.
    const auto member = [&json](const char* name) -> const Json* {
        const auto it = json.find(name);
        return it == json.end() || it->is_null() ? nullptr : &*it;
    };
    if (const Json* locale = member("locale")) {
        if (!locale->is_string()) {
            return std::nullopt;
        }
        value.locale = QString::fromStdString(locale->get<std::string>());
    }
    // A mode of another type, such as 3, is skipped and keeps the default, whereas a wrongly typed
    // locale rejects the whole text.
    if (const Json* mode = member("themeMode"); mode && mode->is_string()) {
        value.themeMode = appThemeModeByName(mode->get<std::string>()).value_or(AppThemeMode::dark);
    }
    for (const auto& [name, field] : {std::pair{"minimizeToTray", &SettingsView::minimizeToTray},
                                      std::pair{"autostart", &SettingsView::autostart},
                                      std::pair{"notifications", &SettingsView::notifications}}) {
        if (const Json* flag = member(name)) {
            if (!flag->is_boolean()) {
                return std::nullopt;
            }
            value.*field = flag->get<bool>();
        }
    }
    if (const Json* hour = member("resetHourUtc"); hour && hour->is_number_integer()) {
        // The range is checked in 64 bits before narrowing: 4294967297 becomes 0 here, while
        // casting it first would typically give 1.
        const auto h = hour->get<std::int64_t>();
        value.resetHourUtc = h >= 0 && h <= 23 ? static_cast<int>(h) : 0;
    }
    return value;
}

}  // namespace kestrand
