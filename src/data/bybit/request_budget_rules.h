#pragma once

// The rules of the process's REST budget, without timers or Qt: which queued request may leave
// now, when the next one may, and how long the exchange's limits hold requests back. The
// caller supplies the clock (milliseconds, any epoch that never steps back).

#include <array>
#include <cstdint>
#include <deque>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace kestrand {

// Who waits for a slot, most urgent first: enforcement orders and what confirms them, then
// polls of accounts whose private stream is down, then everything else.
enum class RequestPriority { enforcement = 0, unhealthyPoll = 1, routine = 2 };

struct RequestBudgetConfig {
    // Requests per window for every account of the process together. Bybit allows 600 per
    // 5 s per IP; a third of it leaves room for the trader's other tools and for bursts.
    int limit = 300;
    std::int64_t windowMs = 5000;
    // A send keeps its slot this much longer than the window: the exchange counts requests
    // when they arrive, and a request may arrive later than the one after it.
    std::int64_t marginMs = 500;
    // How long all REST stops after the exchange answered 403 (an IP ban lasts at least
    // 10 minutes).
    std::int64_t banMs = 10 * 60 * 1000;

    // The most that requests of `priority` may have in flight within one window: the last
    // tenth is kept for enforcement, the tenth before it for polls of unhealthy streams.
    int capacityFor(RequestPriority priority) const;
};

// A sliding window of send times, shared by every account of the process, with one FIFO queue
// per priority. A request leaves when the window holds fewer than its priority's capacity and
// nothing more urgent waits; during a ban nothing leaves. A routine request that has waited a
// whole window joins the polls of unhealthy streams (in the order of waiting), so that many
// broken streams cannot keep other accounts from connecting for ever.
class RequestBudgetRules {
public:
    explicit RequestBudgetRules(RequestBudgetConfig config = {});

    const RequestBudgetConfig& config() const { return _config; }

    // Queues a request at `nowMs`; its ticket is handed out by grant() or dropped by cancel().
    std::uint64_t enqueue(RequestPriority priority, std::int64_t nowMs);
    // Removes a waiting ticket; false when it was not waiting.
    bool cancel(std::uint64_t ticket);
    // The tickets that may leave at `nowMs`, most urgent first; each takes a slot at `nowMs`.
    std::vector<std::uint64_t> grant(std::int64_t nowMs);
    // When the next waiting request may leave (never earlier than `nowMs`); none when nothing
    // waits.
    std::optional<std::int64_t> nextGrantAt(std::int64_t nowMs) const;
    std::size_t waiting() const;

    // The exchange refused the IP: nothing leaves until `nowMs` + banMs. Returns the tickets
    // that were waiting; they are no longer queued.
    std::vector<std::uint64_t> noteBan(std::int64_t nowMs);
    // The end of the ban in force at `nowMs`, if any.
    std::optional<std::int64_t> bannedUntil(std::int64_t nowMs) const;

    // Requests sent within the window that ends at `nowMs`.
    int usedAt(std::int64_t nowMs) const;

private:
    struct Waiting {
        std::uint64_t ticket = 0;
        std::int64_t since = 0;
    };
    void prune(std::int64_t nowMs) const;
    void promote(std::int64_t nowMs);

    RequestBudgetConfig _config;
    std::uint64_t _nextTicket = 1;
    std::array<std::deque<Waiting>, 3> _queues;
    // Send times, oldest first; older ones fall out lazily.
    mutable std::deque<std::int64_t> _sent;
    std::optional<std::int64_t> _bannedUntil;
};

// What Bybit's per-UID answers say about one account's endpoints: X-Bapi-Limit (the endpoint's
// limit), X-Bapi-Limit-Status (requests left) and X-Bapi-Limit-Reset-Timestamp (when the
// limit resets, exchange milliseconds). An endpoint with nothing left waits for its reset.
class UidRateLimits {
public:
    // Never waits longer than this for one reset, whatever the header claims.
    static constexpr std::int64_t maxWaitMs = 5000;

    // One answer's headers as text (absent headers: empty), at exchange time `nowMs`.
    void note(const std::string& endpoint, const std::string& limit, const std::string& status,
              const std::string& resetAt, std::int64_t nowMs);
    // The exchange refused the endpoint as too busy (retCode 10006) at `nowMs`: wait for the
    // reset the headers gave, or one second.
    void noteRefused(const std::string& endpoint, std::int64_t nowMs);
    // How long a request to `endpoint` has to wait at exchange time `nowMs` (0: none).
    std::int64_t waitMs(const std::string& endpoint, std::int64_t nowMs) const;

private:
    struct Entry {
        // Nothing goes to the endpoint before this exchange time.
        std::int64_t resetAtMs = 0;
    };
    std::map<std::string, Entry> _entries;
};

}  // namespace kestrand
