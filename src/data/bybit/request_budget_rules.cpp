/*
 * Decides when requests may leave, from times the caller passes in. RequestBudgetRules moves
 * tickets from priority queues into a list of send times, and nextGrantAt foretells when grant
 * could next succeed, so the two must follow the same capacity and promotion rules. Both the
 * queues and the send list are read as sorted by time, which depends on a clock that never steps
 * back. UidRateLimits is separate and keeps one wait deadline per endpoint.
 */
#include "data/bybit/request_budget_rules.h"

#include <algorithm>
#include <charconv>

namespace kestrand {
namespace {

// The whole text, less surrounding spaces and tabs, must be a number: " 12 " gives 12, while blank
// text, "12a", "+5" and values beyond 64 bits give none.
std::optional<std::int64_t> parseInt(const std::string& text) {
    std::size_t begin = text.find_first_not_of(" \t");
    std::size_t end = text.find_last_not_of(" \t");
    if (begin == std::string::npos) {
        return std::nullopt;
    }
    std::int64_t value = 0;
    const char* first = text.data() + begin;
    const char* last = text.data() + end + 1;
    const auto [ptr, ec] = std::from_chars(first, last, value);
    if (ec != std::errc() || ptr != last) {
        return std::nullopt;
    }
    return value;
}

// Without a usable reset time the rolling second is over after this long.
constexpr std::int64_t kRollingSecondMs = 1000;

}  // namespace

// With a limit of 300 the capacities are 300, 270 and 240. They are compared with the sends of all
// priorities together, not with those of one. Below a limit of 10 the tenth rounds to 0, so
// nothing is held back.
int RequestBudgetConfig::capacityFor(RequestPriority priority) const {
    const int total = std::max(1, limit);
    const int tenth = total / 10;
    switch (priority) {
        case RequestPriority::enforcement:
            return total;
        case RequestPriority::unhealthyPoll:
            return std::max(1, total - tenth);
        case RequestPriority::routine:
            return std::max(1, total - 2 * tenth);
    }
    return 1;
}

// Clamping the limit to at least 1 keeps each capacity at least 1; otherwise a queue could wait
// for ever, and the index in nextGrantAt could run past the end of the send list.
RequestBudgetRules::RequestBudgetRules(RequestBudgetConfig config) : _config(config) {
    _config.limit = std::max(1, _config.limit);
    _config.windowMs = std::max<std::int64_t>(1, _config.windowMs);
    _config.marginMs = std::max<std::int64_t>(0, _config.marginMs);
}

std::uint64_t RequestBudgetRules::enqueue(RequestPriority priority, std::int64_t nowMs) {
    const std::uint64_t ticket = _nextTicket++;
    // The enum value is the queue index, so the order of the enumerators is the order of urgency.
    _queues[static_cast<std::size_t>(priority)].push_back(Waiting{ticket, nowMs});
    return ticket;
}

bool RequestBudgetRules::cancel(std::uint64_t ticket) {
    for (auto& queue : _queues) {
        const auto it = std::find_if(queue.begin(), queue.end(),
                                     [&](const Waiting& w) { return w.ticket == ticket; });
        if (it != queue.end()) {
            queue.erase(it);
            return true;
        }
    }
    return false;
}

void RequestBudgetRules::prune(std::int64_t nowMs) const {
    // With the default figures a send at 1000 holds its slot through 6499 and frees it at 6500.
    // Looking at the front alone is enough because send times are appended in ascending order.
    while (!_sent.empty() && _sent.front() <= nowMs - _config.windowMs - _config.marginMs) {
        _sent.pop_front();
    }
}

int RequestBudgetRules::usedAt(std::int64_t nowMs) const {
    prune(nowMs);
    return static_cast<int>(_sent.size());
}

void RequestBudgetRules::promote(std::int64_t nowMs) {
    auto& routine = _queues[static_cast<std::size_t>(RequestPriority::routine)];
    auto& unhealthy = _queues[static_cast<std::size_t>(RequestPriority::unhealthyPoll)];
    // A request queued at 1000 moves at 6000 with the default window; the margin plays no part
    // here. The front is the oldest, so the loop may stop at the first one that is too young.
    while (!routine.empty() && routine.front().since <= nowMs - _config.windowMs) {
        const Waiting w = routine.front();
        routine.pop_front();
        // The request keeps its original waiting time and goes behind those with an equal one, so
        // the unhealthy queue stays sorted for the next insertion.
        const auto at = std::upper_bound(
            unhealthy.begin(), unhealthy.end(), w.since,
            [](std::int64_t since, const Waiting& other) { return since < other.since; });
        unhealthy.insert(at, w);
    }
}

std::vector<std::uint64_t> RequestBudgetRules::grant(std::int64_t nowMs) {
    std::vector<std::uint64_t> granted;
    // Requests that are queued during a ban stay queued; they are neither granted nor promoted
    // until it ends.
    if (bannedUntil(nowMs)) {
        return granted;
    }
    prune(nowMs);
    promote(nowMs);
    for (std::size_t p = 0; p < _queues.size(); ++p) {
        auto& queue = _queues[p];
        const int capacity = _config.capacityFor(static_cast<RequestPriority>(p));
        while (!queue.empty() && static_cast<int>(_sent.size()) < capacity) {
            granted.push_back(queue.front().ticket);
            queue.pop_front();
            // The slot is taken at once, so the loop condition and the less urgent queues after it
            // already count this send.
            _sent.push_back(nowMs);
        }
        if (!queue.empty()) {
            // Less urgent requests never pass one that waits.
            break;
        }
    }
    return granted;
}

std::optional<std::int64_t> RequestBudgetRules::nextGrantAt(std::int64_t nowMs) const {
    // Only the most urgent non-empty queue matters, since grant does not go past a queue that
    // still has waiters.
    std::optional<std::size_t> first;
    for (std::size_t p = 0; p < _queues.size(); ++p) {
        if (!_queues[p].empty()) {
            first = p;
            break;
        }
    }
    if (!first) {
        return std::nullopt;
    }
    if (const auto until = bannedUntil(nowMs)) {
        return *until;
    }
    prune(nowMs);
    const auto capacity =
        static_cast<std::size_t>(_config.capacityFor(static_cast<RequestPriority>(*first)));
    if (_sent.size() < capacity) {
        return nowMs;
    }
    // The moment enough of the oldest sends have left the window.
    std::int64_t next = _sent[_sent.size() - capacity] + _config.windowMs + _config.marginMs;
    if (*first == static_cast<std::size_t>(RequestPriority::routine)) {
        // Or the moment the oldest routine request joins the unhealthy polls.
        next = std::min(next, _queues[*first].front().since + _config.windowMs);
    }
    // A routine request whose window has already passed gives a time in the past; it becomes now,
    // and the next grant promotes it.
    return std::max(nowMs, next);
}

std::size_t RequestBudgetRules::waiting() const {
    std::size_t n = 0;
    for (const auto& queue : _queues) {
        n += queue.size();
    }
    return n;
}

std::vector<std::uint64_t> RequestBudgetRules::noteBan(std::int64_t nowMs) {
    const std::int64_t until = nowMs + std::max<std::int64_t>(0, _config.banMs);
    // A repeated ban can extend the end but never bring it forward.
    if (!_bannedUntil || *_bannedUntil < until) {
        _bannedUntil = until;
    }
    std::vector<std::uint64_t> dropped;
    for (auto& queue : _queues) {
        for (const Waiting& w : queue) {
            dropped.push_back(w.ticket);
        }
        queue.clear();
    }
    return dropped;
}

std::optional<std::int64_t> RequestBudgetRules::bannedUntil(std::int64_t nowMs) const {
    // The end is exclusive: at exactly that time the ban is over. The stored value is not cleared,
    // so it must be compared with the clock on each use.
    if (_bannedUntil && nowMs < *_bannedUntil) {
        return _bannedUntil;
    }
    return std::nullopt;
}

// ---------------------------------------------------------------------------------------

void UidRateLimits::note(const std::string& endpoint, const std::string& limit,
                         const std::string& status, const std::string& resetAt,
                         std::int64_t nowMs) {
    (void)limit;  // the exchange's figure; what is left is what counts
    // An absent or unreadable count says nothing, so a wait noted earlier stays in force.
    const std::optional<std::int64_t> remaining = parseInt(status);
    if (!remaining) {
        return;
    }
    if (*remaining > 0) {
        _entries.erase(endpoint);
        return;
    }
    const std::optional<std::int64_t> reset = parseInt(resetAt);
    // A reset time that is missing, unreadable or not in the future is replaced by one second from
    // now. The next line then caps the wait, so a reset 8000 ms ahead becomes 5000 ms.
    const std::int64_t until = reset && *reset > nowMs ? *reset : nowMs + kRollingSecondMs;
    _entries[endpoint].resetAtMs = std::min(until, nowMs + maxWaitMs);
}

void UidRateLimits::noteRefused(const std::string& endpoint, std::int64_t nowMs) {
    Entry& entry = _entries[endpoint];
    // Keeps a later reset from the headers: refused at 10000, a noted 12000 stays, while an
    // endpoint without an entry gets 11000. A new entry starts at 0, so the maximum also covers
    // that case.
    entry.resetAtMs = std::max(entry.resetAtMs, nowMs + kRollingSecondMs);
    entry.resetAtMs = std::min(entry.resetAtMs, nowMs + maxWaitMs);
}

std::int64_t UidRateLimits::waitMs(const std::string& endpoint, std::int64_t nowMs) const {
    const auto it = _entries.find(endpoint);
    if (it == _entries.end() || it->second.resetAtMs <= nowMs) {
        return 0;
    }
    // The cap is applied again because the caller's time may be earlier than the one the entry was
    // noted at.
    return std::min(it->second.resetAtMs - nowMs, maxWaitMs);
}

}  // namespace kestrand
