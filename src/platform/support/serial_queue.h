#pragma once

#include <coroutine>
#include <deque>
#include <utility>

#include <QObject>

namespace kestrand {

// First-in-first-out turn-taking for coroutines on the event loop: `co_await queue.next()`
// suspends until every earlier holder has let go, and gives a Turn that lets go when it
// is destroyed (also when the operation throws). The next waiter is resumed from the
// event loop, not from inside the previous operation, so long queues never deepen the
// stack. The queue must outlive every coroutine waiting on it.
class SerialQueue {
public:
    class Turn {
    public:
        Turn() = default;
        explicit Turn(SerialQueue* queue) : queue_(queue) {}
        Turn(Turn&& other) noexcept : queue_(std::exchange(other.queue_, nullptr)) {}
        Turn& operator=(Turn&& other) noexcept {
            if (this != &other) {
                release();
                queue_ = std::exchange(other.queue_, nullptr);
            }
            return *this;
        }
        Turn(const Turn&) = delete;
        Turn& operator=(const Turn&) = delete;
        ~Turn() { release(); }

        void release() {
            if (queue_ != nullptr) {
                std::exchange(queue_, nullptr)->handOver();
            }
        }

    private:
        SerialQueue* queue_ = nullptr;
    };

    class Awaiter {
    public:
        explicit Awaiter(SerialQueue* queue) : queue_(queue) {}
        bool await_ready() noexcept {
            if (!queue_->busy_) {
                queue_->busy_ = true;
                return true;
            }
            return false;
        }
        void await_suspend(std::coroutine_handle<> handle) { queue_->waiting_.push_back(handle); }
        Turn await_resume() noexcept { return Turn(queue_); }

    private:
        SerialQueue* queue_;
    };

    SerialQueue() = default;
    SerialQueue(const SerialQueue&) = delete;
    SerialQueue& operator=(const SerialQueue&) = delete;

    Awaiter next() { return Awaiter(this); }

    bool busy() const { return busy_; }
    size_t waiting() const { return waiting_.size(); }

private:
    void handOver();

    bool busy_ = false;
    std::deque<std::coroutine_handle<>> waiting_;
    QObject context_;  // posted resumptions die with the queue
};

}  // namespace kestrand
