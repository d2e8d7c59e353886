/*
 * Checks the interface texts at three levels: the compiled translation files read directly, the
 * typed catalogue methods reached through lookupL, and the process-wide interface language.
 * Reading a file directly shows gaps that the catalogue would cover with English, so completeness
 * is checked there. The catalogue tests then cover wording, plural forms, parameters and lookup by
 * key or locale. The last test switches the language of the whole process and must leave it at
 * English.
 */
#include "ui/l10n/l.h"

#include <algorithm>
#include <map>
#include <stdexcept>
#include <vector>

#include <QCoreApplication>
#include <QRegularExpression>
#include <QTranslator>

#include <gtest/gtest.h>

#include "domain/streak/streak.h"
#include "qstring_printer.h"
#include "ui/format/formatters.h"
#include "ui/l10n/app_language.h"
#include "ui/l10n/interface_language.h"
#include "ui/l10n/translation_files.h"

namespace kestrand::ui {
namespace {

// The position of each count matters: the category rows further down list their entries in this
// same order. Changing this list means changing those rows too. The values separate the plural
// rules: 0 tells French from English, and 21 and 101 tell Russian from Polish.
const int kCounts[] = {0, 1, 2, 3, 5, 11, 21, 22, 25, 101};

// The Qt markers of a message (%n and %1, %2, ...), sorted, repeats kept.
QStringList markersOf(const QString& text) {
    // Sorting lets languages place parameters in different orders and still compare equal. Keeping
    // repeats means that a marker used twice, or left out, still shows as a difference.
    static const QRegularExpression marker(QStringLiteral("%(n|\\d+)"));
    QStringList found;
    for (auto it = marker.globalMatch(text); it.hasNext();) {
        found << it.next().captured(0);
    }
    found.sort();
    return found;
}

// A language's own compiled file, without English beneath it.
std::unique_ptr<QTranslator> ownTranslations(const QString& code) {
    auto t = std::make_unique<QTranslator>();
    // ASSERT cannot be used in a function that returns a value, so after a failed load the empty
    // translator is still returned and the lookups that follow fail as well.
    EXPECT_TRUE(t->load(detail::translationResource(code))) << code.toStdString();
    return t;
}

TEST(Catalogue, EveryLanguageDefinesEveryKeyWithTheEnglishParameters) {
    // English serves as the reference for the markers, and it is also one of the languages checked
    // in the loop.
    const auto english = ownTranslations(QStringLiteral("en"));
    for (const AppLanguage& language : appLanguages()) {
        const auto own = ownTranslations(language.code);
        for (const LKeyInfo& key : kLKeys) {
            const std::string id(key.id);
            // Messages are looked up by id, with no context. A count of -1 means that the message
            // has none. QTranslator picks the plural form but leaves %n in the text, which is why
            // the markers can still be read here.
            const QString englishText =
                english->translate(nullptr, id.c_str(), nullptr, key.plural ? 2 : -1);
            const QStringList expected = markersOf(englishText);
            // The English text carries one marker per parameter: %n for the count of a
            // plural message, %1, %2, ... for the rest.
            ASSERT_EQ(expected.size(), key.paramCount) << id;
            // A wrong English reference ends the test at once, because comparing other languages
            // with it would mean nothing. Faults in a translation are only recorded, so one run
            // reports them all.
            ASSERT_EQ(expected.contains(QStringLiteral("%n")), key.plural) << id;

            // A message without a plural is read once, with no count. A plural one is read for
            // each sample count, so that the different forms of a language are reached.
            std::vector<int> counts = {-1};
            if (key.plural) {
                counts.assign(std::begin(kCounts), std::end(kCounts));
                counts.push_back(1000000);
            }
            for (int n : counts) {
                const QString text = own->translate(nullptr, id.c_str(), nullptr, n);
                // An untranslated plural form comes back empty, and one holding only spaces counts
                // as empty too.
                EXPECT_FALSE(text.trimmed().isEmpty())
                    << language.code.toStdString() << " " << id << " n=" << n;
                // The rule holds for each form separately: a singular that spells out "one" and
                // leaves out %n fails, even if the other forms have it.
                EXPECT_EQ(markersOf(text), expected) << language.code.toStdString() << " " << id
                                                     << " n=" << n << ": " << text.toStdString();
            }
        }
    }
}

TEST(Catalogue, EnglishTextsAreTheReferenceTexts) {
    // These are literal copies of the English wording, so a change to an English text has to be
    // repeated here.
    const L& en = lookupL(u"en");
    EXPECT_EQ(en.localeName(), "en");
    EXPECT_EQ(en.accountAdd(), "Add account");
    EXPECT_EQ(en.accountRemoveTitle(QStringLiteral("Main")), "Remove “Main”?");
    EXPECT_EQ(en.errorPrefix(QStringLiteral("timeout")), "Error: timeout");
    EXPECT_EQ(en.protConnecting(), "Connecting…");
    EXPECT_EQ(en.limitsDirtyHint(),
              "Protection still runs on the previous values. Press \"Apply\".");
    // The 20x belongs to the sentence itself; only the two amounts are passed in. The caller
    // therefore has to supply a matching pair: 1 000.00 / 20 = 50.00.
    EXPECT_EQ(
        en.basisHintNotional(QStringLiteral("1 000.00 USDT"), QStringLiteral("50.00 USDT")),
        "The limit caps the whole position value, leverage included — the same number as the "
        "\"Value\" "
        "column on the exchange. A 1 000.00 USDT limit at 20x is 50.00 USDT of your own money.");
    EXPECT_EQ(en.statusProtectionPartial(2, 3), "Protection is partial · 2 of 3");
    // The age goes in as finished text, so the unit is chosen and translated before the sentence
    // is built.
    EXPECT_EQ(en.staleFor(en.minutesShort(1)), "Data is stale — no update for 1 min");
    EXPECT_EQ(en.secondsShort(15), "15 s");
    EXPECT_EQ(en.minutesShort(5), "5 min");
    EXPECT_EQ(en.updateAvailable(QStringLiteral("1.4.2")), "Version 1.4.2 is available");
    // The underscore is there because delete is a C++ keyword.
    EXPECT_EQ(en.delete_(), "Delete");
    EXPECT_EQ(en.apiDemoHint(), "api-demo.bybit.com");
    EXPECT_EQ(en.navSettings(), "Settings");
}

TEST(Catalogue, EnglishCountsUseTheOneFormOnlyForOne) {
    const L& en = lookupL(u"en");
    EXPECT_EQ(en.accountsCount(1), "1 account");
    EXPECT_EQ(en.accountsCount(0), "0 accounts");
    EXPECT_EQ(en.accountsCount(2), "2 accounts");
    // 21 takes the plural in English, unlike Russian, where it goes with 1.
    EXPECT_EQ(en.accountsCount(21), "21 accounts");
    EXPECT_EQ(en.streakBest(1), "Best streak — 1 day");
    EXPECT_EQ(en.streakBest(12), "Best streak — 12 days");
    EXPECT_EQ(en.streakHeadline(1), "1 day without a breach");
    EXPECT_EQ(en.updateDialogPositions(1), "You have 1 open position right now.");
    EXPECT_EQ(en.updateDialogPositions(4), "You have 4 open positions right now.");
    // The amount arrives formatted, thin spaces included.
    const QString amount = formatMoney(Decimal::fromString("1234.5"));
    EXPECT_EQ(en.cutBody(3, amount),
              "It will cut 3 positions at market by about " + amount + " USDT.");
    EXPECT_EQ(en.cutBody(1, amount),
              "It will cut 1 position at market by about " + amount + " USDT.");
}

// The code is plain ASCII and is read as Latin-1; the expected text holds other scripts and has to
// be read as UTF-8.
struct PluralCase {
    const char* code;
    int count;
    const char* expected;
};

TEST(Catalogue, PluralFormsFollowEachLanguage) {
    // In Russian and Ukrainian the last digits decide: 21 goes with 1 and 22 with 2, but 11 and
    // 111 take the form of 5. French uses the singular for 0, German the plural, and Japanese has
    // a single form.
    const PluralCase cases[] = {
        {"ru", 0, "0 дней"},   {"ru", 1, "1 день"},     {"ru", 2, "2 дня"},
        {"ru", 3, "3 дня"},    {"ru", 5, "5 дней"},     {"ru", 11, "11 дней"},
        {"ru", 12, "12 дней"}, {"ru", 21, "21 день"},   {"ru", 22, "22 дня"},
        {"ru", 25, "25 дней"}, {"ru", 101, "101 день"}, {"ru", 111, "111 дней"},
        {"uk", 1, "1 день"},   {"uk", 2, "2 дні"},      {"uk", 5, "5 днів"},
        {"uk", 11, "11 днів"}, {"uk", 21, "21 день"},   {"uk", 24, "24 дні"},
        {"pl", 1, "1 dzień"},  {"pl", 2, "2 dni"},      {"pl", 5, "5 dni"},
        {"pl", 22, "22 dni"},  {"de", 1, "1 Tag"},      {"de", 0, "0 Tage"},
        {"de", 21, "21 Tage"}, {"fr", 0, "0 jour"},     {"fr", 1, "1 jour"},
        {"fr", 2, "2 jours"},  {"ja", 1, "1 日"},       {"ja", 21, "21 日"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(lookupL(QString::fromLatin1(c.code)).streakDaysShort(c.count),
                  QString::fromUtf8(c.expected))
            << c.code << " " << c.count;
    }

    // Polish needs a second noun, because its word for days is the same after 2 and 5. With
    // accounts the forms part: 4 konta, 5 kont, and 21 kont, since only 1 itself takes the
    // singular.
    const PluralCase accounts[] = {
        {"pl", 1, "1 konto"},    {"pl", 2, "2 konta"},       {"pl", 4, "4 konta"},
        {"pl", 5, "5 kont"},     {"pl", 12, "12 kont"},      {"pl", 21, "21 kont"},
        {"pl", 22, "22 konta"},  {"pl", 0, "0 kont"},        {"ru", 1, "1 аккаунт"},
        {"ru", 3, "3 аккаунта"}, {"ru", 11, "11 аккаунтов"}, {"ru", 101, "101 аккаунт"},
        {"hi", 0, "0 खाता"},     {"hi", 1, "1 खाता"},        {"hi", 2, "2 खाते"},
        {"pt", 0, "0 conta"},    {"pt", 1, "1 conta"},       {"pt", 2, "2 contas"},
        {"es", 1, "1 cuenta"},   {"es", 0, "0 cuentas"},     {"ko", 1, "계정 1개"},
        {"ko", 7, "계정 7개"},   {"zh", 2, "2 个账户"},
    };
    for (const auto& c : accounts) {
        EXPECT_EQ(lookupL(QString::fromLatin1(c.code)).accountsCount(c.count),
                  QString::fromUtf8(c.expected))
            << c.code << " " << c.count;
    }

    const L& ru = lookupL(u"ru");
    // The verb changes along with the noun, so the plural forms cover the whole sentence and not
    // just the counted word.
    EXPECT_EQ(ru.cutBody(21, QStringLiteral("5.00")),
              "Будет сокращена 21 позиция по рынку примерно на 5.00 USDT.");
    EXPECT_EQ(ru.cutBody(3, QStringLiteral("5.00")),
              "Будут сокращены 3 позиции по рынку примерно на 5.00 USDT.");
    EXPECT_EQ(ru.cutBody(5, QStringLiteral("5.00")),
              "Будут сокращены 5 позиций по рынку примерно на 5.00 USDT.");
}

// The CLDR plural category of the counts 0, 1, 2, 3, 5, 11, 21, 22, 25 and 101, written
// out by hand from the CLDR rules for integers.
struct CategoryRow {
    const char* code;
    // One entry per element of kCounts, in the same order. The loop below runs to the length of
    // kCounts, so a longer list there would read past the end of this array.
    const char* categories[10];
};

TEST(Catalogue, CountsFallIntoTheCldrCategoriesAndEachCategoryIntoOneForm) {
    const CategoryRow rows[] = {
        {"en",
         {"other", "one", "other", "other", "other", "other", "other", "other", "other", "other"}},
        {"de",
         {"other", "one", "other", "other", "other", "other", "other", "other", "other", "other"}},
        {"es",
         {"other", "one", "other", "other", "other", "other", "other", "other", "other", "other"}},
        {"it",
         {"other", "one", "other", "other", "other", "other", "other", "other", "other", "other"}},
        {"fr",
         {"one", "one", "other", "other", "other", "other", "other", "other", "other", "other"}},
        {"pt",
         {"one", "one", "other", "other", "other", "other", "other", "other", "other", "other"}},
        {"hi",
         {"one", "one", "other", "other", "other", "other", "other", "other", "other", "other"}},
        {"tr",
         {"other", "one", "other", "other", "other", "other", "other", "other", "other", "other"}},
        {"ru", {"many", "one", "few", "few", "many", "many", "one", "few", "many", "one"}},
        {"uk", {"many", "one", "few", "few", "many", "many", "one", "few", "many", "one"}},
        {"pl", {"many", "one", "few", "few", "many", "many", "many", "few", "many", "many"}},
        {"zh",
         {"other", "other", "other", "other", "other", "other", "other", "other", "other",
          "other"}},
        {"ja",
         {"other", "other", "other", "other", "other", "other", "other", "other", "other",
          "other"}},
        {"ko",
         {"other", "other", "other", "other", "other", "other", "other", "other", "other",
          "other"}},
        {"vi",
         {"other", "other", "other", "other", "other", "other", "other", "other", "other",
          "other"}},
        {"id",
         {"other", "other", "other", "other", "other", "other", "other", "other", "other",
          "other"}},
    };
    // Adding a language to the application fails here until it has a row. Only the number of rows
    // is compared, not the codes.
    ASSERT_EQ(std::size(rows), appLanguages().size());
    for (const auto& row : rows) {
        const L& l = lookupL(QString::fromLatin1(row.code));
        // Texts with the count masked: equal exactly when the categories are equal.
        // Turkish nouns stay singular after a numeral, so its two categories share a text.
        std::map<QString, QString> formOfCategory;
        for (size_t i = 0; i < std::size(kCounts); ++i) {
            const int n = kCounts[i];
            const QString category = QString::fromLatin1(row.categories[i]);
            // First check: the rule gives the category written in the row. The rest of the loop
            // checks that the translated text follows that category.
            EXPECT_EQ(l.pluralCategory(n), category) << row.code << " " << n;
            QString masked = l.updateDialogPositions(n);
            // Without the mask, texts of one category would differ by their number alone. In
            // English, 2 and 5 both become "You have # open positions right now."
            masked.replace(QString::number(n), QStringLiteral("#"));
            // emplace keeps the first text seen for a category, so later counts are compared with
            // that one. In Russian, 2 stores the "few" text, and 3 and 22 must match it.
            auto [it, inserted] = formOfCategory.emplace(category, masked);
            EXPECT_EQ(it->second, masked) << row.code << " " << n;
        }
        // The reverse check: two categories must not share a text, or a form was probably copied.
        // Starting b after a compares each pair once, and a language with one category has no
        // pairs.
        for (auto a = formOfCategory.begin(); a != formOfCategory.end(); ++a) {
            for (auto b = std::next(a); b != formOfCategory.end(); ++b) {
                if (QLatin1String(row.code) != "tr") {
                    EXPECT_NE(a->second, b->second) << row.code << " " << a->first.toStdString()
                                                    << "/" << b->first.toStdString();
                }
            }
        }
    }
}

TEST(Catalogue, ParametersAreFilledInEveryLanguage) {
    for (const AppLanguage& language : appLanguages()) {
        const L& l = lookupL(language.code);
        const std::string code = language.code.toStdString();
        EXPECT_EQ(l.localeName(), language.code);
        // None of the values passed in holds a percent sign, so one found in the result is a
        // marker left unfilled. A literal percent sign in one of these translations would fail as
        // well.
        for (const QString& text :
             {l.cutBody(3, QStringLiteral("1 234.50")), l.statusProtectionPartial(2, 7),
              l.accountRemoveTitle(QStringLiteral("Bybit 2")),
              l.orderOverEntryLimit(QStringLiteral("9 9")),
              l.usageOfLimit(QStringLiteral("P-1"), QStringLiteral("L-2")),
              l.equityLine(QStringLiteral("E-3")), l.filledQty(QStringLiteral("Q-4")),
              l.basisHintNotional(QStringLiteral("L-1"), QStringLiteral("O-2")),
              l.updateUnsupportedBody(QStringLiteral("1.4.2")), l.staleFor(l.hoursMore())}) {
            EXPECT_FALSE(text.contains(u'%')) << code << ": " << text.toStdString();
        }
        EXPECT_TRUE(l.cutBody(3, QStringLiteral("1 234.50")).contains(u"1 234.50")) << code;
        EXPECT_TRUE(l.cutBody(3, QStringLiteral("1 234.50")).contains(u"USDT")) << code;
        EXPECT_TRUE(l.cutBody(3, QStringLiteral("1 234.50")).contains(u'3')) << code;
        // Two numbers that differ from each other, so losing either one shows.
        const QString partial = l.statusProtectionPartial(2, 7);
        EXPECT_TRUE(partial.contains(u'2') && partial.contains(u'7')) << code;
        // Letters with a number make values that translated text is unlikely to contain by itself,
        // so finding them means that the parameter arrived.
        const QString basis = l.basisHintNotional(QStringLiteral("L-1"), QStringLiteral("O-2"));
        EXPECT_TRUE(basis.contains(u"L-1") && basis.contains(u"O-2")) << code;
        EXPECT_TRUE(l.accountRemoveTitle(QStringLiteral("Bybit 2")).contains(u"Bybit 2")) << code;
        EXPECT_TRUE(l.errorPrefix(QStringLiteral("E42")).contains(u"E42")) << code;
        // Whole sentences: each parameter appears once, wherever the language puts it.
        const QString usage = l.usageOfLimit(QStringLiteral("P-1"), QStringLiteral("L-2"));
        EXPECT_EQ(usage.count(u"P-1"), 1) << code;
        EXPECT_EQ(usage.count(u"L-2"), 1) << code;
        EXPECT_EQ(l.orderOverEntryLimit(QStringLiteral("9 9")).count(u"9 9"), 1) << code;
        EXPECT_EQ(l.equityLine(QStringLiteral("E-3")).count(u"E-3"), 1) << code;
        EXPECT_EQ(l.filledQty(QStringLiteral("Q-4")).count(u"Q-4"), 1) << code;
        // A parameter that looks like a marker is inserted as it is.
        EXPECT_TRUE(l.accountRemoveTitle(QStringLiteral("%1 %n")).contains(u"%1 %n")) << code;
    }
}

TEST(Catalogue, FixedTextsAreTheSameEverywhere) {
    const L& en = lookupL(u"en");
    for (const AppLanguage& language : appLanguages()) {
        const L& l = lookupL(language.code);
        const std::string code = language.code.toStdString();
        EXPECT_EQ(l.usdt(), "USDT") << code;
        EXPECT_EQ(l.badgeDemo(), "DEMO") << code;
        EXPECT_EQ(l.badgeReal(), "REAL") << code;
        EXPECT_EQ(l.reduceOnly(), "reduce-only") << code;
        EXPECT_EQ(l.apiDemoHint(), "api-demo.bybit.com") << code;
        // This text is translated, so it is compared within the language: the navigation entry and
        // the page title must agree.
        EXPECT_EQ(l.navSettings(), l.settingsTitle()) << code;
        // English is left out because it would be compared with itself.
        if (language.code != u"en") {
            // Spot checks that the language really is translated.
            EXPECT_NE(l.accountAdd(), en.accountAdd()) << code;
            EXPECT_NE(l.tipWriteDown(), en.tipWriteDown()) << code;
        }
    }
}

TEST(Catalogue, StreakMessagesAreFoundByKey) {
    for (const AppLanguage& language : appLanguages()) {
        const L& l = lookupL(language.code);
        for (std::string_view key : kStreakMessageKeys) {
            const auto text = l.streakMessage(key);
            // Must stop the test on failure, since the next line dereferences the optional.
            ASSERT_TRUE(text.has_value()) << key;
            EXPECT_FALSE(text->isEmpty()) << key;
        }
        // Ties two keys to their typed methods, so that a lookup returning some other message's
        // text is noticed for them.
        EXPECT_EQ(l.streakMessage("msWeek"), l.msWeek());
        EXPECT_EQ(l.streakMessage("tipWalk"), l.tipWalk());
    }
    // A fixed count, to be changed together with the key list.
    EXPECT_EQ(std::size(kStreakMessageKeys), 38u);

    // Every key the streak logic can pick has a text.
    std::vector<std::string_view> picked;
    for (const auto& [day, key] : kStreakMilestoneKeys) {
        picked.push_back(key);
    }
    picked.insert(picked.end(), kStreakTipKeys.begin(), kStreakTipKeys.end());
    picked.insert(picked.end(), kStreakRecoveryKeys.begin(), kStreakRecoveryKeys.end());
    picked.insert(picked.end(), kStreakSteadyKeys.begin(), kStreakSteadyKeys.end());
    // A message added to the catalogue's key list but to none of the four lists makes the sizes
    // differ, and so does the reverse.
    EXPECT_EQ(picked.size(), std::size(kStreakMessageKeys));
    for (std::string_view key : picked) {
        EXPECT_TRUE(lookupL(u"ru").streakMessage(key).has_value()) << key;
    }
    // "accountAdd" is a real catalogue text but not a streak message, so the lookup by key must
    // not find it.
    EXPECT_FALSE(lookupL(u"en").streakMessage("accountAdd").has_value());
    EXPECT_FALSE(lookupL(u"en").streakMessage("noSuchMessage").has_value());
}

TEST(LookupL, NormalisesTheLocaleAndRejectsUnsupportedOnes) {
    // "in" is the old code for Indonesian and leads to "id". Region and script parts are dropped
    // after either separator, and letter case does not matter.
    EXPECT_EQ(lookupL(u"in").localeName(), "id");
    EXPECT_EQ(lookupL(u"in_ID").localeName(), "id");
    // The addresses are compared: both codes must give the same catalogue object, not two equal
    // ones.
    EXPECT_EQ(&lookupL(u"in"), &lookupL(u"id"));
    EXPECT_EQ(lookupL(u"in").accountAdd(), lookupL(u"id").accountAdd());
    EXPECT_EQ(lookupL(u"pt-BR").localeName(), "pt");
    EXPECT_EQ(lookupL(u"zh_Hans_CN").localeName(), "zh");
    EXPECT_EQ(lookupL(u"RU").localeName(), "ru");

    // A code has to match as a whole: "english" is not shortened to "en". "he" is a real language
    // code, but not one the application supports.
    for (const char16_t* bad : {u"xx", u"he", u"", u"english"}) {
        const QString locale = QString::fromUtf16(bad);
        // Written out instead of EXPECT_THROW because the message is checked too: it has to quote
        // the locale that was asked for.
        try {
            lookupL(locale);
            ADD_FAILURE() << "no failure for " << locale.toStdString();
        } catch (const std::invalid_argument& e) {
            EXPECT_NE(std::string(e.what()).find("\"" + locale.toStdString() + "\""),
                      std::string::npos)
                << e.what();
        }
    }
}

// Reaches the protected lookup to show what a key without any text looks like.
class ProbeCatalogue : public L {
public:
    // Building the catalogue directly goes around the check in lookupL, so a code that lookupL
    // rejects, such as "xx", can be used here.
    explicit ProbeCatalogue(QString code) : L(std::move(code)) {}
    QString raw(const char* id) const { return text(id); }
};

TEST(LookupL, MissingTextsShowInEnglishThenAsTheirId) {
    // No translation file for "xx": every text comes from English beneath it.
    ProbeCatalogue noFile(QStringLiteral("xx"));
    EXPECT_EQ(noFile.accountAdd(), "Add account");
    // Plural messages fall back as well, with the right English form for the count.
    EXPECT_EQ(noFile.accountsCount(2), "2 accounts");
    // A key that no language has shows as itself.
    ProbeCatalogue ru(QStringLiteral("ru"));
    // Showing the id keeps a forgotten text visible on screen instead of leaving a blank.
    EXPECT_EQ(ru.raw("noSuchKey"), "noSuchKey");
}

TEST(InterfaceLanguage, SwitchesTheCatalogueAndTheApplicationTranslatorsAtOnce) {
    // No fixture sets the language here, so the test relies on English at the start and has to
    // restore it before it ends. The checks are all EXPECT, so a failure does not skip the way
    // back.
    EXPECT_EQ(interfaceLanguage().code, "en");
    EXPECT_EQ(L::of().localeName(), "en");

    setInterfaceLanguage(*languageByCode(u"ru"));
    EXPECT_EQ(interfaceLanguage().code, "ru");
    // The same text is read in two ways: L::of uses the catalogue, while qtTrId asks the
    // translators installed in the application. One call has to switch both, or the screen would
    // mix languages.
    EXPECT_EQ(L::of().accountAdd(), "Добавить аккаунт");
    EXPECT_EQ(qtTrId("accountAdd"), "Добавить аккаунт");
    EXPECT_EQ(qtTrId("accountsCount", 5), "5 аккаунтов");

    // Goes from Russian straight to German, without passing through English.
    setInterfaceLanguage(*languageByCode(u"de"));
    EXPECT_EQ(L::of().accountAdd(), "Konto hinzufügen");
    EXPECT_EQ(qtTrId("accountAdd"), "Konto hinzufügen");

    setInterfaceLanguage(*languageByCode(u"en"));
    EXPECT_EQ(L::of().accountAdd(), "Add account");
    EXPECT_EQ(qtTrId("accountAdd"), "Add account");
    // Checked after two other languages, so the plural rule must have come back to English along
    // with the texts.
    EXPECT_EQ(qtTrId("accountsCount", 1), "1 account");

    AppLanguage unknown{QStringLiteral("xx"), QStringLiteral("?"), true};
    // A rejected language must change nothing: after the exception the previous one is still in
    // force.
    EXPECT_THROW(setInterfaceLanguage(unknown), std::invalid_argument);
    EXPECT_EQ(interfaceLanguage().code, "en");
}

}  // namespace
}  // namespace kestrand::ui
