/*
 * Turns an account's pending changes into display rows and says how long those rows stay current.
 * The caller passes one `now`, used for both the due time and the countdown, so the two texts of a
 * row agree. Countdowns round up to whole seconds, and the refresh wait aims at the next whole
 * second to match.
 */
#include "ui/state/pending_changes.h"

#include <QDateTime>

#include "ui/l10n/explanation_text.h"

namespace kestrand::ui {
namespace {

QDateTime localOf(Timestamp at) {
    return QDateTime::fromMSecsSinceEpoch(
        std::chrono::duration_cast<std::chrono::milliseconds>(at.time_since_epoch()).count());
}

}  // namespace

QString dueTimeText(Timestamp due, Timestamp now) {
    const QDateTime at = localOf(due);
    // Calendar days are compared in local time, not elapsed hours: at 23:50 a change due at 00:05
    // already shows its date.
    const bool sameDay = at.date() == localOf(now).date();
    return at.toString(sameDay ? QStringLiteral("HH:mm") : QStringLiteral("dd.MM.yyyy HH:mm"));
}

QString countdownText(std::chrono::microseconds left) {
    // Rounding up keeps 44.2 s at "0:45", and an overdue change stays at "0:00". For 3723 s: h =
    // 1, m = 62 % 60 = 2, s = 3, giving "1:02:03".
    const auto seconds =
        std::max<std::int64_t>(0, std::chrono::ceil<std::chrono::seconds>(left).count());
    const auto two = [](std::int64_t v) { return QString::number(v).rightJustified(2, u'0'); };
    const std::int64_t h = seconds / 3600;
    const std::int64_t m = seconds / 60 % 60;
    const std::int64_t s = seconds % 60;
    return h > 0 ? QString::number(h) + u':' + two(m) + u':' + two(s)
                 : QString::number(m) + u':' + two(s);
}

QList<PendingChangeRow> pendingChangeRows(const L& l, const AccountView& account, Timestamp now) {
    QList<PendingChangeRow> rows;
    for (const PendingChange& change : account.pendingChanges) {
        PendingChangeRow row;
        const std::string_view name = nameOf(change.field);
        row.field = QString::fromLatin1(name.data(), qsizetype(name.size()));
        row.label = changeFieldText(l, change.field);
        const QString when = dueTimeText(change.dueAt, now);
        // Only a limits field has a current value in account.limits to set against the new one;
        // other fields are told as a removal, by label and time.
        if (isLimitsField(change.field)) {
            row.text = l.pendingChange(
                changeValueText(l, change.field, limitsFieldValue(account.limits, change.field)),
                changeValueText(l, change.field, change.value), when);
        } else {
            row.text = l.pendingRemoval(row.label, when);
        }
        row.countdown = l.pendingCountdown(countdownText(change.dueAt - now));
        rows.append(std::move(row));
    }
    return rows;
}

std::optional<std::chrono::milliseconds> untilCountdownChanges(const AccountView& account,
                                                               Timestamp now) {
    if (account.pendingChanges.empty()) {
        return std::nullopt;
    }
    // Every due time is a whole second, so each countdown turns over on the same tick.
    const auto intoSecond = now.time_since_epoch() % std::chrono::seconds(1);
    // Lies above zero and up to one second: 250 ms into a second gives 750 ms, exactly on a second
    // gives 1000 ms. Rounding up to milliseconds keeps a timer from firing just before the tick,
    // when the text is still the old one.
    const auto wait = std::chrono::seconds(1) - intoSecond;
    return std::chrono::ceil<std::chrono::milliseconds>(wait);
}

}  // namespace kestrand::ui
