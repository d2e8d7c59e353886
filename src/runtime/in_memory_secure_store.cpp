/*
 * Values live in one in-process map. The coroutine methods never suspend, so their work is done
 * when the call returns, and read shares its lookup with get.
 */
#include "runtime/in_memory_secure_store.h"

#include <utility>

namespace kestrand {

QCoro::Task<std::optional<QString>> InMemorySecureStore::read(QString key) {
    co_return get(key);
}

QCoro::Task<void> InMemorySecureStore::write(QString key, QString value) {
    _values[std::move(key)] = std::move(value);
    co_return;
}

// Removing an absent key does nothing.
QCoro::Task<void> InMemorySecureStore::remove(QString key) {
    _values.erase(key);
    co_return;
}

std::optional<QString> InMemorySecureStore::get(const QString& key) const {
    const auto it = _values.find(key);
    if (it == _values.end()) {
        return std::nullopt;
    }
    return it->second;
}

}  // namespace kestrand
