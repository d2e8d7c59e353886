/*
 * Holds an editable draft of an account's risk limits next to the applied ones and derives the
 * section's texts, tones and bars from both. Edits from the three fields and the switch all pass
 * through _edit, which updates the draft, its stored copy and the fields before announcing the
 * change. Saving goes through apply, which may stop for a confirmation that answerCut finishes.
 * The applied limits change only through setAccount, so the form stays dirty after a save until
 * the account comes back with the new limits.
 */
#include "ui/state/protection_form.h"

#include <chrono>

#include <QDateTime>

#include "ui/format/formatters.h"
#include "ui/l10n/l.h"
#include "ui/state/account_status.h"

namespace kestrand::ui {

ProtectionForm::ProtectionForm(QObject* parent) : QObject(parent) {
    connect(&_positionField, &LimitFieldState::changed, this,
            [this](const std::optional<Decimal>& value) {
                // An emptied field is passed on through a clear flag instead of an empty value.
                // _edit then syncs every field, including the one whose signal is being handled.
                _edit(value ? _draft.copyWith({.maxPositionValue = value})
                            : _draft.copyWith({.clearPositionLimit = true}));
            });
    connect(&_entryField, &LimitFieldState::changed, this,
            [this](const std::optional<Decimal>& value) {
                _edit(value ? _draft.copyWith({.maxEntryValue = value})
                            : _draft.copyWith({.clearEntryLimit = true}));
            });
    connect(&_dailyLossField, &LimitFieldState::changed, this,
            [this](const std::optional<Decimal>& value) {
                _edit(value ? _draft.copyWith({.maxDailyLoss = value})
                            : _draft.copyWith({.clearDailyLoss = true}));
            });
}

void ProtectionForm::setAccount(const AccountView& account, bool fresh) {
    // Another account: whatever was being edited or asked belongs to the previous one, so the
    // draft is loaded anew, an open cut question is dropped and `changed` is emitted without
    // comparing.
    if (fresh) {
        _account = account;
        const std::optional<RiskLimits> stored =
            _drafts ? _drafts->draftOf(account.id) : std::nullopt;
        _draft = stored.value_or(account.limits);
        if (_pendingCut) {
            _pendingCut.reset();
            Q_EMIT cutChanged();
        }
        _syncFields(true);
        Q_EMIT changed();
        return;
    }
    // Both snapshots must be taken before _account is replaced, because dirty() and most of the
    // shown values read it.
    const RiskLimits previous = _account.limits;
    const Shown before = _shown();
    _account = account;
    // Without a pending change the draft follows the new applied limits.
    if (limitsDiffer(previous, account.limits) && !limitsDiffer(_draft, previous)) {
        // With 1000 applied and an untouched draft, a new limit of 2000 moves the draft to 2000. A
        // draft edited to 1500 stays at 1500 and remains dirty, unless the new applied limits are
        // the same as the draft, which is how a save turns it clean.
        _draft = account.limits;
    }
    // Without keys nothing can be applied, so a question left open would have no useful answer.
    if (blocked() && _pendingCut) {
        _pendingCut.reset();
        Q_EMIT cutChanged();
    }
    _syncFields(false);
    // Account views may repeat without visible differences; comparing the snapshots spares the
    // bindings a needless refresh.
    if (!(_shown() == before)) {
        Q_EMIT changed();
    }
}

// Has to cover every property notified by `changed`. One left out would keep its old value on
// screen when an account update alters nothing else.
ProtectionForm::Shown ProtectionForm::_shown() const {
    Shown shown;
    shown.dirty = dirty();
    shown.blocked = blocked();
    shown.switchOn = switchOn();
    shown.shieldFilled = shieldFilled();
    shown.showWorstUsage = showWorstUsage();
    shown.worstUsageFill = worstUsageFill();
    shown.statusText = statusText();
    shown.statusTone = statusTone();
    shown.borderTone = borderTone();
    shown.meaningText = meaningText();
    shown.worstUsageText = worstUsageText();
    shown.worstUsageTone = worstUsageTone();
    shown.showToday = showToday();
    shown.todayFill = todayFill();
    shown.todayText = todayText();
    shown.todayTone = todayTone();
    shown.todayNote = todayNote();
    return shown;
}

QString ProtectionForm::statusText() const {
    return blocked() ? L::of().protectionBlockedCredentials()
                     : protectionStatusOf(L::of(), _account).text;
}

QString ProtectionForm::statusTone() const {
    return blocked() ? QStringLiteral("muted")
                     : colorName(protectionStatusOf(L::of(), _account).color);
}

QString ProtectionForm::borderTone() const {
    // Unapplied edits take precedence, so the border warns even while the applied limits are
    // protecting.
    if (dirty()) {
        return QStringLiteral("warn");
    }
    if (!blocked() &&
        protectionStatusOf(L::of(), _account).status == ProtectionStatus::protecting) {
        return QStringLiteral("ok");
    }
    return QStringLiteral("line");
}

QString ProtectionForm::meaningText() const {
    // Reads the draft, so the hint follows typing before anything is applied. The position limit
    // goes first, then the entry limit; without a positive amount the example is 100, and the
    // second figure is a twentieth of it, 5.
    const std::optional<Decimal>& chosen =
        _draft.maxPositionValue ? _draft.maxPositionValue : _draft.maxEntryValue;
    const Decimal example = chosen && chosen->isPositive() ? *chosen : Decimal(100);
    const Decimal own = example / Decimal(20);
    const L& l = L::of();
    return l.basisHintNotional(unbreakable(formatMoney(example)) + u' ' + l.usdt(),
                               unbreakable(formatMoney(own)) + u' ' + l.usdt());
}

bool ProtectionForm::showWorstUsage() const {
    // The usage comes from the account and not from the draft, so it is hidden while the draft
    // differs.
    return _account.worstPositionUsage().has_value() && !dirty();
}

QString ProtectionForm::worstUsageText() const {
    const auto usage = _account.worstPositionUsage();
    return usage ? formatPercent(*usage) : QString();
}

double ProtectionForm::worstUsageFill() const {
    return usageFill(_account.worstPositionUsage().value_or(0.0));
}

QString ProtectionForm::worstUsageTone() const {
    return usageTone(_account.worstPositionUsage().value_or(0.0), QString());
}

namespace {

// The share of the loss limit that today's result has used; 0 for a gain or no figure.
double lossShare(const AccountView& account) {
    const auto& today = account.daily.today;
    const auto& limit = account.limits.maxDailyLoss;
    // A zero limit must not reach the division.
    if (!today || !today->isNegative() || !limit || !limit->isPositive()) {
        return 0.0;
    }
    // The sign is flipped to get a positive share: -182.40 against a limit of 300 gives 0.608. The
    // share may exceed 1.
    return (-*today).toDouble() / limit->toDouble();
}

}  // namespace

bool ProtectionForm::showToday() const {
    // A recorded lockout keeps the row visible even after the daily limit itself has been removed.
    return _account.limits.hasDailyLossLimit() || _account.daily.state.lockout.has_value();
}

QString ProtectionForm::todayText() const {
    const L& l = L::of();
    const auto& loss = _account.limits.maxDailyLoss;
    const QString limit = loss && loss->isPositive()
                              ? unbreakable(formatMoney(-*loss)) + u'\u00A0' + l.usdt()
                              : QStringLiteral("—");
    const QString today = _account.daily.today ? unbreakable(formatMoney(*_account.daily.today))
                                               : QStringLiteral("—");
    return l.dailyLossOfLimit(today, limit);
}

double ProtectionForm::todayFill() const {
    // A lockout in force fills the bar whatever the current figure is; todayTone follows the same
    // rule, so bar and colour agree.
    return _account.lockedAt(nowTimestamp()) ? 1.0 : usageFill(lossShare(_account));
}

QString ProtectionForm::todayTone() const {
    return _account.lockedAt(nowTimestamp()) ? QStringLiteral("danger")
                                             : usageTone(lossShare(_account), QString());
}

QString ProtectionForm::todayNote() const {
    const L& l = L::of();
    // The stored lockout counts only while it is in force; an expired one gives way to the
    // first-sight note.
    const std::optional<Lockout> lockout =
        _account.lockedAt(nowTimestamp()) ? _account.daily.state.lockout : std::nullopt;
    if (lockout.has_value()) {
        const Timestamp until = lockout->until;
        const auto ms =
            std::chrono::duration_cast<std::chrono::milliseconds>(until.time_since_epoch()).count();
        return l.lockedUntil(
            QDateTime::fromMSecsSinceEpoch(ms).toLocalTime().toString(QStringLiteral("HH:mm")));
    }
    return _account.daily.fromFirstSight() ? l.dailyLossFirstSight() : QString();
}

QString ProtectionForm::cutBody() const {
    if (!_pendingCut) {
        return {};
    }
    return L::of().cutBody(_pendingCut->positionsCut,
                           unbreakable(formatMoney(_pendingCut->cutValue)));
}

void ProtectionForm::setSwitchOn(bool on) {
    if (blocked() || on == _draft.enabled) {
        return;
    }
    _edit(_draft.copyWith({.enabled = on}));
}

void ProtectionForm::apply() {
    // The _pendingCut check keeps a repeated Enter from applying past the open question.
    if (!dirty() || blocked() || _pendingCut) {
        return;
    }
    const LimitImpact impact = impactOf(_account, _draft);
    // The draft is kept and nothing is saved until answerCut. Affected orders alone do not stop
    // the save.
    if (impact.positionsCut > 0) {
        _pendingCut = impact;
        Q_EMIT cutChanged();
        return;
    }
    _commit();
}

void ProtectionForm::answerCut(bool confirmed) {
    if (!_pendingCut) {
        return;
    }
    _pendingCut.reset();
    Q_EMIT cutChanged();
    // Checked again because the account may have been updated while the question was open: its
    // keys may be gone, or its limits may already equal the draft.
    if (confirmed && dirty() && !blocked()) {
        _commit();
    }
}

void ProtectionForm::discard() {
    if (!dirty()) {
        return;
    }
    _draft = _account.limits;
    if (_drafts) {
        _drafts->clearDraft(_account.id);
    }
    _syncFields(false);
    Q_EMIT changed();
}

void ProtectionForm::_edit(const RiskLimits& limits) {
    _draft = limits;
    if (_drafts) {
        // Only a draft that differs is stored. Typing the applied value back removes the stored
        // copy, so returning to the account later starts from its applied limits.
        if (dirty()) {
            _drafts->setDraft(_account.id, _draft);
        } else {
            _drafts->clearDraft(_account.id);
        }
    }
    _syncFields(false);
    Q_EMIT changed();
}

void ProtectionForm::_commit() {
    // Not awaited: the section turns clean when the store publishes the new limits.
    if (_save) {
        _save(_draft);
    }
    // Only the stored copy goes; _draft itself stays, so that it matches the new limits when they
    // arrive.
    if (_drafts) {
        _drafts->clearDraft(_account.id);
    }
}

void ProtectionForm::_syncFields(bool reset) {
    const bool enabled = !blocked();
    // reset loads the fields for a newly shown account, while take passes on updates within the
    // same one. Both get the draft value, the applied value and whether editing is possible.
    if (reset) {
        _positionField.reset(_draft.maxPositionValue, _account.limits.maxPositionValue, enabled);
        _entryField.reset(_draft.maxEntryValue, _account.limits.maxEntryValue, enabled);
        _dailyLossField.reset(_draft.maxDailyLoss, _account.limits.maxDailyLoss, enabled);
    } else {
        _positionField.take(_draft.maxPositionValue, _account.limits.maxPositionValue, enabled);
        _entryField.take(_draft.maxEntryValue, _account.limits.maxEntryValue, enabled);
        _dailyLossField.take(_draft.maxDailyLoss, _account.limits.maxDailyLoss, enabled);
    }
}

}  // namespace kestrand::ui
