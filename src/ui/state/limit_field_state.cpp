/*
 * Tracks one limit input through three values: the draft, the applied limit and the last value
 * reported or taken. edit parses typed text and emits changed when its meaning differs; take
 * brings the draft and the applied limit back in and considers rewriting the text only if the
 * draft differs from that last value. reset overwrites the text regardless. The status getters are
 * worked out on each call from the text and from whether draft and applied limit differ.
 */
#include "ui/state/limit_field_state.h"

#include "ui/format/formatters.h"
#include "ui/l10n/l.h"

namespace kestrand::ui {

LimitFieldState::LimitFieldState(QObject* parent) : QObject(parent) {}

void LimitFieldState::setFocused(bool focused) {
    if (focused == _focused) {
        return;
    }
    _focused = focused;
    Q_EMIT focusedChanged();
}

QString LimitFieldState::statusText() const {
    const L& l = L::of();
    if (unapplied()) {
        return l.limitsNotApplied();
    }
    return parseLimitInput(_text) ? l.limitActive() : l.limitDisabled();
}

QString LimitFieldState::statusTone() const {
    // A disabled field stays muted even with an unapplied value, while statusText and statusIcon
    // still show that it is unapplied.
    if (!_enabled) {
        return QStringLiteral("muted");
    }
    if (unapplied()) {
        return QStringLiteral("warn");
    }
    return parseLimitInput(_text) ? QStringLiteral("ok") : QStringLiteral("muted");
}

QString LimitFieldState::statusIcon() const {
    if (unapplied()) {
        return QStringLiteral("edit");
    }
    return parseLimitInput(_text) ? QStringLiteral("shield") : QStringLiteral("shield_moon");
}

void LimitFieldState::edit(const QString& text) {
    if (text == _text) {
        return;
    }
    _text = text;
    const std::optional<Decimal> parsed = parseLimitInput(text);
    Q_EMIT stateChanged();
    if (parsed != _reported) {
        // Stored before the signal, so a handler that answers with take and the same value leaves
        // the typed text as it is.
        _reported = parsed;
        Q_EMIT changed(parsed);
    }
}

void LimitFieldState::reset(const std::optional<Decimal>& value,
                            const std::optional<Decimal>& applied, bool enabled) {
    _focused = false;
    _reported = value;
    _value = value;
    _applied = applied;
    _enabled = enabled;
    _replaceText(limitToInput(value));
    Q_EMIT stateChanged();
}

void LimitFieldState::take(const std::optional<Decimal>& value,
                           const std::optional<Decimal>& applied, bool enabled) {
    // Compared before the assignments below, which would hide the differences.
    bool changed = value != _value || applied != _applied || enabled != _enabled;
    _value = value;
    _applied = applied;
    _enabled = enabled;
    if (value != _reported) {
        _reported = value;
        // With the focus, only a value that equals the applied one (as after Discard)
        // replaces what the user is typing.
        if ((!_focused || !unapplied()) && _text != limitToInput(value)) {
            _replaceText(limitToInput(value));
            changed = true;
        }
    }
    // The same limits again (every poll) leave the field alone.
    if (changed) {
        Q_EMIT stateChanged();
    }
}

void LimitFieldState::_replaceText(const QString& text) {
    _text = text;
    Q_EMIT textReplaced();
}

}  // namespace kestrand::ui
