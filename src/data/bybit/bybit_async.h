#pragma once

#include <chrono>
#include <functional>
#ifndef Q_MOC_RUN
#include <coroutine>
#endif

#include <QCoroTask>
#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QTimer>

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
        : _sender(sender), _signal(signal), _timeout(timeout) {}
    // Copies only the request; a copy is never taken once waiting has begun.
    SignalWait(const SignalWait& other)
        : _sender(other._sender), _signal(other._signal), _timeout(other._timeout) {}
    SignalWait& operator=(const SignalWait&) = delete;

    bool await_ready() const noexcept { return _sender.isNull(); }

    void await_suspend(std::coroutine_handle<> handle) {
        _handle = handle;
        _onSignal = QObject::connect(_sender.data(), _signal, &_timer,
                                     [this](auto&&...) { finish(WaitOutcome::signalled); });
        _onDestroyed = QObject::connect(_sender.data(), &QObject::destroyed, &_timer,
                                        [this] { finish(WaitOutcome::destroyed); });
        if (_timeout.count() >= 0) {
            _timer.setSingleShot(true);
            QObject::connect(&_timer, &QTimer::timeout, &_timer,
                             [this] { finish(WaitOutcome::timedOut); });
            _timer.start(_timeout);
        }
    }

    WaitOutcome await_resume() const noexcept { return _outcome; }

private:
    void finish(WaitOutcome outcome) {
        if (_done) {
            return;
        }
        _done = true;
        _outcome = outcome;
        QObject::disconnect(_onSignal);
        QObject::disconnect(_onDestroyed);
        _timer.stop();
        _handle.resume();
    }

    QPointer<Sender> _sender;
    Signal _signal;
    std::chrono::milliseconds _timeout;
    QTimer _timer;
    QMetaObject::Connection _onSignal;
    QMetaObject::Connection _onDestroyed;
    std::coroutine_handle<> _handle;
    WaitOutcome _outcome = WaitOutcome::destroyed;
    bool _done = false;
};

template <typename Sender, typename Signal>
SignalWait<Sender, Signal> waitForSignal(
    Sender* sender, Signal signal,
    std::chrono::milliseconds timeout = std::chrono::milliseconds(-1)) {
    return SignalWait<Sender, Signal>(sender, signal, timeout);
}

}  // namespace kestrand
