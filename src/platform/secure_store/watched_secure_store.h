#pragma once

#include <functional>
#include <optional>

#include <QString>

#include <qcoro/qcorotask.h>

#include "domain/ports/secure_store.h"

namespace kestrand {

// A secret store that tells once when it becomes unreadable (a locked keyring, a Secret
// Service that is gone) and again only after it has answered in between. Every account's
// runtime retries on its own; the person at the desk needs the news once, not per attempt.
class WatchedSecureStore final : public SecureStore {
public:
    using Listener = std::function<void(const SecureStoreUnavailable&)>;

    WatchedSecureStore(SecureStore& inner, Listener onUnavailable);

    QCoro::Task<std::optional<QString>> read(QString key) override;
    QCoro::Task<void> write(QString key, QString value) override;
    QCoro::Task<void> remove(QString key) override;

private:
    void _failed(const SecureStoreUnavailable& e);

    SecureStore& _inner;
    Listener _onUnavailable;
    bool _unavailable = false;
};

}  // namespace kestrand
