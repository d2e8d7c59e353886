// Properties of the limit engine over many generated accounts: whatever it decides, carrying
// the decision out leaves nothing over a ceiling, quantities fit the contract's rules and
// nothing is acted on twice.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <variant>
#include <vector>

#include "domain/decimal/decimal.h"
#include "domain/engine/limit_engine.h"
#include "support/decimal_text.h"

namespace {

using kestrand::AmendOrderAction;
using kestrand::CancelOrderAction;
using kestrand::Decimal;
using kestrand::EnforcementAction;
using kestrand::EngineSnapshot;
using kestrand::EntryViolationPolicy;
using kestrand::Instrument;
using kestrand::LegIncrease;
using kestrand::LimitEngine;
using kestrand::OpenOrder;
using kestrand::OrderType;
using kestrand::Position;
using kestrand::PositionSide;
using kestrand::ReducePositionAction;

using kestrand::test::d;

// Without hasRules the contract is left out of the snapshot's instruments, while positions and
// orders for it are still generated. The test then expects the engine to leave them alone.
struct Contract {
    const char* symbol;
    const char* step;
    const char* minQty;
    long price;  // rough price level
    bool hasRules;
};

// BTC..DOGE are ordinary contracts; BNB's minimum lot (hundreds) often exceeds a needed cut;
// AVAX's (thousands) often exceeds what would remain; XRP has no known step or minimum;
// LTC's rules are missing.
const std::vector<Contract> kContracts = {
    {"BTCUSDT", "0.001", "0.001", 30000, true},
    {"ETHUSDT", "0.01", "0.01", 2000, true},
    {"SOLUSDT", "0.1", "0.1", 100, true},
    {"DOGEUSDT", "1", "10", 1, true},
    {"BNBUSDT", "0.01", "1", 600, true},
    {"AVAXUSDT", "0.1", "10", 300, true},
    {"XRPUSDT", "0", "0", 1, true},
    {"LTCUSDT", "0.01", "0.01", 80, false},
};

// Builds random accounts from one seed. All draws come from the same _rng, so adding, removing or
// reordering a draw changes what the existing seeds generate from that point on.
class Generator {
public:
    explicit Generator(unsigned seed) : _rng(seed) {}

    EngineSnapshot account() {
        EngineSnapshot s;
        // A null entry means no limit, so each ceiling is off in about a quarter of the accounts.
        // The two are drawn separately, and the entry ceiling may be above the position ceiling.
        const char* entries[] = {nullptr, "500", "5000", "50000"};
        const char* ceilings[] = {nullptr, "2000", "20000", "200000"};
        if (const char* e = entries[pick(4)]) {
            s.limits.maxEntryValue = d(e);
        }
        if (const char* p = ceilings[pick(4)]) {
            s.limits.maxPositionValue = d(p);
        }
        s.limits.entryPolicy =
            pick(2) == 0 ? EntryViolationPolicy::shrink : EntryViolationPolicy::cancel;

        int orderNo = 0;
        for (const Contract& c : kContracts) {
            if (c.hasRules) {
                s.instruments[c.symbol] = Instrument{c.symbol, d(c.step), d(c.minQty), d("0.0001")};
            }
            const Decimal unit = unitOf(c);
            // About a third of the contracts are in hedge mode, with index 1 for the long leg and
            // 2 for the short one. The others have the single index 0, whose position may be on
            // either side.
            const bool hedge = pick(3) == 0;
            std::vector<int> legs;
            if (hedge) {
                legs = {1, 2};
            } else {
                legs = {0};
            }
            for (int idx : legs) {
                // A skipped leg stays in legs, so orders below may still name its index. That
                // gives orders that would open a position from nothing.
                if (pick(3) == 0) {
                    continue;
                }
                const PositionSide side =
                    idx == 1   ? PositionSide::long_
                    : idx == 2 ? PositionSide::short_
                               : (pick(2) == 0 ? PositionSide::long_ : PositionSide::short_);
                // Sizes are whole units: 1 to 12 of them in a quarter of the cases, otherwise 1 to
                // 3000. The small ones can lie below the minimum lot, such as 0.5 AVAX against a
                // minimum of 10, where closing the whole leg is the one cut left.
                const Decimal size = unit * Decimal(1 + pick(pick(4) == 0 ? 12 : 3000));
                const Decimal mark = priceNear(c);
                Position p{.symbol = c.symbol,
                           .side = side,
                           .size = size,
                           .avgPrice = priceNear(c),
                           .markPrice = mark,
                           .notional = size * mark,
                           .positionIdx = idx};
                // About a quarter of the legs have a latest entry. Its quantity is drawn apart
                // from the leg's size and may be larger than the whole leg.
                if (pick(4) == 0) {
                    LegIncrease inc{c.symbol, idx, unit * Decimal(1 + pick(3500)), mark, {}};
                    s.increases[inc.key()] = inc;
                }
                s.positions.push_back(std::move(p));
            }
            for (int n = pick(6); n > 0; --n) {
                const int idx = legs[pick(static_cast<int>(legs.size()))];
                OpenOrder o{.orderId = "o" + std::to_string(++orderNo),
                            .symbol = c.symbol,
                            .side = pick(2) == 0 ? "Buy" : "Sell",
                            .qty = unit * Decimal(1 + pick(4000)),
                            .type = OrderType::limit,
                            .positionIdx = idx};
                // The filled part may reach or pass the order's quantity, which leaves nothing to
                // act on; the oracle gives no view of such an order.
                if (pick(3) == 0) {
                    o.filled = unit * Decimal(pick(500));
                }
                // A market order gets no price and a conditional one just a trigger price, so the
                // choice of price source is exercised. The remaining half are limit orders with a
                // price of their own.
                switch (pick(4)) {
                    case 0:
                        o.type = OrderType::market;  // priced by its position, if any
                        break;
                    case 1:
                        o.type = OrderType::conditional;
                        o.triggerPrice = priceNear(c);
                        break;
                    default:
                        o.price = priceNear(c);
                }
                o.reduceOnly = pick(8) == 0;
                s.orders.push_back(std::move(o));
            }
        }
        // After the shuffle, positions and orders are no longer grouped by contract, which gives
        // the checks that actions follow the snapshot's order something to catch.
        std::shuffle(s.positions.begin(), s.positions.end(), _rng);
        std::shuffle(s.orders.begin(), s.orders.end(), _rng);
        return s;
    }

private:
    // Gives 0 to n - 1, so n must be at least 1. The standard fixes the numbers of std::mt19937
    // but not how a distribution or std::shuffle uses them, so a seed may give other accounts with
    // another standard library.
    int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(_rng); }
    // A contract with no step gets units of 0.37; multiplying by its step of zero would make all
    // its quantities zero.
    static Decimal unitOf(const Contract& c) {
        const Decimal step = d(c.step);
        return step.isPositive() ? step : d("0.37");
    }
    // Within +-20 % of the contract's price level, to four decimals.
    Decimal priceNear(const Contract& c) {
        // The factor runs from 0.8000 to 1.2000, so a level of 30000 gives 24000 to 36000.
        // Dividing by 10000 ends after four places and is therefore exact.
        return Decimal(c.price) * Decimal(8000 + pick(4001)) / Decimal(10000);
    }

    std::mt19937 _rng;
};

// ---- An oracle of its own ---------------------------------------------------------------
// Worked out from the snapshot's limits and the tolerance alone, never from the engine's
// answer or texts: which legs and orders stand over a ceiling, and what still fits.

const Decimal kTolerance = d("0.005");

// With a tolerance of 0.005, a ceiling of 2000 is breached only above 2010.
Decimal boundOf(const Decimal& ceiling) {
    return ceiling * (Decimal(1) + kTolerance);
}

// A limit of zero or less counts as no limit, so the code below can take a ceiling that is present
// to be positive.
std::optional<Decimal> ceilingOf(const std::optional<Decimal>& limit) {
    return limit && limit->isPositive() ? limit : std::nullopt;
}

// The reported notional comes first, then size times mark price, then size times average price.
// Zero means that the leg cannot be valued, and such a leg is never in breach.
Decimal notionalOf(const Position& p) {
    if (p.notional.isPositive()) {
        return p.notional;
    }
    if (p.markPrice.isPositive()) {
        return p.size * p.markPrice;
    }
    return p.avgPrice.isPositive() ? p.size * p.avgPrice : Decimal();
}

// Answers for one snapshot, in two measures: the tolerant one decides whether something is over,
// the exact one how far it must come back. It holds a reference, so the snapshot must outlive it
// and stay unchanged.
class Oracle {
public:
    explicit Oracle(const EngineSnapshot& s)
        : _s(s)
        , _entry(ceilingOf(s.limits.maxEntryValue))
        , _position(ceilingOf(s.limits.maxPositionValue)) {}

    // A leg stands over a ceiling by more than the tolerance: its value, or its latest entry.
    bool legInBreach(const Position& p) const { return valueInBreach(p) || entryInBreach(p); }

    // With only `remaining` of the leg left, it would still be over a ceiling it breached
    // (exactly, without the tolerance: a cut brings the leg back to the ceiling itself).
    bool legOverWith(const Position& p, const Decimal& remaining) const {
        if (!remaining.isPositive()) {
            return false;  // closed
        }
        // Multiplied out instead of dividing by the size, because a quotient may be truncated. For
        // a leg of 3 worth 3000 under a ceiling of 2000, a remainder of 2 compares 6000 with 6000
        // and is not over. valueInBreach has already made sure that _position is set.
        if (valueInBreach(p) && remaining * notionalOf(p) > *_position * p.size) {
            return true;
        }
        const LegIncrease* inc = increaseOf(p);
        // The whole cut is counted against the latest entry. An entry of 10 at 100 under a ceiling
        // of 500 needs a cut of 5: (10 - 5) x 100 is exactly 500. entryInBreach must come first,
        // as it rules out a null inc and an empty _entry.
        return entryInBreach(p) && (inc->qty - (p.size - remaining)) * inc->price > *_entry;
    }

    struct OrderView {
        Decimal current;   // value of the position the order would enlarge
        Decimal absorbed;  // quantity of an opposite one-way position it closes first
        Decimal price;
    };
    // Nothing when the order cannot add to a position or cannot be valued.
    std::optional<OrderView> viewOf(const OpenOrder& o) const {
        if (o.reduceOnly || !o.qty.isPositive() || !(o.qty - o.filled).isPositive()) {
            return std::nullopt;
        }
        const bool buy = o.side == "Buy" || o.side == "buy";
        OrderView v;
        if (o.positionIdx != 0) {
            // On index 1 a buy adds and a sell closes; on index 2 it is the other way round.
            if ((o.positionIdx == 1) != buy) {
                return std::nullopt;  // a sell on the long leg or a buy on the short leg
            }
            if (const Position* leg = legAt(o.symbol, o.positionIdx)) {
                v.current = notionalOf(*leg);
            }
        } else {
            const Position* same = sided(o.symbol, buy);
            const Position* opposite = sided(o.symbol, !buy);
            if (same != nullptr) {
                v.current = notionalOf(*same);
            } else if (opposite != nullptr) {
                // The order's full quantity is compared, filled part included. Against an opposite
                // position of 5, an order for 5 only closes it, while an order for 8 has 5
                // absorbed and opens 3. In the second case current stays zero, because the old
                // position is gone by the time the new one grows.
                if (o.qty <= opposite->size) {
                    return std::nullopt;  // it only closes the opposite position
                }
                v.absorbed = opposite->size;
            }
        }
        // This is empty, for example, for a market order without any price on a symbol that has no
        // position.
        const std::optional<Decimal> price = priceOf(o, buy);
        if (!price) {
            return std::nullopt;
        }
        v.price = *price;
        return v;
    }

    // The largest total quantity, in whole steps, whose increase stays within the ceilings
    // exactly: found by search, not by the engine's formula.
    Decimal largestFitting(const OrderView& v, const Decimal& qty, const Decimal& step) const {
        Decimal lo;  // in steps; zero always fits
        Decimal hi = Decimal::floorQuotient(qty, step);
        while (lo < hi) {
            // The middle is rounded up. With lo = 4 and hi = 5 it is 5, and either branch ends the
            // search; rounded down it would be 4, and lo = mid would repeat forever.
            const Decimal mid = Decimal::floorQuotient(lo + hi + Decimal(1), Decimal(2));
            if (fits(v, mid * step, false)) {
                lo = mid;
            } else {
                hi = mid - Decimal(1);
            }
        }
        return lo * step;
    }

    // The order for `qty` in all (filled part included) stays within the ceilings, with the
    // tolerance or exactly.
    bool fits(const OrderView& v, const Decimal& qty, bool tolerant) const {
        // The absorbed part adds no value. A quantity at or below it gives zero or less and fits
        // whatever the ceilings are, even when current is already over one.
        const Decimal added = (qty - v.absorbed) * v.price;
        if (!added.isPositive()) {
            return true;
        }
        const auto over = [&](const Decimal& value, const Decimal& ceiling) {
            return value > (tolerant ? boundOf(ceiling) : ceiling);
        };
        // The entry ceiling looks at the added value alone, the position ceiling at the sum. With
        // 1500 held and 600 added, a position ceiling of 2000 is broken (2100 > 2010), while an
        // entry ceiling of 2000 is not.
        return !(_entry && over(added, *_entry)) &&
               !(_position && over(v.current + added, *_position));
    }

private:
    bool valueInBreach(const Position& p) const {
        const Decimal n = notionalOf(p);
        return p.size.isPositive() && _position && n > boundOf(*_position);
    }
    bool entryInBreach(const Position& p) const {
        const LegIncrease* inc = increaseOf(p);
        return p.size.isPositive() && notionalOf(p).isPositive() && _entry && inc &&
               inc->qty * inc->price > boundOf(*_entry);
    }
    // An entry without a positive quantity and price is treated as absent. The pointer leads into
    // the snapshot's own map.
    const LegIncrease* increaseOf(const Position& p) const {
        const auto it = _s.increases.find(kestrand::legKey(p.symbol, p.positionIdx));
        if (it == _s.increases.end() || !it->second.qty.isPositive() ||
            !it->second.price.isPositive()) {
            return nullptr;
        }
        return &it->second;
    }
    const Position* legAt(const std::string& symbol, int idx) const {
        for (const Position& p : _s.positions) {
            if (p.symbol == symbol && p.positionIdx == idx) {
                return &p;
            }
        }
        return nullptr;
    }
    // Ignores the position index and returns the first match. That is unambiguous for generated
    // accounts, where a contract has at most one position on each side.
    const Position* sided(const std::string& symbol, bool isLong) const {
        for (const Position& p : _s.positions) {
            if (p.symbol == symbol && (p.side == PositionSide::long_) == isLong) {
                return &p;
            }
        }
        return nullptr;
    }
    // An order's own price comes first unless it is a market order, then its trigger price. After
    // that a position lends its mark or average price: the order's own leg, else one on the side
    // it would enlarge, else the first of the same symbol. A market order's own price is the last
    // resort.
    std::optional<Decimal> priceOf(const OpenOrder& o, bool buy) const {
        if (o.type != OrderType::market && o.price && o.price->isPositive()) {
            return o.price;
        }
        if (o.triggerPrice && o.triggerPrice->isPositive()) {
            return o.triggerPrice;
        }
        const Position* p = o.positionIdx != 0 ? legAt(o.symbol, o.positionIdx) : nullptr;
        if (p == nullptr) {
            p = sided(o.symbol, buy);
        }
        for (const Position& any : _s.positions) {
            if (p == nullptr && any.symbol == o.symbol) {
                p = &any;
            }
        }
        if (p != nullptr && p->markPrice.isPositive()) {
            return p->markPrice;
        }
        if (p != nullptr && p->avgPrice.isPositive()) {
            return p->avgPrice;
        }
        if (o.price && o.price->isPositive()) {
            return o.price;
        }
        return std::nullopt;
    }

    const EngineSnapshot& _s;
    std::optional<Decimal> _entry;
    std::optional<Decimal> _position;
};

// Without a positive step any quantity passes. With step 0.001, 0.0105 gives 10 whole steps, which
// make 0.010 again, so it fails.
bool isMultipleOf(const Decimal& q, const Decimal& step) {
    return !step.isPositive() || Decimal::floorQuotient(q, step) * step == q;
}

// Returns a pointer into the snapshot's vector, or null. The test subtracts the vector's start
// from it to get the position's index, so the snapshot must be the same object in both places;
// orderOf works likewise.
const Position* legOf(const EngineSnapshot& s, const ReducePositionAction& r) {
    for (const auto& p : s.positions) {
        if (p.symbol == r.symbol && p.positionIdx == r.positionIdx) {
            return &p;
        }
    }
    return nullptr;
}

const OpenOrder* orderOf(const EngineSnapshot& s, const std::string& id) {
    for (const auto& o : s.orders) {
        if (o.orderId == id) {
            return &o;
        }
    }
    return nullptr;
}

// The account as it would be after the exchange carried out the orders' part of the decision.
EngineSnapshot withOrderActionsApplied(EngineSnapshot s,
                                       const std::vector<EnforcementAction>& actions) {
    // Works on a copy, because the test still needs the original snapshot. Reductions match
    // neither branch and are passed over, and an amend replaces the total quantity while the
    // filled part stays.
    for (const auto& a : actions) {
        if (const auto* c = std::get_if<CancelOrderAction>(&a)) {
            std::erase_if(s.orders, [&](const OpenOrder& o) { return o.orderId == c->orderId; });
        } else if (const auto* m = std::get_if<AmendOrderAction>(&a)) {
            for (auto& o : s.orders) {
                if (o.orderId == m->orderId) {
                    o.qty = m->newQty;
                }
            }
        }
    }
    return s;
}

// ...and after the reductions, with the entry tracker told what was taken off.
EngineSnapshot withReductionsApplied(EngineSnapshot s,
                                     const std::vector<EnforcementAction>& actions) {
    for (const auto& a : actions) {
        const auto* r = std::get_if<ReducePositionAction>(&a);
        if (r == nullptr) {
            continue;
        }
        for (auto& p : s.positions) {
            if (p.symbol == r->symbol && p.positionIdx == r->positionIdx) {
                p.size = p.size - r->qty;
                // Worked out again because the old notional still describes the size before the
                // cut.
                p.notional = p.size * p.markPrice;
            }
        }
        auto inc = s.increases.find(kestrand::legKey(r->symbol, r->positionIdx));
        if (inc != s.increases.end()) {
            // A cut may be larger than the latest entry: 2 less a cut of 5 is held at zero instead
            // of going negative.
            inc->second.qty = std::max(Decimal(), inc->second.qty - r->qty);
        }
    }
    std::erase_if(s.positions, [](const Position& p) { return !p.size.isPositive(); });
    return s;
}

// With false it counts whatever is not a reduction, which here means cancels and amends.
size_t countOf(const std::vector<EnforcementAction>& actions, bool reductions) {
    return static_cast<size_t>(
        std::count_if(actions.begin(), actions.end(), [&](const EnforcementAction& a) {
            return std::holds_alternative<ReducePositionAction>(a) == reductions;
        }));
}

class LimitEngineProperties : public ::testing::TestWithParam<unsigned> {};

// Takes 60 accounts from one generator. For each, the engine's actions are checked one by one
// against the oracle, then what was left alone is checked, and at last the actions are applied and
// the engine is asked again. The account passed to the oracle is never changed, so its answers
// hold for the whole round.
TEST_P(LimitEngineProperties, CarryingOutTheDecisionLeavesNothingOverACeiling) {
    const LimitEngine engine(d("0.005"));
    Generator gen(GetParam());
    size_t reductions = 0;
    size_t orderActions = 0;
    for (int round = 0; round < 60; ++round) {
        const EngineSnapshot s = gen.account();
        const auto actions = engine.decide(s).actions;
        SCOPED_TRACE("seed " + std::to_string(GetParam()) + " round " + std::to_string(round));

        const Oracle oracle(s);
        const bool shrink = s.limits.entryPolicy == EntryViolationPolicy::shrink;
        std::set<std::string> legs;
        std::set<std::string> orders;
        bool orderSeen = false;
        // These hold the last index plus one, so zero means that none has been seen and index 0
        // still passes the strict comparison below.
        size_t lastOrderPos = 0;
        size_t lastLegPos = 0;
        for (const auto& a : actions) {
            // at throws for a symbol without rules, so any action on such a contract fails the
            // test.
            const Instrument& rules = s.instruments.at(kestrand::symbolOf(a));
            if (const auto* r = std::get_if<ReducePositionAction>(&a)) {
                EXPECT_FALSE(orderSeen) << "reductions come before order actions";
                EXPECT_TRUE(legs.insert(kestrand::legKey(r->symbol, r->positionIdx)).second)
                    << "leg reduced twice";
                const Position* p = legOf(s, *r);
                ASSERT_NE(p, nullptr);
                const auto pos = static_cast<size_t>(p - s.positions.data());
                EXPECT_GT(pos + 1, lastLegPos) << "reductions follow the positions' order";
                lastLegPos = pos + 1;
                // The action names the side of the leg, not of the order that closes it: a long
                // leg gives Buy.
                EXPECT_EQ(r->side, p->side == PositionSide::long_ ? "Buy" : "Sell");
                EXPECT_TRUE(r->qty.isPositive());
                EXPECT_LE(r->qty, p->size);
                // Closing a leg whole is exempt from the step and the minimum, since the leg
                // itself may be smaller than a lot.
                if (r->qty != p->size) {
                    EXPECT_TRUE(isMultipleOf(r->qty, rules.qtyStep)) << r->qty;
                    EXPECT_GE(r->qty, rules.minOrderQty);
                    EXPECT_GE(p->size - r->qty, rules.minOrderQty)
                        << "a remainder below the lot is closed";
                }
                // Only a leg over a ceiling is cut, by no more than it takes.
                EXPECT_TRUE(oracle.legInBreach(*p)) << "a leg within its ceilings is cut";
                const Decimal& step = rules.qtyStep;
                if (step.isPositive()) {
                    // Checked exactly: the tolerance decides whether a leg is cut, not how far. A
                    // leg worth 2020 under a ceiling of 2000 must come down to 2000, not merely to
                    // 2010.
                    EXPECT_FALSE(oracle.legOverWith(*p, p->size - r->qty))
                        << "the cut leaves the leg over a ceiling";
                }
                if (r->qty == p->size) {
                    // Closed whole: no partial cut that leaves a lot would have done.
                    Decimal partial = p->size - rules.minOrderQty;
                    // partial is the largest cut that leaves a minimum lot. With a minimum of 10,
                    // a leg of 15 allows 5, which is itself too small to send, so closing it whole
                    // is right; a leg of 35 allows 25, and that must not have been enough.
                    if (step.isPositive()) {
                        partial = Decimal::floorQuotient(partial, step) * step;
                    }
                    if (partial.isPositive() && partial >= rules.minOrderQty && partial < p->size) {
                        EXPECT_TRUE(oracle.legOverWith(*p, p->size - partial))
                            << "closed whole where a cut of " << partial << " would do";
                    }
                } else if (step.isPositive() && r->qty > rules.minOrderQty) {
                    EXPECT_TRUE(oracle.legOverWith(*p, p->size - (r->qty - step)))
                        << "a cut one step smaller would do: " << r->qty;
                }
            } else {
                orderSeen = true;
                const std::string& id = std::holds_alternative<CancelOrderAction>(a)
                                            ? std::get<CancelOrderAction>(a).orderId
                                            : std::get<AmendOrderAction>(a).orderId;
                EXPECT_TRUE(orders.insert(id).second) << "order acted on twice";
                const OpenOrder* o = orderOf(s, id);
                ASSERT_NE(o, nullptr);
                EXPECT_FALSE(o->reduceOnly);
                const auto pos = static_cast<size_t>(o - s.orders.data());
                EXPECT_GT(pos + 1, lastOrderPos) << "order actions follow the orders' order";
                lastOrderPos = pos + 1;
                // Only an order that would go over a ceiling is touched, and by no more than
                // it takes under the account's policy.
                const auto view = oracle.viewOf(*o);
                ASSERT_TRUE(view) << "an order that cannot add to a position is touched";
                EXPECT_FALSE(oracle.fits(*view, o->qty, true)) << "an order that fits is touched";
                const Decimal& step = rules.qtyStep;
                if (const auto* m = std::get_if<AmendOrderAction>(&a)) {
                    // newQty is the order's total, filled part included, so it must stay above
                    // what is filled; otherwise nothing would remain open.
                    EXPECT_LT(m->newQty, o->qty);
                    EXPECT_GT(m->newQty, o->filled);
                    EXPECT_GE(m->newQty, rules.minOrderQty);
                    EXPECT_TRUE(isMultipleOf(m->newQty, rules.qtyStep)) << m->newQty;
                    EXPECT_TRUE(oracle.fits(*view, m->newQty, true))
                        << "the shrunk order still goes over: " << m->newQty;
                    // Under the cancel policy only the part that closes an opposite position may
                    // stay: a sell of 8 against a long of 5 is amended to 5. Under the shrink
                    // policy the new quantity must be the largest that fits, so one more step has
                    // to break a ceiling exactly.
                    if (!shrink) {
                        EXPECT_EQ(m->newQty, view->absorbed) << "the increasing part stays";
                    } else if (step.isPositive()) {
                        EXPECT_FALSE(oracle.fits(*view, m->newQty + step, false))
                            << "one step more would still fit: " << m->newQty;
                    }
                } else if (!shrink) {
                    // With nothing to close, absorbed is zero and a cancel passes, even where the
                    // minimum is zero as well, because zero is never above the filled part.
                    EXPECT_TRUE(view->absorbed < rules.minOrderQty || view->absorbed <= o->filled)
                        << "cancelled where an amend to the closing part would do";
                } else if (step.isPositive()) {
                    const Decimal fitting = oracle.largestFitting(*view, o->qty, step);
                    EXPECT_TRUE(fitting < rules.minOrderQty || fitting <= o->filled)
                        << "cancelled where a shrink to " << fitting << " would do";
                }
            }
        }
        // Everything left alone is within its ceilings (or cannot be acted on).
        for (const Position& p : s.positions) {
            // legs was filled through legKey and is searched here with key(), so the two must give
            // the same text for a leg.
            if (s.instruments.count(p.symbol) != 0 && legs.count(p.key()) == 0) {
                EXPECT_FALSE(oracle.legInBreach(p)) << "a leg over a ceiling is left: " << p.key();
            }
        }
        for (const OpenOrder& o : s.orders) {
            const auto view = oracle.viewOf(o);
            if (s.instruments.count(o.symbol) != 0 && orders.count(o.orderId) == 0 && view) {
                EXPECT_TRUE(oracle.fits(*view, o.qty, true))
                    << "an order over a ceiling is left: " << o.orderId;
            }
        }

        reductions += countOf(actions, true);
        orderActions += countOf(actions, false);

        // Amended orders fit; cancelled ones are gone. The positions' part is unchanged.
        const auto afterOrders = engine.decide(withOrderActionsApplied(s, actions)).actions;
        EXPECT_EQ(countOf(afterOrders, false), 0U);
        EXPECT_EQ(countOf(afterOrders, true), countOf(actions, true));

        // Reduced positions (and the entries that were cut back) are within their ceilings.
        EngineSnapshot reduced = withReductionsApplied(s, actions);
        // Orders are dropped because a cut changes what they do: a sell of 5 that only closed a
        // long of 5 would open a short of 2 once the long is down to 3.
        reduced.orders.clear();
        EXPECT_TRUE(engine.decide(reduced).actions.empty());

        // Pure: the same snapshot gives the same decision.
        EXPECT_EQ(engine.decide(s).actions, actions);
    }
    // The generated accounts exercise both halves of the engine.
    EXPECT_GT(reductions, 10U);
    EXPECT_GT(orderActions, 10U);
}

// Each seed runs as a test of its own, which makes 5 x 60 = 300 accounts, and a failure names the
// seed and round to repeat.
INSTANTIATE_TEST_SUITE_P(Seeds, LimitEngineProperties,
                         ::testing::Values(1U, 7U, 42U, 2024U, 90210U));

}  // namespace
