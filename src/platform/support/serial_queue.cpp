#include "platform/support/serial_queue.h"

#include <QMetaObject>

namespace kestrand {

void SerialQueue::handOver() {
    if (waiting_.empty()) {
        busy_ = false;
        return;
    }
    // The turn passes straight to the first waiter, so a newcomer cannot slip in between.
    const std::coroutine_handle<> next = waiting_.front();
    waiting_.pop_front();
    QMetaObject::invokeMethod(&context_, [next] { next.resume(); }, Qt::QueuedConnection);
}

}  // namespace kestrand
