#pragma once

#include <chrono>

#include <QString>

#include "platform/keychain/keychain.h"

namespace kestrand {

// The Secret Service (GNOME Keyring, KWallet's bridge, ...) through libsecret's
// asynchronous API, so the event loop keeps running while D-Bus answers. Every item
// carries the attributes "application" (the shared name), "keychain" ("data-protection"
// or "classic", one per configuration) and "key". Items are stored in the default
// collection. A locked item is an error, never "no item": treating it as absent would
// let the next save overwrite secrets that merely could not be read.
class LibsecretKeychain final : public Keychain {
public:
    explicit LibsecretKeychain(QString applicationId,
                               std::chrono::milliseconds timeout = std::chrono::seconds(15));

    QCoro::Task<std::optional<QString>> read(KeychainConfig config, QString key) override;
    QCoro::Task<void> write(KeychainConfig config, QString key, QString value) override;
    QCoro::Task<void> remove(KeychainConfig config, QString key) override;
    QCoro::Task<KeychainItems> list(KeychainConfig config) override;

    const QString& applicationId() const { return _applicationId; }

    // The schema name every item carries as "xdg:schema".
    static QString schemaName();

    // Calls started and not yet answered by libsecret (a call that timed out stays
    // here until its late answer arrives).
    static int pendingCalls();

private:
    QString _applicationId;
    std::chrono::milliseconds _timeout;
};

}  // namespace kestrand
