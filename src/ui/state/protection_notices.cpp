/*
 * Decides which changes between successive account views deserve a notification and limits how
 * often each account may show one. Every update goes through two checks per known account: new
 * enforcement events, and protection that broke and stayed broken. Both end in _show, which passes
 * a notice on at once or holds it for a later summary. Per-account state lives in _accounts, and
 * timer callbacks look it up again by id because the account may have gone in the meantime.
 */
#include "ui/state/protection_notices.h"

#include <algorithm>

#include "ui/format/formatters.h"
#include "ui/l10n/explanation_text.h"
#include "ui/l10n/l.h"
#include "ui/state/account_status.h"

namespace kestrand::ui {
namespace {

// What protection did on the exchange, and the start of a daily lockout: both are told.
bool isAction(EnforcementKind kind) {
    return kind == EnforcementKind::positionReduced || kind == EnforcementKind::orderShrunk ||
           kind == EnforcementKind::orderCancelled || kind == EnforcementKind::lossLimitReached;
}

// Connected or not, the account should be protecting: keys and configured limits.
bool shouldProtect(const AccountView& account) {
    return account.hasCredentials && account.limits.isConfigured();
}

bool isBroken(const AccountView& account) {
    if (!shouldProtect(account)) {
        return false;
    }
    // A non-empty lastError counts as broken even while the connection is up. A connection still
    // being made counts too; the delay in _watchStop keeps short interruptions quiet.
    const bool error = account.connection == ConnectionState::error ||
                       (account.lastError && !account.lastError->isEmpty());
    return error || account.connection != ConnectionState::connected;
}

}  // namespace

ProtectionNotices::ProtectionNotices(RuntimeScheduler& scheduler, Notify notify,
                                     std::chrono::milliseconds stoppedAfter,
                                     std::chrono::milliseconds spacing)
    : _scheduler(scheduler)
    , _notify(std::move(notify))
    , _stoppedAfter(stoppedAfter)
    , _spacing(spacing) {}

ProtectionNotices::~ProtectionNotices() = default;

void ProtectionNotices::setEnabled(bool enabled) {
    _enabled = enabled;
    if (!enabled) {
        // Held notices are dropped, not postponed. Updates keep marking events as seen while
        // disabled, so enabling again does not replay them.
        for (auto& [id, state] : _accounts) {
            state.held = 0;
            state.flush.reset();
        }
    }
}

void ProtectionNotices::update(const QList<AccountView>& accounts) {
    // Kept for the delayed stop check, which has to judge the account as it is when the timer
    // fires.
    _latest = accounts;
    // Accounts that are gone take their timers with them.
    std::erase_if(_accounts, [&](const auto& entry) {
        return std::none_of(accounts.begin(), accounts.end(),
                            [&](const AccountView& a) { return a.id == entry.first; });
    });
    for (const AccountView& account : accounts) {
        // Must be asked before the next line, since operator[] creates the missing entry.
        const bool known = _accounts.contains(account.id);
        Account& state = _accounts[account.id];
        state.label = displayLabel(account.label);
        if (!known) {
            // What is already there when an account first shows up is history.
            if (!account.events.isEmpty()) {
                state.newestSeen = account.events.front();
            }
            // An account that is already broken when first seen gives no stop notice until it has
            // been protecting once.
            state.wasProtecting = account.isProtecting();
            continue;
        }
        _newEvents(account.id, state, account);
        _watchStop(account.id, state, account);
    }
}

void ProtectionNotices::_newEvents(const QString& id, Account& state, const AccountView& account) {
    if (account.events.isEmpty()) {
        state.newestSeen.reset();
        return;
    }
    // Events are newest first: everything before the newest one seen last time is new.
    qsizetype end = account.events.size();
    // With C seen last and the list E, D, C, B, `end` is 2, so D and then E are told. If the
    // remembered event is no longer in the list, all of the listed events count as new.
    if (state.newestSeen) {
        const auto it = std::find(account.events.begin(), account.events.end(), *state.newestSeen);
        if (it != account.events.end()) {
            end = it - account.events.begin();
        }
    }
    state.newestSeen = account.events.front();
    const L& l = L::of();
    // Oldest first, so the summary keeps the latest text.
    for (qsizetype i = end - 1; i >= 0; --i) {
        const EnforcementEvent& event = account.events[i];
        // An unknown outcome is reported as a failure. Other kinds that are not actions give no
        // notice, whether they succeeded or not.
        const bool failed = (isAction(event.kind) && !event.success) ||
                            event.kind == EnforcementKind::outcomeUnknown;
        // The event's own sentence in the interface language where it has one.
        const QString body = explanationText(l, event.explanation).value_or(event.message);
        if (failed) {
            _show(id, {l.noticeFailedTitle(state.label), body});
        } else if (isAction(event.kind)) {
            _show(id, {l.noticeActedTitle(state.label), body});
        }
    }
}

void ProtectionNotices::_watchStop(const QString& id, Account& state, const AccountView& account) {
    // Protecting again arms the next warning and drops a running wait, so a short drop goes
    // unreported.
    if (account.isProtecting()) {
        state.wasProtecting = true;
        state.stoppedShown = false;
        state.stopped.reset();
        return;
    }
    if (!isBroken(account)) {
        // Keys removed or protection switched off on purpose: nothing to warn about.
        state.wasProtecting = false;
        state.stopped.reset();
        return;
    }
    // A running timer is left alone, so the delay counts from the first broken update and frequent
    // updates cannot push it back.
    if (!state.wasProtecting || state.stoppedShown || state.stopped) {
        return;
    }
    state.stopped = _scheduler.singleShot(_stoppedAfter, [this, id] {
        const auto it = _accounts.find(id);
        if (it == _accounts.end()) {
            return;
        }
        Account& account = it->second;
        // Cleared first, since a set handle means a wait is running and would block a later one.
        account.stopped.reset();
        const auto view = std::find_if(_latest.begin(), _latest.end(),
                                       [&](const AccountView& a) { return a.id == id; });
        if (view == _latest.end() || !isBroken(*view)) {
            return;
        }
        // One notice per stop: the flag holds until the account is protecting again.
        account.stoppedShown = true;
        const L& l = L::of();
        _show(id, {l.noticeStoppedTitle(account.label), protectionStatusOf(l, *view).text});
    });
}

void ProtectionNotices::_show(const QString& id, Notice notice) {
    if (!_enabled || !_notify) {
        return;
    }
    Account& state = _accounts[id];
    const Timestamp now = _scheduler.now();
    // The first notice, or one after a quiet spell of at least _spacing, goes straight out.
    if (!state.lastShown || now - *state.lastShown >= _spacing) {
        state.lastShown = now;
        _notify(notice.title, notice.body);
        return;
    }
    // Only the number and the latest notice are kept. With a spacing of 10 s and a notice shown at
    // 0 s, those at 3 s and 5 s are held; the first sets a 7 s timer, and at 10 s one summary for
    // two appears.
    ++state.held;
    state.lastHeld = std::move(notice);
    if (!state.flush) {
        const auto wait = std::chrono::duration_cast<std::chrono::milliseconds>(*state.lastShown +
                                                                                _spacing - now);
        state.flush = _scheduler.singleShot(wait, [this, id] { _flush(id); });
    }
}

void ProtectionNotices::_flush(const QString& id) {
    const auto it = _accounts.find(id);
    if (it == _accounts.end()) {
        return;
    }
    Account& state = it->second;
    state.flush.reset();
    // Notices may have been switched off since the timer was set.
    if (state.held == 0 || !_enabled || !_notify) {
        state.held = 0;
        return;
    }
    // A single held notice appears as it was; several share a title with their number and the text
    // of the latest.
    const Notice notice =
        state.held == 1 ? state.lastHeld
                        : Notice{L::of().noticeMore(state.label, state.held), state.lastHeld.body};
    state.held = 0;
    // The summary counts as a shown notice, so the next spacing starts from it.
    state.lastShown = _scheduler.now();
    _notify(notice.title, notice.body);
}

}  // namespace kestrand::ui
