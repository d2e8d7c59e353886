// AccountRuntime: the enforcement cycle and the carrying out of its actions.
#include "runtime/account_runtime.h"

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <utility>
#include <variant>

#include "runtime/account_runtime_detail.h"
#include "support/detached.h"

namespace kestrand {
using namespace runtime_detail;
namespace {

// The client's rules of a symbol; notes in `missing` when none could be had.
QCoro::Task<std::optional<Instrument>> rulesNotingGaps(QPointer<ExchangeClient> client,
                                                       QString symbol,
                                                       std::shared_ptr<bool> missing) {
    // The engine calls this while it evaluates, by when the connection may have been released.
    if (!client) {
        throw std::runtime_error("клиент биржи уже закрыт");
    }
    std::optional<Instrument> rules;
    try {
        rules = co_await client->instrumentInfo(std::move(symbol));
    } catch (...) {
        *missing = true;
        // The gap is noted for the cycle, and the error still goes on to the engine, which asked
        // for the rules.
        throw;
    }
    if (!rules) {
        *missing = true;
    }
    co_return rules;
}

}  // namespace

void AccountRuntime::_schedule() {
    if (!_client || _disposed) {
        return;
    }
    // Each call puts a new timer in place of the pending one, so a burst of updates leads to one
    // run after it has settled.
    _debounceTimer = _scheduler->singleShot(
        _config.debounce, [this] { startDetached(_updateDayThenTick(), "enforcement cycle"); });
}

// Evaluates one snapshot and carries out the resulting actions one after another. Every path that
// outlives the waits must reach the reset of `_ticking` below, or no later cycle could start.
QCoro::Task<void> AccountRuntime::_tick() {
    if (!_client || _disposed) {
        co_return;
    }
    // Three requests during a cycle set the same flag three times and so give one further cycle,
    // which takes its own snapshot.
    if (_ticking) {
        _rerun = true;
        co_return;
    }
    _ticking = true;
    QPointer<AccountRuntime> self(this);
    const QPointer<ExchangeClient> client = _client.get();
    std::optional<QString> failure;
    try {
        // A lockout is enforced even when no limits are configured.
        if (_view.limits.isConfigured() || _view.lockedAt(_now())) {
            // Taken before the snapshot and handed to `releaseEvaluated` later, so that what
            // arrives while the engine works does not pass for evaluated.
            const SteadyTime evaluatedAt = _steadyNow();
            AccountSnapshot snapshot;
            snapshot.limits = _view.limits;
            snapshot.positions = _picture.positions();
            snapshot.orders = _picture.orders();
            snapshot.increases = _picture.increases();
            snapshot.lockedOut = _view.lockedAt(_now());
            const auto missingRules = std::make_shared<bool>(false);
            snapshot.instrumentInfo = [client, missingRules](QString symbol) {
                return rulesNotingGaps(client, std::move(symbol), missingRules);
            };
            // Asked before the snapshot is moved away.
            const bool liveBursts = !snapshot.increases.empty();
            const std::vector<EnforcementAction> actions =
                co_await _engine.evaluate(std::move(snapshot));
            if (!self) {
                co_return;
            }
            // Actions run in the engine's order, each waiting for the one before. If the
            // connection is released midway, `_execute` drops the rest.
            for (const EnforcementAction& action : actions) {
                co_await _execute(client, action);
                if (!self) {
                    co_return;
                }
            }
            // Not reached when the engine throws, so nothing is released for a cycle that did not
            // evaluate it.
            _picture.releaseEvaluated(evaluatedAt);
            // Several uncertain outcomes in one cycle ask for one poll. With a spacing of 3 s, a
            // cycle ending 2 s after the last forced poll starts none, and the request is still
            // cleared.
            if (_repollRequested) {
                _repollRequested = false;
                const SteadyTime now = _steadyNow();
                if (!_lastRepollAt || now - *_lastRepollAt >= _config.forcedPollSpacing) {
                    _lastRepollAt = now;
                    startDetached(_poll(), "poll");
                }
            }
            // The retry shares the debounce timer, so a newer update takes its place with a full
            // run, the day included. It is armed only while this cycle's connection is still the
            // current one.
            if (*missingRules && liveBursts && _client.get() == client.data()) {
                // A burst whose contract rules could not be had is looked at again while it
                // is still visible, not left to expire.
                _debounceTimer = _scheduler->singleShot(
                    _config.rulesRetry, [this] { startDetached(_tick(), "enforcement cycle"); });
            }
        }
    } catch (const std::exception& e) {
        // Only the text is kept here. Reporting it touches the runtime, which has to be known to
        // exist first.
        failure = textOf(e);
    } catch (...) {
        failure = kUnknownFailure;
    }
    if (!self) {
        co_return;
    }
    if (failure) {
        _recordError("engineFailed", QStringLiteral("Движок лимитов: "), *failure);
    }
    _ticking = false;
    // Done before the rerun starts, so that the next cycle does not meet cooldowns from before the
    // reset.
    if (_clearCooldownsAfterCycle) {
        _clearCooldownsAfterCycle = false;
        _picture.clearCooldowns();
    }
    if (_rerun) {
        _rerun = false;
        startDetached(_tick(), "enforcement cycle");
    }
}

// Amending and cancelling share the "order:" key, so an order "A1" just amended is not cancelled
// until its cooldown ends. Cuts are keyed by leg: symbol "X" with index 1 gives "reduce:X:1",
// apart from index 2 of the same symbol.
AccountRuntime::ActionKey AccountRuntime::_keyAndCooldown(const EnforcementAction& action) const {
    if (const auto* reduce = std::get_if<ReducePositionAction>(&action)) {
        return {"reduce:" + reduce->symbol + ":" + std::to_string(reduce->positionIdx),
                _config.reduceCooldown};
    }
    if (const auto* amend = std::get_if<AmendOrderAction>(&action)) {
        return {"order:" + amend->orderId, _config.orderCooldown};
    }
    // The last alternative is taken without a test: `std::get` throws if the action is none of the
    // three kinds.
    return {"order:" + std::get<CancelOrderAction>(action).orderId, _config.orderCooldown};
}

QCoro::Task<void> AccountRuntime::_execute(QPointer<ExchangeClient> client,
                                           EnforcementAction action) {
    if (!client || client.data() != _client.get()) {
        // The connection of this cycle was released: nothing more goes through it.
        co_return;
    }
    const ActionKey key = _keyAndCooldown(action);
    const auto* reduceAction = std::get_if<ReducePositionAction>(&action);
    // A cut sent at second 10 with a cooldown of 5 s and asked for again at second 12 is not sent:
    // the leg is held and a cycle is planned for second 15. Nothing is journalled for it.
    if (const std::optional<SteadyTime> blockedUntil =
            _picture.blockedUntil(key.key, key.cooldown)) {
        if (reduceAction) {
            _picture.hold(key.key, reduceAction->symbol, reduceAction->positionIdx, *blockedUntil);
        }
        _deferUntil(*blockedUntil);
        co_return;
    }
    // Noted before the request goes out, so the key is on record however the request ends, even by
    // an exception.
    _picture.actionSent(key.key);
    // The cadence is told first, since moving the poll timer depends on the interval it gives.
    _cadence.noteEnforcement();
    _rearmPoll();
    std::optional<Decimal> sizeBefore;
    if (reduceAction) {
        // Read before the wait, because the streams may change the leg while the request is under
        // way. The picture gets this size together with the quantity cut.
        sizeBefore = _picture.legSize(reduceAction->symbol, reduceAction->positionIdx);
    }

    QPointer<AccountRuntime> self(this);
    const std::uint64_t session = _session;
    const QString symbol = qs(symbolOf(action));
    const QString engineText = qs(messageOf(action));
    std::optional<QString> failure;
    try {
        ActionOutcome outcome = ActionOutcome::failed;
        // Stays empty for a cut. The steps below use it to tell orders from legs.
        std::optional<QString> orderId;
        if (const auto* reduce = std::get_if<ReducePositionAction>(&action)) {
            outcome = co_await client->reducePosition(reduce->positionIdx, reduce->qty,
                                                      qs(reduce->side), symbol);
            // Checked here as well as after the branches, because the picture is touched in
            // between.
            if (!self) {
                co_return;
            }
            if (outcome == ActionOutcome::done) {
                // A failed cut leaves the picture as it is; a done and an unknown one are passed
                // on separately.
                _picture.cutDone(key.key, reduce->symbol, reduce->positionIdx, reduce->qty,
                                 sizeBefore);
            } else if (outcome == ActionOutcome::unknown) {
                _picture.cutUnknown(key.key, reduce->symbol, reduce->positionIdx, reduce->qty,
                                    sizeBefore);
            }
        } else if (const auto* amend = std::get_if<AmendOrderAction>(&action)) {
            orderId = qs(amend->orderId);
            outcome = co_await client->amendOrderQty(amend->newQty, *orderId, symbol);
        } else {
            orderId = qs(std::get<CancelOrderAction>(action).orderId);
            outcome = co_await client->cancelOrder(*orderId, symbol);
        }
        if (!self) {
            co_return;
        }
        if (orderId && outcome == ActionOutcome::done) {
            _picture.orderActedOn(orderId->toStdString());
        }
        // Any of these means a stop happened during the wait. Only an unknown result ends here:
        // one that is done or failed is known and is journalled below as usual.
        if (outcome == ActionOutcome::unknown &&
            (session != _session || !client || client.data() != _client.get())) {
            // Stopped while the exchange had the request: nothing checks the result now.
            Explanation stopped = explanationOf(action);
            if (!stopped.empty()) {
                stopped.push_back(ExplanationPart{"outcomeStopped", {}});
            }
            _record(EnforcementKind::outcomeUnknown,
                    engineText + QStringLiteral(" — работа остановлена, результат не проверен"),
                    false, symbol, std::nullopt, std::move(stopped));
            co_return;
        }
        if (outcome == ActionOutcome::unknown && reduceAction) {
            // Tried again once the cooldown is over (the same order, for the same quantity).
            const SteadyTime until = _steadyNow() + key.cooldown;
            _picture.hold(key.key, reduceAction->symbol, reduceAction->positionIdx, until);
            _deferUntil(until);
        }
        // Read now: the order check below is a successful request, which clears it.
        const QString reason = _reasonOf(client.data());

        Resolution resolution = Resolution::failed;
        switch (outcome) {
            case ActionOutcome::done:
                resolution = Resolution::done;
                break;
            case ActionOutcome::failed:
                resolution = Resolution::failed;
                break;
            case ActionOutcome::unknown:
                resolution = Resolution::unknown;
                break;
        }
        // An order can be refused because it has just been filled. If a fresh list no longer has
        // it, the refusal counts as a lost race, not an error. Cuts have no order to look for.
        if (resolution == Resolution::failed && orderId) {
            const bool vanished = co_await _orderVanished(client, *orderId);
            if (!self) {
                co_return;
            }
            if (vanished) {
                resolution = Resolution::raceLost;
            }
        }
        // Only noted now; the poll itself is started by `_tick` after the last action.
        _noteOutcome(resolution);

        EnforcementKind kind = EnforcementKind::error;
        switch (resolution) {
            case Resolution::done:
                kind = journalKindOf(action);
                break;
            case Resolution::failed:
                kind = EnforcementKind::error;
                break;
            case Resolution::unknown:
                kind = EnforcementKind::outcomeUnknown;
                break;
            case Resolution::raceLost:
                kind = EnforcementKind::entryFilledFirst;
                break;
        }
        Explanation explanation = explanationOf(action);
        // An action without an explanation gets no outcome clause either, so the clause does not
        // stand alone without saying what it is about.
        if (const std::optional<ExplanationPart> outcomeClause = _outcomeClause(resolution, reason);
            outcomeClause && !explanation.empty()) {
            explanation.push_back(*outcomeClause);
        }
        // Here only a plain failure is recorded as unsuccessful. Unknown results and lost races
        // are told apart by their kind.
        _record(kind, _messageFor(engineText, resolution, reason), resolution != Resolution::failed,
                symbol, std::nullopt, std::move(explanation));
    } catch (const std::exception& e) {
        failure = textOf(e);
    } catch (...) {
        failure = kUnknownFailure;
    }
    // The exception ends here, so the cycle goes on with its next action.
    if (failure && self) {
        _recordError("actionFailed", symbol + QStringLiteral(": "), *failure, symbol);
    }
}

// True only when a fresh list lacks the order. Every doubt (no client, a stop during the wait, an
// exception, last-known data) gives false, and the refusal stays a failure.
QCoro::Task<bool> AccountRuntime::_orderVanished(QPointer<ExchangeClient> client, QString orderId) {
    if (!client) {
        co_return false;
    }
    QPointer<AccountRuntime> self(this);
    const std::uint64_t session = _session;
    // Marks the moment of sending and opens a fetch in the picture, which `fetchEnded` closes
    // below.
    const std::uint64_t since = _picture.fetchSent();
    try {
        const Fetched<OpenOrder> orders = co_await client->fetchOpenOrders();
        if (!self) {
            co_return false;
        }
        // A list from an abandoned connection must not reach the picture.
        if (!_isCurrent(client, session)) {
            co_return false;
        }
        // Not published: the next poll or update does that. Taken before the fetch ends, so
        // that what changed since it was sent keeps its state.
        if (orders.fresh) {
            _picture.fetchedOrders(orders.items, since);
        }
        _picture.fetchEnded();
        // Last-known orders cannot tell whether the order is gone.
        if (!orders.fresh) {
            co_return false;
        }
        const std::string id = orderId.toStdString();
        co_return std::none_of(orders.items.begin(), orders.items.end(),
                               [&](const OpenOrder& o) { return o.orderId == id; });
    } catch (...) {
        // A failed fetch has to be closed too, or the picture would go on showing it as under way.
        // After a stop the picture belongs to another session and is left alone.
        if (self && _isCurrent(client, session)) {
            _picture.fetchEnded();
        }
        co_return false;
    }
}

// One timer serves all deferrals, and the earliest moment wins: with a cycle planned for second
// 15, a call for 17 changes nothing and one for 12 moves it forward. Whatever is still blocked
// when that cycle runs is deferred again by `_execute`.
void AccountRuntime::_deferUntil(SteadyTime at) {
    if (!_client || _disposed || (_cooldownTimerAt && *_cooldownTimerAt <= at)) {
        return;
    }
    // Rounded up, 1.2 ms to 2 ms: a timer cut to 1 ms could run while the action is still blocked.
    // A moment already past gives a negative delay, raised to zero below.
    const auto delay = std::chrono::ceil<std::chrono::milliseconds>(at - _steadyNow());
    _cooldownTimerAt = at;
    _cooldownTimer = _scheduler->singleShot(std::max(delay, std::chrono::milliseconds(0)), [this] {
        _cooldownTimer.reset();
        // Cleared before the cycle starts. A moment left here would lie before every later one,
        // and the test at the top would refuse all further deferrals.
        _cooldownTimerAt.reset();
        startDetached(_tick(), "enforcement cycle");
    });
}

// Done and failed are settled results and need no extra look at the account.
void AccountRuntime::_noteOutcome(Resolution resolution) {
    if (resolution == Resolution::unknown || resolution == Resolution::raceLost) {
        _repollRequested = true;
    }
}

// Never empty: a missing client, no error or one of blanks only gives the general text, so the
// messages built from it do not end in nothing.
QString AccountRuntime::_reasonOf(const ExchangeClient* client) {
    if (client) {
        const std::optional<QString> error = client->lastError();
        if (error) {
            const QString trimmed = error->trimmed();
            if (!trimmed.isEmpty()) {
                return trimmed;
            }
        }
    }
    return QStringLiteral("отказ биржи");
}

// Adds the outcome to the engine's text. The reason appears only for failed and unknown; after a
// lost race the refusal is explained by the fill.
QString AccountRuntime::_messageFor(const QString& message, Resolution resolution,
                                    const QString& reason) {
    switch (resolution) {
        case Resolution::done:
            return message;
        case Resolution::failed:
            return message + QStringLiteral(" — не удалось: ") + reason;
        case Resolution::unknown:
            return message + QStringLiteral(" — связь потеряна, результат неизвестен, проверяю: ") +
                   reason;
        case Resolution::raceLost:
            return message +
                   QStringLiteral(" — ордер уже исполнился, дальше работает лимит позиции");
    }
    return message;
}

// The counterpart of `_messageFor` for the interface, with the same cases. A new resolution needs
// an entry in both, and in the two switches of `_execute` if it comes from a new outcome.
std::optional<ExplanationPart> AccountRuntime::_outcomeClause(Resolution resolution,
                                                              const QString& reason) {
    switch (resolution) {
        case Resolution::done:
            return std::nullopt;
        case Resolution::failed:
            return ExplanationPart{"outcomeFailed", {{"reason", reason.toStdString()}}};
        case Resolution::unknown:
            return ExplanationPart{"outcomeUnknown", {{"reason", reason.toStdString()}}};
        case Resolution::raceLost:
            return ExplanationPart{"outcomeFilledFirst", {}};
    }
    return std::nullopt;
}

}  // namespace kestrand
