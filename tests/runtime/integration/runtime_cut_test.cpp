// A cut teaches its result: after a reduction the guard reasons on the size it left, whatever
// the stream and the polls do, and a reversal in one order is an entry on its new side.

#include <chrono>

#include "runtime/integration/runtime_sim_fixture.h"

namespace kestrand::test {
namespace {

using namespace std::chrono_literals;

class RuntimeCut : public RuntimeOnSim {
protected:
    void fault(sim::RestFault::Kind kind, const char* path, int count, int status = 503,
               bool execute = true) {
        sim::RestFault f;
        f.kind = kind;
        f.path = QString::fromLatin1(path);
        f.count = count;
        f.httpStatus = status;
        f.execute = execute;
        sim.addRestFault(f);
    }
    void fill(const char* side, const char* qty) {
        ASSERT_FALSE(sim.simulateMarketFill(key, QStringLiteral("BTCUSDT"),
                                            QString::fromLatin1(side), QString::fromLatin1(qty))
                         .isEmpty());
    }
    // Moves the clock until `n` reduce orders filled (at most `limit`).
    void advanceUntilFilled(int n, std::chrono::milliseconds limit = 10s) {
        for (std::chrono::milliseconds t{0}; t < limit && filledCuts().size() < n; t += 100ms) {
            advanceQuietly(100ms);
        }
        ASSERT_EQ(filledCuts().size(), n);
    }
    QList<sim::SimOrder> filledCuts() const {
        QList<sim::SimOrder> out;
        for (const sim::SimOrder& o : reduceOrders()) {
            if (o.orderStatus == QStringLiteral("Filled")) {
                out << o;
            }
        }
        return out;
    }
};

TEST_F(RuntimeCut, ADoneCutIsNotSentAgainWhileTheStreamIsSilentAndAPollFails) {
    scheduler = &manual;
    connect(limits("20000", nullptr));
    sim.setStreamSilent(true);
    fill("Buy", "1");  // 30 000 USDT against 20 000
    advanceUntilFilled(1);
    EXPECT_EQ(dec(filledCuts()[0].qty.toLatin1().constData()), dec("0.334"));
    fault(sim::RestFault::Kind::httpStatus, "/v5/position/list", 3);
    advanceQuietly(7s);
    EXPECT_EQ(filledCuts().size(), 1);
    EXPECT_EQ(simSize("BTCUSDT"), dec("0.666"));
}

TEST_F(RuntimeCut, AnEntryAfterACutIsMeasuredFromTheSizeTheCutLeft) {
    scheduler = &manual;
    connect(limits(nullptr, "1000"));
    sim.setStreamSilent(true);
    fill("Buy", "0.05");  // 1 500 USDT: cut 0.017
    advanceUntilFilled(1);
    fault(sim::RestFault::Kind::httpStatus, "/v5/position/list", 3);
    advanceQuietly(4s);
    fill("Buy", "0.05");  // 1 500 USDT again, seen by the next good poll
    advanceQuietly(4s);
    ASSERT_EQ(filledCuts().size(), 2);
    EXPECT_EQ(dec(filledCuts()[1].qty.toLatin1().constData()), dec("0.017"));
}

TEST_F(RuntimeCut, AOneWayReversalInOneOrderIsAnEntryOnTheNewSide) {
    struct Case {
        const char* name;
        const char* symbol;
        const char* sell;
        const char* cut;  // nullptr: within the entry ceiling
    };
    const Case cases[] = {
        {"long 0.05 BTC to short 0.05 (1 500 USDT)", "BTCUSDT", "0.1", "0.017"},
        {"long 0.75 ETH to short 0.2 (400 USDT)", "ETHUSDT", "0.95", nullptr},
    };
    scheduler = &manual;
    setPosition("BTCUSDT", "0.05", "30000", "Buy");
    setPosition("ETHUSDT", "0.75", "2000", "Buy");
    connect(limits(nullptr, "1000"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString symbol = QString::fromLatin1(c.symbol);
        ASSERT_FALSE(
            sim.simulateMarketFill(key, symbol, QStringLiteral("Sell"), QString::fromLatin1(c.sell))
                .isEmpty());
        advanceQuietly(2s);
        const QList<sim::SimOrder> cuts = reduceOrders(symbol);
        if (c.cut != nullptr) {
            ASSERT_EQ(cuts.size(), 1);
            EXPECT_EQ(cuts[0].side, QStringLiteral("Buy"));
            EXPECT_EQ(dec(cuts[0].qty.toLatin1().constData()), dec(c.cut));
        } else {
            EXPECT_TRUE(cuts.isEmpty());
        }
    }
}

TEST_F(RuntimeCut, AnExecutedCutReportedUnknownIsNotCutAgain) {
    scheduler = &manual;
    connect(limits(nullptr, "1000"));
    // Every answer to the cut is lost (three attempts, each re-sent once by Qt), and so are
    // the looks at the position and at the order that follow: the outcome is unknown.
    fault(sim::RestFault::Kind::closeConnection, "/v5/order/create", 6);
    fault(sim::RestFault::Kind::httpStatus, "/v5/position/list", 3);
    fault(sim::RestFault::Kind::httpStatus, "/v5/order/realtime", 3, 500);
    fill("Buy", "0.1");  // 3 000 USDT: cut 0.067
    advanceQuietly(10s);
    journalWritten();
    ASSERT_FALSE(journalEvents(EnforcementKind::outcomeUnknown).empty());
    ASSERT_EQ(filledCuts().size(), 1);
    EXPECT_EQ(dec(filledCuts()[0].qty.toLatin1().constData()), dec("0.067"));
    EXPECT_EQ(simSize("BTCUSDT"), dec("0.033"));
}

TEST_F(RuntimeCut, AnExecutedCutWhoseResendsWereRefusedIsJournalledDone) {
    scheduler = &manual;
    connect(limits(nullptr, "1000"));
    // Executed, its connection closed unanswered (Qt re-sends it once by itself), and the
    // copies that follow are refused by the rate limit.
    fault(sim::RestFault::Kind::closeConnection, "/v5/order/create", 1);
    fault(sim::RestFault::Kind::httpStatus, "/v5/order/create", 3, 429);
    fill("Buy", "0.05");
    advanceQuietly(10s);
    journalWritten();
    ASSERT_EQ(filledCuts().size(), 1);
    EXPECT_EQ(simSize("BTCUSDT"), dec("0.033"));
    const auto reduced = journalEvents(EnforcementKind::positionReduced);
    ASSERT_EQ(reduced.size(), 1u);
    EXPECT_TRUE(reduced[0].success);
    for (const EnforcementEvent& e : journalEvents(EnforcementKind::error)) {
        ADD_FAILURE() << "journalled as failed: " << e.message.toStdString();
    }
}

}  // namespace
}  // namespace kestrand::test
