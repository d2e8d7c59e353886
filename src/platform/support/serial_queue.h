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
        explicit Turn(SerialQueue* queue) : _queue(queue) {}
        Turn(Turn&& other) noexcept : _queue(std::exchange(other._queue, nullptr)) {}
        Turn& operator=(Turn&& other) noexcept {
            if (this != &other) {
                release();
                _queue = std::exchange(other._queue, nullptr);
            }
            return *this;
        }
        Turn(const Turn&) = delete;
        Turn& operator=(const Turn&) = delete;
        ~Turn() { release(); }

        void release() {
            if (_queue != nullptr) {
                std::exchange(_queue, nullptr)->handOver();
            }
        }

    private:
        SerialQueue* _queue = nullptr;
    };

    class Awaiter {
    public:
        explicit Awaiter(SerialQueue* queue) : _queue(queue) {}
        bool await_ready() noexcept {
            if (!_queue->_busy) {
                _queue->_busy = true;
                return true;
            }
            return false;
        }
        void await_suspend(std::coroutine_handle<> handle) { _queue->_waiting.push_back(handle); }
        Turn await_resume() noexcept { return Turn(_queue); }

    private:
        SerialQueue* _queue;
    };

    SerialQueue() = default;
    SerialQueue(const SerialQueue&) = delete;
    SerialQueue& operator=(const SerialQueue&) = delete;

    Awaiter next() { return Awaiter(this); }

    bool busy() const { return _busy; }
    size_t waiting() const { return _waiting.size(); }

private:
    void handOver();

    bool _busy = false;
    std::deque<std::coroutine_handle<>> _waiting;
    QObject _context;  // posted resumptions die with the queue
};

}  // namespace kestrand
