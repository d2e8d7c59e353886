/*
 * Checks AccountView as a value: how copyWith and withoutAccountData derive a new view, and how
 * protection, position usage and order values follow from the limits, positions and orders in it.
 * The builders at the top fill in what the cases depend on and leave the rest at fixed or default
 * values. Each test builds its own views, so the tests share no state and can run in any order.
 */
#include <gtest/gtest.h>

#include "app_state/account_view.h"

namespace kestrand {
namespace {

// Takes text so that amounts are written as exact decimals, not as binary floating-point literals.
Decimal dec(const char* text) {
    return Decimal::fromString(text);
}

// The size is fixed at 1 and the notional is passed separately, so the two need not agree with the
// mark. A mark of "0" stands for an unknown one, and index 0 for one-way mode.
Position position(const char* symbol, PositionSide side, const char* notional,
                  const char* mark = "0", int positionIdx = 0) {
    Position p;
    p.symbol = symbol;
    p.side = side;
    p.size = Decimal(1);
    p.notional = dec(notional);
    p.markPrice = dec(mark);
    p.positionIdx = positionIdx;
    return p;
}

// Leaves price and triggerPrice unset, so the order's value falls back to a position's mark unless
// the test sets one of them.
OpenOrder order(const char* symbol, const char* side, const char* qty, int positionIdx = 0) {
    OpenOrder o;
    o.orderId = "o-1";
    o.symbol = symbol;
    o.side = side;
    o.qty = dec(qty);
    o.filled = Decimal(0);
    o.type = OrderType::market;
    o.positionIdx = positionIdx;
    return o;
}

// Sets only the position ceiling; the other limits keep their defaults.
RiskLimits limits(const char* maxPosition, bool enabled = true) {
    RiskLimits l;
    l.maxPositionValue = dec(maxPosition);
    l.enabled = enabled;
    return l;
}

// Fills the fields with values that differ from an empty view, so a field lost in a copy shows up.
// They need not fit together: hasCredentials is true while pausedBy says noCredentials. The
// timestamps come from the clock, so compare a copy with the view it was made from, not with a
// second fullView().
AccountView fullView() {
    AccountView v;
    v.id = "acc-1";
    v.exchange = "Bybit";
    v.label = "Основной";
    v.connection = ConnectionState::connected;
    v.isDemo = true;
    v.hasCredentials = true;
    v.limits = limits("10000");
    v.accountIdentity = "demo:12345";
    v.equity = dec("2500.75");
    v.positions = {position("BTCUSDT", PositionSide::long_, "5000", "50000")};
    v.openOrders = {order("BTCUSDT", "Buy", "0.1")};
    v.events = {EnforcementEvent{.at = nowTimestamp(),
                                 .accountId = "acc-1",
                                 .symbol = "BTCUSDT",
                                 .kind = EnforcementKind::orderCancelled,
                                 .message = "Ордер отменён",
                                 .success = true}};
    v.streak = StreakBanner{StreakTone::steady, 4, 9, "stdYourRules"};
    v.pausedBy = AccountPauseReason::noCredentials;
    v.lastError = "сбой";
    v.lastSyncAt = nowTimestamp();
    return v;
}

TEST(AccountViewCopyWith, NoArgumentsGivesAnEqualCopy) {
    const AccountView v = fullView();
    EXPECT_EQ(v.copyWith({}), v);
    EXPECT_EQ(AccountView{}.copyWith({}), AccountView{});
}

TEST(AccountViewCopyWith, ClearFlagsWinOverValuesPassedBesideThem) {
    AccountView v = fullView();
    // With no error stored beforehand, an error in the result could only come from the "x" passed
    // beside the flag.
    v.lastError.reset();
    EXPECT_FALSE(v.copyWith({.lastError = "x", .clearError = true}).lastError);
    EXPECT_EQ(v.copyWith({.lastError = "x"}).lastError, "x");

    v.pausedBy.reset();
    const AccountView paused = v.copyWith({.pausedBy = AccountPauseReason::noCredentials});
    EXPECT_EQ(paused.pausedBy, AccountPauseReason::noCredentials);
    // Leaving pausedBy out keeps the stored reason, so removing it takes the clear flag.
    EXPECT_EQ(paused.copyWith({}).pausedBy, AccountPauseReason::noCredentials);
    EXPECT_FALSE(paused.copyWith({.clearPausedBy = true}).pausedBy);
    EXPECT_FALSE(
        paused.copyWith({.pausedBy = AccountPauseReason::noCredentials, .clearPausedBy = true})
            .pausedBy);
    // A clear flag touches only its own field.
    const AccountView cleared = fullView().copyWith({.clearError = true});
    EXPECT_EQ(cleared.pausedBy, AccountPauseReason::noCredentials);
    EXPECT_EQ(cleared.equity, dec("2500.75"));
}

TEST(AccountViewCopyWith, ReplacesGivenFieldsAndNeverIdOrExchange) {
    const AccountView v = fullView();
    // Designated initializers must follow the declaration order of the argument struct, so a field
    // added here has to go in its place.
    const AccountView next = v.copyWith({.label = "Второй",
                                         .connection = ConnectionState::error,
                                         .isDemo = false,
                                         .limits = limits("500", false),
                                         .accountIdentity = "real:777",
                                         .equity = dec("1"),
                                         .positions = std::vector<Position>{},
                                         .events = QList<EnforcementEvent>{}});
    EXPECT_EQ(next.id, "acc-1");
    EXPECT_EQ(next.exchange, "Bybit");
    EXPECT_EQ(next.label, "Второй");
    EXPECT_EQ(next.connection, ConnectionState::error);
    EXPECT_FALSE(next.isDemo);
    // Not passed above, so it must be carried over from v, like openOrders, streak and lastSyncAt
    // below.
    EXPECT_TRUE(next.hasCredentials);
    EXPECT_EQ(next.limits, limits("500", false));
    EXPECT_EQ(next.accountIdentity, "real:777");
    EXPECT_EQ(next.equity, dec("1"));
    EXPECT_TRUE(next.positions.empty());
    EXPECT_EQ(next.openOrders, v.openOrders);
    EXPECT_TRUE(next.events.isEmpty());
    EXPECT_EQ(next.streak, v.streak);
    EXPECT_EQ(next.lastSyncAt, v.lastSyncAt);
    // An empty list is a value, not an absent argument.
    EXPECT_TRUE(next.copyWith({.openOrders = std::vector<OpenOrder>{}}).openOrders.empty());
}

TEST(AccountView, WithoutAccountDataKeepsSettingsConnectionAndPause) {
    const AccountView v = fullView();
    // The new identity differs from the stored "demo:12345", which proves it comes from the
    // argument. isDemo is expected to stay true all the same: it is not derived from the
    // identity's prefix.
    const AccountView bare = v.withoutAccountData(QStringLiteral("real:999"));
    EXPECT_EQ(bare.id, v.id);
    EXPECT_EQ(bare.exchange, v.exchange);
    EXPECT_EQ(bare.label, v.label);
    EXPECT_EQ(bare.connection, ConnectionState::connected);
    EXPECT_EQ(bare.isDemo, v.isDemo);
    EXPECT_EQ(bare.hasCredentials, v.hasCredentials);
    EXPECT_EQ(bare.limits, v.limits);
    EXPECT_EQ(bare.pausedBy, AccountPauseReason::noCredentials);
    EXPECT_EQ(bare.accountIdentity, "real:999");
    EXPECT_TRUE(bare.positions.empty());
    EXPECT_TRUE(bare.openOrders.empty());
    EXPECT_TRUE(bare.events.isEmpty());
    EXPECT_FALSE(bare.equity);
    EXPECT_FALSE(bare.streak);
    EXPECT_FALSE(bare.lastError);
    EXPECT_FALSE(bare.lastSyncAt);
}

TEST(AccountView, IsProtectingNeedsConnectionAndConfiguredLimits) {
    struct Case {
        ConnectionState connection;
        RiskLimits limits;
        bool expected;
    };
    // Has an entry limit but no position ceiling, to show that either one is enough to count as
    // configured.
    RiskLimits entryOnly;
    entryOnly.maxEntryValue = dec("100");
    // The first two rows protect; each later one spoils a single condition: limits switched off, a
    // ceiling of zero, no limits at all, then each state other than connected.
    for (const Case& c : {
             Case{ConnectionState::connected, limits("10000"), true},
             Case{ConnectionState::connected, entryOnly, true},
             Case{ConnectionState::connected, limits("10000", false), false},
             Case{ConnectionState::connected, limits("0"), false},
             Case{ConnectionState::connected, RiskLimits{}, false},
             Case{ConnectionState::connecting, limits("10000"), false},
             Case{ConnectionState::disconnected, limits("10000"), false},
             Case{ConnectionState::error, limits("10000"), false},
         }) {
        AccountView v;
        v.connection = c.connection;
        v.limits = c.limits;
        EXPECT_EQ(v.isProtecting(), c.expected) << nameOf(c.connection);
    }
}

TEST(AccountView, WorstPositionUsageIsTheLargestShareOfTheCeiling) {
    AccountView v;
    v.limits = limits("10000");
    EXPECT_FALSE(v.worstPositionUsage());  // no positions

    v.positions = {position("BTCUSDT", PositionSide::long_, "5000"),
                   position("ETHUSDT", PositionSide::short_, "12000")};
    // ASSERT ends the test here on an empty result, before the next line dereferences it.
    ASSERT_TRUE(v.worstPositionUsage());
    // The shares are 5000 / 10000 = 0.5 and 12000 / 10000 = 1.2. The larger wins, a short counts
    // like a long, and the result is not capped at 1.
    EXPECT_DOUBLE_EQ(*v.worstPositionUsage(), 1.2);

    v.positions = {position("BTCUSDT", PositionSide::long_, "10000")};
    EXPECT_DOUBLE_EQ(*v.worstPositionUsage(), 1.0);
    v.positions = {position("BTCUSDT", PositionSide::long_, "-50")};
    EXPECT_DOUBLE_EQ(*v.worstPositionUsage(), 0.0);  // never negative

    // A position is still present, so the missing result comes from the limits: a ceiling of zero
    // or none gives no share at all, not zero.
    v.limits = limits("0");
    EXPECT_FALSE(v.worstPositionUsage());
    v.limits = RiskLimits{};
    EXPECT_FALSE(v.worstPositionUsage());
}

TEST(AccountView, ValueOfIsTheNotional) {
    // Size 1 at a mark of 61000 would give 61000, so the expected 1234.5 can only be the notional.
    const Position p = position("BTCUSDT", PositionSide::long_, "1234.5", "61000");
    EXPECT_EQ(AccountView{}.valueOf(p), dec("1234.5"));
}

TEST(AccountView, OrderValueUsesPriceThenTriggerThenMark) {
    AccountView v;
    // Only the mark is set; the zero notional cannot contribute to an order's value.
    v.positions = {position("BTCUSDT", PositionSide::long_, "0", "100")};

    OpenOrder o = order("BTCUSDT", "Buy", "2");
    // Counting only the unfilled 0.5 would give 50; the full quantity gives 2 * 100 = 200.
    o.filled = dec("1.5");  // the full qty counts
    EXPECT_EQ(v.orderValueOf(o), dec("200"));
    // The same order gains one field per step, and each must override the one before: 2 * 90 = 180
    // with the trigger, then 2 * 80.5 = 161 with the price.
    o.triggerPrice = dec("90");
    EXPECT_EQ(v.orderValueOf(o), dec("180"));
    o.price = dec("80.5");
    EXPECT_EQ(v.orderValueOf(o), dec("161"));

    OpenOrder other = order("ETHUSDT", "Buy", "2");
    EXPECT_EQ(v.orderValueOf(other), Decimal(0));  // no position, no price
    EXPECT_EQ(AccountView{}.orderValueOf(order("BTCUSDT", "Sell", "3")), Decimal(0));

    v.positions = {position("BTCUSDT", PositionSide::long_, "0", "0")};
    EXPECT_EQ(v.orderValueOf(order("BTCUSDT", "Buy", "2")), Decimal(0));  // unknown mark
    OpenOrder zeroPrice = order("BTCUSDT", "Buy", "2");
    // The price is present though zero, so the search stops there: the result is 0, not 2 * 90 =
    // 180 from the trigger.
    zeroPrice.price = Decimal(0);
    zeroPrice.triggerPrice = dec("90");
    EXPECT_EQ(v.orderValueOf(zeroPrice), Decimal(0));  // a price of zero is no price
}

TEST(AccountView, OrderMarkPriceComesFromItsOwnPosition) {
    AccountView v;
    // Each position has its own mark, which tells the cases below which one was picked. The
    // ETHUSDT entry stands first to catch a lookup that ignores the symbol, and the short precedes
    // the long so that a direction match differs from simply taking the first BTCUSDT position.
    v.positions = {
        position("ETHUSDT", PositionSide::long_, "0", "7"),
        position("BTCUSDT", PositionSide::short_, "0", "10", 2),
        position("BTCUSDT", PositionSide::long_, "0", "20", 1),
    };
    struct Case {
        const char* side;
        int positionIdx;
        const char* expected;
    };
    // In hedge mode the index outranks the direction: a "Sell" with index 1 takes the long
    // position's mark of 20, not the short's 10.
    for (const Case& c : {
             // Hedge mode: the position with the same index.
             Case{"Buy", 1, "20"},
             Case{"Sell", 2, "10"},
             Case{"Sell", 1, "20"},
             // One-way: the direction decides; "BUY" counts as buy.
             Case{"Buy", 0, "20"},
             Case{"BUY", 0, "20"},
             Case{"Sell", 0, "10"},
             // Hedge index without a position: the symbol's first position, not a direction match.
             Case{"Buy", 5, "10"},
         }) {
        // With a quantity of 1 the order's value equals the mark that was picked.
        EXPECT_EQ(v.orderValueOf(order("BTCUSDT", c.side, "1", c.positionIdx)), dec(c.expected))
            << c.side << " idx " << c.positionIdx;
    }
    // One-way order without a matching direction: the symbol's first position.
    v.positions = {position("ETHUSDT", PositionSide::long_, "0", "7"),
                   position("BTCUSDT", PositionSide::short_, "0", "10")};
    // A "Buy" finds only a short here and still takes its mark of 10; a 7 would mean the fallback
    // had left the symbol.
    EXPECT_EQ(v.orderValueOf(order("BTCUSDT", "Buy", "1")), dec("10"));
}

TEST(AccountPauseReason, HasItsStoredName) {
    // Compared with a literal, so a change to the returned text fails here.
    EXPECT_EQ(nameOf(AccountPauseReason::noCredentials), "noCredentials");
}

}  // namespace
}  // namespace kestrand
