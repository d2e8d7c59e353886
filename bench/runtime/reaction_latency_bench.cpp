// Reaction latency: from the exchange pushing a fill that breaches the entry ceiling to the
// reduce-only order arriving at the exchange. Everything real but the exchange, which is the
// simulator on loopback: BybitExchangeClient, AccountRuntime with the production timing
// (350 ms debounce, 3 s poll), the limit engine behind its adapter, a journal file.
//
// The floor is the debounce; a poll that happens to fall between the fill and the end of the
// debounce runs the cycle sooner. Reported per run (manual time) and as p50 / p95 / max.

#include <algorithm>
#include <chrono>
#include <memory>
#include <optional>
#include <vector>

#include <QCoreApplication>
#include <QCoroTask>
#include <QEventLoop>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include "composition/engine_adapter.h"
#include "data/bybit/bybit_exchange_client.h"
#include "exchange_sim/exchange_simulator.h"
#include "platform/event_log/event_log_impl.h"
#include "runtime/account_runtime.h"
#include "runtime/in_memory_secure_store.h"
#include "runtime/journal/event_journal.h"

using namespace kestrand;
using Clock = std::chrono::steady_clock;

namespace {

// Sets both the number of instruments and how many runs pass before a symbol returns. With 3, a
// symbol would be back after about 4 s, inside the 5 s cooldown.
constexpr int kSymbols = 10;

template <typename Pred>
bool spinUntil(Pred pred, std::chrono::milliseconds timeout) {
    // The simulator, the runtime and their timers depend on this thread's event loop, so waiting
    // means processing events. The condition is tested before the deadline, so one that already
    // holds succeeds even with a zero timeout.
    const auto deadline = Clock::now() + timeout;
    while (!pred()) {
        if (Clock::now() > deadline) {
            return false;
        }
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
    }
    return true;
}

void spinFor(std::chrono::milliseconds span) {
    // The condition never holds, so this lasts the whole span while events are still delivered; a
    // plain sleep would stall them.
    spinUntil([] { return false; }, span);
}

// Nearest rank on a sorted copy, leaving the caller's order alone. For 60 values, p = 0.95 gives
// 0.95 * 59 + 0.5 = 56.55, so index 56, the 57th smallest. Needs at least one value, because
// size() - 1 wraps on an empty vector.
double percentile(std::vector<double> values, double p) {
    std::sort(values.begin(), values.end());
    const size_t index = std::min(
        values.size() - 1, static_cast<size_t>(p * static_cast<double>(values.size() - 1) + 0.5));
    return values[index];
}

void BM_FillToReduceOrder(benchmark::State& state) {
    const QString key = QStringLiteral("bench-key-0001");
    const QString secret = QStringLiteral("bench-secret");
    sim::ExchangeSimulator sim;
    if (!sim.start()) {
        state.SkipWithError("the simulator cannot listen");
        return;
    }
    sim::SimAccount account;
    account.apiKey = key;
    account.apiSecret = secret;
    sim.addAccount(account);
    for (int i = 0; i < kSymbols; ++i) {
        sim::SimInstrument instrument;
        instrument.symbol = QStringLiteral("SYM%1USDT").arg(i);
        instrument.markPrice = QStringLiteral("100");
        instrument.qtyStep = QStringLiteral("0.1");
        instrument.minOrderQty = QStringLiteral("0.1");
        sim.addInstrument(instrument);
    }

    QTemporaryDir dir;
    FileAppendOnlyLog log(dir.filePath(QStringLiteral("events.jsonl")));
    EventJournal journal(log);
    InMemorySecureStore secure;
    secure.put(apiKeyKey(QStringLiteral("bench")), key);
    secure.put(apiSecretKey(QStringLiteral("bench")), secret);
    LimitEngineAdapter engine;
    const BybitEndpoints endpoints{sim.restUrl(), sim.restUrl(), sim.wsUrl(), sim.wsUrl()};

    AccountRuntime::Params p;
    p.id = QStringLiteral("bench");
    // Captures the endpoints by value, so the factory does not depend on the local variable. REST
    // and stream options each carry their own copy, and both must point at the simulator.
    p.clientFactory = [endpoints](const QString&) -> std::unique_ptr<ExchangeClient> {
        BybitExchangeClientOptions o;
        o.rest.endpoints = endpoints;
        o.stream.endpoints = endpoints;
        return std::make_unique<BybitExchangeClient>(o);
    };
    // The engine, journal and secure store are passed as raw pointers; they are declared before
    // the runtime so that they outlive it.
    p.engine = &engine;
    p.exchange = QStringLiteral("Bybit");
    p.hasCredentials = true;
    p.isDemo = true;
    p.journal = &journal;
    p.limits.maxEntryValue = Decimal::fromString("1000");
    p.secure = &secure;
    AccountRuntime runtime(std::move(p));
    runtime.start();
    // Waits for the position subscription as well as the client: a fill pushed before it would not
    // reach the runtime through that stream, and the run would time the poll instead.
    if (!spinUntil(
            [&] {
                return runtime.hasClient() && !runtime.isConnecting() &&
                       sim.subscribedStreamCount(QStringLiteral("position"), key) > 0;
            },
            std::chrono::seconds(20))) {
        state.SkipWithError("the runtime did not connect");
        return;
    }
    spinFor(std::chrono::milliseconds(500));

    std::optional<Clock::time_point> arrived;
    QString expectedSymbol;
    QObject::connect(
        &sim, &sim::ExchangeSimulator::requestRecorded, &sim, [&](const sim::RecordedRequest& r) {
            // Keeps the first matching order only. Parsing without exceptions turns a malformed
            // body into a value that is no object, and the symbol test ignores a late order for an
            // earlier run.
            if (r.path != QStringLiteral("/v5/order/create") || arrived) {
                return;
            }
            const auto body = nlohmann::json::parse(r.body.toStdString(), nullptr, false);
            if (body.is_object() && body.value("reduceOnly", false) &&
                QString::fromStdString(body.value("symbol", "")) == expectedSymbol) {
                arrived = Clock::now();
            }
        });

    std::vector<double> latencies;
    int run = 0;
    for (auto _ : state) {
        // Each symbol comes back every 10 runs (~10 s): past the 5 s reduction cooldown and
        // the 3 s entry window.
        expectedSymbol = QStringLiteral("SYM%1USDT").arg(run % kSymbols);
        // The symbol and the empty arrival are set before the fill, so an order is matched against
        // this run. The clock starts before the call, so the simulator's own work on the fill
        // counts too.
        arrived.reset();
        const Clock::time_point pushed = Clock::now();
        // 15 at 100: an entry of 1 500 USDT against the 1 000 ceiling.
        sim.simulateMarketFill(key, expectedSymbol, QStringLiteral("Buy"), QStringLiteral("15"));
        if (!spinUntil([&] { return arrived.has_value(); }, std::chrono::seconds(10)) || !arrived) {
            state.SkipWithError("no reduce order arrived");
            break;
        }
        const double seconds = std::chrono::duration<double>(*arrived - pushed).count();
        // Manual time is given in seconds, while the counters use milliseconds: 0.36 s is stored
        // as 360. The pause at the end of the run is not part of the reported time.
        state.SetIterationTime(seconds);
        latencies.push_back(seconds * 1000.0);
        ++run;
        spinFor(std::chrono::milliseconds(1000));
    }
    if (!latencies.empty()) {
        state.counters["p50_ms"] = percentile(latencies, 0.50);
        state.counters["p95_ms"] = percentile(latencies, 0.95);
        state.counters["max_ms"] = *std::max_element(latencies.begin(), latencies.end());
        state.counters["min_ms"] = *std::min_element(latencies.begin(), latencies.end());
        state.counters["runs"] = static_cast<double>(latencies.size());
    }
    // Disposal is awaited while the simulator, journal and store still exist, then one read of the
    // log is completed before the log and its directory go away.
    QCoro::waitFor(runtime.dispose());
    QCoro::waitFor(log.readRecent(1));
}

// A fixed count keeps the library from repeating the whole connection setup to find one; 60 runs
// use each of the ten symbols six times.
BENCHMARK(BM_FillToReduceOrder)->Iterations(60)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    // Moves QStandardPaths to its test locations, away from the user's own data, before other code
    // can ask for a path.
    QStandardPaths::setTestModeEnabled(true);
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
