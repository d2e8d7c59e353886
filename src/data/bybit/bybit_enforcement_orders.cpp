// BybitExchangeClient's enforcement operations: cancel, amend and reduce, each confirmed
// against the exchange's own state when its answer is lost.
#include "data/bybit/bybit_exchange_client.h"

#include <algorithm>
#include <array>

#include "data/bybit/bybit_client_detail.h"
#include "data/bybit/bybit_order_ids.h"
#include "data/bybit/mapping/bybit_mappers.h"
#include "support/dev_log.h"

namespace kestrand {
using namespace bybit_detail;

// Searches three places in turn and stops at the first record whose id matches. An empty result
// means that all three answered without it: a failed request throws out of the search, so a
// partial search is never mistaken for "not found".
QCoro::Task<std::optional<Json>> BybitExchangeClient::_findOrderRecord(QString symbol,
                                                                       QString orderId,
                                                                       QString idName) {
    // The real-time list holds open orders, and finished ones only when asked (openOnly=1);
    // after an exchange restart finished orders are found in the order history alone.
    const std::shared_ptr<bool> alive = _alive;
    for (int step = 0; step < 3; ++step) {
        QueryParams params = linearParams(symbol);
        // `idName` is both the query parameter and the field compared below, so one search serves
        // the exchange's "orderId" and our own "orderLinkId".
        params.emplace_back(idName, orderId);
        if (step == 1) {
            params.emplace_back(QStringLiteral("openOnly"), QStringLiteral("1"));
        }
        const QString path = step == 2 ? kOrderHistoryPath : kOrdersPath;
        const Json envelope =
            co_await _rest->get(path, std::move(params), true, RequestPriority::enforcement);
        // The flag is owned through the local shared pointer, so it can be read after the
        // suspension without touching a member. While it is false, no member may be used, and the
        // next step would need `_rest`.
        if (!*alive) {
            throw BybitException::network(QStringLiteral("транспорт закрыт"), path);
        }
        for (Json& item : resultList(envelope)) {
            // Only this order's record; a list that ignored the id says nothing about it.
            if (BybitJson::str(item, s(idName).c_str()) == s(orderId)) {
                co_return std::move(item);
            }
        }
    }
    co_return std::nullopt;
}

// Reports done only when the exchange accepted the cancel or the order's own record shows it was
// stopped, and unknown when neither can be established. A clear refusal is failed at once, without
// a lookup.
QCoro::Task<ActionOutcome> BybitExchangeClient::cancelOrder(QString orderId, QString symbol) {
    const std::shared_ptr<bool> alive = _alive;
    Json body = Json::object();
    body["category"] = "linear";
    body["symbol"] = s(symbol);
    body["orderId"] = s(orderId);
    std::optional<BybitException> failure;
    try {
        co_await _rest->post(kCancelPath, std::move(body), RequestPriority::enforcement);
    } catch (const BybitException& e) {
        failure = e;
    }
    // With the client closed no lookup can follow, so the cases that would need one end as
    // unknown, and no member is updated.
    if (!*alive) {
        co_return !failure                                 ? ActionOutcome::done
        : failure->isOrderGone() || isLostAnswer(*failure) ? ActionOutcome::unknown
                                                           : ActionOutcome::failed;
    }
    if (!failure) {
        _forgetOrder(orderId);
        _markSuccess();
        co_return ActionOutcome::done;
    }
    if (failure->isOrderGone()) {
        // "Completed or cancelled" does not say which: the order's own record does.
        _forgetOrder(orderId, QStringLiteral("cancel: ордер уже снят (") +
                                  QString::number(failure->retCode().value_or(0)) +
                                  QLatin1Char(')'));
    }
    // A gone order and a lost answer both need the order's record. The flag is read again after
    // this await, because _settled writes members; if the client closed meanwhile, the bare
    // outcome is returned.
    if (failure->isOrderGone() || isLostAnswer(*failure)) {
        const ActionOutcome outcome = co_await _confirmCancelled(symbol, orderId);
        co_return *alive ? _settled(outcome, *failure) : outcome;
    }
    _setError(*failure);
    co_return ActionOutcome::failed;
}

// Books the result of a lookup that followed a failed request. If the lookup shows the goal was
// reached, the call counts as a success despite the failure; otherwise the original failure is
// what gets recorded, not anything about the lookup.
ActionOutcome BybitExchangeClient::_settled(ActionOutcome outcome, const BybitException& failure) {
    if (outcome == ActionOutcome::done) {
        _markSuccess();
    } else {
        _setError(failure);
    }
    return outcome;
}

// Turns the exceptions of _findOrderRecord into a result with two separate facts: `answered` says
// whether the search completed, and `record` what it found. Callers must test `answered` first,
// because an empty record means "no such order" only when it is true. `what` serves the log line
// alone.
QCoro::Task<BybitExchangeClient::OrderLookup> BybitExchangeClient::_lookUpOrder(QString symbol,
                                                                                QString orderId,
                                                                                QString what,
                                                                                QString idName) {
    const std::shared_ptr<bool> alive = _alive;
    OrderLookup lookup;
    std::optional<BybitException> failure;
    try {
        lookup.record = co_await _findOrderRecord(symbol, orderId, idName);
    } catch (const BybitException& e) {
        failure = e;
    }
    // Tested before the failure, since a search cut short by closing throws as well and is not
    // worth a log line.
    if (!*alive) {
        co_return OrderLookup{};
    }
    if (failure) {
        devLog(QStringLiteral("проверка ") + what + QLatin1Char(' ') + orderId +
               QStringLiteral(" не удалась: ") + failure->displayMessage());
        co_return OrderLookup{};
    }
    lookup.answered = true;
    co_return lookup;
}

// Reads the fate of an order from its record: still active means the cancel did not take, traded
// means it came too late, and any other finished status counts as cancelled. With no record or no
// answer the result stays unknown.
QCoro::Task<ActionOutcome> BybitExchangeClient::_confirmCancelled(QString symbol, QString orderId) {
    const OrderLookup lookup = co_await _lookUpOrder(symbol, orderId, QStringLiteral("отмены"));
    if (!lookup.answered) {
        co_return ActionOutcome::unknown;
    }
    const std::optional<Json>& record = lookup.record;
    if (!record) {
        // Neither open nor finished anywhere: whether it was cancelled or traded is unknown.
        _forgetOrder(orderId, QStringLiteral("cancel: ордера уже нет"));
        co_return ActionOutcome::unknown;
    }
    const std::string status = BybitJson::str(*record, "orderStatus");
    if (BybitMappers::isActiveStatus(status)) {
        co_return ActionOutcome::failed;
    }
    _forgetOrder(orderId, QStringLiteral("cancel: ордер в статусе ") + q(status));
    // An order that traded before it could be cancelled was not stopped.
    co_return status == "Filled" || status == "PartiallyFilledCanceled" ? ActionOutcome::failed
                                                                        : ActionOutcome::done;
}

// Only ever shrinks an order. A size that is not positive, or not below the size held locally, is
// rejected before anything is sent.
QCoro::Task<ActionOutcome> BybitExchangeClient::amendOrderQty(Decimal newQty, QString orderId,
                                                              QString symbol) {
    if (!newQty.isPositive()) {
        co_return ActionOutcome::failed;
    }
    // With 10 held, a new size of 10 or 12 is refused here and 4 goes on. An order that is not
    // held locally skips this test and is left to the exchange. `held` is not used past this
    // block, as the orders may change while the coroutine is suspended.
    if (const OpenOrder* held = _ordersById.find(s(orderId));
        held != nullptr && newQty >= held->qty) {
        _lastError = QStringLiteral("amend отклонён: новый размер не меньше текущего");
        devLog(QStringLiteral("amend ") + orderId + QStringLiteral(" rejected locally: ") +
               q(newQty) + QStringLiteral(" >= ") + q(held->qty));
        co_return ActionOutcome::failed;
    }
    const std::shared_ptr<bool> alive = _alive;
    Json body = Json::object();
    body["category"] = "linear";
    body["symbol"] = s(symbol);
    body["orderId"] = s(orderId);
    body["qty"] = newQty.toString();
    std::optional<BybitException> failure;
    try {
        co_await _rest->post(kAmendPath, std::move(body), RequestPriority::enforcement);
    } catch (const BybitException& e) {
        failure = e;
    }
    if (!*alive) {
        co_return !failure       ? ActionOutcome::done
        : isLostAnswer(*failure) ? ActionOutcome::unknown
                                 : ActionOutcome::failed;
    }
    if (!failure) {
        _markSuccess();
        co_return ActionOutcome::done;
    }
    // Unlike a cancel, this needs no lookup: however the order ended, it can no longer take the
    // new size.
    if (failure->isOrderGone()) {
        _forgetOrder(orderId, QStringLiteral("amend: ордера уже нет (") +
                                  QString::number(failure->retCode().value_or(0)) +
                                  QLatin1Char(')'));
        co_return ActionOutcome::failed;
    }
    // The amend may have been applied although its answer was lost, so the order's current size
    // decides.
    if (isLostAnswer(*failure)) {
        const ActionOutcome outcome = co_await _confirmAmended(newQty, orderId, symbol);
        co_return *alive ? _settled(outcome, *failure) : outcome;
    }
    _setError(*failure);
    co_return ActionOutcome::failed;
}

// Settles an amend whose answer was lost. A missing record is failed here, where _confirmCancelled
// says unknown: an order that no longer exists does not carry the new size, whichever way it
// ended.
QCoro::Task<ActionOutcome> BybitExchangeClient::_confirmAmended(Decimal newQty, QString orderId,
                                                                QString symbol) {
    const OrderLookup lookup = co_await _lookUpOrder(symbol, orderId, QStringLiteral("amend"));
    if (!lookup.answered) {
        co_return ActionOutcome::unknown;
    }
    const std::optional<Json>& record = lookup.record;
    if (!record) {
        _forgetOrder(orderId, QStringLiteral("amend: ордер исчез до подтверждения"));
        co_return ActionOutcome::failed;
    }
    const std::string status = BybitJson::str(*record, "orderStatus");
    if (BybitMappers::isActiveStatus(status)) {
        // After an amend from 10 to 4, an active order showing 4 is done; one showing 10, or any
        // other size, is failed.
        co_return BybitJson::dec(*record, "qty") == newQty ? ActionOutcome::done
                                                           : ActionOutcome::failed;
    }
    _forgetOrder(orderId, QStringLiteral("amend: ордер уже в статусе ") + q(status));
    co_return ActionOutcome::failed;
}

// Accepts order sides and position sides in any letter case. Every other text, an empty one
// included, reads as short.
bool BybitExchangeClient::_isLong(const QString& side) {
    const QString lower = side.toLower();
    return lower == QLatin1String("buy") || lower == QLatin1String("long");
}

// Call it only after the time sync, because the attempt is looked up by the exchange's clock. The
// shared pointer keeps the attempt valid across the suspensions of reducePosition.
std::shared_ptr<ReduceAttempts::Attempt> BybitExchangeClient::_reduceAttempt(
    int positionIdx, const Decimal& qty, const QString& symbol) {
    return _reduceAttempts.attemptFor(_rest->nowMs(), positionIdx, qty, symbol);
}

namespace {

// Refusals that say the exchange may still have carried the order out (or may yet).
bool provesRejection(const BybitException& e) {
    static constexpr std::array<std::int64_t, 3> unsure{10016, 170007, 10429};
    const std::optional<std::int64_t> code = e.retCode();
    // An error without a code proves nothing either, so it gives false, just like the listed
    // codes.
    return code.has_value() && std::find(unsure.begin(), unsure.end(), *code) == unsure.end();
}

}  // namespace

// Cuts a position with a reduce-only market order under a client order id that belongs to an
// attempt. As long as the attempt stays pending, a repeat sends the same id, so the exchange can
// recognise a duplicate instead of cutting twice. Each ending therefore has to decide two things:
// the outcome for the caller, and whether the attempt is settled. A lost answer is checked against
// the position first and the order second; a refusal is checked against the order alone.
QCoro::Task<ActionOutcome> BybitExchangeClient::reducePosition(int positionIdx, Decimal qty,
                                                               QString side, QString symbol) {
    if (!qty.isPositive()) {
        devLog(QStringLiteral("reducePosition(") + symbol + QStringLiteral("): qty <= 0, пропуск"));
        co_return ActionOutcome::failed;
    }
    const std::string key = BybitMappers::positionKey(s(symbol), positionIdx);
    std::optional<Position> before;
    std::optional<Decimal> sizeBefore;
    // The leg is copied, since the map may change during the awaits below and both _learnCut and
    // _confirmReduced need the state from before the cut. Asking for 5 with 3 open sends 3. When
    // no leg is held, the quantity goes out as given and the copies stay empty.
    if (const Position* held = _positionsByKey.find(key)) {
        before = *held;
        sizeBefore = held->size;
        if (qty > held->size) {
            // Never close more than is open.
            qty = held->size;
        }
    }
    // The order goes against the position: a long is cut by selling, a short by buying.
    const QString orderSide = _isLong(side) ? QStringLiteral("Sell") : QStringLiteral("Buy");

    const std::shared_ptr<bool> alive = _alive;
    // The client order id depends on exchange time.
    co_await _rest->ensureTimeSynced(RequestPriority::enforcement);
    if (!*alive) {
        co_return ActionOutcome::unknown;
    }
    // Has to follow both the capping of `qty` and the time sync, as the attempt is chosen by
    // quantity and time.
    const std::shared_ptr<ReduceAttempts::Attempt> attempt =
        _reduceAttempt(positionIdx, qty, symbol);
    const QString linkId = attempt->orderLinkId;

    Json body = Json::object();
    body["category"] = "linear";
    body["symbol"] = s(symbol);
    body["side"] = s(orderSide);
    body["orderType"] = "Market";
    body["qty"] = qty.toString();
    // Keeps the order from opening or flipping a position if the leg has shrunk since `before` was
    // taken.
    body["reduceOnly"] = true;
    body["positionIdx"] = positionIdx;
    body["orderLinkId"] = s(linkId);
    std::optional<BybitException> failure;
    std::int64_t answeredAtMs = 0;
    try {
        const Json answer =
            co_await _rest->post(kCreatePath, std::move(body), RequestPriority::enforcement);
        // The exchange's own time of its answer: the order was carried out before it.
        answeredAtMs = BybitJson::integer(answer, "time");
    } catch (const BybitException& e) {
        failure = e;
    }
    // Only the answer itself can be judged now. A duplicate counts as done, because the exchange
    // already holds the order with this id.
    if (!*alive) {
        co_return !failure || failure->isDuplicateOrder() ? ActionOutcome::done
        : isLostAnswer(*failure)                          ? ActionOutcome::unknown
                                                          : ActionOutcome::failed;
    }
    if (!failure) {
        // Settled: the next reduction of this leg must be a new order and not a re-send of this
        // one.
        attempt->pending = false;
        _markSuccess();
        devLog(QStringLiteral("reduced ") + symbol + QLatin1Char(' ') + side +
               QStringLiteral(" by ") + q(qty));
        // Lowers the local size at once, without waiting for the stream to report it.
        _learnCut(key, before, qty, answeredAtMs);
        co_return ActionOutcome::done;
    }
    if (failure->isDuplicateOrder()) {
        // Ids are unique per client object, so the order holding this one is ours: a re-send
        // of this pending attempt, or the transport's own re-send of a lost request. What it
        // executed may be an earlier quantity of the same attempt.
        attempt->pending = false;
        devLog(QStringLiteral("reduce ") + symbol + QStringLiteral(": биржа вернула дубликат ") +
               linkId + QStringLiteral(" — ордер уже принят"));
        const std::optional<Execution> executed = co_await _executedReduction(symbol, linkId);
        if (!*alive) {
            co_return ActionOutcome::done;
        }
        _markSuccess();
        // The executed quantity is preferred over `qty`: if the attempt first went out with 5 and
        // is repeated with 3, the exchange holds the order for 5.
        if (executed && executed->qty.isPositive()) {
            _learnCut(key, before, executed->qty, executed->atMs);
        } else {
            // Without an executed quantity the requested one is assumed. The zero time leaves the
            // leg's stamp alone, since the moment of the trade is not known.
            _learnCut(key, before, qty, 0);
        }
        co_return ActionOutcome::done;
    }
    if (isLostAnswer(*failure)) {
        ActionOutcome outcome = co_await _confirmReduced(positionIdx, qty, sizeBefore, symbol);
        if (!*alive) {
            co_return outcome;
        }
        if (outcome == ActionOutcome::unknown) {
            // The leg could not be looked at: the order itself, by its client id, can say.
            const std::optional<Execution> executed = co_await _executedReduction(symbol, linkId);
            if (!*alive) {
                co_return outcome;
            }
            if (executed && executed->qty.isPositive()) {
                _learnCut(key, before, executed->qty, executed->atMs);
                outcome = ActionOutcome::done;
            }
        }
        // No _learnCut is needed here: _confirmReduced has already stored the leg as the exchange
        // reported it, and the branch above made its own call.
        if (outcome == ActionOutcome::done) {
            attempt->pending = false;
            _markSuccess();
            devLog(QStringLiteral("reduce ") + symbol +
                   QStringLiteral(": ответ потерян, но позиция уже срезана"));
            co_return ActionOutcome::done;
        }
        // The order may still be on its way: a repeat within the minute re-sends this id.
        _setError(*failure);
        co_return outcome;
    }
    // A refusal of the last copy says nothing of an earlier copy that Qt re-sent by itself
    // after its connection closed unanswered: the order, by its client id, does.
    const std::optional<Execution> executed = co_await _executedReduction(symbol, linkId);
    if (!*alive) {
        co_return executed && executed->qty.isPositive() ? ActionOutcome::done
                                                         : ActionOutcome::failed;
    }
    // An executed quantity outweighs the refusal, so the call ends as done and the attempt is
    // settled.
    if (executed && executed->qty.isPositive()) {
        attempt->pending = false;
        _markSuccess();
        devLog(QStringLiteral("reduce ") + symbol +
               QStringLiteral(": отказ на повтор, но ордер уже исполнен"));
        _learnCut(key, before, executed->qty, executed->atMs);
        co_return ActionOutcome::done;
    }
    _setError(*failure);
    // An empty optional means the lookup got no answer, which differs from an answer with nothing
    // executed. `pending` is left as it was, even when the refusal itself is conclusive.
    if (!executed) {
        // Nothing settles it: the next reduction of the leg re-sends this very order.
        co_return provesRejection(*failure) ? ActionOutcome::failed : ActionOutcome::unknown;
    }
    // Here the exchange did answer and showed nothing executed. A conclusive refusal settles the
    // attempt, so the next try gets a new id; after an inconclusive one the attempt stays pending
    // and the same id is sent again, in case the order still arrives.
    attempt->pending = !provesRejection(*failure);
    co_return ActionOutcome::failed;
}

// Has three kinds of result: empty when the lookup failed, a zero quantity when the exchange knows
// no such order or it has not traded, and otherwise the filled quantity with the time of the
// record's last update. Callers must keep the first two apart, because only the second is evidence
// that nothing was cut.
QCoro::Task<std::optional<BybitExchangeClient::Execution>> BybitExchangeClient::_executedReduction(
    QString symbol, QString linkId) {
    const OrderLookup lookup = co_await _lookUpOrder(symbol, linkId, QStringLiteral("reduce"),
                                                     QStringLiteral("orderLinkId"));
    if (!lookup.answered) {
        co_return std::nullopt;
    }
    if (!lookup.record) {
        co_return std::optional<Execution>(Execution{});
    }
    co_return std::optional<Execution>(
        Execution{BybitJson::dec(*lookup.record, "cumExecQty"),
                  BybitJson::integer(*lookup.record, "updatedTime")});
}

// Applies a cut known to have happened to the local leg, unless newer news of the leg has already
// arrived. Without a known `before` there is nothing to compare with, so nothing changes.
void BybitExchangeClient::_learnCut(const std::string& key, const std::optional<Position>& before,
                                    const Decimal& qty, std::int64_t atMs) {
    if (!before || _disposed) {
        return;
    }
    // No snapshot requested before the cut, and no stream item from before it, may bring the
    // old size back.
    _touchPosition(key);
    // Zero means the time is unknown. Taking the maximum keeps the stamp from moving back, which
    // would let older stream items in again.
    if (atMs > 0) {
        Stamp& stamp = _positionStamps[key];
        stamp.updatedTimeMs = std::max(stamp.updatedTimeMs, atMs);
    }
    // Traced with 10 before and a cut of 4: a leg still showing 10 becomes 6, while one already
    // showing 6 or 5 is left as it is. If the leg has vanished although the cut was only partial,
    // more was closed than this order did, and it stays removed.
    const Position* held = _positionsByKey.find(key);
    // Only a leg that still shows its size from before the cut takes the cut off; one the
    // exchange told of meanwhile (the cut itself, or more) is left as told.
    if (held == nullptr ? before->size > qty
                        : held->side != before->side || held->size != before->size) {
        return;
    }
    // `held` can still be null here, but only when the cut covers the whole size. `after` is then
    // not positive, so the branch that dereferences `held` is not reached. Keep the two conditions
    // in step when changing either.
    const Decimal after = before->size - qty;
    if (!after.isPositive()) {
        _positionsByKey.remove(key);
    } else {
        Position cut = *held;
        cut.size = after;
        // The notional has to follow the new size. With 6 left at an average price of 100 it
        // becomes 600; the mark price stands in when no average price is set.
        const Decimal& price = cut.avgPrice.isPositive() ? cut.avgPrice : cut.markPrice;
        cut.notional = after * price;
        _positionsByKey.put(key, std::move(cut));
    }
    _emitPositions();
}

// Judges a reduction by the leg's present size and stores what it read, so the local state is
// corrected whether or not the cut took place.
QCoro::Task<ActionOutcome> BybitExchangeClient::_confirmReduced(int positionIdx, Decimal qty,
                                                                std::optional<Decimal> sizeBefore,
                                                                QString symbol) {
    // The verdict is a comparison with the old size, so without it a request would settle nothing.
    // The unknown sends reducePosition on to look up the order itself.
    if (!sizeBefore) {
        devLog(QStringLiteral("проверка сокращения ") + symbol +
               QStringLiteral(" невозможна: размер «до» неизвестен"));
        co_return ActionOutcome::unknown;
    }
    const std::shared_ptr<bool> alive = _alive;
    std::vector<Json> items;
    std::int64_t answeredAtMs = 0;
    std::optional<BybitException> failure;
    try {
        items = co_await _fetchAllPages(kPositionsPath, linearParams(symbol), positionPageSize,
                                        &answeredAtMs, RequestPriority::enforcement);
    } catch (const BybitException& e) {
        failure = e;
    }
    if (!*alive) {
        co_return ActionOutcome::unknown;
    }
    if (failure) {
        devLog(QStringLiteral("проверка сокращения ") + symbol + QStringLiteral(" не удалась: ") +
               failure->displayMessage());
        co_return ActionOutcome::unknown;
    }
    const std::string sym = s(symbol);
    std::optional<Position> match;
    // One symbol can have several legs, so the position index has to match as well.
    for (Position& p : BybitMappers::positions(items)) {
        if (p.symbol == sym && p.positionIdx == positionIdx) {
            match = std::move(p);
            break;
        }
    }
    const std::string key = BybitMappers::positionKey(sym, positionIdx);
    _touchPosition(key);
    // No stream item older than this look may undo it: the leg's own stamp, or the time of
    // the answer for a leg the list no longer holds.
    Stamp seen{answeredAtMs, 0};
    // A leg found in the list replaces the answer's time with its own update time and sequence
    // number.
    for (const Json& item : items) {
        if (BybitJson::str(item, "symbol") == sym && positionIdxOf(item) == positionIdx) {
            seen = Stamp{BybitJson::integer(item, "updatedTime"), BybitJson::integer(item, "seq")};
        }
    }
    Stamp& stamp = _positionStamps[key];
    // The time decides first and the sequence number breaks ties: (1000, 9) replaces (1000, 7),
    // but (999, 20) does not. The stamp only moves forward.
    if (seen.updatedTimeMs > stamp.updatedTimeMs ||
        (seen.updatedTimeMs == stamp.updatedTimeMs && seen.seq > stamp.seq)) {
        stamp = seen;
    }
    if (match) {
        // Copied rather than moved, because the size of `match` is still read below.
        _positionsByKey.put(key, *match);
    } else {
        _positionsByKey.remove(key);
    }
    _emitPositions();
    // A leg missing from the list is closed and counts as size zero.
    const Decimal sizeNow = match ? match->size : Decimal();
    // With 10 before and a cut of 4, a size of 6 or less is done and 7 is failed.
    co_return sizeNow <= *sizeBefore - qty ? ActionOutcome::done : ActionOutcome::failed;
}

}  // namespace kestrand
