/*
 * Pins down how Decimal behaves as an exact decimal number: the text it accepts and writes, its
 * arithmetic, its rounding in several directions and its conversion to double. The tables for
 * parsing, division and rounding compare the resulting text, so a leftover trailing zero or a
 * signed zero fails too, which a comparison by value would miss. The tests share no state and can
 * run in any order.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "domain/decimal/decimal.h"
#include "support/decimal_text.h"

using kestrand::Decimal;

namespace {

using kestrand::test::d;

// Canonical text has no plus sign, exponent, padding zeros or bare point, and zero has no sign.
// The exponent just moves the point: 1.5e-3 becomes 0.0015 and -12.5E2 becomes -1250.
TEST(DecimalParse, AcceptsTheGrammarAndWritesCanonicalText) {
    struct Case {
        const char* in;
        const char* canonical;
    };
    const std::vector<Case> cases = {
        {"0", "0"},
        {"-0", "0"},
        {"+12", "12"},
        {"1.50", "1.5"},
        {"1500.500", "1500.5"},
        {"25000", "25000"},
        {"0.001", "0.001"},
        {"-0.00100", "-0.001"},
        {"1e3", "1000"},
        {"1E+3", "1000"},
        {"1.5e-3", "0.0015"},
        {"-12.5E2", "-1250"},
        {".5", "0.5"},
        {"5.", "5"},
        {"000123.4500", "123.45"},
        {"123456789012345678901234567890.123456789012345678901",
         "123456789012345678901234567890.123456789012345678901"},
        {"1e-40", "0.0000000000000000000000000000000000000001"},
    };
    for (const auto& c : cases) {
        const auto parsed = Decimal::parse(c.in);
        // ASSERT ends the test here, since the lines below dereference the optional.
        ASSERT_TRUE(parsed.has_value()) << c.in;
        EXPECT_EQ(parsed->toString(), c.canonical) << c.in;
        // The canonical text is itself accepted and means the same number.
        EXPECT_EQ(Decimal::fromString(parsed->toString()), *parsed) << c.in;
    }
}

// A mantissa needs at least one digit, and so does an exponent once e is written; spaces and
// commas are not skipped. The last entry is well formed, but its exponent is too large and it is
// refused like the rest. parse reports this with an empty optional, fromString by throwing.
TEST(DecimalParse, RejectsAnythingElse) {
    for (const char* bad :
         {"", " ", "-", "+", ".", "e5", "1e", "1e+", " 1", "1 ", "1,5", "0x10", "1.2.3", "abc",
          "NaN", "inf", "--1", "1e5.5", "1e99999999999999999999"}) {
        EXPECT_FALSE(Decimal::parse(bad).has_value()) << '"' << bad << '"';
    }
    EXPECT_THROW(Decimal::fromString("x"), std::invalid_argument);
}

TEST(DecimalArithmetic, IsExact) {
    EXPECT_EQ(d("0.1") + d("0.2"), d("0.3"));
    EXPECT_EQ(d("1.0"), Decimal(1));
    // Twenty places cancel against twenty zeros with nothing lost, and the product equals a
    // Decimal built from an integer.
    EXPECT_EQ(d("100000000000000000000") * d("0.00000000000000000001"), Decimal(1));
    EXPECT_EQ((d("-2.5") - d("0.75")).toString(), "-3.25");
    EXPECT_EQ((d("12345678901234567890.5") * d("2")).toString(), "24691357802469135781");
    EXPECT_LT(d("-0.001"), Decimal(0));
    EXPECT_GT(d("10.01"), d("10.009999999999999999999"));
    EXPECT_EQ(d("2.50") <=> d("2.5"), std::strong_ordering::equal);
}

// A quotient that does not end is cut after 18 places towards zero, not rounded: 2/3 ends in 6,
// and -2/3 has the same digits with a sign.
TEST(DecimalArithmetic, DividesExactlyWhenFiniteAndTruncatesOtherwise) {
    struct Case {
        const char* a;
        const char* b;
        const char* q;
    };
    const std::vector<Case> cases = {
        {"1", "4", "0.25"},
        {"1", "8", "0.125"},
        {"60000", "30000", "2"},
        {"1", "1024", "0.0009765625"},
        {"1", "3", "0.333333333333333333"},
        {"2", "3", "0.666666666666666666"},
        {"-2", "3", "-0.666666666666666666"},
        {"1", "-7", "-0.142857142857142857"},
        {"10", "0.3", "33.333333333333333333"},
        {"0", "7", "0"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ((d(c.a) / d(c.b)).toString(), c.q) << c.a << " / " << c.b;
    }
    EXPECT_THROW(d("1") / Decimal(0), std::domain_error);
}

// round does not pad: 1.5 at three places stays 1.5, where toFixed writes the missing zeros. A
// carry may lengthen the whole part, as 999.995 becomes 1000.
TEST(DecimalRounding, HalvesGoAwayFromZero) {
    struct Case {
        const char* in;
        int places;
        const char* out;
    };
    const std::vector<Case> cases = {
        {"12.345", 2, "12.35"}, {"-12.345", 2, "-12.35"}, {"0.005", 2, "0.01"},
        {"-0.005", 2, "-0.01"}, {"-0.004", 2, "0"},       {"2.5", 0, "3"},
        {"-2.5", 0, "-3"},      {"2.4999", 0, "2"},       {"1.5", 3, "1.5"},
        {"0.0105", 3, "0.011"}, {"999.995", 2, "1000"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(d(c.in).round(c.places).toString(), c.out) << c.in << " @" << c.places;
    }
    EXPECT_EQ(d("-0.004").toFixed(2), "0.00");
    EXPECT_EQ(d("999.5").toFixed(2), "999.50");
    EXPECT_EQ(d("-1500").toFixed(2), "-1500.00");
    EXPECT_EQ(d("0.05").toFixed(1), "0.1");
    EXPECT_EQ(d("7").toFixed(0), "7");
    EXPECT_EQ(d("0.001").toFixed(4), "0.0010");
    // truncate drops digits towards zero for both signs, so -1.99 gives -1.9, not -2.
    EXPECT_EQ(d("1.99").truncate(1).toString(), "1.9");
    EXPECT_EQ(d("-1.99").truncate(1).toString(), "-1.9");
}

// 0.0105 / 0.001 is 10.5, giving 10 and 11. For negatives the floor still goes down and the
// ceiling up: -1.5 gives -2 and -1.
TEST(DecimalRounding, FloorAndCeilingOfQuotients) {
    EXPECT_EQ(Decimal::floorQuotient(d("0.0105"), d("0.001")), Decimal(10));
    EXPECT_EQ(Decimal::ceilQuotient(d("0.0105"), d("0.001")), Decimal(11));
    EXPECT_EQ(Decimal::ceilQuotient(d("0.01"), d("0.001")), Decimal(10));
    EXPECT_EQ(Decimal::floorQuotient(d("-1.5"), Decimal(1)), Decimal(-2));
    EXPECT_EQ(Decimal::ceilQuotient(d("-1.5"), Decimal(1)), Decimal(-1));
    EXPECT_EQ(d("2.7").floor(), Decimal(2));
    EXPECT_EQ(d("2.1").ceil(), Decimal(3));
    EXPECT_THROW(Decimal::floorQuotient(Decimal(1), Decimal(0)), std::domain_error);
}

TEST(DecimalMisc, ScaleCountsTheCanonicalForm) {
    EXPECT_EQ(d("0.010").scale(), 2);
    EXPECT_EQ(d("10").scale(), 0);
    // A positive exponent does not make the scale negative.
    EXPECT_EQ(d("1e1").scale(), 0);
    EXPECT_EQ(d("-3.5").abs(), d("3.5"));
}

// Exchange text may name numbers beyond double; a display ratio must not throw on them:
// outside double's range it is just the nearest double.
TEST(DecimalMisc, ToDoubleGivesTheNearestDoubleAlsoOutsideItsRange) {
    const struct {
        const char* text;
        double expected;
    } cases[] = {
        {"0.25", 0.25},
        {"1e400", std::numeric_limits<double>::infinity()},
        {"-1e400", -std::numeric_limits<double>::infinity()},
        {"1e-400", 0.0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(d(c.text).toDouble(), c.expected) << c.text;
    }
}

}  // namespace
