#pragma once

#include <chrono>
#include <optional>
#include <utility>

#include <QCoreApplication>
#include <QCoroTask>
#include <QEventLoop>
#include <QTimer>

#include <gtest/gtest.h>

namespace kestrand::test {

// Runs a coroutine to completion on a nested event loop, failing the test when it takes
// longer than `timeout`. Returns the coroutine's value (nullopt on time-out).
template <typename T>
std::optional<T> runAsync(QCoro::Task<T> task,
                          std::chrono::milliseconds timeout = std::chrono::seconds(20)) {
    std::optional<T> result;
    bool finished = false;
    QEventLoop loop;
    auto wrapper = [](QCoro::Task<T> t, std::optional<T>* out, bool* done,
                      QEventLoop* l) -> QCoro::Task<void> {
        *out = co_await std::move(t);
        *done = true;
        l->quit();
    };
    auto running = wrapper(std::move(task), &result, &finished, &loop);
    if (!finished) {
        QTimer::singleShot(timeout, &loop, [&loop] { loop.exit(1); });
        loop.exec();
    }
    EXPECT_TRUE(finished) << "coroutine timed out";
    return result;
}

inline bool runAsync(QCoro::Task<void> task,
                     std::chrono::milliseconds timeout = std::chrono::seconds(20)) {
    bool finished = false;
    QEventLoop loop;
    auto wrapper = [](QCoro::Task<void> t, bool* done, QEventLoop* l) -> QCoro::Task<void> {
        co_await std::move(t);
        *done = true;
        l->quit();
    };
    auto running = wrapper(std::move(task), &finished, &loop);
    if (!finished) {
        QTimer::singleShot(timeout, &loop, [&loop] { loop.exit(1); });
        loop.exec();
    }
    EXPECT_TRUE(finished) << "coroutine timed out";
    return finished;
}

// Spins the event loop until `pred` holds or `timeout` passes; returns whether it held.
template <typename Pred>
bool waitUntil(Pred pred, std::chrono::milliseconds timeout = std::chrono::seconds(10)) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (!pred()) {
        if (std::chrono::steady_clock::now() > deadline) {
            return false;
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return true;
}

}  // namespace kestrand::test
