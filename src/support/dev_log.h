#pragma once

#include <chrono>
#include <cstdint>
#include <functional>

#include <QString>

namespace kestrand {

// The developer log: single-line diagnostics on the process's console (through Qt's
// message handler, qInfo level), never to a file and never shown to the user. Callers
// must never pass secrets; API keys go in only as maskApiKey gives them.
//
// Line breaks inside `line` are replaced by spaces so one call is one console line.
// Rate limited: at most DevLogLimits::burst lines per window; lines over the limit are
// dropped and counted, and the next line that gets through is preceded by a note with
// the count. Event-loop thread only.
void devLog(const QString& line);

struct DevLogLimits {
    int burst = 40;
    std::chrono::milliseconds window{10000};
};

// Tests: replace the clock (milliseconds, monotonic) and the limits, and start afresh.
// An empty clock restores the steady clock.
void resetDevLogForTesting(std::function<std::int64_t()> clock = {}, DevLogLimits limits = {});

}  // namespace kestrand
