#pragma once

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>

#include <QCoroTimer>
#include <QString>
#include <QStringList>

#include "platform/keychain/keychain.h"
#include "platform/settings/ordered_string_map.h"

namespace kestrand::test {

// What the fake keychain holds and how it misbehaves; shared between the test and the
// keychain object that the store owns.
struct FakeKeychainState {
    OrderedStringMap primary;
    OrderedStringMap fallback;

    // Every primary operation fails like a build without the keychain entitlement.
    bool primaryMissingEntitlement = false;
    // Writes report success but keep nothing (a keychain that rejects silently).
    bool dropWrites = false;
    // Listing fails for that configuration.
    bool failPrimaryListing = false;
    bool failFallbackListing = false;
    // Any other failure: return an error text to make the operation throw it. `op` is
    // "read", "write", "delete" or "list".
    std::function<std::optional<QString>(const QString& op, KeychainConfig config,
                                         const QString& key)>
        failWhen;
    // Each operation waits this long first, so that callers can overlap.
    std::chrono::milliseconds delay{0};

    // "read primary tallowin.secrets.v1", "write fallback k", "list primary", ...
    QStringList calls;
    int inFlight = 0;
    int maxInFlight = 0;

    OrderedStringMap& items(KeychainConfig config) {
        return config.dataProtection ? primary : fallback;
    }
    QStringList callsOf(const QString& op) const {
        QStringList found;
        for (const QString& call : calls) {
            if (call.startsWith(op + u' ')) {
                found.append(call);
            }
        }
        return found;
    }
};

class FakeKeychain final : public Keychain {
public:
    explicit FakeKeychain(std::shared_ptr<FakeKeychainState> state) : _state(std::move(state)) {}

    QCoro::Task<std::optional<QString>> read(KeychainConfig config, QString key) override {
        co_await begin(QStringLiteral("read"), config, key);
        Finish finish{_state.get()};
        co_return _state->items(config).get(key);
    }
    QCoro::Task<void> write(KeychainConfig config, QString key, QString value) override {
        co_await begin(QStringLiteral("write"), config, key);
        Finish finish{_state.get()};
        if (!_state->dropWrites) {
            _state->items(config).set(key, value);
        }
    }
    QCoro::Task<void> remove(KeychainConfig config, QString key) override {
        co_await begin(QStringLiteral("delete"), config, key);
        Finish finish{_state.get()};
        _state->items(config).remove(key);
    }
    QCoro::Task<KeychainItems> list(KeychainConfig config) override {
        co_await begin(QStringLiteral("list"), config, QString());
        Finish finish{_state.get()};
        if (config.dataProtection ? _state->failPrimaryListing : _state->failFallbackListing) {
            throw KeychainError(QStringLiteral("listing refused (-25300)"));
        }
        co_return _state->items(config).entries();
    }

private:
    struct Finish {
        FakeKeychainState* state;
        ~Finish() { --state->inFlight; }
    };

    QCoro::Task<void> begin(QString op, KeychainConfig config, QString key) {
        FakeKeychainState* state = _state.get();
        const QString name =
            config.dataProtection ? QStringLiteral("primary") : QStringLiteral("fallback");
        state->calls.append(key.isEmpty() ? op + u' ' + name : op + u' ' + name + u' ' + key);
        state->maxInFlight = std::max(state->maxInFlight, ++state->inFlight);
        if (state->delay.count() > 0) {
            co_await QCoro::sleepFor(state->delay);
        }
        std::optional<QString> failure;
        if (config.dataProtection && state->primaryMissingEntitlement) {
            failure = QStringLiteral("A required entitlement isn't present. (-34018)");
        } else if (state->failWhen) {
            failure = state->failWhen(op, config, key);
        }
        if (failure) {
            --state->inFlight;
            throw KeychainError(*failure);
        }
    }

    std::shared_ptr<FakeKeychainState> _state;
};

}  // namespace kestrand::test
