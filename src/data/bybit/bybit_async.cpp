#include "data/bybit/bybit_async.h"

#include <QCoreApplication>
#include <QCoroSignal>
#include <QObject>
#include <QTimer>

namespace kestrand {
namespace {

// Set once the event loop has ended: a wait begun after it would never end.
bool gLoopEnded = false;

// Rings when its time is up or when the program's event loop ends, whichever comes first.
// A coroutine still waiting after the loop would never be resumed, and it and every frame
// waiting on it would leak (a stream about to open when the guard stops, for one).
class Alarm final : public QObject {
    Q_OBJECT

public:
    explicit Alarm(std::chrono::milliseconds delay) {
        _timer.setSingleShot(true);
        connect(&_timer, &QTimer::timeout, this, &Alarm::ring);
        if (QCoreApplication* app = QCoreApplication::instance()) {
            connect(app, &QCoreApplication::aboutToQuit, this, [this] {
                gLoopEnded = true;
                ring();
            });
        }
        _timer.start(delay);
    }

    void ring() {
        if (!_rung) {
            _rung = true;
            _timer.stop();
            Q_EMIT rang();
        }
    }

Q_SIGNALS:
    void rang();

private:
    QTimer _timer;
    bool _rung = false;
};

QCoro::Task<void> sleepOnTimer(std::chrono::milliseconds delay) {
    if (gLoopEnded) {
        co_return;
    }
    Alarm alarm(delay);
    co_await qCoro(&alarm, &Alarm::rang);
}

}  // namespace

SleepFunction defaultSleep() {
    return &sleepOnTimer;
}

}  // namespace kestrand

#include "bybit_async.moc"
