/*
 * Catches Qt info messages in a list that tests can search, while the developer log runs through a
 * printer of its own. Qt's handler is a plain function, so it reaches the live capture through one
 * shared static pointer.
 */
#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

#include "support/dev_log.h"

namespace kestrand::test {

// Collects the developer-log lines written while it lives (nothing is rate limited).
class DiagnosticsCapture {
public:
    DiagnosticsCapture() {
        // Set before the handler is installed, because the static handler finds its object only
        // through this pointer.
        current() = this;
        _previous = qInstallMessageHandler(&DiagnosticsCapture::handle);
    }
    ~DiagnosticsCapture() {
        qInstallMessageHandler(_previous);
        current() = nullptr;
    }
    DiagnosticsCapture(const DiagnosticsCapture&) = delete;
    DiagnosticsCapture& operator=(const DiagnosticsCapture&) = delete;

    const QStringList& lines() const { return _lines; }
    QStringList linesStartingWith(const QString& prefix) const {
        QStringList found;
        for (const QString& line : _lines) {
            if (line.startsWith(prefix)) {
                found.append(line);
            }
        }
        return found;
    }
    bool has(const QString& line) const { return _lines.contains(line); }
    void clear() { _lines.clear(); }

private:
    static DiagnosticsCapture*& current() {
        static DiagnosticsCapture* capture = nullptr;
        return capture;
    }
    static void handle(QtMsgType type, const QMessageLogContext&, const QString& message) {
        // Messages of other types are dropped, not passed to the previous handler.
        if (current() != nullptr && type == QtInfoMsg) {
            current()->_lines.append(message);
        }
    }

    QStringList _lines;
    QtMessageHandler _previous = nullptr;
    DevLogPrinter _printer{
        &consoleDevLogSink, {}, DevLogLimits{1000000, std::chrono::milliseconds(1)}};
    // Declared after _printer so that it is destroyed first and never outlives the printer it
    // refers to.
    ScopedDevLogPrinter _route{_printer};
};

}  // namespace kestrand::test
