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
        const auto it = index_.constFind(key);
        if (it == index_.constEnd()) {
            return std::nullopt;
        }
        return entries_[static_cast<size_t>(*it)].second;
    }

    void set(const QString& key, const QString& value) {
        const auto it = index_.constFind(key);
        if (it != index_.constEnd()) {
            entries_[static_cast<size_t>(*it)].second = value;
            return;
        }
        index_.insert(key, static_cast<qsizetype>(entries_.size()));
        entries_.emplace_back(key, value);
    }

    bool remove(const QString& key) {
        const auto it = index_.constFind(key);
        if (it == index_.constEnd()) {
            return false;
        }
        entries_.erase(entries_.begin() + *it);
        index_.clear();
        for (size_t i = 0; i < entries_.size(); ++i) {
            index_.insert(entries_[i].first, static_cast<qsizetype>(i));
        }
        return true;
    }

    void clear() {
        entries_.clear();
        index_.clear();
    }

    bool contains(const QString& key) const { return index_.contains(key); }
    size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    const std::vector<std::pair<QString, QString>>& entries() const { return entries_; }

private:
    std::vector<std::pair<QString, QString>> entries_;
    QHash<QString, qsizetype> index_;
};

}  // namespace kestrand
