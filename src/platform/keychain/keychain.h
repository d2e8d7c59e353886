#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

#include <QCoroTask>
#include <QString>

#include "platform/app_profile.h"

namespace kestrand {

// The two ways of asking the system keychain for items. They differ in one option only:
// the data-protection keychain (primary) or the classic login keychain (fallback). On
// Linux both live in the Secret Service and are told apart by an attribute.
struct KeychainConfig {
    bool dataProtection = true;

    static KeychainConfig primary() { return KeychainConfig{true}; }
    static KeychainConfig fallback() { return KeychainConfig{false}; }
    friend bool operator==(const KeychainConfig&, const KeychainConfig&) = default;
};

// A keychain failure. The text is the backend's own, with its status code, so callers
// can recognise statuses such as -34018 (missing entitlement on macOS).
class KeychainError : public std::runtime_error {
public:
    explicit KeychainError(const QString& text) : std::runtime_error(text.toStdString()) {}
    QString text() const { return QString::fromStdString(what()); }
};

using KeychainItems = std::vector<std::pair<QString, QString>>;

// Items of one application in the system keychain, all under one shared name, each
// addressed by its key. Items are requested as usable after the first unlock, on this
// device only, never synchronised. All operations are asynchronous, never block the
// event loop, give up after a time-out and throw KeychainError.
class Keychain {
public:
    virtual ~Keychain() = default;

    // The item's value, or nothing when there is no such item.
    virtual QCoro::Task<std::optional<QString>> read(KeychainConfig config, QString key) = 0;
    // Creates the item or replaces its value.
    virtual QCoro::Task<void> write(KeychainConfig config, QString key, QString value) = 0;
    // Deletes the item; no item is not an error.
    virtual QCoro::Task<void> remove(KeychainConfig config, QString key) = 0;
    // Every item under the shared name, as key and value.
    virtual QCoro::Task<KeychainItems> list(KeychainConfig config) = 0;
};

// The keychain of this operating system, with `applicationId` as the shared name (on
// Linux the Secret Service through libsecret). Null when this build has none.
std::unique_ptr<Keychain> createSystemKeychain(
    const QString& applicationId, std::chrono::milliseconds timeout = std::chrono::seconds(15));

// The shared name of the program's keychain items (the try-it profile has its own).
inline QString defaultApplicationId() {
    return AppProfile::current().keychainApplicationId();
}

}  // namespace kestrand
