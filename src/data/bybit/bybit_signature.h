#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include <QString>

namespace kestrand {

// Query parameters in the order they are given (an ordered map of text to text).
using QueryParams = std::vector<std::pair<QString, QString>>;

// Signing of Bybit v5 requests. Pure functions; the timestamp is always a parameter.
class BybitSignature {
public:
    BybitSignature() = delete;

    // Receive window sent with, and signed into, every private request.
    static constexpr const char* recvWindow = "20000";

    // key=value pairs joined by "&", in order; pairs with an empty value are left out.
    // Values are form-encoded (UTF-8; A-Z a-z 0-9 - . _ ~ kept, space as "+", every other
    // byte as %XX upper case); keys are written as they are. The URL and the signature
    // use this same text.
    static QString buildQuery(const QueryParams& params);

    // timestamp + apiKey + "20000" + payload.
    static QString restPayload(const QString& apiKey, const QString& payload,
                               std::int64_t timestamp);

    // HMAC-SHA256 of the UTF-8 bytes of `message` keyed with the UTF-8 bytes of `secret`,
    // as 64 lower-case hex digits.
    static QString hmacHex(const QString& message, const QString& secret);
    static QString hmacHex(const QByteArray& message, const QString& secret);

    static QString signRest(const QString& apiKey, const QString& apiSecret, const QString& payload,
                            std::int64_t timestamp);

    // Private stream login: hmacHex("GET/realtime" + expiresMs, apiSecret).
    static QString signWsAuth(const QString& apiSecret, std::int64_t expiresMs);
};

}  // namespace kestrand
