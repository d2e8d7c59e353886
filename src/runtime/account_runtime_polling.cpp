// AccountRuntime: the periodic poll of positions, open orders and equity, and staleness.
#include "runtime/account_runtime.h"

#include <algorithm>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "runtime/account_runtime_detail.h"
#include "support/detached.h"

namespace kestrand {
using namespace runtime_detail;

namespace {

// Whether a poll found the account as the stream had shown it: the same legs with the same
// sizes and the same orders with the same quantities and prices. Marks and values move
// between pushes and say nothing about the stream.
bool samePicture(const std::vector<Position>& positionsBefore,
                 const std::vector<Position>& positionsAfter,
                 const std::vector<OpenOrder>& ordersBefore,
                 const std::vector<OpenOrder>& ordersAfter) {
    if (positionsBefore.size() != positionsAfter.size() ||
        ordersBefore.size() != ordersAfter.size()) {
        return false;
    }
    std::map<std::string, const Position*> legs;
    for (const Position& p : positionsBefore) {
        legs.emplace(p.key(), &p);
    }
    for (const Position& p : positionsAfter) {
        const auto it = legs.find(p.key());
        if (it == legs.end() || it->second->size != p.size || it->second->side != p.side) {
            return false;
        }
    }
    std::map<std::string, const OpenOrder*> orders;
    for (const OpenOrder& o : ordersBefore) {
        orders.emplace(o.orderId, &o);
    }
    for (const OpenOrder& o : ordersAfter) {
        const auto it = orders.find(o.orderId);
        if (it == orders.end() || it->second->qty != o.qty || it->second->filled != o.filled ||
            it->second->price != o.price || it->second->triggerPrice != o.triggerPrice) {
            return false;
        }
    }
    return true;
}

}  // namespace

void AccountRuntime::_armPoll(std::chrono::milliseconds delay) {
    _pollDueAt = _steadyNow() + delay;
    _pollTimer = _scheduler->singleShot(delay, [this] { _onPollTimer(); });
}

void AccountRuntime::_onPollTimer() {
    _lastPollAt = _steadyNow();
    _armPoll(_cadence.interval());
    startDetached(_poll(), "poll");
}

void AccountRuntime::_rearmPoll() {
    if (!_pollTimer || !_lastPollAt) {
        return;
    }
    const SteadyTime now = _steadyNow();
    const SteadyTime due = std::max(*_lastPollAt + _cadence.interval(), now);
    if (due != _pollDueAt) {
        _armPoll(std::chrono::ceil<std::chrono::milliseconds>(due - now));
    }
}

QCoro::Task<void> AccountRuntime::_poll() {
    if (!_client) {
        co_return;
    }
    if (const std::optional<QString> halt = _client->requestsHalted()) {
        // Nothing would reach the exchange; every account says why.
        _haltShown = true;
        _recordError("pollFailed", QStringLiteral("Опрос биржи: "), *halt);
        co_return;
    }
    if (std::exchange(_haltShown, false)) {
        AccountView::Changes lifted;
        lifted.clearError = true;
        _publish(lifted);
    }
    if (_polling) {
        _pollQueued = true;
        co_return;
    }
    _polling = true;
    QPointer<AccountRuntime> self(this);
    const QPointer<ExchangeClient> client = _client.get();
    const std::uint64_t session = _session;
    const std::uint64_t since = _picture.fetchSent();
    const std::uint64_t cadenceToken = _cadence.pollSent();
    const std::vector<Position> heldPositions = _picture.positions();
    const std::vector<OpenOrder> heldOrders = _picture.orders();
    bool fetching = true;
    std::optional<QString> failure;
    try {
        Fetched<Position> positions = co_await client->fetchPositions();
        if (!self || !_isCurrent(client, session)) {
            co_return;
        }
        Fetched<OpenOrder> orders = co_await client->fetchOpenOrders();
        if (!self || !_isCurrent(client, session)) {
            co_return;
        }
        // Last-known lists say nothing new: they neither replace the runtime's own nor prime
        // the tracker, and they are no sync.
        if (positions.fresh) {
            _wakeAt(_picture.fetchedPositions(std::move(positions.items), since));
        }
        if (orders.fresh) {
            _picture.fetchedOrders(std::move(orders.items), since);
        }
        fetching = false;
        _picture.fetchEnded();
        _cadence.pollAnswered(
            cadenceToken, positions.fresh && orders.fresh,
            samePicture(heldPositions, _picture.positions(), heldOrders, _picture.orders()));
        _rearmPoll();

        std::optional<Decimal> equity;
        if (_cadence.equityDue(_steadyNow())) {
            try {
                equity = co_await client->fetchEquity();
            } catch (...) {
                // No equity for this poll; the view keeps the previous one.
            }
            if (!self || !_isCurrent(client, session)) {
                co_return;
            }
            // A failed request answers 0 and leaves its reason in lastError (a success clears
            // it): that 0 is no equity, and showing it would read as an emptied account.
            if (equity && equity->isZero() && client->lastError()) {
                equity.reset();
            }
            if (equity) {
                _cadence.equityFetched(_steadyNow());
            }
        }

        AccountView::Changes changes;
        changes.positions = _picture.positions();
        changes.openOrders = _picture.orders();
        changes.equity = equity;
        changes.connection = client->connectionState();
        if (positions.fresh && orders.fresh) {
            _markSynced(changes);
        }
        _publish(changes);

        _polling = false;
        if (std::exchange(_pollQueued, false)) {
            startDetached(_poll(), "poll");
        }
        co_await _updateDay(client, session, positions.fresh);
        if (!self || !_isCurrent(client, session)) {
            co_return;
        }
        co_await _tick();
    } catch (const std::exception& e) {
        failure = textOf(e);
    } catch (...) {
        failure = kUnknownFailure;
    }
    if (!self) {
        co_return;
    }
    if (failure && _isCurrent(client, session)) {
        if (fetching) {
            _picture.fetchEnded();
        }
        if (_polling) {
            _polling = false;
            if (std::exchange(_pollQueued, false)) {
                startDetached(_poll(), "poll");
            }
        }
    }
    if (failure) {
        _recordError("pollFailed", QStringLiteral("Опрос биржи: "), *failure);
    }
}

void AccountRuntime::_refreshStaleness() {
    const bool stale = _view.lastSyncAt.has_value() && _lastSyncSteady && _client != nullptr &&
                       _steadyNow() - *_lastSyncSteady > _config.staleAfter;
    if (stale != _stale) {
        _stale = stale;
        _emit(_view);
    }
}

}  // namespace kestrand
