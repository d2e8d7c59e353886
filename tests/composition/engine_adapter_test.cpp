#include <algorithm>
#include <chrono>
#include <optional>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

#include <QCoroTimer>
#include <QString>

#include <gtest/gtest.h>

#include "composition/engine_adapter.h"
#include "runtime/entry_tracker.h"
#include "support/async_test.h"
#include "support/decimal_text.h"

using namespace std::chrono_literals;
using kestrand::AccountSnapshot;
using kestrand::AmendOrderAction;
using kestrand::CancelOrderAction;
using kestrand::Decimal;
using kestrand::EnforcementAction;
using kestrand::EntryTracker;
using kestrand::Instrument;
using kestrand::LimitEngineAdapter;
using kestrand::OpenOrder;
using kestrand::OrderType;
using kestrand::Position;
using kestrand::PositionSide;
using kestrand::ReducePositionAction;
using kestrand::RiskLimits;
using kestrand::Timestamp;
using kestrand::test::runAsync;

namespace {

using kestrand::test::d;

Instrument rules(const std::string& symbol) {
    return Instrument{symbol, d("0.001"), d("0.001"), d("0.1")};
}

OpenOrder limitBuy(const char* id, const char* symbol, const char* qty, const char* price) {
    OpenOrder o;
    o.orderId = id;
    o.symbol = symbol;
    o.side = "Buy";
    o.qty = d(qty);
    o.price = d(price);
    o.type = OrderType::limit;
    return o;
}

Position longLeg(const char* symbol, const char* size, const char* mark) {
    Position p;
    p.symbol = symbol;
    p.side = PositionSide::long_;
    p.size = d(size);
    p.markPrice = d(mark);
    p.avgPrice = d(mark);
    p.notional = p.size * p.markPrice;
    return p;
}

RiskLimits entryCeiling(const char* value) {
    RiskLimits limits;
    limits.maxEntryValue = d(value);
    return limits;
}

// What the fake exchange lookup saw, and how it should answer per symbol.
struct Lookups {
    std::vector<std::string> calls;
    int inFlight = 0;
    int maxInFlight = 0;
    std::vector<std::string> throwing;
    std::vector<std::string> missing;
};

bool contains(const std::vector<std::string>& list, const std::string& s) {
    return std::find(list.begin(), list.end(), s) != list.end();
}

// Suspends like a network call before answering.
QCoro::Task<std::optional<Instrument>> fakeLookup(Lookups* state, QString symbol) {
    const std::string s = symbol.toStdString();
    state->calls.push_back(s);
    ++state->inFlight;
    state->maxInFlight = std::max(state->maxInFlight, state->inFlight);
    co_await QCoro::sleepFor(1ms);
    --state->inFlight;
    if (contains(state->throwing, s)) {
        throw std::runtime_error("instruments-info failed for " + s);
    }
    if (contains(state->missing, s)) {
        co_return std::nullopt;
    }
    co_return rules(s);
}

kestrand::InstrumentLookup lookupWith(Lookups* state) {
    return [state](QString symbol) { return fakeLookup(state, std::move(symbol)); };
}

std::vector<std::string> targetsOf(const std::vector<EnforcementAction>& actions) {
    std::vector<std::string> out;
    for (const EnforcementAction& a : actions) {
        if (const auto* c = std::get_if<CancelOrderAction>(&a)) {
            out.push_back("cancel " + c->orderId);
        } else if (const auto* m = std::get_if<AmendOrderAction>(&a)) {
            out.push_back("amend " + m->orderId + " " + m->newQty.toString());
        } else if (const auto* r = std::get_if<ReducePositionAction>(&a)) {
            out.push_back("reduce " + r->symbol + " " + r->qty.toString());
        }
    }
    return out;
}

TEST(LimitEngineAdapter, LooksUpEachSymbolOnceAndOneAtATime) {
    Lookups lookups;
    AccountSnapshot s;
    s.limits = entryCeiling("1000");
    s.positions = {longLeg("ETHUSDT", "1", "1600"), longLeg("BTCUSDT", "0.01", "30000")};
    s.orders = {limitBuy("o1", "SOLUSDT", "1", "20"), limitBuy("o2", "BTCUSDT", "0.001", "30000"),
                limitBuy("o3", "SOLUSDT", "2", "20"), limitBuy("o4", "XRPUSDT", "10", "0.5")};
    s.instrumentInfo = lookupWith(&lookups);

    LimitEngineAdapter adapter;
    const auto actions = runAsync(adapter.evaluate(std::move(s)));
    ASSERT_TRUE(actions);
    EXPECT_TRUE(actions->empty());
    EXPECT_EQ(lookups.calls,
              (std::vector<std::string>{"ETHUSDT", "BTCUSDT", "SOLUSDT", "XRPUSDT"}));
    EXPECT_EQ(lookups.maxInFlight, 1);
}

TEST(LimitEngineAdapter, SymbolsWhoseLookupFailsAreLeftAloneAndTheRestStillDecided) {
    Lookups lookups;
    lookups.throwing = {"ETHUSDT"};
    lookups.missing = {"SOLUSDT"};
    AccountSnapshot s;
    s.limits = entryCeiling("1000");
    s.orders = {limitBuy("eth", "ETHUSDT", "1", "1600"),
                limitBuy("btc", "BTCUSDT", "0.05", "30000"),
                limitBuy("sol", "SOLUSDT", "100", "20"), limitBuy("xrp", "XRPUSDT", "3000", "0.5")};
    s.instrumentInfo = lookupWith(&lookups);

    LimitEngineAdapter adapter;
    const auto actions = runAsync(adapter.evaluate(std::move(s)));
    ASSERT_TRUE(actions);
    EXPECT_EQ(lookups.calls,
              (std::vector<std::string>{"ETHUSDT", "BTCUSDT", "SOLUSDT", "XRPUSDT"}));
    EXPECT_EQ(targetsOf(*actions), (std::vector<std::string>{"amend btc 0.033", "amend xrp 2000"}));
    EXPECT_EQ(kestrand::messageOf(actions->front()),
              "Ордер BTCUSDT на 1 500.00 $ больше лимита входа 1 000.00 $ — уменьшаю ордер до "
              "990.00 $ (0.033 BTC вместо 0.05 BTC)");
}

TEST(LimitEngineAdapter, WithoutALookupOrWhenItThrowsAtOnceNothingIsActedOn) {
    AccountSnapshot s;
    s.limits = entryCeiling("1000");
    s.orders = {limitBuy("btc", "BTCUSDT", "0.05", "30000")};
    LimitEngineAdapter adapter;

    const auto none = runAsync(adapter.evaluate(s));
    ASSERT_TRUE(none);
    EXPECT_TRUE(none->empty());

    s.instrumentInfo = [](QString) -> QCoro::Task<std::optional<Instrument>> {
        throw std::runtime_error("not connected");
    };
    const auto thrown = runAsync(adapter.evaluate(s));
    ASSERT_TRUE(thrown);
    EXPECT_TRUE(thrown->empty());

    // Limits off: still looked up (the engine decides), but nothing comes back.
    s.limits.enabled = false;
    s.instrumentInfo = [](QString symbol) -> QCoro::Task<std::optional<Instrument>> {
        co_return rules(symbol.toStdString());
    };
    const auto disabled = runAsync(adapter.evaluate(s));
    ASSERT_TRUE(disabled);
    EXPECT_TRUE(disabled->empty());
}

// The road of one event: a market buy opens a too large long; the tracker sees the burst
// and the adapter hands it to the engine, which cuts the excess.
TEST(LimitEngineAdapter, TrackedIncreaseReachesTheEngine) {
    Timestamp now = Timestamp{} + std::chrono::hours(24 * 365 * 50);
    EntryTracker tracker([&now] { return now; });
    tracker.observe({});
    now += 500ms;
    const Position btc = longLeg("BTCUSDT", "0.05", "30000");
    tracker.observe({btc});

    Lookups lookups;
    AccountSnapshot s;
    s.limits = entryCeiling("1000");
    s.positions = {btc};
    s.increases = tracker.increasesAt();
    s.instrumentInfo = lookupWith(&lookups);

    LimitEngineAdapter adapter;
    const auto actions = runAsync(adapter.evaluate(std::move(s)));
    ASSERT_TRUE(actions);
    ASSERT_EQ(actions->size(), 1u);
    const auto* reduce = std::get_if<ReducePositionAction>(&actions->front());
    ASSERT_NE(reduce, nullptr);
    EXPECT_EQ(reduce->qty, d("0.017"));
    EXPECT_EQ(reduce->side, "Buy");
    EXPECT_EQ(reduce->positionIdx, 0);
    EXPECT_EQ(reduce->message,
              "Вход по BTCUSDT 1 500.00 $ больше лимита входа 1 000.00 $ — рыночный ордер "
              "перехватить не успели, сокращаю на 510.00 $ (0.017 BTC)");

    // Once the engine's own cut is noted and shows in the position, what is left of the
    // entry (0.033 BTC, 990 USDT) is within the ceiling: the entry is not cut again.
    tracker.noteReduction("BTCUSDT", 0, reduce->qty);
    now += 300ms;
    const Position cut = longLeg("BTCUSDT", "0.033", "30000");
    tracker.observe({cut});
    const auto left = tracker.increasesAt();
    ASSERT_EQ(left.count("BTCUSDT#0"), 1u);
    EXPECT_EQ(left.at("BTCUSDT#0").qty, d("0.033"));
    AccountSnapshot after;
    after.limits = entryCeiling("1000");
    after.positions = {cut};
    after.increases = left;
    after.instrumentInfo = lookupWith(&lookups);
    const auto again = runAsync(adapter.evaluate(std::move(after)));
    ASSERT_TRUE(again);
    EXPECT_TRUE(again->empty());
}

}  // namespace
