/*
 * Builds the query text and the HMAC signatures for REST requests and the stream login. The REST
 * path joins timestamp, key, receive window and payload into one message and hashes it with the
 * secret. The payload must be the text actually sent, so the output of buildQuery() serves both
 * URL and signature.
 */
#include "data/bybit/bybit_signature.h"

#include <QByteArray>
#include <QCryptographicHash>
#include <QMessageAuthenticationCode>

namespace kestrand {
namespace {

bool keptAsIs(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '.' || c == '_' || c == '~';
}

QString formEncode(const QString& value) {
    static constexpr char hex[] = "0123456789ABCDEF";
    const QByteArray bytes = value.toUtf8();
    QString out;
    out.reserve(bytes.size() * 3);
    for (const char ch : bytes) {
        // Where char is signed, bytes from 0x80 up are negative and would give a bad index into
        // hex. As unsigned, "é" (bytes C3 A9) becomes "%C3%A9".
        const auto c = static_cast<unsigned char>(ch);
        if (keptAsIs(c)) {
            out += QLatin1Char(static_cast<char>(c));
        } else if (c == ' ') {
            out += QLatin1Char('+');
        } else {
            out += QLatin1Char('%');
            out += QLatin1Char(hex[c >> 4]);
            out += QLatin1Char(hex[c & 0x0F]);
        }
    }
    return out;
}

}  // namespace

QString BybitSignature::buildQuery(const QueryParams& params) {
    QString query;
    for (const auto& [key, value] : params) {
        if (value.isEmpty()) {
            continue;
        }
        // Tests the text built so far, not the position, so skipped pairs leave no stray "&": a=1,
        // b empty, c=x y gives "a=1&c=x+y".
        if (!query.isEmpty()) {
            query += QLatin1Char('&');
        }
        query += key + QLatin1Char('=') + formEncode(value);
    }
    return query;
}

QString BybitSignature::restPayload(const QString& apiKey, const QString& payload,
                                    std::int64_t timestamp) {
    return QString::number(timestamp) + apiKey + QLatin1String(recvWindow) + payload;
}

QString BybitSignature::hmacHex(const QByteArray& message, const QString& secret) {
    return QString::fromLatin1(
        QMessageAuthenticationCode::hash(message, secret.toUtf8(), QCryptographicHash::Sha256)
            .toHex());
}

QString BybitSignature::hmacHex(const QString& message, const QString& secret) {
    return hmacHex(message.toUtf8(), secret);
}

QString BybitSignature::signRest(const QString& apiKey, const QString& apiSecret,
                                 const QString& payload, std::int64_t timestamp) {
    // The secret serves only as the HMAC key; the message contains the API key but not the secret.
    return hmacHex(restPayload(apiKey, payload, timestamp), apiSecret);
}

QString BybitSignature::signWsAuth(const QString& apiSecret, std::int64_t expiresMs) {
    return hmacHex(QStringLiteral("GET/realtime") + QString::number(expiresMs), apiSecret);
}

}  // namespace kestrand
