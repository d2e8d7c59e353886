#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include <QCoroTask>
#include <QHash>
#include <QString>

#include "app_state/account_view.h"
#include "domain/models/timestamp.h"
#include "domain/ports/settings_store.h"
#include "domain/streak/streak.h"

namespace kestrand {

// Settings key of an account's streak: "streak." + the account id.
QString streakKeyFor(const QString& accountId);

// Connects the streak logic to the running accounts: works out today's exchange day,
// whether the account breached its limits today and whether protection runs, advances the
// account's streak and persists it when it changed. Single-threaded (the event loop).
class StreakTracker {
public:
    using Clock = std::function<Timestamp()>;

    // `settings` must outlive the tracker.
    explicit StreakTracker(SettingsStore& settings, Clock clock = &nowTimestamp);

    // Today's banner for the account (none when there is nothing to show). Starts a
    // settings write when the streak changed, without waiting for it.
    std::optional<StreakBanner> update(const AccountView& view);

    // Drops the account's streak; completes when its settings key has been removed.
    QCoro::Task<void> forget(QString accountId);

private:
    const StreakState& _stateOf(const QString& accountId);
    static bool _breachedToday(const AccountView& view, const StreakState& state, std::int64_t day);

    SettingsStore& _settings;
    const StreakEngine _engine{};
    Clock _clock;
    QHash<QString, StreakState> _cache;
};

}  // namespace kestrand
