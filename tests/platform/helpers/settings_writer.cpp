// Test helper: rewrites settings.json in the given directory as fast as it can, printing
// each counter value once its write has completed. Killed from outside by the crash test.
#include <cstdio>

#include <QCoreApplication>
#include <QCoroTask>
#include <QTimer>

#include "platform/settings/file_settings_store.h"

namespace {

QCoro::Task<void> writeForever(QString directory, int first) {
    auto store = co_await kestrand::FileSettingsStore::openIn(directory);
    const QString padding(300000, u'p');
    for (int counter = first;; ++counter) {
        // The counter at both ends of one value: a torn file could not make them agree.
        const QString number = QString::number(counter);
        co_await store->setString(QStringLiteral("state"), number + u'|' + padding + u'|' + number);
        std::printf("%d\n", counter);
        std::fflush(stdout);
    }
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc < 3) {
        return 2;
    }
    const QString directory = QString::fromLocal8Bit(argv[1]);
    const int first = std::atoi(argv[2]);
    QTimer::singleShot(0, [directory, first] { writeForever(directory, first); });
    return app.exec();
}
