/*
 * Pairs live in a vector, which gives the order, and a hash maps each key to its position there,
 * which gives the lookup. The two must change together, because get() and set() index the vector
 * with the stored position unchecked.
 */
#pragma once

#include <optional>
#include <utility>
#include <vector>

#include <QHash>
#include <QString>

namespace kestrand {

// An insertion-ordered string map: a new key goes to the end, changing a value keeps its
// place, a removed and re-added key goes to the end. Lookups are O(1).
class OrderedStringMap {
public:
    std::optional<QString> get(const QString& key) const {
        const auto it = _index.constFind(key);
        if (it == _index.constEnd()) {
            return std::nullopt;
        }
        return _entries[static_cast<size_t>(*it)].second;
    }

    void set(const QString& key, const QString& value) {
        const auto it = _index.constFind(key);
        if (it != _index.constEnd()) {
            _entries[static_cast<size_t>(*it)].second = value;
            return;
        }
        // The size before the append is the index the new entry is about to get, so this line has
        // to come first.
        _index.insert(key, static_cast<qsizetype>(_entries.size()));
        _entries.emplace_back(key, value);
    }

    bool remove(const QString& key) {
        const auto it = _index.constFind(key);
        if (it == _index.constEnd()) {
            return false;
        }
        _entries.erase(_entries.begin() + *it);
        // Erasing shifts later entries down: with a, b, c at 0, 1, 2, removing a leaves b at 0 and
        // c at 1. The rebuild makes removal linear in the map's size.
        _index.clear();
        for (size_t i = 0; i < _entries.size(); ++i) {
            _index.insert(_entries[i].first, static_cast<qsizetype>(i));
        }
        return true;
    }

    void clear() {
        _entries.clear();
        _index.clear();
    }

    bool contains(const QString& key) const { return _index.contains(key); }
    size_t size() const { return _entries.size(); }
    bool empty() const { return _entries.empty(); }
    const std::vector<std::pair<QString, QString>>& entries() const { return _entries; }

private:
    std::vector<std::pair<QString, QString>> _entries;
    QHash<QString, qsizetype> _index;
};

}  // namespace kestrand
