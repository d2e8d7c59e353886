#pragma once

#include <optional>
#include <stdexcept>
#include <string>

#include <QCoroTask>
#include <QString>

namespace kestrand {

// Raised when the keychain cannot be relied on. `message` is the bare reason; what()
// is the display text "Системное хранилище ключей недоступно: " + message.
class SecureStoreUnavailable : public std::runtime_error {
public:
    explicit SecureStoreUnavailable(QString message)
        : std::runtime_error(("Системное хранилище ключей недоступно: " + message).toStdString())
        , _message(std::move(message)) {}

    const QString& message() const { return _message; }
    QString displayText() const { return QString::fromStdString(what()); }

private:
    QString _message;
};

// The only place where API keys and secrets live. Every operation is asynchronous and
// may throw SecureStoreUnavailable (or another error carrying the keychain's text).
class SecureStore {
public:
    virtual ~SecureStore() = default;

    virtual QCoro::Task<std::optional<QString>> read(QString key) = 0;
    virtual QCoro::Task<void> write(QString key, QString value) = 0;
    // `delete` is a C++ keyword.
    virtual QCoro::Task<void> remove(QString key) = 0;
};

// Secret keys of one account's credentials.
inline QString apiKeyKey(const QString& accountId) {
    return QStringLiteral("account.") + accountId + QStringLiteral(".apiKey");
}
inline QString apiSecretKey(const QString& accountId) {
    return QStringLiteral("account.") + accountId + QStringLiteral(".apiSecret");
}

}  // namespace kestrand
