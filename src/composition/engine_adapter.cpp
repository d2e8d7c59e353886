/*
 * Translates an account snapshot into the limit engine's input and returns the actions the engine
 * decides on. It collects the symbols held or ordered, looks up their instruments, copies the
 * position increases, moves the rest over and then runs the engine once. The snapshot is taken by
 * value, so it lives in the coroutine's frame while the lookups are awaited.
 */
#include "composition/engine_adapter.h"

#include <optional>
#include <string>
#include <unordered_set>
#include <utility>

namespace kestrand {
namespace {

// Symbols of the positions in order, then those of the orders not yet seen.
std::vector<std::string> symbolsOf(const AccountSnapshot& snapshot) {
    std::vector<std::string> symbols;
    std::unordered_set<std::string> seen;
    const auto note = [&](const std::string& symbol) {
        // insert reports true only for a symbol's first appearance, so a symbol with both a
        // position and orders is looked up once.
        if (seen.insert(symbol).second) {
            symbols.push_back(symbol);
        }
    };
    for (const Position& p : snapshot.positions) {
        note(p.symbol);
    }
    for (const OpenOrder& o : snapshot.orders) {
        note(o.symbol);
    }
    return symbols;
}

}  // namespace

LimitEngineAdapter::LimitEngineAdapter(LimitEngine engine) : _engine(std::move(engine)) {}

QCoro::Task<std::vector<EnforcementAction>> LimitEngineAdapter::evaluate(AccountSnapshot snapshot) {
    EngineSnapshot input;
    // Without a lookup function the instruments stay empty and the engine still runs.
    if (snapshot.instrumentInfo) {
        for (const std::string& symbol : symbolsOf(snapshot)) {
            // Starts empty for each symbol, so one symbol's rules can never be stored under
            // another.
            std::optional<Instrument> instrument;
            try {
                instrument = co_await snapshot.instrumentInfo(QString::fromStdString(symbol));
            } catch (...) {
                // A failed lookup only means this symbol's rules are unknown this time.
                continue;
            }
            if (instrument) {
                input.instruments.insert_or_assign(symbol, std::move(*instrument));
            }
        }
    }
    // No structured binding here: clang-tidy 16's optional-access analysis crashes on one.
    for (const auto& entry : snapshot.increases) {
        const auto& increase = entry.second;
        input.increases.insert_or_assign(entry.first,
                                         LegIncrease{.symbol = increase.symbol,
                                                     .positionIdx = increase.positionIdx,
                                                     .qty = increase.qty,
                                                     .price = increase.price,
                                                     .since = increase.since});
    }
    input.limits = std::move(snapshot.limits);
    input.lockedOut = snapshot.lockedOut;
    // Positions and orders may be moved out only now, after symbolsOf has read them.
    input.positions = std::move(snapshot.positions);
    input.orders = std::move(snapshot.orders);
    // The engine itself runs without suspending; only its actions leave the adapter.
    co_return _engine.evaluate(input).actions;
}

}  // namespace kestrand
