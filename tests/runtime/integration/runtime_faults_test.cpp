// A scripted trading session against the simulator while its answers get lost, its server
// fails with 5xx, and its stream drops and falls silent. The runtime's clock moves only
// when the session says so, and each step's work over loopback finishes before it moves on.

#include <chrono>
#include <map>
#include <set>

#include "runtime/integration/runtime_sim_fixture.h"

namespace kestrand::test {
namespace {

using namespace std::chrono_literals;

struct Contract {
    const char* symbol;
    const char* mark;
    const char* entryFill;   // 1 500 USDT: over the 1 000 entry ceiling
    const char* entryCut;    // ceil(qty x 500 / 1500, step)
    const char* bigFill;     // 2 400 USDT
    const char* bigCut;      // ceil(qty x 1400 / 2400, step)
    const char* smallFill;   // 600 USDT: within the ceiling
    const char* restingQty;  // a limit order of 3 000 USDT at 90 % of the mark
    const char* restingPrice;
};

const Contract kContracts[] = {
    {"BTCUSDT", "30000", "0.05", "0.017", "0.08", "0.047", "0.02", "0.1", "27000"},
    {"ETHUSDT", "2000", "0.75", "0.25", "1.2", "0.7", "0.3", "1.5", "1800"},
    {"SOLUSDT", "100", "15", "5", "24", "14", "6", "30", "90"},
};

TEST_F(RuntimeOnSim, UnderFaultsNoBreachIsCutTwiceAndTheAccountConvergesWithinItsCeilings) {
    scheduler = &manual;
    const RiskLimits ceilings = limits("20000", "1000");
    connect(ceilings);

    std::map<std::string, Decimal> expectedCut;
    std::map<std::string, int> expectedCuts;
    auto fault = [&](sim::RestFault::Kind kind, const char* path, int count, int status = 503) {
        sim::RestFault f;
        f.kind = kind;
        f.path = QString::fromLatin1(path);
        f.count = count;
        f.httpStatus = status;
        f.execute = true;
        sim.addRestFault(f);
    };

    // Twelve steps two seconds apart; each contract gets one every six seconds, more than
    // the reduction cooldown, so every breach deserves exactly one cut.
    for (int step = 0; step < 12; ++step) {
        const Contract& c = kContracts[step % 3];
        const int round = step / 3;
        switch (step) {
            case 1:
                fault(sim::RestFault::Kind::httpStatus, "/v5/order/create", 2);
                break;  // retried
            case 3:
                fault(sim::RestFault::Kind::brokenAnswer, "/v5/order/amend", 1);
                break;  // lost, done
            case 4:
                fault(sim::RestFault::Kind::closeConnection, "/v5/order/create", 2);
                break;  // lost, done
            case 6:
                sim.dropStreamConnections();
                break;
            case 7:
                sim.setStreamSilent(true);
                break;
            case 9:
                sim.setStreamSilent(false);
                break;
            case 10:
                fault(sim::RestFault::Kind::httpStatus, "/v5/position/list", 3, 500);
                break;
            default:
                break;
        }
        const char* fill = round == 1 ? c.smallFill : round == 2 ? c.bigFill : c.entryFill;
        if (round != 1) {
            expectedCut[c.symbol] += dec(round == 2 ? c.bigCut : c.entryCut);
            expectedCuts[c.symbol] += 1;
        } else {
            placeLimit(c.symbol, "Buy", c.restingQty, c.restingPrice);
        }
        ASSERT_FALSE(sim.simulateMarketFill(key, QString::fromLatin1(c.symbol),
                                            QStringLiteral("Buy"), QString::fromLatin1(fill))
                         .isEmpty());
        if (!sim.streamSilent()) {
            // The fill reaches the runtime through the stream, or through the snapshot that
            // follows a reconnection.
            ASSERT_TRUE(waitUntil([&] {
                const auto seen = viewPosition(c.symbol);
                return seen && seen->size == simSize(c.symbol);
            }));
        }
        advanceQuietly(2s);
    }
    sim.clearFaults();
    sim.setStreamSilent(false);
    advanceQuietly(7s);

    // Every breach was cut once, by its own excess: as many executed reductions as breaches,
    // adding up to the breaches' excesses, and no order executed twice.
    std::set<QString> linkIds;
    int totalCuts = 0;
    for (const Contract& c : kContracts) {
        SCOPED_TRACE(c.symbol);
        const std::vector<Decimal> allowed{dec(c.entryCut), dec(c.bigCut)};
        Decimal cut;
        int cuts = 0;
        for (const sim::SimOrder& o : reduceOrders(QString::fromLatin1(c.symbol))) {
            if (o.orderStatus != QStringLiteral("Filled")) {
                continue;
            }
            const Decimal qty = dec(o.qty.toLatin1().constData());
            EXPECT_TRUE(qty == allowed[0] || qty == allowed[1]) << "cut of " << qty.toString();
            cut += qty;
            ++cuts;
            EXPECT_TRUE(linkIds.insert(o.orderLinkId).second)
                << "executed twice: " << o.orderLinkId.toStdString();
        }
        EXPECT_EQ(cuts, expectedCuts[c.symbol]);
        EXPECT_EQ(cut, expectedCut[c.symbol]) << cut.toString();
        totalCuts += cuts;
    }
    EXPECT_EQ(totalCuts, 9);

    // Then a position over its ceiling and a fresh order over the entry ceiling, with the
    // faults gone: the account comes back within both.
    ASSERT_FALSE(sim.simulateMarketFill(key, QStringLiteral("BTCUSDT"), QStringLiteral("Buy"),
                                        QStringLiteral("0.7"))
                     .isEmpty());
    placeLimit("ETHUSDT", "Buy", "2", "1800");
    ASSERT_TRUE(waitUntil([&] {
        return static_cast<qsizetype>(view().openOrders.size()) == sim.openOrders(key).size();
    }));
    advanceQuietly(5s);

    const Decimal positionBound = dec("20000") * dec("1.005");
    const Decimal entryBound = dec("1000") * dec("1.005");
    for (const sim::SimPosition& p : sim.positions(key)) {
        EXPECT_LE(dec(p.positionValue.toLatin1().constData()), positionBound)
            << p.symbol.toStdString();
    }
    for (const sim::SimOrder& o : sim.openOrders(key)) {
        EXPECT_LE(dec(o.qty.toLatin1().constData()) * dec(o.price.toLatin1().constData()),
                  entryBound)
            << o.symbol.toStdString() << " " << o.qty.toStdString();
    }
    // The last cycles, on the exchange's present state, find nothing left to do.
    ASSERT_FALSE(engine.runs.empty());
    EXPECT_TRUE(engine.runs.back().actions.empty());
    // The account stays current through the polls, whatever became of the stream (every 10 s
    // once a healthy stream has proved itself, every 3 s otherwise).
    ASSERT_TRUE(view().lastSyncAt);
    EXPECT_LE(manual.now() - *view().lastSyncAt, RuntimeConfig{}.healthyPollInterval);
    EXPECT_FALSE(runtime->isStale());
}

}  // namespace
}  // namespace kestrand::test
