// The daily loss limit end to end: the runtime against the simulator on the manual clock,
// with closed P&L (fees included) or the cumulative figures the demo environment leaves.

#include <chrono>

#include "runtime_sim_fixture.h"

namespace kestrand::test {
namespace {

using namespace std::chrono_literals;

class RuntimeDailyLoss : public RuntimeOnSim {
protected:
    void SetUp() override {
        RuntimeOnSim::SetUp();
        scheduler = &manual;
        // The runtime's wall clock reads the exchange's time: closed P&L is asked for from
        // the start of the runtime's day and stamped by the exchange.
        manual.stepWallClock(
            std::chrono::milliseconds(sim.nowMs()) -
            std::chrono::duration_cast<std::chrono::milliseconds>(manual.now().time_since_epoch()));
        useFees(false);
    }

    void useFees(bool refuseClosedPnl) {
        sim::SimAccount account;
        account.apiKey = key;
        account.apiSecret = secret;
        account.userId = QStringLiteral("100001");
        account.feeRate = QStringLiteral("0.001");
        account.refuseClosedPnl = refuseClosedPnl;
        sim.addAccount(account);
    }

    static RiskLimits lossLimit(const char* maxLoss, const char* position = nullptr) {
        RiskLimits l = limits(position, nullptr);
        l.maxDailyLoss = dec(maxLoss);
        return l;
    }

    // As connect(), with the day state kept from before and the reset hour.
    void connectWith(RiskLimits l, DayState day = {}, int resetHour = 0) {
        auto p = params(std::move(l));
        p.day = std::move(day);
        p.resetHourUtc = resetHour;
        runtime = std::make_unique<AccountRuntime>(std::move(p));
        runtime->start();
        ASSERT_TRUE(waitUntil(
            [&] {
                return runtime->view().connection == ConnectionState::connected &&
                       runtime->view().lastSyncAt.has_value() && !runtime->isConnecting() &&
                       sim.subscribedStreamCount(QStringLiteral("order"), key) > 0;
            },
            15s));
        settle();
        ASSERT_TRUE(quiet());
    }

    void market(const char* side, const char* qty, const char* symbol = "BTCUSDT") {
        ASSERT_FALSE(sim.simulateMarketFill(key, QString::fromLatin1(symbol),
                                            QString::fromLatin1(side), QString::fromLatin1(qty))
                         .isEmpty());
    }

    void mark(const char* price, const char* symbol = "BTCUSDT") {
        sim.setMarkPrice(QString::fromLatin1(symbol), QString::fromLatin1(price));
    }

    bool locked() const { return runtime->lockedOut(); }

    // Moves the clock in poll-sized steps until `done` (stream pushes travel in real time).
    template <typename Pred>
    bool advanceUntil(Pred done) {
        for (int i = 0; i < 40 && !done(); ++i) {
            advanceQuietly(500ms);
            settle(std::chrono::milliseconds(50));
        }
        return done();
    }

    std::optional<Decimal> today() const { return view().daily.today; }
    bool todayIs(const char* value) const { return today() && *today() == dec(value); }

    bool orderOpen(const QString& orderId) const {
        const auto o = sim.order(key, orderId);
        return o && (o->orderStatus == QStringLiteral("New") ||
                     o->orderStatus == QStringLiteral("PartiallyFilled"));
    }
};

TEST_F(RuntimeDailyLoss, ALosingCloseLocksAndEveryLaterEntryGoesWhileReductionsStay) {
    setPosition("ETHUSDT", "1", "2000");  // open before, at its mark
    connectWith(lossLimit("300"));
    ASSERT_TRUE(today());
    EXPECT_EQ(*today(), Decimal());
    // Started in the middle of the day: measured from the first sight of the account.
    EXPECT_TRUE(view().daily.fromFirstSight());

    market("Buy", "1");
    advanceQuietly(4s);
    mark("29800");
    market("Sell", "1");  // -200 and fees of 59.8: -259.80, inside the limit
    EXPECT_TRUE(advanceUntil([&] { return todayIs("-259.8"); })) << today().value_or(Decimal());
    EXPECT_FALSE(locked());

    market("Buy", "1");
    advanceQuietly(4s);
    mark("29760");
    market("Sell", "1");  // -40 - 59.56: today -359.36
    EXPECT_TRUE(advanceUntil([&] { return todayIs("-359.36"); })) << today().value_or(Decimal());
    ASSERT_TRUE(locked());
    journalWritten();
    const auto reached = journalEvents(EnforcementKind::lossLimitReached);
    ASSERT_EQ(reached.size(), 1U);
    EXPECT_TRUE(reached[0].message.startsWith(
        QStringLiteral("Убыток за день -359.36 $ достиг лимита 300.00 $")))
        << reached[0].message.toStdString();

    // An order that would open is cancelled, a reduce-only one is left; a market entry is
    // cut back in full.
    const QString opening = placeLimit("BTCUSDT", "Buy", "0.01", "29000");
    sim::SimOrder reduce;
    reduce.symbol = QStringLiteral("ETHUSDT");
    reduce.side = QStringLiteral("Sell");
    reduce.qty = QStringLiteral("0.5");
    reduce.price = QStringLiteral("2100");
    reduce.reduceOnly = true;
    const QString reducing = sim.placeOrder(key, reduce);
    EXPECT_TRUE(advanceUntil([&] { return !orderOpen(opening); }));
    EXPECT_TRUE(orderOpen(reducing));
    market("Buy", "0.5", "ETHUSDT");
    EXPECT_TRUE(advanceUntil([&] { return simSize("ETHUSDT") == dec("1"); }));
    // Reducing by hand is never stopped.
    market("Sell", "0.4", "ETHUSDT");
    advanceQuietly(4s);
    EXPECT_EQ(simSize("ETHUSDT"), dec("0.6"));
}

TEST_F(RuntimeDailyLoss, AMarkMoveOnAnOpenPositionLocksWithoutTouchingIt) {
    connectWith(lossLimit("300"));
    market("Buy", "1");
    advanceQuietly(4s);
    mark("29750");  // -250 unrealised
    EXPECT_TRUE(advanceUntil([&] { return todayIs("-250"); })) << today().value_or(Decimal());
    EXPECT_FALSE(locked());
    mark("29690");  // -310
    EXPECT_TRUE(advanceUntil([&] { return locked(); }));
    EXPECT_EQ(simSize("BTCUSDT"), dec("1"));
    EXPECT_TRUE(reduceOrders().isEmpty());
}

TEST_F(RuntimeDailyLoss, ATransferThatLowersEquityDoesNotCount) {
    connectWith(lossLimit("300"));
    sim.setEquity(key, QStringLiteral("100"));
    advanceQuietly(40s, 500ms);
    EXPECT_EQ(*today(), Decimal());
    EXPECT_FALSE(locked());
}

TEST_F(RuntimeDailyLoss, ALockoutSurvivesARestartAndIsEnforcedAtOnce) {
    connectWith(lossLimit("100"));
    market("Buy", "1");
    advanceQuietly(4s);
    mark("29850");
    ASSERT_TRUE(advanceUntil([&] { return locked(); }));
    const DayState kept = view().daily.state;
    runAsync(runtime->dispose(), 15s);
    runtime.reset();

    // While nobody watched, the mark came back and an order was placed.
    mark("30100");
    const QString opening = placeLimit("BTCUSDT", "Buy", "0.5", "29000");
    connectWith(lossLimit("100"), kept);
    EXPECT_TRUE(locked());
    EXPECT_TRUE(advanceUntil([&] { return !orderOpen(opening); }));

    // Loosening the loss limit or switching protection off waits for the reset.
    RiskLimits loose = lossLimit("100000");
    loose.enabled = false;
    runtime->applyLimits(loose);
    EXPECT_EQ(view().limits.maxDailyLoss, dec("100"));
    EXPECT_TRUE(view().limits.enabled);
    ASSERT_TRUE(view().lastError);
    EXPECT_TRUE(view().lastError->contains(QStringLiteral("после сброса")));
    // Tightening is taken.
    runtime->applyLimits(lossLimit("50"));
    EXPECT_EQ(view().limits.maxDailyLoss, dec("50"));
}

TEST_F(RuntimeDailyLoss, TheResetEndsTheLockoutAndTheNewDayCountsFromZero) {
    connectWith(lossLimit("100"));
    market("Buy", "1");
    advanceQuietly(4s);
    mark("29800");
    ASSERT_TRUE(advanceUntil([&] { return locked(); }));
    const Timestamp until = view().daily.state.lockout->until;

    // Just before the reset it holds; just after, it is over and entries stand.
    manual.stepWallClock(
        std::chrono::duration_cast<std::chrono::milliseconds>(until - manual.now() - 5s));
    advanceQuietly(3s);
    EXPECT_TRUE(locked());
    EXPECT_TRUE(advanceUntil([&] { return !view().daily.state.lockout; }));
    EXPECT_FALSE(locked());
    journalWritten();
    EXPECT_EQ(journalEvents(EnforcementKind::lockoutEnded).size(), 1U);
    ASSERT_TRUE(view().daily.state.baseline);
    EXPECT_EQ(view().daily.state.baseline->dayStart, until);
    EXPECT_EQ(*today(), Decimal());
    const QString opening = placeLimit("BTCUSDT", "Buy", "0.5", "29000");
    advanceQuietly(4s);
    EXPECT_TRUE(orderOpen(opening));
}

TEST_F(RuntimeDailyLoss, WhereClosedPnlIsRefusedTheCumulativeFiguresCount) {
    useFees(true);
    connectWith(lossLimit("300"));
    market("Buy", "1");
    advanceQuietly(4s);
    mark("29700");
    market("Sell", "1");  // -300 - 59.7
    EXPECT_TRUE(advanceUntil([&] { return locked(); }));
    EXPECT_EQ(view().daily.source, RealisedSource::cumulative);
    EXPECT_TRUE(todayIs("-359.7")) << today().value_or(Decimal());
}

}  // namespace
}  // namespace kestrand::test
