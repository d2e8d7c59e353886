#include "platform/support/serial_queue.h"

#include <QMetaObject>

namespace kestrand {

void SerialQueue::handOver() {
    if (_waiting.empty()) {
        _busy = false;
        return;
    }
    // The turn passes straight to the first waiter, so a newcomer cannot slip in between.
    const std::coroutine_handle<> next = _waiting.front();
    _waiting.pop_front();
    QMetaObject::invokeMethod(
        &_context, [next] { next.resume(); }, Qt::QueuedConnection);
}

}  // namespace kestrand
