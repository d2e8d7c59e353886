// Test helper: once a line arrives on standard input, appends <count> lines "<tag> <n>" to
// the given journal file and trims it to <keep> lines after every <trimEvery> appends, then
// exits. The two-process journal test runs two of these on one file at once.
#include <cstdio>
#include <cstdlib>

#include <QCoreApplication>
#include <QCoroTask>
#include <QTimer>

#include "platform/event_log/event_log_impl.h"

namespace {

QCoro::Task<void> writeAll(QString file, QString tag, int count, int trimEvery, int keep) {
    kestrand::FileAppendOnlyLog log(file);
    for (int n = 0; n < count; ++n) {
        co_await log.append(tag + u' ' + QString::number(n));
        if ((n + 1) % trimEvery == 0) {
            co_await log.trim(keep);
        }
    }
    QCoreApplication::exit(0);
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc < 6) {
        return 2;
    }
    const QString file = QString::fromLocal8Bit(argv[1]);
    const QString tag = QString::fromLocal8Bit(argv[2]);
    const int count = std::atoi(argv[3]);
    const int trimEvery = std::atoi(argv[4]);
    const int keep = std::atoi(argv[5]);
    // Both writers start together, once both are up.
    if (std::getchar() == EOF) {
        return 2;
    }
    QTimer::singleShot(0, [=] { writeAll(file, tag, count, trimEvery, keep); });
    return app.exec();
}
