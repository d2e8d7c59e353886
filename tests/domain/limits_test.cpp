/*
 * Pins down how RiskLimits is read from JSON, written back and copied with changes. Accepted
 * records go through read(), which parses literal text and returns a value to inspect. Records
 * that must be rejected call fromJson directly, because read() reports a rejection as a test
 * failure. The cases share no state, so their order doesn't matter.
 */
#include <gtest/gtest.h>

#include "domain/models/limits.h"

using kestrand::Decimal;
using kestrand::EntryViolationPolicy;
using kestrand::RiskLimits;
using json = nlohmann::ordered_json;

namespace {

// EXPECT_TRUE records a failure without stopping, so value_or supplies a default record instead of
// dereferencing an empty optional. The streamed text shows which input was refused.
RiskLimits read(const char* text) {
    auto limits = RiskLimits::fromJson(json::parse(text));
    EXPECT_TRUE(limits.has_value()) << text;
    return limits.value_or(RiskLimits{});
}

TEST(RiskLimits, EmptyRecordIsUnconfiguredDefaults) {
    const RiskLimits l = read("{}");
    EXPECT_FALSE(l.maxPositionValue);
    EXPECT_FALSE(l.maxEntryValue);
    EXPECT_TRUE(l.enabled);
    EXPECT_EQ(l.entryPolicy, EntryViolationPolicy::shrink);
    EXPECT_FALSE(l.isConfigured());
}

TEST(RiskLimits, ReadsCeilingsTolerantly) {
    EXPECT_EQ(read(R"({"maxEntryValue": 1500})").maxEntryValue, Decimal(1500));
    EXPECT_EQ(read(R"({"maxEntryValue": "1500"})").maxEntryValue, Decimal(1500));
    EXPECT_EQ(read(R"({"maxEntryValue": 1500.25})").maxEntryValue, Decimal::fromString("1500.25"));
    // An unreadable ceiling becomes unset while the rest of the record still loads.
    EXPECT_FALSE(read(R"({"maxEntryValue": "abc"})").maxEntryValue);
    EXPECT_FALSE(read(R"({"maxEntryValue": null})").maxEntryValue);

    // Zero is stored as given but doesn't count as a limit, so testing the optional alone isn't
    // enough.
    const RiskLimits zero = read(R"({"maxPositionValue": "0"})");
    EXPECT_EQ(zero.maxPositionValue, Decimal(0));
    EXPECT_FALSE(zero.hasPositionLimit());
    EXPECT_FALSE(zero.isConfigured());

    EXPECT_EQ(read(R"({"entryPolicy": "cancel"})").entryPolicy, EntryViolationPolicy::cancel);
    // Policy names are case-sensitive; "CANCEL" falls back to shrink.
    EXPECT_EQ(read(R"({"entryPolicy": "CANCEL"})").entryPolicy, EntryViolationPolicy::shrink);
    EXPECT_FALSE(read(R"({"maxPositionValue": "100", "enabled": false})").isConfigured());
    // A null flag acts like a missing one and leaves enabled at true.
    EXPECT_TRUE(read(R"({"maxPositionValue": "100", "enabled": null})").isConfigured());
}

TEST(RiskLimits, RejectsNonBooleanEnabled) {
    // Unlike a bad ceiling, a wrongly typed flag rejects the whole record.
    EXPECT_FALSE(RiskLimits::fromJson(json::parse(R"({"enabled": "true"})")));
    EXPECT_FALSE(RiskLimits::fromJson(json::parse(R"({"enabled": 1})")));
    EXPECT_FALSE(RiskLimits::fromJson(json::parse("[]")));
}

TEST(RiskLimits, WritesKeysInOrderAndAlwaysNotional) {
    // Comparing the dumped string also fixes key order. The "margin" basis comes back as
    // "notional", and 25000.50 loses its trailing zero.
    const RiskLimits l =
        read(R"({"basis": "margin", "maxPositionValue": "25000.50", "entryPolicy": "cancel"})");
    EXPECT_EQ(
        l.toJson().dump(),
        R"({"maxPositionValue":"25000.5","maxEntryValue":null,"basis":"notional","enabled":true,"entryPolicy":"cancel"})");
}

TEST(RiskLimits, CopyWithKeepsClearsAndOverrides) {
    const RiskLimits base = read(R"({"maxPositionValue": "100", "maxEntryValue": "50"})");
    // The clear flag beats a value passed alongside it, so 100 is discarded.
    const RiskLimits cleared =
        base.copyWith({.maxEntryValue = Decimal(100), .clearEntryLimit = true});
    EXPECT_FALSE(cleared.maxEntryValue);
    EXPECT_EQ(cleared.maxPositionValue, Decimal(100));

    const RiskLimits changed = base.copyWith({.maxPositionValue = Decimal(200), .enabled = false});
    EXPECT_EQ(changed.maxPositionValue, Decimal(200));
    EXPECT_EQ(changed.maxEntryValue, Decimal(50));
    EXPECT_FALSE(changed.enabled);
    EXPECT_EQ(base.copyWith({}), base);
}

TEST(RiskLimits, TheDailyLossLimitIsWrittenOnlyWhenSetAndReadTolerantly) {
    RiskLimits l = read(R"({"maxDailyLoss": "300.50"})");
    EXPECT_EQ(l.maxDailyLoss, Decimal::fromString("300.5"));
    EXPECT_TRUE(l.hasDailyLossLimit());
    EXPECT_FALSE(l.isConfigured());  // it is no ceiling
    EXPECT_EQ(l.toJson()["maxDailyLoss"], "300.5");
    EXPECT_EQ(RiskLimits::fromJson(l.toJson()), l);
    EXPECT_FALSE(read(R"({"maxDailyLoss": "x"})").maxDailyLoss);
    EXPECT_FALSE(read(R"({"maxDailyLoss": "0"})").hasDailyLossLimit());
    // An unset daily loss omits its key, whereas an unset maxEntryValue is written as null.
    EXPECT_FALSE(read("{}").toJson().contains("maxDailyLoss"));

    EXPECT_EQ(l.copyWith({.maxDailyLoss = Decimal(200)}).maxDailyLoss, Decimal(200));
    EXPECT_FALSE(l.copyWith({.maxDailyLoss = Decimal(200), .clearDailyLoss = true}).maxDailyLoss);
    EXPECT_EQ(l.copyWith({.enabled = false}).maxDailyLoss, l.maxDailyLoss);
}

}  // namespace
