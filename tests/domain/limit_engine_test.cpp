/*
 * Checks the decisions of LimitEngine on accounts built by hand. A Snapshot builder fills an
 * EngineSnapshot, decide() passes it to one shared const engine, and describe() turns the
 * resulting actions into text that the tests compare with exact strings, so a changed number,
 * order of actions or word in an engine message fails here. The tables of worked examples serve
 * twice: once against that text, and once to prove that the structured explanation of an action
 * says the same as its message. The later tests cover the day's lockout, which acts with or
 * without ceilings.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <variant>
#include <vector>

#include "domain/decimal/decimal.h"
#include "domain/engine/engine_format.h"
#include "domain/engine/limit_engine.h"
#include "support/decimal_text.h"

namespace {

using kestrand::AmendOrderAction;
using kestrand::CancelOrderAction;
using kestrand::Decimal;
using kestrand::EnforcementAction;
using kestrand::EngineDecision;
using kestrand::EngineSnapshot;
using kestrand::EntryViolationPolicy;
using kestrand::Explanation;
using kestrand::explanationOf;
using kestrand::ExplanationPart;
using kestrand::Instrument;
using kestrand::LegIncrease;
using kestrand::LimitEngine;
using kestrand::messageOf;
using kestrand::OpenOrder;
using kestrand::OrderType;
using kestrand::Position;
using kestrand::PositionSide;
using kestrand::ReducePositionAction;

using kestrand::test::d;

// A snapshot written the way a test reads: ceilings, contract rules, positions, orders.
class Snapshot {
public:
    // Each setter returns a reference to the builder, so a chain started on a temporary Snapshot()
    // ends in a reference to that temporary. The result has to be copied, or used, before the full
    // expression ends; the helpers do this by returning Snapshot by value.
    Snapshot& entryLimit(const char* v) {
        _s.limits.maxEntryValue = d(v);
        return *this;
    }
    Snapshot& positionLimit(const char* v) {
        _s.limits.maxPositionValue = d(v);
        return *this;
    }
    Snapshot& policy(EntryViolationPolicy p) {
        _s.limits.entryPolicy = p;
        return *this;
    }
    // Turns off only the ceilings' switch and leaves their values in place, so a test can show
    // that the values alone do not trigger anything.
    Snapshot& disabled() {
        _s.limits.enabled = false;
        return *this;
    }
    Snapshot& locked() {
        _s.lockedOut = true;
        return *this;
    }
    // Rules are stored under the symbol, so a second call for the same symbol replaces the first.
    // The minimum lot case in OneWayOrderFirstClosesTheOppositePosition relies on this to override
    // the rules set by btcEntry1000. The last value stays 0.1 for every contract.
    Snapshot& instrument(const std::string& symbol, const char* step, const char* minQty) {
        _s.instruments[symbol] = Instrument{symbol, d(step), d(minQty), d("0.1")};
        return *this;
    }
    // Positions and orders are appended, not keyed, so duplicates survive into the snapshot and
    // the order of calls is kept. Both matter: one test feeds repeated entries, another checks the
    // order of the resulting actions.
    Snapshot& position(Position p) {
        _s.positions.push_back(std::move(p));
        return *this;
    }
    Snapshot& order(OpenOrder o) {
        _s.orders.push_back(std::move(o));
        return *this;
    }
    // The increase computes its own key, and a second one with the same key overwrites the first
    // instead of adding to it. A burst of fills must therefore be given here as one total quantity
    // and price.
    Snapshot& increase(const std::string& symbol, int idx, const char* qty, const char* price) {
        LegIncrease inc{symbol, idx, d(qty), d(price), {}};
        _s.increases[inc.key()] = inc;
        return *this;
    }
    const EngineSnapshot& get() const { return _s; }
    // Lets a test pass a builder straight to decide(). The reference points into the builder, so
    // it is valid only while the builder lives.
    operator const EngineSnapshot&() const { return _s; }  // NOLINT(google-explicit-constructor)

private:
    EngineSnapshot _s;
};

// A position valued at size x mark, as the exchange reports it.
Position position(const std::string& symbol, PositionSide side, const char* size, const char* mark,
                  int idx = 0) {
    // The average price is set to the mark and the notional to size x mark, so all three sources
    // of a position's value agree by default. A test about which source is used must overwrite
    // them itself. Index 0 stands for a one-way position; the hedge cases use 1 for the long leg
    // and 2 for the short one.
    return Position{.symbol = symbol,
                    .side = side,
                    .size = d(size),
                    .avgPrice = d(mark),
                    .markPrice = d(mark),
                    .notional = d(size) * d(mark),
                    .positionIdx = idx};
}

// Replaces the notional alone and leaves size and prices as they were. This moves an account to a
// chosen value without touching quantities: a long of 0.3 at 30 000 is worth 9 000, and worth(...,
// "9500") leaves 500 of room under a ceiling of 10 000.
Position worth(Position p, const char* notional) {
    p.notional = d(notional);
    return p;
}

// Builds an order with nothing filled, no trigger price set and the side text passed on as
// written, so the tests can also try other spellings such as "buy" and "BUY".
OpenOrder limitOrder(const std::string& id, const std::string& symbol, const std::string& side,
                     const char* qty, const char* price, int idx = 0) {
    return OpenOrder{.orderId = id,
                     .symbol = symbol,
                     .side = side,
                     .qty = d(qty),
                     .filled = Decimal(),
                     .price = d(price),
                     .type = OrderType::limit,
                     .positionIdx = idx};
}

// The argument is the tolerance as a share of the ceiling: a ceiling of 1 000 counts as breached
// only above 1 000 x 1.005 = 1 005. It decides whether to act, not how far to cut; the cut goes
// down to the ceiling itself. The engine is const and shared by all tests, so no test may depend
// on state left by another.
const LimitEngine engine{d("0.005")};

std::vector<EnforcementAction> decide(const EngineSnapshot& s) {
    return engine.decide(s).actions;
}

// Writes one line per action, in the order given: the kind, the target, the exact quantity from
// the action, then the message. The exact quantity is printed beside the message because the
// message may round it.
std::string describe(const std::vector<EnforcementAction>& actions) {
    std::string out;
    for (const auto& a : actions) {
        if (const auto* c = std::get_if<CancelOrderAction>(&a)) {
            out += "cancel " + c->orderId + ": " + c->message + "\n";
        } else if (const auto* m = std::get_if<AmendOrderAction>(&a)) {
            out += "amend " + m->orderId + " to " + m->newQty.toString() + ": " + m->message + "\n";
        } else if (const auto* r = std::get_if<ReducePositionAction>(&a)) {
            out += "reduce " + r->symbol + "#" + std::to_string(r->positionIdx) + " " + r->side +
                   " " + r->qty.toString() + ": " + r->message + "\n";
        }
    }
    // An empty list gets a visible marker, so an expected "no action" is spelled out in the tables
    // and cannot be confused with a forgotten expectation.
    return out.empty() ? "(none)\n" : out;
}

// ---------------------------------------------------------------- the decision as a whole

TEST(LimitEngineDecision, NothingIsCheckedWithoutAnActiveCeiling) {
    // The position, the order and the recorded increase are each worth 100 x 30 000 = 3 000 000,
    // far above any ceiling used here. With the entry ceiling alone switched on, two actions come
    // out: a cut for the increase and a change to the order. The position as such is then not
    // checked.
    const auto withOrderFarOver = [] {
        Snapshot s;
        s.instrument("BTCUSDT", "0.001", "0.001")
            .position(position("BTCUSDT", PositionSide::long_, "100", "30000"))
            .order(limitOrder("o1", "BTCUSDT", "Buy", "100", "30000"))
            .increase("BTCUSDT", 0, "100", "30000");
        return s;
    };
    struct Case {
        const char* name;
        Snapshot snapshot;
    };
    std::vector<Case> cases;
    cases.push_back(
        {"disabled", withOrderFarOver().entryLimit("1000").positionLimit("1000").disabled()});
    cases.push_back({"both absent", withOrderFarOver()});
    // A ceiling of zero or below means "no ceiling", not "nothing allowed". If it were taken
    // literally, these accounts would be cut to nothing.
    cases.push_back({"both zero", withOrderFarOver().entryLimit("0").positionLimit("0")});
    cases.push_back({"both negative", withOrderFarOver().entryLimit("-5").positionLimit("-1")});
    for (const auto& c : cases) {
        EXPECT_TRUE(decide(c.snapshot).empty()) << c.name;
    }
    // The same account with one ceiling on is acted on, so the cases above are meaningful.
    EXPECT_EQ(decide(withOrderFarOver().entryLimit("1000")).size(), 2U);
}

TEST(LimitEngineDecision, ReductionsComeFirstThenOrdersEachInSnapshotOrder) {
    // The orders are added before the positions on purpose, so the expected sequence cannot come
    // from the order of the builder calls. Reductions follow the order of the positions (ETH, then
    // BTC), and after them the order actions follow the order of the orders.
    Snapshot s;
    s.positionLimit("10000")
        .instrument("BTCUSDT", "0.001", "0.001")
        .instrument("ETHUSDT", "0.01", "0.01")
        .order(limitOrder("late-eth", "ETHUSDT", "Sell", "20",
                          "2000"))  // closes the long, opens a 28 000 short
        .order(limitOrder("btc-add", "BTCUSDT", "Buy", "0.5", "30000"))  // onto an over-limit long
        .position(position("ETHUSDT", PositionSide::long_, "6", "2000"))
        .position(position("BTCUSDT", PositionSide::long_, "0.5", "30000"));
    // The ETH long is worth 12 000 and the BTC long 15 000, both over 10 000. The sell of 20 ETH
    // closes 6 and opens 14 x 2 000 = 28 000, so it can be shrunk. The BTC buy finds no room at
    // all on a leg already over its ceiling, so it is cancelled.
    const auto actions = decide(s);
    // ASSERT is needed here, because the lines below index into the vector. The std::get calls
    // also check the kind of each action, since they throw when the variant holds another one.
    ASSERT_EQ(actions.size(), 4U) << describe(actions);
    EXPECT_EQ(std::get<ReducePositionAction>(actions[0]).symbol, "ETHUSDT");
    EXPECT_EQ(std::get<ReducePositionAction>(actions[1]).symbol, "BTCUSDT");
    EXPECT_EQ(std::get<AmendOrderAction>(actions[2]).orderId, "late-eth");
    EXPECT_EQ(std::get<CancelOrderAction>(actions[3]).orderId, "btc-add");

    // evaluate is the same decision; the engine keeps nothing between calls.
    const EngineDecision again = engine.evaluate(s);
    EXPECT_EQ(again.actions, actions);
}

TEST(LimitEngineDecision, ARepeatedOrderOrLegIsActedOnOnce) {
    Snapshot s;
    s.entryLimit("1000")
        .positionLimit("10000")
        .instrument("BTCUSDT", "0.001", "0.001")
        .position(position("BTCUSDT", PositionSide::long_, "0.5", "30000"))
        .position(position("BTCUSDT", PositionSide::long_, "0.6", "30000"))
        .order(limitOrder("o1", "BTCUSDT", "Sell", "0.6", "30000"))
        .order(limitOrder("o1", "BTCUSDT", "Sell", "0.6", "30000"));
    // Both results depend on the first long of 0.5 being used. Its excess of 5 000 gives a cut of
    // 0.167, while the second long of 0.6 would give 0.267. The sell of 0.6 passes a long of 0.5
    // by 0.1, worth 3 000, and breaches the entry ceiling; against 0.6 it would only close the
    // position and be left alone.
    const auto actions = decide(s);
    ASSERT_EQ(actions.size(), 2U) << describe(actions);
    // The first entry of each is the one judged.
    EXPECT_EQ(std::get<ReducePositionAction>(actions[0]).qty, d("0.167"));
    EXPECT_EQ(std::get<AmendOrderAction>(actions[1]).orderId, "o1");
}

// ---------------------------------------------------------------- order checks

struct OrderCase {
    const char* name;
    // Held by value, so the case owns a copy of what the builder chain produced after the chain's
    // temporary is gone.
    Snapshot snapshot;
    std::string expected;  // describe() of the decision
};

// Uses EXPECT with the case name, so one wrong row is reported by name and the remaining rows
// still run.
void expectDecisions(const std::vector<OrderCase>& cases) {
    for (const auto& c : cases) {
        EXPECT_EQ(describe(decide(c.snapshot)), c.expected) << c.name;
    }
}

// The base account of many tests. At a price of 30 000 the ceiling of 1 000 allows 0.0333 BTC,
// which the step of 0.001 turns into 0.033, worth 990.
Snapshot btcEntry1000(EntryViolationPolicy policy = EntryViolationPolicy::shrink) {
    Snapshot s;
    s.entryLimit("1000").policy(policy).instrument("BTCUSDT", "0.001", "0.001");
    return s;
}

std::vector<OrderCase> orderWorkedExamples() {
    std::vector<OrderCase> cases;
    // An allowed order size is rounded down to the step, so that the result stays within the
    // ceiling: 1 000 / 30 000 = 0.0333 becomes 0.033, and 0.033 x 30 000 = 990.
    cases.push_back(
        {"entry ceiling, shrink",
         btcEntry1000().order(limitOrder("o1", "BTCUSDT", "Buy", "0.05", "30000")),
         "amend o1 to 0.033: Ордер BTCUSDT на 1 500.00 $ больше лимита входа 1 000.00 $ — уменьшаю "
         "ордер до 990.00 $ (0.033 BTC вместо 0.05 BTC)\n"});
    // The same order under the cancel policy. There is no opposite position to close, so no part
    // of the order is worth keeping and all of it goes.
    cases.push_back({"entry ceiling, cancel",
                     btcEntry1000(EntryViolationPolicy::cancel)
                         .order(limitOrder("o1", "BTCUSDT", "Buy", "0.05", "30000")),
                     "cancel o1: Ордер BTCUSDT на 1 500.00 $ больше лимита входа 1 000.00 $ — "
                     "снимаю ордер (0.05 "
                     "BTC)\n"});
    // The position of 90 x 100 = 9 000 leaves room for 1 000, which at a price of 100 is 10 ETH.
    // The message gives the value the position would have reached, 9 000 + 2 000.
    cases.push_back(
        {"position ceiling raised by an order",
         Snapshot()
             .positionLimit("10000")
             .instrument("ETHUSDT", "0.01", "0.01")
             .position(position("ETHUSDT", PositionSide::long_, "90", "100"))
             .order(limitOrder("o1", "ETHUSDT", "Buy", "20", "100")),
         "amend o1 to 10: Ордер ETHUSDT на 2 000.00 $ поднимет позицию до 11 000.00 $ при лимите "
         "объёма 10 000.00 $ — уменьшаю ордер до 1 000.00 $ (10 ETH вместо 20 ETH)\n"});
    // With no position the whole ceiling is free, and the message says that the order would open a
    // position over the limit instead of raising one.
    cases.push_back({"position ceiling, no position yet",
                     Snapshot()
                         .positionLimit("1000")
                         .instrument("BTCUSDT", "0.001", "0.001")
                         .order(limitOrder("o1", "BTCUSDT", "Buy", "0.05", "30000")),
                     "amend o1 to 0.033: Ордер BTCUSDT на 1 500.00 $ откроет позицию сверх лимита "
                     "объёма 1 000.00 "
                     "$ — уменьшаю ордер до 990.00 $ (0.033 BTC вместо 0.05 BTC)\n"});
    // The long is worth 0.4 x 26 000 = 10 400. The excess of 400 / 26 000 = 0.0154 is rounded up
    // to 0.016, worth 416. The buy has no room left and falls below the minimum lot, so it is
    // cancelled. The sell o2 only closes part of the long and must not appear in the result.
    cases.push_back(
        {"position already over its ceiling",
         Snapshot()
             .positionLimit("10000")
             .instrument("BTCUSDT", "0.001", "0.001")
             .position(position("BTCUSDT", PositionSide::long_, "0.4", "26000"))
             .order(limitOrder("o1", "BTCUSDT", "Buy", "0.01", "30000"))
             .order(limitOrder("o2", "BTCUSDT", "Sell", "0.01", "31000")),
         "reduce BTCUSDT#0 Buy 0.016: Позиция BTCUSDT 10 400.00 $ больше лимита объёма 10 000.00 $ "
         "— "
         "сокращаю на 416.00 $ (0.016 BTC)\n"
         "cancel o1: Ордер BTCUSDT на 300.00 $ поднимет позицию до 10 700.00 $ при лимите объёма "
         "10 000.00 $ — разрешённый размер меньше минимального лота 0.001 BTC, снимаю ордер (0.01 "
         "BTC)\n"});
    // The ceiling allows 300 / 1 000 = 0.3 ETH, but 0.4 is already filled. An order cannot be made
    // smaller than its filled part, so the open 0.6 is cancelled, and the message names that rest,
    // not the full quantity.
    cases.push_back({"filled part already beyond the allowance",
                     Snapshot().entryLimit("300").instrument("ETHUSDT", "0.01", "0.01").order([] {
                         auto o = limitOrder("o1", "ETHUSDT", "Buy", "1", "1000");
                         o.filled = d("0.4");
                         return o;
                     }()),
                     "cancel o1: Ордер ETHUSDT на 1 000.00 $ больше лимита входа 300.00 $ — уже "
                     "исполнено 0.4 ETH, "
                     "уменьшить нельзя, снимаю неисполненный остаток (0.6 ETH)\n"});
    // The boundary of the same rule: an amendment to exactly the filled 0.3 would leave nothing
    // open, so equality is also a cancellation.
    cases.push_back({"allowance equal to the filled part",
                     Snapshot().entryLimit("300").instrument("ETHUSDT", "0.01", "0.01").order([] {
                         auto o = limitOrder("o1", "ETHUSDT", "Buy", "1", "1000");
                         o.filled = d("0.3");
                         return o;
                     }()),
                     "cancel o1: Ордер ETHUSDT на 1 000.00 $ больше лимита входа 300.00 $ — уже "
                     "исполнено 0.3 ETH, "
                     "уменьшить нельзя, снимаю неисполненный остаток (0.7 ETH)\n"});
    // Here 0.2 is filled and 0.3 allowed, so an amendment is possible. The new quantity is the
    // order's total including the filled part, which leaves 0.1 open.
    cases.push_back({"partly filled order shrunk, new total includes the filled part",
                     Snapshot().entryLimit("300").instrument("ETHUSDT", "0.01", "0.01").order([] {
                         auto o = limitOrder("o1", "ETHUSDT", "Buy", "1", "1000");
                         o.filled = d("0.2");
                         return o;
                     }()),
                     "amend o1 to 0.3: Ордер ETHUSDT на 1 000.00 $ больше лимита входа 300.00 $ — "
                     "уменьшаю ордер "
                     "до 300.00 $ (0.3 ETH вместо 1 ETH)\n"});
    // The allowance is 100 / 2 000 = 0.05, under the minimum lot of 0.1. The order is cancelled
    // even though the policy is to shrink, because no valid smaller order exists.
    cases.push_back(
        {"allowance below the minimum lot with shrink",
         Snapshot()
             .entryLimit("100")
             .instrument("ETHUSDT", "0.01", "0.1")
             .order(limitOrder("o1", "ETHUSDT", "Buy", "1", "2000")),
         "cancel o1: Ордер ETHUSDT на 2 000.00 $ больше лимита входа 100.00 $ — разрешённый размер "
         "меньше минимального лота 0.1 ETH, снимаю ордер (1 ETH)\n"});
    // With a step of zero there is no rounding to a lot. The action carries 1 000 / 30 000 cut off
    // at 18 places, while the message shows the same quantity with 8.
    cases.push_back(
        {"unknown step keeps the exact allowance, truncated to 18 places",
         Snapshot()
             .entryLimit("1000")
             .instrument("BTCUSDT", "0", "0")
             .order(limitOrder("o1", "BTCUSDT", "Buy", "0.05", "30000")),
         "amend o1 to 0.033333333333333333: Ордер BTCUSDT на 1 500.00 $ больше лимита входа "
         "1 000.00 $ — уменьшаю ордер до 1 000.00 $ (0.03333333 BTC вместо 0.05 BTC)\n"});
    return cases;
}

TEST(LimitEngineOrders, WorkedExamples) {
    expectDecisions(orderWorkedExamples());
}

// The bound itself still passes: 1 x 1 005 equals 1 000 x 1.005 and is left alone, one cent more
// is acted on. The order is then cut to fit the ceiling, not the bound: 1 000 / 1 005.01 = 0.995,
// rounded down to 0.99.
TEST(LimitEngineOrders, ToleranceBoundIsNotABreach) {
    const auto withEntry = [](const char* price) {
        return btcEntry1000()
            .instrument("XUSDT", "0.01", "0.01")
            .order(limitOrder("o1", "XUSDT", "Buy", "1", price));
    };
    EXPECT_TRUE(decide(withEntry("1005")).empty());
    EXPECT_EQ(describe(decide(withEntry("1005.01"))),
              "amend o1 to 0.99: Ордер XUSDT на 1 005.01 $ больше лимита входа 1 000.00 $ — "
              "уменьшаю ордер до "
              "994.96 $ (0.99 X вместо 1 X)\n");

    // The same bound for the position ceiling, reached by position and order together: a short of
    // 9 000 plus an order of 1 050 makes 10 050, exactly 10 000 x 1.005.
    const auto withPosition = [](const char* price) {
        return Snapshot()
            .positionLimit("10000")
            .instrument("XUSDT", "0.01", "0.01")
            .position(position("XUSDT", PositionSide::short_, "9", "1000"))
            .order(limitOrder("o1", "XUSDT", "Sell", "1", price));
    };
    EXPECT_TRUE(decide(withPosition("1050")).empty());
    EXPECT_EQ(decide(withPosition("1050.01")).size(), 1U);
}

TEST(LimitEngineOrders, BothCeilingsTheTighterAllowanceWinsAndATieKeepsTheEntryText) {
    // The order's room is 10 000 less the position value given here, while the entry ceiling stays
    // at 1 000. Varying the position value therefore decides which of the two ceilings is the
    // tighter one.
    const auto account = [](const char* positionValue, const char* orderQty) {
        return Snapshot()
            .entryLimit("1000")
            .positionLimit("10000")
            .instrument("BTCUSDT", "0.001", "0.001")
            .position(
                worth(position("BTCUSDT", PositionSide::long_, "0.3", "30000"), positionValue))
            .order(limitOrder("o1", "BTCUSDT", "Buy", orderQty, "30000"));
    };
    // At a position value of 9 500 the room of 500 allows 0.016, less than the 0.033 of the entry
    // ceiling, so the position text is used. At 9 000 both allow 0.033 and the entry text is kept.
    // At 8 000 only the entry ceiling is breached. At 9 700 an order of 600 breaches only the
    // position ceiling, and the room of 300 allows 0.01.
    expectDecisions({
        {"room 500 is tighter than the entry ceiling", account("9500", "0.05"),
         "amend o1 to 0.016: Ордер BTCUSDT на 1 500.00 $ поднимет позицию до 11 000.00 $ при "
         "лимите объёма "
         "10 000.00 $ — уменьшаю ордер до 480.00 $ (0.016 BTC вместо 0.05 BTC)\n"},
        {"room equal to the entry ceiling", account("9000", "0.05"),
         "amend o1 to 0.033: Ордер BTCUSDT на 1 500.00 $ больше лимита входа 1 000.00 $ — уменьшаю "
         "ордер до "
         "990.00 $ (0.033 BTC вместо 0.05 BTC)\n"},
        {"entry breached, position within", account("8000", "0.05"),
         "amend o1 to 0.033: Ордер BTCUSDT на 1 500.00 $ больше лимита входа 1 000.00 $ — уменьшаю "
         "ордер до "
         "990.00 $ (0.033 BTC вместо 0.05 BTC)\n"},
        {"position breached, entry within", account("9700", "0.02"),
         "amend o1 to 0.01: Ордер BTCUSDT на 600.00 $ поднимет позицию до 10 300.00 $ при лимите "
         "объёма "
         "10 000.00 $ — уменьшаю ордер до 300.00 $ (0.01 BTC вместо 0.02 BTC)\n"},
    });
}

TEST(LimitEngineOrders, OneWayOrderFirstClosesTheOppositePosition) {
    // A short of 1 BTC faces a buy in one-way mode. Only the part beyond the short counts as an
    // entry: a buy of 3 closes 1 and opens 2, and 2 x 30 000 = 60 000 is the value in the
    // messages. No position ceiling is set, so the short of 30 000 itself is not cut.
    const auto againstShort = [](EntryViolationPolicy policy, const char* buyQty) {
        return btcEntry1000(policy)
            .position(position("BTCUSDT", PositionSide::short_, "1", "30000"))
            .order(limitOrder("o1", "BTCUSDT", "Buy", buyQty, "30000"));
    };
    // The closing part is kept under both policies, because removing it would keep the trader from
    // getting out. Cancel leaves 1, shrink leaves 1 + 0.033 = 1.033, and the value in the message
    // is that of the opening part alone: 0.00 or 990.00. A buy of 1.03 opens only 0.03, worth 900,
    // and passes. With a minimum lot of 2 the kept part of 1 would not be a valid order, so the
    // whole order goes.
    expectDecisions({
        {"cancel policy keeps the closing part", againstShort(EntryViolationPolicy::cancel, "3"),
         "amend o1 to 1: Ордер BTCUSDT на 60 000.00 $ больше лимита входа 1 000.00 $ — уменьшаю "
         "ордер до 0.00 $ "
         "(1 BTC вместо 3 BTC)\n"},
        {"shrink policy adds the allowance to the closing part",
         againstShort(EntryViolationPolicy::shrink, "3"),
         "amend o1 to 1.033: Ордер BTCUSDT на 60 000.00 $ больше лимита входа 1 000.00 $ — "
         "уменьшаю ордер до "
         "990.00 $ (1.033 BTC вместо 3 BTC)\n"},
        {"a buy equal to the short only closes it", againstShort(EntryViolationPolicy::cancel, "1"),
         "(none)\n"},
        {"a smaller buy only closes it", againstShort(EntryViolationPolicy::cancel, "0.5"),
         "(none)\n"},
        {"the increase past the short is within the ceiling",
         againstShort(EntryViolationPolicy::cancel, "1.03"), "(none)\n"},
        // Legs of a hedge-mode account never count as a one-way opposite position.
        {"a hedge leg is no opposite position",
         btcEntry1000(EntryViolationPolicy::cancel)
             .position(position("BTCUSDT", PositionSide::short_, "5", "30000", 2))
             .order(limitOrder("o1", "BTCUSDT", "Buy", "3", "30000")),
         "cancel o1: Ордер BTCUSDT на 90 000.00 $ больше лимита входа 1 000.00 $ — снимаю "
         "ордер (3 BTC)\n"},
        // A minimum lot above the closing part turns the amendment into a cancellation.
        {"a minimum lot above the closing part",
         againstShort(EntryViolationPolicy::cancel, "3").instrument("BTCUSDT", "0.001", "2"),
         "cancel o1: Ордер BTCUSDT на 60 000.00 $ больше лимита входа 1 000.00 $ — снимаю "
         "ордер (3 BTC)\n"},
    });
}

TEST(LimitEngineOrders, HedgeModeReducingOrdersAreNeverTouched) {
    // In hedge mode the index ties an order to one leg, so a sell on the long leg can only reduce
    // it. The sell of 100 against a leg of 4 is therefore not treated as opening a short, unlike
    // in one-way mode. The mixed spellings "buy" and "BUY" show that the side is matched
    // regardless of case.
    Snapshot s;
    s.positionLimit("10000")
        .instrument("ETHUSDT", "0.01", "0.01")
        .position(position("ETHUSDT", PositionSide::long_, "4", "2000", 1))   // 8 000
        .position(position("ETHUSDT", PositionSide::short_, "1", "2000", 2))  // 2 000
        .order(limitOrder("sell-leg1", "ETHUSDT", "Sell", "100", "2000", 1))
        .order(limitOrder("buy-leg2", "ETHUSDT", "buy", "100", "2000", 2))
        .order(limitOrder("buy-leg1", "ETHUSDT", "BUY", "2", "2000", 1))
        .order(limitOrder("sell-leg2", "ETHUSDT", "Sell", "2", "2000", 2));
    // Each increasing order is weighed against its own leg: 8 000 + 4 000 is over,
    // 2 000 + 4 000 is not.
    EXPECT_EQ(describe(decide(s)),
              "amend buy-leg1 to 1: Ордер ETHUSDT на 4 000.00 $ поднимет позицию до 12 000.00 $ "
              "при лимите объёма "
              "10 000.00 $ — уменьшаю ордер до 2 000.00 $ (1 ETH вместо 2 ETH)\n");
}

TEST(LimitEngineOrders, PriceComesFromTheOrderTriggerOrPosition) {
    // Gives the order an optional position. Without one, the mark and average price are not
    // available as sources, which is how the later rows reach the order's own price.
    const auto priced = [](OpenOrder o, std::optional<Position> p = std::nullopt) {
        Snapshot s;
        s.entryLimit("1000").instrument("BTCUSDT", "0.001", "0.001").order(std::move(o));
        if (p) {
            s.position(std::move(*p));
        }
        return s;
    };
    const auto order = [](OrderType type, std::optional<Decimal> price,
                          std::optional<Decimal> trigger, const char* side = "Buy") {
        // The quantity is 1, so for a buy the entry value in the message equals the price that was
        // used. The placeholder price given here is replaced two lines below.
        auto o = limitOrder("o1", "BTCUSDT", side, "1", "1");
        o.type = type;
        o.price = price;
        o.triggerPrice = trigger;
        return o;
    };
    // Each price gives a different entry value, which names the source that was used.
    const auto entryOf = [](const EngineSnapshot& s) -> std::string {
        const auto actions = decide(s);
        if (actions.empty()) {
            return "left alone";
        }
        const std::string& m = kestrand::messageOf(actions.front());
        // Keeps only the beginning of the message, up to the value, so these rows do not depend on
        // the allowance or on the wording after it.
        return m.substr(0, m.find(" больше"));
    };
    // Each source has its own price: 2 000 on the order, 2 500 for the trigger, 3 000 for the
    // long's mark, 4 000 for the average and 5 000 for the short's mark. Two equal prices would
    // make a wrong choice invisible.
    auto mark = position("BTCUSDT", PositionSide::long_, "0.1", "3000");
    auto avgOnly = mark;
    avgOnly.markPrice = Decimal();
    avgOnly.avgPrice = d("4000");
    auto shortMark = position("BTCUSDT", PositionSide::short_, "0.1", "5000");

    struct Case {
        const char* name;
        Snapshot snapshot;
        const char* entry;
    };
    // The rows go down the list by taking away one source at a time. A market order's own price
    // comes last, after trigger, mark and average, while a limit order's price comes first. Prices
    // of zero are treated as absent, and an order without any usable price is left alone, since
    // its value cannot be judged.
    const std::vector<Case> cases = {
        {"limit price first", priced(order(OrderType::limit, d("2000"), d("2500")), mark),
         "Ордер BTCUSDT на 2 000.00 $"},
        {"then the trigger price", priced(order(OrderType::market, d("2000"), d("2500")), mark),
         "Ордер BTCUSDT на 2 500.00 $"},
        {"then the position's mark",
         priced(order(OrderType::market, d("2000"), std::nullopt), mark),
         "Ордер BTCUSDT на 3 000.00 $"},
        {"then its average price",
         priced(order(OrderType::market, d("2000"), std::nullopt), avgOnly),
         "Ордер BTCUSDT на 4 000.00 $"},
        {"then a market order's own price",
         priced(order(OrderType::market, d("2000"), std::nullopt)), "Ордер BTCUSDT на 2 000.00 $"},
        {"a market order without any price is left alone",
         priced(order(OrderType::market, std::nullopt, std::nullopt)), "left alone"},
        {"zero prices do not count", priced(order(OrderType::limit, d("0"), d("0"))), "left alone"},
        // The buy's own direction is preferred; the other direction serves when it is all there is.
        {"the position in the order's direction",
         [&] {
             // The long is added first and the short second, so the expected 5 000 cannot come
             // from simply taking the first position of the symbol. The full quantity of 1 is
             // counted here; nothing is taken off for the long of 0.1, unlike in the next row.
             Snapshot s =
                 priced(order(OrderType::market, std::nullopt, std::nullopt, "Sell"), mark);
             s.position(shortMark);
             return s;
         }(),
         "Ордер BTCUSDT на 5 000.00 $"},
        // A sell of 1 against a long of 0.1 first closes it, then opens a short of 0.9 x 3 000.
        {"a position in the other direction",
         priced(order(OrderType::market, std::nullopt, std::nullopt, "Sell"), mark),
         "Ордер BTCUSDT на 2 700.00 $"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(entryOf(c.snapshot), c.entry) << c.name;
    }
}

TEST(LimitEngineOrders, OrdersWithoutUsableDataAreLeftAlone) {
    // The order is worth 300 000 against a ceiling of 1 000, so each case below is left alone
    // because of its one changed field and not because of its size. The unchanged order at the end
    // of the test proves this by being acted on.
    const auto far = [] { return limitOrder("o1", "BTCUSDT", "Buy", "10", "30000"); };
    std::vector<std::pair<const char*, OpenOrder>> cases;
    cases.emplace_back("reduce-only", [&] {
        auto o = far();
        o.reduceOnly = true;
        return o;
    }());
    cases.emplace_back("zero quantity", [&] {
        auto o = far();
        o.qty = Decimal();
        return o;
    }());
    cases.emplace_back("negative quantity", [&] {
        auto o = far();
        o.qty = d("-10");
        return o;
    }());
    cases.emplace_back("fully filled", [&] {
        auto o = far();
        o.filled = d("10");
        return o;
    }());
    // Without contract rules the engine does not judge an order against the ceilings. The lockout
    // is different: there the cancellation goes out for an unknown contract too.
    cases.emplace_back("symbol without contract rules", [&] {
        auto o = far();
        o.symbol = "SOLUSDT";
        return o;
    }());
    for (auto& [name, order] : cases) {
        EXPECT_TRUE(decide(btcEntry1000().order(order)).empty()) << name;
    }
    EXPECT_EQ(decide(btcEntry1000().order(far())).size(), 1U);
}

// ---------------------------------------------------------------- position checks

std::vector<OrderCase> positionWorkedExamples() {
    std::vector<OrderCase> cases;
    // A cut is rounded up to the step, the opposite of an order's allowance, so that what is left
    // does not exceed the ceiling: 5 000 / 30 000 = 0.1667 becomes 0.167, worth 5 010.
    cases.push_back({"over the position ceiling",
                     Snapshot()
                         .positionLimit("10000")
                         .instrument("BTCUSDT", "0.001", "0.001")
                         .position(position("BTCUSDT", PositionSide::long_, "0.5", "30000")),
                     "reduce BTCUSDT#0 Buy 0.167: Позиция BTCUSDT 15 000.00 $ больше лимита объёма "
                     "10 000.00 $ — "
                     "сокращаю на 5 010.00 $ (0.167 BTC)\n"});
    // The entry ceiling is applied here to a recorded increase instead of an open order. 0.05 x 30
    // 000 = 1 500 is 500 too much, and 500 / 30 000 rounds up to 0.017. The increase must name the
    // same symbol and index as the position to be found.
    cases.push_back(
        {"entry filled before it could be intercepted",
         btcEntry1000()
             .position(position("BTCUSDT", PositionSide::long_, "0.05", "30000"))
             .increase("BTCUSDT", 0, "0.05", "30000"),
         "reduce BTCUSDT#0 Buy 0.017: Вход по BTCUSDT 1 500.00 $ больше лимита входа 1 000.00 $ — "
         "рыночный ордер перехватить не успели, сокращаю на 510.00 $ (0.017 BTC)\n"});
    // The excess of 20 needs a cut of 0.001, which the minimum lot raises to 0.005. That is more
    // than the 0.004 held, so the position is closed and the action never asks for more than its
    // size.
    cases.push_back(
        {"raised to the minimum lot leaves nothing sensible: close it all",
         Snapshot()
             .positionLimit("100")
             .instrument("BTCUSDT", "0.001", "0.005")
             .position(position("BTCUSDT", PositionSide::long_, "0.004", "30000")),
         "reduce BTCUSDT#0 Buy 0.004: Позиция BTCUSDT 120.00 $ больше лимита объёма 100.00 $ — "
         "остаток был бы меньше минимального лота 0.005 BTC, закрываю позицию целиком на 120.00 $ "
         "(0.004 BTC)\n"});
    // The cut itself is valid at 90 / 1 000 = 0.09, but it would leave 0.01, below the minimum lot
    // of 0.02. Such a rest could not be traded away later by a normal order, so the whole position
    // is closed.
    cases.push_back(
        {"remainder below the minimum lot: close it all",
         Snapshot()
             .positionLimit("10")
             .instrument("ETHUSDT", "0.01", "0.02")
             .position(position("ETHUSDT", PositionSide::long_, "0.1", "1000")),
         "reduce ETHUSDT#0 Buy 0.1: Позиция ETHUSDT 100.00 $ больше лимита объёма 10.00 $ — "
         "остаток был "
         "бы меньше минимального лота 0.02 ETH, закрываю позицию целиком на 100.00 $ (0.1 ETH)\n"});
    // The excess is only 10, about 0.01 ETH, and the minimum lot raises the cut to 0.05. The
    // remaining 0.95 is still a valid size, so the position stays open, and the message mentions
    // the minimum lot to explain the larger cut.
    cases.push_back(
        {"raised to the minimum lot",
         Snapshot()
             .positionLimit("1000")
             .instrument("ETHUSDT", "0.001", "0.05")
             .position(position("ETHUSDT", PositionSide::long_, "1", "1010")),
         "reduce ETHUSDT#0 Buy 0.05: Позиция ETHUSDT 1 010.00 $ больше лимита объёма 1 000.00 $ — "
         "сокращаю на 50.50 $ (0.05 ETH, минимальный лот)\n"});
    // The side in the action is that of the leg being reduced, Sell for a short and Buy for a
    // long, not the side of the trade that closes it. Whoever carries out the action has to turn
    // it round.
    cases.push_back(
        {"a short hedge leg is reduced with its own side and index",
         Snapshot()
             .positionLimit("1000")
             .instrument("ETHUSDT", "0.01", "0.01")
             .position(position("ETHUSDT", PositionSide::long_, "0.1", "2000", 1))
             .position(position("ETHUSDT", PositionSide::short_, "1", "2000", 2)),
         "reduce ETHUSDT#2 Sell 0.5: Позиция ETHUSDT 2 000.00 $ больше лимита объёма 1 000.00 $ — "
         "сокращаю на 1 000.00 $ (0.5 ETH)\n"});
    // Both ceilings ask for 1 000 / 2 000 = 0.5. The two cuts are not added up: one reduction
    // satisfies both, and the message names the second breach in brackets.
    cases.push_back({"equal cuts: the position ceiling leads the text",
                     Snapshot()
                         .entryLimit("1000")
                         .positionLimit("1000")
                         .instrument("ETHUSDT", "0.01", "0.01")
                         .position(position("ETHUSDT", PositionSide::long_, "1", "2000"))
                         .increase("ETHUSDT", 0, "1", "2000"),
                     "reduce ETHUSDT#0 Buy 0.5: Позиция ETHUSDT 2 000.00 $ больше лимита объёма 1 "
                     "000.00 $ (вход тоже "
                     "больше лимита входа 1 000.00 $) — сокращаю на 1 000.00 $ (0.5 ETH)\n"});
    // The entry ceiling asks for 1 500 / 2 000 = 0.75 and the position ceiling for 0.5. The larger
    // cut also satisfies the smaller one, so it alone is carried out and its ceiling leads the
    // text.
    cases.push_back({"the larger entry cut wins",
                     Snapshot()
                         .entryLimit("500")
                         .positionLimit("1000")
                         .instrument("ETHUSDT", "0.01", "0.01")
                         .position(position("ETHUSDT", PositionSide::long_, "1", "2000"))
                         .increase("ETHUSDT", 0, "1", "2000"),
                     "reduce ETHUSDT#0 Buy 0.75: Вход по ETHUSDT 2 000.00 $ больше лимита входа "
                     "500.00 $ (позиция "
                     "тоже больше лимита объёма 1 000.00 $) — рыночный ордер перехватить не "
                     "успели, сокращаю на "
                     "1 500.00 $ (0.75 ETH)\n"});
    // The recorded entry of 2 is larger than the 0.5 still held. The cut for it would be 1.9, so
    // it is limited to the position. The message still shows the value of the entry, 2 000, beside
    // the 500 that is closed.
    cases.push_back(
        {"an entry cut larger than the position takes the whole position",
         Snapshot()
             .entryLimit("100")
             .instrument("ETHUSDT", "0.01", "0.01")
             .position(position("ETHUSDT", PositionSide::long_, "0.5", "1000"))
             .increase("ETHUSDT", 0, "2", "1000"),
         "reduce ETHUSDT#0 Buy 0.5: Вход по ETHUSDT 2 000.00 $ больше лимита входа 100.00 $ — "
         "рыночный "
         "ордер перехватить не успели, остаток был бы меньше минимального лота 0.01 ETH, закрываю "
         "позицию целиком на 500.00 $ (0.5 ETH)\n"});
    // Without a step the cut is 5 000 / 30 000, cut off at 18 places in the action. The message
    // rounds it to 8 places, which is why its last digit is 7 and the action's is 6.
    cases.push_back(
        {"unknown step cuts the exact share, truncated to 18 places",
         Snapshot()
             .positionLimit("10000")
             .instrument("BTCUSDT", "0", "0")
             .position(position("BTCUSDT", PositionSide::long_, "0.5", "30000")),
         "reduce BTCUSDT#0 Buy 0.166666666666666666: Позиция BTCUSDT 15 000.00 $ больше лимита "
         "объёма 10 000.00 $ — сокращаю на 5 000.00 $ (0.16666667 BTC)\n"});
    return cases;
}

TEST(LimitEnginePositions, WorkedExamples) {
    expectDecisions(positionWorkedExamples());
}

// The engine's sentence rebuilt from its clauses with the engine's own number formatting:
// every clause id and argument must carry exactly what the sentence says.
std::string sentenceFromClauses(const Explanation& explanation) {
    // Reports an argument that is not there by clause and name, then goes on with "?" in its
    // place, so the null pointer is not followed.
    const auto arg = [](const ExplanationPart& part, const char* name) -> std::string {
        const std::string* value = part.arg(name);
        EXPECT_NE(value, nullptr) << part.id << " lacks " << name;
        return value != nullptr ? *value : std::string("?");
    };
    // Money arguments travel as plain decimal text and get their spaces and sign here, through the
    // engine's own formatter.
    const auto money = [&](const ExplanationPart& part, const char* name) {
        return kestrand::formatMoney(Decimal::fromString(arg(part, name)));
    };
    // Quantities are put in exactly as the clause holds them. The comparison with the message
    // therefore also requires them to be rounded for display already, such as 0.03333333 where the
    // action itself holds 18 places.
    const auto qty = [&](const ExplanationPart& part, const char* name) {
        return arg(part, name) + " " + arg(part, "asset");
    };
    // One template per clause id. The clauses of the lockout are not among them, so an action
    // taken during a lockout would be reported below as an unknown clause; their ids are checked
    // in the lockout tests instead. A new clause in the worked examples needs an entry here.
    const std::map<std::string, std::function<std::string(const ExplanationPart&)>> templates = {
        {"orderOverEntry",
         [&](const ExplanationPart& p) {
             return "Ордер " + arg(p, "symbol") + " на " + money(p, "value") +
                    " больше лимита входа " + money(p, "limit");
         }},
        {"orderRaisesPosition",
         [&](const ExplanationPart& p) {
             return "Ордер " + arg(p, "symbol") + " на " + money(p, "value") +
                    " поднимет позицию до " + money(p, "resulting") + " при лимите объёма " +
                    money(p, "limit");
         }},
        {"orderOpensPosition",
         [&](const ExplanationPart& p) {
             return "Ордер " + arg(p, "symbol") + " на " + money(p, "value") +
                    " откроет позицию сверх лимита объёма " + money(p, "limit");
         }},
        {"positionOverLimit",
         [&](const ExplanationPart& p) {
             return "Позиция " + arg(p, "symbol") + " " + money(p, "value") +
                    " больше лимита объёма " + money(p, "limit");
         }},
        {"positionOverLimitEntryToo",
         [&](const ExplanationPart& p) {
             return "Позиция " + arg(p, "symbol") + " " + money(p, "value") +
                    " больше лимита объёма " + money(p, "limit") +
                    " (вход тоже больше лимита входа " + money(p, "entryLimit") + ")";
         }},
        {"entryOverLimit",
         [&](const ExplanationPart& p) {
             return "Вход по " + arg(p, "symbol") + " " + money(p, "value") +
                    " больше лимита входа " + money(p, "limit") +
                    " — рыночный ордер перехватить не успели,";
         }},
        {"entryOverLimitPositionToo",
         [&](const ExplanationPart& p) {
             return "Вход по " + arg(p, "symbol") + " " + money(p, "value") +
                    " больше лимита входа " + money(p, "limit") +
                    " (позиция тоже больше лимита объёма " + money(p, "positionLimit") +
                    ") — рыночный ордер перехватить не успели,";
         }},
        {"cancelBelowMinLot",
         [&](const ExplanationPart& p) {
             return "разрешённый размер меньше минимального лота " + qty(p, "minLot") +
                    ", снимаю ордер (" + qty(p, "open") + ")";
         }},
        {"cancelOrder",
         [&](const ExplanationPart& p) { return "снимаю ордер (" + qty(p, "open") + ")"; }},
        {"cancelUnfilledRest",
         [&](const ExplanationPart& p) {
             return "уже исполнено " + qty(p, "filled") +
                    ", уменьшить нельзя, снимаю неисполненный остаток (" + qty(p, "open") + ")";
         }},
        {"shrinkOrder",
         [&](const ExplanationPart& p) {
             return "уменьшаю ордер до " + money(p, "value") + " (" + qty(p, "newQty") +
                    " вместо " + qty(p, "qty") + ")";
         }},
        {"closeWholePosition",
         [&](const ExplanationPart& p) {
             return "остаток был бы меньше минимального лота " + qty(p, "minLot") +
                    ", закрываю позицию целиком на " + money(p, "value") + " (" + qty(p, "qty") +
                    ")";
         }},
        {"reducePosition",
         [&](const ExplanationPart& p) {
             return "сокращаю на " + money(p, "value") + " (" + qty(p, "qty") + ")";
         }},
        {"reducePositionMinLot",
         [&](const ExplanationPart& p) {
             return "сокращаю на " + money(p, "value") + " (" + qty(p, "qty") +
                    ", минимальный лот)";
         }},
    };
    // EXPECT is used because the ASSERT macros need a function that returns void. The rebuilding
    // goes on after a failure, so the difference in the sentences is shown as well.
    EXPECT_EQ(explanation.size(), 2U) << "what was found, then what was done";
    std::string out;
    for (const ExplanationPart& part : explanation) {
        const auto it = templates.find(part.id);
        if (it == templates.end()) {
            ADD_FAILURE() << "unknown clause " << part.id;
            continue;
        }
        // The entry clause ends on its own comma; the others are joined by a dash.
        if (!out.empty()) {
            // For example, "entryOverLimit" ends on a comma and continues with a space, while
            // "orderOverEntry" ends on an amount and needs the dash.
            out += out.back() == ',' ? " " : " — ";
        }
        out += it->second(part);
    }
    return out;
}

TEST(LimitEngineExplanations, EveryWorkedExampleCarriesItsSentenceAsClauses) {
    std::vector<OrderCase> cases = orderWorkedExamples();
    // The returned vector lives until the loop ends and belongs to nobody else, so its cases can
    // be moved out.
    for (OrderCase& c : positionWorkedExamples()) {
        cases.push_back(std::move(c));
    }
    std::set<std::string> ids;
    for (const auto& c : cases) {
        for (const EnforcementAction& action : decide(c.snapshot)) {
            // The text tests already fix the messages, so this comparison ties the clauses to
            // those same sentences. If a message and its explanation are changed separately in the
            // engine, this is the check that fails.
            EXPECT_EQ(sentenceFromClauses(explanationOf(action)), messageOf(action)) << c.name;
            for (const ExplanationPart& part : explanationOf(action)) {
                ids.insert(part.id);
            }
        }
    }
    // The number equals the count of templates in sentenceFromClauses. Removing the only worked
    // example of a clause fails here, even though the remaining sentences still match; a new
    // clause needs a template, an example and a higher number.
    EXPECT_EQ(ids.size(), 14U) << "every clause shape of the engine is among the examples";
}

TEST(LimitEnginePositions, ToleranceBoundIsNotABreach) {
    // The notional is set apart from size and mark, so the value can be moved by cents while the
    // size stays at 1.
    const auto worthValue = [](const char* value) {
        return Snapshot()
            .positionLimit("10000")
            .instrument("BTCUSDT", "0.001", "0.001")
            .position(worth(position("BTCUSDT", PositionSide::long_, "1", "10000"), value));
    };
    EXPECT_TRUE(decide(worthValue("10050")).empty());
    EXPECT_TRUE(decide(worthValue("10049.99")).empty());
    const auto over = decide(worthValue("10050.01"));
    ASSERT_EQ(over.size(), 1U);
    // The cut is taken as a share of the position's value, not from the mark: 50.01 / 10 050.01 of
    // a size of 1 is 0.00498, rounded up to 0.005. Divided by the mark of 10 000 it would be
    // 0.005001 and round up to 0.006. The excess is counted from the ceiling; counted from the
    // tolerance bound it would be one cent and give 0.001.
    EXPECT_EQ(std::get<ReducePositionAction>(over[0]).qty, d("0.005"));

    // The same bound for an entry already filled: 1.005 x 1 000 is exactly on it and passes, 1.006
    // is over.
    const auto entered = [](const char* qty) {
        return btcEntry1000()
            .position(position("BTCUSDT", PositionSide::long_, "1", "1000"))
            .increase("BTCUSDT", 0, qty, "1000");
    };
    EXPECT_TRUE(decide(entered("1.005")).empty());
    EXPECT_EQ(decide(entered("1.006")).size(), 1U);
}

TEST(LimitEnginePositions, ValueFallsBackFromNotionalToMarkToAveragePrice) {
    // The size is 1, so the value in the message is the notional or the price that was used. Each
    // of them is above the ceiling of 1 000, so a usable source always leads to an action that
    // shows it.
    const auto valued = [](const char* notional, const char* mark, const char* avg) {
        Position p = position("BTCUSDT", PositionSide::long_, "1", "0");
        p.notional = d(notional);
        p.markPrice = d(mark);
        p.avgPrice = d(avg);
        const auto actions = decide(
            Snapshot().positionLimit("1000").instrument("BTCUSDT", "0.001", "0.001").position(p));
        if (actions.empty()) {
            return std::string("left alone");
        }
        const std::string& m = kestrand::messageOf(actions.front());
        return m.substr(0, m.find(" больше"));
    };
    EXPECT_EQ(valued("3000", "2000", "1500"), "Позиция BTCUSDT 3 000.00 $");
    EXPECT_EQ(valued("0", "2000", "1500"), "Позиция BTCUSDT 2 000.00 $");
    // Negative figures are skipped like zero ones, each on its own: the notional of -1 falls
    // through to the mark, and the mark of 0 to the average price. When no source is above zero,
    // the position has no value to judge and is left alone.
    EXPECT_EQ(valued("-1", "0", "1500"), "Позиция BTCUSDT 1 500.00 $");
    EXPECT_EQ(valued("0", "0", "0"), "left alone");
    EXPECT_EQ(valued("0", "-5", "-5"), "left alone");
}

TEST(LimitEnginePositions, UnusableIncreasesPositionsAndContractsAreLeftAlone) {
    // The position and its index stay the same in all calls, so only the quantity or price of the
    // increase decides. The last call uses the good values and shows that the account is otherwise
    // acted on.
    const auto entered = [](const char* qty, const char* price) {
        return btcEntry1000()
            .position(position("BTCUSDT", PositionSide::long_, "0.05", "30000"))
            .increase("BTCUSDT", 0, qty, price);
    };
    EXPECT_TRUE(decide(entered("0.05", "0")).empty()) << "an increase without a price";
    EXPECT_TRUE(decide(entered("0", "30000")).empty()) << "an increase without a quantity";
    EXPECT_TRUE(decide(entered("-0.05", "30000")).empty()) << "a negative increase";
    EXPECT_EQ(decide(entered("0.05", "30000")).size(), 1U);

    // In the first case the cut for the burst would be 0.017, but the short leg holds only 0.01
    // and is closed whole, while the larger long leg stays untouched. In the last case the
    // notional of 500 is far over the ceiling of 10, and the size of zero still rules the position
    // out.
    expectDecisions({
        // Increases belong to one leg: the hedge short leg's burst does not cut the long leg.
        {"a burst cuts its own leg, capped at the leg's size",
         btcEntry1000()
             .position(position("BTCUSDT", PositionSide::long_, "0.05", "30000", 1))
             .position(position("BTCUSDT", PositionSide::short_, "0.01", "30000", 2))
             .increase("BTCUSDT", 2, "0.05", "30000"),
         "reduce BTCUSDT#2 Sell 0.01: Вход по BTCUSDT 1 500.00 $ больше лимита входа 1 000.00 $ — "
         "рыночный ордер перехватить не успели, остаток был бы меньше минимального лота 0.001 "
         "BTC, закрываю позицию целиком на 300.00 $ (0.01 BTC)\n"},
        {"no entry ceiling: a large burst alone is not acted on",
         Snapshot()
             .positionLimit("100000")
             .instrument("BTCUSDT", "0.001", "0.001")
             .position(position("BTCUSDT", PositionSide::long_, "0.05", "30000"))
             .increase("BTCUSDT", 0, "0.05", "30000"),
         "(none)\n"},
        {"contract rules missing: no order the exchange would reject",
         Snapshot().positionLimit("10").position(
             position("BTCUSDT", PositionSide::long_, "1", "30000")),
         "(none)\n"},
        {"a size of zero or less is not a position",
         Snapshot()
             .positionLimit("10")
             .instrument("BTCUSDT", "0.001", "0.001")
             .position(worth(position("BTCUSDT", PositionSide::long_, "0", "30000"), "500")),
         "(none)\n"},
    });
}

// ---------------------------------------------------------------- the day's lockout

Snapshot lockedOut(Snapshot s) {
    // Takes the snapshot by value, so the caller's stays unlocked and the same account can be
    // compared before and after. locked() returns a reference to the parameter, which is copied
    // into the result before the parameter goes away.
    return s.locked();
}

TEST(LimitEngineLockout, EveryOrderThatOpensOrEnlargesGoesAndReductionsStay) {
    // None of the orders here is judged by a ceiling; what counts in a lockout is whether an order
    // opens or enlarges a position. The reduce-only order stays because of its flag, the
    // take-profit because 0.2 is less than the long of 0.5.
    OpenOrder reduceOnly = limitOrder("ro", "BTCUSDT", "Sell", "0.5", "31000");
    reduceOnly.reduceOnly = true;
    OpenOrder takeProfit = limitOrder("tp", "BTCUSDT", "Sell", "0.2", "32000");  // closes part
    OpenOrder noPrice = limitOrder("np", "SOLUSDT", "Buy", "3", "0");
    // The price has to be removed, not left at zero, and the type changed to market, so that there
    // is no source of a price at all. The cancellation still goes out and shows a value of 0.00.
    noPrice.price.reset();
    noPrice.type = OrderType::market;
    Snapshot s;
    s.instrument("BTCUSDT", "0.001", "0.001")
        .instrument("ETHUSDT", "0.01", "0.01")
        .position(position("BTCUSDT", PositionSide::long_, "0.5", "30000"))
        .position(position("ETHUSDT", PositionSide::short_, "2", "2000", 2))
        .order(limitOrder("add", "BTCUSDT", "Buy", "0.001", "29000"))       // tiny, still goes
        .order(reduceOnly)                                                  // stays
        .order(takeProfit)                                                  // stays
        .order(limitOrder("flip", "BTCUSDT", "Sell", "0.8", "31000"))       // keeps the close
        .order(limitOrder("hedge-add", "ETHUSDT", "Sell", "1", "2100", 2))  // enlarges the short
        .order(limitOrder("hedge-cut", "ETHUSDT", "Buy", "1", "1900", 2))   // reduces it
        .order(limitOrder("new", "XRPUSDT", "Buy", "10", "1"))              // unknown contract
        .order(noPrice);                                                    // no price at all
    // Without the lockout and without ceilings nothing happens.
    EXPECT_TRUE(decide(s).empty());
    // The flip sells 0.8 against a long of 0.5. The 0.3 beyond it is worth 9 300, and the order is
    // amended to 0.5 so that the close survives. Each order is weighed alone against the full
    // position: the flip keeps all of 0.5 although two other sells aim at the same long. The XRP
    // and SOL orders, which the ceilings would leave alone for lack of contract rules, are
    // cancelled here.
    const auto actions = decide(lockedOut(s));
    EXPECT_EQ(describe(actions),
              "cancel add: Ордер BTCUSDT на 29.00 $ во время дневной блокировки (убыток дня "
              "достиг лимита) — снимаю ордер (0.001 BTC)\n"
              "amend flip to 0.5: Ордер BTCUSDT на 9 300.00 $ во время дневной блокировки "
              "(убыток дня достиг лимита) — уменьшаю ордер до 0.00 $ (0.5 BTC вместо 0.8 BTC)\n"
              "cancel hedge-add: Ордер ETHUSDT на 2 100.00 $ во время дневной блокировки (убыток "
              "дня достиг лимита) — снимаю ордер (1 ETH)\n"
              "cancel new: Ордер XRPUSDT на 10.00 $ во время дневной блокировки (убыток дня "
              "достиг лимита) — снимаю ордер (10 XRP)\n"
              "cancel np: Ордер SOLUSDT на 0.00 $ во время дневной блокировки (убыток дня достиг "
              "лимита) — снимаю ордер (3 SOL)\n");
    const auto& first = std::get<CancelOrderAction>(actions[0]);
    ASSERT_EQ(first.explanation.size(), 2U);
    EXPECT_EQ(first.explanation[0].id, "orderDuringLockout");
    EXPECT_EQ(first.explanation[1].id, "cancelOrder");
}

TEST(LimitEngineLockout, AnyEntryIsCutInFullAndCeilingsStillHold) {
    Snapshot s;
    // The entry ceiling is set far above the increase, so only the BTC position is over a limit
    // before the lockout. The second reduction that appears with the lockout can then only come
    // from the ETH entry.
    s.positionLimit("10000")
        .entryLimit("100000")
        .instrument("BTCUSDT", "0.001", "0.001")
        .instrument("ETHUSDT", "0.01", "0.01")
        .position(position("BTCUSDT", PositionSide::long_, "0.5", "30000"))  // over its ceiling
        .position(position("ETHUSDT", PositionSide::long_, "3", "2000"))
        .increase("ETHUSDT", 0, "1", "2000");  // a small entry the ceilings allow
    const auto open = decide(s);
    ASSERT_EQ(open.size(), 1U) << describe(open);

    // During the lockout the allowed entry is zero, so the whole increase of 1 ETH is cut and the
    // 2 held before it stay. BTC has no recorded increase and is cut only to its ceiling, by the
    // same 0.167 as without the lockout.
    const auto actions = decide(lockedOut(s));
    EXPECT_EQ(describe(actions),
              "reduce BTCUSDT#0 Buy 0.167: Позиция BTCUSDT 15 000.00 $ больше лимита объёма "
              "10 000.00 $ — сокращаю на 5 010.00 $ (0.167 BTC)\n"
              "reduce ETHUSDT#0 Buy 1: Вход по ETHUSDT 2 000.00 $ во время дневной блокировки "
              "(убыток дня достиг лимита) — сокращаю на 2 000.00 $ (1 ETH)\n");
    EXPECT_EQ(std::get<ReducePositionAction>(actions[1]).explanation[0].id, "entryDuringLockout");

    // Protection off or no ceilings: the lockout alone still acts, and only on the entry.
    Snapshot bare;
    // The increase of 0.8 is larger than the 0.5 still held, so this account also shows that a
    // lockout cut is limited to the size of the leg. With the limits disabled and no ceilings set,
    // nothing but the lockout can cause an action.
    bare.instrument("ETHUSDT", "0.01", "0.01")
        .position(position("ETHUSDT", PositionSide::long_, "0.5", "2000"))
        .increase("ETHUSDT", 0, "0.8", "2000")  // more than the leg holds now
        .disabled();
    const auto cut = decide(lockedOut(bare));
    ASSERT_EQ(cut.size(), 1U) << describe(cut);
    EXPECT_EQ(std::get<ReducePositionAction>(cut[0]).qty, d("0.5"));
}

}  // namespace
