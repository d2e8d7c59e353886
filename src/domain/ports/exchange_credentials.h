#pragma once

#include <QString>

namespace kestrand {

// The credentials of one exchange account. The key is kept as entered (no trimming).
struct ExchangeCredentials {
    QString apiKey;
    QString apiSecret;
    bool isDemo = false;

    bool isFilled() const { return !apiKey.isEmpty() && !apiSecret.isEmpty(); }
    bool operator==(const ExchangeCredentials&) const = default;
};

// The only form in which an API key may be written anywhere: "****" and its last four
// characters, or "****" alone for a key of four characters or fewer.
inline QString maskApiKey(const QString& key) {
    if (key.size() > 4) {
        return QStringLiteral("****") + key.right(4);
    }
    return QStringLiteral("****");
}

}  // namespace kestrand
