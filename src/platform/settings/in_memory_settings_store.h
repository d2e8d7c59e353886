#pragma once

#include <QString>

#include "domain/ports/settings_store.h"
#include "platform/settings/ordered_string_map.h"

namespace kestrand {

// Settings that live only as long as the process: the fallback when the settings file
// cannot be opened, and the store tests use.
class InMemorySettingsStore final : public SettingsStore {
public:
    std::optional<QString> getString(const QString& key) const override { return _values.get(key); }
    QCoro::Task<void> setString(QString key, QString value) override {
        _values.set(key, value);
        co_return;
    }
    QCoro::Task<void> remove(QString key) override {
        _values.remove(key);
        co_return;
    }

    const OrderedStringMap& values() const { return _values; }

private:
    OrderedStringMap _values;
};

}  // namespace kestrand
