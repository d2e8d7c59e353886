// The limit engine's decision on accounts of growing size. The heavy account should decide
// well under a millisecond, and ten times the positions and orders should cost about ten
// times as much (the lookups go through an index, not a scan per order).

#include <benchmark/benchmark.h>

#include <string>
#include <variant>

#include "domain/decimal/decimal.h"
#include "domain/engine/limit_engine.h"

namespace {

using kestrand::Decimal;
using kestrand::EngineSnapshot;
using kestrand::Instrument;
using kestrand::LegIncrease;
using kestrand::LimitEngine;
using kestrand::OpenOrder;
using kestrand::OrderType;
using kestrand::Position;
using kestrand::PositionSide;

Decimal d(const char* s) {
    return Decimal::fromString(s);
}

// One position per contract, every fourth over the position ceiling and every eighth with a
// recent entry over the entry ceiling; `ordersPerPosition` orders per contract, most of them
// too large (shrunk or cancelled), the rest reducing or small.
EngineSnapshot account(int positions, int ordersPerPosition) {
    EngineSnapshot s;
    s.limits.maxPositionValue = d("20000");
    s.limits.maxEntryValue = d("5000");
    s.positions.reserve(static_cast<size_t>(positions));
    s.orders.reserve(static_cast<size_t>(positions * ordersPerPosition));
    const Decimal step = d("0.001");
    for (int i = 0; i < positions; ++i) {
        const std::string symbol = "C" + std::to_string(i) + "USDT";
        s.instruments[symbol] = Instrument{symbol, step, d("0.001"), d("0.01")};
        const bool isLong = i % 2 == 0;
        const Decimal mark = Decimal(1000 + i % 97) + d("0.25");
        // Worth about 18 000, close to the 20 000 ceiling; every fourth about 26 000, over it.
        const Decimal size = (i % 4 == 0 ? Decimal(26) : Decimal(18)) + Decimal(i % 7) * step;
        s.positions.push_back(Position{.symbol = symbol,
                                       .side = isLong ? PositionSide::long_ : PositionSide::short_,
                                       .size = size,
                                       .avgPrice = mark - Decimal(3),
                                       .markPrice = mark,
                                       .notional = size * mark,
                                       .leverage = Decimal(5),
                                       .positionIdx = 0});
        if (i % 8 == 1) {
            LegIncrease inc{symbol, 0, Decimal(7), mark, {}};
            s.increases[inc.key()] = inc;
        }
        for (int k = 0; k < ordersPerPosition; ++k) {
            const bool increasing = k % 5 != 4;  // every fifth order closes part of the position
            OpenOrder o{.orderId = symbol + "-" + std::to_string(k),
                        .symbol = symbol,
                        .side = (isLong == increasing) ? "Buy" : "Sell",
                        .qty = Decimal(3 + k) + Decimal(k) * step,
                        .filled = k % 3 == 0 ? Decimal(1) : Decimal(),
                        .price = mark + Decimal(k),
                        .type = OrderType::limit,
                        .positionIdx = 0};
            if (k % 5 == 3) {  // a stop entry priced by its trigger
                o.type = OrderType::conditional;
                o.price.reset();
                o.triggerPrice = mark + Decimal(10);
            }
            s.orders.push_back(std::move(o));
        }
    }
    return s;
}

void decide(benchmark::State& state) {
    const EngineSnapshot s =
        account(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    const LimitEngine engine(d("0.005"));
    size_t actions = 0;
    size_t orderActions = 0;
    for (auto _ : state) {
        auto decision = engine.decide(s);
        actions = decision.actions.size();
        benchmark::DoNotOptimize(decision);
    }
    for (const auto& a : engine.decide(s).actions) {
        orderActions += std::holds_alternative<kestrand::ReducePositionAction>(a) ? 0 : 1;
    }
    state.counters["positions"] = static_cast<double>(s.positions.size());
    state.counters["orders"] = static_cast<double>(s.orders.size());
    state.counters["actions"] = static_cast<double>(actions);
    state.counters["ordersActedOn"] = static_cast<double>(orderActions);
}

}  // namespace

// Light (10 positions, 50 orders), heavy (200, 1 000) and ten times heavy (2 000, 10 000).
BENCHMARK(decide)->Args({10, 5})->Args({200, 5})->Args({2000, 5})->Unit(benchmark::kMicrosecond);
