#pragma once

// A RuntimeScheduler whose clock only moves when a test says so. Timers fire in due order
// inside advance(); between firings the event loop is drained so that the work a timer
// started (queued resumptions, loopback I/O already waiting) can proceed.

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <vector>

#include <QCoreApplication>
#include <QEventLoop>

#include "runtime/runtime_scheduler.h"

namespace kestrand::test {

class ManualScheduler final : public RuntimeScheduler {
public:
    explicit ManualScheduler(Timestamp start = Timestamp(std::chrono::seconds(1'750'000'000)))
        : _now(start) {}

    // The wall clock: moved by advance() and by stepWallClock().
    Timestamp now() const override { return _now + _wallStep; }
    // The clock that never steps: moved by advance() only.
    SteadyTime steadyNow() const override {
        return std::chrono::steady_clock::time_point(
            std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                _now.time_since_epoch()));
    }
    // The wall clock jumps (a time sync, a laptop waking up); timers and the steady clock
    // are not affected.
    void stepWallClock(std::chrono::milliseconds by) { _wallStep += by; }

    std::unique_ptr<RuntimeTimer> singleShot(std::chrono::milliseconds delay,
                                             std::function<void()> callback) override {
        return add(delay, false, std::move(callback));
    }
    std::unique_ptr<RuntimeTimer> periodic(std::chrono::milliseconds interval,
                                           std::function<void()> callback) override {
        return add(interval, true, std::move(callback));
    }

    // Moves the clock forward by `by`, firing every timer that falls due on the way.
    void advance(std::chrono::milliseconds by) {
        const Timestamp target = _now + by;
        drain();
        for (;;) {
            std::erase_if(_entries, [](const std::shared_ptr<Entry>& e) { return e->cancelled; });
            auto next = std::min_element(
                _entries.begin(), _entries.end(), [](const auto& a, const auto& b) {
                    return a->due != b->due ? a->due < b->due : a->seq < b->seq;
                });
            if (next == _entries.end() || (*next)->due > target) {
                break;
            }
            std::shared_ptr<Entry> entry = *next;
            _now = entry->due;
            if (entry->periodic) {
                entry->due += entry->interval;
            } else {
                _entries.erase(next);
                entry->cancelled = true;
            }
            const std::function<void()> callback = entry->callback;
            callback();
            drain();
        }
        _now = target;
        drain();
    }

    // Lets queued work run without moving the clock.
    static void drain() {
        for (int i = 0; i < 20; ++i) {
            QCoreApplication::sendPostedEvents();
            QCoreApplication::processEvents(QEventLoop::AllEvents);
        }
    }

    // Delays of the pending single-shot timers, soonest first (relative to now).
    std::vector<std::chrono::milliseconds> pendingSingleShots() const {
        std::vector<std::chrono::milliseconds> out;
        for (const auto& e : _entries) {
            if (!e->cancelled && !e->periodic) {
                out.push_back(std::chrono::duration_cast<std::chrono::milliseconds>(e->due - _now));
            }
        }
        std::sort(out.begin(), out.end());
        return out;
    }
    int pendingTimers() const {
        return static_cast<int>(std::count_if(_entries.begin(), _entries.end(),
                                              [](const auto& e) { return !e->cancelled; }));
    }

private:
    struct Entry {
        Timestamp due;
        std::chrono::milliseconds interval{0};
        bool periodic = false;
        std::function<void()> callback;
        bool cancelled = false;
        unsigned long long seq = 0;
    };
    class Handle final : public RuntimeTimer {
    public:
        explicit Handle(std::weak_ptr<Entry> entry) : _entry(std::move(entry)) {}
        ~Handle() override {
            if (auto e = _entry.lock()) {
                e->cancelled = true;
            }
        }

    private:
        std::weak_ptr<Entry> _entry;
    };

    std::unique_ptr<RuntimeTimer> add(std::chrono::milliseconds delay, bool periodic,
                                      std::function<void()> callback) {
        auto entry = std::make_shared<Entry>();
        entry->due = _now + delay;
        entry->interval = delay;
        entry->periodic = periodic;
        entry->callback = std::move(callback);
        entry->seq = _seq++;
        _entries.push_back(entry);
        return std::make_unique<Handle>(entry);
    }

    Timestamp _now;
    std::chrono::milliseconds _wallStep{0};
    unsigned long long _seq = 0;
    std::vector<std::shared_ptr<Entry>> _entries;
};

}  // namespace kestrand::test
