#pragma once

#include <cstdint>
#include <exception>
#include <optional>
#include <string>
#include <string_view>

#include <QString>

#include "domain/ports/exchange_credentials.h"

namespace kestrand {

// `text` with the credentials' secret replaced by "****" and their API key by
// maskApiKey(key). Applied to every text that comes from the exchange or the network,
// since the exchange echoes signed strings (key included) in some error messages.
QString redactCredentials(QString text, const ExchangeCredentials& credentials);

// How a failure of the exchange connector is treated: retried by the transport
// (transient), retried after a clock re-sync (timestamp), or passed on (auth, business).
enum class BybitErrorKind { transient, timestamp, auth, business };

std::string_view nameOf(BybitErrorKind kind);

// The one failure type of the exchange connector. At most one of retCode and httpStatus
// is set; both absent means no answer of the exchange was read (time-out, network error,
// unreadable 2xx body, client-side refusal). `path` is the REST path, or "ws",
// "ws/auth", "ws/subscribe" for the private stream.
class BybitException : public std::exception {
public:
    BybitException(QString message, BybitErrorKind kind, QString path);

    // The exchange answered with a non-zero retCode.
    static BybitException api(QString path, std::int64_t retCode, QString retMsg);
    // The HTTP status was outside 200..299.
    static BybitException http(int status, const QString& body, QString path);
    // Connection or other HTTP-layer failure.
    static BybitException network(QString message, QString path);
    // Refused before anything was sent (the IP is banned): kind business, and certainly not
    // carried out.
    static BybitException notSent(QString message, QString path);

    static BybitErrorKind classifyRetCode(std::int64_t code);
    // At most 200 characters; longer texts are cut and end in "…".
    static QString clip(const QString& text);

    const QString& message() const { return _message; }
    BybitErrorKind kind() const { return _kind; }
    std::optional<std::int64_t> retCode() const { return _retCode; }
    std::optional<int> httpStatus() const { return _httpStatus; }
    const QString& path() const { return _path; }

    // message, " (retCode N)" when there is a code, and the key hint for auth failures.
    QString displayMessage() const;
    // "BybitException: " + displayMessage + " [" + path + "]".
    QString toString() const;
    // The order no longer exists or is already finished.
    bool isOrderGone() const;
    // An order with the same client order id was already accepted.
    bool isDuplicateOrder() const;
    // No answer of the exchange was read, or the server failed: the request may have been
    // carried out.
    bool isUnanswered() const;
    // Refused on this side; the exchange never saw the request.
    bool wasNotSent() const { return _notSent; }

    // Set by the transport when an earlier attempt of the same request went unanswered: the
    // exchange may have carried the request out, whatever this (last) failure says.
    bool earlierAttemptUnanswered() const { return _earlierAttemptUnanswered; }
    void setEarlierAttemptUnanswered(bool value) { _earlierAttemptUnanswered = value; }

    const char* what() const noexcept override { return _what.c_str(); }

private:
    BybitException(QString message, BybitErrorKind kind, QString path,
                   std::optional<std::int64_t> retCode, std::optional<int> httpStatus);

    QString _message;
    BybitErrorKind _kind;
    std::optional<std::int64_t> _retCode;
    std::optional<int> _httpStatus;
    QString _path;
    std::string _what;
    bool _earlierAttemptUnanswered = false;
    bool _notSent = false;
};

}  // namespace kestrand
