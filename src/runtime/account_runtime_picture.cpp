// AccountRuntime: what the client's streams tell, into the account's picture and its view.
#include "runtime/account_runtime.h"

#include "runtime/account_runtime_detail.h"

namespace kestrand {
using namespace runtime_detail;

// The pushed list goes into _picture first and the view is filled from what _picture then holds,
// not from the push itself. An exception ends as a recorded error and does not reach the stream's
// caller.
void AccountRuntime::_onPositions(const std::vector<Position>& positions) {
    try {
        _wakeAt(_picture.streamPositions(positions));
        AccountView::Changes changes;
        changes.positions = _picture.positions();
        _markSynced(changes);
        _publish(changes);
        _schedule();
    } catch (const std::exception& e) {
        _recordError("positionStreamFailed", QStringLiteral("Поток позиций: "), textOf(e));
    }
}

void AccountRuntime::_onOrders(const std::vector<OpenOrder>& orders) {
    try {
        _picture.streamOrders(orders);
        AccountView::Changes changes;
        changes.openOrders = _picture.orders();
        _markSynced(changes);
        _publish(changes);
        _schedule();
    } catch (const std::exception& e) {
        _recordError("orderStreamFailed", QStringLiteral("Поток ордеров: "), textOf(e));
    }
}

void AccountRuntime::_markSynced(AccountView::Changes& changes) {
    changes.lastSyncAt = _now();
    // The same moment is kept on the steady clock because _refreshStaleness measures age from it;
    // a wall clock set forward by an hour then does not make the account look stale.
    _lastSyncSteady = _steadyNow();
}

void AccountRuntime::_wakeAt(std::optional<SteadyTime> at) {
    if (at) {
        _deferUntil(*at);
    }
}

}  // namespace kestrand
