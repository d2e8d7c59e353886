/*
 * Checks how a journalled explanation, a list of clause ids with named text arguments, becomes one
 * sentence in the interface language. The tests pass such lists to explanationText together with
 * the string table that lookupL gives for a language code, and compare the result with whole
 * sentences or with pieces taken from the same table. The result is optional: a clause that cannot
 * be said leaves the whole sentence without a value. kCancel and kEveryClause are shared
 * constants, so a test that needs a broken or longer explanation changes its own copy. The lockout
 * test also changes the TZ variable of the whole process and has to put it back.
 */
#include "ui/l10n/explanation_text.h"

#include <ctime>
#include <map>
#include <string>

#include <gtest/gtest.h>

#include "qstring_printer.h"
#include "ui/format/formatters.h"
#include "ui/l10n/app_language.h"

namespace kestrand::ui {
namespace {

// The amounts of the example as the interface writes them (thin-space groups, the unit).
// Running text keeps each amount on one line: no-break group and unit separators.
const QString k1500 = u"1\u202F500.00\u00A0USDT"_qs;
const QString k1000 = u"1\u202F000.00\u00A0USDT"_qs;
// Quantities keep the digits they came with, so "0.05" stays 0.05, while amounts of money are
// grouped and carry two decimals.
const QString kBtc = u"0.05\u00A0BTC"_qs;

// A cancellation, as the engine writes it: what it found, then what it did.
const Explanation kCancel = {
    {"orderOverEntry", {{"symbol", "BTCUSDT"}, {"value", "1500.00"}, {"limit", "1000.00"}}},
    {"cancelOrder", {{"asset", "BTC"}, {"open", "0.05"}}},
};

// One example of every clause the program writes, with its arguments.
const std::map<std::string, ExplanationPart> kEveryClause = {
    {"orderOverEntry", {"orderOverEntry", {{"symbol", "S-1"}, {"value", "11"}, {"limit", "12"}}}},
    {"orderRaisesPosition",
     {"orderRaisesPosition",
      {{"symbol", "S-1"}, {"value", "11"}, {"resulting", "13"}, {"limit", "12"}}}},
    {"orderOpensPosition",
     {"orderOpensPosition", {{"symbol", "S-1"}, {"value", "11"}, {"limit", "12"}}}},
    {"positionOverLimit",
     {"positionOverLimit", {{"symbol", "S-1"}, {"value", "11"}, {"limit", "12"}}}},
    {"positionOverLimitEntryToo",
     {"positionOverLimitEntryToo",
      {{"symbol", "S-1"}, {"value", "11"}, {"limit", "12"}, {"entryLimit", "14"}}}},
    {"entryOverLimit", {"entryOverLimit", {{"symbol", "S-1"}, {"value", "11"}, {"limit", "12"}}}},
    {"entryOverLimitPositionToo",
     {"entryOverLimitPositionToo",
      {{"symbol", "S-1"}, {"value", "11"}, {"limit", "12"}, {"positionLimit", "14"}}}},
    {"cancelBelowMinLot",
     {"cancelBelowMinLot", {{"asset", "A-1"}, {"minLot", "0.7"}, {"open", "0.8"}}}},
    {"cancelOrder", {"cancelOrder", {{"asset", "A-1"}, {"open", "0.8"}}}},
    {"cancelUnfilledRest",
     {"cancelUnfilledRest", {{"asset", "A-1"}, {"filled", "0.6"}, {"open", "0.8"}}}},
    {"shrinkOrder",
     {"shrinkOrder", {{"asset", "A-1"}, {"value", "15"}, {"newQty", "0.6"}, {"qty", "0.9"}}}},
    {"closeWholePosition",
     {"closeWholePosition",
      {{"asset", "A-1"}, {"minLot", "0.7"}, {"value", "15"}, {"qty", "0.9"}}}},
    {"reducePosition", {"reducePosition", {{"asset", "A-1"}, {"value", "15"}, {"qty", "0.9"}}}},
    {"reducePositionMinLot",
     {"reducePositionMinLot", {{"asset", "A-1"}, {"value", "15"}, {"qty", "0.9"}}}},
    {"outcomeFailed", {"outcomeFailed", {{"reason", "R-1"}}}},
    {"outcomeUnknown", {"outcomeUnknown", {{"reason", "R-1"}}}},
    {"outcomeFilledFirst", {"outcomeFilledFirst", {}}},
    {"outcomeStopped", {"outcomeStopped", {}}},
    {"connectFailed", {"connectFailed", {{"error", "E-1"}}}},
    {"positionStreamFailed", {"positionStreamFailed", {{"error", "E-1"}}}},
    {"orderStreamFailed", {"orderStreamFailed", {{"error", "E-1"}}}},
    {"statusStreamFailed", {"statusStreamFailed", {{"error", "E-1"}}}},
    {"pollFailed", {"pollFailed", {{"error", "E-1"}}}},
    {"engineFailed", {"engineFailed", {{"error", "E-1"}}}},
    {"actionFailed", {"actionFailed", {{"symbol", "S-1"}, {"error", "E-1"}}}},
    {"saveKeysFailed", {"saveKeysFailed", {{"error", "E-1"}}}},
    {"orderDuringLockout", {"orderDuringLockout", {{"symbol", "S-1"}, {"value", "11"}}}},
    {"entryDuringLockout", {"entryDuringLockout", {{"symbol", "S-1"}, {"value", "11"}}}},
    {"lossLimitReached", {"lossLimitReached", {{"result", "-16"}, {"limit", "12"}}}},
    {"lockedUntil", {"lockedUntil", {{"until", "2026-03-14T20:30:00.000Z"}}}},
    {"lockoutEnded", {"lockoutEnded", {}}},
};

// The same two clauses go through five languages whose word order and punctuation differ. English,
// Russian and German join them with a spaced dash, Chinese with a double dash and Japanese with a
// full stop, so neither the order of the amounts nor the join can be fixed outside the language's
// own strings.
TEST(ExplanationText, SaysTheEngineSentenceInTheInterfaceLanguage) {
    const std::map<QString, QString> expected = {
        {u"en"_qs, u"BTCUSDT order for "_qs + k1500 + u" is over the entry limit of "_qs + k1000 +
                       u" — cancelling the order ("_qs + kBtc + u")"_qs},
        {u"ru"_qs, u"Ордер BTCUSDT на "_qs + k1500 + u" больше лимита входа "_qs + k1000 +
                       u" — снимаю ордер ("_qs + kBtc + u")"_qs},
        {u"de"_qs, u"Order BTCUSDT im Wert von "_qs + k1500 +
                       u" liegt über dem Einstiegslimit von "_qs + k1000 +
                       u" — die Order wird storniert ("_qs + kBtc + u")"_qs},
        {u"ja"_qs, u"BTCUSDT の "_qs + k1500 + u" の注文がエントリー上限 "_qs + k1000 +
                       u" を超えています。注文を取り消します（"_qs + kBtc + u"）"_qs},
        {u"zh"_qs, u"BTCUSDT 的 "_qs + k1500 + u" 订单超出单次开仓限额 "_qs + k1000 +
                       u"——撤销订单（"_qs + kBtc + u"）"_qs},
    };
    for (const auto& [code, text] : expected) {
        // An optional without a value compares unequal to any text, so a language that cannot say
        // the sentence fails here without being dereferenced.
        EXPECT_EQ(explanationText(lookupL(code), kCancel), text) << code.toStdString();
    }
}

// A third clause follows the two of kCancel. Only the two ends of the Hindi sentence are compared:
// the start shows that the first clause is still there with its amount, the end that the reason
// follows the translated word for failure unchanged, brackets and code included.
TEST(ExplanationText, AddsHowTheActionEndedAndKeepsForeignReasonsAsWritten) {
    Explanation failed = kCancel;
    failed.push_back({"outcomeFailed", {{"reason", "order not exists (retCode 110001)"}}});
    const std::optional<QString> hi = explanationText(lookupL(u"hi"), failed);
    // Stops the test before the optional is dereferenced below.
    ASSERT_TRUE(hi);
    EXPECT_TRUE(hi->endsWith(u"विफल: order not exists (retCode 110001)"_qs)) << hi->toStdString();
    EXPECT_TRUE(hi->startsWith(u"BTCUSDT का "_qs + k1500)) << hi->toStdString();
}

// What the program adds to an error (a refused key's advice, the keychain's preamble) is
// said in the interface language; the exchange's and the system's own words stay as written.
TEST(ExplanationText, TheProgramsOwnPartOfAnErrorFollowsTheInterfaceLanguage) {
    // The program's advice after the dash is stored in Russian whatever the interface language is.
    // The expected texts replace just that part and leave the English words before it alone.
    const std::string refused =
        "API key is invalid. (retCode 10003) — проверьте API-ключ и его права";
    // Here the program's part comes first and the foreign words follow the colon, so the
    // translation has to work at the start of an error as well as at its end.
    const std::string locked =
        "Системное хранилище ключей недоступно: Cannot get secret of a locked object";
    // Each row wraps one stored error in a connectFailed clause. The Russian rows expect the
    // stored words back as they are, and the "timeout" row, which holds nothing of the program's
    // own, must pass through untranslated.
    const struct {
        const char* code;
        std::string error;
        QString expected;
    } cases[] = {
        {"en", refused,
         u"Could not connect: API key is invalid. (retCode 10003) — check the API key and its permissions"_qs},
        {"de", refused,
         u"Verbindung fehlgeschlagen: API key is invalid. (retCode 10003) — prüfen Sie den API-Schlüssel und seine Berechtigungen"_qs},
        {"ru", refused,
         u"Подключение не удалось: API key is invalid. (retCode 10003) — проверьте API-ключ и его права"_qs},
        {"en", locked,
         u"Could not connect: The system keychain is unavailable: Cannot get secret of a locked object"_qs},
        {"ru", locked,
         u"Подключение не удалось: Системное хранилище ключей недоступно: Cannot get secret of a locked object"_qs},
        {"en", "timeout", u"Could not connect: timeout"_qs},
    };
    for (const auto& c : cases) {
        const Explanation failed = {{"connectFailed", {{"error", c.error}}}};
        EXPECT_EQ(explanationText(lookupL(QString::fromLatin1(c.code)), failed), c.expected)
            << c.code << " " << c.error;
    }
    // Without a journalled explanation the error alone is shown, translated the same way.
    EXPECT_EQ(
        programErrorText(lookupL(u"fr"_qs), QString::fromStdString(locked)),
        u"Le trousseau du système n’est pas disponible : Cannot get secret of a locked object"_qs);
}

// Each broken copy must give no value at all, not an empty or partial sentence, because the caller
// tells by the missing value that it should show the stored one.
TEST(ExplanationText, WithoutAUsableExplanationTheCallerKeepsTheStoredSentence) {
    const L& en = lookupL(u"en");
    EXPECT_FALSE(explanationText(en, {}));
    Explanation unknown = kCancel;
    // The unknown id comes after two clauses that can be said, so the sentence is refused even
    // when the trouble is in its last part.
    unknown.push_back({"somethingNew", {}});
    EXPECT_FALSE(explanationText(en, unknown)) << "one clause it cannot say spoils the sentence";
    Explanation missing = kCancel;
    // "limit" is the last argument of the first clause; reordering the arguments in kCancel would
    // make this drop a different one.
    missing[0].args.pop_back();
    EXPECT_FALSE(explanationText(en, missing)) << "no limit";
    Explanation noAsset = kCancel;
    // "asset" is the first argument of cancelOrder, so "open" stays behind as a number with no
    // unit to show.
    noAsset[1].args.erase(noAsset[1].args.begin());
    EXPECT_FALSE(explanationText(en, noAsset)) << "a quantity without its asset";
    Explanation notANumber = kCancel;
    // Index 1 is "value". A comma as a group separator does not count as a number here, even
    // though a person could read it.
    notANumber[0].args[1].second = "1,500";
    EXPECT_FALSE(explanationText(en, notANumber));
}

// Runs the whole clause table through each language in appLanguages(), one clause at a time, so a
// failure names the language and the clause. A clause added to kEveryClause is covered without
// further code as long as its argument names are known to the sorting below.
TEST(ExplanationText, EveryClauseIsSaidInEveryLanguageWithAllItsArguments) {
    for (const AppLanguage& language : appLanguages()) {
        const L& l = lookupL(language.code);
        for (const auto& [id, part] : kEveryClause) {
            const std::optional<QString> text = explanationText(l, {part});
            // A missing text ends the whole test, since the checks after it read the optional. It
            // also means that cancelOrder is known to be sayable in this language when the join is
            // checked after the loop.
            ASSERT_TRUE(text) << language.code.toStdString() << " " << id;
            // A percent sign left in the text would be a placeholder such as %1 that no argument
            // has filled.
            EXPECT_FALSE(text->contains(u'%')) << text->toStdString();
            for (const auto& [name, value] : part.args) {
                // The asset is skipped because it can appear more than once: cancelUnfilledRest
                // shows it beside both "filled" and "open", which would break the count of one.
                if (name == "asset" || name == "until") {
                    continue;  // a moment is shown as a local time of day, checked below
                }
                // Amounts come out with two decimals and the unit, quantities with the asset.
                const bool money = name == "value" || name == "resulting" || name == "result" ||
                                   name.ends_with("imit") || name == "entryLimit" ||
                                   name == "positionLimit";
                // A name that is neither money nor a quantity, such as "symbol", "reason" or
                // "error", is expected in the text exactly as given.
                const bool quantity = name == "minLot" || name == "open" || name == "filled" ||
                                      name == "newQty" || name == "qty";
                // Money "11" is looked for as "11.00 USDT" and quantity "0.8" as "0.8 A-1". Since
                // ".00" is simply appended, the money values in kEveryClause must be whole numbers
                // below 1000; "1500" would be shown with a group separator and not be found.
                const QString shown = money ? QString::fromStdString(value) + u".00\u00A0USDT"_qs
                                      : quantity ? QString::fromStdString(value) + u"\u00A0A-1"_qs
                                                 : QString::fromStdString(value);
                // Exactly one occurrence is required, so an argument that is left out or said
                // twice fails. For this to hold, no two arguments of a clause may share the same
                // shown text.
                EXPECT_EQ(text->count(shown), 1) << language.code.toStdString() << " " << id << " "
                                                 << name << ": " << text->toStdString();
            }
        }
        // Two clauses are joined by the language's own join.
        const std::optional<QString> joined =
            explanationText(l, {kEveryClause.at("cancelOrder"), kEveryClause.at("outcomeStopped")});
        ASSERT_TRUE(joined);
        // outcomeStopped has no arguments, so its text can be taken straight from the language
        // table, while the first clause is built by a separate call.
        EXPECT_EQ(*joined, l.explainJoin(*explanationText(l, {kEveryClause.at("cancelOrder")}),
                                         l.explainOutcomeStopped()));
    }
}

// How a value is written depends on the field it belongs to: "25000" for maxPositionValue becomes
// an amount, "off" for protection a word, and "5m" for delay a number of minutes.
TEST(ExplanationText, DelayedChangesNameTheSettingAndItsValuesInEveryLanguage) {
    const ExplanationPart scheduled{"changeScheduled",
                                    {{"field", "maxPositionValue"},
                                     {"to", "25000"},
                                     {"from", "10000"},
                                     {"dueAt", "2026-12-18T13:32:00Z"}}};
    const ExplanationPart applied{"changeApplied", {{"field", "protection"}, {"to", "off"}}};
    const ExplanationPart cancelled{"changeCancelled", {{"field", "delay"}, {"to", "5m"}}};
    // Built with the same formatter in the zone of the machine, so the test does not depend on
    // where it runs.
    const QString due = formatDateTime(*parseUtc("2026-12-18T13:32:00Z"));
    // The full English sentence fixes the order: the old value stands before the new one, although
    // "to" comes before "from" in the arguments.
    EXPECT_EQ(
        explanationText(lookupL(u"en"), {scheduled}),
        u"Max position value: 10\u202F000.00\u00A0USDT \u2192 25\u202F000.00\u00A0USDT at "_qs +
            due + u", after the delay you chose"_qs);
    for (const AppLanguage& language : appLanguages()) {
        const L& l = lookupL(language.code);
        const std::string code = language.code.toStdString();
        const std::optional<QString> first = explanationText(l, {scheduled});
        ASSERT_TRUE(first) << code;
        EXPECT_TRUE(first->contains(l.maxPositionValue())) << code;
        // The unit comes from the language table here, not from a fixed "USDT".
        EXPECT_TRUE(first->contains(u"25\u202F000.00\u00A0"_qs + l.usdt())) << code;
        EXPECT_TRUE(first->contains(due)) << code;
        const std::optional<QString> second = explanationText(l, {applied});
        ASSERT_TRUE(second) << code;
        EXPECT_TRUE(second->contains(l.protectionTitle())) << code;
        EXPECT_TRUE(second->contains(l.changeValueOff())) << code;
        const std::optional<QString> third = explanationText(l, {cancelled});
        ASSERT_TRUE(third) << code;
        // The stored "5m" has to be read as the number 5 and written again in the language's short
        // form for minutes.
        EXPECT_TRUE(third->contains(l.minutesShort(5))) << code;
        EXPECT_TRUE(third->contains(l.changeFieldDelay())) << code;
    }
    ExplanationPart unknownField = applied;
    // Index 0 is "field". A setting without a name in the language leaves the clause unsaid, so
    // the raw id is not shown.
    unknownField.args[0].second = "colour";
    EXPECT_FALSE(explanationText(lookupL(u"en"), {unknownField}));
    ExplanationPart badTime = scheduled;
    // Index 3 is "dueAt"; a moment that cannot be parsed refuses the clause even though the field
    // and both values are good.
    badTime.args[3].second = "soon";
    EXPECT_FALSE(explanationText(lookupL(u"en"), {badTime}));
}

// The end of a lockout is told in the trader's own time zone: 20:30 UTC is 02:00 in India.
TEST(ExplanationText, ALockoutsEndIsALocalTimeOfDay) {
    // qgetenv gives a null array when TZ is not set and an empty one when it is set to nothing;
    // the restore below relies on that difference.
    const QByteArray zone = qgetenv("TZ");
    qputenv("TZ", "Asia/Kolkata");
    // Makes the C library read TZ again; changing the variable alone need not affect a zone it has
    // already loaded.
    tzset();
    const std::optional<QString> text =
        explanationText(lookupL(u"en"_qs), {kEveryClause.at("lockedUntil")});
    // The zone is restored before the first assertion, because a failed ASSERT_TRUE returns from
    // the test at once and would leave later tests in this process on Indian time.
    if (zone.isNull()) {
        qunsetenv("TZ");
    } else {
        qputenv("TZ", zone);
    }
    tzset();
    ASSERT_TRUE(text);
    // 20:30 plus 5:30 passes midnight, and the clause shows only the time of day, without the new
    // date.
    EXPECT_EQ(*text, u"no position may be opened or enlarged until 02:00"_qs);
    // An unreadable moment spoils the clause, as any malformed argument does.
    EXPECT_FALSE(explanationText(lookupL(u"en"_qs), {{"lockedUntil", {{"until", "soon"}}}}));
}

}  // namespace
}  // namespace kestrand::ui
