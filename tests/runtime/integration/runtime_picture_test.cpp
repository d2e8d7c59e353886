// The runtime acts only on a fresh picture of the account: answers the client gave from its
// last-known lists after a failure neither prime the entry tracker nor count as a sync.
// The runtime's clock is moved by hand; the exchange answers over loopback in real time.

#include <chrono>

#include "runtime/integration/runtime_sim_fixture.h"

namespace kestrand::test {
namespace {

using namespace std::chrono_literals;

int requestsTo(const sim::ExchangeSimulator& sim, const char* path) {
    return static_cast<int>(sim.requests(QString::fromLatin1(path)).size());
}

TEST_F(RuntimeOnSim, PositionsHeldBeforeConnectingAreNotCutWhenTheFirstFetchesFail) {
    scheduler = &manual;
    setPosition("SOLUSDT", "10", "100");  // 1 000 USDT, twice the entry ceiling
    sim::RestFault refused;
    refused.kind = sim::RestFault::Kind::retCode;
    refused.retCode = 10001;
    refused.path = QStringLiteral("/v5/position/list");
    refused.count = 1000;
    sim.addRestFault(refused);

    runtime = std::make_unique<AccountRuntime>(params(limits(nullptr, "500")));
    runtime->start();
    // The connect snapshot, the one after the subscription and the first poll all fail.
    ASSERT_TRUE(waitUntil(
        [&] {
            return requestsTo(sim, "/v5/position/list") >= 3 && !runtime->isConnecting() &&
                   sim.subscribedStreamCount(QStringLiteral("position"), key) > 0;
        },
        15s));
    ASSERT_TRUE(quiet());
    EXPECT_FALSE(viewPosition("SOLUSDT"));

    // The exchange answers again: the position shows up, as it stood before we connected.
    sim.clearFaults();
    manual.advance(3s);
    ASSERT_TRUE(waitUntil([&] { return viewPosition("SOLUSDT").has_value(); }, 10s));
    ASSERT_TRUE(quiet());
    advanceQuietly(400ms);
    ASSERT_FALSE(engine.runs.empty());
    EXPECT_EQ(engine.runs.back().positions.size(), 1u);
    EXPECT_TRUE(engine.runs.back().increases.empty()) << "an old position is no entry";
    EXPECT_EQ(reduceRequests(), 0);
    EXPECT_EQ(simSize("SOLUSDT"), dec("10"));
}

TEST_F(RuntimeOnSim, PollsAnsweredFromLastKnownDataAreNoSyncAndTheDataGoesStale) {
    scheduler = &manual;
    connect(limits(nullptr, "1000"));
    const auto synced = view().lastSyncAt;
    ASSERT_TRUE(synced);
    // Every request is refused from now on; the stream stays up but has nothing to tell.
    sim::RestFault refused;
    refused.kind = sim::RestFault::Kind::retCode;
    refused.retCode = 10001;
    refused.count = 100000;
    sim.addRestFault(refused);

    for (int i = 0; i < 5; ++i) {
        const int before = requestsTo(sim, "/v5/position/list");
        manual.advance(3s);
        ASSERT_TRUE(waitUntil([&] { return requestsTo(sim, "/v5/position/list") > before; }, 5s));
        ASSERT_TRUE(quiet());
    }
    EXPECT_EQ(view().lastSyncAt, synced) << "a poll that learnt nothing is no sync";
    EXPECT_TRUE(runtime->isStale());
    EXPECT_EQ(view().connection, ConnectionState::error);
}

}  // namespace
}  // namespace kestrand::test
