// The account runtime's lifecycle and enforcement cycle against a scripted exchange client,
// a scripted engine and a clock moved by hand. The end-to-end runs against the exchange
// simulator are in integration/.

#include <chrono>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include <QRegularExpression>

#include <gtest/gtest.h>

#include "runtime/account_runtime.h"
#include "runtime/in_memory_secure_store.h"
#include "runtime/journal/event_journal.h"
#include "runtime/support/manual_scheduler.h"
#include "runtime/support/memory_log.h"
#include "runtime/support/scripted_client.h"
#include "support/async_test.h"

namespace kestrand {
namespace {

using namespace std::chrono_literals;
using test::ClientScript;
using test::Latch;
using test::ManualScheduler;
using test::MemoryLog;
using test::ScriptedClient;

// Runs an AccountRuntime whose exchange client, engine, clock, secret store and journal log are
// all test doubles. A test puts what the exchange will answer into the shared `script`, starts the
// runtime, and then pushes stream data through `current`, applies limits or moves the clock. The
// runtime's work is asynchronous, so a call is followed by a drain or a clock advance before
// anything is checked. Checks read the published view, the calls recorded in `script` and the
// snapshots the engine received. Polls answer from `script` while pushes go straight to the
// runtime, so a lasting change must be made in both, or the next poll reports the old state.
Decimal dec(const char* text) {
    return Decimal::fromString(text);
}

// A long leg whose entry price equals its mark, so its value is simply size times mark: 1.5 at the
// default 100 is worth 150, far below the default ceilings in `limits()`.
Position position(const char* symbol, const char* size, const char* mark = "100", int idx = 0) {
    Position p;
    p.symbol = symbol;
    p.side = PositionSide::long_;
    p.size = dec(size);
    p.avgPrice = dec(mark);
    p.markPrice = dec(mark);
    p.notional = p.size * p.markPrice;
    p.positionIdx = idx;
    return p;
}

// The order counts as open while `filled` is below `qty`; a test makes a finished order by passing
// the same text for both.
OpenOrder order(const char* id, const char* qty, const char* filled = "0",
                const char* symbol = "BTCUSDT") {
    OpenOrder o;
    o.orderId = id;
    o.symbol = symbol;
    o.side = "Buy";
    o.qty = dec(qty);
    o.filled = dec(filled);
    o.price = dec("100");
    o.type = OrderType::limit;
    return o;
}

// "Buy" names the side of the leg being reduced, here a long one, and not the side of the order
// that closes it. The last value is the position index.
ReducePositionAction reduce(const char* qty,
                            const char* message = "Позиция BTCUSDT больше лимита — сокращаю") {
    return ReducePositionAction{"BTCUSDT", message, dec(qty), "Buy", 0};
}

// The engine's port with scripted answers; records when it ran and what it saw.
class ScriptedEngine final : public LimitEnginePort {
public:
    explicit ScriptedEngine(const RuntimeScheduler& clock) : _clock(clock) {}

    // Left empty, the engine proposes nothing. Tests usually set it after `connect()`, so the
    // cycle that follows the first poll takes no action.
    std::function<std::vector<EnforcementAction>(const AccountSnapshot&)> decide;
    // While set, a run stops here until the latch is released, which lets a test change the
    // account in the middle of a cycle.
    std::shared_ptr<Latch> hold;
    bool needsRules = false;
    std::optional<std::string> raise;
    std::vector<Timestamp> runs;
    std::vector<AccountSnapshot> seen;
    std::vector<AccountSnapshot> afterHold;  // the snapshot as it was when a hold ended

    // The snapshot is taken by value and so lives in the coroutine's own frame across the waits. A
    // run is recorded first, then held, then checks contract rules, then fails or decides; a run
    // that ends in an error therefore still counts in `runs`.
    QCoro::Task<std::vector<EnforcementAction>> evaluate(AccountSnapshot snapshot) override {
        runs.push_back(_clock.now());
        seen.push_back(snapshot);
        if (hold) {
            co_await test::wait(hold);
            // Stored again after the wait so a test can compare it with what the run saw at its
            // start. Any difference would mean the snapshot still followed the live account.
            afterHold.push_back(snapshot);
        }
        if (needsRules) {
            // As the real adapter: a position without its contract's rules is left alone.
            for (const Position& p : snapshot.positions) {
                const QString symbol = QString::fromStdString(p.symbol);
                const std::optional<Instrument> rules = co_await snapshot.instrumentInfo(symbol);
                if (!rules) {
                    // One missing set of rules ends the whole evaluation with no action, even when
                    // other positions have theirs.
                    co_return std::vector<EnforcementAction>{};
                }
            }
        }
        if (raise) {
            // Thrown inside the coroutine, so it reaches the runtime where the runtime awaits the
            // result.
            throw std::runtime_error(*raise);
        }
        co_return decide ? decide(snapshot) : std::vector<EnforcementAction>{};
    }

private:
    const RuntimeScheduler& _clock;
};

RiskLimits limits(const char* position = "10000", const char* entry = "1000") {
    RiskLimits l;
    l.maxPositionValue = dec(position);
    l.maxEntryValue = dec(entry);
    return l;
}

// `runtime` is declared last and is therefore destroyed first, while the engine, journal, secret
// store and clock it points to still exist. Keep it last when adding members.
class AccountRuntimeTest : public ::testing::Test {
protected:
    const QString id = QStringLiteral("acc_1");
    ManualScheduler clock;
    // Shared with the clients made from it, so its call counts stay readable after a client is
    // destroyed. Tests that loop over cases install a new one to start from zero.
    std::shared_ptr<ClientScript> script = std::make_shared<ClientScript>();
    MemoryLog log;
    EventJournal journal{log};
    InMemorySecureStore secure;
    ScriptedEngine engine{clock};
    std::vector<AccountView> views;
    std::vector<Timestamp> factoryCalls;
    // The newest client, owned by the runtime. The pointer dangles once the runtime lets that
    // client go, so use it only while the connection it belongs to is up.
    ScriptedClient* current = nullptr;
    std::function<std::unique_ptr<ExchangeClient>(const QString&)> factoryOverride;
    std::unique_ptr<AccountRuntime> runtime;

    // A complete, valid set of arguments that a test can alter before `make`. The callbacks
    // capture the fixture, and the account claims to have keys although the secret store is empty
    // until `storeKeys()`.
    AccountRuntime::Params params() {
        AccountRuntime::Params p;
        p.id = id;
        p.clientFactory = [this](const QString& exchange) -> std::unique_ptr<ExchangeClient> {
            // Noted before the override runs, so an attempt whose factory throws is counted like
            // any other.
            factoryCalls.push_back(clock.now());
            if (factoryOverride) {
                return factoryOverride(exchange);
            }
            auto client = std::make_unique<ScriptedClient>(script);
            current = client.get();
            return client;
        };
        p.engine = &engine;
        p.exchange = QStringLiteral("Bybit");
        p.hasCredentials = true;
        p.isDemo = true;
        p.journal = &journal;
        p.label = QStringLiteral("Main");
        p.limits = limits();
        p.onChanged = [this](const AccountView& v) { views.push_back(v); };
        p.secure = &secure;
        p.scheduler = &clock;
        return p;
    }

    void make(AccountRuntime::Params p) {
        // The assignment destroys an earlier runtime. Cases that connected one dispose it and
        // drain first, so that its client has been released by then.
        runtime = std::make_unique<AccountRuntime>(std::move(p));
    }
    void make() { make(params()); }

    void storeKeys() {
        secure.put(apiKeyKey(id), QStringLiteral("key-0001"));
        secure.put(apiSecretKey(id), QStringLiteral("secret-0001"));
    }

    // Creates, starts and lets the first connection and poll finish.
    void connect() {
        // Keys, then runtime, then start: the keys must be in the store before the connection
        // attempt reads them. Whatever the client should answer must already be in `script`.
        storeKeys();
        make();
        runtime->start();
        // Runs the waiting continuations without moving the clock, so after `connect()` the time
        // is still 0 and the first poll is already done unless a latch holds it.
        ManualScheduler::drain();
        // A failed ASSERT leaves only this helper, not the test that called it, so the test's
        // later failures may just follow from this one.
        ASSERT_TRUE(runtime->hasClient());
        ASSERT_EQ(runtime->view().connection, ConnectionState::connected);
    }

    const AccountView& view() const { return runtime->view(); }

    // Keeps the view's order, which is newest first: index 0 is the latest event of that kind.
    std::vector<EnforcementEvent> eventsOf(EnforcementKind kind) const {
        std::vector<EnforcementEvent> out;
        for (const EnforcementEvent& e : view().events) {
            if (e.kind == kind) {
                out.push_back(e);
            }
        }
        return out;
    }

    // Disposes before destroying, then moves past the six seconds after which a hanging disconnect
    // is given up. A test that has already reset its runtime skips all of this.
    void TearDown() override {
        if (runtime) {
            runtime->dispose();
            ManualScheduler::drain();
            clock.advance(10s);
            runtime.reset();
        }
    }
};

// ---- Lifecycle -------------------------------------------------------------------------

TEST_F(AccountRuntimeTest, FirstViewComesFromTheArgumentsAndNothingStartsBeforeStart) {
    // Each argument is given a value that can be recognised in the view. The 10 s advance further
    // down would fire any timer the constructor had started.
    auto p = params();
    p.accountIdentity = QStringLiteral("demo:42");
    make(p);
    EXPECT_EQ(view().id, id);
    EXPECT_EQ(view().exchange, QStringLiteral("Bybit"));
    EXPECT_EQ(view().label, QStringLiteral("Main"));
    EXPECT_TRUE(view().isDemo);
    EXPECT_TRUE(view().hasCredentials);
    EXPECT_EQ(view().limits, limits());
    EXPECT_EQ(view().accountIdentity, QStringLiteral("demo:42"));
    EXPECT_EQ(view().connection, ConnectionState::disconnected);
    EXPECT_TRUE(view().positions.empty() && view().openOrders.empty() && view().events.isEmpty());
    EXPECT_FALSE(view().pausedBy || view().lastError || view().equity || view().lastSyncAt);
    clock.advance(10s);
    EXPECT_TRUE(factoryCalls.empty());
    EXPECT_TRUE(views.empty());
}

TEST_F(AccountRuntimeTest, WithoutCredentialsStartPausesAndCreatesNoClient) {
    auto p = params();
    p.hasCredentials = false;
    make(p);
    runtime->start();
    ManualScheduler::drain();
    EXPECT_EQ(view().pausedBy, AccountPauseReason::noCredentials);
    EXPECT_EQ(view().connection, ConnectionState::disconnected);
    EXPECT_TRUE(factoryCalls.empty());
    // Twice the longest retry gap of 60 s, so a scheduled retry would have shown up by now.
    clock.advance(120s);
    EXPECT_TRUE(factoryCalls.empty()) << "no retry for an account without keys";
}

TEST_F(AccountRuntimeTest, KeysMissingFromTheSecretStorePauseAndClearHasCredentials) {
    // The arguments say the account has keys, and the store decides otherwise. Losing just the
    // secret must end exactly as losing both does.
    for (const bool secretOnly : {false, true}) {
        SCOPED_TRACE(secretOnly ? "only the secret missing" : "both missing");
        secure = InMemorySecureStore();
        if (secretOnly) {
            secure.put(apiKeyKey(id), QStringLiteral("key-0001"));
        }
        factoryCalls.clear();
        log.lines.clear();
        make();
        runtime->start();
        ManualScheduler::drain();
        EXPECT_EQ(view().pausedBy, AccountPauseReason::noCredentials);
        EXPECT_FALSE(view().hasCredentials);
        EXPECT_EQ(view().connection, ConnectionState::disconnected);
        // Missing keys are a pause that waits for the user, not a failure: no error is shown,
        // nothing is journalled and no retry is planned.
        EXPECT_FALSE(view().lastError);
        EXPECT_TRUE(factoryCalls.empty());
        EXPECT_TRUE(view().events.isEmpty());
        EXPECT_TRUE(log.lines.isEmpty()) << "nothing is journalled";
        EXPECT_FALSE(runtime->hasPendingRetry());
    }
}

TEST_F(AccountRuntimeTest, ConnectsWithStoredKeysListensBeforeConnectingAndPollsFastThenSlow) {
    // Set before connecting, because the connection's own snapshot and the first poll both read
    // from the script.
    script->positions = {position("BTCUSDT", "1")};
    script->orders = {order("O1", "2")};
    script->identity = QStringLiteral("demo:777");
    connect();

    // "demo" comes from `isDemo` in the arguments; the same call ends in "live" when the flag is
    // off.
    EXPECT_EQ(script->calls.first(), QStringLiteral("connect key-0001 demo"));
    // The connect snapshot reached the view through the listeners, and the first poll ran.
    EXPECT_EQ(view().positions.size(), 1u);
    EXPECT_EQ(view().openOrders.size(), 1u);
    EXPECT_EQ(view().equity, dec("1000"));
    EXPECT_EQ(view().lastSyncAt, clock.now());
    EXPECT_EQ(view().accountIdentity, QStringLiteral("demo:777")) << "first identity is published";
    EXPECT_EQ(log.removals, 0) << "nothing purged on a first identity";
    EXPECT_FALSE(view().pausedBy);
    EXPECT_EQ(script->fetchPositionsCalls, 1);
    EXPECT_EQ(engine.runs.size(), 1u) << "a cycle after the poll";

    // One millisecond short of the 3 s interval and then exactly on it, which pins the boundary
    // from both sides. The polls fall at 0, 3, 13 and 23 s.
    clock.advance(2999ms);
    EXPECT_EQ(script->fetchPositionsCalls, 1);
    clock.advance(1ms);
    EXPECT_EQ(script->fetchPositionsCalls, 2);
    // Two polls after the connection the stream has proved itself: every 10 s from then on.
    clock.advance(9999ms);
    EXPECT_EQ(script->fetchPositionsCalls, 2);
    clock.advance(1ms);
    EXPECT_EQ(script->fetchPositionsCalls, 3);
    clock.advance(10s);
    EXPECT_EQ(script->fetchPositionsCalls, 4);
}

TEST_F(AccountRuntimeTest, PollsFastAgainAtOnceWhileTheStreamIsDownOrAnActionAwaitsItsData) {
    connect();
    clock.advance(13s);  // polls at 0, 3 and 13 s
    ASSERT_EQ(script->fetchPositionsCalls, 3);

    // The stream fails at 15 s: the next poll comes 3 s after the last one, not 10.
    clock.advance(2s);
    // Besides the state, the client reports a reason. It is the state that changes the cadence:
    // the poll due at 23 s is brought forward to 16 s.
    current->setState(ConnectionState::error, QStringLiteral("WS: биржа не отвечает"));
    ManualScheduler::drain();
    clock.advance(1s);
    EXPECT_EQ(script->fetchPositionsCalls, 4);
    clock.advance(3s);
    EXPECT_EQ(script->fetchPositionsCalls, 5);  // 19 s

    // Back at 20 s: two more fast polls (22, 25 s), then slow again (35 s).
    clock.advance(1s);
    current->setState(ConnectionState::connected);
    ManualScheduler::drain();
    // The clock reaches 25 s, with polls at 22 and 25 s: those are the two the returned stream
    // needs before the interval goes back to 10 s.
    clock.advance(5s);
    EXPECT_EQ(script->fetchPositionsCalls, 7);
    clock.advance(9999ms);
    EXPECT_EQ(script->fetchPositionsCalls, 7);
    clock.advance(1ms);
    EXPECT_EQ(script->fetchPositionsCalls, 8);

    // A pushed change still starts the cycle after the debounce, whatever the cadence; the
    // cancel it sends makes the next poll come 3 s after the last one, until a poll sent after
    // the cancel has answered.
    script->orders = {order("O1", "2")};
    // Lets the engine cancel once. A second cancel would await its own data and keep the polls
    // fast, hiding the return to the slow cadence that the end of the test checks.
    bool decided = false;
    engine.decide = [&decided](const AccountSnapshot& s) {
        if (decided || s.orders.empty()) {
            return std::vector<EnforcementAction>{};
        }
        decided = true;
        return std::vector<EnforcementAction>{CancelOrderAction{"BTCUSDT", "отменяю", "O1"}};
    };
    clock.advance(1s);  // 36 s
    const std::size_t runsBefore = engine.runs.size();
    current->pushOrders(script->orders);
    clock.advance(350ms);  // 36.35 s
    EXPECT_EQ(engine.runs.size(), runsBefore + 1);
    EXPECT_EQ(script->count(QStringLiteral("cancel O1")), 1);
    // The stream then shows the order gone.
    script->orders.clear();
    // A push alone does not bring the slow cadence back: the poll at 38 s still comes early. It
    // was sent after the cancel at 36.35 s, so its answer settles the matter and the next is due
    // at 48 s.
    current->pushOrders(script->orders);
    clock.advance(1649ms);
    EXPECT_EQ(script->fetchPositionsCalls, 8);
    clock.advance(1ms);  // 38 s: 3 s after the poll at 35 s
    EXPECT_EQ(script->fetchPositionsCalls, 9);
    clock.advance(9999ms);
    EXPECT_EQ(script->fetchPositionsCalls, 9) << "confirmed: slow again";
    clock.advance(1ms);
    EXPECT_EQ(script->fetchPositionsCalls, 10);
}

TEST_F(AccountRuntimeTest, AFailedEquityRequestKeepsTheLastEquityWhileARealZeroIsShown) {
    connect();
    ASSERT_EQ(view().equity, dec("1000"));

    // The client answers 0 for a failed request, with the reason in lastError. Equity is
    // read again 30 s after the last reading: with the poll at 33 s.
    script->equityFailure = QStringLiteral("таймаут 10s");
    // Polls run at 0, 3, 13, 23 and 33 s. The one at 23 s is too early for equity, so the failing
    // request is made at 33 s and the earlier 1000 must survive it.
    clock.advance(33s);
    EXPECT_EQ(script->fetchPositionsCalls, 5);
    EXPECT_EQ(view().equity, dec("1000"));

    // A failed reading does not count: the next poll (fast now, the client being in error)
    // reads it again.
    script->equityFailure.reset();
    // Here 0 is a real balance with no error beside it, so it must replace the 1000. The two cases
    // differ only in whether the client reports a reason.
    script->equity = dec("0");
    clock.advance(3s);
    EXPECT_EQ(script->fetchPositionsCalls, 6);
    EXPECT_EQ(view().equity, dec("0"));
}

// The attempts fall at 0, 2, 7, 17, 47, 107 and 167 s: the gap grows to 60 s and stays there. A
// success puts the schedule back to its start, so the next failure waits 2 s.
TEST_F(AccountRuntimeTest,
       FailedConnectionsRetryAfterTwoFiveTenThirtyThenSixtySecondsAndTheScheduleResets) {
    // The script fails with one text while the client's own last error holds another. The view
    // must show the client's, and the failure's text serves only when the client gave none.
    script->connectFailure =
        QStringLiteral("BybitException: ключи отклонены [/v5/account/wallet-balance]");
    script->connectLastError = QStringLiteral("API key is invalid (retCode 10003)");
    storeKeys();
    make();
    runtime->start();
    ManualScheduler::drain();

    ASSERT_EQ(factoryCalls.size(), 1u);
    EXPECT_EQ(view().connection, ConnectionState::error);
    EXPECT_FALSE(runtime->hasClient());
    EXPECT_EQ(script->disposed, 1) << "the failed client is released";
    EXPECT_EQ(view().lastError,
              QStringLiteral("Подключение не удалось: API key is invalid (retCode 10003)"));
    ASSERT_EQ(view().events.size(), 1);
    EXPECT_EQ(view().events[0].kind, EnforcementKind::error);
    EXPECT_FALSE(view().events[0].success);
    EXPECT_EQ(view().events[0].explanation,
              (Explanation{{"connectFailed", {{"error", "API key is invalid (retCode 10003)"}}}}))
        << "the error prefix as a clause, the reason as its argument";

    // Five more failures, then success on the seventh attempt.
    while (factoryCalls.size() < 6) {
        clock.advance(1s);
    }
    script->connectFailure.reset();
    while (factoryCalls.size() < 7) {
        clock.advance(1s);
    }
    std::vector<long long> gaps;
    for (size_t i = 1; i < factoryCalls.size(); ++i) {
        gaps.push_back(
            std::chrono::duration_cast<std::chrono::seconds>(factoryCalls[i] - factoryCalls[i - 1])
                .count());
    }
    EXPECT_EQ(gaps, (std::vector<long long>{2, 5, 10, 30, 60, 60}));
    EXPECT_EQ(view().connection, ConnectionState::connected);
    EXPECT_FALSE(view().lastError) << "success clears the error";
    EXPECT_EQ(runtime->retryAttempt(), 0);

    // The next failure waits 2 seconds again.
    script->connectFailure = QStringLiteral("network down");
    script->connectLastError.reset();
    runtime->restart();
    ManualScheduler::drain();
    EXPECT_EQ(view().lastError, QStringLiteral("Подключение не удалось: network down"))
        << "without a client error the failure's own text is the reason";
    // The 2 s retry is the only single shot left: neither the earlier schedule nor the closed
    // connection leaves one behind.
    EXPECT_EQ(clock.pendingSingleShots(), (std::vector<std::chrono::milliseconds>{2s}));
}

TEST_F(AccountRuntimeTest, AnExchangeTheFactoryDoesNotServeIsAConnectionFailure) {
    // Fails before any client exists, so the runtime has nothing to release, yet it must report
    // and retry as for a failed connection.
    factoryOverride = [](const QString& exchange) -> std::unique_ptr<ExchangeClient> {
        throw std::invalid_argument(("Биржа не поддерживается: " + exchange).toStdString());
    };
    storeKeys();
    make();
    runtime->start();
    ManualScheduler::drain();
    EXPECT_EQ(view().connection, ConnectionState::error);
    EXPECT_EQ(view().lastError,
              QStringLiteral("Подключение не удалось: Биржа не поддерживается: Bybit"));
    EXPECT_TRUE(runtime->hasPendingRetry());
}

TEST_F(AccountRuntimeTest, KeysOfAnotherAccountPurgeTheJournalAndRecordOneAccountChangedEvent) {
    // Lines already in the journal: two of this account, one of another.
    for (const QString& account : {id, QStringLiteral("acc_2"), id}) {
        EnforcementEvent e;
        e.at = clock.now();
        e.accountId = account;
        e.kind = EnforcementKind::orderCancelled;
        e.message = QStringLiteral("старое");
        journal.append(e);
    }
    // Journal writes are asynchronous; without this drain the purge could be checked against lines
    // not written yet.
    ManualScheduler::drain();
    ASSERT_EQ(log.lines.size(), 3);

    script->identity = QStringLiteral("demo:2");
    storeKeys();
    auto p = params();
    // The stored identity is demo:1 and the exchange will answer demo:2. It is this difference
    // that purges; an account with no stored identity just takes the first one it gets.
    p.accountIdentity = QStringLiteral("demo:1");
    make(p);
    // This event is in the view before the change is known, so it must go together with the old
    // journal lines, leaving the view with the one new event.
    runtime->restoreEvents(
        {EnforcementEvent{clock.now(), id, "", EnforcementKind::orderShrunk, "до старта", true}});
    runtime->start();
    ManualScheduler::drain();

    EXPECT_EQ(view().accountIdentity, QStringLiteral("demo:2"));
    ASSERT_EQ(view().events.size(), 1);
    EXPECT_EQ(view().events[0].kind, EnforcementKind::accountChanged);
    EXPECT_TRUE(view().events[0].success);
    EXPECT_EQ(view().events[0].message,
              QStringLiteral("API keys now point to a different account — previous history, P&L "
                             "and snapshots were cleared"));
    // The journal lost this account's old lines only, and gained the new event.
    ASSERT_EQ(log.lines.size(), 2);
    // Of the three lines two belonged to this account. One foreign line stays and one new event is
    // added, which makes two.
    EXPECT_TRUE(log.lines[0].contains(QStringLiteral("\"accountId\":\"acc_2\"")));
    EXPECT_TRUE(log.lines[1].contains(QStringLiteral("\"kind\":\"accountChanged\"")));

    // History restored afterwards is ignored.
    runtime->restoreEvents(
        {EnforcementEvent{clock.now(), id, "", EnforcementKind::orderShrunk, "поздно", true}});
    // The late history belongs to the previous account, so letting it in would bring back what was
    // just purged.
    EXPECT_EQ(view().events.size(), 1);
}

TEST_F(AccountRuntimeTest, DisposeCancelsAPendingReconnectionForGood) {
    script->connectFailure = QStringLiteral("down");
    storeKeys();
    make();
    runtime->start();
    ManualScheduler::drain();
    ASSERT_TRUE(runtime->hasPendingRetry());
    runtime->dispose();
    ManualScheduler::drain();
    EXPECT_FALSE(runtime->hasPendingRetry());
    EXPECT_EQ(view().connection, ConnectionState::disconnected);
    // The exchange works again from here on, so a retry or a second start that slipped through
    // would succeed and show up as another factory call.
    script->connectFailure.reset();
    clock.advance(300s);
    runtime->start();
    ManualScheduler::drain();
    EXPECT_EQ(factoryCalls.size(), 1u);
    EXPECT_FALSE(runtime->hasClient());
}

TEST_F(AccountRuntimeTest, SavingKeysForAPausedAccountKeepsThePauseUntilTheConnectionSucceeds) {
    make();
    runtime->start();
    ManualScheduler::drain();
    ASSERT_EQ(view().pausedBy, AccountPauseReason::noCredentials);

    storeKeys();
    // Keeps the connection attempt open, so the state between saving the keys and a successful
    // connection can be observed.
    script->connectLatch = Latch::make();
    // Switching to a live account at the same time shows that the restart uses the new settings:
    // the connect call ends in "live".
    runtime->updateMeta({.isDemo = false, .hasCredentials = true, .restart = true});
    ManualScheduler::drain();
    EXPECT_EQ(view().connection, ConnectionState::connecting);
    EXPECT_EQ(view().pausedBy, AccountPauseReason::noCredentials);
    EXPECT_EQ(script->calls.first(), QStringLiteral("connect key-0001 live"));

    script->connectLatch->release();
    ManualScheduler::drain();
    EXPECT_EQ(view().connection, ConnectionState::connected);
    EXPECT_FALSE(view().pausedBy);
}

TEST_F(AccountRuntimeTest, ARestartWhileConnectingAbandonsTheFirstAttempt) {
    storeKeys();
    script->connectLatch = Latch::make();
    make();
    runtime->start();
    ManualScheduler::drain();
    ASSERT_TRUE(runtime->isConnecting());

    // The first attempt is still waiting for the exchange. The restart must not wait for it, and
    // what that attempt brings later must reach neither the view nor the journal.
    runtime->restart();
    ManualScheduler::drain();
    EXPECT_EQ(factoryCalls.size(), 2u) << "the restart starts a new connection at once";
    EXPECT_EQ(script->destroyed, 1) << "the first client is released";

    // Both attempts were waiting on this one latch, so releasing it would let a surviving first
    // attempt finish beside the second.
    script->connectLatch->release();
    ManualScheduler::drain();
    EXPECT_EQ(view().connection, ConnectionState::connected);
    EXPECT_TRUE(runtime->hasClient());
    EXPECT_EQ(script->count(QStringLiteral("connect")), 2);
    EXPECT_TRUE(view().events.isEmpty()) << "the abandoned attempt reports nothing";
    clock.advance(3s);
    // One poll at once and one at 3 s make two. A poll timer left from the first attempt would add
    // to that.
    EXPECT_EQ(script->fetchPositionsCalls, 2) << "one poll timer, not two";
}

TEST_F(AccountRuntimeTest, RemovingTheKeysStopsWithThePauseAndClearsTheAccountData) {
    script->positions = {position("BTCUSDT", "1")};
    connect();
    ASSERT_FALSE(view().positions.empty());
    // Only the credentials flag is passed, with no restart asked for, and the running client must
    // still be stopped.
    runtime->updateMeta({.hasCredentials = false});
    ManualScheduler::drain();
    EXPECT_FALSE(runtime->hasClient());
    EXPECT_EQ(script->disposed, 1);
    EXPECT_EQ(view().connection, ConnectionState::disconnected);
    EXPECT_EQ(view().pausedBy, AccountPauseReason::noCredentials);
    EXPECT_TRUE(view().positions.empty() && view().openOrders.empty());
    EXPECT_FALSE(view().hasCredentials);
}

TEST_F(AccountRuntimeTest, RenamingAnAccountThatWaitsToRetryDoesNotPauseIt) {
    script->connectFailure = QStringLiteral("down");
    storeKeys();
    make();
    runtime->start();
    ManualScheduler::drain();
    // The account waits between two attempts and has no client. A change that concerns only the
    // label must not be taken for a loss of keys or cancel the planned retry.
    runtime->updateMeta({.label = QStringLiteral("Renamed")});
    ManualScheduler::drain();
    EXPECT_EQ(view().label, QStringLiteral("Renamed"));
    EXPECT_FALSE(view().pausedBy);
    EXPECT_TRUE(runtime->hasPendingRetry());
}

TEST_F(AccountRuntimeTest, AHangingDisconnectIsGivenUpAfterSixSeconds) {
    connect();
    // Set after connecting, so that only the stop hangs. The client has to stay alive while its
    // disconnect is awaited, which is why nothing is disposed at 5.999 s.
    script->disconnectLatch = Latch::make();
    runtime->dispose();
    ManualScheduler::drain();
    EXPECT_EQ(script->disposed, 0);
    clock.advance(5999ms);
    EXPECT_EQ(script->disposed, 0);
    clock.advance(1ms);
    EXPECT_EQ(script->disposed, 1);
    EXPECT_EQ(script->destroyed, 1);
    EXPECT_EQ(view().connection, ConnectionState::disconnected);
    // The late answer arrives when the client is already gone and must change nothing.
    script->disconnectLatch->release();
    ManualScheduler::drain();
}

TEST_F(AccountRuntimeTest, StreamUpdatesReplaceTheListsAndDropClosedLegsAndFinishedOrders) {
    script->positions = {position("BTCUSDT", "1"), position("ETHUSDT", "2")};
    script->orders = {order("O1", "2"), order("O2", "3")};
    connect();
    // Moves past the time of the connection, so the check of `lastSyncAt` proves that the push
    // itself renewed it.
    clock.advance(100ms);

    // The stream reports a closed leg as a position of size 0; the view must drop it instead of
    // showing an empty position.
    Position closed = position("BTCUSDT", "0");
    current->pushPositions({closed, position("ETHUSDT", "3")});
    ASSERT_EQ(view().positions.size(), 1u);
    EXPECT_EQ(view().positions[0].symbol, "ETHUSDT");
    EXPECT_EQ(view().positions[0].size, dec("3"));
    EXPECT_EQ(view().lastSyncAt, clock.now());

    // O1 is filled 2 of 2 and goes, O2 is filled 1 of 3 and stays, and O3 is new and is added. The
    // order of the list is kept.
    current->pushOrders({order("O1", "2", "2"), order("O2", "3", "1"), order("O3", "1")});
    ASSERT_EQ(view().openOrders.size(), 2u);
    EXPECT_EQ(view().openOrders[0].orderId, "O2");
    EXPECT_EQ(view().openOrders[1].orderId, "O3");

    // A complete list that no longer holds a leg or an order: they are gone too.
    current->pushPositions({position("SOLUSDT", "5")});
    current->pushOrders({});
    ASSERT_EQ(view().positions.size(), 1u);
    EXPECT_EQ(view().positions[0].symbol, "SOLUSDT");
    EXPECT_TRUE(view().openOrders.empty());
}

TEST_F(AccountRuntimeTest, TenUpdatesWithin300MsGiveOneCycle350MsAfterTheLast) {
    script->positions = {position("BTCUSDT", "1")};
    connect();
    clock.advance(1s);
    const size_t before = engine.runs.size();
    Timestamp last{};
    for (int i = 0; i < 10; ++i) {
        // The size alternates between 1.1 and 1, so every push is a real change and restarts the
        // debounce.
        current->pushPositions({position("BTCUSDT", i % 2 ? "1" : "1.1")});
        last = clock.now();
        clock.advance(30ms);
    }
    // The loop ends 30 ms after the last push, and 30 + 319 = 349 ms. The first push is older than
    // 350 ms by then, so a debounce counted from it would already have fired.
    clock.advance(319ms);  // 349 ms after the last update
    EXPECT_EQ(engine.runs.size(), before);
    clock.advance(1ms);
    ASSERT_EQ(engine.runs.size(), before + 1);
    EXPECT_EQ(engine.runs.back(), last + 350ms);
    // The clock reaches 2.62 s, so no regular poll at 3 s can add a cycle of its own.
    clock.advance(1s);  // before the next poll
    EXPECT_EQ(engine.runs.size(), before + 1);
}

TEST_F(AccountRuntimeTest, StaleDataIsRepublishedOnceWhenItTurnsStaleAndOnceWhenFresh) {
    connect();
    // The last data dates from time 0. The first poll to hang keeps the others from delivering, so
    // the data only grows older.
    script->positionsLatch = Latch::make();  // polls deliver nothing from now on
    // A republish sends the same view again, so it shows as an entry equal to the one before it.
    // Starting at index 1 at the earliest keeps `i - 1` inside the list.
    const auto republished = [&](size_t from) {
        int n = 0;
        for (size_t i = std::max<size_t>(from, 1); i < views.size(); ++i) {
            n += views[i] == views[i - 1] ? 1 : 0;
        }
        return n;
    };
    const size_t mark = views.size();
    clock.advance(12s);
    EXPECT_FALSE(runtime->isStale()) << "exactly 12 s is not stale yet";
    EXPECT_EQ(republished(mark), 0);
    // The poll timer fires at 15 s and is the first firing to find the data older than 12 s. The
    // publish comes from that firing, so it can lag behind the moment the limit is passed.
    clock.advance(3s);
    EXPECT_TRUE(runtime->isStale());
    EXPECT_EQ(republished(mark), 1);
    EXPECT_EQ(views.size(), mark + 1) << "the republish is the only publish";
    clock.advance(9s);
    EXPECT_EQ(views.size(), mark + 1) << "no further republish while it stays stale";

    // Polls deliver again: the next firing finds fresh data and republishes first.
    script->positionsLatch->release();
    ManualScheduler::drain();
    script->positionsLatch.reset();
    // Counted after the hung poll has delivered, so the next entry comes from the timer firing. It
    // must equal its predecessor: the republish precedes whatever that firing's own poll
    // publishes.
    const size_t fresh = views.size();
    clock.advance(3s);
    EXPECT_FALSE(runtime->isStale());
    ASSERT_GT(views.size(), fresh);
    EXPECT_EQ(views[fresh], views[fresh - 1]);
}

TEST_F(AccountRuntimeTest, ConnectionStateChangesCarryTheClientsErrorAndConnectedClearsIt) {
    connect();
    current->setState(ConnectionState::error, QStringLiteral("поток: сокет закрыт"));
    EXPECT_EQ(view().connection, ConnectionState::error);
    EXPECT_EQ(view().lastError, QStringLiteral("поток: сокет закрыт"));
    // While the client is still reconnecting the reason stays on display; only a completed
    // connection removes it.
    current->setState(ConnectionState::connecting);
    EXPECT_EQ(view().lastError, QStringLiteral("поток: сокет закрыт"))
        << "connecting keeps the error";
    current->setState(ConnectionState::connected);
    EXPECT_EQ(view().connection, ConnectionState::connected);
    EXPECT_FALSE(view().lastError);
    EXPECT_TRUE(runtime->hasClient()) << "the client's own troubles never tear it down";
}

TEST_F(AccountRuntimeTest, RestoredEventsGoBehindTheViewsOwnAndTheListKeeps200) {
    // The runtime is never started, so the events in the list are just the ones this test records
    // or restores.
    make();
    runtime->_recordError("pollFailed", QString(), QStringLiteral("новое"));
    QList<EnforcementEvent> older;
    // With the recorded error in front there is room for 199 of the 250, numbers 0 to 198. The
    // oldest are dropped, and the next error pushes out one more.
    for (int i = 0; i < 250; ++i) {
        older.append(EnforcementEvent{clock.now(), id, "", EnforcementKind::orderShrunk,
                                      QString::number(i), true});
    }
    runtime->restoreEvents(older);
    ASSERT_EQ(view().events.size(), 200);
    EXPECT_EQ(view().events[0].message, QStringLiteral("новое"));
    EXPECT_EQ(view().events[1].message, QStringLiteral("0"));
    EXPECT_EQ(view().events[199].message, QStringLiteral("198"));
    runtime->_recordError("pollFailed", QString(), QStringLiteral("ещё"));
    ASSERT_EQ(view().events.size(), 200);
    EXPECT_EQ(view().events[0].message, QStringLiteral("ещё"));
    EXPECT_EQ(view().lastError, QStringLiteral("ещё"));
    ManualScheduler::drain();
    // The two recorded errors are the only writes, for restored events come from the journal to
    // begin with.
    EXPECT_EQ(log.lines.size(), 2) << "restored events are not written again";
}

// ---- Enforcement cycle -----------------------------------------------------------------

TEST_F(AccountRuntimeTest, TheSameReductionIsSkippedWithinFiveSecondsAndSentAfter) {
    script->positions = {position("BTCUSDT", "1")};
    connect();
    // Set after `connect()`, so the first reduction goes out at 0.5 s and not with the first poll.
    // The position stays at 1, so no data shows the cut and the cooldown runs its full 5 s.
    engine.decide = [](const AccountSnapshot&) {
        return std::vector<EnforcementAction>{reduce("0.5")};
    };
    clock.advance(500ms);
    runtime->applyLimits(limits());  // t = 0.5 s: sent
    ManualScheduler::drain();
    clock.advance(4s);               // the poll at 3 s runs a cycle too: skipped
    runtime->applyLimits(limits());  // 4 s later: skipped
    ManualScheduler::drain();
    EXPECT_EQ(script->count(QStringLiteral("reduce")), 1);
    clock.advance(1s);
    runtime->applyLimits(limits());  // 5 s later: sent
    ManualScheduler::drain();
    EXPECT_EQ(script->count(QStringLiteral("reduce")), 2);
    // The script writes a reduction as symbol#index, quantity and the side of the leg.
    EXPECT_EQ(script->calls.filter(QStringLiteral("reduce")).first(),
              QStringLiteral("reduce BTCUSDT#0 0.5 Buy"));

    const auto reduced = eventsOf(EnforcementKind::positionReduced);
    ASSERT_EQ(reduced.size(), 2u);
    EXPECT_EQ(reduced[0].message, QStringLiteral("Позиция BTCUSDT больше лимита — сокращаю"));
    EXPECT_EQ(reduced[0].symbol, QStringLiteral("BTCUSDT"));
    EXPECT_TRUE(reduced[0].success);
    // A skipped action must not fill the journal, since the same proposal can come back with every
    // poll.
    EXPECT_EQ(view().events.size(), 2) << "skips leave no trace";
}

TEST_F(AccountRuntimeTest, AnAmendAndACancelOfTheSameOrderShareTheTwoSecondCooldown) {
    script->orders = {order("O1", "5")};
    connect();
    // The first run amends and later ones cancel the same order. The cooldown belongs to the order
    // and not to the kind of action, so the cancel has to wait out the 2 s that began with the
    // amend.
    int run = 0;
    engine.decide = [&run](const AccountSnapshot&) {
        ++run;
        if (run == 1) {
            return std::vector<EnforcementAction>{
                AmendOrderAction{"BTCUSDT", "уменьшаю", "O1", dec("2")}};
        }
        return std::vector<EnforcementAction>{CancelOrderAction{"BTCUSDT", "отменяю", "O1"}};
    };
    runtime->applyLimits(limits());
    ManualScheduler::drain();
    clock.advance(1999ms);
    runtime->applyLimits(limits());
    ManualScheduler::drain();
    // The pattern picks out amends and cancels in the sequence they were sent, so it also proves
    // that the early cancel never went out.
    EXPECT_EQ(script->calls.filter(QRegularExpression(QStringLiteral("^(amend|cancel)"))),
              QStringList{QStringLiteral("amend O1 2")});
    clock.advance(1ms);
    runtime->applyLimits(limits());
    ManualScheduler::drain();
    EXPECT_EQ(script->count(QStringLiteral("cancel O1")), 1);
    EXPECT_EQ(eventsOf(EnforcementKind::orderShrunk).size(), 1u);
    EXPECT_EQ(eventsOf(EnforcementKind::orderCancelled).size(), 1u);
}

TEST_F(AccountRuntimeTest, OutcomesBecomeJournalEventsWithTheirSuffixes) {
    struct Case {
        const char* name;
        EnforcementAction action;
        ClientScript::Outcome outcome;
        EnforcementKind kind;
        bool success;
        QString message;
        // An uncertain or overtaken action leaves the account's real state open, so a poll is
        // expected at once instead of at the next interval.
        bool forcedPoll;
        // A failed cancel or amend makes the runtime fetch the open orders. For a reduction there
        // is no order to look up.
        bool orderCheck;
        // The clause added to the engine's, if any, and its "reason".
        const char* outcomeClause = nullptr;
        const char* reason = nullptr;
    };
    // An outcome holds the result, the client's reason, a text to throw instead of answering, and
    // whether the order had filled in the meantime. The reasons include untrimmed ones: spaces
    // around "rate limit (retCode 10006)" must disappear, and a reason of nothing but spaces must
    // be treated as absent and replaced by the standard text.
    const std::vector<Case> cases{
        {"cancel refused, order still open",
         CancelOrderAction{"BTCUSDT", "Отмена O1", "O1"},
         {ActionOutcome::failed, QStringLiteral("  rate limit (retCode 10006) "), {}, false},
         EnforcementKind::error,
         false,
         QStringLiteral("Отмена O1 — не удалось: rate limit (retCode 10006)"),
         false,
         true,
         "outcomeFailed",
         "rate limit (retCode 10006)"},
        {"cancel lost to a fill",
         CancelOrderAction{"BTCUSDT", "Отмена O1", "O1"},
         {ActionOutcome::failed, QStringLiteral("order filled"), {}, true},
         EnforcementKind::entryFilledFirst,
         true,
         QStringLiteral("Отмена O1 — ордер уже исполнился, дальше работает лимит позиции"),
         true,
         true,
         "outcomeFilledFirst"},
        {"amend lost to a fill",
         AmendOrderAction{"BTCUSDT", "Уменьшение O1", "O1", dec("1")},
         {ActionOutcome::failed, std::nullopt, {}, true},
         EnforcementKind::entryFilledFirst,
         true,
         QStringLiteral("Уменьшение O1 — ордер уже исполнился, дальше работает лимит позиции"),
         true,
         true,
         "outcomeFilledFirst"},
        {"reduction answer lost",
         reduce("0.5", "Сокращение"),
         {ActionOutcome::unknown, QStringLiteral("тайм-аут"), {}, false},
         EnforcementKind::outcomeUnknown,
         true,
         QStringLiteral("Сокращение — связь потеряна, результат неизвестен, проверяю: тайм-аут"),
         true,
         false,
         "outcomeUnknown",
         "тайм-аут"},
        {"reduction refused without a reason",
         reduce("0.5", "Сокращение"),
         {ActionOutcome::failed, QStringLiteral("   "), {}, false},
         EnforcementKind::error,
         false,
         QStringLiteral("Сокращение — не удалось: отказ биржи"),
         false,
         false,
         "outcomeFailed",
         "отказ биржи"},
        {"cancel done",
         CancelOrderAction{"BTCUSDT", "Отмена O1", "O1"},
         {ActionOutcome::done, std::nullopt, {}, false},
         EnforcementKind::orderCancelled,
         true,
         QStringLiteral("Отмена O1"),
         false,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new script per case gives empty calls and outcomes. It has to be in place before
        // `connect()`, because the client made there keeps the one it was given.
        script = std::make_shared<ClientScript>();
        script->positions = {position("BTCUSDT", "1")};
        script->orders = {order("O1", "5")};
        views.clear();
        connect();
        script->outcomes.push_back(c.outcome);
        EnforcementAction action = c.action;
        const ExplanationPart engineClause{"cancelOrder", {{"asset", "BTC"}, {"open", "5"}}};
        // All the action types have an explanation, so one generic lambda can set it whichever of
        // them the variant holds.
        std::visit([&](auto& a) { a.explanation = {engineClause}; }, action);
        engine.decide = [action](const AccountSnapshot&) {
            return std::vector<EnforcementAction>{action};
        };
        // Counted after connecting, so the differences below show only what the action caused.
        const int polls = script->fetchPositionsCalls;
        const int orderFetches = script->fetchOrdersCalls;
        runtime->applyLimits(limits());
        ManualScheduler::drain();

        // A forced poll runs a cycle of its own in which the engine proposes the same action
        // again. The cooldown skips it, so there is still just one event.
        ASSERT_EQ(view().events.size(), 1);
        const EnforcementEvent& e = view().events[0];
        EXPECT_EQ(e.kind, c.kind);
        EXPECT_EQ(e.success, c.success);
        EXPECT_EQ(e.message, c.message);
        EXPECT_EQ(e.symbol, QStringLiteral("BTCUSDT"));
        // The engine's clauses travel with the event, followed by how the action ended.
        Explanation expected{engineClause};
        if (c.outcomeClause != nullptr) {
            expected.push_back({c.outcomeClause, {}});
            if (c.reason != nullptr) {
                expected.back().args.emplace_back("reason", c.reason);
            }
        }
        EXPECT_EQ(e.explanation, expected);
        EXPECT_FALSE(view().lastError) << "a refused action is not the account's error";
        // A cancel overtaken by a fill gives one position fetch and two order fetches, the check
        // and the forced poll. A plain refusal gives none and one.
        EXPECT_EQ(script->fetchPositionsCalls - polls, c.forcedPoll ? 1 : 0);
        // The order check fetches the orders once; a forced poll fetches them once more.
        EXPECT_EQ(script->fetchOrdersCalls - orderFetches,
                  (c.orderCheck ? 1 : 0) + (c.forcedPoll ? 1 : 0));
        engine.decide = nullptr;
        runtime->dispose();
        ManualScheduler::drain();
    }
}

TEST_F(AccountRuntimeTest, UncertainOutcomesForceAtMostOnePollEveryThreeSeconds) {
    script->positions = {position("BTCUSDT", "1")};
    connect();
    int run = 0;
    engine.decide = [&run](const AccountSnapshot&) {
        ++run;
        // A different order each time, so no cooldown applies.
        return std::vector<EnforcementAction>{
            CancelOrderAction{"BTCUSDT", "Отмена", "X" + std::to_string(run)}};
    };
    clock.advance(500ms);
    const int polls = script->fetchPositionsCalls;
    // The queue serves one outcome per action and answers done once it is empty. The first action
    // is therefore uncertain, and the one proposed after the forced poll succeeds.
    script->outcomes.push_back({ActionOutcome::unknown, QStringLiteral("тайм-аут"), {}, false});
    runtime->applyLimits(limits());
    ManualScheduler::drain();
    EXPECT_EQ(script->fetchPositionsCalls, polls + 1)
        << "the first uncertain outcome forces a poll";
    // The forced poll's own cycle answered `done` (queue empty). Another uncertain outcome 1 s
    // after the forced poll:
    clock.advance(1s);
    script->outcomes.push_back({ActionOutcome::unknown, QStringLiteral("тайм-аут"), {}, false});
    runtime->applyLimits(limits());
    ManualScheduler::drain();
    // The clock stands at 1.5 s, one second after the forced poll. Without this limit, an exchange
    // that keeps losing answers would be polled after every action.
    EXPECT_EQ(script->fetchPositionsCalls, polls + 1) << "no second forced poll within 3 s";
    EXPECT_EQ(eventsOf(EnforcementKind::outcomeUnknown).size(), 2u);
    clock.advance(1500ms);  // t = 3 s: the regular poll still runs
    EXPECT_EQ(script->fetchPositionsCalls, polls + 2);
}

TEST_F(AccountRuntimeTest, ThreeRequestsDuringACycleGiveExactlyOneMore) {
    connect();
    const size_t before = engine.runs.size();
    // Keeps the first run inside the engine while further requests arrive.
    engine.hold = Latch::make();
    runtime->applyLimits(limits());
    ManualScheduler::drain();
    ASSERT_TRUE(runtime->isTicking());
    for (int i = 0; i < 3; ++i) {
        // Requests made during a cycle are not queued one by one. They only note that another
        // cycle is due, and that one sees the latest state.
        runtime->applyLimits(limits());
    }
    ManualScheduler::drain();
    EXPECT_EQ(engine.runs.size(), before + 1);
    engine.hold->release();
    // Cleared before the drain, so the follow-up run finds no latch and can finish.
    engine.hold.reset();
    ManualScheduler::drain();
    EXPECT_EQ(engine.runs.size(), before + 2);
    EXPECT_FALSE(runtime->isTicking());
}

TEST_F(AccountRuntimeTest, LimitsSwitchedOffStillRunTheCycleButEvaluateNothing) {
    connect();
    const size_t before = engine.runs.size();
    RiskLimits off = limits();
    off.enabled = false;
    runtime->applyLimits(off);
    ManualScheduler::drain();
    // Moves to the regular poll at 3 s, whose cycle must leave the engine alone as well.
    clock.advance(3s);
    EXPECT_EQ(engine.runs.size(), before);
    EXPECT_EQ(view().limits, off);
}

TEST_F(AccountRuntimeTest, FailuresOfTheEngineAndOfAnActionAreTheAccountsErrorAndTheCycleGoesOn) {
    connect();
    engine.raise = "снимок не собрался";
    runtime->applyLimits(limits());
    ManualScheduler::drain();
    ASSERT_FALSE(view().events.isEmpty());
    EXPECT_EQ(view().events[0].kind, EnforcementKind::error);
    EXPECT_EQ(view().events[0].message, QStringLiteral("Движок лимитов: снимок не собрался"));
    // A failure of the engine concerns the whole account, so the event names no symbol. A failing
    // action, tested below, carries the symbol it was about.
    EXPECT_TRUE(view().events[0].symbol.isEmpty());
    EXPECT_EQ(view().lastError, QStringLiteral("Движок лимитов: снимок не собрался"));
    EXPECT_FALSE(runtime->isTicking());

    engine.raise.reset();
    engine.decide = [](const AccountSnapshot&) {
        // Two independent actions in one cycle: the first will throw and the second must still be
        // sent.
        return std::vector<EnforcementAction>{CancelOrderAction{"ETHUSDT", "Отмена", "E1"},
                                              CancelOrderAction{"BTCUSDT", "Отмена", "B1"}};
    };
    // The third value makes the client throw instead of answering. Unlike a refused action, this
    // becomes the account's error. The second action finds the queue empty and is done.
    script->outcomes.push_back(
        {ActionOutcome::done, std::nullopt, QStringLiteral("сбой клиента"), false});
    runtime->applyLimits(limits());
    ManualScheduler::drain();
    ASSERT_GE(view().events.size(), 2);
    // Events are newest first, so the cancel that came second is at 0 and the failure at 1.
    EXPECT_EQ(view().events[1].message, QStringLiteral("ETHUSDT: сбой клиента"));
    EXPECT_EQ(view().events[1].symbol, QStringLiteral("ETHUSDT"));
    EXPECT_EQ(view().events[1].kind, EnforcementKind::error);
    EXPECT_EQ(view().events[0].kind, EnforcementKind::orderCancelled)
        << "the next action still ran";
    // The success of the next action does not wipe the error.
    EXPECT_EQ(view().lastError, QStringLiteral("ETHUSDT: сбой клиента"));
}

// Cuts every live burst on its own leg and names the leg's side, as the engine does.
std::vector<EnforcementAction> cutEveryLegsBurst(const AccountSnapshot& s) {
    std::vector<EnforcementAction> out;
    for (const Position& p : s.positions) {
        // Bursts are stored under the leg's key, symbol and index, so two legs of one symbol are
        // never mixed up. A leg without a live burst yields no action.
        if (const auto it = s.increases.find(p.key()); it != s.increases.end()) {
            out.push_back(ReducePositionAction{p.symbol, "Вход по " + p.key(), it->second.qty,
                                               p.side == PositionSide::long_ ? "Buy" : "Sell",
                                               p.positionIdx});
        }
    }
    return out;
}

TEST_F(AccountRuntimeTest, ADoneReductionGoesToItsLegWithItsSideAndTakesTheBurstOffThatLeg) {
    struct Case {
        PositionSide side;
        int positionIdx;
        const char* call;
    };
    // Index 0 is used with either side, so the side cannot be derived from the index; 1 and 2 are
    // the separate long and short legs.
    for (const Case& c : {Case{PositionSide::long_, 0, "reduce BTCUSDT#0 0.5 Buy"},
                          Case{PositionSide::short_, 0, "reduce BTCUSDT#0 0.5 Sell"},
                          Case{PositionSide::long_, 1, "reduce BTCUSDT#1 0.5 Buy"},
                          Case{PositionSide::short_, 2, "reduce BTCUSDT#2 0.5 Sell"}}) {
        SCOPED_TRACE(c.call);
        script = std::make_shared<ClientScript>();
        Position leg = position("BTCUSDT", "1", "100", c.positionIdx);
        leg.side = c.side;
        script->positions = {leg};
        connect();
        engine.decide = cutEveryLegsBurst;
        clock.advance(500ms);
        // The rise from 1 to 1.5 is a burst of 0.5, which is the quantity expected in the call.
        // The cycle follows 350 ms after the push.
        leg.size = dec("1.5");
        script->positions = {leg};
        current->pushPositions(script->positions);
        clock.advance(350ms);
        EXPECT_EQ(script->calls.filter(QStringLiteral("reduce")), QStringList{c.call});
        ASSERT_EQ(eventsOf(EnforcementKind::positionReduced).size(), 1u);
        runtime->applyLimits(limits());
        ManualScheduler::drain();
        // Checked in the engine's snapshot because the number of calls could not tell: even if the
        // burst were still reported, the cooldown would hold back a second cut.
        EXPECT_EQ(engine.seen.back().increases.count(leg.key()), 0u)
            << "the reduced burst is no longer reported";
        EXPECT_EQ(script->count(QStringLiteral("reduce")), 1);
        engine.decide = nullptr;
        runtime->dispose();
        ManualScheduler::drain();
        clock.advance(10s);
    }
}

TEST_F(AccountRuntimeTest, TwoLegsOfOneSymbolAreCutTogetherAndEachCoolsDownOnItsOwn) {
    Position longLeg = position("BTCUSDT", "1", "100", 1);
    Position shortLeg = position("BTCUSDT", "2", "100", 2);
    shortLeg.side = PositionSide::short_;
    script->positions = {longLeg, shortLeg};
    connect();
    const ReducePositionAction cutLong{"BTCUSDT", "длинная", dec("0.2"), "Buy", 1};
    const ReducePositionAction cutShort{"BTCUSDT", "короткая", dec("0.3"), "Sell", 2};
    // The engine reads this list by reference, so changing it alters the next proposal without
    // replacing `decide`.
    std::vector<EnforcementAction> proposed{cutLong};
    engine.decide = [&proposed](const AccountSnapshot&) { return proposed; };
    const QString longCall = QStringLiteral("reduce BTCUSDT#1 0.2 Buy");
    const QString shortCall = QStringLiteral("reduce BTCUSDT#2 0.3 Sell");
    const auto reductions = [&] { return script->calls.filter(QStringLiteral("reduce")); };

    clock.advance(500ms);
    runtime->applyLimits(limits());  // t = 0.5 s: the long leg
    ManualScheduler::drain();
    ASSERT_EQ(reductions(), QStringList{longCall});

    clock.advance(2s);
    proposed = {cutLong, cutShort};
    runtime->applyLimits(limits());  // t = 2.5 s: the short leg goes, the long one cools down
    ManualScheduler::drain();
    EXPECT_EQ(reductions(), (QStringList{longCall, shortCall}));

    clock.advance(3s);  // t = 5.5 s: the long leg's cooldown is over, the short one's is not
    runtime->applyLimits(limits());
    ManualScheduler::drain();
    // The long leg was cut at 0.5 s and is free at 5.5 s. The short leg was cut at 2.5 s and stays
    // blocked until 7.5 s, so the same two proposals give one call now and the other 2 s later.
    EXPECT_EQ(reductions(), (QStringList{longCall, shortCall, longCall}));
    clock.advance(2s);  // t = 7.5 s
    runtime->applyLimits(limits());
    ManualScheduler::drain();
    EXPECT_EQ(reductions(), (QStringList{longCall, shortCall, longCall, shortCall}));
    // The engine's function refers to the local `proposed`, so it is removed before TearDown moves
    // the clock again.
    engine.decide = nullptr;
}

// The engine of the entry tests: cut every live burst by its size.
std::vector<EnforcementAction> cutBursts(const AccountSnapshot& s) {
    // Without a live burst there is no action, so the number of reductions in a test equals the
    // number of bursts cut.
    std::vector<EnforcementAction> out;
    if (const auto it = s.increases.find("BTCUSDT#0"); it != s.increases.end()) {
        out.push_back(reduce(it->second.qty.toString().c_str()));
    }
    return out;
}

TEST_F(AccountRuntimeTest, OnePollAtATimeAndASlowPollNeverUndoesNewerStreamData) {
    script->positions = {position("BTCUSDT", "1")};
    connect();
    engine.decide = cutBursts;
    // t = 2.8 s: a fill takes the leg to 1.5. The poll at 3 s reads that size, then its
    // open-orders request hangs.
    clock.advance(2800ms);
    script->positions = {position("BTCUSDT", "1.5")};
    current->pushPositions(script->positions);
    // A separate handle to the latch, because `script->ordersLatch` is cleared before the release.
    // The poll that follows the slow one then finds no latch and does not hang too.
    const auto slow = Latch::make();
    script->ordersLatch = slow;
    const int polls = script->fetchPositionsCalls;
    clock.advance(200ms);
    ASSERT_EQ(script->fetchPositionsCalls, polls + 1);
    // t = 3.15 s: the cycle cuts the entry and the stream reports the leg back at 1.
    clock.advance(150ms);
    ASSERT_EQ(script->count(QStringLiteral("reduce")), 1);
    script->positions = {position("BTCUSDT", "1")};
    current->pushPositions(script->positions);

    // Past the leg's cooldown, with the slow poll still waiting: no poll starts beside it.
    clock.advance(6s);
    EXPECT_EQ(script->fetchPositionsCalls, polls + 1) << "one poll at a time";

    // The slow poll ends with the size it read before the cut.
    script->ordersLatch.reset();
    slow->release();
    ManualScheduler::drain();
    // If the old 1.5 replaced the newer 1, it would look like a fresh rise of 0.5 and be cut
    // again.
    EXPECT_EQ(script->count(QStringLiteral("reduce")), 1) << "the cut is not repeated";
    ASSERT_EQ(view().positions.size(), 1u);
    EXPECT_EQ(view().positions[0].size, dec("1"));
    EXPECT_EQ(script->fetchPositionsCalls, polls + 2)
        << "the firings during the slow poll give one poll after it";
    // The regular polls go on: every 10 s, now that the stream agrees and the cut is confirmed.
    clock.advance(10s);
    EXPECT_EQ(script->fetchPositionsCalls, polls + 3);
    EXPECT_EQ(script->count(QStringLiteral("reduce")), 1);
}

TEST_F(AccountRuntimeTest, ABurstWhoseRulesWereUnavailableIsLookedAtAgainBeforeItExpires) {
    script->positions = {position("BTCUSDT", "1")};
    connect();
    // With this flag a single failed lookup makes a run propose nothing, which looks like an
    // account with nothing to do. The runtime has to look again on its own, for a burst is visible
    // for only 3 s.
    engine.needsRules = true;
    engine.decide = cutBursts;
    clock.advance(500ms);
    // One lookup answers nothing and later ones succeed. The burst starts at 0.5 s and would be
    // gone at 3.5 s.
    script->rulesMissing = 1;  // the exchange hiccups on the first look
    script->positions = {position("BTCUSDT", "1.5")};
    current->pushPositions(script->positions);
    clock.advance(350ms);
    ASSERT_EQ(script->count(QStringLiteral("reduce")), 0);
    const size_t runs = engine.runs.size();
    clock.advance(1s);  // t = 1.85 s, before the next poll
    // Neither a poll nor a push happens between 0.85 and 1.85 s, so this run can only come from
    // the planned second look.
    EXPECT_EQ(engine.runs.size(), runs + 1);
    EXPECT_EQ(script->count(QStringLiteral("reduce")), 1) << "the entry was cut within its burst";
    // With nothing left to look at, no further cycles are run.
    clock.advance(1100ms);
    EXPECT_EQ(engine.runs.size(), runs + 1);
}

TEST_F(AccountRuntimeTest, WallClockStepsNeitherShortenCooldownsNorEndBurstsNorFakeStaleness) {
    script->positions = {position("BTCUSDT", "1")};
    connect();
    engine.decide = [](const AccountSnapshot&) {
        return std::vector<EnforcementAction>{reduce("0.5")};
    };
    clock.advance(500ms);
    runtime->applyLimits(limits());
    ManualScheduler::drain();
    ASSERT_EQ(script->count(QStringLiteral("reduce")), 1);

    // The system clock is corrected an hour forward: the cooldown still runs its 5 s.
    clock.stepWallClock(std::chrono::hours(1));
    runtime->applyLimits(limits());
    ManualScheduler::drain();
    EXPECT_EQ(script->count(QStringLiteral("reduce")), 1) << "cooldown cut short by a clock step";
    clock.advance(2500ms);  // the poll at 3 s
    EXPECT_FALSE(runtime->isStale()) << "a clock step is not an outage";

    // And two hours back: the cooldown ends on time all the same.
    clock.stepWallClock(-std::chrono::hours(2));
    // The clock is 5 s past the cut in steady time, while the wall clock shows an hour less than
    // it would without the steps.
    clock.advance(2500ms);  // 5 s after the cut
    runtime->applyLimits(limits());
    ManualScheduler::drain();
    EXPECT_EQ(script->count(QStringLiteral("reduce")), 2) << "cooldown stretched by a clock step";

    // A burst stays visible for its 3 s whatever the wall clock does.
    engine.decide = nullptr;
    clock.advance(500ms);
    script->positions = {position("BTCUSDT", "1.2")};
    // A small rise of 0.2, followed by a ten-minute step. Measured on the wall clock, the burst
    // would be over before the next cycle sees it.
    current->pushPositions(script->positions);
    clock.stepWallClock(std::chrono::minutes(10));
    clock.advance(350ms);
    ASSERT_FALSE(engine.seen.empty());
    EXPECT_EQ(engine.seen.back().increases.count("BTCUSDT#0"), 1u);
    EXPECT_FALSE(runtime->isStale());
}

TEST_F(AccountRuntimeTest, TheEngineGetsAFixedSnapshotOfTheAccount) {
    script->positions = {position("BTCUSDT", "1")};
    script->orders = {order("O1", "2")};
    connect();
    clock.advance(500ms);
    engine.hold = Latch::make();
    runtime->applyLimits(limits("5000", "500"));
    ManualScheduler::drain();
    ASSERT_EQ(engine.afterHold.size(), 0u);
    const size_t runs = engine.runs.size();
    // A copy from the start of the held run, to compare with the same run's snapshot after the
    // hold.
    const AccountSnapshot before = engine.seen.back();
    EXPECT_EQ(before.limits, limits("5000", "500"));
    ASSERT_EQ(before.positions.size(), 1u);
    ASSERT_EQ(before.orders.size(), 1u);
    EXPECT_TRUE(before.increases.empty());

    // While the engine works, the account moves on: a fill, a new order, new limits.
    current->pushPositions({position("BTCUSDT", "1.5"), position("ETHUSDT", "2")});
    current->pushOrders({order("O1", "2"), order("O2", "3")});
    runtime->applyLimits(limits("6000", "600"));
    // The debounce of the two pushes ends while the run is still held, so their request joins the
    // one from the new limits and a single run follows.
    clock.advance(350ms);
    // Instrument lookups go to the connection's client.
    const auto instrument = test::runAsync(before.instrumentInfo(QStringLiteral("BTCUSDT")));
    ASSERT_TRUE(instrument && *instrument);
    EXPECT_EQ((*instrument)->qtyStep, dec("0.001"));
    engine.hold->release();
    engine.hold.reset();
    ManualScheduler::drain();

    // The held run still saw the account as it was; the one run that followed sees it now.
    ASSERT_EQ(engine.afterHold.size(), 1u);
    const AccountSnapshot& held = engine.afterHold[0];
    EXPECT_EQ(held.limits, before.limits);
    EXPECT_EQ(held.positions, before.positions);
    EXPECT_EQ(held.orders, before.orders);
    EXPECT_EQ(held.increases, before.increases);
    // Exactly one more run although positions, orders and limits all changed, and that run sees
    // every one of the changes.
    ASSERT_EQ(engine.runs.size(), runs + 1);
    const AccountSnapshot& next = engine.seen.back();
    EXPECT_EQ(next.limits, limits("6000", "600"));
    ASSERT_EQ(next.positions.size(), 2u);
    EXPECT_EQ(next.positions[0].size, dec("1.5"));
    EXPECT_EQ(next.orders.size(), 2u);
    ASSERT_EQ(next.increases.count("BTCUSDT#0"), 1u);
    EXPECT_EQ(next.increases.at("BTCUSDT#0").qty, dec("0.5"));
}

// ---- A cooldown delays, never drops ----------------------------------------------------

// Cuts every burst of the leg beyond 0.5, as the entry ceiling does.
std::vector<EnforcementAction> cutBurstsAboveHalf(const AccountSnapshot& s) {
    std::vector<EnforcementAction> out;
    // A burst of exactly 0.5 is allowed. One of 1 is cut by 0.5, which leaves the allowed half
    // standing in the burst.
    if (const auto it = s.increases.find("BTCUSDT#0");
        it != s.increases.end() && it->second.qty > dec("0.5")) {
        out.push_back(reduce((it->second.qty - dec("0.5")).toString().c_str()));
    }
    return out;
}

// Times in these tests count from the connection. A push at 0.5 s is acted on at 0.85 s, after the
// debounce, and the leg then cools down until 5.85 s unless data shows the cut earlier.
class CooldownTest : public AccountRuntimeTest {
protected:
    // Connected at t = 0 with a leg of 1; the engine cuts bursts above 0.5.
    void SetUp() override {
        script->positions = {position("BTCUSDT", "1")};
        connect();
        engine.decide = cutBurstsAboveHalf;
    }
    void showSize(const char* size) {
        // Changed in the script as well, so that a regular or forced poll during the test confirms
        // the pushed size instead of undoing it.
        script->positions = {position("BTCUSDT", size)};
        current->pushPositions(script->positions);
    }
    QStringList reductions() const { return script->calls.filter(QStringLiteral("reduce")); }
};

TEST_F(CooldownTest, ASecondTooLargeEntryWithinTheCooldownIsCutWhenItEnds) {
    clock.advance(500ms);
    showSize("2");  // +1: cut 0.5 at 0.85 s
    clock.advance(1s);
    ASSERT_EQ(reductions(), QStringList{QStringLiteral("reduce BTCUSDT#0 0.5 Buy")});
    // After the first cut 0.5 of the burst is left. The new rise of 1 makes it 1.5, which is 1
    // over the limit.
    showSize("3");  // +1 more in the same burst: 1 over, but the leg cools down until 5.85 s
    clock.advance(1s);
    EXPECT_EQ(reductions().size(), 1);
    clock.advance(3340ms);  // 5.84 s: still cooling down, the burst's own window long over
    EXPECT_EQ(reductions().size(), 1);
    // The cooldown ends at 5.85 s. The burst began at 0.5 s and has a 3 s window, so it is cut now
    // only because it was held while the leg could not be touched.
    clock.advance(10ms);
    EXPECT_EQ(reductions(), (QStringList{QStringLiteral("reduce BTCUSDT#0 0.5 Buy"),
                                         QStringLiteral("reduce BTCUSDT#0 1 Buy")}));
    clock.advance(10s);
    EXPECT_EQ(reductions().size(), 2) << "the cut burst is not cut again";
    EXPECT_EQ(eventsOf(EnforcementKind::positionReduced).size(), 2u);
}

TEST_F(CooldownTest, FreshDataShowingTheCutEndsTheCooldownEarly) {
    clock.advance(500ms);
    showSize("2");
    clock.advance(500ms);  // cut 0.5 at 0.85 s
    ASSERT_EQ(reductions().size(), 1);
    // 2 minus the cut of 0.5 is 1.5, so the whole cut is visible and the leg may be cut again well
    // before 5.85 s.
    showSize("1.5");  // the exchange shows the cut
    clock.advance(500ms);
    // The 0.5 left of the first burst and the new 1.2 make 1.7, which is 1.2 over the limit. The
    // cut goes out at 1.85 s.
    showSize("2.7");  // a new entry of 1.2 at 1.5 s
    clock.advance(400ms);
    EXPECT_EQ(reductions(), (QStringList{QStringLiteral("reduce BTCUSDT#0 0.5 Buy"),
                                         QStringLiteral("reduce BTCUSDT#0 1.2 Buy")}));
}

TEST_F(CooldownTest, ACutNotYetShownKeepsTheCooldown) {
    clock.advance(500ms);
    showSize("2");
    clock.advance(500ms);
    // Showing the cut would take a size of 1.5 or less. At 1.8 the old cut could still be on its
    // way, and cutting again could take off too much.
    showSize("1.8");  // something moved, but not by the cut
    showSize("2.7");
    clock.advance(1s);
    EXPECT_EQ(reductions().size(), 1);
}

TEST_F(CooldownTest, AnUnknownReductionIsTriedAgainAfterTheCooldown) {
    // The first reduction loses its answer and the next finds the queue empty and succeeds. The
    // polls in between keep showing 2, so the cut is not taken as carried out.
    script->outcomes.push_back({ActionOutcome::unknown, QStringLiteral("таймаут 10s"), {}, false});
    clock.advance(500ms);
    showSize("2");
    clock.advance(1s);
    ASSERT_EQ(reductions().size(), 1);
    ASSERT_EQ(eventsOf(EnforcementKind::outcomeUnknown).size(), 1u);
    // One step before the cooldown ends at 5.85 s: a lost answer must not bring the retry forward.
    clock.advance(4340ms);  // 5.84 s
    EXPECT_EQ(reductions().size(), 1);
    clock.advance(10ms);
    // The same quantity again: the client re-sends the same order, never a second one.
    EXPECT_EQ(reductions(), (QStringList{QStringLiteral("reduce BTCUSDT#0 0.5 Buy"),
                                         QStringLiteral("reduce BTCUSDT#0 0.5 Buy")}));
    // Only the second attempt was confirmed. It takes the 0.5 off the burst, so nothing more is
    // sent in the 10 s that follow.
    EXPECT_EQ(eventsOf(EnforcementKind::positionReduced).size(), 1u);
    clock.advance(10s);
    EXPECT_EQ(reductions().size(), 2);
}

TEST_F(CooldownTest, AnUnknownCutThatTheDataShowsIsTakenOffTheBurstBeforeCuttingAgain) {
    script->outcomes.push_back({ActionOutcome::unknown, QStringLiteral("таймаут 10s"), {}, false});
    // Holds the answer back, so the exchange's data can change between sending the cut and
    // learning that its outcome is unknown.
    script->actionLatch = Latch::make();
    clock.advance(500ms);
    showSize("2");
    clock.advance(500ms);  // the cut of 0.5 goes out at 0.85 s
    ASSERT_EQ(reductions().size(), 1);
    // Set before the answer is released, so the poll forced by the unknown outcome already finds
    // 1.5. The decrease of 0.5 comes off the burst of 1 and the rest is within the limit;
    // otherwise the same cut would be sent again at 5.85 s.
    script->positions = {position("BTCUSDT", "1.5")};  // the exchange did carry it out
    script->actionLatch->release();
    ManualScheduler::drain();
    clock.advance(10s);
    EXPECT_EQ(reductions().size(), 1) << reductions().join(QStringLiteral(", ")).toStdString();
}

TEST_F(CooldownTest, SwitchingProtectionOffReleasesHoldsAndNothingGathersMeanwhile) {
    clock.advance(500ms);
    showSize("2");  // cut 0.5 at 0.85 s
    clock.advance(1s);
    showSize("3");  // the 1.0 cut is put off until 5.85 s: the leg is held
    clock.advance(400ms);
    RiskLimits off = limits();
    off.enabled = false;
    // The leg is held at this moment. Switching protection off must drop the held burst, or the
    // cut that was put off would go out later.
    runtime->applyLimits(off);
    clock.advance(10s);
    // The two rises of 0.4 are each below the 0.5 limit but together exceed it. Gathered while
    // protection is off, they would lead to a cut once it is back on.
    showSize("3.4");  // small entries while protection is off
    clock.advance(10s);
    showSize("3.8");
    clock.advance(10s);
    runtime->applyLimits(limits());
    ManualScheduler::drain();
    clock.advance(10s);
    EXPECT_EQ(reductions(), QStringList{QStringLiteral("reduce BTCUSDT#0 0.5 Buy")});
}

// Entries are measured from the first successful poll after connecting: what stands then,
// whatever the stream showed before it, is the starting point; every rise after it counts.
TEST_F(AccountRuntimeTest, TheFirstSuccessfulPollIsTheStartingPointOfEntries) {
    script->positions = {position("BTCUSDT", "1")};
    // Holds back the first poll. The connection itself succeeds and its snapshot shows a leg of 1,
    // but no starting point exists yet.
    script->positionsLatch = Latch::make();
    connect();
    engine.decide = cutBurstsAboveHalf;
    // A rise from 1 to 3 in the stream. Measured against the snapshot it would be a burst of 2 and
    // be cut, yet the first poll has not answered.
    current->pushPositions({position("BTCUSDT", "3")});  // before the first poll answered
    clock.advance(400ms);
    script->positions = {position("BTCUSDT", "3")};
    script->positionsLatch->release();
    ManualScheduler::drain();
    clock.advance(1s);
    EXPECT_TRUE(script->calls.filter(QStringLiteral("reduce")).isEmpty());
    // Goes through all the runs so far, since a burst reported too early might have vanished from
    // the last one.
    for (const AccountSnapshot& seen : engine.seen) {
        EXPECT_TRUE(seen.increases.empty());
    }
    // The first push above the starting point of 3. The rise of 1 is 0.5 over the limit.
    current->pushPositions({position("BTCUSDT", "4")});  // after it: an entry of 1
    clock.advance(400ms);
    EXPECT_EQ(script->calls.filter(QStringLiteral("reduce")),
              QStringList{QStringLiteral("reduce BTCUSDT#0 0.5 Buy")});
}

TEST_F(AccountRuntimeTest, CooldownsOlderThanTheLongestOneAreForgotten) {
    connect();
    int n = 0;
    engine.decide = [&n](const AccountSnapshot&) {
        // A new order id per run, so a cooldown entry is added each time and none is ever reused.
        // Without clearing, the table would grow with every order acted on.
        const std::string id = "O" + std::to_string(++n);
        return std::vector<EnforcementAction>{CancelOrderAction{"BTCUSDT", "отменяю", id}};
    };
    for (int i = 0; i < 6; ++i) {
        runtime->applyLimits(limits());
        // Longer than the 5 s of a reduction, the longest cooldown, so entries from an earlier
        // round are out of date by the next.
        clock.advance(6s);  // the polls on the way act on orders of their own
    }
    EXPECT_GT(n, 6);
    EXPECT_LE(runtime->cooldownCount(), 2u);
}

TEST_F(AccountRuntimeTest, TheEntryTrackerUsesTheConfiguredWindow) {
    script->positions = {position("BTCUSDT", "1")};
    storeKeys();
    AccountRuntime::Params p = params();
    // Must be set before the runtime is created, which is why this test does the steps of
    // `connect()` by hand.
    p.config.entryWindow = 8s;
    make(std::move(p));
    runtime->start();
    ManualScheduler::drain();
    clock.advance(500ms);
    script->positions = {position("BTCUSDT", "1.5")};
    current->pushPositions(script->positions);
    // The burst began at 0.5 s, so the configured window ends at 8.5 s. It is still reported at
    // 6.5 s and no longer at 9 s.
    clock.advance(6s);  // 6.5 s: past the default 3 s, inside the configured 8 s
    runtime->applyLimits(limits());
    ManualScheduler::drain();
    ASSERT_FALSE(engine.seen.empty());
    ASSERT_EQ(engine.seen.back().increases.count("BTCUSDT#0"), 1u);
    EXPECT_EQ(engine.seen.back().increases.at("BTCUSDT#0").qty, dec("0.5"));
    clock.advance(2500ms);  // 9 s: past the configured window too
    runtime->applyLimits(limits());
    ManualScheduler::drain();
    EXPECT_TRUE(engine.seen.back().increases.empty());
}

// ---- Stops and identity changes during a cycle -----------------------------------------

TEST_F(AccountRuntimeTest, AStopDuringAnActionJournalsNothingAsChecked) {
    script->positions = {position("BTCUSDT", "1")};
    connect();
    // The reduction has been sent and its answer is held back, so the stop comes while the outcome
    // is still open.
    script->actionLatch = Latch::make();
    engine.decide = [](const AccountSnapshot&) {
        return std::vector<EnforcementAction>{reduce("0.5")};
    };
    runtime->applyLimits(limits());
    ManualScheduler::drain();
    ASSERT_EQ(script->count(QStringLiteral("reduce")), 1);
    runtime->dispose();
    ManualScheduler::drain();
    script->actionLatch->release();
    ManualScheduler::drain();
    const auto unknown = eventsOf(EnforcementKind::outcomeUnknown);
    ASSERT_EQ(unknown.size(), 1u);
    // While the runtime is running, an unknown outcome counts as a success because a check
    // follows. After a stop no check will come, so the event is a failure and its text must not
    // promise one.
    EXPECT_FALSE(unknown[0].success);
    EXPECT_EQ(unknown[0].message, QStringLiteral("Позиция BTCUSDT больше лимита — сокращаю — "
                                                 "работа остановлена, результат не проверен"));
    for (const EnforcementEvent& e : view().events) {
        EXPECT_FALSE(e.message.contains(QStringLiteral("проверяю"))) << e.message.toStdString();
    }
    // The one fetch is the first poll after connecting; an unknown outcome would otherwise have
    // forced another.
    EXPECT_EQ(script->fetchPositionsCalls, 1) << "no check after the stop";
}

TEST_F(AccountRuntimeTest, AnIdentityChangeDuringACycleKeepsThatCyclesCooldowns) {
    script->orders = {order("O1", "5")};
    script->identity = QStringLiteral("demo:2");
    // Delays the identity answer until a cycle is under way. The second latch stops that cycle at
    // its first action, so the account change falls between two actions of one cycle.
    script->identityLatch = Latch::make();
    script->actionLatch = Latch::make();
    storeKeys();
    AccountRuntime::Params p = params();
    p.accountIdentity = QStringLiteral("demo:1");
    make(std::move(p));
    engine.decide = [](const AccountSnapshot&) {
        return std::vector<EnforcementAction>{
            AmendOrderAction{"BTCUSDT", "уменьшаю", "O1", dec("2")},
            CancelOrderAction{"BTCUSDT", "отменяю", "O1"}};
    };
    runtime->start();
    ManualScheduler::drain();
    clock.advance(350ms);  // the cycle after the first snapshot: the amend waits for its answer
    ASSERT_EQ(script->count(QStringLiteral("amend O1")), 1);
    // A different identity clears the old account's history. If it also cleared the cooldowns this
    // cycle relies on, the cancel would go out right after the amend.
    script->identityLatch->release();  // meanwhile the keys turn out to be another account's
    ManualScheduler::drain();
    ASSERT_EQ(eventsOf(EnforcementKind::accountChanged).size(), 1u);
    script->actionLatch->release();
    ManualScheduler::drain();
    EXPECT_EQ(script->count(QStringLiteral("cancel O1")), 0)
        << "the order acted on moments ago in this cycle is not hit again";
}

// ---- Repeated errors -------------------------------------------------------------------

TEST_F(AccountRuntimeTest, RepeatedIdenticalErrorsAreJournalledOnceUntilSomethingChanges) {
    script->connectFailure = QStringLiteral("ключ истёк");
    storeKeys();
    make();
    runtime->start();
    ManualScheduler::drain();
    // These delays match the retry schedule, so each one triggers exactly one more attempt: the
    // first and six retries make seven, all with the same error.
    for (const auto delay : {2s, 5s, 10s, 30s, 60s, 60s}) {
        clock.advance(delay);
    }
    EXPECT_EQ(script->count(QStringLiteral("connect")), 7);
    ManualScheduler::drain();
    EXPECT_EQ(log.lines.size(), 1);
    ASSERT_EQ(eventsOf(EnforcementKind::error).size(), 1u);
    EXPECT_EQ(view().lastError, QStringLiteral("Подключение не удалось: ключ истёк"));
    // The view keeps showing the failure although the repeats were not written to the journal.
    EXPECT_EQ(view().connection, ConnectionState::error);

    // A success in between: the same error later is news again.
    script->connectFailure.reset();
    clock.advance(60s);
    ASSERT_EQ(view().connection, ConnectionState::connected);
    // The successful connection makes the same text news again, which gives the second line. A
    // different error is the third, and the first text after it the fourth, because only an
    // unbroken repetition is left out.
    runtime->_recordError("connectFailed", QStringLiteral("Подключение не удалось: "),
                          QStringLiteral("ключ истёк"));
    runtime->_recordError("pollFailed", QStringLiteral("Опрос биржи: "), QStringLiteral("сбой"));
    runtime->_recordError("connectFailed", QStringLiteral("Подключение не удалось: "),
                          QStringLiteral("ключ истёк"));
    ManualScheduler::drain();
    EXPECT_EQ(log.lines.size(), 4);
}

// ---- An unreadable keychain is not "no credentials" ------------------------------------

// The secret store of a keyring still locked at login: reads fail until it is unlocked.
class LockedSecureStore final : public SecureStore {
public:
    bool locked = true;
    InMemorySecureStore inner;
    QCoro::Task<std::optional<QString>> read(QString key) override {
        if (locked) {
            // Thrown inside the coroutine, so it reaches whoever awaits the read. An empty result
            // here would mean that no key is stored, which is a different case for the runtime.
            throw SecureStoreUnavailable(QStringLiteral("keyring is locked"));
        }
        co_return co_await inner.read(std::move(key));
    }
    QCoro::Task<void> write(QString key, QString value) override {
        co_await inner.write(std::move(key), std::move(value));
    }
    QCoro::Task<void> remove(QString key) override { co_await inner.remove(std::move(key)); }
};

TEST_F(AccountRuntimeTest, AnUnreadableKeychainIsAConnectionFailureRetriedAsUsual) {
    LockedSecureStore locked;
    locked.inner.put(apiKeyKey(id), QStringLiteral("key-0001"));
    locked.inner.put(apiSecretKey(id), QStringLiteral("secret-0001"));
    AccountRuntime::Params p = params();
    p.secure = &locked;
    make(std::move(p));
    runtime->start();
    ManualScheduler::drain();
    // A failed read says nothing about whether keys exist, so the flag stays and the account is
    // not paused; pausing would leave it stopped even after the keyring is unlocked.
    EXPECT_TRUE(view().hasCredentials);
    EXPECT_FALSE(view().pausedBy.has_value());
    EXPECT_EQ(view().connection, ConnectionState::error);
    EXPECT_EQ(view().lastError, QStringLiteral("Подключение не удалось: Системное хранилище ключей "
                                               "недоступно: keyring is locked"));
    EXPECT_TRUE(runtime->hasPendingRetry());
    // Without keys there is no point in making a client, so the attempt ends before the factory is
    // called.
    EXPECT_EQ(script->created, 0);
    clock.advance(2s);
    EXPECT_EQ(view().connection, ConnectionState::error);
    locked.locked = false;
    // The retry at 2 s failed on the locked store, so the next is due 5 s later, at 7 s. It now
    // reads the keys and connects with no action from the user.
    clock.advance(5s);
    EXPECT_EQ(view().connection, ConnectionState::connected);
    EXPECT_TRUE(view().hasCredentials);
    // The runtime points to the local `locked`, which is gone before TearDown runs, so it has to
    // be stopped and destroyed here.
    runtime->dispose();
    ManualScheduler::drain();
    runtime.reset();
}

}  // namespace
}  // namespace kestrand
