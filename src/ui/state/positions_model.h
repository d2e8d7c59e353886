#pragma once

#include <QtQml/qqmlregistration.h>
#include <QVariantList>

#include "app_state/account_view.h"
#include "ui/state/keyed_list_model.h"

namespace kestrand::ui {

struct MiniColumn;
// The header entries of the kept columns: maps of key, label (from the catalogue), width.
QVariantList columnHeaders(const std::vector<MiniColumn>& columns);

struct PositionRow {
    QString key;  // the leg key
    QString symbol;
    bool isLong = true;
    QString badgeText;  // "Long x10"
    QString sizeText;
    QString valueText;
    QString pnlText;
    QString pnlTone;                              // "ok" above zero, "danger" below, "" at zero
    bool hasUsage = false;                        // a position ceiling is set
    double usage = 0;                             // value / ceiling
    double usageFill = 0;                         // clamped to 0..1
    QString usageText;                            // "45.7% of limit 1 000.00 USDT"
    QString usageTone = QStringLiteral("muted");  // "danger", "warn" or "muted"
    bool nearLimit = false;  // usage 0.9 or more: the tile's border turns danger
    friend bool operator==(const PositionRow&, const PositionRow&) = default;
};

// The account's open positions in the view's order, one row per leg (keyed by leg).
//
// Roles: key, symbol, isLong, badgeText, sizeText, valueText, pnlText, pnlTone, hasUsage,
// usage, usageFill, usageText, usageTone, nearLimit. `tableWidth` (set by the view) decides
// which numeric columns remain (`columns`, for the header: maps of key, label, width).
class PositionsModel : public KeyedListModel<PositionRow> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Part of the account card model")
    Q_PROPERTY(int count READ count NOTIFY countChanged)
    Q_PROPERTY(double tableWidth READ tableWidth WRITE setTableWidth NOTIFY columnsChanged)
    Q_PROPERTY(QVariantList columns READ columns NOTIFY columnsChanged)
    Q_PROPERTY(bool showSize READ showSize NOTIFY columnsChanged)
    Q_PROPERTY(int badgeBlock READ badgeBlock CONSTANT)

public:
    enum Role {
        KeyRole = Qt::UserRole + 1,
        SymbolRole,
        IsLongRole,
        BadgeTextRole,
        SizeTextRole,
        ValueTextRole,
        PnlTextRole,
        PnlToneRole,
        HasUsageRole,
        UsageRole,
        UsageFillRole,
        UsageTextRole,
        UsageToneRole,
        NearLimitRole,
    };

    explicit PositionsModel(QObject* parent = nullptr);

    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    void setAccount(const AccountView& account);
    int count() const { return rowCount(); }
    double tableWidth() const { return _tableWidth; }
    void setTableWidth(double width);
    QVariantList columns() const;
    bool showSize() const;
    int badgeBlock() const;
    // The catalogue's language changed: the header labels follow (rows come with the
    // next setAccount).
    void retranslate() { Q_EMIT columnsChanged(); }

Q_SIGNALS:
    void countChanged();
    void columnsChanged();

private:
    double _tableWidth = 1000;
};

}  // namespace kestrand::ui
