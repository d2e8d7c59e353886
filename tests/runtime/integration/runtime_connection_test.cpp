// The runtime's connection lifecycle against the simulator: refused keys and the retry, the
// identity check with its journal purge, staleness while the exchange does not answer.

#include <chrono>

#include "runtime/integration/runtime_sim_fixture.h"

namespace kestrand::test {
namespace {

using namespace std::chrono_literals;

TEST_F(RuntimeOnSim, RefusedKeysAreRetriedAfterTwoSecondsAndTheScheduleResetsOnSuccess) {
    scheduler = &manual;
    secure.put(apiSecretKey(id), QStringLiteral("not-the-secret"));
    runtime = std::make_unique<AccountRuntime>(params(limits(nullptr, "1000")));
    runtime->start();
    ASSERT_TRUE(waitUntil([&] { return view().connection == ConnectionState::error; }, 15s));

    ASSERT_TRUE(view().lastError);
    EXPECT_TRUE(view().lastError->startsWith(QStringLiteral("Подключение не удалось: ")))
        << view().lastError->toStdString();
    EXPECT_TRUE(view().lastError->contains(QStringLiteral("10004")))
        << view().lastError->toStdString();
    EXPECT_FALSE(view().lastError->contains(QStringLiteral("not-the-secret")));
    ASSERT_EQ(journalEvents(EnforcementKind::error).size(), 1u);
    EXPECT_FALSE(runtime->hasClient());
    EXPECT_EQ(manual.pendingSingleShots(), (std::vector<std::chrono::milliseconds>{2s}));

    // Still wrong at the first retry: the next wait is 5 s.
    manual.advance(2s);
    ASSERT_TRUE(waitUntil([&] { return clientsMade == 2 && !runtime->isConnecting(); }, 15s));
    EXPECT_EQ(manual.pendingSingleShots(), (std::vector<std::chrono::milliseconds>{5s}));

    secure.put(apiSecretKey(id), secret);
    manual.advance(5s);
    ASSERT_TRUE(waitUntil([&] { return runtime->hasClient() && !runtime->isConnecting(); }, 15s));
    // Connected once the private stream is subscribed as well.
    EXPECT_TRUE(waitUntil([&] { return view().connection == ConnectionState::connected; }, 15s));
    EXPECT_FALSE(view().lastError);
    EXPECT_EQ(runtime->retryAttempt(), 0);
    EXPECT_EQ(clientsMade, 3);
    EXPECT_EQ(view().accountIdentity, QStringLiteral("demo:100001")) << "first identity is learnt";
}

TEST_F(RuntimeOnSim, KeysThatNowBelongToAnotherUserPurgeTheAccountsJournalLines) {
    for (const QString& account : {id, QStringLiteral("acc_other"), id}) {
        runAsync(journal->append(
            EnforcementEvent{nowTimestamp(), account, QStringLiteral("BTCUSDT"),
                             EnforcementKind::orderCancelled, QStringLiteral("раньше"), true}));
    }
    ASSERT_EQ(journalLines().size(), 3);
    setPosition("BTCUSDT", "0.1", "30000");

    connect(limits(nullptr, "1000"), QStringLiteral("demo:999"));
    ASSERT_TRUE(waitUntil([&] { return journalLines().size() == 2; }));

    EXPECT_EQ(view().accountIdentity, QStringLiteral("demo:100001"));
    const auto events = journalEvents();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].accountId, QStringLiteral("acc_other"));
    EXPECT_EQ(events[1].accountId, id);
    EXPECT_EQ(events[1].kind, EnforcementKind::accountChanged);
    EXPECT_TRUE(events[1].success);
    EXPECT_EQ(events[1].message,
              QStringLiteral("API keys now point to a different account — previous history, P&L "
                             "and snapshots were cleared"));
    ASSERT_EQ(view().events.size(), 1);
    EXPECT_EQ(view().events[0].kind, EnforcementKind::accountChanged);
    // The new account's own data comes in again with the next poll.
    ASSERT_TRUE(waitUntil([&] { return viewPosition("BTCUSDT").has_value(); }, 10s));

    // History the store restores afterwards is ignored.
    const auto recent = runAsync(journal->loadRecent());
    ASSERT_TRUE(recent);
    runtime->restoreEvents({EnforcementEvent{
        nowTimestamp(), id, {}, EnforcementKind::orderShrunk, QStringLiteral("старое"), true}});
    EXPECT_EQ(view().events.size(), 1);
}

TEST_F(RuntimeOnSim, AFirstIdentityIsPublishedAndPurgesNothing) {
    runAsync(journal->append(EnforcementEvent{
        nowTimestamp(), id, {}, EnforcementKind::orderShrunk, QStringLiteral("x"), true}));
    connect(limits(nullptr, "1000"));
    EXPECT_EQ(view().accountIdentity, QStringLiteral("demo:100001"));
    journalWritten();
    EXPECT_EQ(journalLines().size(), 1);
    EXPECT_TRUE(journalEvents(EnforcementKind::accountChanged).empty());
}

TEST_F(RuntimeOnSim, DataGoesStaleWhileTheExchangeDoesNotAnswerAndFreshWhenItDoesAgain) {
    scheduler = &manual;
    connect(limits(nullptr, "1000"));
    // From now on position lists hang until they time out, and the stream stays quiet.
    sim::RestFault hang;
    hang.kind = sim::RestFault::Kind::hang;
    hang.path = QStringLiteral("/v5/position/list");
    hang.count = 1000;
    sim.addRestFault(hang);

    const size_t mark = views.size();
    for (int i = 0; i < 5; ++i) {
        manual.advance(3s);  // t = 15 s at the end: more than 12 s without data
    }
    EXPECT_TRUE(runtime->isStale());
    int republished = 0;
    for (size_t i = std::max<size_t>(mark, 1); i < views.size(); ++i) {
        republished += views[i] == views[i - 1] ? 1 : 0;
    }
    EXPECT_EQ(republished, 1);

    sim.clearFaults();
    // The hung polls give up and answer with the last known data; the next firing is fresh.
    ASSERT_TRUE(waitUntil(
        [&] { return view().lastSyncAt && manual.now() - *view().lastSyncAt < 1s; }, 30s));
    manual.advance(3s);
    EXPECT_FALSE(runtime->isStale());
}

}  // namespace
}  // namespace kestrand::test
