// AccountRuntime: the trading day, today's result and the daily loss lockout.
#include "runtime/account_runtime.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "domain/engine/engine_format.h"
#include "runtime/account_runtime_detail.h"
#include "support/detached.h"
#include "support/iso_time.h"

namespace kestrand {
using namespace runtime_detail;

namespace {

// The same margin the ceilings allow.
const Decimal kLossTolerance = Decimal::fromString("0.005");

// Which legs are open and how large: closed P&L is asked for again when this changes.
std::string legsOf(std::vector<Position> positions) {
    // Sorted by key, so the same legs give the same text in whatever order they are listed.
    // Without this a mere change of order would look like a trade and cause another request.
    std::sort(positions.begin(), positions.end(),
              [](const Position& a, const Position& b) { return a.key() < b.key(); });
    std::string out;
    for (const Position& p : positions) {
        // The size is part of the text: a leg with key K going from 2 to 1 turns "K=2;" into
        // "K=1;", so a partial close counts as a change too.
        out += p.key() + '=' + p.size.toString() + ';';
    }
    return out;
}

}  // namespace

void AccountRuntime::_showRefusal(const QString& reason) {
    AccountView::Changes changes;
    changes.lastError = reason;
    _publish(changes);
}

QCoro::Task<void> AccountRuntime::_updateDayThenTick() {
    if (!_client || _disposed) {
        co_return;
    }
    QPointer<AccountRuntime> self(this);
    const QPointer<ExchangeClient> client = _client.get();
    const std::uint64_t session = _session;
    co_await _updateDay(client, session, true);
    // The wait may outlast the runtime, so `self` is tested before any member is touched. A
    // connection replaced meanwhile has its own cycles.
    if (!self || !_isCurrent(client, session)) {
        co_return;
    }
    co_await _tick();
}

void AccountRuntime::setResetHour(int resetHourUtc) {
    // An invalid or unchanged hour returns early, which also keeps the realised figure already
    // learnt.
    if (!isValidResetHour(resetHourUtc) || resetHourUtc == _resetHourUtc) {
        return;
    }
    _resetHourUtc = resetHourUtc;
    // The day is measured afresh from the next look at the account.
    _realised.reset();
}

QCoro::Task<void> AccountRuntime::_updateDay(QPointer<ExchangeClient> client, std::uint64_t session,
                                             bool fresh) {
    const RiskLimits limits = _view.limits;
    // A running lockout keeps the day going even when no loss limit is set; otherwise its end
    // would not be noticed here. With neither, the day's view is emptied once and later calls
    // publish nothing.
    if (!limits.hasDailyLossLimit() && !_view.daily.state.lockout) {
        if (!(_view.daily == DailyLossView{})) {
            AccountView::Changes changes;
            changes.daily = DailyLossView{};
            _publish(changes);
        }
        co_return;
    }
    QPointer<AccountRuntime> self(this);
    // Fixed before the wait, so the answer is filed under the day it was asked for.
    const Timestamp dayStart = currentDayStart(_now(), _resetHourUtc);
    if (fresh) {
        std::string legs = legsOf(_picture.positions());
        // With the day and legs unchanged, a known figure is used until `realisedPnlInterval` has
        // passed since the last request. A closed, opened or resized leg asks at once.
        const bool due = !_realised || _realisedDayStart != dayStart || legs != _realisedLegs ||
                         !_realisedAskedAt ||
                         _steadyNow() - *_realisedAskedAt >= _config.realisedPnlInterval;
        if (due) {
            _realisedAskedAt = _steadyNow();
            std::optional<RealisedPnl> fetched;
            ++_dayFetches;
            try {
                fetched = co_await client->fetchRealisedPnl(dayStart);
            } catch (...) {
                // No figure this time; the next poll asks again after the interval.
            }
            if (!self) {
                co_return;
            }
            // Lowered before the session check, so that an answer for an abandoned connection
            // still gives its count back. It is a count because calls can overlap.
            --_dayFetches;
            if (!_isCurrent(client, session)) {
                co_return;
            }
            // No answer leaves the earlier figure with its own day and legs. The legs stored are
            // those seen before the request, so one that changed during the wait makes the next
            // fresh call ask again.
            if (fetched) {
                _realised = std::move(fetched);
                _realisedDayStart = dayStart;
                _realisedLegs = std::move(legs);
            }
        }
    }

    DayInput input;
    // Read again, because the fetch above may have taken a while.
    input.now = _now();
    input.resetHourUtc = _resetHourUtc;
    input.maxDailyLoss = limits.maxDailyLoss;
    input.protectionOn = limits.enabled;
    if (fresh) {
        input.positions = _picture.positions();
    }
    const bool realisedToday = _realised && _realisedDayStart == dayStart;
    // Just one of the two inputs is filled, depending on the source. A figure filed under another
    // day fills neither.
    if (realisedToday && _realised->source == RealisedSource::closedPnl) {
        input.realisedToday = _realised->closedSince;
    } else if (realisedToday) {
        input.cumRealised = _realised->cumulative;
    }
    const DayStep step = advanceDay(_view.daily.state, input, kLossTolerance);

    DailyLossView next = _view.daily;
    next.state = step.state;
    // Without a new result the previous one stays, but only while the baseline belongs to this
    // day. Yesterday's result is not shown as today's.
    if (step.today && _realised) {
        next.today = step.today;
        next.source = _realised->source;
    } else if (!next.state.baseline || next.state.baseline->dayStart != dayStart) {
        next.today.reset();
    }
    if (!(next == _view.daily)) {
        AccountView::Changes changes;
        changes.daily = next;
        _publish(changes);
    }
    // The end is journalled before a start, so a step that reports both reads in order.
    if (step.lockoutEnded) {
        const std::string text = "Дневная блокировка закончилась — входы снова разрешены";
        _record(EnforcementKind::lockoutEnded, qs(text), true, QString(), std::nullopt,
                Explanation{ExplanationPart{"lockoutEnded", {}}});
    }
    if (step.lockoutStarted && next.state.lockout) {
        const Lockout& lockout = *next.state.lockout;
        const std::string until = hourMinuteUtc(lockout.until);
        const std::string text = "Убыток за день " + formatMoney(lockout.result) +
                                 " достиг лимита " + formatMoney(lockout.limit) +
                                 " — открывать и увеличивать позиции нельзя до " + until + " UTC";
        // The clauses carry plain values for the interface: amounts with two decimals (12.5
        // becomes "12.50") and the full moment of the end, where the text above has only the hour
        // and minute.
        Explanation explanation{
            ExplanationPart{"lossLimitReached",
                            {{"result", lockout.result.round(2).toFixed(2)},
                             {"limit", lockout.limit.round(2).toFixed(2)}}},
            ExplanationPart{"lockedUntil", {{"until", formatIsoUtc(lockout.until).toStdString()}}},
        };
        _record(EnforcementKind::lossLimitReached, qs(text), true, QString(), std::nullopt,
                std::move(explanation));
    }
}

}  // namespace kestrand
