/*
 * Holds coroutines back until the request budget lets them through. admit queues a ticket with the
 * rules and a waiter under the same ticket; pump asks the rules for grants, sets the timer for the
 * next one and releases the granted waiters, and the timer calls pump again. The ticket ties the
 * rules' queues to the waiter map, so cancellations and bans have to clear both.
 */
#include "data/bybit/rest_budget.h"

#include <chrono>
#include <vector>

#include <QDateTime>

#include "support/dev_log.h"

namespace kestrand {
namespace {

// A monotonic clock, so changes to the system time cannot disturb the send window or a ban.
std::int64_t steadyMs() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

}  // namespace

RestBudget::RestBudget(RequestBudgetConfig config, std::function<std::int64_t()> steadyClockMs,
                       QObject* parent)
    : QObject(parent)
    , _rules(config)
    , _clock(steadyClockMs ? std::move(steadyClockMs) : std::function<std::int64_t()>(&steadyMs)) {
    _timer.setSingleShot(true);
    // A coarse timer may fire early and find the window still full.
    _timer.setTimerType(Qt::PreciseTimer);
    QObject::connect(&_timer, &QTimer::timeout, this, [this] { pump(); });
}

RestBudget::~RestBudget() {
    // Waiting coroutines are resumed with a cancelled result, as otherwise they would stay
    // suspended with nothing left to wake them.
    _timer.stop();
    std::vector<std::uint64_t> tickets;
    for (const auto& [ticket, waiter] : _waiters) {
        tickets.push_back(ticket);
    }
    release(tickets, Admission::cancelled);
}

QCoro::Task<RestBudget::Admission> RestBudget::admit(RequestPriority priority, const void* owner) {
    // Checked before queueing, so that a caller learns of the ban at once and does not sit in the
    // queue until it ends.
    if (_rules.bannedUntil(_clock())) {
        co_return Admission::banned;
    }
    auto waiter = std::make_shared<Waiter>();
    waiter->ticket = _rules.enqueue(priority, _clock());
    waiter->owner = owner;
    // Must be in the map before pump runs, since pump may grant this very ticket and release finds
    // waiters through the map.
    _waiters[waiter->ticket] = waiter;
    pump();
    // When pump has already granted the ticket, its event has fired with nobody listening, and
    // waiting for it now would never end.
    if (!waiter->done) {
        co_await waitForSignal(waiter->event.get(), &AsyncEvent::fired);
    }
    // After the wait only the shared waiter is touched, because the budget itself may have been
    // destroyed in the meantime.
    co_return waiter->result;
}

void RestBudget::cancelAll(const void* owner) {
    std::vector<std::uint64_t> tickets;
    for (const auto& [ticket, waiter] : _waiters) {
        if (waiter->owner == owner) {
            tickets.push_back(ticket);
        }
    }
    // The tickets leave the rules before the waiters resume, so no later grant spends a slot on
    // them.
    for (const std::uint64_t ticket : tickets) {
        _rules.cancel(ticket);
    }
    release(tickets, Admission::cancelled);
    // The timer may have been set for a ticket that is now gone, so it is set again for whoever is
    // next.
    arm(_clock());
}

void RestBudget::noteIpBan() {
    const std::int64_t now = _clock();
    const bool already = _rules.bannedUntil(now).has_value();
    const std::vector<std::uint64_t> dropped = _rules.noteBan(now);
    _timer.stop();
    // Only the start of a ban is logged and signalled; a further 403 during it just extends it and
    // releases any waiters.
    if (!already) {
        devLog(QStringLiteral("rest budget: биржа ответила 403, запросы остановлены на ") +
               QString::number(_rules.config().banMs / 1000) + QStringLiteral(" с"));
    }
    release(dropped, Admission::banned);
    if (!already) {
        Q_EMIT banStarted();
    }
}

std::int64_t RestBudget::banRemainingMs() const {
    const std::int64_t now = _clock();
    const auto until = _rules.bannedUntil(now);
    return until ? *until - now : 0;
}

QString RestBudget::banNotice() const {
    const std::int64_t left = banRemainingMs();
    if (left <= 0) {
        return {};
    }
    // The time left comes from the steady clock and is added to the wall clock for display: 600000
    // ms left at 12:00:00 shows 12:10:00.
    const QString end =
        QDateTime::currentDateTime().addMSecs(left).toString(QStringLiteral("HH:mm:ss"));
    return QStringLiteral(
               "биржа закрыла доступ с этого IP за частые запросы (HTTP 403), "
               "запросы к бирже остановлены до ") +
           end;
}

void RestBudget::pump() {
    const std::int64_t now = _clock();
    const std::vector<std::uint64_t> granted = _rules.grant(now);
    // Armed before the release, because a resumed waiter may call admit and arm the timer again;
    // that newer deadline must be the one that stands.
    arm(now);
    release(granted, Admission::granted);
}

void RestBudget::arm(std::int64_t nowMs) {
    const std::optional<std::int64_t> next = _rules.nextGrantAt(nowMs);
    if (!next) {
        _timer.stop();
        return;
    }
    const std::int64_t delay = std::max<std::int64_t>(0, *next - nowMs);
    // Starting a running timer replaces its deadline, so one timer serves all queues.
    _timer.start(std::chrono::milliseconds(delay));
}

void RestBudget::release(const std::vector<std::uint64_t>& tickets, Admission result) {
    // Collected first: a resumed waiter may come straight back with its next request.
    std::vector<std::shared_ptr<Waiter>> ready;
    for (const std::uint64_t ticket : tickets) {
        const auto it = _waiters.find(ticket);
        if (it == _waiters.end()) {
            continue;
        }
        // The result is set and the waiter removed before any event fires, so code run by a
        // resumed waiter finds a consistent map. Tickets without a waiter are skipped.
        it->second->result = result;
        it->second->done = true;
        ready.push_back(it->second);
        _waiters.erase(it);
    }
    for (const auto& waiter : ready) {
        waiter->event->fire();
    }
}

RequestBudgetConfig RestBudget::configFromEnvironment() {
    RequestBudgetConfig config;
    const QByteArray raw = qgetenv("KESTRAND_REST_BUDGET").trimmed();
    if (raw.isEmpty()) {
        return config;
    }
    bool ok = false;
    const int value = raw.toInt(&ok);
    // A bad value is not clamped: "abc", "0" and "601" all leave the default limit of 300.
    if (!ok || value < 1 || value > 600) {
        devLog(QStringLiteral("rest budget: KESTRAND_REST_BUDGET должен быть числом от 1 до 600, "
                              "оставлено ") +
               QString::number(config.limit));
        return config;
    }
    config.limit = value;
    devLog(QStringLiteral("rest budget: ") + QString::number(value) +
           QStringLiteral(" запросов за 5 с"));
    return config;
}

}  // namespace kestrand
