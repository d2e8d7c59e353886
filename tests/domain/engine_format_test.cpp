/*
 * Checks the texts shown for money and quantities and the asset name taken from a symbol.
 * formatQtyWithAsset brings two of these together: the rounded quantity, a space, then the base
 * asset, as in 0.5 ETH. The grouped and trimZeros helpers are checked directly as well; they work
 * on finished text and do no rounding themselves.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "domain/decimal/decimal.h"
#include "domain/engine/engine_format.h"
#include "support/decimal_text.h"

using kestrand::Decimal;

namespace {

using kestrand::test::d;

// Rounding comes before grouping, so a carry can add a group: 999999.995 becomes 1 000 000.00. The
// sign is not counted as a digit of a group.
TEST(EngineFormat, MoneyHasTwoDecimalsGroupedThousandsAndDollar) {
    struct Case {
        const char* value;
        const char* text;
    };
    const std::vector<Case> cases = {
        {"1234567.891", "1 234 567.89 $"},
        {"999.5", "999.50 $"},
        {"-1500", "-1 500.00 $"},
        {"0", "0.00 $"},
        {"1000", "1 000.00 $"},
        {"100", "100.00 $"},
        {"123456", "123 456.00 $"},
        {"12.345", "12.35 $"},
        {"-12.345", "-12.35 $"},
        // Halves go away from zero; a value that rounds to zero has no sign.
        {"0.005", "0.01 $"},
        {"-0.005", "-0.01 $"},
        {"-0.004", "0.00 $"},
        {"0.004999999999999999", "0.00 $"},
        {"999999.995", "1 000 000.00 $"},
        {"-999.999", "-1 000.00 $"},
        {"123456789012345678901234.5", "123 456 789 012 345 678 901 234.50 $"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(kestrand::formatMoney(d(c.value)), c.text) << c.value;
    }
}

// The step supplies a number of places, not a grid: with step 10 (no places) 15 stays 15, and with
// step 0.001 (three places) 0.0105 becomes 0.011.
TEST(EngineFormat, QtyUsesTheStepsPlacesWithoutPaddingOrTrailingZeros) {
    struct Case {
        const char* qty;
        const char* step;
        const char* text;
    };
    const std::vector<Case> cases = {
        {"0.0105", "0.001", "0.011"},
        {"2", "0.001", "2"},
        {"1.50", "0.01", "1.5"},
        {"0.123456789", "0", "0.12345679"},
        {"15", "10", "15"},
        {"3", "0.5", "3"},
        {"0.33333", "0.010", "0.33"},  // 0.010 counts as two places
        {"0.125", "0.01", "0.13"},
        {"-0.125", "0.01", "-0.13"},
        {"0.004", "0.01", "0"},
        {"1.2", "-1", "1.2"},  // a step of zero or less means eight places
        {"0.000000005", "0", "0.00000001"},
        {"7.5", "1", "8"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(kestrand::formatQty(d(c.qty), d(c.step)), c.text) << c.qty << " step " << c.step;
    }
    EXPECT_EQ(kestrand::formatQtyWithAsset(d("0.5"), "ETHUSDT", d("0.01")), "0.5 ETH");
    EXPECT_EQ(kestrand::formatQtyWithAsset(d("1000"), "1000PEPEUSDT", d("100")), "1000 1000PEPE");
}

// The result is upper case, and a dash and what follows it are dropped. One quote suffix at most
// is taken off, so USDCUSDT gives USDC, and a symbol that is nothing but a suffix, such as USDT,
// stays whole instead of becoming empty.
TEST(EngineFormat, BaseAssetStripsTheFirstMatchingQuoteSuffix) {
    struct Case {
        const char* symbol;
        const char* base;
    };
    const std::vector<Case> cases = {
        {"BTCUSDT", "BTC"},
        {"ETHBTC", "ETH"},
        {"1000PEPEUSDT", "1000PEPE"},
        {"btcusdc", "BTC"},
        {"BTC-26DEC25", "BTC"},
        {"USDT", "USDT"},
        {"XYZPERP", "XYZPERP"},
        {"", ""},
        {"-", ""},
        {"BTCUSD", "BTC"},
        {"ETHEUR", "ETH"},
        {"SOLETH", "SOL"},
        {"ethusdt-x", "ETH"},
        {"USDCUSDT", "USDC"},
        {"BTC", "BTC"},
        {"XUSDT", "X"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(kestrand::baseAsset(c.symbol), c.base) << c.symbol;
    }
}

TEST(EngineFormat, GroupingAndTrimmingHelpers) {
    using kestrand::detail::grouped;
    using kestrand::detail::trimZeros;
    EXPECT_EQ(grouped("1234567"), "1 234 567");
    EXPECT_EQ(grouped("123456"), "123 456");
    EXPECT_EQ(grouped("999"), "999");
    EXPECT_EQ(grouped("1000.123456"), "1 000.123456");  // the fraction is never grouped
    EXPECT_EQ(grouped("-12345.6"), "-12 345.6");
    EXPECT_EQ(grouped("0"), "0");
    EXPECT_EQ(grouped(""), "");

    // Zeros are trimmed only behind a point, so 100 stays 100; when nothing is left the text is 0,
    // not empty.
    EXPECT_EQ(trimZeros("0.500"), "0.5");
    EXPECT_EQ(trimZeros("12.000"), "12");
    EXPECT_EQ(trimZeros("100"), "100");
    EXPECT_EQ(trimZeros("0.000"), "0");
    EXPECT_EQ(trimZeros(".000"), "0");
    EXPECT_EQ(trimZeros("-1.10"), "-1.1");
}

}  // namespace
