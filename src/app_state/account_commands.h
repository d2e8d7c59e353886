#pragma once

#include <QCoroTask>
#include <QList>
#include <QMetaType>
#include <QString>
#include <QStringList>

#include "app_state/account_view.h"
#include "domain/models/limits.h"
#include "domain/protection/change_delay.h"

namespace kestrand {

// The published list of accounts, in display order. QList shares its data, so copies are
// cheap and every published list stays as it was.
using AccountViews = QList<AccountView>;

// The only way the interface changes accounts. Every command is asynchronous and never
// throws; a command naming an account that does not exist does nothing. Each command that
// changes what is stored publishes the new list before the settings write completes.
class AccountCommands {
public:
    virtual ~AccountCommands() = default;

    // A new demo account without keys and with the default limits; returns its id.
    virtual QCoro::Task<QString> addAccount(QString exchange, QString label) = 0;
    // Stops the account, deletes its keys and its streak; its journal lines stay.
    virtual QCoro::Task<void> removeAccount(QString id) = 0;
    // A label that is empty after trimming changes nothing.
    virtual QCoro::Task<void> renameAccount(QString id, QString label) = 0;
    // The given ids first (unknown ids and repeats skipped), then the rest in their old order.
    virtual QCoro::Task<void> reorderAccounts(QStringList ids) = 0;
    // Stores the keys in the keychain and reconnects. A failed keychain write shows
    // "Не удалось сохранить ключи: …" on the account and leaves the stored list untouched.
    virtual QCoro::Task<void> saveCredentials(QString id, QString apiKey, QString apiSecret,
                                              bool isDemo) = 0;
    virtual QCoro::Task<void> clearCredentials(QString id) = 0;
    virtual QCoro::Task<void> reconnect(QString id) = 0;
    // Applies at once (re-evaluating when connected) and stores the limits.
    // Every field that tightens protection applies at once; one that loosens it waits for
    // the chosen delay as a pending change (a second edit of the field replaces it).
    virtual QCoro::Task<void> updateLimits(QString id, RiskLimits limits) = 0;
    // The delay for loosening changes: a longer one applies at once, a shorter one waits.
    virtual QCoro::Task<void> setChangeDelay(ChangeDelay delay) {
        Q_UNUSED(delay);
        co_return;
    }
    // Withdraws an account's pending change of `field`, or all of them without one (empty id
    // and the delay field: the pending delay choice). There is no way to hurry one.
    virtual QCoro::Task<void> cancelPendingChange(QString id, std::optional<ChangeField> field) {
        Q_UNUSED(id);
        Q_UNUSED(field);
        co_return;
    }
};

}  // namespace kestrand

Q_DECLARE_METATYPE(kestrand::AccountView)
