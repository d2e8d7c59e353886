// BybitExchangeClient's realised P&L against the exchange simulator: the closed-P&L records
// paged to the end and summed from the day's start, and the cumulative figures of the
// positions where the exchange refuses closed P&L.

#include <chrono>

#include "client_fixture.h"

namespace kestrand::test {
namespace {

const QString kClosedPnl = QStringLiteral("/v5/position/closed-pnl");

class ClientRealisedPnl : public ClientFixture {
protected:
    void useFees(const QString& rate, bool refuseClosedPnl = false) {
        sim::SimAccount account;
        account.apiKey = key;
        account.apiSecret = secret;
        account.feeRate = rate;
        account.refuseClosedPnl = refuseClosedPnl;
        sim.addAccount(account);
    }

    // A round trip: open `qty` long at the mark, move the mark, close it all.
    void roundTrip(const QString& symbol, const QString& qty, const QString& open,
                   const QString& close) {
        sim.setMarkPrice(symbol, open);
        ASSERT_FALSE(sim.simulateMarketFill(key, symbol, QStringLiteral("Buy"), qty).isEmpty());
        sim.setMarkPrice(symbol, close);
        ASSERT_FALSE(sim.simulateMarketFill(key, symbol, QStringLiteral("Sell"), qty).isEmpty());
    }

    static Timestamp exchangeTime(qint64 ms) { return Timestamp(std::chrono::milliseconds(ms)); }
};

TEST_F(ClientRealisedPnl, ClosedRecordsArePagedToTheEndAndSummedWithTheirFees) {
    useFees(QStringLiteral("0.001"));
    // Before the day started: not counted.
    roundTrip(QStringLiteral("ETHUSDT"), QStringLiteral("1"), QStringLiteral("2000"),
              QStringLiteral("1000"));
    const qint64 dayStart = sim.nowMs() + 1;
    ASSERT_TRUE(waitUntil([&] { return sim.nowMs() > dayStart; }));
    // 1 BTC from 30000 to 29000: -1000 and fees of (30000 + 29000) x 0.001 = 59.
    roundTrip(QStringLiteral("BTCUSDT"), QStringLiteral("1"), QStringLiteral("30000"),
              QStringLiteral("29000"));
    // 120 small winning closes: 0.01 ETH from 2000 to 2010 = +0.1 - 0.0401 each.
    for (int i = 0; i < 120; ++i) {
        roundTrip(QStringLiteral("ETHUSDT"), QStringLiteral("0.01"), QStringLiteral("2000"),
                  QStringLiteral("2010"));
    }
    connectAndSettle();

    const auto realised = runAsync(client->fetchRealisedPnl(exchangeTime(dayStart)));
    ASSERT_TRUE(realised && *realised);
    EXPECT_EQ((*realised)->source, RealisedSource::closedPnl);
    EXPECT_EQ((*realised)->closedSince, dec("-1059") + dec("0.0599") * Decimal(120));
    const auto asked = sim.requests(kClosedPnl);
    ASSERT_EQ(asked.size(), 2);  // 121 records, 100 a page
    EXPECT_TRUE(asked[0].query.contains(QStringLiteral("category=linear")));
    EXPECT_TRUE(asked[0].query.contains(QStringLiteral("startTime=%1").arg(dayStart)));
    EXPECT_TRUE(asked[1].query.contains(QStringLiteral("cursor=")));
    EXPECT_FALSE(client->lastError());
}

TEST_F(ClientRealisedPnl, ARefusalOnDemoFallsBackToCumulativeFiguresForGood) {
    useFees(QStringLiteral("0.001"), true);
    connectAndSettle();
    roundTrip(QStringLiteral("BTCUSDT"), QStringLiteral("1"), QStringLiteral("30000"),
              QStringLiteral("29000"));
    // The stream tells the leg's last figure, also when the leg is flat afterwards.
    ASSERT_TRUE(
        waitUntil([&] { return seen.currentPositions.empty() && !seen.positions.empty(); }));
    runAsync(client->fetchPositions());

    const auto realised = runAsync(client->fetchRealisedPnl(exchangeTime(sim.nowMs())));
    ASSERT_TRUE(realised && *realised);
    EXPECT_EQ((*realised)->source, RealisedSource::cumulative);
    ASSERT_EQ((*realised)->cumulative.count("BTCUSDT#0"), 1U);
    EXPECT_EQ((*realised)->cumulative.at("BTCUSDT#0"), dec("-1059"));
    EXPECT_EQ(count(kClosedPnl), 1);
    EXPECT_FALSE(client->lastError());
    EXPECT_EQ(client->connectionState(), ConnectionState::connected);

    // Not asked again once refused.
    ASSERT_TRUE(runAsync(client->fetchRealisedPnl(exchangeTime(sim.nowMs()))));
    EXPECT_EQ(count(kClosedPnl), 1);
}

TEST_F(ClientRealisedPnl, AnyOtherFailureGivesNoFigureAndLeavesTheAccountAlone) {
    connectAndSettle();
    addRetCodeFault(kClosedPnl, 10016, 3);
    const auto realised = runAsync(client->fetchRealisedPnl(exchangeTime(sim.nowMs())));
    ASSERT_TRUE(realised);
    EXPECT_FALSE(*realised);
    EXPECT_FALSE(client->lastError());
    EXPECT_EQ(client->connectionState(), ConnectionState::connected);
    // The next time it is asked again, and answers.
    sim.clearFaults();
    const auto again = runAsync(client->fetchRealisedPnl(exchangeTime(sim.nowMs())));
    ASSERT_TRUE(again && *again);
    EXPECT_EQ((*again)->source, RealisedSource::closedPnl);
    EXPECT_EQ((*again)->closedSince, Decimal());
}

}  // namespace
}  // namespace kestrand::test
