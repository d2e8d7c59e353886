#pragma once

#include <chrono>
#include <functional>
#include <memory>

#include <QCoroTask>

#include "domain/models/timestamp.h"

namespace kestrand {

// A point on a clock that never steps: for elapsed times only, never shown.
using SteadyTime = std::chrono::steady_clock::time_point;

// A pending timer. Destroying the handle cancels it; that is safe from inside its own
// callback too.
class RuntimeTimer {
public:
    virtual ~RuntimeTimer() = default;
};

// The clock and timers of the account runtime, so that tests can drive time by hand.
// Callbacks run on the event-loop thread, never from inside the call that started the timer.
// Timer handles do not depend on the scheduler object staying alive.
class RuntimeScheduler {
public:
    virtual ~RuntimeScheduler() = default;

    // The current time (wall clock in production): for journal times, displayed times and ids.
    virtual Timestamp now() const = 0;
    // The clock of elapsed times (cooldowns, staleness, bursts); a step of the wall clock
    // (time sync, wake from sleep) does not move it.
    virtual SteadyTime steadyNow() const = 0;
    // Calls `callback` once after `delay`.
    virtual std::unique_ptr<RuntimeTimer> singleShot(std::chrono::milliseconds delay,
                                                     std::function<void()> callback) = 0;
    // Calls `callback` every `interval` until the handle is destroyed.
    virtual std::unique_ptr<RuntimeTimer> periodic(std::chrono::milliseconds interval,
                                                   std::function<void()> callback) = 0;

    // The event loop's timers and the system clock. One shared, stateless instance.
    static RuntimeScheduler& system();
};

// Waits for `task`, but for at most `timeout` on `scheduler`'s clock. True when the task
// finished in time (also when it failed: its failure is swallowed). The caller is resumed
// through the event loop, never from inside the code that completed the task, so it may
// destroy whatever ran the task.
QCoro::Task<bool> waitAtMost(RuntimeScheduler& scheduler, std::chrono::milliseconds timeout,
                             QCoro::Task<void> task);

}  // namespace kestrand
