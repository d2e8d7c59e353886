/*
 * Holds the current settings in memory, announces each change by signal and saves the whole set as
 * one JSON text. build() has to run before the setters, since they copy the loaded value with one
 * field changed and write the result back. Most setters publish first and save afterwards;
 * autostart first asks its hook what really happened.
 */
#include "runtime/settings_notifier.h"

#include <exception>
#include <stdexcept>

#include "support/dev_log.h"
#include "support/iso_time.h"

namespace kestrand {

SettingsNotifier::SettingsNotifier(Dependencies deps, QObject* parent)
    : QObject(parent)
    , _store(deps.store ? *deps.store
                        : throw std::invalid_argument("SettingsNotifier: settings store missing"))
    , _deps(std::move(deps)) {}

// Replaces the current value without emitting settingsChanged; the caller gets it as the return
// value.
SettingsView SettingsNotifier::build() {
    _value = _load();
    return _value;
}

SettingsView SettingsNotifier::_load() {
    const std::optional<QString> stored = _store.getString(settingsSettingsKey());
    if (!stored || stored->trimmed().isEmpty()) {
        return {};
    }
    if (auto value = SettingsView::fromJsonText(*stored)) {
        return *value;
    }
    // The defaults stand in for it, but the first change would write over it: keep it.
    _unreadable = *stored;
    devLog(
        QStringLiteral("SettingsState: сохранённые настройки не читаются, действуют "
                       "значения по умолчанию; прежний текст будет сохранён отдельно"));
    return {};
}

void SettingsNotifier::_publish(SettingsView value) {
    _value = std::move(value);
    Q_EMIT settingsChanged(_value);
}

QCoro::Task<void> SettingsNotifier::_persist() {
    try {
        if (_unreadable) {
            const QString key = settingsSettingsKey() + QStringLiteral(".unreadable.") +
                                formatIsoUtc(nowTimestamp());
            // Copied and cleared before the await, so another save that starts while this one is
            // suspended does not set the same text aside twice.
            const QString text = *_unreadable;
            _unreadable.reset();
            devLog(QStringLiteral("SettingsState: нечитаемые настройки отложены под ключом ") +
                   key);
            co_await _store.setString(key, text);
        }
        // The value is read only now, so a change published during the wait above is included.
        co_await _store.setString(settingsSettingsKey(), _value.toJsonText());
    } catch (const std::exception&) {
        // The settings store reports its own failures.
    }
}

QCoro::Task<void> SettingsNotifier::setThemeMode(AppThemeMode mode) {
    _publish(_value.copyWith({.themeMode = mode}));
    co_await _persist();
}

QCoro::Task<void> SettingsNotifier::setLocale(QString locale) {
    _publish(_value.copyWith({.locale = std::move(locale)}));
    co_await _persist();
}

QCoro::Task<void> SettingsNotifier::setMinimizeToTray(bool enabled) {
    _publish(_value.copyWith({.minimizeToTray = enabled}));
    co_await _persist();
    // Both the factory and the hook it returns may be empty; then only the preference changes.
    try {
        if (_deps.minimizeToTrayHook) {
            if (MinimizeToTrayHook hook = _deps.minimizeToTrayHook()) {
                co_await hook(enabled);
            }
        }
    } catch (const std::exception&) {
        // The preference is already published and stored.
    }
}

// If true is requested and the hook reports false, autostart is published as false and
// unavailable. An exception leaves `result` empty: the old autostart value stays and only
// availability turns false. Without a hook the request counts as granted.
QCoro::Task<void> SettingsNotifier::setAutostart(bool enabled) {
    std::optional<bool> result;
    try {
        AutostartHook hook = _deps.autostartHook ? _deps.autostartHook() : AutostartHook();
        // Plain statements: g++ 12 mishandles co_await inside a conditional expression.
        if (hook) {
            result = co_await hook(enabled);
        } else {
            result = enabled;
        }
    } catch (const std::exception& e) {
        devLog(QStringLiteral("SettingsState: автозапуск не переключился: ") +
               QString::fromUtf8(e.what()));
    }
    if (result) {
        _publish(_value.copyWith({.autostart = *result, .autostartAvailable = *result == enabled}));
    } else {
        _publish(_value.copyWith({.autostartAvailable = false}));
    }
    co_await _persist();
}

QCoro::Task<void> SettingsNotifier::setNotifications(bool enabled) {
    _publish(_value.copyWith({.notifications = enabled}));
    co_await _persist();
}

// Hours outside 0 to 23 are ignored, and an unchanged hour causes neither a signal nor a write.
QCoro::Task<void> SettingsNotifier::setResetHour(int resetHourUtc) {
    if (resetHourUtc < 0 || resetHourUtc > 23 || resetHourUtc == _value.resetHourUtc) {
        co_return;
    }
    _publish(_value.copyWith({.resetHourUtc = resetHourUtc}));
    co_await _persist();
}

}  // namespace kestrand
