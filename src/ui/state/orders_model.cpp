/*
 * Turns an account's open orders into finished table rows and tells the view which numeric columns
 * have room. setAccount formats each order with its limit warning and tips, and replaceRows merges
 * the result by order id, so rows of orders that remain are kept rather than rebuilt. Separately,
 * setTableWidth stores the width from which columns, showSize and showPrice work out the fitting
 * columns on every call; no column list is cached, so they agree with each other.
 */
#include "ui/state/orders_model.h"

#include "ui/format/formatters.h"
#include "ui/l10n/l.h"
#include "ui/state/card_rules.h"
#include "ui/state/positions_model.h"

namespace kestrand::ui {

OrdersModel::OrdersModel(QObject* parent) : KeyedListModel(parent) {}

QVariant OrdersModel::data(const QModelIndex& index, int role) const {
    const OrderRow* row = rowAt(index);
    if (row == nullptr) {
        return {};
    }
    switch (role) {
        case KeyRole:
            return row->key;
        case SymbolRole:
        case Qt::DisplayRole:
            return row->symbol;
        case IsBuyRole:
            return row->isBuy;
        case BadgeTextRole:
            return row->badgeText;
        case OverLimitRole:
            return row->overLimit;
        case OverLimitTipRole:
            return row->overLimitTip;
        case ReduceOnlyRole:
            return row->reduceOnly;
        case ReduceOnlyTipRole:
            return row->reduceOnlyTip;
        case SizeTextRole:
            return row->sizeText;
        case FilledTipRole:
            return row->filledTip;
        case PriceTextRole:
            return row->priceText;
        case ValueTextRole:
            return row->valueText;
        default:
            return {};
    }
}

QHash<int, QByteArray> OrdersModel::roleNames() const {
    return {{KeyRole, "key"},
            {SymbolRole, "symbol"},
            {IsBuyRole, "isBuy"},
            {BadgeTextRole, "badgeText"},
            {OverLimitRole, "overLimit"},
            {OverLimitTipRole, "overLimitTip"},
            {ReduceOnlyRole, "reduceOnly"},
            {ReduceOnlyTipRole, "reduceOnlyTip"},
            {SizeTextRole, "sizeText"},
            {FilledTipRole, "filledTip"},
            {PriceTextRole, "priceText"},
            {ValueTextRole, "valueText"}};
}

void OrdersModel::setAccount(const AccountView& account) {
    const L& l = L::of();
    std::vector<OrderRow> next;
    next.reserve(account.openOrders.size());
    std::unordered_set<QString> seen;
    for (const OpenOrder& order : account.openOrders) {
        OrderRow row;
        row.key = QString::fromStdString(order.orderId);
        // A repeated order id gets plus signs appended, A then A+, because replaceRows relies on
        // unique keys.
        while (!seen.insert(row.key).second) {
            row.key += u'+';
        }
        row.symbol = QString::fromStdString(order.symbol);
        // The match is exact; any other side text reads as short.
        row.isBuy = order.side == "Buy";
        row.badgeText = row.isBuy ? l.sideLong() : l.sideShort();
        const Decimal value = account.orderValueOf(order);
        // With protection on and an entry ceiling of 1000, an order worth 1200 is over and one
        // worth exactly 1000 is not; a reduce-only order never is.
        row.overLimit = isOverEntryLimit(order, value, account.limits);
        // The tip stays empty unless the order is over; testing the optional as well guards the
        // dereference.
        if (const std::optional<Decimal>& ceiling = account.limits.maxEntryValue;
            row.overLimit && ceiling) {
            row.overLimitTip = l.orderOverEntryLimit(formatMoney(*ceiling) + u' ' + l.usdt());
        }
        row.reduceOnly = order.reduceOnly;
        if (row.reduceOnly) {
            row.reduceOnlyTip = l.reduceOnly() + QStringLiteral(" — ") + l.reduceOnlyHint();
        }
        row.sizeText = formatQty(order.qty);
        if (order.filled.isPositive()) {
            row.filledTip = l.filledQty(formatQty(order.filled));
        }
        row.priceText = priceLabel(order);
        // A value of zero or less shows a dash instead of an amount.
        row.valueText = value.isPositive() ? formatMoney(value) : QStringLiteral("\u2014");
        next.push_back(std::move(row));
    }
    // Changes within rows are signalled by replaceRows itself; its result covers only the number
    // of rows.
    if (replaceRows(std::move(next))) {
        Q_EMIT countChanged();
    }
}

void OrdersModel::setTableWidth(double width) {
    if (width == _tableWidth) {
        return;
    }
    // Worked out from the old width, so it has to precede the assignment. Resizing emits
    // columnsChanged only when the fitting columns differ, not for each new width.
    const auto before = fitOrderColumns(_tableWidth);
    _tableWidth = width;
    if (fitOrderColumns(width) != before) {
        Q_EMIT columnsChanged();
    }
}

QVariantList OrdersModel::columns() const {
    return columnHeaders(fitOrderColumns(_tableWidth));
}

bool OrdersModel::_kept(QStringView key) const {
    const auto kept = fitOrderColumns(_tableWidth);
    return std::any_of(kept.begin(), kept.end(),
                       [key](const MiniColumn& c) { return c.key == key; });
}

bool OrdersModel::showSize() const {
    return _kept(u"size");
}
bool OrdersModel::showPrice() const {
    return _kept(u"price");
}
int OrdersModel::badgeBlock() const {
    return kOrdersBadgeBlock;
}

}  // namespace kestrand::ui
