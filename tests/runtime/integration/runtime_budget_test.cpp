// Many accounts of one process against the exchange simulator, through one shared request
// budget: the exchange never sees more than the budget allows, even when half of the accounts
// lose their private stream and poll fast, and enforcement orders still get through first.

#include <algorithm>
#include <map>
#include <memory>
#include <vector>

#include <QString>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "composition/engine_adapter.h"
#include "data/bybit/bybit_exchange_client.h"
#include "data/bybit/rest_budget.h"
#include "exchange_sim/exchange_simulator.h"
#include "platform/event_log/event_log_impl.h"
#include "runtime/account_runtime.h"
#include "runtime/in_memory_secure_store.h"
#include "runtime/journal/event_journal.h"
#include "support/async_test.h"

namespace kestrand::test {
namespace {

using namespace std::chrono_literals;

QCoro::Task<void> noPause(std::chrono::milliseconds) {
    co_return;
}

constexpr int kAccounts = 30;
// Per one-second window, for the budget and for the exchange's limit alike.
constexpr int kBudget = 30;

class ManyAccountsOnOneBudget : public ::testing::Test {
protected:
    sim::ExchangeSimulator sim;
    QTemporaryDir dir;
    std::unique_ptr<FileAppendOnlyLog> log;
    std::unique_ptr<EventJournal> journal;
    InMemorySecureStore secure;
    LimitEngineAdapter engine;
    std::shared_ptr<RestBudget> budget;
    std::vector<std::unique_ptr<AccountRuntime>> runtimes;

    static QString keyOf(int i) {
        return QStringLiteral("budget-key-%1").arg(i, 3, 10, QChar('0'));
    }
    // Odd accounts get a private stream that never opens.
    bool breakOddStreams = true;
    bool streamBroken(int i) const { return breakOddStreams && i % 2 == 1; }

    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        ASSERT_TRUE(sim.start()) << sim.errorString().toStdString();
        sim::SimInstrument btc;
        btc.symbol = QStringLiteral("BTCUSDT");
        btc.markPrice = QStringLiteral("30000");
        sim.addInstrument(btc);
        log = std::make_unique<FileAppendOnlyLog>(dir.filePath(QStringLiteral("events.jsonl")));
        journal = std::make_unique<EventJournal>(*log);
    }

    // `count` accounts, each with a position well inside its ceilings, on one budget.
    void build(int count, RequestBudgetConfig config, RuntimeConfig runtimeConfig) {
        budget = std::make_shared<RestBudget>(config);
        for (int i = 0; i < count; ++i) {
            const QString key = keyOf(i);
            sim.addAccount(
                sim::SimAccount{key, key + QStringLiteral("-secret"), QString::number(500000 + i)});
            sim::SimPosition p;
            p.symbol = QStringLiteral("BTCUSDT");
            p.side = QStringLiteral("Buy");
            p.size = QStringLiteral("0.01");
            p.avgPrice = QStringLiteral("30000");
            sim.setPosition(key, p);
            const QString id = QStringLiteral("acc_%1").arg(i);
            secure.put(apiKeyKey(id), key);
            secure.put(apiSecretKey(id), key + QStringLiteral("-secret"));

            AccountRuntime::Params params;
            params.id = id;
            params.clientFactory = [this, i](const QString&) -> std::unique_ptr<ExchangeClient> {
                const QString ws =
                    streamBroken(i) ? QStringLiteral("ws://127.0.0.1:1/v5/private") : sim.wsUrl();
                BybitExchangeClientOptions o;
                o.rest.endpoints = {sim.restUrl(), sim.restUrl(), ws, ws};
                o.rest.sleep = &noPause;
                o.rest.budget = budget;
                o.stream.endpoints = o.rest.endpoints;
                o.stream.timing.reconnectDelays = {200ms, 500ms};
                return std::make_unique<BybitExchangeClient>(std::move(o));
            };
            params.config = runtimeConfig;
            params.engine = &engine;
            params.exchange = QStringLiteral("Bybit");
            params.hasCredentials = true;
            params.isDemo = true;
            params.journal = journal.get();
            params.label = id;
            params.limits.maxPositionValue = Decimal::fromString("100000");
            params.limits.maxEntryValue = Decimal::fromString("1000");
            params.secure = &secure;
            runtimes.push_back(std::make_unique<AccountRuntime>(std::move(params)));
        }
    }

    bool allPolled() {
        return waitUntil(
            [&] {
                for (const auto& runtime : runtimes) {
                    if (!runtime->view().lastSyncAt) {
                        return false;
                    }
                }
                return true;
            },
            60s);
    }

    void TearDown() override {
        for (auto& runtime : runtimes) {
            runAsync(runtime->dispose(), 15s);
        }
        runtimes.clear();
        runAsync(log->readRecent(1));
        // Lets the reconnect waits of the broken streams end, so none is left suspended.
        waitUntil([] { return false; }, 1500ms);
    }

    int reduceOrdersOf(int i) const {
        int n = 0;
        for (const sim::SimOrder& o : sim.orders(keyOf(i))) {
            n += o.reduceOnly ? 1 : 0;
        }
        return n;
    }
};

TEST_F(ManyAccountsOnOneBudget, TheExchangeNeverSeesMoreThanTheBudgetAndCutsStillGoFirst) {
    RequestBudgetConfig config;
    config.limit = kBudget;
    config.windowMs = 1000;
    // Room for loopback answers that overtake each other on a loaded machine (sanitizers,
    // two cores shared with builds): a send keeps its slot for 2 s.
    config.marginMs = 1000;
    RuntimeConfig runtimeConfig;
    runtimeConfig.pollInterval = 500ms;
    runtimeConfig.healthyPollInterval = 3000ms;
    build(kAccounts, config, runtimeConfig);
    // The exchange refuses (403) whatever goes beyond the budget, and counts it.
    sim.setIpRateLimit(kBudget, 1000);
    for (auto& runtime : runtimes) {
        runtime->start();
    }
    ASSERT_TRUE(allPolled()) << "every account connects, the starting rush spread over the budget";
    // Entries count from each account's first poll after connecting (what it holds before is
    // its starting point): wait until every account has had one answered.
    ASSERT_TRUE(waitUntil(
        [&] {
            std::map<QString, int> lists;
            for (const sim::RecordedRequest& r :
                 sim.requests(QStringLiteral("/v5/position/list"))) {
                ++lists[r.apiKey];
            }
            for (int i = 0; i < kAccounts; ++i) {
                if (lists[keyOf(i)] < 3) {
                    return false;
                }
            }
            return true;
        },
        60s));
    waitUntil([] { return false; }, 1s);

    // Fifteen broken streams poll every 0.5 s: twice what the budget lets through.
    bool saturated = false;
    waitUntil(
        [&] {
            saturated = saturated || budget->waiting() > 0;
            return saturated;
        },
        10s);
    ASSERT_TRUE(saturated) << "the budget is the bottleneck";

    // Every reduce order that reaches the exchange notes whether other requests were still
    // waiting for the budget at that moment: then it went ahead of them.
    std::vector<std::size_t> waitingAtCut;
    QObject::connect(&sim, &sim::ExchangeSimulator::requestRecorded, &sim,
                     [&](const sim::RecordedRequest& r) {
                         if (r.path == QLatin1String("/v5/order/create")) {
                             waitingAtCut.push_back(budget->waiting());
                         }
                     });
    // Too large entries: one on an account with a live stream (seen in its push), one on an
    // account whose stream is down (seen by its next poll).
    const int healthy = 2;
    const int broken = 3;
    ASSERT_FALSE(streamBroken(healthy));
    ASSERT_TRUE(streamBroken(broken));
    sim.resetRateStats();
    ASSERT_FALSE(sim.simulateMarketFill(keyOf(healthy), QStringLiteral("BTCUSDT"),
                                        QStringLiteral("Buy"), QStringLiteral("0.1"))
                     .isEmpty());
    ASSERT_FALSE(sim.simulateMarketFill(keyOf(broken), QStringLiteral("BTCUSDT"),
                                        QStringLiteral("Buy"), QStringLiteral("0.1"))
                     .isEmpty());
    const bool cut =
        waitUntil([&] { return reduceOrdersOf(healthy) > 0 && reduceOrdersOf(broken) > 0; }, 20s);
    if (!cut) {
        std::map<QString, int> paths;
        for (const sim::RecordedRequest& r : sim.requests()) {
            ++paths[r.path + QLatin1Char(' ') + QString::number(r.httpStatus)];
        }
        for (const auto& [path, n] : paths) {
            ADD_FAILURE() << path.toStdString() << " " << n;
        }
        // What the two accounts went through, to show why.
        for (const int i : {healthy, broken}) {
            const AccountView& v = runtimes[static_cast<std::size_t>(i)]->view();
            ADD_FAILURE()
                << v.id.toStdString() << " reduce orders " << reduceOrdersOf(i) << " error "
                << v.lastError.value_or(QString()).toStdString() << " size "
                << (v.positions.empty() ? std::string("-") : v.positions[0].size.toString())
                << " sim size "
                << sim.position(keyOf(i), QStringLiteral("BTCUSDT"), 0)->size.toStdString()
                << " limits " << v.limits.isConfigured() << " ticking "
                << runtimes[static_cast<std::size_t>(i)]->isTicking() << " fetching "
                << runtimes[static_cast<std::size_t>(i)]->isFetching() << " waiting "
                << budget->waiting() << " used " << budget->usedNow();
            for (const EnforcementEvent& e : v.events) {
                ADD_FAILURE() << v.id.toStdString() << ": " << e.message.toStdString();
            }
        }
    }
    ASSERT_TRUE(cut) << "both entries cut";
    // Keep the pressure on a little longer.
    waitUntil([] { return false; }, 2s);

    ASSERT_FALSE(waitingAtCut.empty());
    EXPECT_GT(*std::max_element(waitingAtCut.begin(), waitingAtCut.end()), 0u)
        << "the cuts left while polls were queued";
    const sim::ExchangeSimulator::RateStats stats = sim.rateStats();
    EXPECT_LE(stats.maxInWindow, kBudget);
    EXPECT_EQ(stats.refused, 0);
    EXPECT_GT(stats.requests, 0);
    EXPECT_EQ(budget->banRemainingMs(), 0);

    for (const auto& runtime : runtimes) {
        EXPECT_FALSE(runtime->view().lastError.value_or(QString()).contains(QStringLiteral("403")))
            << runtime->view().id.toStdString();
    }
}

TEST_F(ManyAccountsOnOneBudget, A403StopsEveryAccountsRequestsAndEveryAccountSaysSo) {
    breakOddStreams = false;
    build(6, RequestBudgetConfig{}, RuntimeConfig{});
    for (auto& runtime : runtimes) {
        runtime->start();
    }
    ASSERT_TRUE(allPolled());
    sim::RestFault ban;
    ban.kind = sim::RestFault::Kind::httpStatus;
    ban.httpStatus = 403;
    ban.body = "access too frequent";
    sim.addRestFault(ban);
    // Every account learns of it by its next poll (at most 10 s away with a healthy stream),
    // shows it and journals it.
    const auto saysSo = [](const AccountView& v) {
        const bool shown = v.lastError.value_or(QString()).contains(QStringLiteral("HTTP 403"));
        const bool journalled = std::any_of(v.events.begin(), v.events.end(), [](const auto& e) {
            return e.kind == EnforcementKind::error &&
                   e.message.contains(QStringLiteral("HTTP 403"));
        });
        return shown && journalled;
    };
    ASSERT_TRUE(waitUntil(
        [&] {
            return std::all_of(runtimes.begin(), runtimes.end(),
                               [&](const auto& r) { return saysSo(r->view()); });
        },
        30s));
    qint64 bannedAt = 0;
    for (const sim::RecordedRequest& r : sim.requests()) {
        if (r.httpStatus == 403) {
            bannedAt = r.receivedAtMs;
        }
    }
    ASSERT_GT(bannedAt, 0);
    int after = 0;
    for (const sim::RecordedRequest& r : sim.requests()) {
        // What was already under way when the 403 left may still arrive just after it.
        after += r.receivedAtMs > bannedAt + 500 ? 1 : 0;
    }
    EXPECT_EQ(after, 0) << "nothing more reached the exchange";
    EXPECT_GT(budget->banRemainingMs(), 9 * 60 * 1000);
    std::map<QString, int> journalled;
    for (const QString& line : runAsync(log->readRecent(1000)).value_or(QStringList())) {
        const std::optional<EnforcementEvent> e = decodeEvent(line);
        if (e && e->kind == EnforcementKind::error &&
            e->message.contains(QStringLiteral("HTTP 403"))) {
            ++journalled[e->accountId];
        }
    }
    EXPECT_EQ(journalled.size(), runtimes.size()) << "every account journalled it";
    for (const auto& [account, lines] : journalled) {
        EXPECT_EQ(lines, 1) << account.toStdString() << ": once, not at every poll";
    }
}

}  // namespace
}  // namespace kestrand::test
