/*
 * Checks the rules that decide what the account cards show: the effect of new limits, which table
 * columns fit, how old data is, how prices read, and which tone or icon applies. Small builders
 * turn decimal strings into positions, orders and limits; the tests pass these to free functions
 * and compare the returned values. The functions get the current time, widths and limits as
 * arguments, so the shared state that matters here is the interface language, which the fixture
 * sets before each test.
 */
#include "ui/state/card_rules.h"

#include <chrono>
#include <cmath>
#include <limits>
#include <set>

#include <QCoreApplication>

#include <gtest/gtest.h>

#include "qstring_printer.h"
#include "support/decimal_text.h"
#include "ui/l10n/app_language.h"
#include "ui/l10n/interface_language.h"

namespace kestrand::ui {
namespace {

using namespace std::chrono_literals;

using kestrand::test::d;

// The size is fixed at 1, so the notional and the mark price are the same number and size times
// mark equals the value. The mark matters beyond the position itself: an order with no price of
// its own is valued at the mark of the position in the same symbol.
Position position(const char* symbol, const char* notional,
                  PositionSide side = PositionSide::long_) {
    Position p;
    p.symbol = symbol;
    p.side = side;
    p.size = d("1");
    p.notional = d(notional);
    p.markPrice = d(notional);
    return p;
}

// Price and trigger are both optional, because the tests need all three kinds of order: priced,
// trigger only, and neither. The order's value is its quantity times whichever price applies.
OpenOrder order(const char* id, const char* symbol, const char* qty, std::optional<Decimal> price,
                bool reduceOnly = false, std::optional<Decimal> trigger = std::nullopt) {
    OpenOrder o;
    o.orderId = id;
    o.symbol = symbol;
    o.side = "Buy";
    o.qty = d(qty);
    o.price = std::move(price);
    o.triggerPrice = std::move(trigger);
    o.reduceOnly = reduceOnly;
    return o;
}

// An empty optional means that there is no such ceiling. The loss limit and the entry policy keep
// their defaults, so tests that need them set them on a copy.
RiskLimits limits(std::optional<Decimal> position, std::optional<Decimal> entry,
                  bool enabled = true) {
    RiskLimits l;
    l.maxPositionValue = std::move(position);
    l.maxEntryValue = std::move(entry);
    l.enabled = enabled;
    return l;
}

class CardRules : public ::testing::Test {
protected:
    // Some expected texts are English words, such as "market" and "1 min", and the language is
    // shared by the whole process, so it is set anew before each test. The lookup result is
    // dereferenced unchecked, so "en" must stay a known code.
    void SetUp() override { setInterfaceLanguage(*languageByCode(QStringLiteral("en"))); }
};

TEST_F(CardRules, ImpactCountsPositionsOverTheNewCeilingAndTheirExcessExactly) {
    AccountView account;
    account.positions = {position("BTCUSDT", "1500"), position("ETHUSDT", "800"),
                         position("XRPUSDT", "1000")};
    // 1000 is not strictly above the ceiling; 1500 is, by exactly 500.
    const LimitImpact impact = impactOf(account, limits(d("1000"), std::nullopt));
    EXPECT_EQ(impact.positionsCut, 1);
    EXPECT_EQ(impact.cutValue, d("500"));
    EXPECT_EQ(impact.ordersAffected, 0);

    // Decimal amounts stay exact where binary floating point would drift.
    account.positions = {position("A", "0.3"), position("B", "0.3"), position("C", "0.3")};
    // Each position is 0.3 - 0.1 = 0.2 over, and three of them make exactly 0.6. In doubles 0.3 -
    // 0.1 is slightly less than 0.2, so an exact comparison would not hold.
    const LimitImpact tiny = impactOf(account, limits(d("0.1"), std::nullopt));
    EXPECT_EQ(tiny.positionsCut, 3);
    EXPECT_EQ(tiny.cutValue, d("0.6"));
}

TEST_F(CardRules, ImpactOfSwitchedOffLimitsIsNothing) {
    AccountView account;
    account.positions = {position("BTCUSDT", "1500")};
    account.openOrders = {order("o1", "BTCUSDT", "1", d("900"))};
    // With the switch on, both would count: the position is 500 over its ceiling, and the order is
    // worth 1 * 900 against 100. The switch alone brings the result down to a default LimitImpact.
    EXPECT_EQ(impactOf(account, limits(d("1000"), d("100"), false)), LimitImpact{});
}

TEST_F(CardRules, ImpactCountsOrdersOverTheEntryCeilingButNotReduceOnlyOnes) {
    AccountView account;
    account.positions = {position("BTCUSDT", "100")};
    account.openOrders = {
        order("big", "BTCUSDT", "2", d("300")),                           // 600 > 500
        order("reduce", "BTCUSDT", "10", d("300"), true),                 // reduce-only: never
        order("edge", "BTCUSDT", "1", d("500")),                          // 500 is not above 500
        order("trigger", "BTCUSDT", "1", std::nullopt, false, d("501")),  // trigger price counts
        order("mark", "BTCUSDT", "6", std::nullopt),          // position's mark 100 -> 600
        order("unpriced", "DOGEUSDT", "1000", std::nullopt),  // no price known: 0
    };
    // The three affected orders are "big" (600), "trigger" (501) and "mark" (6 * 100 = 600). With
    // no position ceiling, the open position is not counted as cut.
    const LimitImpact impact = impactOf(account, limits(std::nullopt, d("500")));
    EXPECT_EQ(impact.positionsCut, 0);
    EXPECT_EQ(impact.ordersAffected, 3);
}

TEST_F(CardRules, DirtyComparesCeilingsAndLossLimitByValueSwitchAndPolicyButNotBasis) {
    const RiskLimits base = limits(d("1000"), std::nullopt);
    // Trailing zeros do not make an edit: 1000 and 1000.00 are the same value, while a difference
    // of 0.01 or a removed ceiling counts as a change.
    EXPECT_FALSE(limitsDiffer(base, limits(d("1000.00"), std::nullopt)));
    EXPECT_TRUE(limitsDiffer(base, limits(d("1000.01"), std::nullopt)));
    EXPECT_TRUE(limitsDiffer(base, limits(std::nullopt, std::nullopt)));
    EXPECT_TRUE(limitsDiffer(base, limits(d("1000"), d("5"))));
    EXPECT_TRUE(limitsDiffer(base, limits(d("1000"), std::nullopt, false)));
    // Each copy changes one field of the base, so a failed expectation points at the field that is
    // not compared.
    RiskLimits cancel = base;
    cancel.entryPolicy = EntryViolationPolicy::cancel;
    EXPECT_TRUE(limitsDiffer(base, cancel));
    RiskLimits loss = base;
    loss.maxDailyLoss = d("300");
    EXPECT_TRUE(limitsDiffer(base, loss));
    RiskLimits sameLoss = base;
    sameLoss.maxDailyLoss = d("300.00");
    EXPECT_FALSE(limitsDiffer(loss, sameLoss));
}

// Keeps the columns' order, so comparing the result checks both which columns remain and how they
// are arranged.
std::vector<QString> keys(const std::vector<MiniColumn>& columns) {
    std::vector<QString> out;
    for (const MiniColumn& c : columns) {
        out.push_back(c.key);
    }
    return out;
}

TEST_F(CardRules, FitColumnsDropsByPriorityAsTheTableNarrows) {
    // Positions: size goes first; value and profit always stay.
    EXPECT_EQ(keys(fitPositionColumns(400)), (std::vector<QString>{u"value"_qs, u"profit"_qs}));
    EXPECT_EQ(keys(fitPositionColumns(200)), (std::vector<QString>{u"value"_qs, u"profit"_qs}));
    EXPECT_EQ(keys(fitPositionColumns(900)),
              (std::vector<QString>{u"size"_qs, u"value"_qs, u"profit"_qs}));
    // Orders: size, then price; value always stays.
    EXPECT_EQ(keys(fitOrderColumns(400)), (std::vector<QString>{u"value"_qs}));
    EXPECT_EQ(keys(fitOrderColumns(560)), (std::vector<QString>{u"price"_qs, u"value"_qs}));
    EXPECT_EQ(keys(fitOrderColumns(900)),
              (std::vector<QString>{u"size"_qs, u"price"_qs, u"value"_qs}));
}

TEST_F(CardRules, FitColumnsStopsExactlyAtOneHundredFiftyPixelsLeft) {
    // Positions need 84+116+100 + 3*12 = 336 px plus 150 for the symbol, after 30 + 108.
    EXPECT_EQ(fitPositionColumns(30 + 108 + 336 + 150).size(), 3u);
    // At a total width of 624 exactly 150 px are left for the symbol and all three columns stay.
    // Half a pixel less leaves 149.5, which is enough to drop one.
    EXPECT_EQ(fitPositionColumns(30 + 108 + 336 + 149.5).size(), 2u);
    // Ties drop the first column of the highest priority; order is kept.
    const std::vector<MiniColumn> tie{{u"a"_qs, 50, 1}, {u"b"_qs, 50, 1}, {u"c"_qs, 50, 0}};
    // A column takes its width plus a 12 px gap, here 62. The given width is 275: three columns
    // would leave 275 - 186 = 89, so "a" goes; two leave 275 - 124 = 151, so "b" stays although
    // its priority is the same.
    EXPECT_EQ(keys(fitColumns(tie, 150 + 2 * 62 + 1)), (std::vector<QString>{u"b"_qs, u"c"_qs}));
    // A single column is never dropped, even with no room at all.
    EXPECT_EQ(keys(fitColumns({{u"x"_qs, 80, 3}}, 0)), (std::vector<QString>{u"x"_qs}));
}

TEST_F(CardRules, StaleAgeStartsAtFifteenSecondsAndReadsInSecondsMinutesOrOverAnHour) {
    // A fixed moment stands in for the clock, so the ages below are exact to the millisecond.
    const Timestamp now = Timestamp(std::chrono::seconds(1'800'000'000));
    EXPECT_EQ(staleAge(std::nullopt, now), std::nullopt);
    EXPECT_EQ(staleAge(now - 14s, now), std::nullopt);
    EXPECT_EQ(staleAge(now - 14999ms, now), std::nullopt);
    EXPECT_EQ(staleAge(now + 30s, now), std::nullopt);  // a clock that went back
    ASSERT_EQ(staleAge(now - 15s, now), 15s);
    // The age is cut down to whole seconds, not rounded: 15.9 s reads as 15 s.
    EXPECT_EQ(staleAge(now - 15900ms, now), 15s);

    struct Case {
        std::chrono::seconds age;
        const char16_t* text;
    };
    // Minutes are whole minutes already passed, so 3599 s is 59 min. From 3600 s on the text no
    // longer depends on the age.
    for (const Case& c :
         {Case{15s, u"15 s"}, Case{59s, u"59 s"}, Case{61s, u"1 min"}, Case{3599s, u"59 min"},
          Case{3600s, u"over an hour"}, Case{7200s, u"over an hour"}}) {
        EXPECT_EQ(ageText(c.age), QString::fromUtf16(c.text)) << c.age.count();
    }
}

TEST_F(CardRules, AmountsInRunningTextDoNotBreakBetweenDigitGroups) {
    // A thin space (U+2009) allows a line break after it; the narrow no-break space (U+202F) looks
    // much the same but holds the digit groups together.
    EXPECT_EQ(unbreakable(QString::fromUtf16(u"1\u2009234\u2009567.89")),
              QString::fromUtf16(u"1\u202F234\u202F567.89"));
    EXPECT_EQ(unbreakable(u"500.00"_qs), u"500.00"_qs);
}

TEST_F(CardRules, PriceLabelShowsPriceTriggerOrMarket) {
    EXPECT_EQ(priceLabel(order("o", "S", "1", d("64250.5"))),
              QString::fromUtf16(u"64\u2009250.50"));
    // The sign U+2248 (≈) in front tells a trigger price from an order's own price. With neither,
    // the label is the word for a market order.
    EXPECT_EQ(priceLabel(order("o", "S", "1", std::nullopt, false, d("64250.5"))),
              QString::fromUtf16(u"\u224864\u2009250.50"));
    EXPECT_EQ(priceLabel(order("o", "S", "1", std::nullopt)), u"market"_qs);
}

TEST_F(CardRules, PriceLabelKeepsTheDigitsOfLowPricedContracts) {
    // Exchange prices sit on the contract's tick: their own digits are its precision.
    const std::pair<const char*, const char*> prices[] = {
        {"0.0001234", "0.0001234"},       {"0.004", "0.004"}, {"0.0100", "0.01"},
        {"1234.5678", "1\u2009234.5678"}, {"100", "100.00"},  {"0.5", "0.50"},
    };
    // At least two decimals are shown, and further digits stay only while they carry value: 0.5
    // becomes 0.50, 0.0100 becomes 0.01, and 0.0001234 is kept whole.
    for (const auto& [price, shown] : prices) {
        EXPECT_EQ(priceLabel(order("o", "S", "1", d(price))), QString::fromUtf8(shown)) << price;
    }
    EXPECT_EQ(priceLabel(order("o", "S", "1", std::nullopt, false, d("0.00005"))),
              QString::fromUtf16(u"\u22480.00005"));
}

TEST_F(CardRules, OverEntryLimitNeedsAnActiveCeilingAndAValueAboveIt) {
    const OpenOrder plain = order("o", "S", "1", d("600"));
    const OpenOrder reduce = order("r", "S", "1", d("600"), true);
    // This is the one case over the limit. Each call below changes one thing about it:
    // reduce-only, switched off, a zero ceiling, a value equal to the ceiling, and a zero value.
    EXPECT_TRUE(isOverEntryLimit(plain, d("600"), limits(std::nullopt, d("300"))));
    EXPECT_FALSE(isOverEntryLimit(reduce, d("600"), limits(std::nullopt, d("300"))));
    EXPECT_FALSE(isOverEntryLimit(plain, d("600"), limits(std::nullopt, d("300"), false)));
    // A zero ceiling counts as no ceiling; otherwise any order with a value would be over it.
    EXPECT_FALSE(isOverEntryLimit(plain, d("600"), limits(std::nullopt, d("0"))));
    EXPECT_FALSE(isOverEntryLimit(plain, d("300"), limits(std::nullopt, d("300"))));
    EXPECT_FALSE(isOverEntryLimit(plain, d("0"), limits(std::nullopt, d("300"))));
}

TEST_F(CardRules, UsageTonesAndFill) {
    EXPECT_EQ(usageTone(0.69, u""_qs), u""_qs);
    // Both thresholds belong to the higher tone: 0.7 is already "warn" and 0.9 already "danger".
    // Below 0.7 the caller's own tone comes back unchanged.
    EXPECT_EQ(usageTone(0.7, u""_qs), u"warn"_qs);
    EXPECT_EQ(usageTone(0.8999, u"muted"_qs), u"warn"_qs);
    EXPECT_EQ(usageTone(0.9, u""_qs), u"danger"_qs);
    EXPECT_EQ(usageTone(std::numeric_limits<double>::quiet_NaN(), u"muted"_qs), u"muted"_qs);
    EXPECT_EQ(usageFill(1.25), 1.0);
    EXPECT_EQ(usageFill(-0.5), 0.0);
    // NaN needs its own rule, since comparisons with it are false and plain clamping can let it
    // through to the drawing code.
    EXPECT_EQ(usageFill(std::numeric_limits<double>::quiet_NaN()), 0.0);
    EXPECT_EQ(usageFill(0.45), 0.45);
}

TEST_F(CardRules, EveryEventKindHasItsOwnIconAndOutcomeColour) {
    const EnforcementKind kinds[] = {
        EnforcementKind::positionReduced, EnforcementKind::orderShrunk,
        EnforcementKind::orderCancelled,  EnforcementKind::limitHitNoAction,
        EnforcementKind::outcomeUnknown,  EnforcementKind::entryFilledFirst,
        EnforcementKind::accountChanged,  EnforcementKind::error};
    // Holds strings, not pointers, so icons are compared by name. Two kinds sharing an icon would
    // leave the set smaller than the list. The list is written by hand, so a new kind must be
    // added to it to be covered.
    std::set<std::string> icons;
    for (EnforcementKind kind : kinds) {
        icons.insert(eventLook(kind, true).icon);
    }
    EXPECT_EQ(icons.size(), std::size(kinds));
    for (EnforcementKind kind : {EnforcementKind::positionReduced, EnforcementKind::orderShrunk,
                                 EnforcementKind::orderCancelled}) {
        EXPECT_STREQ(eventLook(kind, true).tone, "ok");
        EXPECT_STREQ(eventLook(kind, false).tone, "danger");
    }
    // For these two kinds the flag does not pick the tone: an unknown outcome stays a warning even
    // with false, and an error stays "danger" even with true.
    EXPECT_STREQ(eventLook(EnforcementKind::outcomeUnknown, false).tone, "warn");
    EXPECT_STREQ(eventLook(EnforcementKind::error, true).tone, "danger");
}

}  // namespace
}  // namespace kestrand::ui
