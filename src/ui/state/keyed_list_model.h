#pragma once

#include <algorithm>
#include <unordered_set>
#include <vector>

#include <QAbstractListModel>
#include <QHash>
#include <QString>

namespace kestrand::ui {

// A list model whose rows carry a unique `key` (QString) and compare with ==. A new list
// removes, inserts, moves and changes rows instead of resetting the model, so views keep
// the delegates of rows that stay.
template <typename Row>
class KeyedListModel : public QAbstractListModel {
public:
    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override {
        return parent.isValid() ? 0 : static_cast<int>(_rows.size());
    }
    const std::vector<Row>& rows() const { return _rows; }

protected:
    const Row* rowAt(const QModelIndex& index) const {
        if (!checkIndex(index,
                        CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid)) {
            return nullptr;
        }
        return &_rows[static_cast<size_t>(index.row())];
    }

    // Returns whether the number of rows changed. Keys in `next` must be unique.
    bool replaceRows(std::vector<Row> next) {
        const size_t before = _rows.size();
        std::unordered_set<QString> wanted;
        for (const Row& row : next) {
            wanted.insert(row.key);
        }
        for (int i = static_cast<int>(_rows.size()) - 1; i >= 0; --i) {
            if (!wanted.contains(_rows[static_cast<size_t>(i)].key)) {
                beginRemoveRows({}, i, i);
                _rows.erase(_rows.begin() + i);
                endRemoveRows();
            }
        }
        for (size_t i = 0; i < next.size(); ++i) {
            Row& want = next[i];
            const auto found =
                std::find_if(_rows.begin() + static_cast<std::ptrdiff_t>(i), _rows.end(),
                             [&](const Row& r) { return r.key == want.key; });
            const int at = static_cast<int>(i);
            if (found == _rows.end()) {
                beginInsertRows({}, at, at);
                _rows.insert(_rows.begin() + at, std::move(want));
                endInsertRows();
                continue;
            }
            const int from = static_cast<int>(found - _rows.begin());
            if (from != at) {
                beginMoveRows({}, from, from, {}, at);
                Row moved = std::move(*found);
                _rows.erase(found);
                _rows.insert(_rows.begin() + at, std::move(moved));
                endMoveRows();
            }
            if (!(_rows[i] == want)) {
                _rows[i] = std::move(want);
                const QModelIndex changed = index(at);
                Q_EMIT dataChanged(changed, changed);
            }
        }
        return _rows.size() != before;
    }

    std::vector<Row> _rows;
};

}  // namespace kestrand::ui
