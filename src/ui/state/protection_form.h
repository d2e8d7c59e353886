#pragma once

#include <functional>
#include <optional>

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QString>

#include "app_state/account_view.h"
#include "domain/models/limits.h"
#include "ui/state/card_rules.h"
#include "ui/state/limit_drafts.h"
#include "ui/state/limit_field_state.h"

namespace kestrand::ui {

// The protection section's state: the switch, the two ceilings and the daily loss limit as
// a draft that differs
// visibly from the applied limits until the user applies or discards it. The draft is
// mirrored in a LimitDrafts store so it survives switching accounts.
//
// Apply asks first (cutPending, cutBody...) when the draft would cut positions; orders
// alone never ask. Without stored keys the section is blocked: nothing applies.
class ProtectionForm : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Part of the account card model")
    Q_PROPERTY(kestrand::ui::LimitFieldState* positionField READ positionField CONSTANT)
    Q_PROPERTY(kestrand::ui::LimitFieldState* entryField READ entryField CONSTANT)
    Q_PROPERTY(kestrand::ui::LimitFieldState* dailyLossField READ dailyLossField CONSTANT)
    Q_PROPERTY(bool dirty READ dirty NOTIFY changed)
    Q_PROPERTY(bool blocked READ blocked NOTIFY changed)
    Q_PROPERTY(bool switchOn READ switchOn NOTIFY changed)
    Q_PROPERTY(QString statusText READ statusText NOTIFY changed)
    Q_PROPERTY(QString statusTone READ statusTone NOTIFY changed)
    Q_PROPERTY(bool shieldFilled READ shieldFilled NOTIFY changed)
    Q_PROPERTY(QString borderTone READ borderTone NOTIFY changed)
    Q_PROPERTY(QString meaningText READ meaningText NOTIFY changed)
    Q_PROPERTY(bool showWorstUsage READ showWorstUsage NOTIFY changed)
    Q_PROPERTY(QString worstUsageText READ worstUsageText NOTIFY changed)
    Q_PROPERTY(double worstUsageFill READ worstUsageFill NOTIFY changed)
    Q_PROPERTY(QString worstUsageTone READ worstUsageTone NOTIFY changed)
    Q_PROPERTY(bool showToday READ showToday NOTIFY changed)
    Q_PROPERTY(QString todayText READ todayText NOTIFY changed)
    Q_PROPERTY(double todayFill READ todayFill NOTIFY changed)
    Q_PROPERTY(QString todayTone READ todayTone NOTIFY changed)
    Q_PROPERTY(QString todayNote READ todayNote NOTIFY changed)
    Q_PROPERTY(bool cutPending READ cutPending NOTIFY cutChanged)
    Q_PROPERTY(QString cutBody READ cutBody NOTIFY cutChanged)
    Q_PROPERTY(bool cutShowsOrders READ cutShowsOrders NOTIFY cutChanged)

public:
    using SaveLimits = std::function<void(const RiskLimits&)>;

    explicit ProtectionForm(QObject* parent = nullptr);

    void setDrafts(LimitDrafts* drafts) { _drafts = drafts; }
    void setSaveLimits(SaveLimits save) { _save = std::move(save); }
    // A view of the account; `fresh` for another account (or the first view): the draft
    // comes from the drafts store, else from the applied limits.
    void setAccount(const AccountView& account, bool fresh);

    LimitFieldState* positionField() { return &_positionField; }
    LimitFieldState* entryField() { return &_entryField; }
    LimitFieldState* dailyLossField() { return &_dailyLossField; }
    const RiskLimits& draft() const { return _draft; }
    bool dirty() const { return limitsDiffer(_draft, _account.limits); }
    bool blocked() const { return !_account.hasCredentials; }
    bool switchOn() const { return !blocked() && _draft.enabled; }
    QString statusText() const;
    QString statusTone() const;
    bool shieldFilled() const { return _draft.enabled && !blocked(); }
    QString borderTone() const;
    QString meaningText() const;
    bool showWorstUsage() const;
    QString worstUsageText() const;
    double worstUsageFill() const;
    QString worstUsageTone() const;
    // Today's result against the daily loss limit: "-182.40 of -300.00 USDT", the share of
    // the limit lost, and a note (the lockout's end, or that it counts from a late first look).
    bool showToday() const;
    QString todayText() const;
    double todayFill() const;
    QString todayTone() const;
    QString todayNote() const;
    bool cutPending() const { return _pendingCut.has_value(); }
    QString cutBody() const;
    bool cutShowsOrders() const { return _pendingCut && _pendingCut->ordersAffected > 0; }

    // The switch edits the draft only.
    Q_INVOKABLE void setSwitchOn(bool on);
    // Button, Enter, keypad Enter or a field's submit.
    Q_INVOKABLE void apply();
    // The cut warning closed: with true the draft is saved, with false it stays.
    Q_INVOKABLE void answerCut(bool confirmed);
    // Button or Escape.
    Q_INVOKABLE void discard();

Q_SIGNALS:
    void changed();
    void cutChanged();

private:
    // What `changed` announces, to tell a real change from a repeat.
    struct Shown {
        bool dirty = false;
        bool blocked = false;
        bool switchOn = false;
        bool shieldFilled = false;
        bool showWorstUsage = false;
        double worstUsageFill = 0;
        QString statusText, statusTone, borderTone, meaningText, worstUsageText, worstUsageTone;
        bool showToday = false;
        double todayFill = 0;
        QString todayText, todayTone, todayNote;
        bool operator==(const Shown&) const = default;
    };
    Shown _shown() const;
    void _edit(const RiskLimits& limits);
    void _commit();
    void _syncFields(bool reset);

    AccountView _account;
    RiskLimits _draft;
    LimitDrafts* _drafts = nullptr;
    SaveLimits _save;
    std::optional<LimitImpact> _pendingCut;
    LimitFieldState _positionField;
    LimitFieldState _entryField;
    LimitFieldState _dailyLossField;
};

}  // namespace kestrand::ui
