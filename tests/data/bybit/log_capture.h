/*
 * Swaps Qt's process-wide message handler for one that records each message and passes it on to
 * the handler installed before. Lines and earlier handler are function-level statics, because Qt
 * calls a plain function pointer without an object. Only one instance may be alive at a time: a
 * second would store this same handler as its predecessor and call itself without end.
 */
#pragma once

#include <QMessageLogContext>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include "support/dev_log.h"

namespace kestrand::test {

// Collects every line written through Qt's message handler while alive (the developer log
// included, without its rate limit), and still prints them.
class LogCapture {
public:
    LogCapture() {
        _lines().clear();
        _previous() = qInstallMessageHandler(&LogCapture::handle);
    }
    ~LogCapture() { qInstallMessageHandler(_previous()); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    QStringList lines() const { return _lines(); }
    QString joined() const { return _lines().join(QLatin1Char('\n')); }
    int count(const QString& needle) const {
        int n = 0;
        for (const QString& line : _lines()) {
            n += line.contains(needle) ? 1 : 0;
        }
        return n;
    }

private:
    static QStringList& _lines() {
        static QStringList lines;
        return lines;
    }
    static QtMessageHandler& _previous() {
        static QtMessageHandler previous = nullptr;
        return previous;
    }
    // Declared before _route, which refers to it and must be destroyed first.
    DevLogPrinter _printer{
        &consoleDevLogSink, {}, DevLogLimits{1000000, std::chrono::milliseconds(1)}};
    ScopedDevLogPrinter _route{_printer};

    static void handle(QtMsgType type, const QMessageLogContext& context, const QString& message) {
        _lines().append(message);
        if (_previous() != nullptr) {
            _previous()(type, context, message);
        }
    }
};

}  // namespace kestrand::test
