#pragma once

#include <QCoroTask>
#include <QList>
#include <QMetaType>
#include <QString>
#include <QStringList>

#include "app_state/account_view.h"
#include "domain/models/limits.h"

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
    virtual QCoro::Task<void> updateLimits(QString id, RiskLimits limits) = 0;
};

}  // namespace kestrand

Q_DECLARE_METATYPE(kestrand::AccountView)
