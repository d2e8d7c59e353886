#pragma once

#include <chrono>
#include <cstdint>
#include <deque>
#include <functional>

#include <QString>

namespace kestrand {

// The developer log: single-line diagnostics on the process's console (through Qt's
// message handler, qInfo level), never to a file and never shown to the user. Callers
// must never pass secrets; API keys go in only as maskApiKey gives them.
//
// Line breaks inside `line` are replaced by spaces so one call is one console line.
// Lines go to the printer installed last (see ScopedDevLogPrinter), else to a console
// printer with the default limits. Event-loop thread only.
void devLog(const QString& line);

struct DevLogLimits {
    int burst = 40;
    std::chrono::milliseconds window{10000};
};

// Where printed lines end up.
using DevLogSink = std::function<void(const QString& line)>;

// Writes one qInfo line.
void consoleDevLogSink(const QString& line);

// The rate-limited printer: at most `limits.burst` lines per window; lines over the limit
// are dropped and counted, and the next line that gets through is preceded by a note with
// the count. `clock` gives monotonic milliseconds (the steady clock when empty).
class DevLogPrinter {
public:
    explicit DevLogPrinter(DevLogSink sink = &consoleDevLogSink,
                           std::function<std::int64_t()> clock = {}, DevLogLimits limits = {});

    void print(const QString& line);

private:
    DevLogSink _sink;
    std::function<std::int64_t()> _clock;
    DevLogLimits _limits;
    std::deque<std::int64_t> _recent;  // times of the lines printed in the current window
    int _suppressed = 0;
};

// Routes devLog to `printer` while alive, then back to whatever was installed before.
// The program's entry point installs its printer this way; tests install capturing ones.
// The printer must outlive the guard.
class ScopedDevLogPrinter {
public:
    explicit ScopedDevLogPrinter(DevLogPrinter& printer);
    ~ScopedDevLogPrinter();
    ScopedDevLogPrinter(const ScopedDevLogPrinter&) = delete;
    ScopedDevLogPrinter& operator=(const ScopedDevLogPrinter&) = delete;

private:
    DevLogPrinter* _previous;
};

}  // namespace kestrand
