#include "data/bybit/bybit_error.h"

#include <algorithm>
#include <array>

namespace kestrand {

QString redactCredentials(QString text, const ExchangeCredentials& credentials) {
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
        case BybitErrorKind::transient: return "transient";
        case BybitErrorKind::timestamp: return "timestamp";
        case BybitErrorKind::auth: return "auth";
        case BybitErrorKind::business: return "business";
    }
    return "business";
}

BybitException::BybitException(QString message, BybitErrorKind kind, QString path)
    : BybitException(std::move(message), kind, std::move(path), std::nullopt, std::nullopt) {}

BybitException::BybitException(QString message, BybitErrorKind kind, QString path,
                               std::optional<std::int64_t> retCode, std::optional<int> httpStatus)
    : message_(std::move(message))
    , kind_(kind)
    , retCode_(retCode)
    , httpStatus_(httpStatus)
    , path_(std::move(path)) {
    what_ = toString().toStdString();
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
    const BybitErrorKind kind = (status == 403 || status == 429 || status >= 500)
                                    ? BybitErrorKind::transient
                                    : BybitErrorKind::business;
    return BybitException(std::move(message), kind, std::move(path), std::nullopt, status);
}

BybitException BybitException::network(QString message, QString path) {
    return BybitException(std::move(message), BybitErrorKind::transient, std::move(path));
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
    QString text = message_;
    if (retCode_) {
        text += QStringLiteral(" (retCode ") + QString::number(*retCode_) + QStringLiteral(")");
    }
    if (kind_ == BybitErrorKind::auth) {
        text += QStringLiteral(" — проверьте API-ключ и его права");
    }
    return text;
}

QString BybitException::toString() const {
    return QStringLiteral("BybitException: ") + displayMessage() + QStringLiteral(" [") + path_ +
           QStringLiteral("]");
}

bool BybitException::isOrderGone() const {
    static constexpr std::array<std::int64_t, 7> gone{110001, 110008, 110010, 170142,
                                                      170190, 170213, 700004};
    return retCode_ && std::find(gone.begin(), gone.end(), *retCode_) != gone.end();
}

bool BybitException::isDuplicateOrder() const {
    return retCode_ && (*retCode_ == 110072 || *retCode_ == 170141);
}

}  // namespace kestrand
