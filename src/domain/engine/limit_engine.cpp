#include "domain/engine/limit_engine.h"

#include <cstddef>
#include <functional>
#include <optional>
#include <string_view>
#include <unordered_set>
#include <utility>

#include "domain/engine/engine_format.h"

namespace kestrand {

namespace {

constexpr int kTolerancePlaces = 18;

// Exact when the quotient has a finite expansion, otherwise truncated to 18 places.
// Every caller has checked that the divisor is above zero.
Decimal div(const Decimal& a, const Decimal& b) {
    return a / b;
}

// The exchange's value when it gave one, else the best price we know times the size.
Decimal positionNotional(const Position& p) {
    if (p.notional.isPositive()) {
        return p.notional;
    }
    if (p.markPrice.isPositive()) {
        return p.size * p.markPrice;
    }
    if (p.avgPrice.isPositive()) {
        return p.size * p.avgPrice;
    }
    return Decimal();
}

// The account's positions looked up by symbol and by leg, built once per decision so
// that the cost of checking one order does not grow with the number of positions.
// Everywhere the first position in snapshot order wins.
class PositionIndex {
public:
    struct BySymbol {
        const Position* firstLong = nullptr;
        const Position* firstShort = nullptr;
        const Position* first = nullptr;
    };

    explicit PositionIndex(const std::vector<Position>& positions) {
        symbols_.reserve(positions.size());
        legs_.reserve(positions.size());
        for (const Position& p : positions) {
            BySymbol& s = symbols_[p.symbol];
            if (s.first == nullptr) {
                s.first = &p;
            }
            const Position*& sided = p.side == PositionSide::long_ ? s.firstLong : s.firstShort;
            if (sided == nullptr) {
                sided = &p;
            }
            legs_.try_emplace(Leg{p.symbol, p.positionIdx}, &p);
        }
    }

    const BySymbol* symbol(std::string_view symbol) const {
        const auto it = symbols_.find(symbol);
        return it == symbols_.end() ? nullptr : &it->second;
    }

    const Position* leg(std::string_view symbol, int positionIdx) const {
        const auto it = legs_.find(Leg{symbol, positionIdx});
        return it == legs_.end() ? nullptr : it->second;
    }

private:
    struct Leg {
        std::string_view symbol;
        int positionIdx;
        bool operator==(const Leg&) const = default;
    };
    struct LegHash {
        size_t operator()(const Leg& l) const noexcept {
            return std::hash<std::string_view>{}(l.symbol) * 31U + std::hash<int>{}(l.positionIdx);
        }
    };

    // Views into the snapshot, which outlives the index.
    std::unordered_map<std::string_view, BySymbol> symbols_;
    std::unordered_map<Leg, const Position*, LegHash> legs_;
};

// What an order would enlarge: the current value of that position, and the size of an
// opposite one-way position that the order closes first.
struct Exposure {
    Decimal current;
    Decimal absorbed;
};

// None when the order can only reduce a position.
std::optional<Exposure> exposureOf(const OpenOrder& order, const PositionIndex& index) {
    const bool isBuy = order.isBuy();
    if (order.positionIdx != 0) {
        // Hedge mode: leg 1 is the long leg, every other leg counts as short.
        const bool reduces = order.positionIdx == 1 ? !isBuy : isBuy;
        if (reduces) {
            return std::nullopt;
        }
        const Position* leg = index.leg(order.symbol, order.positionIdx);
        return Exposure{leg != nullptr ? positionNotional(*leg) : Decimal(), Decimal()};
    }
    const PositionIndex::BySymbol* s = index.symbol(order.symbol);
    if (s == nullptr) {
        return Exposure{};
    }
    const Position* same = isBuy ? s->firstLong : s->firstShort;
    const Position* opposite = isBuy ? s->firstShort : s->firstLong;
    if ((same != nullptr && same->positionIdx != 0) ||
        (opposite != nullptr && opposite->positionIdx != 0)) {
        return Exposure{same != nullptr ? positionNotional(*same) : Decimal(), Decimal()};
    }
    if (same != nullptr) {
        return Exposure{positionNotional(*same), Decimal()};
    }
    if (opposite == nullptr) {
        return Exposure{};
    }
    if (order.qty <= opposite->size) {
        return std::nullopt;  // only closes the opposite position
    }
    return Exposure{Decimal(), opposite->size};
}

// The position whose prices stand in for an order without a price of its own.
const Position* positionFor(const OpenOrder& order, const PositionIndex& index) {
    if (order.positionIdx != 0) {
        if (const Position* leg = index.leg(order.symbol, order.positionIdx)) {
            return leg;
        }
    }
    const PositionIndex::BySymbol* s = index.symbol(order.symbol);
    if (s == nullptr) {
        return nullptr;
    }
    const Position* same = order.isBuy() ? s->firstLong : s->firstShort;
    return same != nullptr ? same : s->first;
}

std::optional<Decimal> orderPrice(const OpenOrder& order, const PositionIndex& index) {
    const bool hasPrice = order.price && order.price->isPositive();
    if (order.type != OrderType::market && hasPrice) {
        return order.price;
    }
    if (order.triggerPrice && order.triggerPrice->isPositive()) {
        return order.triggerPrice;
    }
    if (const Position* p = positionFor(order, index)) {
        if (p->markPrice.isPositive()) {
            return p->markPrice;
        }
        if (p->avgPrice.isPositive()) {
            return p->avgPrice;
        }
    }
    if (hasPrice) {
        return order.price;  // a market order that carries a price
    }
    return std::nullopt;
}

// A ceiling in force and the value above which it counts as breached.
struct Ceiling {
    Decimal limit;
    Decimal bound;
};

struct Ceilings {
    std::optional<Ceiling> entry;
    std::optional<Ceiling> position;
};

std::string orderHead(const std::string& symbol, const std::string& entryText) {
    return "Ордер " + symbol + " на " + entryText;
}

void checkOrders(const EngineSnapshot& snapshot, const Ceilings& c, const PositionIndex& index,
                 std::vector<EnforcementAction>& actions) {
    const std::optional<Ceiling>& entryCeiling = c.entry;
    const std::optional<Ceiling>& positionCeiling = c.position;
    const bool shrink = snapshot.limits.entryPolicy == EntryViolationPolicy::shrink;
    std::unordered_set<std::string_view> seen;
    seen.reserve(snapshot.orders.size());
    for (const OpenOrder& order : snapshot.orders) {
        // A repeated order id is one order: it is judged once, on its first entry.
        if (!seen.insert(order.orderId).second) {
            continue;
        }
        if (order.reduceOnly) {
            continue;
        }
        const Decimal open = order.qty - order.filled;
        if (!order.qty.isPositive() || !open.isPositive()) {
            continue;
        }
        const std::optional<Exposure> exposure = exposureOf(order, index);
        if (!exposure) {
            continue;
        }
        const std::optional<Decimal> price = orderPrice(order, index);
        if (!price || !price->isPositive()) {
            continue;
        }
        const Decimal increase = order.qty - exposure->absorbed;
        if (!increase.isPositive()) {
            continue;
        }
        const Decimal entryValue = increase * *price;
        const Decimal resulting = exposure->current + entryValue;
        const bool entryBreach = entryCeiling && entryValue > entryCeiling->bound;
        const bool positionBreach = positionCeiling && resulting > positionCeiling->bound;
        if (!entryBreach && !positionBreach) {
            continue;
        }
        const auto instrument = snapshot.instruments.find(order.symbol);
        if (instrument == snapshot.instruments.end()) {
            continue;
        }
        const Decimal& step = instrument->second.qtyStep;
        const Decimal& minQty = instrument->second.minOrderQty;

        const std::string entryText = formatMoney(entryValue);
        std::optional<Decimal> allowed;
        std::string head;
        if (entryBreach) {
            allowed = entryCeiling->limit;
            head = orderHead(order.symbol, entryText) + " больше лимита входа " +
                   formatMoney(entryCeiling->limit) + " — ";
        }
        if (positionBreach) {
            const Decimal room = positionCeiling->limit - exposure->current;
            // The tighter allowance wins; on a tie the entry ceiling explains.
            if (!allowed || room < *allowed) {
                allowed = room;
                if (exposure->current.isPositive()) {
                    head = orderHead(order.symbol, entryText) + " поднимет позицию до " +
                           formatMoney(resulting) + " при лимите объёма " +
                           formatMoney(positionCeiling->limit) + " — ";
                } else {
                    head = orderHead(order.symbol, entryText) +
                           " откроет позицию сверх лимита объёма " +
                           formatMoney(positionCeiling->limit) + " — ";
                }
            }
        }

        Decimal allowedQty;
        if (allowed->isPositive()) {
            allowedQty = div(*allowed, *price);
            if (step.isPositive()) {
                allowedQty = Decimal::floorQuotient(allowedQty, step) * step;
            }
        }
        const Decimal newQty = exposure->absorbed + (shrink ? allowedQty : Decimal());
        const auto qtyText = [&](const Decimal& q) {
            return formatQtyWithAsset(q, order.symbol, step);
        };

        if (newQty < minQty) {
            std::string text = shrink
                                   ? head + "разрешённый размер меньше минимального лота " +
                                         qtyText(minQty) + ", снимаю ордер (" + qtyText(open) + ")"
                                   : head + "снимаю ордер (" + qtyText(open) + ")";
            actions.emplace_back(CancelOrderAction{order.symbol, std::move(text), order.orderId});
        } else if (newQty <= order.filled) {
            std::string text = head + "уже исполнено " + qtyText(order.filled) +
                               ", уменьшить нельзя, снимаю неисполненный остаток (" +
                               qtyText(open) + ")";
            actions.emplace_back(CancelOrderAction{order.symbol, std::move(text), order.orderId});
        } else if (newQty < order.qty) {
            std::string text = head + "уменьшаю ордер до " +
                               formatMoney((newQty - exposure->absorbed) * *price) + " (" +
                               qtyText(newQty) + " вместо " + qtyText(order.qty) + ")";
            actions.emplace_back(
                AmendOrderAction{order.symbol, std::move(text), order.orderId, newQty});
        }
    }
}

// The leg's recent burst of increase, when it has a quantity and a price.
const LegIncrease* recentIncrease(const EngineSnapshot& snapshot, const Position& position) {
    const auto it = snapshot.increases.find(legKey(position.symbol, position.positionIdx));
    if (it == snapshot.increases.end()) {
        return nullptr;
    }
    const LegIncrease& inc = it->second;
    return inc.qty.isPositive() && inc.price.isPositive() ? &inc : nullptr;
}

void checkPositions(const EngineSnapshot& snapshot, const Ceilings& c,
                    std::vector<EnforcementAction>& actions) {
    const std::optional<Ceiling>& entryCeiling = c.entry;
    const std::optional<Ceiling>& positionCeiling = c.position;
    std::unordered_set<std::string> seen;
    seen.reserve(snapshot.positions.size());
    for (const Position& position : snapshot.positions) {
        // One action at most per leg, also when the list repeats a leg.
        if (!seen.insert(legKey(position.symbol, position.positionIdx)).second) {
            continue;
        }
        if (!position.size.isPositive()) {
            continue;
        }
        const Decimal notional = positionNotional(position);
        if (!notional.isPositive()) {
            continue;
        }
        std::optional<Decimal> cutByPosition;
        if (positionCeiling && notional > positionCeiling->bound) {
            cutByPosition = div(position.size * (notional - positionCeiling->limit), notional);
        }
        std::optional<Decimal> cutByEntry;
        Decimal entryValue;
        if (entryCeiling) {
            if (const LegIncrease* inc = recentIncrease(snapshot, position)) {
                entryValue = inc->notional();
                if (entryValue > entryCeiling->bound) {
                    cutByEntry = div(inc->qty * (entryValue - entryCeiling->limit), entryValue);
                    if (*cutByEntry > position.size) {
                        cutByEntry = position.size;
                    }
                }
            }
        }
        if (!cutByPosition && !cutByEntry) {
            continue;
        }

        const auto posHead = [&](const std::string& note) {
            return "Позиция " + position.symbol + " " + formatMoney(notional) +
                   " больше лимита объёма " + formatMoney(positionCeiling->limit) + note + " — ";
        };
        const auto entryHead = [&](const std::string& note) {
            return "Вход по " + position.symbol + " " + formatMoney(entryValue) +
                   " больше лимита входа " + formatMoney(entryCeiling->limit) + note +
                   " — рыночный ордер перехватить не успели, ";
        };
        Decimal qty;
        std::string head;
        if (cutByPosition && !cutByEntry) {
            qty = *cutByPosition;
            head = posHead("");
        } else if (cutByEntry && !cutByPosition) {
            qty = *cutByEntry;
            head = entryHead("");
        } else if (*cutByEntry <= *cutByPosition) {
            // The larger cut wins; on a tie the position ceiling leads the text.
            qty = *cutByPosition;
            head = posHead(" (вход тоже больше лимита входа " + formatMoney(entryCeiling->limit) +
                           ")");
        } else {
            qty = *cutByEntry;
            head = entryHead(" (позиция тоже больше лимита объёма " +
                             formatMoney(positionCeiling->limit) + ")");
        }

        // Without the contract's rules the exchange would reject the order.
        const auto instrument = snapshot.instruments.find(position.symbol);
        if (instrument == snapshot.instruments.end()) {
            continue;
        }
        const Decimal& step = instrument->second.qtyStep;
        const Decimal& minQty = instrument->second.minOrderQty;
        if (step.isPositive()) {
            qty = Decimal::ceilQuotient(qty, step) * step;
        }
        bool raisedToMinimum = false;
        if (qty < minQty) {
            qty = minQty;
            raisedToMinimum = true;
        }
        const Decimal rest = position.size - qty;
        const bool wholePosition = !rest.isPositive() || rest < minQty;
        if (wholePosition) {
            qty = position.size;
        }
        if (!qty.isPositive()) {
            continue;
        }
        const Decimal cutValue = qty * div(notional, position.size);
        const auto qtyText = [&](const Decimal& q) {
            return formatQtyWithAsset(q, position.symbol, step);
        };

        std::string text;
        if (wholePosition) {
            text = head + "остаток был бы меньше минимального лота " + qtyText(minQty) +
                   ", закрываю позицию целиком на " + formatMoney(cutValue) + " (" + qtyText(qty) +
                   ")";
        } else {
            text = head + "сокращаю на " + formatMoney(cutValue) + " (" + qtyText(qty) +
                   (raisedToMinimum ? ", минимальный лот" : "") + ")";
        }
        actions.emplace_back(ReducePositionAction{
            position.symbol, std::move(text), qty,
            position.side == PositionSide::long_ ? "Buy" : "Sell", position.positionIdx});
    }
}

}  // namespace

LimitEngine::LimitEngine(Decimal tolerance) : tolerance_(std::move(tolerance)) {}

Decimal LimitEngine::withTolerance(const Decimal& limit) const {
    return (limit * (Decimal(1) + tolerance_)).round(kTolerancePlaces);
}

EngineDecision LimitEngine::evaluate(const EngineSnapshot& snapshot) const {
    return decide(snapshot);
}

EngineDecision LimitEngine::decide(const EngineSnapshot& snapshot) const {
    EngineDecision decision;
    const RiskLimits& limits = snapshot.limits;
    if (!limits.enabled || (!limits.hasPositionLimit() && !limits.hasEntryLimit())) {
        return decision;
    }
    Ceilings ceilings;
    if (limits.hasEntryLimit()) {
        ceilings.entry = Ceiling{*limits.maxEntryValue, withTolerance(*limits.maxEntryValue)};
    }
    if (limits.hasPositionLimit()) {
        ceilings.position =
            Ceiling{*limits.maxPositionValue, withTolerance(*limits.maxPositionValue)};
    }
    checkPositions(snapshot, ceilings, decision.actions);
    const PositionIndex index(snapshot.positions);
    checkOrders(snapshot, ceilings, index, decision.actions);
    return decision;
}

}  // namespace kestrand
