// The engine's word-sized fast paths must give exactly what Decimal gives, on both sides of
// every boundary where they hand over to it (2^63, 18 places, mixed scales, signs).

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "domain/decimal/decimal.h"
#include "domain/engine/engine_format.h"
#include "domain/engine/small_decimal.h"
#include "support/decimal_text.h"

namespace {

using kestrand::Decimal;
namespace detail = kestrand::detail;

using kestrand::test::d;

// Hand-picked values around the limits of a signed 64-bit word, then 400 random ones. The list has
// the last whole numbers that fit and the first that do not, for both signs, and the same digits
// with 1 and 19 places. The fixed seed gives the same list on each call, so a failing pair can be
// found again.
std::vector<Decimal> sampleValues() {
    std::vector<Decimal> values;
    for (const char* s : {"0",
                          "1",
                          "-1",
                          "0.005",
                          "-0.005",
                          "0.004",
                          "-0.004",
                          "12.345",
                          "-12.345",
                          "999.995",
                          "1000",
                          "0.001",
                          "0.000000000000000001",
                          "0.0000000000000000001",  // 18 and 19 places
                          "9223372036854775807",
                          "9223372036854775808",
                          "-9223372036854775808",
                          "-9223372036854775809",
                          "922337203685477580.7",
                          "0.9223372036854775807",
                          "123456789012345678901234567890.5",
                          "30000",
                          "0.033333333333333333",
                          "10050.01"}) {
        values.push_back(d(s));
    }
    std::mt19937_64 rng(20240611);
    for (int i = 0; i < 400; ++i) {
        // Shifting by 0 to 63 bits spreads the magnitudes; without it nearly all the numbers would
        // be close to full width.
        mpz_class unscaled(static_cast<unsigned long>(rng() >> (rng() % 64)));
        if (i % 2 == 1) {
            unscaled = -unscaled;
        }
        // Scales run from 0 to 21, so some values pass the 18-place boundary.
        values.push_back(Decimal::fromUnscaled(unscaled, static_cast<int>(rng() % 22)));
    }
    return values;
}

// Pairs are drawn with repeats, so a value may meet itself and equal operands can occur too.
TEST(EngineSmallDecimal, ArithmeticAndComparisonMatchDecimal) {
    const auto values = sampleValues();
    std::mt19937 rng(7);
    std::uniform_int_distribution<size_t> pick(0, values.size() - 1);
    for (int i = 0; i < 20000; ++i) {
        const Decimal& a = values[pick(rng)];
        const Decimal& b = values[pick(rng)];
        SCOPED_TRACE(a.toString() + " and " + b.toString());
        EXPECT_EQ(detail::compare(a, b), a <=> b);
        EXPECT_EQ(detail::add(a, b), a + b);
        EXPECT_EQ(detail::subtract(a, b), a - b);
        // Decimal::floorQuotient throws on a zero divisor, so those pairs skip this comparison.
        if (!b.isZero()) {
            EXPECT_EQ(detail::floorQuotient(a, b), Decimal::floorQuotient(a, b));
        }
    }
}

// The expected text takes the long way through Decimal: round first, then group or trim. The steps
// include zero, which stands for eight places, 10, which has none, and one finer than 18 places.
TEST(EngineSmallDecimal, TextMatchesDecimalsOwnRounding) {
    const std::vector<Decimal> steps = {
        d("0"),    d("1"),     d("10"),         d("0.5"),
        d("0.01"), d("0.001"), d("0.00000001"), d("0.000000000000000000001")};
    for (const Decimal& v : sampleValues()) {
        SCOPED_TRACE(v.toString());
        EXPECT_EQ(kestrand::formatMoney(v), detail::grouped(v.toFixed(2)) + " $");
        for (const Decimal& step : steps) {
            const int places = step.isPositive() ? step.scale() : 8;
            EXPECT_EQ(kestrand::formatQty(v, step), detail::trimZeros(v.round(places).toString()))
                << "step " << step;
        }
    }
}

}  // namespace
