#pragma once

// What the fuzz targets of asynchronous, Qt-based readers need besides fuzz_check.h: the
// Qt application, a way to run a coroutine to its end, a capture of the developer log,
// and a scratch directory.

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <optional>
#include <string>
#include <utility>

#include <QCoreApplication>
#include <QCoroTask>
#include <QDir>
#include <QEvent>
#include <QEventLoop>
#include <QFileInfo>
#include <QString>
#include <QStringList>

#include "support/fuzz_check.h"

namespace kestrand::fuzz {

inline std::string printable(const QString& text, std::size_t limit = 300) {
    return printable(text.toStdString(), limit);
}

// Lines of the developer log (Qt's message handler) since the last clear; nothing reaches
// the console, so a run is not drowned in diagnostics.
inline QStringList& capturedLog() {
    static QStringList lines;
    return lines;
}

inline void captureMessages(QtMsgType, const QMessageLogContext&, const QString& message) {
    QStringList& lines = capturedLog();
    if (lines.size() < 10000) {
        lines.append(message);
    }
}

// The one QCoreApplication of the process, created on first use.
inline void ensureApplication() {
    static int argc = 1;
    static char name[] = "kestrand-fuzz";
    static char* argv[] = {name, nullptr};
    if (QCoreApplication::instance() == nullptr) {
        qInstallMessageHandler(&captureMessages);
        static QCoreApplication* app = new QCoreApplication(argc, argv);
        (void)app;
    }
}

// Objects released with deleteLater during an input go before the next one.
inline void drainEvents() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Runs a coroutine to its end on a nested event loop and gives its value, or rethrows its
// exception. A coroutine that never ends is a hang, which libFuzzer's -timeout reports.
template <typename T>
T runSync(QCoro::Task<T> task) {
    std::optional<T> result;
    std::exception_ptr error;
    bool done = false;
    QEventLoop loop;
    auto wrapper = [](QCoro::Task<T> t, std::optional<T>* out, std::exception_ptr* err,
                      bool* finished, QEventLoop* l) -> QCoro::Task<void> {
        try {
            out->emplace(co_await std::move(t));
        } catch (...) {
            *err = std::current_exception();
        }
        *finished = true;
        l->quit();
    };
    auto running = wrapper(std::move(task), &result, &error, &done, &loop);
    if (!done) {
        loop.exec();
    }
    if (error) {
        std::rethrow_exception(error);
    }
    return std::move(*result);
}

inline void runSync(QCoro::Task<void> task) {
    std::exception_ptr error;
    bool done = false;
    QEventLoop loop;
    auto wrapper = [](QCoro::Task<void> t, std::exception_ptr* err, bool* finished,
                      QEventLoop* l) -> QCoro::Task<void> {
        try {
            co_await std::move(t);
        } catch (...) {
            *err = std::current_exception();
        }
        *finished = true;
        l->quit();
    };
    auto running = wrapper(std::move(task), &error, &done, &loop);
    if (!done) {
        loop.exec();
    }
    if (error) {
        std::rethrow_exception(error);
    }
}

// A private directory for the whole run, emptied before each input. In memory when the
// machine has /dev/shm: the stores sync every rewrite to the disk. Named after the process,
// so that the directories of runs that crashed (and never cleaned up) can be removed.
inline const QString& scratchDirectory() {
    static const QString path = [] {
        const QString base = QFileInfo(QStringLiteral("/dev/shm")).isWritable()
                                 ? QStringLiteral("/dev/shm")
                                 : QDir::tempPath();
        const QString prefix = QStringLiteral("kestrand-fuzz-");
        QDir dir(base);
        for (const QString& name :
             dir.entryList({prefix + u'*'}, QDir::Dirs | QDir::NoDotAndDotDot)) {
            const qint64 pid = name.mid(prefix.size()).toLongLong();
            if (pid > 0 && !QFileInfo::exists(QStringLiteral("/proc/%1").arg(pid))) {
                QDir(dir.filePath(name)).removeRecursively();
            }
        }
        const QString mine =
            dir.filePath(prefix + QString::number(QCoreApplication::applicationPid()));
        if (!QDir().mkpath(mine)) {
            std::fprintf(stderr, "cannot create a scratch directory in %s\n", qPrintable(base));
            std::abort();
        }
        // libFuzzer ends a run that ran its time with exit(), so this tidies up after it.
        std::atexit([] { QDir(scratchDirectory()).removeRecursively(); });
        return mine;
    }();
    return path;
}

inline void clearScratchDirectory() {
    QDir dir(scratchDirectory());
    for (const QString& name : dir.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
        dir.remove(name);
    }
    for (const QString& name : dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden)) {
        QDir(dir.filePath(name)).removeRecursively();
    }
}

}  // namespace kestrand::fuzz
