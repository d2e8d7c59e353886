// Client order ids of reduce orders, against digests computed independently (sha256sum).

#include <gtest/gtest.h>

#include "data/bybit/bybit_order_ids.h"

namespace kestrand {
namespace {

// The seed puts the symbol first although it is the last argument, and writes the quantity in
// canonical form: 0.500 becomes 0.5 and 1.2e1 becomes 12. Equal quantities therefore give equal
// seeds, however they were spelled.
TEST(BybitOrderIds, SeedUsesTheCanonicalQuantityText) {
    EXPECT_EQ(BybitOrderIds::reduceSeed(0, Decimal::fromString("0.500"), QStringLiteral("BTCUSDT")),
              QStringLiteral("BTCUSDT|0|0.5"));
    EXPECT_EQ(BybitOrderIds::reduceSeed(2, Decimal::fromString("1.2e1"), QStringLiteral("ETHUSDT")),
              QStringLiteral("ETHUSDT|2|12"));
}

TEST(BybitOrderIds, LinkIdIsQvAndTwentyFourDigitsOfTheDigestOfSeedMinuteAndCounter) {
    struct Case {
        std::int64_t nowMs;
        int positionIdx;
        const char* qty;
        int counter;
        const char* symbol;
        const char* expected;  // sha256 of "<seed>|<minute>|<counter>", first 24 hex digits
    };
    // The minute is nowMs / 60000 in integer division: 1700000000000 and 1700000039999 both give
    // 28333333, and 1700000040000 is the first millisecond of 28333334. Division drops the
    // fraction, so -59999 falls in minute 0, where rounding down would give -1.
    const Case cases[] = {
        {1700000000000, 0, "0.5", 0, "BTCUSDT", "qv-87e5414efd96dbf736cbf918"},   // minute 28333333
        {1700000039999, 0, "0.50", 0, "BTCUSDT", "qv-87e5414efd96dbf736cbf918"},  // same minute
        {1700000000000, 0, "0.5", 1, "BTCUSDT", "qv-a03ee0a08f03f7bc3f5e89c6"},   // next counter
        {1700000040000, 0, "0.5", 0, "BTCUSDT", "qv-bb69716093014bf0205ebdf5"},   // next minute
        {-60000, 2, "12.000", 0, "ETHUSDT", "qv-6625c16cac59e6eb8e57259c"},       // minute -1
        {-59999, 0, "0.5", 0, "BTCUSDT", "qv-5d9b18e9ec2135d152a15ff5"},  // truncated toward 0
    };
    for (const Case& c : cases) {
        const QString id =
            BybitOrderIds::reduceLinkId(c.nowMs, c.positionIdx, Decimal::fromString(c.qty),
                                        c.counter, QString::fromLatin1(c.symbol));
        EXPECT_EQ(id, QString::fromLatin1(c.expected))
            << c.nowMs << " " << c.qty << " " << c.counter;
        // Three characters of prefix plus 24 hex digits.
        EXPECT_EQ(id.size(), 27);
    }
}

// The salt goes last, after the counter and one more '|'. The other inputs equal those of the
// first row above, so the different digest comes from the salt alone.
TEST(BybitOrderIds, SaltIsAppendedToTheDigestInput) {
    // sha256 of "BTCUSDT|0|0.5|28333333|0|00c0ffee12345678", first 24 hex digits.
    EXPECT_EQ(
        BybitOrderIds::reduceLinkId(1700000000000, 0, Decimal::fromString("0.5"), 0,
                                    QStringLiteral("BTCUSDT"), QStringLiteral("00c0ffee12345678")),
        QStringLiteral("qv-506042302bd8393e1aa4c752"));
}

}  // namespace
}  // namespace kestrand
