#include "support/dev_log.h"

#include <deque>

#include <QDebug>

namespace kestrand {
namespace {

struct DevLogState {
    std::function<std::int64_t()> clock;
    DevLogLimits limits;
    std::deque<std::int64_t> recent;  // times of the lines printed in the current window
    int suppressed = 0;
};

std::int64_t steadyMs() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

DevLogState& state() {
    static DevLogState s;
    return s;
}

QString singleLine(QString text) {
    for (QChar& c : text) {
        if (c == u'\n' || c == u'\r' || c == QChar::LineSeparator || c == QChar::ParagraphSeparator) {
            c = u' ';
        }
    }
    return text;
}

}  // namespace

void devLog(const QString& line) {
    DevLogState& s = state();
    const std::int64_t now = s.clock ? s.clock() : steadyMs();
    const std::int64_t window = s.limits.window.count();
    while (!s.recent.empty() && now - s.recent.front() >= window) {
        s.recent.pop_front();
    }
    if (static_cast<int>(s.recent.size()) >= s.limits.burst) {
        ++s.suppressed;
        return;
    }
    if (s.suppressed > 0) {
        qInfo().noquote() << QStringLiteral("devlog: %1 lines suppressed").arg(s.suppressed);
        s.suppressed = 0;
    }
    s.recent.push_back(now);
    qInfo().noquote() << singleLine(line);
}

void resetDevLogForTesting(std::function<std::int64_t()> clock, DevLogLimits limits) {
    DevLogState& s = state();
    s.clock = std::move(clock);
    s.limits = limits;
    s.recent.clear();
    s.suppressed = 0;
}

}  // namespace kestrand
