/*
 * Plays a random trader against one AccountRuntime on the simulator and checks that the guard cuts
 * exactly the excess, no more and no less. Each episode may arm a fault, performs one act, works
 * out the right cut from the simulator's ledger, moves the manual clock and then compares the
 * ledger with that figure. The trader's resting order, the leg states and the ceilings carry over
 * from one episode to the next. The first broken rule is kept as text and ends the run. All random
 * choices come from one seeded generator, so a seed that fails can be played again.
 */
#include "runtime/integration/runtime_simulation.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <sstream>
#include <vector>

#include <QTemporaryDir>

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
namespace {

using namespace std::chrono_literals;
using Json = nlohmann::ordered_json;

// `step` serves both as the quantity step and as the smallest order, so any quantity below is a
// positive multiple of it.
struct Contract {
    const char* symbol;
    const char* mark;
    const char* step;
};
const Contract kContracts[] = {
    {"BTCUSDT", "30000", "0.001"},
    {"ETHUSDT", "2000", "0.01"},
    {"SOLUSDT", "100", "0.1"},
};

// Handed to the REST client as its sleep function, so pauses between tries take no real time.
QCoro::Task<void> noSleep(std::chrono::milliseconds) {
    co_return;
}

Decimal dec(const QString& text) {
    return Decimal::fromString(text.toStdString());
}

// Rounds down, but never to zero: with a step of 0.001, 0.0334 becomes 0.033 and 0.0004 becomes
// 0.001. Callers can therefore place the result as an order without a check.
Decimal roundToStep(const Decimal& qty, const Decimal& step) {
    Decimal q = Decimal::floorQuotient(qty, step) * step;
    return q.isPositive() ? q : step;
}

struct Leg {
    QString side;  // "Buy" / "Sell"
    Decimal size;
};

// The trader's one resting order.
struct TraderOrder {
    QString orderId;
    QString symbol;
    QString side;
    int positionIdx = 0;
    Decimal qty;
    Decimal price;
    // Set by placing or amending, cleared when the next episode begins. Only a fresh order is held
    // to the rule that it must stay untouched.
    bool placedThisEpisode = false;
    // The verdict of orderWithin() at the moment of placing or amending. Later fills and price
    // moves do not revise it.
    bool withinWhenPlaced = false;
};

// Good for one go(): the runtime is disposed at the end and is not built again.
class Run {
public:
    Run(std::uint64_t seed, int episodes) : _rng(seed), _episodes(episodes) {}

    // An empty `broken` in the outcome means the run passed. Every path after setUp() goes through
    // finish(), so the runtime is disposed even when it never connected.
    SimulationOutcome go() {
        SimulationOutcome out;
        if (!_sim.start()) {
            out.broken = "the simulator did not start";
            return out;
        }
        setUp();
        const auto connectStart = std::chrono::steady_clock::now();
        const bool connected = connect();
        _notes.push_back("connected [" + std::to_string(realMsSince(connectStart)) + " ms real]");
        if (!connected) {
            out.broken = "the guard did not connect";
            finish();
            return out;
        }
        // Stops at the first broken episode and counts it, so `episodes` - 1 is the index of the
        // one that failed.
        for (int i = 0; i < _episodes && _broken.empty(); ++i) {
            episode(i);
            out.episodes = i + 1;
        }
        out.broken = _broken;
        const auto finishStart = std::chrono::steady_clock::now();
        finish();
        _notes.push_back("finished [" + std::to_string(realMsSince(finishStart)) + " ms real]");
        return out;
    }

private:
    static long long realMsSince(std::chrono::steady_clock::time_point start) {
        return std::chrono::duration_cast<std::chrono::milliseconds>(
                   std::chrono::steady_clock::now() - start)
            .count();
    }

    // ---- randomness -----------------------------------------------------------------
    int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(_rng); }
    // Every draw advances the same generator, so adding, removing or reordering one changes all
    // that follows for a given seed. The standard leaves the distributions' algorithms open, so
    // another standard library may play the same seed differently.
    bool chance(double p) { return std::uniform_real_distribution<double>(0, 1)(_rng) < p; }
    double between(double a, double b) {
        return std::uniform_real_distribution<double>(a, b)(_rng);
    }

    // ---- set-up ---------------------------------------------------------------------
    void setUp() {
        // About three accounts in ten use hedge mode, which is fixed for the whole run.
        _hedge = chance(0.3);
        sim::SimAccount account;
        account.apiKey = _key;
        account.apiSecret = _secret;
        account.hedgeMode = _hedge;
        _sim.addAccount(account);
        for (const Contract& c : kContracts) {
            sim::SimInstrument i;
            i.symbol = QString::fromLatin1(c.symbol);
            i.markPrice = QString::fromLatin1(c.mark);
            i.qtyStep = QString::fromLatin1(c.step);
            i.minOrderQty = QString::fromLatin1(c.step);
            i.maxOrderQty = QStringLiteral("100000");
            _sim.addInstrument(i);
        }
        // Entry ceiling alone, position ceiling alone, or both at two sizes, each equally likely.
        // At least one is set in every case; act() relies on that when it falls back from the
        // entry ceiling to the position ceiling.
        switch (pick(4)) {
            case 0:
                _entry = Decimal(1000);
                break;
            case 1:
                _position = Decimal(20000);
                break;
            case 2:
                _entry = Decimal(1000);
                _position = Decimal(20000);
                break;
            default:
                _entry = Decimal(3000);
                _position = Decimal(50000);
                break;
        }
        // Legs that stand before the guard connects are its baseline, within the ceilings.
        for (const Contract& c : kContracts) {
            if (!chance(0.5)) {
                continue;
            }
            const bool isLong = chance(0.5);
            // One-way mode has the single index 0. In hedge mode 1 is the long leg and 2 the short
            // one, whatever the contract.
            const int idx = _hedge ? (isLong ? 1 : 2) : 0;
            const Decimal scale = _position ? *_position : Decimal(20000);
            // Between a tenth and six tenths of the ceiling: 0.300 of 20000 gives 6000, which is
            // 0.2 BTC at 30000. Starting inside the ceiling means no cut is due before the trader
            // acts.
            const Decimal value = scale * Decimal::fromString(fraction(0.1, 0.6));
            const Decimal qty =
                roundToStep(value / Decimal::fromString(c.mark), Decimal::fromString(c.step));
            sim::SimPosition p;
            p.symbol = QString::fromLatin1(c.symbol);
            p.positionIdx = idx;
            p.side = isLong ? QStringLiteral("Buy") : QStringLiteral("Sell");
            p.size = QString::fromStdString(qty.toString());
            p.avgPrice = QString::fromLatin1(c.mark);
            _sim.setPosition(_key, p);
        }
        _log = std::make_unique<FileAppendOnlyLog>(_dir.filePath(QStringLiteral("events.jsonl")));
        _journal = std::make_unique<EventJournal>(*_log);
        _secure.put(apiKeyKey(_id), _key);
        _secure.put(apiSecretKey(_id), _secret);
    }

    // Goes through text with three decimals so that the Decimal made from it is exact: a draw of
    // 0.4567 becomes "0.457", not a long binary fraction.
    std::string fraction(double a, double b) {
        std::ostringstream s;
        s.precision(3);
        s << std::fixed << between(a, b);
        return s.str();
    }

    // A ceiling that was not drawn stays unset. The entry policy keeps its default, and check()
    // accepts either a shrunk or a cancelled order.
    RiskLimits limits() const {
        RiskLimits l;
        l.maxEntryValue = _entry;
        l.maxPositionValue = _position;
        return l;
    }

    bool connect() {
        AccountRuntime::Params p;
        p.id = _id;
        p.clientFactory = [this](const QString&) -> std::unique_ptr<ExchangeClient> {
            // Both pairs of slots point at the simulator, so no choice made by the client can lead
            // away from loopback.
            const BybitEndpoints endpoints{_sim.restUrl(), _sim.restUrl(), _sim.wsUrl(),
                                           _sim.wsUrl()};
            BybitExchangeClientOptions o;
            o.rest.endpoints = endpoints;
            o.rest.sleep = &noSleep;
            // Well above the longest delay that trouble() injects, 299 ms, so a delayed answer
            // arrives late but is not taken for a timeout.
            o.rest.requestTimeout = 2s;
            o.stream.endpoints = endpoints;
            BybitWsTiming t;
            t.pingPeriod = 500ms;
            t.silenceLimitMs = 2000;
            t.connectTimeout = 3s;
            t.teardownWait = 1s;
            // A login or subscription left unanswered (a silent stream) is given up soon: the
            // manual clock stands still while the harness waits for the stream in real time.
            t.answerTimeout = 1s;
            t.reconnectDelays = {100ms, 300ms};
            o.stream.timing = t;
            return std::make_unique<BybitExchangeClient>(o);
        };
        p.engine = &_engine;
        p.exchange = QStringLiteral("Bybit");
        p.hasCredentials = true;
        p.isDemo = true;
        p.journal = _journal.get();
        p.label = QStringLiteral("Simulation");
        p.limits = limits();
        p.secure = &_secure;
        // The runtime's time moves only in advance(); the waits for sockets run on real time
        // meanwhile.
        p.scheduler = &_manual;
        _runtime = std::make_unique<AccountRuntime>(std::move(p));
        _runtime->start();
        return waitConnected();
    }

    // Serves both the first connection and the one after a restart. The result says whether all
    // conditions held within 15 s of real time.
    bool waitConnected() {
        const bool ok = waitUntil(
            [&] {
                ManualScheduler::drain();
                // The first poll after connecting is the starting point of entries: the
                // trader acts only once it has answered.
                return _runtime->view().connection == ConnectionState::connected &&
                       _runtime->view().lastSyncAt.has_value() && !_runtime->isConnecting() &&
                       !_runtime->isFetching() &&
                       _sim.subscribedStreamCount(QStringLiteral("order"), _key) > 0;
            },
            15s);
        // Gives traffic that follows the subscription time to land, so the first act does not race
        // with it.
        settle();
        return ok;
    }

    void settle() {
        // The 2 s limit lies well beyond the 200 ms asked for, so the condition ends the wait.
        const auto until = std::chrono::steady_clock::now() + 200ms;
        waitUntil([&] { return std::chrono::steady_clock::now() >= until; }, 2s);
    }

    // Works from any stage, as it skips whatever was not created. The runtime goes first, so that
    // what it still writes while closing is queued before the log is read; the read returns after
    // those lines are in the file.
    void finish() {
        if (_runtime) {
            runAsync(_runtime->dispose(), 15s);
            _runtime.reset();
        }
        if (_log) {
            runAsync(_log->readRecent(1));
        }
    }

    // Moves the clock one step at a time and waits for the guard to go quiet after each. The
    // countdowns for silence and the late frame run here too, so both are measured on the manual
    // clock and fall between cycles, not inside one.
    void advance(std::chrono::milliseconds by) {
        for (std::chrono::milliseconds done{0}; done < by; done += kStep) {
            _manual.advance(std::min(kStep, by - done));
            if (!waitUntil([&] { return !_runtime->isTicking() && !_runtime->isFetching(); },
                           20s)) {
                fail("the guard never went quiet");
                return;
            }
            // Counts down in whole steps: a silence of 500 ms ends after the fifth step of 100 ms.
            if (_silenceLeft > 0ms) {
                _silenceLeft -= kStep;
                if (_silenceLeft <= 0ms) {
                    _sim.setStreamSilent(false);
                }
            }
            // Zero means no frame is waiting. The frame goes out after the step's work is done, so
            // the guard has already had a chance to see newer data.
            if (_lateIn > 0ms) {
                _lateIn -= kStep;
                if (_lateIn <= 0ms) {
                    _sim.sendStreamText(_lateFrame);
                }
            }
        }
    }

    // Keeps the first failure, since later ones are often only its consequences.
    void fail(const std::string& what) {
        if (_broken.empty()) {
            _broken = what;
        }
    }

    // ---- the exchange's ledger ------------------------------------------------------
    std::map<std::string, Leg> legs() const {
        // Keyed by symbol and index together, because in hedge mode one symbol can have two legs.
        std::map<std::string, Leg> out;
        for (const sim::SimPosition& p : _sim.positions(_key)) {
            out[legKey(p.symbol.toStdString(), p.positionIdx)] = Leg{p.side, dec(p.size)};
        }
        return out;
    }

    // The reference points into the static table and stays valid. An unknown symbol gets the first
    // entry, but the symbols used here all come from that table.
    const Contract& contract(const QString& symbol) const {
        for (const Contract& c : kContracts) {
            if (symbol == QLatin1String(c.symbol)) {
                return c;
            }
        }
        return kContracts[0];
    }

    // What the engine cuts after an act that took the leg from `before` to the simulator's
    // present state: the larger of the entry's and the position's excess, rounded up to the
    // step, the whole leg when less than a step would stay.
    Decimal expectedCut(const QString& symbol, int idx, const std::optional<Leg>& before) const {
        // Reads the ledger as it stands, so it has to run after the act and before the guard's own
        // cut changes the size.
        const auto now = _sim.position(_key, symbol, idx);
        if (!now || !dec(now->size).isPositive()) {
            return Decimal();
        }
        const Decimal size = dec(now->size);
        const Decimal mark = dec(_sim.markPrice(symbol));
        const Decimal step = Decimal::fromString(contract(symbol).step);
        Decimal increase;
        // A new leg, or one that changed side, is an entry of its whole size: going from 0.2 long
        // to 0.05 short enters 0.05. Growth on the same side enters only the difference, and a
        // shrinking leg enters nothing.
        if (!before || !before->size.isPositive() || before->side != now->side) {
            increase = size;
        } else if (size > before->size) {
            increase = size - before->size;
        }
        // The half percent decides only whether to cut, not how far: an entry ceiling of 1000 is
        // enforced above 1005, and the cut then goes back to 1000.
        const Decimal tolerance = Decimal::fromString("1.005");
        std::optional<Decimal> byEntry;
        if (_entry && increase.isPositive()) {
            const Decimal value = increase * mark;
            if (value > *_entry * tolerance) {
                // The share of the increase that lies above the ceiling. An increase of 0.05 BTC
                // at 30000 is worth 1500; with a ceiling of 1000 that gives 0.05 x 500 / 1500 =
                // 0.01667, rounded up below to 0.017.
                byEntry = increase * (value - *_entry) / value;
                if (*byEntry > size) {
                    byEntry = size;
                }
            }
        }
        std::optional<Decimal> byPosition;
        const Decimal notional = dec(now->positionValue);
        // Here the whole leg is measured, by the exchange's own value: 0.7 BTC worth 21000 under a
        // ceiling of 20000 gives 0.7 x 1000 / 21000 = 0.0333, rounded up to 0.034.
        if (_position && notional > *_position * tolerance) {
            byPosition = size * (notional - *_position) / notional;
        }
        if (!byEntry && !byPosition) {
            return Decimal();
        }
        // One cut has to satisfy both ceilings, so the larger excess is taken and the two are not
        // added. With 0.0167 by entry and 0.0333 by position, the cut is 0.034.
        Decimal qty = byEntry && (!byPosition || *byEntry > *byPosition) ? *byEntry : *byPosition;
        // Rounding down would leave a remainder above the ceiling.
        qty = Decimal::ceilQuotient(qty, step) * step;
        if (qty < step) {
            qty = step;
        }
        if (size - qty < step) {
            qty = size;
        }
        return qty;
    }

    // ---- one episode ----------------------------------------------------------------
    struct Act {
        // Filled only for a restart; episode() tests it to know that it must wait for a new
        // connection.
        QString what;
        QString symbol;
        int idx = 0;
        // True when the act changed a position. check() then compares the cut on this leg with the
        // expected one; otherwise it demands that no leg was cut.
        bool touchesLeg = false;
        // The leg as it stood before the act, empty when there was none.
        std::optional<Leg> before;
    };

    // Arms at most one REST fault and one stream fault, and writes them into the note so that a
    // failing episode can be understood from its text. The defaults aim one to three failures at
    // order creation; the cases change the path, kind or count.
    void trouble(std::ostringstream& note) {
        if (chance(0.5)) {
            sim::RestFault f;
            f.path = QStringLiteral("/v5/order/create");
            f.count = 1 + pick(3);
            switch (pick(10)) {
                case 0:
                    f.kind = sim::RestFault::Kind::closeConnection;
                    f.count = 1 + pick(2);
                    break;
                case 1:
                    f.kind = sim::RestFault::Kind::brokenAnswer;
                    f.count = 1;
                    break;
                case 2:
                    f.kind = sim::RestFault::Kind::httpStatus;
                    f.httpStatus = chance(0.5) ? 502 : 503;
                    break;
                case 3:
                    f.kind = sim::RestFault::Kind::httpStatus;
                    f.httpStatus = 429;
                    break;
                case 4: {
                    f.kind = sim::RestFault::Kind::retCode;
                    const int codes[] = {10006, 10016, 170007, 10429};
                    f.retCode = codes[pick(4)];
                    break;
                }
                // This case and the next make the guard's reads fail instead of its orders, so it
                // has to manage for a while without a fresh picture.
                case 5:
                    f.kind = sim::RestFault::Kind::httpStatus;
                    f.path = QStringLiteral("/v5/position/list");
                    f.httpStatus = 503;
                    f.count = 3;
                    break;
                case 6:
                    f.kind = sim::RestFault::Kind::httpStatus;
                    f.path = QStringLiteral("/v5/order/realtime");
                    f.httpStatus = 500;
                    f.count = 3;
                    break;
                case 7:
                    f.kind = sim::RestFault::Kind::delay;
                    f.path = chance(0.5) ? QStringLiteral("/v5/position/list")
                                         : QStringLiteral("/v5/order/create");
                    f.delayMs = 50 + pick(250);
                    f.count = 1 + pick(2);
                    break;
                case 8:
                    // Hits the requests that shrink or cancel the trader's resting order.
                    f.kind = sim::RestFault::Kind::closeConnection;
                    f.path = chance(0.5) ? QStringLiteral("/v5/order/amend")
                                         : QStringLiteral("/v5/order/cancel");
                    f.count = 1 + pick(2);
                    break;
                default:
                    f.kind = sim::RestFault::Kind::closeConnection;
                    f.path = QStringLiteral("/v5/position/list");
                    f.count = 1 + pick(2);
                    break;
            }
            _sim.addRestFault(f);
            note << " fault(" << f.path.toStdString() << " kind " << static_cast<int>(f.kind)
                 << " x" << f.count << " http " << f.httpStatus << " ret " << f.retCode << ")";
        }
        // The second draw happens only when the first one fails, so silence comes in 20 % of
        // episodes and a dropped stream in 0.8 x 0.1 = 8 %.
        if (chance(0.2)) {
            _sim.setStreamSilent(true);
            // From 500 to 6000 ms on the manual clock, so the silence ends within the 12 s of the
            // episode.
            _silenceLeft = std::chrono::milliseconds(500 * (1 + pick(12)));
            note << " silent " << _silenceLeft.count() << "ms";
        } else if (chance(0.1)) {
            _sim.dropStreamConnections();
            note << " stream dropped";
        }
    }

    // Does one thing as the trader, directly on the simulator, and reports which leg it touched
    // and how that leg looked before. Nothing here moves the clock, so the guard's answer belongs
    // to the advance() that follows.
    Act act(std::ostringstream& note) {
        Act a;
        const Contract& c = kContracts[pick(3)];
        a.symbol = QString::fromLatin1(c.symbol);
        const Decimal mark = dec(_sim.markPrice(a.symbol));
        const Decimal step = Decimal::fromString(c.step);
        // The size that orders are scaled from: the entry ceiling, or an eighth of the position
        // ceiling when entries are free (20000 gives 2500), so a position can take several orders
        // before it is full.
        const Decimal scale = _entry ? *_entry : *_position / Decimal(8);
        // Out of 20: 0-1 move the mark, 2 restarts, 3 does nothing. With an order resting, 4-6
        // fill it, 7-11 amend it and 12-19 trade at market. With none, 4-5 place one and 6-19
        // trade at market.
        const int kind = pick(20);
        if (kind < 2) {
            // The market moves.
            const double move = between(-0.03, 0.03);
            std::ostringstream price;
            price.precision(1);
            price << std::fixed << (std::stod(mark.toString()) * (1 + move));
            _sim.setMarkPrice(a.symbol, QString::fromStdString(price.str()));
            note << " mark " << c.symbol << " " << price.str();
            return a;
        }
        if (kind == 2) {
            _runtime->restart();
            note << " restart";
            a.what = QStringLiteral("restart");
            return a;
        }
        if (kind == 3) {
            note << " nothing";
            return a;
        }
        // Which leg, and its side.
        bool isLong = chance(0.5);
        a.idx = _hedge ? (isLong ? 1 : 2) : 0;
        const std::map<std::string, Leg> before = legs();
        if (const auto it = before.find(legKey(c.symbol, a.idx)); it != before.end()) {
            a.before = it->second;
            // In one-way mode the held leg decides which side is growth. In hedge mode the index
            // has already fixed the side.
            if (!_hedge) {
                isLong = it->second.side == QLatin1String("Buy");
            }
        }
        // The leg of the resting order only grows: a reversal would turn the order into one
        // that closes, which the entry rules judge otherwise.
        const bool orderOnLeg =
            _order && _order->symbol == a.symbol && _order->positionIdx == a.idx;
        // Applies even when the leg is still empty: the first fill must then go the same way as
        // the waiting order.
        if (orderOnLeg) {
            isLong = _order->side == QLatin1String("Buy");
        }
        const QString grow = isLong ? QStringLiteral("Buy") : QStringLiteral("Sell");
        const QString shrink = isLong ? QStringLiteral("Sell") : QStringLiteral("Buy");
        // Assumed from here on; the branches that leave the position alone take it back.
        a.touchesLeg = true;
        if (kind < 6 && !_order) {
            // A limit order at the mark on the growing side.
            const Decimal value = scale * Decimal::fromString(fraction(0.3, 2.0));
            const Decimal qty = roundToStep(value / mark, step);
            sim::SimOrder o;
            o.symbol = a.symbol;
            o.side = grow;
            o.qty = QString::fromStdString(qty.toString());
            o.price = QString::fromStdString(mark.toString());
            o.positionIdx = a.idx;
            TraderOrder t;
            t.symbol = a.symbol;
            t.side = grow;
            t.positionIdx = a.idx;
            t.qty = qty;
            t.price = mark;
            t.placedThisEpisode = true;
            // Judged against the leg as it stands now, with the order itself not yet filled.
            t.withinWhenPlaced = orderWithin(t, a.before);
            t.orderId = _sim.placeOrder(_key, o);
            _order = t;
            // A resting order changes no position, so no cut is due; check() looks at the order
            // itself instead.
            a.touchesLeg = false;
            note << " limit " << grow.toStdString() << " " << qty.toString() << " " << c.symbol
                 << "#" << a.idx;
            return a;
        }
        if (kind < 7 && _order) {
            // A copy, because the original is dropped before the fill. The leg picked at random
            // above is replaced by the order's own, and `before` is read again for it.
            const TraderOrder t = *_order;
            a.symbol = t.symbol;
            a.idx = t.positionIdx;
            a.before.reset();
            const std::map<std::string, Leg> now = legs();
            if (const auto it = now.find(legKey(t.symbol.toStdString(), a.idx)); it != now.end()) {
                a.before = it->second;
            }
            // Forgotten in either case: the order is now filled, or was already finished when the
            // trader tried.
            _order.reset();
            if (!_sim.fillOrder(_key, t.orderId)) {
                note << " fill of a finished order";
                a.touchesLeg = false;
                return a;
            }
            note << " limit filled " << t.orderId.toStdString();
            return a;
        }
        if (kind < 12 && _order) {
            // The trader amends the resting order: a new size at the mark of now.
            TraderOrder& t = *_order;
            const Contract& oc = contract(t.symbol);
            const Decimal orderStep = Decimal::fromString(oc.step);
            const Decimal price = dec(_sim.markPrice(t.symbol));
            const Decimal value = scale * Decimal::fromString(fraction(0.3, 2.0));
            Decimal qty = roundToStep(value / price, orderStep);
            // An amendment to the same size might change nothing, so one step is added: 0.05 BTC
            // becomes 0.051.
            if (qty == t.qty) {
                qty += orderStep;
            }
            a.symbol = t.symbol;
            a.idx = t.positionIdx;
            a.touchesLeg = false;
            // On a refusal the remembered order keeps its old size and price, because `t` refers
            // to `_order` itself and is updated only after success.
            if (!_sim.amendOrder(_key, t.orderId, QString::fromStdString(qty.toString()),
                                 QString::fromStdString(price.toString()))) {
                note << " amend of a finished order";
                return a;
            }
            t.qty = qty;
            t.price = price;
            t.placedThisEpisode = true;
            std::optional<Leg> leg;
            const std::map<std::string, Leg> now = legs();
            if (const auto it = now.find(legKey(t.symbol.toStdString(), t.positionIdx));
                it != now.end()) {
                leg = it->second;
            }
            // The new size and price need a new verdict; the one from the first placing no longer
            // fits.
            t.withinWhenPlaced = orderWithin(t, leg);
            note << " amend " << t.orderId.toStdString() << " to " << qty.toString() << " at "
                 << price.toString();
            return a;
        }
        // From a fifth of the scale to two and a half times it, so some entries stay under the
        // ceiling and others go well over it.
        Decimal qty = roundToStep(scale * Decimal::fromString(fraction(0.2, 2.5)) / mark, step);
        QString side = grow;
        // 9 stands for growth. Otherwise 0-1 closes part of a held leg, 2-4 reverses it in one-way
        // mode, and the rest grows it; without a leg every draw grows.
        const int how = orderOnLeg ? 9 : pick(10);
        if (a.before && how < 2) {
            // A partial close.
            qty = roundToStep(a.before->size * Decimal::fromString(fraction(0.1, 0.8)), step);
            // roundToStep() lifts tiny amounts to one step, which may be the whole leg. One step
            // is then left standing; a leg of just one step leaves zero to close, and the act is
            // given up.
            if (qty >= a.before->size) {
                qty = a.before->size - step;
            }
            if (!qty.isPositive()) {
                a.touchesLeg = false;
                note << " nothing to close";
                return a;
            }
            side = shrink;
        } else if (a.before && !_hedge && how < 5) {
            // A reversal in one order.
            qty = a.before->size + qty;
            // The order is the held size plus the new one: with 0.2 long, selling 0.25 closes the
            // leg and opens 0.05 short.
            side = shrink;
        }
        _sim.simulateMarketFill(_key, a.symbol, side, QString::fromStdString(qty.toString()),
                                a.idx);
        note << " market " << side.toStdString() << " " << qty.toString() << " " << c.symbol << "#"
             << a.idx;
        return a;
    }

    // Builds a position message in the exchange's form that shows the leg as it was before the
    // act, under an older time. The guard must not take it for the present state. Needs
    // `a.before`, which the caller has tested.
    QString staleFrame(const Act& a, qint64 updatedTime) const {
        const QString mark = _sim.markPrice(a.symbol);
        Json item = Json::object();
        item["category"] = "linear";
        item["symbol"] = a.symbol.toStdString();
        item["side"] = a.before->side.toStdString();
        item["size"] = a.before->size.toString();
        item["positionIdx"] = a.idx;
        item["avgPrice"] = mark.toStdString();
        item["markPrice"] = mark.toStdString();
        item["positionValue"] = (a.before->size * dec(mark)).toString();
        item["leverage"] = "10";
        item["unrealisedPnl"] = "0";
        item["updatedTime"] = std::to_string(updatedTime);
        item["seq"] = 1;
        Json message = Json::object();
        message["id"] = "late";
        message["topic"] = "position.linear";
        message["creationTime"] = updatedTime;
        message["data"] = Json::array({item});
        return QString::fromStdString(message.dump());
    }

    // Uses the bare ceilings, without the half percent. An order worth 1003 under a ceiling of
    // 1000 is thus neither promised to stay untouched nor required to shrink, since check()
    // objects only above 1005.
    bool orderWithin(const TraderOrder& t, const std::optional<Leg>& leg) const {
        const Decimal value = t.qty * t.price;
        if (_entry && value > *_entry) {
            return false;
        }
        if (_position) {
            Decimal held;
            // The leg's value counts with the order's: 19000 held plus an order of 1500 breaks a
            // position ceiling of 20000, though each alone fits.
            if (const auto p = _sim.position(_key, t.symbol, t.positionIdx); p && leg) {
                held = dec(p->positionValue);
            }
            if (held + value > *_position) {
                return false;
            }
        }
        return true;
    }

    void episode(int index) {
        std::ostringstream note;
        note << "episode " << index << ":";
        // Taken before the act, together with the request count below, so check() can tell this
        // episode's orders and requests from earlier ones.
        const qint64 startMs = _sim.nowMs();
        const auto realStart = std::chrono::steady_clock::now();
        const int requestsBefore =
            static_cast<int>(_sim.requests(QStringLiteral("/v5/order/create")).size());
        if (_order) {
            _order->placedThisEpisode = false;
        }
        // Faults are armed before the act, so they already apply when the guard first reacts to
        // it.
        trouble(note);
        const Act a = act(note);
        // Needs a leg that existed and was changed; otherwise there is no old state to repeat.
        if (a.touchesLeg && a.before && chance(0.15)) {
            // The stream repeats, late, what it said of the leg before the act.
            _lateFrame = staleFrame(a, startMs - 1);
            _lateIn = std::chrono::milliseconds(200 * (1 + pick(15)));
            note << " late item in " << _lateIn.count() << "ms";
        }
        Decimal expected;
        if (a.touchesLeg) {
            // Worked out before the clock moves, because the guard's cut will change the very size
            // this is computed from.
            expected = expectedCut(a.symbol, a.idx, a.before);
        }
        // Long enough for a cut refused three times over, its cooldown and the next try.
        advance(kEpisode);
        // The episode ends without faults: in the calm that follows the guard must finish what it
        // could not do before.
        _sim.clearFaults();
        // Silence normally runs out inside advance(); some is left only when that stopped early.
        if (_silenceLeft > 0ms) {
            _silenceLeft = 0ms;
            _sim.setStreamSilent(false);
        }
        advance(kCalm);
        if (a.what == QLatin1String("restart")) {
            if (!waitConnected()) {
                fail(note.str() + " — the guard did not come back after its restart");
                return;
            }
            // Its first poll is its new baseline.
            advance(kCalm);
        }
        note << " [" << realMsSince(realStart) << " ms real]";
        // Pushed before check(), which adds the cut and the excess to this last note.
        _notes.push_back(note.str());
        check(note.str(), a, expected, startMs, requestsBefore);
    }

    void check(const std::string& note, const Act& a, const Decimal& expected, qint64 startMs,
               int requestsBefore) {
        // Every order the guard sent: reduce-only, market, its leg's index, against its side.
        const QList<sim::RecordedRequest> creates =
            _sim.requests(QStringLiteral("/v5/order/create"));
        // Goes through the requests and not the accepted orders, so one that a fault swallowed is
        // held to the same form.
        for (qsizetype i = requestsBefore; i < creates.size(); ++i) {
            const sim::RecordedRequest& r = creates[i];
            const Json body = Json::parse(r.body.toStdString(), nullptr, false);
            if (!body.is_object() || !body.value("reduceOnly", false) ||
                body.value("orderType", std::string()) != "Market") {
                fail(note +
                     " — an order that is not a reduce-only market order: " + r.body.toStdString());
                return;
            }
            const int idx = body.value("positionIdx", -1);
            // A missing index reads as -1 and fails in both modes.
            if (_hedge ? (idx != 1 && idx != 2) : idx != 0) {
                fail(note + " — an order on the wrong index: " + r.body.toStdString());
                return;
            }
            // Closing the long leg takes a sell, closing the short one a buy. In one-way mode the
            // index says nothing about the side, so a mistake there has to show through the return
            // code below.
            if (_hedge && body.value("side", std::string()) != (idx == 1 ? "Sell" : "Buy")) {
                fail(note + " — an order on the wrong side: " + r.body.toStdString());
                return;
            }
            if (r.retCode && *r.retCode == 110017) {
                fail(note +
                     " — the exchange refused a reduce-only order as on the wrong side "
                     "or of a closed leg: " +
                     r.body.toStdString());
                return;
            }
        }
        // What the guard executed in this episode, by leg.
        std::map<std::string, Decimal> executed;
        for (const sim::SimOrder& o : _sim.orders(_key)) {
            // The guard's orders are known by the prefix of their link id; the trader's are placed
            // here without one. The executed quantity is summed, so a refused or unfilled order
            // adds nothing.
            if (o.orderLinkId.startsWith(QStringLiteral("qv-")) && o.createdTime >= startMs) {
                executed[legKey(o.symbol.toStdString(), o.positionIdx)] += dec(o.cumExecQty);
            }
        }
        const std::string touched = a.touchesLeg ? legKey(a.symbol.toStdString(), a.idx) : "";
        // When no leg was touched, any executed cut at all ends the run here.
        for (const auto& [leg, qty] : executed) {
            if (leg != touched && qty.isPositive()) {
                fail(note + " — " + leg + " cut by " + qty.toString() +
                     " though nothing happened to it");
                return;
            }
        }
        if (a.touchesLeg) {
            const Decimal got = executed.count(touched) ? executed.at(touched) : Decimal();
            if (!_notes.empty()) {
                _notes.back() +=
                    " -> " + touched + " excess " + expected.toString() + ", cut " + got.toString();
            }
            // Exact equality catches both directions. With 0.017 due, an order sent again after a
            // lost answer and executed twice gives 0.034, and a cut that never got through gives
            // 0.
            if (got != expected) {
                fail(note + " — " + touched + " cut by " + got.toString() + ", the excess was " +
                     expected.toString());
                return;
            }
        }
        // No excess over the position ceiling stands.
        if (_position) {
            for (const sim::SimPosition& p : _sim.positions(_key)) {
                // The same half percent as in expectedCut(): under a ceiling of 20000 a leg may
                // stand at up to 20100. All legs are looked at, not only the touched one.
                if (dec(p.positionValue) > *_position * Decimal::fromString("1.005")) {
                    fail(note + " — " + p.symbol.toStdString() + " stands at " +
                         p.positionValue.toStdString() + " over the position ceiling");
                    return;
                }
            }
        }
        // The trader's order: untouched when it was within the ceilings, fitting them if not.
        if (_order) {
            const auto o = _sim.order(_key, _order->orderId);
            if (!o) {
                fail(note + " — the trader's order is gone from the ledger");
                return;
            }
            // Any other status means the order no longer rests on the book.
            const bool open = o->orderStatus == QLatin1String("New") ||
                              o->orderStatus == QLatin1String("PartiallyFilled");
            const Decimal qty = dec(o->qty);
            // Older orders are exempt, since the position beside them may have grown after they
            // were judged.
            if (_order->placedThisEpisode && _order->withinWhenPlaced &&
                (!open || qty != _order->qty)) {
                fail(note + " — an order within the ceilings was shrunk or cancelled (" +
                     o->orderStatus.toStdString() + " " + o->qty.toStdString() + ")");
                return;
            }
            // Uses the size the exchange holds now and the price last set by the trader, so an
            // order that was shrunk enough passes.
            if (open && _entry && qty * _order->price > *_entry * Decimal::fromString("1.005")) {
                fail(note + " — an order over the entry ceiling stands: " + o->qty.toStdString());
                return;
            }
            // A finished order frees the single slot, and a later act can place a new one.
            if (!open) {
                _order.reset();
            } else {
                // Takes over the size the guard may have left, so the next amendment is compared
                // with what really rests.
                _order->qty = qty;
            }
        }
    }

public:
    // What each episode did, for the replay of a failing seed.
    const std::vector<std::string>& notes() const { return _notes; }

private:
    // The durations below and those drawn for silences and late frames are whole multiples of this
    // step, so the countdowns come out even.
    static constexpr std::chrono::milliseconds kStep{100};
    // With the calm after it, an episode takes 15 s of manual time, or 150 steps; a restart adds
    // another 3 s.
    static constexpr std::chrono::milliseconds kEpisode{12000};
    static constexpr std::chrono::milliseconds kCalm{3000};

    std::mt19937_64 _rng;
    int _episodes;
    const QString _id = QStringLiteral("acc_simulation");
    const QString _key = QStringLiteral("simulation-key-2k9d");
    const QString _secret = QStringLiteral("simulation-secret");
    sim::ExchangeSimulator _sim;
    QTemporaryDir _dir;
    std::unique_ptr<FileAppendOnlyLog> _log;
    std::unique_ptr<EventJournal> _journal;
    InMemorySecureStore _secure;
    LimitEngineAdapter _engine;
    ManualScheduler _manual;
    // Declared after everything it points to, so it is destroyed before the journal, key store,
    // engine and scheduler.
    std::unique_ptr<AccountRuntime> _runtime;
    bool _hedge = false;
    std::optional<Decimal> _entry;
    std::optional<Decimal> _position;
    // At most one order rests at a time, and it stays across episodes until it is filled or found
    // finished.
    std::optional<TraderOrder> _order;
    std::chrono::milliseconds _silenceLeft{0};
    QString _lateFrame;
    std::chrono::milliseconds _lateIn{0};
    // Empty while all rules hold; go() takes any text here as the end of the run.
    std::string _broken;
    std::vector<std::string> _notes;
};

}  // namespace

// Plays one seed from start to finish on a simulator and directory of its own, so seeds do not
// affect each other. With the environment variable set, to whatever value, the notes go to stderr
// for passing seeds as well.
SimulationOutcome runSimulationSeed(std::uint64_t seed, int episodes) {
    Run run(seed, episodes);
    SimulationOutcome out = run.go();
    if (std::getenv("KESTRAND_SIMULATE_VERBOSE") != nullptr) {
        for (const std::string& line : run.notes()) {
            std::fprintf(stderr, "  %s\n", line.c_str());
        }
    }
    return out;
}

}  // namespace kestrand::test
