#pragma once

#include <chrono>
#include <optional>

#include <QList>
#include <QString>

#include "app_state/account_view.h"
#include "ui/l10n/l.h"

namespace kestrand::ui {

// One pending change of an account as the card shows it beside its field.
struct PendingChangeRow {
    QString field;      // the stored field name, for "Cancel change"
    QString label;      // the setting: "Max position value"
    QString text;       // "10 000.00 → 25 000.00 USDT at 14:32"
    QString countdown;  // "in 14:59"

    friend bool operator==(const PendingChangeRow&, const PendingChangeRow&) = default;
};

// The account's pending changes in the order they were made, the current value taken from
// the account's limits.
QList<PendingChangeRow> pendingChangeRows(const L& l, const AccountView& account, Timestamp now);
// A due time: "14:32" on the day of `now` (local time), else "19.12.2026 00:00".
QString dueTimeText(Timestamp due, Timestamp now);
// Time left, rounded up to the second: "0:45", "14:59", "1:02:03"; never negative.
QString countdownText(std::chrono::microseconds left);
// How long until the countdown of any pending change shows another text; none without
// pending changes.
std::optional<std::chrono::milliseconds> untilCountdownChanges(const AccountView& account,
                                                               Timestamp now);

}  // namespace kestrand::ui
