#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <QList>
#include <QString>

#include "domain/daily/daily_loss.h"
#include "domain/decimal/decimal.h"
#include "domain/models/limits.h"
#include "domain/models/open_order.h"
#include "domain/models/position.h"
#include "domain/models/timestamp.h"
#include "domain/ports/connection_state.h"
#include "domain/ports/enforcement_event.h"
#include "domain/protection/change_delay.h"
#include "domain/streak/streak.h"

namespace kestrand {

// Why protection is paused for an account.
enum class AccountPauseReason { noCredentials };

std::string_view nameOf(AccountPauseReason reason);

// The part of an API key shown as "ending in …": its last four characters, none for a key so
// short that they would give most of it away.
std::optional<QString> apiKeyTailOf(const QString& apiKey);

// The account's trading day: what is kept across restarts (the baseline and a lockout) and
// today's result as last told.
struct DailyLossView {
    DayState state;
    std::optional<Decimal> today;
    std::optional<RealisedSource> source;

    // The figure counts from the first sight of the account that day, not its start.
    bool fromFirstSight() const { return state.baseline && !state.baseline->atDayStart; }
    friend bool operator==(const DailyLossView&, const DailyLossView&) = default;
};

// Everything the rest of the program may know about one account at one moment. A value:
// the runtime derives a new one for every change and nothing else modifies it.
struct AccountView {
    QString id;        // never changes
    QString exchange;  // never changes
    QString label;
    ConnectionState connection = ConnectionState::disconnected;
    bool isDemo = false;
    bool hasCredentials = false;
    RiskLimits limits;
    // "demo" or "real", ":", the exchange's user id; none until the keys were verified.
    std::optional<QString> accountIdentity;
    std::optional<Decimal> equity;
    std::vector<Position> positions;
    std::vector<OpenOrder> openOrders;
    QList<EnforcementEvent> events;      // newest first, at most 200
    std::optional<StreakBanner> streak;  // filled in by the accounts store, never the runtime
    std::optional<AccountPauseReason> pausedBy;
    std::optional<QString> lastError;
    std::optional<Timestamp> lastSyncAt;
    // The stored API key's last four characters, so that the trader can tell which key is
    // stored; none until the key was read or saved, and never without stored keys.
    std::optional<QString> apiKeyTail;
    // Changes that loosen this account's protection and wait for their due time, in the
    // order they were made; filled in by the accounts store, never the runtime.
    std::vector<PendingChange> pendingChanges;
    DailyLossView daily;

    // Locked out of new entries at `now` by the daily loss limit.
    bool lockedAt(Timestamp now) const { return daily.state.lockedAt(now); }

    struct Changes {
        std::optional<QString> label;
        std::optional<ConnectionState> connection;
        std::optional<bool> isDemo;
        std::optional<bool> hasCredentials;
        std::optional<RiskLimits> limits;
        std::optional<QString> accountIdentity;
        std::optional<Decimal> equity;
        std::optional<std::vector<Position>> positions;
        std::optional<std::vector<OpenOrder>> openOrders;
        std::optional<QList<EnforcementEvent>> events;
        std::optional<StreakBanner> streak;
        std::optional<AccountPauseReason> pausedBy;
        std::optional<QString> lastError;
        std::optional<Timestamp> lastSyncAt;
        std::optional<QString> apiKeyTail;
        std::optional<DailyLossView> daily;
        bool clearPausedBy = false;
        bool clearError = false;
    };
    // Absent fields keep their value, so accountIdentity, equity, streak and lastSyncAt can
    // be set but never cleared here. A clear flag wins over a value passed beside it.
    AccountView copyWith(const Changes& changes) const;

    // The same account with nothing learnt from the exchange: for keys that turned out to
    // belong to another exchange account. Keeps settings, connection and pause reason.
    AccountView withoutAccountData(std::optional<QString> newAccountIdentity) const;

    // Connected with usable, enabled limits (a ceiling or a daily loss limit).
    bool isProtecting() const;
    // Largest position value as a share of the position ceiling (1.0 = at the ceiling); none
    // without a ceiling or positions. For display only.
    std::optional<double> worstPositionUsage() const;
    Decimal valueOf(const Position& position) const;
    // qty x (price, else trigger price, else the mark price of its position); 0 without a
    // usable price. The full qty counts, filled part included.
    Decimal orderValueOf(const OpenOrder& order) const;

    friend bool operator==(const AccountView&, const AccountView&) = default;

private:
    // The position an order belongs to, for its mark price. Unlike the engine's lookup, a
    // hedge-mode order without a position of its index falls back to the symbol's first one.
    const Position* _positionFor(const OpenOrder& order) const;
};

}  // namespace kestrand
