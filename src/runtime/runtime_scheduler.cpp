#include "runtime/runtime_scheduler.h"

#include <coroutine>
#include <utility>

#include <QCoreApplication>
#include <QMetaObject>
#include <QTimer>

namespace kestrand {
namespace {

class QtTimer final : public RuntimeTimer {
public:
    QtTimer(std::chrono::milliseconds delay, bool periodic, std::function<void()> callback)
        : _callback(std::move(callback)), _alive(std::make_shared<bool>(true)) {
        _timer = new QTimer();
        _timer->setSingleShot(!periodic);
        _timer->setTimerType(Qt::PreciseTimer);
        QObject::connect(_timer, &QTimer::timeout, _timer, [this, alive = _alive] {
            // The callback may destroy this handle; `alive` tells us not to touch it then.
            std::function<void()> callback = _callback;
            _firing = true;
            callback();
            if (*alive) {
                _firing = false;
            }
        });
        _timer->start(delay);
    }

    ~QtTimer() override {
        *_alive = false;
        _timer->stop();
        if (_firing) {
            // Deleting a QTimer from inside its own timeout signal is not allowed.
            _timer->deleteLater();
        } else {
            delete _timer;
        }
    }

private:
    std::function<void()> _callback;
    std::shared_ptr<bool> _alive;
    QTimer* _timer = nullptr;
    bool _firing = false;
};

class SystemScheduler final : public RuntimeScheduler {
public:
    Timestamp now() const override { return nowTimestamp(); }
    SteadyTime steadyNow() const override { return std::chrono::steady_clock::now(); }
    std::unique_ptr<RuntimeTimer> singleShot(std::chrono::milliseconds delay,
                                             std::function<void()> callback) override {
        return std::make_unique<QtTimer>(delay, false, std::move(callback));
    }
    std::unique_ptr<RuntimeTimer> periodic(std::chrono::milliseconds interval,
                                           std::function<void()> callback) override {
        return std::make_unique<QtTimer>(interval, true, std::move(callback));
    }
};

// Where a waiter sleeps until a task ends or its time is up, whichever comes first.
struct Gate {
    bool open = false;
    std::coroutine_handle<> waiter;

    void openOnce() {
        if (open) {
            return;
        }
        open = true;
        if (waiter) {
            // Resume through the event loop: the code that opened the gate may belong to
            // the object the waiter is about to destroy.
            QMetaObject::invokeMethod(
                QCoreApplication::instance(),
                [handle = std::exchange(waiter, {})] { handle.resume(); }, Qt::QueuedConnection);
        }
    }
};

// Holds a plain pointer on purpose: gcc 12 may destroy a co_await operand twice, which a
// shared_ptr member would turn into a lost reference. The waiter keeps the gate alive.
struct GateAwaiter {
    Gate* gate;
    bool await_ready() const noexcept { return gate->open; }
    void await_suspend(std::coroutine_handle<> handle) noexcept { gate->waiter = handle; }
    void await_resume() const noexcept {}
};

QCoro::Task<void> runThenOpen(QCoro::Task<void> task, std::shared_ptr<Gate> gate,
                              std::shared_ptr<bool> finished) {
    try {
        co_await std::move(task);
    } catch (...) {
        // The waiter only wants to know that the task is over.
    }
    *finished = true;
    gate->openOnce();
}

}  // namespace

RuntimeScheduler& RuntimeScheduler::system() {
    static SystemScheduler scheduler;
    return scheduler;
}

QCoro::Task<bool> waitAtMost(RuntimeScheduler& scheduler, std::chrono::milliseconds timeout,
                             QCoro::Task<void> task) {
    auto gate = std::make_shared<Gate>();
    auto finished = std::make_shared<bool>(false);
    runThenOpen(std::move(task), gate, finished);
    if (*finished) {
        co_return true;
    }
    const auto timer = scheduler.singleShot(timeout, [gate] { gate->openOnce(); });
    co_await GateAwaiter{gate.get()};
    co_return bool(*finished);
}

}  // namespace kestrand
