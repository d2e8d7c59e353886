#pragma once

#include <QStringList>

#include "platform/settings/in_memory_settings_store.h"

namespace kestrand::test {

// Settings in memory that also list every write, in order, as "key=value".
class RecordingSettings final : public SettingsStore {
public:
    std::optional<QString> getString(const QString& key) const override {
        return _store.getString(key);
    }
    QCoro::Task<void> setString(QString key, QString value) override {
        writes << key + u'=' + value;
        co_await _store.setString(std::move(key), std::move(value));
    }
    QCoro::Task<void> remove(QString key) override { co_await _store.remove(std::move(key)); }

    QStringList writes;

private:
    InMemorySettingsStore _store;
};

}  // namespace kestrand::test
