#pragma once

#include <QtQml/qqmlregistration.h>
#include <QVariantList>

#include "app_state/account_view.h"
#include "ui/state/keyed_list_model.h"

namespace kestrand::ui {

struct OrderRow {
    QString key;  // the order id
    QString symbol;
    bool isBuy = true;  // the side is exactly "Buy"
    QString badgeText;  // "Long" or "Short"
    bool overLimit = false;
    QString overLimitTip;
    bool reduceOnly = false;
    QString reduceOnlyTip;
    QString sizeText;
    QString filledTip;  // "filled 0.5" when part of it filled, else empty
    QString priceText;
    QString valueText;  // "—" without a known value
    friend bool operator==(const OrderRow&, const OrderRow&) = default;
};

// The account's active orders in the view's order, keyed by order id.
//
// Roles: key, symbol, isBuy, badgeText, overLimit, overLimitTip, reduceOnly, reduceOnlyTip,
// sizeText, filledTip, priceText, valueText. `tableWidth` decides the columns as in
// PositionsModel.
class OrdersModel : public KeyedListModel<OrderRow> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Part of the account card model")
    Q_PROPERTY(int count READ count NOTIFY countChanged)
    Q_PROPERTY(double tableWidth READ tableWidth WRITE setTableWidth NOTIFY columnsChanged)
    Q_PROPERTY(QVariantList columns READ columns NOTIFY columnsChanged)
    Q_PROPERTY(bool showSize READ showSize NOTIFY columnsChanged)
    Q_PROPERTY(bool showPrice READ showPrice NOTIFY columnsChanged)
    Q_PROPERTY(int badgeBlock READ badgeBlock CONSTANT)

public:
    enum Role {
        KeyRole = Qt::UserRole + 1,
        SymbolRole,
        IsBuyRole,
        BadgeTextRole,
        OverLimitRole,
        OverLimitTipRole,
        ReduceOnlyRole,
        ReduceOnlyTipRole,
        SizeTextRole,
        FilledTipRole,
        PriceTextRole,
        ValueTextRole,
    };

    explicit OrdersModel(QObject* parent = nullptr);

    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    void setAccount(const AccountView& account);
    int count() const { return rowCount(); }
    double tableWidth() const { return _tableWidth; }
    void setTableWidth(double width);
    QVariantList columns() const;
    bool showSize() const;
    bool showPrice() const;
    int badgeBlock() const;
    void retranslate() { Q_EMIT columnsChanged(); }

Q_SIGNALS:
    void countChanged();
    void columnsChanged();

private:
    bool _kept(QStringView key) const;
    double _tableWidth = 1000;
};

}  // namespace kestrand::ui
