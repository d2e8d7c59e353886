#pragma once

#include <functional>
#include <vector>

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QString>
#include <QStringList>

#include "app_state/account_view.h"
#include "ui/state/account_card_model.h"
#include "ui/state/accounts_model.h"

namespace kestrand::ui {

// The label a new account gets: "Bybit" when no account carries exactly that label,
// otherwise "Bybit 2", "Bybit 3", ... the first one not taken (labels compared exactly).
QString nextAccountLabel(const QStringList& labels);

// The state behind AppShell: the accounts for the sidebar, the status line and the
// add-account action of the empty workspace.
class ShellModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Created by the program and handed to the root view")

    Q_PROPERTY(kestrand::ui::AccountsModel* accounts READ accounts CONSTANT)
    Q_PROPERTY(kestrand::ui::AccountCardModel* card READ card CONSTANT)
    Q_PROPERTY(int accountCount READ accountCount NOTIFY accountsChanged)
    Q_PROPERTY(QString statusText READ statusText NOTIFY statusTextChanged)
    Q_PROPERTY(QString selectedAccountId READ selectedAccountId NOTIFY accountsChanged)
    Q_PROPERTY(QString selectedLabel READ selectedLabel NOTIFY accountsChanged)

public:
    // Asks the application state for a new account; the new list arrives through setAccounts.
    using AddAccount = std::function<void(const QString& exchange, const QString& label)>;

    explicit ShellModel(QObject* parent = nullptr);

    AccountsModel* accounts() { return &_accounts; }
    // The selected account's card; the view binds its selectedId.
    AccountCardModel* card() { return &_card; }
    int accountCount() const { return static_cast<int>(_labels.size()); }
    QString statusText() const;
    // Until the workspace keeps its own selection: the first account, or empty.
    QString selectedAccountId() const;
    QString selectedLabel() const;

    void setAccounts(const QList<AccountView>& accounts);
    void setAddAccount(AddAccount addAccount) { _addAccount = std::move(addAccount); }

    // Adds a Bybit account under the next free label.
    Q_INVOKABLE void addAccount();

Q_SIGNALS:
    void accountsChanged();
    void statusTextChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    AccountsModel _accounts;
    AccountCardModel _card;
    QStringList _labels;
    AddAccount _addAccount;
};

}  // namespace kestrand::ui
