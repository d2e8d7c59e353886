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
// Roles: accountId (QString), label (QString, displayLabel of the account's label).
class AccountsModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Created by the program")
    Q_PROPERTY(int count READ rowCount NOTIFY countChanged)

public:
    enum Role { AccountIdRole = Qt::UserRole + 1, LabelRole };

    explicit AccountsModel(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    void setAccounts(const QList<AccountView>& accounts);

    struct Row {
        QString id;
        QString label;
        friend bool operator==(const Row&, const Row&) = default;
    };
    const std::vector<Row>& rows() const { return _rows; }

Q_SIGNALS:
    void countChanged();

private:
    std::vector<Row> _rows;
};

}  // namespace kestrand::ui
