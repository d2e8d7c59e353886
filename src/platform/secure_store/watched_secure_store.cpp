/*
 * Forwards each call to the inner store and turns repeated SecureStoreUnavailable failures into
 * one call of the listener. The three operations share one flag: a failure sets it, a success of
 * any of them clears it, and the exception still reaches the caller.
 */
#include "platform/secure_store/watched_secure_store.h"

#include <utility>

namespace kestrand {

WatchedSecureStore::WatchedSecureStore(SecureStore& inner, Listener onUnavailable)
    : _inner(inner), _onUnavailable(std::move(onUnavailable)) {}

void WatchedSecureStore::_failed(const SecureStoreUnavailable& e) {
    if (_unavailable) {
        return;
    }
    // Set before the listener runs, so a failure during that call is not announced again.
    _unavailable = true;
    if (_onUnavailable) {
        _onUnavailable(e);
    }
}

QCoro::Task<std::optional<QString>> WatchedSecureStore::read(QString key) {
    std::optional<QString> value;
    try {
        value = co_await _inner.read(std::move(key));
    } catch (const SecureStoreUnavailable& e) {
        _failed(e);
        throw;
    }
    // A read that finds no secret is an answer too and clears the flag.
    _unavailable = false;
    co_return value;
}

QCoro::Task<void> WatchedSecureStore::write(QString key, QString value) {
    try {
        co_await _inner.write(std::move(key), std::move(value));
    } catch (const SecureStoreUnavailable& e) {
        _failed(e);
        throw;
    }
    _unavailable = false;
}

QCoro::Task<void> WatchedSecureStore::remove(QString key) {
    try {
        co_await _inner.remove(std::move(key));
    } catch (const SecureStoreUnavailable& e) {
        _failed(e);
        throw;
    }
    _unavailable = false;
}

}  // namespace kestrand
