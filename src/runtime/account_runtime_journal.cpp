// AccountRuntime: publishing the view and journalling what happened.
#include "runtime/account_runtime.h"

#include <algorithm>
#include <utility>

namespace kestrand {

// Stores the new view before calling out, so a callback that asks the runtime for its view already
// gets the new one. The callback is copied to a local because the call may replace or clear
// _onChanged, which would otherwise destroy the function while it runs.
void AccountRuntime::_emit(AccountView view) {
    _view = std::move(view);
    if (_onChanged) {
        const ChangeCallback callback = _onChanged;
        callback(_view);
    }
}

void AccountRuntime::_publish(const AccountView::Changes& changes) {
    _emit(_view.copyWith(changes));
}

void AccountRuntime::_record(EnforcementKind kind, const QString& message, bool success,
                             const QString& symbol, const std::optional<QString>& error,
                             Explanation explanation) {
    // A broken account repeats its error every poll or retry; journalled once until
    // something else happens, it keeps the shared journal for everyone's history.
    if (kind == EnforcementKind::error) {
        // Symbol and message together identify an error. For errors A, A, B, A the journal gets A,
        // B, A: the second A matches the last one, while B replaces it and so lets A in again.
        std::pair<QString, QString> what{symbol, message};
        if (_lastJournalledError == what) {
            if (error) {
                // The repeat still reaches the view, since lastError may have been cleared after
                // the first report.
                AccountView::Changes changes;
                changes.lastError = *error;
                _publish(changes);
            }
            return;
        }
        _lastJournalledError = std::move(what);
    } else {
        _lastJournalledError.reset();
    }
    EnforcementEvent event;
    event.at = _now();
    event.accountId = _id;
    event.symbol = symbol;
    event.kind = kind;
    event.message = message;
    event.success = success;
    event.explanation = std::move(explanation);
    // Not awaited: the journal's own queue keeps the lines in call order.
    _journal.append(event);

    // The new event goes first and the oldest fall off the end. With maxEvents at 3, a view
    // holding c, b, a and a new d becomes d, c, b; zero or a negative maxEvents leaves the list
    // empty.
    QList<EnforcementEvent> events;
    const qsizetype keep = std::max(0, _config.maxEvents);
    events.reserve(std::min<qsizetype>(keep, _view.events.size() + 1));
    if (keep > 0) {
        events.append(event);
        for (qsizetype i = 0; i < _view.events.size() && events.size() < keep; ++i) {
            events.append(_view.events[i]);
        }
    }
    AccountView::Changes changes;
    changes.events = std::move(events);
    if (error) {
        changes.lastError = *error;
    }
    _publish(changes);
}

void AccountRuntime::recordChange(EnforcementKind kind, const QString& message,
                                  Explanation explanation) {
    _record(kind, message, true, QString(), std::nullopt, std::move(explanation));
}

void AccountRuntime::_recordError(const char* clauseId, const QString& prefix, const QString& error,
                                  const QString& symbol) {
    const QString message = prefix + error;
    ExplanationPart clause{clauseId, {}};
    if (!symbol.isEmpty()) {
        clause.args.emplace_back("symbol", symbol.toStdString());
    }
    clause.args.emplace_back("error", error.toStdString());
    // The message is passed twice: once as the event's text and once as the view's lastError, so
    // both show the same prefixed wording.
    _record(EnforcementKind::error, message, false, symbol, message,
            Explanation{std::move(clause)});
}

void AccountRuntime::restoreEvents(const QList<EnforcementEvent>& events) {
    if (events.isEmpty() || _historyDropped) {
        return;
    }
    // Events already in the view stay in front and loaded ones only fill the room left. With a
    // limit of 3, a live x and loaded c, b, a give x, c, b.
    QList<EnforcementEvent> merged = _view.events;
    const qsizetype keep = std::max(0, _config.maxEvents);
    for (qsizetype i = 0; i < events.size() && merged.size() < keep; ++i) {
        merged.append(events[i]);
    }
    if (merged.size() > keep) {
        merged.resize(keep);
    }
    AccountView::Changes changes;
    changes.events = std::move(merged);
    _publish(changes);
}

}  // namespace kestrand
