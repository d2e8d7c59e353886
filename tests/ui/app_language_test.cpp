/*
 * Pins down the table of interface languages and the steps that lead from a locale name or a
 * stored setting to one of its entries. A locale is reduced to a bare language code, that code is
 * looked up exactly, and English is the answer when nothing matches. The expected codes and their
 * order are spelled out here, so a change to the table needs the same change in these lists.
 */
#include "ui/l10n/app_language.h"

#include <gtest/gtest.h>

#include "qstring_printer.h"

namespace kestrand::ui {
namespace {

TEST(AppLanguages, SixteenInSettingsOrderWithNativeNames) {
    const char* const codes[] = {"en", "ru", "uk", "de", "es", "pt", "fr", "it",
                                 "tr", "pl", "zh", "ja", "ko", "vi", "id", "hi"};
    const auto languages = appLanguages();
    ASSERT_EQ(languages.size(), std::size(codes));
    for (size_t i = 0; i < languages.size(); ++i) {
        EXPECT_EQ(languages[i].code, QLatin1String(codes[i]));
        // The flag is expected from index 2 on: "en" and "ru" stand first and are not marked as
        // machine translated.
        EXPECT_EQ(languages[i].machineTranslated, i >= 2) << codes[i];
    }
    EXPECT_EQ(languages[1].nativeName, "Русский");
    EXPECT_EQ(languages[10].nativeName, "简体中文");
    EXPECT_EQ(languages[14].nativeName, "Bahasa Indonesia");
    EXPECT_EQ(languages[15].nativeName, "हिन्दी");
}

TEST(LanguageByCode, ExactCodeOrNone) {
    EXPECT_EQ(languageByCode(u"vi")->nativeName, "Tiếng Việt");
    EXPECT_FALSE(languageByCode(u"xx").has_value());
    EXPECT_FALSE(languageByCode(u"").has_value());
    // The lookup does no normalising, so a locale with a region finds nothing even though "pt" is
    // in the table.
    EXPECT_FALSE(languageByCode(u"pt-BR").has_value());
}

TEST(NormalizedLanguageCode, LanguagePartLowerCasedLegacyReplaced) {
    const std::pair<const char*, const char*> cases[] = {
        {"in", "id"},          {"in-ID", "id"},      {"iw_IL", "he"},
        {"pt-BR", "pt"},       {"zh_Hans_CN", "zh"}, {"RU", "ru"},
        {"de_DE.UTF-8", "de"}, {"sr@latin", "sr"},   {"", ""},
    };
    for (const auto& [locale, code] : cases) {
        EXPECT_EQ(normalizedLanguageCode(QString::fromLatin1(locale)), QLatin1String(code))
            << locale;
    }
    EXPECT_TRUE(isSupportedLocale(u"in"));
    EXPECT_TRUE(isSupportedLocale(u"uk-UA"));
    // "iw_IL" normalises to "he" above, yet "he" is not in the table: a normalised code is no
    // proof of support.
    EXPECT_FALSE(isSupportedLocale(u"he"));
}

TEST(ResolveSystemLanguage, FirstSupportedPreferredLocaleElseEnglish) {
    const std::pair<QStringList, const char*> cases[] = {
        {{"ru-RU", "en-US"}, "ru"},
        {{"he-IL", "fr-CA", "de"}, "fr"},
        {{"in-ID"}, "id"},
        {{"nl-NL", "sv"}, "en"},
        {{}, "en"},
        {{"C"}, "en"},
        {{"ja_JP"}, "ja"},
    };
    for (const auto& [locales, code] : cases) {
        EXPECT_EQ(resolveSystemLanguage(locales).code, QLatin1String(code))
            << locales.join(',').toStdString();
    }
    // Whatever the machine prefers, the result is one of the sixteen.
    EXPECT_TRUE(languageByCode(resolveSystemLanguage().code).has_value());
}

TEST(ResolveInterfaceLanguage, SettingOrSystem) {
    const QStringList system = {"uk-UA", "en"};
    EXPECT_EQ(resolveInterfaceLanguage(u"system", system).code, "uk");
    EXPECT_EQ(resolveInterfaceLanguage(u"system", {"nl"}).code, "en");
    EXPECT_EQ(resolveInterfaceLanguage(u"ko", system).code, "ko");
    // An unknown or empty setting gives English and not the system's choice, which would be "uk"
    // here.
    EXPECT_EQ(resolveInterfaceLanguage(u"xx", system).code, "en");
    EXPECT_EQ(resolveInterfaceLanguage(u"", system).code, "en");
}

}  // namespace
}  // namespace kestrand::ui
