#include "runtime/streak_tracker.h"

#include <algorithm>
#include <array>
#include <exception>
#include <utility>

#include <nlohmann/json.hpp>

namespace kestrand {
namespace {

// Outcomes in which the limits had to act, and the day's loss limit being reached. Failed
// or unconfirmed actions and account changes alone do not break a streak.
constexpr std::array kBreachKinds{
    EnforcementKind::positionReduced,  EnforcementKind::orderShrunk,
    EnforcementKind::orderCancelled,   EnforcementKind::limitHitNoAction,
    EnforcementKind::entryFilledFirst, EnforcementKind::lossLimitReached,
};

bool isBreachKind(EnforcementKind kind) {
    return std::find(kBreachKinds.begin(), kBreachKinds.end(), kind) != kBreachKinds.end();
}

// Missing, empty or unreadable values start from the default state; the next change
// overwrites them.
StreakState decodeState(const std::optional<QString>& stored) {
    if (!stored || stored->isEmpty()) {
        return {};
    }
    const QByteArray utf8 = stored->toUtf8();
    const auto json = nlohmann::ordered_json::parse(
        utf8.constData(), utf8.constData() + utf8.size(), nullptr, /*allow_exceptions=*/false);
    if (json.is_discarded() || !json.is_object()) {
        return {};
    }
    return StreakState::fromJson(json).value_or(StreakState{});
}

}  // namespace

QString streakKeyFor(const QString& accountId) {
    return QStringLiteral("streak.") + accountId;
}

StreakTracker::StreakTracker(SettingsStore& settings, Clock clock)
    : _settings(settings), _clock(std::move(clock)) {}

std::optional<StreakBanner> StreakTracker::update(const AccountView& view) {
    const std::int64_t day = exchangeDayOf(_clock());
    const StreakState& state = _stateOf(view.id);
    // A day counts only under a ceiling: the switch on with no limit set guards nothing.
    const bool active = view.limits.isConfigured() && !view.pausedBy && view.hasCredentials &&
                        view.connection == ConnectionState::connected;
    const bool breached = _breachedToday(view, state, day);

    StreakOutcome outcome = _engine.resolve(view.id.toStdString(), breached, day, active, state);
    if (outcome.changed) {
        const QString text = QString::fromStdString(outcome.state.toJson().dump());
        _cache.insert(view.id, std::move(outcome.state));
        // Started, not awaited: the store orders successive writes of one key.
        [[maybe_unused]] auto write = _settings.setString(streakKeyFor(view.id), text);
    }
    return outcome.banner;
}

QCoro::Task<void> StreakTracker::forget(QString accountId) {
    _cache.remove(accountId);
    co_await _settings.remove(streakKeyFor(accountId));
}

const StreakState& StreakTracker::_stateOf(const QString& accountId) {
    if (const auto it = _cache.constFind(accountId); it != _cache.constEnd()) {
        return *it;
    }
    StreakState state;
    try {
        state = decodeState(_settings.getString(streakKeyFor(accountId)));
    } catch (const std::exception&) {
        state = StreakState{};  // an unreadable value is no reason to lose the account's banner
    }
    return *_cache.insert(accountId, std::move(state));
}

bool StreakTracker::_breachedToday(const AccountView& view, const StreakState& state,
                                   std::int64_t day) {
    if (state.lastBreachDay == day) {
        return true;
    }
    return std::any_of(view.events.begin(), view.events.end(), [day](const EnforcementEvent& e) {
        return exchangeDayOf(e.at) == day && isBreachKind(e.kind);
    });
}

}  // namespace kestrand
