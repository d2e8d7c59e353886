#pragma once

#include <functional>

#include <QObject>
#include <QString>
#include <QStringList>

#include "app_state/account_commands.h"

namespace kestrand::ui {

// Account commands that only record what they were asked ("reconnect:a1",
// "saveCredentials:a1:<key>:<secret>:demo", "updateLimits:a1:<position>:<entry>:on", with
// ":loss:<limit>" after it when a daily loss limit is set).
// With `hold` on, every command waits until release(), so a running operation can be
// observed; `onCommand` lets the owner answer with a new state.
class PreviewCommands : public QObject, public AccountCommands {
    Q_OBJECT
public:
    using Hook = std::function<void(const QString& call)>;

    explicit PreviewCommands(QObject* parent = nullptr);

    QCoro::Task<QString> addAccount(QString exchange, QString label) override;
    QCoro::Task<void> removeAccount(QString id) override;
    QCoro::Task<void> renameAccount(QString id, QString label) override;
    QCoro::Task<void> reorderAccounts(QStringList ids) override;
    QCoro::Task<void> saveCredentials(QString id, QString apiKey, QString apiSecret,
                                      bool isDemo) override;
    QCoro::Task<void> clearCredentials(QString id) override;
    QCoro::Task<void> reconnect(QString id) override;
    QCoro::Task<void> updateLimits(QString id, RiskLimits limits) override;
    // "setChangeDelay:15m"
    QCoro::Task<void> setChangeDelay(ChangeDelay delay) override;
    // "cancelPendingChange:a1:maxPositionValue", or ":all" without a field.
    QCoro::Task<void> cancelPendingChange(QString id, std::optional<ChangeField> field) override;

    const QStringList& calls() const { return _calls; }
    void clearCalls() { _calls.clear(); }
    void setHold(bool hold) { _hold = hold; }
    // Lets every held command finish.
    void release() { Q_EMIT released(); }
    void setHook(Hook hook) { _hook = std::move(hook); }

Q_SIGNALS:
    void released();

private:
    QCoro::Task<void> _record(QString call);

    QStringList _calls;
    bool _hold = false;
    Hook _hook;
};

}  // namespace kestrand::ui
