#include "domain/engine/limit_engine.h"

#include <bit>
#include <cstddef>
#include <functional>
#include <optional>
#include <string_view>
#include <utility>

#include "domain/engine/engine_format.h"
#include "domain/engine/small_decimal.h"

namespace kestrand {

namespace {

constexpr int kTolerancePlaces = 18;
// Steps with more places than this would not survive the 18-place quotient unchanged.
constexpr int kMaxExactStepPlaces = 18;

// Comparisons, sums and differences go through the word-sized fast paths.
bool less(const Decimal& a, const Decimal& b) {
    return detail::compare(a, b) < 0;
}
bool greater(const Decimal& a, const Decimal& b) {
    return detail::compare(a, b) > 0;
}
Decimal plus(const Decimal& a, const Decimal& b) {
    return detail::add(a, b);
}
Decimal minus(const Decimal& a, const Decimal& b) {
    return detail::subtract(a, b);
}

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

// The account's positions looked up by symbol and by leg, with each position's notional,
// built once per decision so that checking one order costs the same however many
// positions the account has. Everywhere the first position in snapshot order wins.
class PositionIndex {
public:
    struct BySymbol {
        const Position* firstLong = nullptr;
        const Position* firstShort = nullptr;
        const Position* first = nullptr;
    };

    explicit PositionIndex(const std::vector<Position>& positions) : _positions(positions) {
        _notionals.reserve(positions.size());
        _symbols.reserve(positions.size());
        _legs.reserve(positions.size());
        for (const Position& p : positions) {
            _notionals.push_back(positionNotional(p));
            BySymbol& s = _symbols[p.symbol];
            if (s.first == nullptr) {
                s.first = &p;
            }
            const Position*& sided = p.side == PositionSide::long_ ? s.firstLong : s.firstShort;
            if (sided == nullptr) {
                sided = &p;
            }
            _legs.try_emplace(Leg{p.symbol, p.positionIdx}, &p);
        }
    }

    const BySymbol* symbol(std::string_view symbol) const {
        const auto it = _symbols.find(symbol);
        return it == _symbols.end() ? nullptr : &it->second;
    }

    const Position* leg(std::string_view symbol, int positionIdx) const {
        const auto it = _legs.find(Leg{symbol, positionIdx});
        return it == _legs.end() ? nullptr : it->second;
    }

    // `p` is one of the indexed positions.
    const Decimal& notionalOf(const Position& p) const {
        return _notionals[static_cast<size_t>(&p - _positions.data())];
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
    const std::vector<Position>& _positions;
    std::vector<Decimal> _notionals;
    std::unordered_map<std::string_view, BySymbol> _symbols;
    std::unordered_map<Leg, const Position*, LegHash> _legs;
};

// Which order ids have been met, in one allocation. An order list repeats no id unless the
// data is bad, so this only has to be cheap.
class SeenIds {
public:
    explicit SeenIds(size_t expected) : _slots(std::bit_ceil(expected * 2 + 1)) {}

    // True the first time `id` is offered. `id` must outlive this set.
    bool firstTime(const std::string& id) {
        const size_t mask = _slots.size() - 1;
        for (size_t i = std::hash<std::string_view>{}(id)&mask;; i = (i + 1) & mask) {
            if (_slots[i] == nullptr) {
                _slots[i] = &id;
                return true;
            }
            if (*_slots[i] == id) {
                return false;
            }
        }
    }

private:
    std::vector<const std::string*> _slots;  // at most half full
};

// What an order would enlarge: the current value of that position, and the size of an
// opposite one-way position that the order closes first. Null stands for zero.
struct Exposure {
    const Decimal* current = nullptr;
    const Decimal* absorbed = nullptr;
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
        return Exposure{leg != nullptr ? &index.notionalOf(*leg) : nullptr, nullptr};
    }
    const PositionIndex::BySymbol* s = index.symbol(order.symbol);
    if (s == nullptr) {
        return Exposure{};
    }
    const Position* same = isBuy ? s->firstLong : s->firstShort;
    const Position* opposite = isBuy ? s->firstShort : s->firstLong;
    if ((same != nullptr && same->positionIdx != 0) ||
        (opposite != nullptr && opposite->positionIdx != 0)) {
        return Exposure{same != nullptr ? &index.notionalOf(*same) : nullptr, nullptr};
    }
    if (same != nullptr) {
        return Exposure{&index.notionalOf(*same), nullptr};
    }
    if (opposite == nullptr) {
        return Exposure{};
    }
    if (!greater(order.qty, opposite->size)) {
        return std::nullopt;  // only closes the opposite position
    }
    return Exposure{nullptr, &opposite->size};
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

// Null when the order has no usable price.
const Decimal* orderPrice(const OpenOrder& order, const PositionIndex& index) {
    const bool hasPrice = order.price && order.price->isPositive();
    if (order.type != OrderType::market && hasPrice) {
        return &*order.price;
    }
    if (order.triggerPrice && order.triggerPrice->isPositive()) {
        return &*order.triggerPrice;
    }
    if (const Position* p = positionFor(order, index)) {
        if (p->markPrice.isPositive()) {
            return &p->markPrice;
        }
        if (p->avgPrice.isPositive()) {
            return &p->avgPrice;
        }
    }
    if (hasPrice) {
        return &*order.price;  // a market order that carries a price
    }
    return nullptr;
}

// Pieces of an explanation, written straight onto its end (no temporaries per piece).
constexpr size_t kMessageCapacity = 256;

struct Money {
    const Decimal& value;
};
struct Qty {
    const Decimal& value;
    const Decimal& step;
    std::string_view asset;
};

void put(std::string& out, std::string_view text) {
    out += text;
}
void put(std::string& out, const Money& money) {
    detail::appendMoney(out, money.value);
}
void put(std::string& out, const Qty& qty) {
    detail::appendQty(out, qty.value, qty.step);
    out += ' ';
    out += qty.asset;
}

template <typename... Pieces>
void append(std::string& out, const Pieces&... pieces) {
    (put(out, pieces), ...);
}

// The arguments of an explanation clause, written from the same values as the sentence:
// amounts with the sentence's rounding, quantities with its step decimals, both ungrouped.
std::string moneyArg(const Decimal& value) {
    return value.round(2).toFixed(2);
}
std::string qtyArg(const Decimal& quantity, const Decimal& step) {
    std::string out;
    detail::appendQty(out, quantity, step);
    return out;
}

// A ceiling in force, the value above which it counts as breached, and its text.
struct Ceiling {
    Decimal limit;
    Decimal bound;
    std::string text;
};

struct Ceilings {
    std::optional<Ceiling> entry;
    std::optional<Ceiling> position;
};

// A sentence names a ceiling only when that ceiling caused it; an empty text never reaches
// one, but reading it can never fault.
const std::string& ceilingText(const std::optional<Ceiling>& ceiling) {
    static const std::string none;
    return ceiling ? ceiling->text : none;
}
std::string ceilingArg(const std::optional<Ceiling>& ceiling) {
    return ceiling ? moneyArg(ceiling->limit) : std::string();
}

// The allowance in whole steps: floor(_div(allowed, price) / step) x step.
Decimal allowedQuantity(const Decimal& allowed, const Decimal& price, const Decimal& step) {
    if (!step.isPositive()) {
        return div(allowed, price);
    }
    if (step.scale() <= kMaxExactStepPlaces) {
        // One division instead of two, same result: a multiple of such a step below the
        // exact quotient is a multiple of 10^-18, so it is also below the truncated one.
        return detail::floorQuotient(allowed, price * step) * step;
    }
    return detail::floorQuotient(div(allowed, price), step) * step;
}

void checkOrders(const EngineSnapshot& snapshot, const Ceilings& c, const PositionIndex& index,
                 std::vector<EnforcementAction>& actions) {
    const std::optional<Ceiling>& entryCeiling = c.entry;
    const std::optional<Ceiling>& positionCeiling = c.position;
    const bool shrink = snapshot.limits.entryPolicy == EntryViolationPolicy::shrink;
    SeenIds seen(snapshot.orders.size());
    for (const OpenOrder& order : snapshot.orders) {
        // A repeated order id is one order: it is judged once, on its first entry.
        if (!seen.firstTime(order.orderId)) {
            continue;
        }
        if (order.reduceOnly) {
            continue;
        }
        if (!order.qty.isPositive() || !greater(order.qty, order.filled)) {
            continue;
        }
        const std::optional<Exposure> exposure = exposureOf(order, index);
        if (!exposure) {
            continue;
        }
        const Decimal* price = orderPrice(order, index);
        if (price == nullptr) {
            continue;
        }
        // Values are borrowed from the snapshot where possible; new ones are kept in the
        // optionals (even a default Decimal costs an allocation).
        std::optional<Decimal> increaseStore;
        const Decimal* increase = &order.qty;
        if (exposure->absorbed != nullptr) {
            increase = &increaseStore.emplace(minus(order.qty, *exposure->absorbed));
        }
        if (!increase->isPositive()) {
            continue;
        }
        const Decimal entryValue = *increase * *price;
        const bool entryBreach = entryCeiling && greater(entryValue, entryCeiling->bound);
        std::optional<Decimal> resultingStore;
        const Decimal* resulting = &entryValue;
        if (positionCeiling && exposure->current != nullptr) {
            resulting = &resultingStore.emplace(plus(*exposure->current, entryValue));
        }
        const bool positionBreach = positionCeiling && greater(*resulting, positionCeiling->bound);
        if (!entryBreach && !positionBreach) {
            continue;
        }
        const auto instrument = snapshot.instruments.find(order.symbol);
        if (instrument == snapshot.instruments.end()) {
            continue;
        }
        const Decimal& step = instrument->second.qtyStep;
        const Decimal& minQty = instrument->second.minOrderQty;

        // The tighter allowance wins; on a tie the entry ceiling explains.
        enum class Cause { entry, raisesPosition, opensPosition };
        Cause cause = Cause::entry;
        const Decimal* allowed = entryBreach ? &entryCeiling->limit : nullptr;
        std::optional<Decimal> roomStore;
        if (positionBreach) {
            const bool hasCurrent = exposure->current != nullptr && exposure->current->isPositive();
            const Decimal* room =
                hasCurrent ? &roomStore.emplace(minus(positionCeiling->limit, *exposure->current))
                           : &positionCeiling->limit;
            if (allowed == nullptr || less(*room, *allowed)) {
                allowed = room;
                cause = hasCurrent ? Cause::raisesPosition : Cause::opensPosition;
            }
        }

        // Nothing is allowed when the position is already at or over its ceiling.
        const Decimal allowedQty =
            allowed->isPositive() ? allowedQuantity(*allowed, *price, step) : Decimal();
        Decimal newQty =
            exposure->absorbed != nullptr
                ? (shrink ? plus(*exposure->absorbed, allowedQty) : *exposure->absorbed)
                : (shrink ? allowedQty : Decimal());
        enum class Outcome { cancelBelowLot, cancelFilled, amend };
        Outcome outcome;
        if (less(newQty, minQty)) {
            outcome = Outcome::cancelBelowLot;
        } else if (!greater(newQty, order.filled)) {
            outcome = Outcome::cancelFilled;
        } else if (less(newQty, order.qty)) {
            outcome = Outcome::amend;
        } else {
            continue;
        }

        std::string text;
        text.reserve(kMessageCapacity);
        Explanation explanation(2);
        ExplanationPart& found = explanation[0];
        ExplanationPart& done = explanation[1];
        append(text, "Ордер ", order.symbol, " на ", Money{entryValue});
        found.args = {{"symbol", order.symbol}, {"value", moneyArg(entryValue)}};
        switch (cause) {
            case Cause::entry:
                append(text, " больше лимита входа ", ceilingText(entryCeiling), " — ");
                found.id = "orderOverEntry";
                found.args.emplace_back("limit", ceilingArg(entryCeiling));
                break;
            case Cause::raisesPosition:
                append(text, " поднимет позицию до ", Money{*resulting}, " при лимите объёма ",
                       ceilingText(positionCeiling), " — ");
                found.id = "orderRaisesPosition";
                found.args.emplace_back("resulting", moneyArg(*resulting));
                found.args.emplace_back("limit", ceilingArg(positionCeiling));
                break;
            case Cause::opensPosition:
                append(text, " откроет позицию сверх лимита объёма ", ceilingText(positionCeiling),
                       " — ");
                found.id = "orderOpensPosition";
                found.args.emplace_back("limit", ceilingArg(positionCeiling));
                break;
        }
        const std::string asset = baseAsset(order.symbol);
        const auto qty = [&](const Decimal& q) { return Qty{q, step, asset}; };
        done.args = {{"asset", asset}};
        switch (outcome) {
            case Outcome::cancelBelowLot: {
                const Decimal open = minus(order.qty, order.filled);
                if (shrink) {
                    append(text, "разрешённый размер меньше минимального лота ", qty(minQty),
                           ", снимаю ордер (", qty(open), ")");
                    done.id = "cancelBelowMinLot";
                    done.args.emplace_back("minLot", qtyArg(minQty, step));
                } else {
                    append(text, "снимаю ордер (", qty(open), ")");
                    done.id = "cancelOrder";
                }
                done.args.emplace_back("open", qtyArg(open, step));
                actions.emplace_back(CancelOrderAction{order.symbol, std::move(text), order.orderId,
                                                       std::move(explanation)});
                break;
            }
            case Outcome::cancelFilled: {
                const Decimal open = minus(order.qty, order.filled);
                append(text, "уже исполнено ", qty(order.filled),
                       ", уменьшить нельзя, снимаю неисполненный остаток (", qty(open), ")");
                done.id = "cancelUnfilledRest";
                done.args.emplace_back("filled", qtyArg(order.filled, step));
                done.args.emplace_back("open", qtyArg(open, step));
                actions.emplace_back(CancelOrderAction{order.symbol, std::move(text), order.orderId,
                                                       std::move(explanation)});
                break;
            }
            case Outcome::amend: {
                // Valued is what the order still adds beyond the part that closes a position.
                const Decimal kept = shrink ? allowedQty * *price : Decimal();
                append(text, "уменьшаю ордер до ", Money{kept}, " (", qty(newQty), " вместо ",
                       qty(order.qty), ")");
                done.id = "shrinkOrder";
                done.args.emplace_back("value", moneyArg(kept));
                done.args.emplace_back("newQty", qtyArg(newQty, step));
                done.args.emplace_back("qty", qtyArg(order.qty, step));
                actions.emplace_back(AmendOrderAction{order.symbol, std::move(text), order.orderId,
                                                      std::move(newQty), std::move(explanation)});
                break;
            }
        }
    }
}

// While locked out every order that would open or enlarge a position goes: cancelled, or
// cut back to the part that closes an opposite one-way position. Orders that only reduce
// are never touched, and no price is needed to cancel.
void checkOrdersLocked(const EngineSnapshot& snapshot, const PositionIndex& index,
                       std::vector<EnforcementAction>& actions) {
    SeenIds seen(snapshot.orders.size());
    for (const OpenOrder& order : snapshot.orders) {
        if (!seen.firstTime(order.orderId) || order.reduceOnly) {
            continue;
        }
        if (!order.qty.isPositive() || !greater(order.qty, order.filled)) {
            continue;
        }
        const std::optional<Exposure> exposure = exposureOf(order, index);
        if (!exposure) {
            continue;
        }
        const Decimal increase =
            exposure->absorbed != nullptr ? minus(order.qty, *exposure->absorbed) : order.qty;
        if (!increase.isPositive()) {
            continue;
        }
        const auto instrument = snapshot.instruments.find(order.symbol);
        const bool known = instrument != snapshot.instruments.end();
        const Decimal one(1);
        const Decimal& step = known ? instrument->second.qtyStep : one;
        const Decimal* price = orderPrice(order, index);
        const Decimal entryValue = price != nullptr ? increase * *price : Decimal();
        const std::string asset = baseAsset(order.symbol);

        std::string text;
        text.reserve(kMessageCapacity);
        Explanation explanation(2);
        ExplanationPart& found = explanation[0];
        ExplanationPart& done = explanation[1];
        append(text, "Ордер ", order.symbol, " на ", Money{entryValue},
               " во время дневной блокировки (убыток дня достиг лимита) — ");
        found.id = "orderDuringLockout";
        found.args = {{"symbol", order.symbol}, {"value", moneyArg(entryValue)}};
        done.args = {{"asset", asset}};
        const bool keepClosingPart = exposure->absorbed != nullptr && known &&
                                     !less(*exposure->absorbed, instrument->second.minOrderQty) &&
                                     greater(*exposure->absorbed, order.filled);
        if (keepClosingPart) {
            const Decimal& newQty = *exposure->absorbed;
            append(text, "уменьшаю ордер до ", Money{Decimal()}, " (", Qty{newQty, step, asset},
                   " вместо ", Qty{order.qty, step, asset}, ")");
            done.id = "shrinkOrder";
            done.args.emplace_back("value", moneyArg(Decimal()));
            done.args.emplace_back("newQty", qtyArg(newQty, step));
            done.args.emplace_back("qty", qtyArg(order.qty, step));
            actions.emplace_back(AmendOrderAction{order.symbol, std::move(text), order.orderId,
                                                  newQty, std::move(explanation)});
            continue;
        }
        const Decimal open = minus(order.qty, order.filled);
        append(text, "снимаю ордер (", Qty{open, step, asset}, ")");
        done.id = "cancelOrder";
        done.args.emplace_back("open", qtyArg(open, step));
        actions.emplace_back(CancelOrderAction{order.symbol, std::move(text), order.orderId,
                                               std::move(explanation)});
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

void checkPositions(const EngineSnapshot& snapshot, const Ceilings& c, const PositionIndex& index,
                    std::vector<EnforcementAction>& actions) {
    const std::optional<Ceiling>& entryCeiling = c.entry;
    const std::optional<Ceiling>& positionCeiling = c.position;
    const bool locked = snapshot.lockedOut;
    for (const Position& position : snapshot.positions) {
        // One action at most per leg, also when the list repeats a leg: only the leg's
        // first entry, the one every lookup finds, is judged.
        if (index.leg(position.symbol, position.positionIdx) != &position) {
            continue;
        }
        if (!position.size.isPositive()) {
            continue;
        }
        const Decimal& notional = index.notionalOf(position);
        if (!notional.isPositive()) {
            continue;
        }
        std::optional<Decimal> cutByPosition;
        if (positionCeiling && greater(notional, positionCeiling->bound)) {
            cutByPosition = div(position.size * minus(notional, positionCeiling->limit), notional);
        }
        std::optional<Decimal> cutByEntry;
        Decimal entryValue;
        if (locked) {
            // The whole of any entry goes.
            if (const LegIncrease* inc = recentIncrease(snapshot, position)) {
                entryValue = inc->notional();
                cutByEntry = greater(inc->qty, position.size) ? position.size : inc->qty;
            }
        } else if (entryCeiling) {
            if (const LegIncrease* inc = recentIncrease(snapshot, position)) {
                entryValue = inc->notional();
                if (greater(entryValue, entryCeiling->bound)) {
                    cutByEntry = div(inc->qty * minus(entryValue, entryCeiling->limit), entryValue);
                    if (greater(*cutByEntry, position.size)) {
                        cutByEntry = position.size;
                    }
                }
            }
        }
        if (!cutByPosition && !cutByEntry) {
            continue;
        }
        // Without the contract's rules the exchange would reject the order.
        const auto instrument = snapshot.instruments.find(position.symbol);
        if (instrument == snapshot.instruments.end()) {
            continue;
        }

        // The larger cut wins; on a tie the position ceiling leads the text.
        const bool byEntry = cutByEntry && (!cutByPosition || greater(*cutByEntry, *cutByPosition));
        Decimal qty = byEntry ? *cutByEntry : *cutByPosition;

        const Decimal& step = instrument->second.qtyStep;
        const Decimal& minQty = instrument->second.minOrderQty;
        if (step.isPositive()) {
            qty = Decimal::ceilQuotient(qty, step) * step;
        }
        bool raisedToMinimum = false;
        if (less(qty, minQty)) {
            qty = minQty;
            raisedToMinimum = true;
        }
        const Decimal rest = minus(position.size, qty);
        const bool wholePosition = !rest.isPositive() || less(rest, minQty);
        if (wholePosition) {
            qty = position.size;
        }
        if (!qty.isPositive()) {
            continue;
        }
        const Decimal cutValue = qty * div(notional, position.size);

        std::string text;
        text.reserve(kMessageCapacity);
        Explanation explanation(2);
        ExplanationPart& found = explanation[0];
        ExplanationPart& done = explanation[1];
        if (byEntry && locked) {
            append(text, "Вход по ", position.symbol, " ", Money{entryValue},
                   " во время дневной блокировки (убыток дня достиг лимита) — ");
            found.id = "entryDuringLockout";
            found.args = {{"symbol", position.symbol}, {"value", moneyArg(entryValue)}};
        } else if (byEntry) {
            append(text, "Вход по ", position.symbol, " ", Money{entryValue},
                   " больше лимита входа ", ceilingText(entryCeiling));
            found.id = "entryOverLimit";
            found.args = {{"symbol", position.symbol},
                          {"value", moneyArg(entryValue)},
                          {"limit", ceilingArg(entryCeiling)}};
            if (cutByPosition) {
                append(text, " (позиция тоже больше лимита объёма ", ceilingText(positionCeiling),
                       ")");
                found.id = "entryOverLimitPositionToo";
                found.args.emplace_back("positionLimit", ceilingArg(positionCeiling));
            }
            append(text, " — рыночный ордер перехватить не успели, ");
        } else {
            append(text, "Позиция ", position.symbol, " ", Money{notional},
                   " больше лимита объёма ", ceilingText(positionCeiling));
            found.id = "positionOverLimit";
            found.args = {{"symbol", position.symbol},
                          {"value", moneyArg(notional)},
                          {"limit", ceilingArg(positionCeiling)}};
            if (cutByEntry && !locked) {
                append(text, " (вход тоже больше лимита входа ", ceilingText(entryCeiling), ")");
                found.id = "positionOverLimitEntryToo";
                found.args.emplace_back("entryLimit", ceilingArg(entryCeiling));
            }
            append(text, " — ");
        }
        const std::string asset = baseAsset(position.symbol);
        done.args = {{"asset", asset}};
        if (wholePosition) {
            append(text, "остаток был бы меньше минимального лота ", Qty{minQty, step, asset},
                   ", закрываю позицию целиком на ", Money{cutValue}, " (", Qty{qty, step, asset},
                   ")");
            done.id = "closeWholePosition";
            done.args.emplace_back("minLot", qtyArg(minQty, step));
        } else {
            append(text, "сокращаю на ", Money{cutValue}, " (", Qty{qty, step, asset},
                   raisedToMinimum ? ", минимальный лот" : "", ")");
            done.id = raisedToMinimum ? "reducePositionMinLot" : "reducePosition";
        }
        done.args.emplace_back("value", moneyArg(cutValue));
        done.args.emplace_back("qty", qtyArg(qty, step));
        actions.emplace_back(
            ReducePositionAction{position.symbol, std::move(text), std::move(qty),
                                 position.side == PositionSide::long_ ? "Buy" : "Sell",
                                 position.positionIdx, std::move(explanation)});
    }
}

}  // namespace

LimitEngine::LimitEngine(Decimal tolerance) : _tolerance(std::move(tolerance)) {}

Decimal LimitEngine::withTolerance(const Decimal& limit) const {
    return (limit * (Decimal(1) + _tolerance)).round(kTolerancePlaces);
}

EngineDecision LimitEngine::evaluate(const EngineSnapshot& snapshot) const {
    return decide(snapshot);
}

EngineDecision LimitEngine::decide(const EngineSnapshot& snapshot) const {
    EngineDecision decision;
    const RiskLimits& limits = snapshot.limits;
    // A lockout holds even with protection switched off or no ceiling set.
    const bool ceilingsOn = limits.enabled && (limits.hasPositionLimit() || limits.hasEntryLimit());
    if (!ceilingsOn && !snapshot.lockedOut) {
        return decision;
    }
    Ceilings ceilings;
    if (const std::optional<Decimal>& e = limits.maxEntryValue;
        ceilingsOn && e && limits.hasEntryLimit()) {
        ceilings.entry = Ceiling{*e, withTolerance(*e), formatMoney(*e)};
    }
    if (const std::optional<Decimal>& p = limits.maxPositionValue;
        ceilingsOn && p && limits.hasPositionLimit()) {
        ceilings.position = Ceiling{*p, withTolerance(*p), formatMoney(*p)};
    }
    const PositionIndex index(snapshot.positions);
    checkPositions(snapshot, ceilings, index, decision.actions);
    if (snapshot.lockedOut) {
        checkOrdersLocked(snapshot, index, decision.actions);
    } else {
        checkOrders(snapshot, ceilings, index, decision.actions);
    }
    return decision;
}

}  // namespace kestrand
