/*
 * Gives each test a fresh simulator, journal, key store and one AccountRuntime joined to them.
 * SetUp starts and seeds the exchange before anything asks for its URLs; a test may then change
 * positions, faults or the scheduler, and connect() builds the runtime from params() and waits
 * until it is live. Commands and fills go straight to the simulator, as a trader's would, while
 * results are read from three sides: the runtime's view, the simulator's ledger and the journal
 * file. Under the manual clock a test alternates advanceQuietly() with checks, so no cycle is half
 * done when it looks.
 */
#pragma once

// One AccountRuntime wired as the program wires it, except that its exchange is the local
// simulator: BybitExchangeClient over loopback, LimitEngineAdapter over the real engine,
// EventJournal over a FileAppendOnlyLog in a temporary directory, keys in memory.

#include <algorithm>
#include <chrono>
#include <memory>
#include <optional>
#include <vector>

#include <QFile>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "composition/engine_adapter.h"
#include "data/bybit/bybit_exchange_client.h"
#include "exchange_sim/exchange_simulator.h"
#include "platform/event_log/event_log_impl.h"
#include "runtime/account_runtime.h"
#include "runtime/in_memory_secure_store.h"
#include "runtime/journal/event_journal.h"
#include "runtime/support/manual_scheduler.h"
#include "support/async_test.h"

namespace kestrand::test {

// Completes without suspending. It is handed to the REST client as its sleep function, so pauses
// taken through it cost the test no real time.
inline QCoro::Task<void> noWait(std::chrono::milliseconds) {
    co_return;
}

inline Decimal dec(const char* text) {
    return Decimal::fromString(text);
}

// The engine port of the program, recording every snapshot it was asked about and the
// actions it answered.
class RecordingEngine final : public LimitEnginePort {
public:
    // What one evaluation was given and what it answered, kept together so a test can tell a
    // missed increase from a wrong action.
    struct Run {
        LegIncreaseMap increases;
        std::vector<Position> positions;
        std::vector<EnforcementAction> actions;
    };
    std::vector<Run> runs;

    // Delegates to the real adapter and records the answer afterwards. A run enters `runs` only
    // once its evaluation has finished, so `runs.back()` is the last completed one.
    QCoro::Task<std::vector<EnforcementAction>> evaluate(AccountSnapshot snapshot) override {
        // The inputs are copied first because the next line moves the snapshot away.
        Run run{snapshot.increases, snapshot.positions, {}};
        std::vector<EnforcementAction> actions = co_await _adapter.evaluate(std::move(snapshot));
        run.actions = actions;
        runs.push_back(std::move(run));
        co_return actions;
    }

private:
    LimitEngineAdapter _adapter;
};

class RuntimeOnSim : public ::testing::Test {
protected:
    const QString id = QStringLiteral("acc_sim");
    const QString key = QStringLiteral("runtime-sim-key-4x7p");
    const QString secret = QStringLiteral("runtime-sim-secret");
    sim::ExchangeSimulator sim;
    QTemporaryDir dir;
    std::unique_ptr<FileAppendOnlyLog> log;
    std::unique_ptr<EventJournal> journal;
    InMemorySecureStore secure;
    RecordingEngine engine;
    ManualScheduler manual;
    // params() copies this pointer, so a test that wants the manual clock sets it before
    // connect().
    RuntimeScheduler* scheduler = nullptr;  // none: the real clock and timers
    // Read whenever the factory makes a client; a change after that does not reach the client
    // already made.
    std::chrono::milliseconds requestTimeout{2000};
    // Short timings keep dropped and silent streams cheap to test. The silence limit of 2000 ms
    // spans four ping periods of 500 ms, so one late answer does not count as silence.
    BybitWsTiming streamTiming = [] {
        BybitWsTiming t;
        t.pingPeriod = std::chrono::milliseconds(500);
        t.silenceLimitMs = 2000;
        t.connectTimeout = std::chrono::seconds(3);
        t.teardownWait = std::chrono::seconds(1);
        t.reconnectDelays = {std::chrono::milliseconds(100), std::chrono::milliseconds(300)};
        return t;
    }();
    // Every view the runtime announced, in order of arrival.
    std::vector<AccountView> views;
    // Counts the clients the factory was asked for, after the exchange name has been accepted.
    int clientsMade = 0;
    // Declared last, so it is destroyed first: it holds plain pointers to the engine, journal, key
    // store and scheduler above.
    std::unique_ptr<AccountRuntime> runtime;

    // The keys are stored under the same id that params() gives the runtime, and the journal keeps
    // a reference to the log, which therefore has to exist first.
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        ASSERT_TRUE(sim.start()) << sim.errorString().toStdString();
        seedExchange();
        log = std::make_unique<FileAppendOnlyLog>(journalPath());
        journal = std::make_unique<EventJournal>(*log);
        secure.put(apiKeyKey(id), key);
        secure.put(apiSecretKey(id), secret);
    }

    // Disposal is a coroutine and needs the event loop, so it is run to its end before the object
    // is destroyed.
    void TearDown() override {
        if (runtime) {
            runAsync(runtime->dispose(), std::chrono::seconds(15));
            runtime.reset();
        }
        // Let the journal's queue finish before the directory goes.
        runAsync(log->readRecent(1));
    }

    // The account and the contracts; `hedge` puts the account in hedge mode (legs 1 and 2).
    void seedExchange(bool hedge = false) {
        sim::SimAccount account;
        account.apiKey = key;
        account.apiSecret = secret;
        account.userId = QStringLiteral("100001");
        account.hedgeMode = hedge;
        sim.addAccount(account);
        addInstrument("BTCUSDT", "30000", "0.001");
        addInstrument("ETHUSDT", "2000", "0.01");
        addInstrument("SOLUSDT", "100", "0.1");
    }

    QString journalPath() const { return dir.filePath(QStringLiteral("events.jsonl")); }

    // The smallest order equals the quantity step, so a cut of a single step is already a valid
    // order.
    void addInstrument(const char* symbol, const char* mark, const char* step) {
        sim::SimInstrument i;
        i.symbol = QString::fromLatin1(symbol);
        i.markPrice = QString::fromLatin1(mark);
        i.qtyStep = QString::fromLatin1(step);
        i.minOrderQty = QString::fromLatin1(step);
        sim.addInstrument(i);
    }

    // Writes the leg straight into the ledger without an order. `positionIdx` is 0 in one-way
    // mode, and 1 or 2 for the legs of hedge mode.
    void setPosition(const char* symbol, const char* size, const char* avgPrice,
                     const char* side = "Buy", int positionIdx = 0) {
        sim::SimPosition p;
        p.symbol = QString::fromLatin1(symbol);
        p.positionIdx = positionIdx;
        p.side = QString::fromLatin1(side);
        p.size = QString::fromLatin1(size);
        p.avgPrice = QString::fromLatin1(avgPrice);
        sim.setPosition(key, p);
    }

    // Places the order as the trader, past the runtime, and returns the exchange's order id.
    QString placeLimit(const char* symbol, const char* side, const char* qty, const char* price) {
        sim::SimOrder o;
        o.symbol = QString::fromLatin1(symbol);
        o.side = QString::fromLatin1(side);
        o.qty = QString::fromLatin1(qty);
        o.price = QString::fromLatin1(price);
        return sim.placeOrder(key, o);
    }

    // Both REST slots and both stream slots get the simulator's URLs, so whichever pair the client
    // picks, it stays on loopback.
    BybitExchangeClientOptions clientOptions() const {
        const BybitEndpoints endpoints{sim.restUrl(), sim.restUrl(), sim.wsUrl(), sim.wsUrl()};
        BybitExchangeClientOptions o;
        o.rest.endpoints = endpoints;
        o.rest.sleep = &noWait;
        o.rest.requestTimeout = requestTimeout;
        o.stream.endpoints = endpoints;
        o.stream.timing = streamTiming;
        return o;
    }

    // The runtime receives raw pointers into this fixture and a callback that captures it, so it
    // must not outlive the fixture.
    AccountRuntime::Params params(RiskLimits limits) {
        AccountRuntime::Params p;
        p.id = id;
        p.clientFactory = [this](const QString& exchange) -> std::unique_ptr<ExchangeClient> {
            if (exchange != QStringLiteral("Bybit")) {
                throw std::invalid_argument(("Биржа не поддерживается: " + exchange).toStdString());
            }
            ++clientsMade;
            return std::make_unique<BybitExchangeClient>(clientOptions());
        };
        p.engine = &engine;
        p.exchange = QStringLiteral("Bybit");
        p.hasCredentials = true;
        p.isDemo = true;
        p.journal = journal.get();
        p.label = QStringLiteral("Sim");
        p.limits = std::move(limits);
        p.onChanged = [this](const AccountView& v) { views.push_back(v); };
        p.secure = &secure;
        p.scheduler = scheduler;
        return p;
    }

    // A null text leaves that ceiling unset: limits(nullptr, "500") caps entries at 500 and
    // positions not at all.
    static RiskLimits limits(const char* position, const char* entry,
                             EntryViolationPolicy policy = EntryViolationPolicy::shrink) {
        RiskLimits l;
        if (position) {
            l.maxPositionValue = dec(position);
        }
        if (entry) {
            l.maxEntryValue = dec(entry);
        }
        l.entryPolicy = policy;
        return l;
    }

    // Starts the runtime and waits until it is connected, subscribed and has polled once.
    void connect(RiskLimits l, std::optional<QString> identity = std::nullopt) {
        auto p = params(std::move(l));
        p.accountIdentity = std::move(identity);
        runtime = std::make_unique<AccountRuntime>(std::move(p));
        runtime->start();
        // A connected view alone is not enough: a fill made before the order topic is subscribed
        // would not arrive through the stream. On a timeout the message shows the state and the
        // last error.
        ASSERT_TRUE(waitUntil(
            [&] {
                return runtime->view().connection == ConnectionState::connected &&
                       runtime->view().lastSyncAt.has_value() && !runtime->isConnecting() &&
                       sim.subscribedStreamCount(QStringLiteral("order"), key) > 0;
            },
            std::chrono::seconds(15)))
            << "connection " << nameOf(runtime->view().connection) << " error "
            << runtime->view().lastError.value_or(QString()).toStdString();
        // Let the snapshot that follows the subscription land.
        settle();
    }

    // Lets loopback traffic already under way finish (no clock movement).
    void settle(std::chrono::milliseconds span = std::chrono::milliseconds(300)) {
        // The time limit is a second longer than the span, so the wait ends by its own condition
        // and not by the limit.
        const auto until = std::chrono::steady_clock::now() + span;
        waitUntil([&] { return std::chrono::steady_clock::now() >= until; },
                  span + std::chrono::seconds(1));
    }

    const AccountView& view() const { return runtime->view(); }

    // Moves the runtime's clock by `by` in steps of `step`, letting what each step starts
    // (cycles, polls and their requests over loopback) finish before the next.
    void advanceQuietly(std::chrono::milliseconds by,
                        std::chrono::milliseconds step = std::chrono::milliseconds(50)) {
        // The last step is shortened to fit: 120 ms in steps of 50 moves the clock by 50, 50 and
        // 20. Small steps let each timer's work finish before a later timer fires.
        for (std::chrono::milliseconds done{0}; done < by; done += step) {
            manual.advance(std::min(step, by - done));
            ASSERT_TRUE(quiet());
        }
    }

    // Waits until no cycle and no fetch of the runtime is under way.
    bool quiet() {
        // False means work was still under way after 20 s of real time; callers assert on the
        // result.
        return waitUntil([&] { return !runtime->isTicking() && !runtime->isFetching(); },
                         std::chrono::seconds(20));
    }

    // Once this returns, every journal line appended before it is in the file.
    void journalWritten() { runAsync(log->readRecent(1)); }

    // The reduce-only orders the exchange accepted, oldest first.
    QList<sim::SimOrder> reduceOrders(const QString& symbol = {}) const {
        // Orders of every status are included, so a caller that counts executed cuts has to filter
        // on "Filled" itself.
        QList<sim::SimOrder> out;
        for (const sim::SimOrder& o : sim.orders(key)) {
            if (o.reduceOnly && (symbol.isEmpty() || o.symbol == symbol)) {
                out << o;
            }
        }
        return out;
    }

    // Order-create requests that carried reduceOnly, whatever their fate.
    int reduceRequests() const {
        int n = 0;
        for (const sim::RecordedRequest& r : sim.requests(QStringLiteral("/v5/order/create"))) {
            // Parsing without exceptions turns a malformed body into a non-object, which counts as
            // zero. The object test must come first, since value() throws on anything else.
            const auto body = nlohmann::ordered_json::parse(r.body.toStdString(), nullptr, false);
            n += body.is_object() && body.value("reduceOnly", false) ? 1 : 0;
        }
        return n;
    }

    // Call journalWritten() first, or lines still queued may be missing. A file that cannot be
    // opened reads as no lines, and blank lines, such as the one after the final newline, are
    // dropped.
    QStringList journalLines() const {
        QFile f(journalPath());
        if (!f.open(QIODevice::ReadOnly)) {
            return {};
        }
        QStringList out;
        for (const QString& line : QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'))) {
            if (!line.trimmed().isEmpty()) {
                out << line;
            }
        }
        return out;
    }

    // Lines that do not decode are skipped, so compare with journalLines() when their number
    // matters.
    std::vector<EnforcementEvent> journalEvents(
        std::optional<EnforcementKind> kind = std::nullopt) const {
        std::vector<EnforcementEvent> out;
        for (const QString& line : journalLines()) {
            if (auto e = decodeEvent(line); e && (!kind || e->kind == *kind)) {
                out.push_back(*e);
            }
        }
        return out;
    }

    // Returns the first match by symbol. In hedge mode a symbol can have two legs, and this does
    // not tell them apart.
    std::optional<Position> viewPosition(const char* symbol) const {
        for (const Position& p : view().positions) {
            if (p.symbol == symbol) {
                return p;
            }
        }
        return std::nullopt;
    }

    // A leg the exchange does not hold counts as zero, so a closed position and one never opened
    // compare equal.
    Decimal simSize(const char* symbol, int positionIdx = 0) const {
        const auto p = sim.position(key, QString::fromLatin1(symbol), positionIdx);
        return p ? dec(p->size.toLatin1().constData()) : Decimal();
    }
};

}  // namespace kestrand::test
