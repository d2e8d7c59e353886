#pragma once

#include <vector>

#include <QtQml/qqmlregistration.h>
#include <QAbstractListModel>
#include <QString>

#include "app_state/account_view.h"

namespace kestrand::ui {

// The accounts in display order, one row per account, kept stable by account id: a new
// list inserts, removes, moves and changes rows instead of resetting the model, so views
// keep their delegates.
//
// Roles (all display-ready; the texts follow the interface language):
//   accountId       the account id
//   label           displayLabel of the label
//   initials        up to two letters for the compact sidebar
//   isDemo          demo (true) or live account
//   status          "protecting", "idle" or "error" (protectionStatusOf)
//   statusColor     the Theme colour name of the status ("ok", "danger", "muted")
//   statusText      the status text (the protection dot's tooltip and accessible name)
//   equityText      formatMoney(equity) + " USDT", empty without an equity
//   hasStreak       whether the account has a streak banner
//   streakText      "{count} days" of the streak, empty without one
//   streakColor     "muted" for a broken or paused streak, else "ok"
//   streakTooltip   the streak's tooltip text
//   compactTooltip  the compact row's tooltip: label, and "Equity: …" when known
//   menuName        the row menu button's accessible name, naming the account
//   details         what a screen reader hears after the label: the status, the equity
//                   and the streak's tooltip (the hover-only texts), one sentence each
class AccountsModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Created by the program")
    Q_PROPERTY(int count READ rowCount NOTIFY countChanged)

public:
    enum Role {
        AccountIdRole = Qt::UserRole + 1,
        LabelRole,
        InitialsRole,
        IsDemoRole,
        StatusRole,
        StatusColorRole,
        StatusTextRole,
        EquityTextRole,
        HasStreakRole,
        StreakTextRole,
        StreakColorRole,
        StreakTooltipRole,
        CompactTooltipRole,
        MenuNameRole,
        DetailsRole,
    };

    explicit AccountsModel(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    void setAccounts(const QList<AccountView>& accounts);
    // Rebuilds the texts in the current interface language.
    void retranslate();

    struct Row {
        QString id;
        QString label;
        QString initials;
        bool isDemo = false;
        QString status;
        QString statusColor;
        QString statusText;
        QString equityText;
        bool hasStreak = false;
        QString streakText;
        QString streakColor;
        QString streakTooltip;
        QString compactTooltip;
        QString menuName;
        QString details;
        friend bool operator==(const Row&, const Row&) = default;
    };
    // The row of one account in the current interface language.
    static Row rowOf(const AccountView& account);
    const std::vector<Row>& rows() const { return _rows; }

Q_SIGNALS:
    void countChanged();

private:
    // `reuse`: an account equal to the one shown keeps its row as made (no formatting).
    void _setAccounts(const QList<AccountView>& accounts, bool reuse);
    void _apply(std::vector<Row> next);

    std::vector<Row> _rows;
    QList<AccountView> _accounts;
};

}  // namespace kestrand::ui
