/*
 * Turns failures of Bybit requests into one exception value that carries a kind, a message and,
 * where one was read, a return code or an HTTP status. The named factories choose the kind, from
 * the code or status or as a fixed value, and end in one private constructor that also renders the
 * text for what(). The predicates read the same stored fields, so callers can recognise a vanished
 * or duplicate order, or a request with an unknown outcome, without parsing text.
 */
#include "data/bybit/bybit_error.h"

#include <algorithm>
#include <array>

namespace kestrand {

QString redactCredentials(QString text, const ExchangeCredentials& credentials) {
    // An empty search string would match at every position and scatter the mask through the text,
    // hence the guard on each credential.
    if (!credentials.apiSecret.isEmpty()) {
        text.replace(credentials.apiSecret, QStringLiteral("****"));
    }
    if (!credentials.apiKey.isEmpty()) {
        text.replace(credentials.apiKey, maskApiKey(credentials.apiKey));
    }
    return text;
}

std::string_view nameOf(BybitErrorKind kind) {
    switch (kind) {
        case BybitErrorKind::transient:
            return "transient";
        case BybitErrorKind::timestamp:
            return "timestamp";
        case BybitErrorKind::auth:
            return "auth";
        case BybitErrorKind::business:
            return "business";
    }
    // Reached only with a value outside the enumerators; the switch has no default, so a compiler
    // can warn about a kind that was not handled.
    return "business";
}

BybitException::BybitException(QString message, BybitErrorKind kind, QString path)
    : BybitException(std::move(message), kind, std::move(path), std::nullopt, std::nullopt) {}

BybitException::BybitException(QString message, BybitErrorKind kind, QString path,
                               std::optional<std::int64_t> retCode, std::optional<int> httpStatus)
    : _message(std::move(message))
    , _kind(kind)
    , _retCode(retCode)
    , _httpStatus(httpStatus)
    , _path(std::move(path)) {
    // Built last because toString() reads the members set above; storing the text keeps the
    // pointer from what() valid as long as the exception lives.
    _what = toString().toStdString();
}

BybitException BybitException::api(QString path, std::int64_t retCode, QString retMsg) {
    QString message = retMsg.isEmpty() ? QStringLiteral("Bybit error") : std::move(retMsg);
    return BybitException(std::move(message), classifyRetCode(retCode), std::move(path), retCode,
                          std::nullopt);
}

BybitException BybitException::http(int status, const QString& body, QString path) {
    QString message = QStringLiteral("HTTP ") + QString::number(status);
    if (!body.isEmpty()) {
        message += QStringLiteral(": ") + clip(body);
    }
    // For example, 429 gives transient and 404 gives business; 503 is transient too and, being at
    // least 500, also counts as unanswered.
    const BybitErrorKind kind = (status == 403 || status == 429 || status >= 500)
                                    ? BybitErrorKind::transient
                                    : BybitErrorKind::business;
    return BybitException(std::move(message), kind, std::move(path), std::nullopt, status);
}

BybitException BybitException::network(QString message, QString path) {
    return BybitException(std::move(message), BybitErrorKind::transient, std::move(path));
}

BybitException BybitException::notSent(QString message, QString path) {
    BybitException e(std::move(message), BybitErrorKind::business, std::move(path));
    // Without the flag this failure, having neither code nor status, would count as unanswered in
    // isUnanswered().
    e._notSent = true;
    return e;
}

BybitErrorKind BybitException::classifyRetCode(std::int64_t code) {
    switch (code) {
        case 10002:
            return BybitErrorKind::timestamp;
        case 10003:
        case 10004:
        case 10005:
        case 10010:
        case 33004:
            return BybitErrorKind::auth;
        case 10006:
        case 10018:
        case 10429:
        case 170007:
        case 131204:
        case 10016:
            return BybitErrorKind::transient;
        default:
            return BybitErrorKind::business;
    }
}

QString BybitException::clip(const QString& text) {
    // Counted in characters (code points), so a surrogate pair is never cut in half.
    constexpr int limit = 200;
    qsizetype end = 0;
    int count = 0;
    while (end < text.size() && count < limit) {
        // A surrogate pair advances two UTF-16 units but counts once, so 200 emoji may take 400
        // units and still fit; a lone surrogate counts as one character.
        end += (text.at(end).isHighSurrogate() && end + 1 < text.size() &&
                text.at(end + 1).isLowSurrogate())
                   ? 2
                   : 1;
        ++count;
    }
    if (end >= text.size()) {
        return text;
    }
    return text.left(end) + QChar(0x2026);
}

QString BybitException::displayMessage() const {
    QString text = _message;
    if (_retCode) {
        text += QStringLiteral(" (retCode ") + QString::number(*_retCode) + QStringLiteral(")");
    }
    if (_kind == BybitErrorKind::auth) {
        text += QStringLiteral(" — проверьте API-ключ и его права");
    }
    return text;
}

QString BybitException::toString() const {
    return QStringLiteral("BybitException: ") + displayMessage() + QStringLiteral(" [") + _path +
           QStringLiteral("]");
}

bool BybitException::isOrderGone() const {
    static constexpr std::array<std::int64_t, 7> gone{110001, 110008, 110010, 170142,
                                                      170190, 170213, 700004};
    return _retCode && std::find(gone.begin(), gone.end(), *_retCode) != gone.end();
}

bool BybitException::isDuplicateOrder() const {
    return _retCode && (*_retCode == 110072 || *_retCode == 170141);
}

bool BybitException::isUnanswered() const {
    // So network() and http(502) give true, while http(429), api() and notSent() give false.
    return !_notSent && !_retCode && (!_httpStatus || *_httpStatus >= 500);
}

}  // namespace kestrand
