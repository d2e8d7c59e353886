/*
 * Picks the interface language from a fixed list, given a stored setting or the system's locale
 * names. Locale names are first cut down to a bare language code and then looked up, in order of
 * preference. The first list entry doubles as the fallback when nothing matches, so English has to
 * stay in front.
 */
#include "ui/l10n/app_language.h"

#include <array>

#include <QLocale>

namespace kestrand::ui {
namespace {

// Built on first use and kept until the program ends, so the span appLanguages returns stays
// valid.
const std::array<AppLanguage, 16>& languages() {
    static const std::array<AppLanguage, 16> list = {{
        {QStringLiteral("en"), QStringLiteral("English"), false},
        {QStringLiteral("ru"), QStringLiteral("Русский"), false},
        {QStringLiteral("uk"), QStringLiteral("Українська"), true},
        {QStringLiteral("de"), QStringLiteral("Deutsch"), true},
        {QStringLiteral("es"), QStringLiteral("Español"), true},
        {QStringLiteral("pt"), QStringLiteral("Português"), true},
        {QStringLiteral("fr"), QStringLiteral("Français"), true},
        {QStringLiteral("it"), QStringLiteral("Italiano"), true},
        {QStringLiteral("tr"), QStringLiteral("Türkçe"), true},
        {QStringLiteral("pl"), QStringLiteral("Polski"), true},
        {QStringLiteral("zh"), QStringLiteral("简体中文"), true},
        {QStringLiteral("ja"), QStringLiteral("日本語"), true},
        {QStringLiteral("ko"), QStringLiteral("한국어"), true},
        {QStringLiteral("vi"), QStringLiteral("Tiếng Việt"), true},
        {QStringLiteral("id"), QStringLiteral("Bahasa Indonesia"), true},
        {QStringLiteral("hi"), QStringLiteral("हिन्दी"), true},
    }};
    return list;
}

}  // namespace

std::span<const AppLanguage> appLanguages() {
    return languages();
}

// The comparison is case-sensitive and takes no country part, so "PT" or "pt-BR" finds nothing
// unless normalised first.
std::optional<AppLanguage> languageByCode(QStringView code) {
    for (const AppLanguage& language : languages()) {
        if (language.code == code) {
            return language;
        }
    }
    return std::nullopt;
}

QString normalizedLanguageCode(QStringView locale) {
    qsizetype end = 0;
    // Stops at the first country, script, encoding or modifier mark: "zh_Hans_CN" gives "zh",
    // "de_DE.UTF-8" gives "de".
    while (end < locale.size() && locale[end] != u'-' && locale[end] != u'_' &&
           locale[end] != u'.' && locale[end] != u'@') {
        ++end;
    }
    const QString code = locale.left(end).toString().toLower();
    // Withdrawn ISO 639 codes that some systems still report.
    if (code == u"in") {
        return QStringLiteral("id");
    }
    // Of the four replacements only "id" is in the list; the other three still count as
    // unsupported.
    if (code == u"iw") {
        return QStringLiteral("he");
    }
    if (code == u"ji") {
        return QStringLiteral("yi");
    }
    if (code == u"jw") {
        return QStringLiteral("jv");
    }
    return code;
}

bool isSupportedLocale(QStringView locale) {
    return languageByCode(normalizedLanguageCode(locale)).has_value();
}

AppLanguage resolveSystemLanguage(const QStringList& preferredLocales) {
    // For "sv-SE", "pt-BR", "de" the result is Portuguese: Swedish is not listed and the search
    // stops at the first match.
    for (const QString& locale : preferredLocales) {
        if (auto language = languageByCode(normalizedLanguageCode(locale))) {
            return *language;
        }
    }
    return languages().front();
}

AppLanguage resolveSystemLanguage() {
    return resolveSystemLanguage(QLocale::system().uiLanguages());
}

AppLanguage resolveInterfaceLanguage(QStringView setting, const QStringList& preferredLocales) {
    if (setting == u"system") {
        return resolveSystemLanguage(preferredLocales);
    }
    // The setting is not normalised here, so "pt" gives Portuguese but "pt-BR" falls back to
    // English.
    return languageByCode(setting).value_or(languages().front());
}

}  // namespace kestrand::ui
