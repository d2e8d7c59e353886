// AccountRuntime: the periodic poll of positions, open orders and equity, and staleness.
#include "runtime/account_runtime.h"

#include <utility>

#include "runtime/account_runtime_detail.h"
#include "support/detached.h"

namespace kestrand {
using namespace runtime_detail;

QCoro::Task<void> AccountRuntime::_poll() {
    if (!_client) {
        co_return;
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

        std::optional<Decimal> equity;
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
