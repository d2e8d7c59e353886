// Properties of the limit engine over many generated accounts: whatever it decides, carrying
// the decision out leaves nothing over a ceiling, quantities fit the contract's rules and
// nothing is acted on twice.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>
#include <set>
#include <string>
#include <variant>
#include <vector>

#include "domain/decimal/decimal.h"
#include "domain/engine/limit_engine.h"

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

Decimal d(const char* s) {
    return Decimal::fromString(s);
}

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

class Generator {
public:
    explicit Generator(unsigned seed) : _rng(seed) {}

    EngineSnapshot account() {
        EngineSnapshot s;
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
            const bool hedge = pick(3) == 0;
            std::vector<int> legs;
            if (hedge) {
                legs = {1, 2};
            } else {
                legs = {0};
            }
            for (int idx : legs) {
                if (pick(3) == 0) {
                    continue;
                }
                const PositionSide side =
                    idx == 1   ? PositionSide::long_
                    : idx == 2 ? PositionSide::short_
                               : (pick(2) == 0 ? PositionSide::long_ : PositionSide::short_);
                const Decimal size = unit * Decimal(1 + pick(pick(4) == 0 ? 12 : 3000));
                const Decimal mark = priceNear(c);
                Position p{.symbol = c.symbol,
                           .side = side,
                           .size = size,
                           .avgPrice = priceNear(c),
                           .markPrice = mark,
                           .notional = size * mark,
                           .positionIdx = idx};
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
                if (pick(3) == 0) {
                    o.filled = unit * Decimal(pick(500));
                }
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
        std::shuffle(s.positions.begin(), s.positions.end(), _rng);
        std::shuffle(s.orders.begin(), s.orders.end(), _rng);
        return s;
    }

private:
    int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(_rng); }
    static Decimal unitOf(const Contract& c) {
        const Decimal step = d(c.step);
        return step.isPositive() ? step : d("0.37");
    }
    // Within +-20 % of the contract's price level, to four decimals.
    Decimal priceNear(const Contract& c) {
        return Decimal(c.price) * Decimal(8000 + pick(4001)) / Decimal(10000);
    }

    std::mt19937 _rng;
};

// The amount that follows `marker` in an engine text, e.g. "1 000.00 $" after " до ".
Decimal moneyAfter(const std::string& text, const std::string& marker) {
    const size_t at = text.find(marker);
    if (at == std::string::npos) {
        ADD_FAILURE() << "no '" << marker << "' in: " << text;
        return Decimal();
    }
    const size_t start = at + marker.size();
    std::string digits = text.substr(start, text.find(" $", start) - start);
    std::erase(digits, ' ');
    return d(digits.c_str());
}

// What an amended order may still add, read from its own explanation: the entry ceiling,
// or the room left under the position ceiling.
Decimal allowanceIn(const std::string& message) {
    if (message.find(" поднимет позицию до ") != std::string::npos) {
        const Decimal entry = moneyAfter(message, " на ");
        const Decimal resulting = moneyAfter(message, " поднимет позицию до ");
        return moneyAfter(message, " при лимите объёма ") - (resulting - entry);
    }
    if (message.find(" откроет позицию сверх лимита объёма ") != std::string::npos) {
        return moneyAfter(message, " откроет позицию сверх лимита объёма ");
    }
    return moneyAfter(message, " больше лимита входа ");
}

bool isMultipleOf(const Decimal& q, const Decimal& step) {
    return !step.isPositive() || Decimal::floorQuotient(q, step) * step == q;
}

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
                p.notional = p.size * p.markPrice;
            }
        }
        auto inc = s.increases.find(kestrand::legKey(r->symbol, r->positionIdx));
        if (inc != s.increases.end()) {
            inc->second.qty = std::max(Decimal(), inc->second.qty - r->qty);
        }
    }
    std::erase_if(s.positions, [](const Position& p) { return !p.size.isPositive(); });
    return s;
}

size_t countOf(const std::vector<EnforcementAction>& actions, bool reductions) {
    return static_cast<size_t>(
        std::count_if(actions.begin(), actions.end(), [&](const EnforcementAction& a) {
            return std::holds_alternative<ReducePositionAction>(a) == reductions;
        }));
}

class LimitEngineProperties : public ::testing::TestWithParam<unsigned> {};

TEST_P(LimitEngineProperties, CarryingOutTheDecisionLeavesNothingOverACeiling) {
    const LimitEngine engine(d("0.005"));
    Generator gen(GetParam());
    size_t reductions = 0;
    size_t orderActions = 0;
    for (int round = 0; round < 60; ++round) {
        const EngineSnapshot s = gen.account();
        const auto actions = engine.decide(s).actions;
        SCOPED_TRACE("seed " + std::to_string(GetParam()) + " round " + std::to_string(round));

        std::set<std::string> legs;
        std::set<std::string> orders;
        bool orderSeen = false;
        size_t lastOrderPos = 0;
        size_t lastLegPos = 0;
        for (const auto& a : actions) {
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
                EXPECT_EQ(r->side, p->side == PositionSide::long_ ? "Buy" : "Sell");
                EXPECT_TRUE(r->qty.isPositive());
                EXPECT_LE(r->qty, p->size);
                if (r->qty != p->size) {
                    EXPECT_TRUE(isMultipleOf(r->qty, rules.qtyStep)) << r->qty;
                    EXPECT_GE(r->qty, rules.minOrderQty);
                    EXPECT_GE(p->size - r->qty, rules.minOrderQty)
                        << "a remainder below the lot is closed";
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
                if (const auto* m = std::get_if<AmendOrderAction>(&a)) {
                    EXPECT_LT(m->newQty, o->qty);
                    EXPECT_GT(m->newQty, o->filled);
                    EXPECT_GE(m->newQty, rules.minOrderQty);
                    EXPECT_TRUE(isMultipleOf(m->newQty, rules.qtyStep)) << m->newQty;
                    // The amounts in the text are rounded to cents, hence the cent of slack.
                    EXPECT_LE(moneyAfter(m->message, "уменьшаю ордер до "),
                              allowanceIn(m->message) + d("0.01"))
                        << m->message;
                }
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
        reduced.orders.clear();
        EXPECT_TRUE(engine.decide(reduced).actions.empty());

        // Pure: the same snapshot gives the same decision.
        EXPECT_EQ(engine.decide(s).actions, actions);
    }
    // The generated accounts exercise both halves of the engine.
    EXPECT_GT(reductions, 10U);
    EXPECT_GT(orderActions, 10U);
}

INSTANTIATE_TEST_SUITE_P(Seeds, LimitEngineProperties,
                         ::testing::Values(1U, 7U, 42U, 2024U, 90210U));

}  // namespace
