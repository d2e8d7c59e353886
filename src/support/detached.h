#pragma once

#include <exception>
#include <utility>

#include <qcoro/qcorotask.h>
#include <QString>

#include "support/dev_log.h"

namespace kestrand {

namespace detail {

template <typename T>
QCoro::Task<void> runDetached(QCoro::Task<T> task, const char* what) {
    try {
        co_await std::move(task);
    } catch (const std::exception& e) {
        devLog(QString::fromUtf8(what) + QStringLiteral(": ") + QString::fromUtf8(e.what()));
    } catch (...) {
        devLog(QString::fromUtf8(what) + QStringLiteral(": unknown failure"));
    }
}

}  // namespace detail

// Starts a coroutine that nobody awaits. It runs at once up to its first suspension and
// then finishes on its own; nothing stops it when its owner goes away, so a coroutine
// started this way must check after every co_await that its owner still lives (a
// QPointer to it) before touching it. A failure it lets escape is written to the
// developer log instead of vanishing. `what` names it there.
template <typename T>
void startDetached(QCoro::Task<T>&& task, const char* what) {
    detail::runDetached(std::move(task), what);
}

}  // namespace kestrand
