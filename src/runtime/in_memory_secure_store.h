#pragma once

#include <map>
#include <optional>

#include <QCoroTask>
#include <QString>

#include "domain/ports/secure_store.h"

namespace kestrand {

// Secrets held in this process's memory only: for headless runs that take their keys from
// the environment, and for tests. Nothing is written anywhere; everything is gone when the
// object is. Never throws. Event-loop thread only.
class InMemorySecureStore final : public SecureStore {
public:
    QCoro::Task<std::optional<QString>> read(QString key) override;
    QCoro::Task<void> write(QString key, QString value) override;
    QCoro::Task<void> remove(QString key) override;

    // Synchronous forms for setting the store up.
    void put(const QString& key, const QString& value) { _values[key] = value; }
    std::optional<QString> get(const QString& key) const;
    bool contains(const QString& key) const { return _values.count(key) != 0; }

private:
    std::map<QString, QString> _values;
};

}  // namespace kestrand
