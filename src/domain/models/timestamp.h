#pragma once

#include <chrono>

namespace kestrand {

// A point in time with microsecond resolution. Held as a system-clock instant (UTC based);
// conversion to local time happens only for display.
using Timestamp = std::chrono::sys_time<std::chrono::microseconds>;

inline Timestamp nowTimestamp() {
    return std::chrono::time_point_cast<std::chrono::microseconds>(
        std::chrono::system_clock::now());
}

}  // namespace kestrand
