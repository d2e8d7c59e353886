/*
 * Checks both directions between numbers and screen text: formatters that turn decimals, ratios
 * and moments into labels, and the parsing and filtering of a limit typed by the user. Most tests
 * run a table of inputs against expected strings, with g and dec keeping those tables readable and
 * exact. For typed limits there are two stages: the filter and the validator judge each edit of
 * the field, and parseLimitInput then decides whether the finished text is a usable limit. The
 * time tests run in a fixture that fixes the local zone.
 */
#include "ui/format/formatters.h"

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <ctime>
#include <limits>

#include <gtest/gtest.h>

#include "qstring_printer.h"
#include "support/scoped_time_zone.h"
#include "ui/format/limit_input_validator.h"

namespace kestrand::ui {
namespace {

// The thin space that separates digit groups on screen.
QString g(const char* text) {
    QString s = QString::fromUtf8(text);
    s.replace(u'_', QChar(kThinSpace));
    return s;
}

// Decimals are built from text so that the cases stay exact. As a double, 1.005 is slightly less
// than written and could not test a rounding tie.
Decimal dec(const char* text) {
    return Decimal::fromString(text);
}

struct MoneyCase {
    const char* value;
    const char* expected;  // '_' marks a thin space
};

// Ties round away from zero, so 0.005 gives 0.01 and -0.005 gives -0.01. Grouping follows
// rounding, as 999.995 becoming 1 000.00 shows, and a value that rounds to zero loses its minus
// sign. The longest case has more digits than a double can hold.
TEST(FormatMoney, GroupsWithThinSpacesAndKeepsTwoDecimals) {
    const MoneyCase cases[] = {
        {"1234567.891", "1_234_567.89"},
        {"0", "0.00"},
        {"-5", "-5.00"},
        {"12345.6", "12_345.60"},
        {"100", "100.00"},
        {"123456", "123_456.00"},
        {"-1234.5", "-1_234.50"},
        {"999.995", "1_000.00"},
        {"0.005", "0.01"},
        {"-0.005", "-0.01"},
        {"1.005", "1.01"},
        {"-0.001", "0.00"},
        {"12345678901234567890.12", "12_345_678_901_234_567_890.12"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(formatMoney(dec(c.value)), g(c.expected)) << c.value;
    }
    EXPECT_FALSE(formatMoney(dec("1234567")).contains(u','));
}

// Quantities are neither rounded nor grouped, and an exponent is written out: 1e-7 becomes
// 0.0000001.
TEST(FormatQty, ExactDigitsWithoutTrailingZeros) {
    const std::pair<const char*, const char*> cases[] = {
        {"100", "100"},        {"0.0100", "0.01"}, {"3", "3"}, {"1.500", "1.5"},
        {"2.000", "2"},        {"-0.5", "-0.5"},   {"0", "0"}, {"1234567.25", "1234567.25"},
        {"1e-7", "0.0000001"},
    };
    for (const auto& [value, expected] : cases) {
        EXPECT_EQ(formatQty(dec(value)), QString::fromLatin1(expected)) << value;
    }
}

// Rounding and grouping match formatMoney; the addition is a plus sign on positive values.
TEST(FormatSigned, SignOnlyForNonZero) {
    EXPECT_EQ(formatSigned(dec("0")), "0.00");
    EXPECT_EQ(formatSigned(dec("-12.5")), "-12.50");
    EXPECT_EQ(formatSigned(dec("7")), "+7.00");
    EXPECT_EQ(formatSigned(dec("1234.5")), g("+1_234.50"));
    EXPECT_EQ(formatSigned(dec("-98765.432")), g("-98_765.43"));
}

// The ratio itself picks the form, before rounding: 0.9996 is below 1 and keeps its decimal as
// "100.0%", while 1.0 gives "100%".
TEST(FormatPercent, OneDecimalBelowHundredNoneFromHundred) {
    const std::pair<double, const char*> cases[] = {
        {0.4567, "45.7%"}, {0.9996, "100.0%"}, {1.0, "100%"}, {1.234, "123%"},
        {0.0, "0.0%"},     {0.05, "5.0%"},     {2.5, "250%"}, {0.999, "99.9%"},
    };
    for (const auto& [ratio, expected] : cases) {
        EXPECT_EQ(formatPercent(ratio), QString::fromLatin1(expected)) << ratio;
    }
    // Not a number still yields a label, so a ratio without a meaning does not show up as a
    // figure.
    EXPECT_EQ(formatPercent(std::nan("")), "NaN%");
}

TEST(FormatLeverage, XBeforeExactValue) {
    EXPECT_EQ(formatLeverage(dec("10")), "x10");
    EXPECT_EQ(formatLeverage(dec("12.50")), "x12.5");
}

// Local time is fixed for these tests to a zone half an hour off the hour, so a wrong
// conversion (UTC, or whole-hour rounding) shows.
class FormatTimeTest : public ::testing::Test {
private:
    // In a POSIX zone string the sign is reversed: "-5:30" means five and a half hours ahead of
    // UTC. The test framework builds a new fixture for each test, so this object lives as long as
    // one test.
    test::ScopedTimeZone _zone{"XST-5:30"};
};

TEST_F(FormatTimeTest, LocalDayMonthYearAnd24HourClock) {
    // 2026-03-05 23:45:09.750 UTC is 2026-03-06 05:15:09 at +05:30.
    const QDateTime utc(QDate(2026, 3, 5), QTime(23, 45, 9, 750), Qt::UTC);
    // The UTC day is still the 5th; the shift to local time moves the date on as well as the
    // clock.
    EXPECT_EQ(formatDate(utc), "06.03.2026");
    EXPECT_EQ(formatTime(utc), "05:15:09");
    EXPECT_EQ(formatDateTime(utc), "06.03.2026 05:15:09");

    // The moment is 750.999 milliseconds into its second and must still show :09, so fractions are
    // cut off and not rounded up.
    const Timestamp ts{std::chrono::microseconds(utc.toMSecsSinceEpoch() * 1000 + 999)};
    EXPECT_EQ(formatDate(ts), "06.03.2026");
    EXPECT_EQ(formatTime(ts), "05:15:09");
    EXPECT_EQ(formatDateTime(ts), "06.03.2026 05:15:09");

    // Afternoon hours stay on the 24-hour clock.
    const QDateTime afternoon(QDate(2026, 12, 31), QTime(10, 0, 0), Qt::UTC);
    EXPECT_EQ(formatDateTime(afternoon), "31.12.2026 15:30:00");

    // A microsecond before the epoch belongs to the previous second.
    EXPECT_EQ(formatDateTime(Timestamp{std::chrono::microseconds(-1)}), "01.01.1970 05:29:59");
}

TEST(DisplayLabel, CollapsesWhitespaceRunsAndTrims) {
    EXPECT_EQ(displayLabel(u"  Main\t\taccount  two \n"), "Main account two");
    EXPECT_EQ(displayLabel(u"Bybit"), "Bybit");
    EXPECT_EQ(displayLabel(u""), "");
    EXPECT_EQ(displayLabel(u" \t "), "");
}

// No limit gives an empty field, and a limit is written without group separators, so the text can
// be edited and parsed again.
TEST(LimitToInput, EmptyForNoneElseExactDigits) {
    EXPECT_EQ(limitToInput(std::nullopt), "");
    EXPECT_EQ(limitToInput(dec("2500.00")), "2500");
    EXPECT_EQ(limitToInput(dec("0.50")), "0.5");
}

// A comma or a point may be the decimal separator, and spaces, including no-break and thin ones,
// are dropped as grouping. "1,000.5" has both separators and is refused rather than guessed at.
// Zero is not a limit, and digits outside ASCII are not accepted. A null expectation marks a
// refusal.
TEST(ParseLimitInput, AcceptsOnlyPositiveDecimals) {
    const std::pair<const char16_t*, const char*> cases[] = {
        {u"1 000,5", "1000.5"},
        {u"2500", "2500"},
        {u"0,25", "0.25"},
        {u" 12.5 ", "12.5"},
        {u"5.", "5"},
        {u".5", "0.5"},
        {u"1\u00a0000", "1000"},
        {u"1\u2009000.75", "1000.75"},
        {u"007", "7"},
        {u"1,000.5", nullptr},
        {u"1.000.5", nullptr},
        {u"0", nullptr},
        {u"0.000", nullptr},
        {u"-5", nullptr},
        {u"", nullptr},
        {u"   ", nullptr},
        {u".", nullptr},
        {u",", nullptr},
        {u"abc", nullptr},
        {u"12abc", nullptr},
        {u"\u0661\u0662", nullptr},
    };
    for (const auto& [text, expected] : cases) {
        const auto parsed = parseLimitInput(QStringView(text));
        if (expected) {
            ASSERT_TRUE(parsed.has_value()) << QString::fromUtf16(text).toStdString();
            EXPECT_EQ(*parsed, dec(expected)) << QString::fromUtf16(text).toStdString();
        } else {
            EXPECT_FALSE(parsed.has_value()) << QString::fromUtf16(text).toStdString();
        }
    }
}

// Stray characters are dropped, but a second separator refuses the whole edit, even with a letter
// between the two as in "1.x.2". A lone "," passes here although parseLimitInput refuses it, since
// more digits may follow while typing.
TEST(LimitInputFilter, KeepsDigitsAndRejectsASecondSeparator) {
    const std::pair<const char*, const char*> cases[] = {
        {"1000", "1000"},     {"1000.5", "1000.5"}, {"1000,5", "1000,5"}, {"", ""},
        {",", ","},           {"12a3", "123"},      {"1 000", "1000"},    {"-5", "5"},
        {"1000.5.", nullptr}, {"1,5,", nullptr},    {"1.5,2", nullptr},   {"..", nullptr},
        {"1.x.2", nullptr},
    };
    for (const auto& [proposed, expected] : cases) {
        const auto result = filterLimitEdit(QString::fromLatin1(proposed));
        if (expected) {
            EXPECT_EQ(result, std::optional<QString>(QString::fromLatin1(expected))) << proposed;
        } else {
            EXPECT_FALSE(result.has_value()) << proposed;
        }
    }
    EXPECT_TRUE(singleSeparatorAccepts(u"12.5"));
    // A comma and a point count together, so mixing them makes two separators.
    EXPECT_FALSE(singleSeparatorAccepts(u"1,2.5"));
}

TEST(LimitInputValidator, RejectedEditKeepsTextAcceptedEditIsFiltered) {
    LimitInputValidator validator;

    // A second separator: the edit is refused, so the field keeps its previous text.
    QString text = QStringLiteral("12.5,");
    int pos = 5;
    EXPECT_EQ(validator.validate(text, pos), QValidator::Invalid);

    // A pasted stray character is dropped and the cursor moves with the kept text.
    text = QStringLiteral("1a2.5");
    pos = 3;
    EXPECT_EQ(validator.validate(text, pos), QValidator::Acceptable);
    EXPECT_EQ(text, "12.5");
    // The cursor stood after the "2" at position 3; one character before it was dropped, so it
    // moves to 2 and stays after the same digit.
    EXPECT_EQ(pos, 2);

    text = QStringLiteral("");
    pos = 0;
    // An empty field is acceptable, which lets the user clear a limit.
    EXPECT_EQ(validator.validate(text, pos), QValidator::Acceptable);
}

}  // namespace
}  // namespace kestrand::ui
