#pragma once

#include <QtQml/qqmlregistration.h>

#include "app_state/account_view.h"
#include "ui/state/keyed_list_model.h"

namespace kestrand::ui {

struct EventRow {
    QString key;
    QString icon;  // Material icon name by kind
    QString tone;  // "ok", "danger" or "warn"
    QString dateTimeText;
    QString timeText;
    QString symbol;
    QString message;
    QString spokenText;
    friend bool operator==(const EventRow&, const EventRow&) = default;
};

// The account's latest enforcement events, newest first, never more than kMaxRows rows;
// `total` counts all the view carries.
//
// Roles: key, icon, tone, dateTimeText, timeText, symbol, message, spokenText (the row for a
// screen reader: date and time, symbol, the outcome the icon shows, message). An account-changed
// event reads the catalogue's text; every other event its explanation in the interface language, or
// its stored message when it has no explanation the catalogue can say.
class EventsModel : public KeyedListModel<EventRow> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Part of the account card model")
    Q_PROPERTY(int count READ count NOTIFY countChanged)
    Q_PROPERTY(int total READ total NOTIFY totalChanged)

public:
    static constexpr int kMaxRows = 20;

    enum Role {
        KeyRole = Qt::UserRole + 1,
        IconRole,
        ToneRole,
        DateTimeTextRole,
        TimeTextRole,
        SymbolRole,
        MessageRole,
        SpokenTextRole,
    };

    explicit EventsModel(QObject* parent = nullptr);

    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    void setAccount(const AccountView& account);
    int count() const { return rowCount(); }
    int total() const { return _total; }

Q_SIGNALS:
    void countChanged();
    void totalChanged();

private:
    int _total = 0;
};

}  // namespace kestrand::ui
