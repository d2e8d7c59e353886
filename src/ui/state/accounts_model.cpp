#include "ui/state/accounts_model.h"

#include <algorithm>
#include <unordered_set>

#include "ui/format/formatters.h"

namespace kestrand::ui {

AccountsModel::AccountsModel(QObject* parent) : QAbstractListModel(parent) {}

int AccountsModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(_rows.size());
}

QVariant AccountsModel::data(const QModelIndex& index, int role) const {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid)) {
        return {};
    }
    const Row& row = _rows[static_cast<size_t>(index.row())];
    switch (role) {
        case AccountIdRole:
            return row.id;
        case LabelRole:
        case Qt::DisplayRole:
            return row.label;
        default:
            return {};
    }
}

QHash<int, QByteArray> AccountsModel::roleNames() const {
    return {{AccountIdRole, "accountId"}, {LabelRole, "label"}};
}

void AccountsModel::setAccounts(const QList<AccountView>& accounts) {
    std::vector<Row> next;
    next.reserve(accounts.size());
    std::unordered_set<QString> wanted;
    for (const AccountView& account : accounts) {
        // A duplicate id would make the rows ambiguous; the first one wins.
        if (wanted.insert(account.id).second) {
            next.push_back({account.id, displayLabel(account.label)});
        }
    }
    const int before = static_cast<int>(_rows.size());

    // Rows whose account is gone, from the back so indexes stay valid.
    for (int i = static_cast<int>(_rows.size()) - 1; i >= 0; --i) {
        if (!wanted.contains(_rows[static_cast<size_t>(i)].id)) {
            beginRemoveRows({}, i, i);
            _rows.erase(_rows.begin() + i);
            endRemoveRows();
        }
    }
    // Then walk the new order: keep, move up, or insert each row in its place.
    for (size_t i = 0; i < next.size(); ++i) {
        const Row& want = next[i];
        const auto found = std::find_if(_rows.begin() + static_cast<std::ptrdiff_t>(i), _rows.end(),
                                        [&](const Row& r) { return r.id == want.id; });
        const int at = static_cast<int>(i);
        if (found == _rows.end()) {
            beginInsertRows({}, at, at);
            _rows.insert(_rows.begin() + at, want);
            endInsertRows();
            continue;
        }
        const int from = static_cast<int>(found - _rows.begin());
        if (from != at) {
            beginMoveRows({}, from, from, {}, at);
            Row moved = *found;
            _rows.erase(found);
            _rows.insert(_rows.begin() + at, std::move(moved));
            endMoveRows();
        }
        if (!(_rows[i] == want)) {
            _rows[i] = want;
            const QModelIndex changed = index(at);
            Q_EMIT dataChanged(changed, changed, {LabelRole, Qt::DisplayRole});
        }
    }
    if (static_cast<int>(_rows.size()) != before) {
        Q_EMIT countChanged();
    }
}

}  // namespace kestrand::ui
