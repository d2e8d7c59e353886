#pragma once

#include <chrono>
#include <functional>
#ifndef Q_MOC_RUN
#include <coroutine>
#endif

#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QCoroTask>

namespace kestrand {

// Sleeps of the connector go through this, so tests can record the exact delays and
// skip the real waiting. The default is QCoro::sleepFor.
using SleepFunction = std::function<QCoro::Task<void>(std::chrono::milliseconds)>;
SleepFunction defaultSleep();

// A one-shot notification that any number of coroutines can wait for.
class AsyncEvent : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    void fire() { Q_EMIT fired(); }
Q_SIGNALS:
    void fired();
};

enum class WaitOutcome { signalled, destroyed, timedOut };

// Awaitable that resumes on the first of: `signal` of `sender`, the destruction of
// `sender`, or `timeout` (negative: no time-out). Unlike a plain signal await it never
// leaves the coroutine hanging when the sender goes away.
template <typename Sender, typename Signal>
class SignalWait {
public:
    SignalWait(Sender* sender, Signal signal, std::chrono::milliseconds timeout)
        : sender_(sender), signal_(signal), timeout_(timeout) {}
    // Copies only the request; a copy is never taken once waiting has begun.
    SignalWait(const SignalWait& other)
        : sender_(other.sender_), signal_(other.signal_), timeout_(other.timeout_) {}
    SignalWait& operator=(const SignalWait&) = delete;

    bool await_ready() const noexcept { return sender_.isNull(); }

    void await_suspend(std::coroutine_handle<> handle) {
        handle_ = handle;
        onSignal_ = QObject::connect(sender_.data(), signal_, &timer_,
                                     [this](auto&&...) { finish(WaitOutcome::signalled); });
        onDestroyed_ = QObject::connect(sender_.data(), &QObject::destroyed, &timer_,
                                        [this] { finish(WaitOutcome::destroyed); });
        if (timeout_.count() >= 0) {
            timer_.setSingleShot(true);
            QObject::connect(&timer_, &QTimer::timeout, &timer_,
                             [this] { finish(WaitOutcome::timedOut); });
            timer_.start(timeout_);
        }
    }

    WaitOutcome await_resume() const noexcept { return outcome_; }

private:
    void finish(WaitOutcome outcome) {
        if (done_) {
            return;
        }
        done_ = true;
        outcome_ = outcome;
        QObject::disconnect(onSignal_);
        QObject::disconnect(onDestroyed_);
        timer_.stop();
        handle_.resume();
    }

    QPointer<Sender> sender_;
    Signal signal_;
    std::chrono::milliseconds timeout_;
    QTimer timer_;
    QMetaObject::Connection onSignal_;
    QMetaObject::Connection onDestroyed_;
    std::coroutine_handle<> handle_;
    WaitOutcome outcome_ = WaitOutcome::destroyed;
    bool done_ = false;
};

template <typename Sender, typename Signal>
SignalWait<Sender, Signal> waitForSignal(Sender* sender, Signal signal,
                                         std::chrono::milliseconds timeout = std::chrono::milliseconds(-1)) {
    return SignalWait<Sender, Signal>(sender, signal, timeout);
}

}  // namespace kestrand
