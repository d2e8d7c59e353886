#pragma once

#include <optional>
#include <span>

#include <QString>
#include <QStringList>
#include <QStringView>

namespace kestrand::ui {

// One interface language as the settings screen lists it.
struct AppLanguage {
    QString code;        // language code only, never a country: "en", "pt"
    QString nativeName;  // the language's name in itself: "Deutsch"
    bool machineTranslated = false;

    friend bool operator==(const AppLanguage&, const AppLanguage&) = default;
};

// The sixteen languages in the order the settings screen lists them (English first).
std::span<const AppLanguage> appLanguages();

// The language with exactly this code, or none.
std::optional<AppLanguage> languageByCode(QStringView code);

// The language code of a locale name ("pt-BR", "zh_Hans_CN", "RU"), lower-cased, with
// legacy codes replaced by their current ones ("in" -> "id", "iw" -> "he").
QString normalizedLanguageCode(QStringView locale);

// True when the locale's normalised language code is one of the sixteen.
bool isSupportedLocale(QStringView locale);

// The first of the preferred locales (most preferred first) whose language is supported;
// English when none is.
AppLanguage resolveSystemLanguage(const QStringList& preferredLocales);
// The same over the operating system's preferred interface languages.
AppLanguage resolveSystemLanguage();

// The language the interface shows for the stored setting: "system" follows the preferred
// locales, a supported code is that language, anything else is English.
AppLanguage resolveInterfaceLanguage(QStringView setting, const QStringList& preferredLocales);

}  // namespace kestrand::ui
