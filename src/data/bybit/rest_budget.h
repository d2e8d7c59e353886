#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>

#include <QCoroTask>
#include <QObject>
#include <QString>
#include <QTimer>

#include "data/bybit/bybit_async.h"
#include "data/bybit/request_budget_rules.h"

namespace kestrand {

// The requests one process may send through its one IP: RequestBudgetRules on the event
// loop's timers. Every account's transport waits here for its slot (enforcement first), and
// one 403 from the exchange stops them all for the ban's length.
//
// Shared by the transports through std::shared_ptr; event-loop thread only. Waiters still
// queued when the budget goes away are let go as cancelled.
class RestBudget : public QObject {
    Q_OBJECT
public:
    enum class Admission { granted, banned, cancelled };

    // `steadyClockMs`: a clock that never steps; empty: the steady clock.
    explicit RestBudget(RequestBudgetConfig config = {},
                        std::function<std::int64_t()> steadyClockMs = {},
                        QObject* parent = nullptr);
    ~RestBudget() override;

    // Waits until a request of `priority` may leave. `owner` names the waiter for
    // cancelAll(). Answers at once with `banned` during a ban.
    QCoro::Task<Admission> admit(RequestPriority priority, const void* owner);
    // Lets every waiter of `owner` go as cancelled (its transport closes).
    void cancelAll(const void* owner);

    // The exchange answered 403: every waiter and every request until the ban ends is refused.
    void noteIpBan();
    // Milliseconds left of the ban (0: none).
    std::int64_t banRemainingMs() const;
    // The account's explanation while a ban holds (empty otherwise), with the end time in
    // local time.
    QString banNotice() const;

    const RequestBudgetConfig& config() const { return _rules.config(); }
    // Requests sent within the last window, and requests waiting now.
    int usedNow() const { return _rules.usedAt(_clock()); }
    std::size_t waiting() const { return _rules.waiting(); }

    // The config from KESTRAND_REST_BUDGET (requests per 5 s, 1 to 600), else the default.
    // A value that is not such a number is ignored with a diagnostic.
    static RequestBudgetConfig configFromEnvironment();

Q_SIGNALS:
    void banStarted();

private:
    struct Waiter {
        std::uint64_t ticket = 0;
        const void* owner = nullptr;
        Admission result = Admission::cancelled;
        bool done = false;
        std::unique_ptr<AsyncEvent> event = std::make_unique<AsyncEvent>();
    };
    void pump();
    void arm(std::int64_t nowMs);
    void release(const std::vector<std::uint64_t>& tickets, Admission result);

    RequestBudgetRules _rules;
    std::function<std::int64_t()> _clock;
    std::map<std::uint64_t, std::shared_ptr<Waiter>> _waiters;
    QTimer _timer;
};

}  // namespace kestrand
