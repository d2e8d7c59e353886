/*
 * Feeds the positions table: each account view is turned into a full list of formatted rows, which
 * the keyed base list then takes over in place of the old ones. Formatting happens once in
 * setAccount, so data only hands out stored fields. The columns are independent of the rows: they
 * are worked out from the table width on each read, and columnsChanged tells the view to read them
 * again.
 */
#include "ui/state/positions_model.h"

#include <QVariantMap>

#include "ui/format/formatters.h"
#include "ui/l10n/l.h"
#include "ui/state/card_rules.h"

namespace kestrand::ui {

// Labels come from the catalogue at call time, which is why emitting columnsChanged is enough
// after a language change. Any key other than size, price and value gets the colPnl label, so a
// new column key needs its own branch here.
QVariantList columnHeaders(const std::vector<MiniColumn>& columns) {
    const L& l = L::of();
    QVariantList out;
    for (const MiniColumn& column : columns) {
        QString label;
        if (column.key == u"size") {
            label = l.colSize();
        } else if (column.key == u"price") {
            label = l.colPrice();
        } else if (column.key == u"value") {
            label = l.colValue() + QStringLiteral(", ") + l.usdt();
        } else {
            label = l.colPnl() + QStringLiteral(", ") + l.usdt();
        }
        out << QVariantMap{{QStringLiteral("key"), column.key},
                           {QStringLiteral("label"), label},
                           {QStringLiteral("width"), column.width}};
    }
    return out;
}

PositionsModel::PositionsModel(QObject* parent) : KeyedListModel(parent) {}

// Returns an empty QVariant for an index without a row and for an unknown role. A new role needs a
// case here, an entry in roleNames and a value in the enum.
QVariant PositionsModel::data(const QModelIndex& index, int role) const {
    const PositionRow* row = rowAt(index);
    if (row == nullptr) {
        return {};
    }
    switch (role) {
        case KeyRole:
            return row->key;
        case SymbolRole:
        case Qt::DisplayRole:
            return row->symbol;
        case IsLongRole:
            return row->isLong;
        case BadgeTextRole:
            return row->badgeText;
        case SizeTextRole:
            return row->sizeText;
        case ValueTextRole:
            return row->valueText;
        case PnlTextRole:
            return row->pnlText;
        case PnlToneRole:
            return row->pnlTone;
        case HasUsageRole:
            return row->hasUsage;
        case UsageRole:
            return row->usage;
        case UsageFillRole:
            return row->usageFill;
        case UsageTextRole:
            return row->usageText;
        case UsageToneRole:
            return row->usageTone;
        case NearLimitRole:
            return row->nearLimit;
        default:
            return {};
    }
}

QHash<int, QByteArray> PositionsModel::roleNames() const {
    return {{KeyRole, "key"},
            {SymbolRole, "symbol"},
            {IsLongRole, "isLong"},
            {BadgeTextRole, "badgeText"},
            {SizeTextRole, "sizeText"},
            {ValueTextRole, "valueText"},
            {PnlTextRole, "pnlText"},
            {PnlToneRole, "pnlTone"},
            {HasUsageRole, "hasUsage"},
            {UsageRole, "usage"},
            {UsageFillRole, "usageFill"},
            {UsageTextRole, "usageText"},
            {UsageToneRole, "usageTone"},
            {NearLimitRole, "nearLimit"}};
}

void PositionsModel::setAccount(const AccountView& account) {
    const L& l = L::of();
    std::vector<PositionRow> next;
    next.reserve(account.positions.size());
    std::unordered_set<QString> seen;
    for (const Position& position : account.positions) {
        PositionRow row;
        row.key = QString::fromStdString(position.key());
        // Two legs with one key would make the rows ambiguous; keep them apart.
        while (!seen.insert(row.key).second) {
            // The suffix grows until the key is free: three legs with key "A" become "A", "A+" and
            // "A++", in the order the account lists them.
            row.key += u'+';
        }
        row.symbol = QString::fromStdString(position.symbol);
        row.isLong = position.side == PositionSide::long_;
        row.badgeText =
            (row.isLong ? l.sideLong() : l.sideShort()) + u' ' + formatLeverage(position.leverage);
        row.sizeText = formatQty(position.size);
        const Decimal value = account.valueOf(position);
        row.valueText = formatMoney(value);
        row.pnlText = formatSigned(position.unrealisedPnl);
        row.pnlTone = position.unrealisedPnl.isPositive()   ? QStringLiteral("ok")
                      : position.unrealisedPnl.isNegative() ? QStringLiteral("danger")
                                                            : QString();
        // Without a positive ceiling the usage fields keep their defaults and hasUsage stays
        // false; the check also keeps the division below from dividing by zero.
        if (const std::optional<Decimal>& limit = account.limits.maxPositionValue;
            limit && limit->isPositive()) {
            const Decimal& ceiling = *limit;
            row.hasUsage = true;
            // Not clamped, so the text can pass 100%: a value of 1200 under a ceiling of 1000
            // gives 1.2. Only usageFill is limited for the bar.
            row.usage = value.toDouble() / ceiling.toDouble();
            row.usageFill = usageFill(row.usage);
            row.usageText =
                l.usageOfLimit(formatPercent(row.usage), formatMoney(ceiling) + u' ' + l.usdt());
            row.usageTone = usageTone(row.usage, QStringLiteral("muted"));
            // Inclusive: 900 of 1000 already counts as near the limit.
            row.nearLimit = row.usage >= 0.9;
        }
        next.push_back(std::move(row));
    }
    // The rows are moved into the base list, so `next` must not be used after this. countChanged
    // goes out only when replaceRows returns true.
    if (replaceRows(std::move(next))) {
        Q_EMIT countChanged();
    }
}

void PositionsModel::setTableWidth(double width) {
    if (width == _tableWidth) {
        return;
    }
    // The kept columns are compared before and after, so dragging the window edge does not rebuild
    // the header on every pixel; a width that keeps the same columns is stored without a signal.
    const auto before = fitPositionColumns(_tableWidth);
    _tableWidth = width;
    if (fitPositionColumns(width) != before) {
        Q_EMIT columnsChanged();
    }
}

QVariantList PositionsModel::columns() const {
    return columnHeaders(fitPositionColumns(_tableWidth));
}

bool PositionsModel::showSize() const {
    // Uses the same fit as columns(), so the size cells and the size header appear and vanish
    // together.
    const auto kept = fitPositionColumns(_tableWidth);
    return std::any_of(kept.begin(), kept.end(),
                       [](const MiniColumn& c) { return c.key == u"size"; });
}

int PositionsModel::badgeBlock() const {
    return kPositionsBadgeBlock;
}

}  // namespace kestrand::ui
