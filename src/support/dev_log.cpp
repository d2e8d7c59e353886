/*
 * Rate-limits single-line diagnostics before they reach a sink. devLog picks the printer put in
 * place by the latest live guard, or a console printer built on first use, and print either
 * forwards the line or only counts it. Guards must end in reverse order of creation, because each
 * one puts back the pointer it found.
 */
#include "support/dev_log.h"

#include <QDebug>

namespace kestrand {
namespace {

std::int64_t steadyMs() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

QString singleLine(QString text) {
    for (QChar& c : text) {
        if (c == u'\n' || c == u'\r' || c == QChar::LineSeparator ||
            c == QChar::ParagraphSeparator) {
            c = u' ';
        }
    }
    return text;
}

DevLogPrinter*& installed() {
    static DevLogPrinter* printer = nullptr;
    return printer;
}

DevLogPrinter& fallback() {
    static DevLogPrinter printer;
    return printer;
}

}  // namespace

void consoleDevLogSink(const QString& line) {
    qInfo().noquote() << line;
}

DevLogPrinter::DevLogPrinter(DevLogSink sink, std::function<std::int64_t()> clock,
                             DevLogLimits limits)
    : _sink(sink ? std::move(sink) : DevLogSink(&consoleDevLogSink))
    , _clock(clock ? std::move(clock) : std::function<std::int64_t()>(&steadyMs))
    , _limits(limits) {}

void DevLogPrinter::print(const QString& line) {
    const std::int64_t now = _clock();
    const std::int64_t window = _limits.window.count();
    // Sliding window: with the default 40 lines in 10000 ms, the 41st line is dropped until the
    // oldest kept time is 10000 ms old. Dropped lines add no time, so a steady flood cannot keep
    // the printer shut.
    while (!_recent.empty() && now - _recent.front() >= window) {
        _recent.pop_front();
    }
    if (static_cast<int>(_recent.size()) >= _limits.burst) {
        ++_suppressed;
        return;
    }
    if (_suppressed > 0) {
        _sink(QStringLiteral("devlog: %1 lines suppressed").arg(_suppressed));
        _suppressed = 0;
    }
    _recent.push_back(now);
    _sink(singleLine(line));
}

ScopedDevLogPrinter::ScopedDevLogPrinter(DevLogPrinter& printer) : _previous(installed()) {
    installed() = &printer;
}

ScopedDevLogPrinter::~ScopedDevLogPrinter() {
    installed() = _previous;
}

void devLog(const QString& line) {
    DevLogPrinter* printer = installed();
    (printer != nullptr ? *printer : fallback()).print(line);
}

}  // namespace kestrand
