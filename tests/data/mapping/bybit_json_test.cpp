/*
 * Checks how single members are read out of parsed exchange JSON as text, integers, decimals,
 * booleans and lists, and that the readers fall back instead of throwing. Most tests run a table
 * in which each row holds the JSON text of one value; withV wraps it as member "v" and the reader
 * under test is asked for "v". Fallbacks are picked so that they can be told from a value really
 * read, or a second check settles the doubt. NaN and infinity cannot be written in JSON text, so
 * those values are assigned to the object directly. The last test runs the readers over one object
 * full of awkward values.
 */
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "data/bybit/mapping/bybit_json.h"
#include "support/decimal_text.h"

using kestrand::BybitJson;
using kestrand::Decimal;
using Json = nlohmann::ordered_json;

namespace {

using kestrand::test::d;

// {"v": <value>} from JSON text.
Json withV(const char* valueJson) {
    // The argument is JSON text, so a string value must bring its own quotes: "2" makes a number,
    // R"("2")" makes a string.
    return Json::parse(std::string(R"({"v":)") + valueJson + "}");
}

TEST(BybitJson, StrReadsTextAndTheTextFormOfOtherValues) {
    struct Case {
        const char* value;
        std::string expected;
    };
    // Empty text and null count as absent and give the fallback, while false is a value and reads
    // as "false". Objects come back as compact JSON.
    const Case cases[] = {
        {R"("BTCUSDT")", "BTCUSDT"},
        {R"("")", "fb"},
        {"null", "fb"},
        {"12345", "12345"},
        {"-7", "-7"},
        {"0.1", "0.1"},
        {"true", "true"},
        {"false", "false"},
        {R"({"a":1})", R"({"a":1})"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(BybitJson::str(withV(c.value), "v", "fb"), c.expected) << c.value;
    }
    EXPECT_EQ(BybitJson::str(Json::parse(R"({"w":"x"})"), "v", "fb"), "fb");
    // Without a third argument the fallback is empty text.
    EXPECT_EQ(BybitJson::str(Json::parse(R"({"w":"x"})"), "v"), "");
    // A value that is not an object has no members.
    EXPECT_EQ(BybitJson::str(Json::parse(R"(["v"])"), "v", "fb"), "fb");
    // A bare JSON string "v" is not mistaken for an object with a key "v".
    EXPECT_EQ(BybitJson::str(Json("v"), "v", "fb"), "fb");
}

TEST(BybitJson, IntegerTruncatesNumbersAndParsesOnlyWholeText) {
    constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();
    constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
    struct Case {
        const char* value;
        std::int64_t expected;
    };
    // 7 is the fallback, and no row holds it as a real value, so a 7 means the input was refused.
    // Numbers lose their fraction toward zero (-2.9 gives -2), but text must be a whole integer
    // apart from outer spaces and one sign, so "2.5" and "1e3" are refused. The limits are tested
    // on both sides: 9223372036854775807 is read, and 9223372036854775808 as text is not.
    const Case cases[] = {
        {"2", 2},
        {R"("2")", 2},
        {R"("  2 ")", 2},
        {R"("+3")", 3},
        {R"("-3")", -3},
        {"2.9", 2},
        {"-2.9", -2},
        {R"("2.5")", 7},
        {R"("")", 7},
        {R"("   ")", 7},
        {R"("abc")", 7},
        {R"("1e3")", 7},
        {R"("+-1")", 7},
        {R"("-")", 7},
        {R"("0x10")", 7},
        {"true", 7},
        {"null", 7},
        {R"({"a":1})", 7},
        {"[1]", 7},
        {"9223372036854775807", kMax},
        {"-9223372036854775808", kMin},
        {R"("-9223372036854775808")", kMin},
        {R"("9223372036854775807")", kMax},
        // Out of range: the exchange never sends such indices, so they read as unknown.
        {"18446744073709551615", 7},
        {R"("9223372036854775808")", 7},
        {R"("-9223372036854775809")", 7},
        {R"("99999999999999999999999")", 7},
        {"1e30", 7},
        {"-1e30", 7},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(BybitJson::integer(withV(c.value), "v", 7), c.expected) << c.value;
    }
    EXPECT_EQ(BybitJson::integer(Json::object(), "v"), 0);

    Json nan = Json::object();
    nan["v"] = std::nan("");
    EXPECT_EQ(BybitJson::integer(nan, "v", 7), 7);
    // Infinity, like NaN, has no integer value; converting it without a check would be undefined
    // behaviour in C++.
    nan["v"] = std::numeric_limits<double>::infinity();
    EXPECT_EQ(BybitJson::integer(nan, "v", 7), 7);
}

TEST(BybitJson, DecimalsAreExactFromTextAndFromNumbers) {
    struct Case {
        const char* value;
        std::optional<Decimal> expected;
    };
    // A JSON 0.1 is held as a binary double, yet must give exactly 0.1, which works by way of the
    // shortest text that reads back as the same double. Text keeps all its digits, as the 51-digit
    // row shows. Negative zero equals plain zero, and a decimal comma, NaN, Infinity or an
    // excessive exponent gives no value.
    const Case cases[] = {
        {R"(" 1.50 ")", d("1.5")},
        {R"("30000.1")", d("30000.1")},
        {R"("-0.0")", d("0")},
        {R"("1e5")", d("100000")},
        {R"("1.2E-3")", d("0.0012")},
        {"0.1", d("0.1")},
        {"0.3", d("0.3")},
        {"1e21", d("1000000000000000000000")},
        {"1e-7", d("0.0000001")},
        {"-0.0", d("0")},
        {"18446744073709551615", d("18446744073709551615")},
        {"-9223372036854775808", d("-9223372036854775808")},
        // Too long for a 64-bit integer: read as a double, kept at its shortest text.
        {"123456789012345678901234567890", d("123456789012345680000000000000")},
        {R"("123456789012345678901234567890.000000000000000000001")",
         d("123456789012345678901234567890.000000000000000000001")},
        {R"("abc")", std::nullopt},
        {R"("")", std::nullopt},
        {R"("  ")", std::nullopt},
        {R"("1,5")", std::nullopt},
        {R"("NaN")", std::nullopt},
        {R"("Infinity")", std::nullopt},
        {R"("1e999999")", std::nullopt},
        {"true", std::nullopt},
        {"null", std::nullopt},
        {"[1]", std::nullopt},
        {R"({"a":"1"})", std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(BybitJson::decOrNull(withV(c.value), "v"), c.expected) << c.value;
    }

    // The text rows above cover "NaN" as a string; here the number itself is NaN, then negative
    // infinity.
    Json special = Json::object();
    special["v"] = std::nan("");
    EXPECT_EQ(BybitJson::decOrNull(special, "v"), std::nullopt);
    special["v"] = -std::numeric_limits<double>::infinity();
    EXPECT_EQ(BybitJson::decOrNull(special, "v"), std::nullopt);
}

TEST(BybitJson, DecFallsBackAndDecAnyTakesTheFirstPresentKey) {
    EXPECT_EQ(BybitJson::dec(withV(R"("abc")"), "v"), Decimal(0));
    // Unreadable text is treated like a missing key: both give the fallback, which is 0 unless one
    // is passed.
    EXPECT_EQ(BybitJson::dec(withV(R"("abc")"), "v", Decimal(1)), Decimal(1));
    EXPECT_EQ(BybitJson::dec(withV(R"("2.5")"), "v", Decimal(1)), d("2.5"));
    EXPECT_EQ(BybitJson::dec(Json::object(), "v", Decimal(1)), Decimal(1));

    // A key counts only if its value reads as a decimal. In the first call below "a" is empty and
    // "b" is not a number, so both are skipped and "e" gives 5.
    const Json m = Json::parse(R"({"a":"", "b":"nope", "c":"0", "e":"5"})");
    EXPECT_EQ(BybitJson::decAny(m, {"a", "b", "e"}), Decimal(5));
    // Zero is a value, not an absence.
    EXPECT_EQ(BybitJson::decAny(m, {"a", "c", "e"}), Decimal(0));
    EXPECT_EQ(BybitJson::decAny(m, {"x", "a"}), Decimal(0));
    EXPECT_EQ(BybitJson::decAny(m, {"x", "a"}, Decimal(9)), Decimal(9));
    // With no keys to try, the fallback is the answer.
    EXPECT_EQ(BybitJson::decAny(m, {}, Decimal(9)), Decimal(9));
}

TEST(BybitJson, BooleanAcceptsTrueAndOneInAnyCase) {
    struct Case {
        const char* value;
        bool expected;  // with fallback true, so a fallback shows as true
    };
    // Only empty text and null take the fallback here. Other values that are not true or 1 read as
    // false even though the fallback is true, among them "yes", 2 and an object.
    const Case cases[] = {
        {"true", true},   {"false", false},      {R"("True")", true}, {R"("TRUE")", true},
        {R"("1")", true}, {"1", true},           {"0", false},        {R"("0")", false},
        {R"("")", true},  {"null", true},        {R"("yes")", false}, {R"("false")", false},
        {"2", false},     {R"({"a":1})", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(BybitJson::boolean(withV(c.value), "v", true), c.expected) << c.value;
    }
    EXPECT_FALSE(BybitJson::boolean(Json::object(), "v"));
    // Settles the empty text row above: with the default fallback it reads as false, so the true
    // there came from the fallback.
    EXPECT_FALSE(BybitJson::boolean(withV(R"("")"), "v"));
}

TEST(BybitJson, AsListKeepsOnlyObjectsInOrder) {
    const auto list =
        BybitJson::asList(Json::parse(R"([1, {"a":1}, "x", null, [], {"b":2}, true])"));
    // Must be an ASSERT: with fewer than two elements the indexing below would be out of bounds.
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].dump(), R"({"a":1})");
    EXPECT_EQ(list[1].dump(), R"({"b":2})");
    // An object is not a list, even if its members are objects.
    EXPECT_TRUE(BybitJson::asList(Json::parse(R"({"a":{}})")).empty());
    // This is a JSON string whose content looks like an array; it must not be parsed a second
    // time.
    EXPECT_TRUE(BybitJson::asList(Json("[{}]")).empty());
    EXPECT_TRUE(BybitJson::asList(Json()).empty());
}

// Values that make a naive nlohmann reader throw: invalid UTF-8 (dump throws by
// default), binary values, out-of-range numbers, NaN.
TEST(BybitJson, NoReaderThrowsOnHostileValues) {
    Json hostile = Json::object();
    // The bytes 0xff and 0xfe never occur in valid UTF-8. The nested 0xc3 starts a two-byte
    // sequence that is never completed.
    hostile["badUtf8"] = std::string("\xff\xfe\x41");
    hostile["nestedBadUtf8"] = Json::object({{"k", std::string("\xc3")}});
    hostile["binary"] = Json::binary({1, 2, 3});
    hostile["nan"] = std::nan("");
    hostile["inf"] = std::numeric_limits<double>::infinity();
    hostile["huge"] = std::numeric_limits<std::uint64_t>::max();
    hostile["tiny"] = std::numeric_limits<double>::denorm_min();
    hostile["max"] = std::numeric_limits<double>::max();
    hostile["deep"] = Json::parse(R"([[[[{"a":[null]}]]]])");

    // Each value goes through every reader, whatever its type. asList takes the value itself, the
    // others look it up by key.
    for (const auto& [key, value] : hostile.items()) {
        SCOPED_TRACE(key);
        EXPECT_NO_THROW(BybitJson::str(hostile, key));
        EXPECT_NO_THROW(BybitJson::integer(hostile, key));
        EXPECT_NO_THROW(BybitJson::decOrNull(hostile, key));
        EXPECT_NO_THROW(BybitJson::boolean(hostile, key));
        EXPECT_NO_THROW(BybitJson::asList(value));
    }
    // A string member is returned byte for byte, with no UTF-8 check or replacement.
    EXPECT_EQ(BybitJson::str(hostile, "badUtf8"), std::string("\xff\xfe\x41"));
    // An object has to be turned into JSON text, where the bad byte matters. The default fallback
    // is empty, so a result that is not empty shows that text was produced.
    EXPECT_FALSE(BybitJson::str(hostile, "nestedBadUtf8").empty());
    EXPECT_EQ(BybitJson::decOrNull(hostile, "huge"), d("18446744073709551615"));
    // The smallest and largest doubles survive as decimals through their shortest text, so
    // exponents of -324 and 308 must stay within what a decimal accepts.
    EXPECT_EQ(BybitJson::decOrNull(hostile, "tiny"), d("5e-324"));
    EXPECT_EQ(BybitJson::decOrNull(hostile, "max"), d("1.7976931348623157e308"));
    // Finite but far beyond 64 bits, so the fallback 3 comes back.
    EXPECT_EQ(BybitJson::integer(hostile, "max", 3), 3);
}

}  // namespace
