#include "data/bybit/bybit_async.h"

#include <QCoroTimer>

namespace kestrand {
namespace {

QCoro::Task<void> sleepOnTimer(std::chrono::milliseconds delay) {
    co_await QCoro::sleepFor(delay);
}

}  // namespace

SleepFunction defaultSleep() {
    return &sleepOnTimer;
}

}  // namespace kestrand
