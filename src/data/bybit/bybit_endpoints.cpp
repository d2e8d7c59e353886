#include "data/bybit/bybit_endpoints.h"

#include <QHostAddress>
#include <QUrl>

#include "support/dev_log.h"

namespace kestrand {
namespace {

bool isLoopbackHost(const QString& host) {
    if (host.compare(QStringLiteral("localhost"), Qt::CaseInsensitive) == 0) {
        return true;
    }
    const QHostAddress address(host);
    return !address.isNull() && address.isLoopback();
}

EndpointOverrideCheck checkOverride(const QString& value, const QString& secureScheme,
                                    const QString& plainScheme, bool isStream) {
    const QUrl url(value.trimmed(), QUrl::StrictMode);
    if (!url.isValid() || url.isRelative() || url.host().isEmpty()) {
        return {std::nullopt, QStringLiteral("not an absolute URL with a host")};
    }
    const QString scheme = url.scheme().toLower();
    if (scheme != secureScheme && !(scheme == plainScheme && isLoopbackHost(url.host()))) {
        return {std::nullopt, QStringLiteral("only %1, or %2 to a loopback address, is accepted")
                                  .arg(secureScheme, plainScheme)};
    }
    if (!url.userInfo().isEmpty()) {
        return {std::nullopt, QStringLiteral("user info in the URL is not accepted")};
    }
    if (url.hasQuery() || url.hasFragment()) {
        return {std::nullopt, QStringLiteral("a query or fragment is not accepted")};
    }
    QUrl clean = url;
    clean.setScheme(scheme);
    QString path = clean.path();
    while (path.endsWith(QLatin1Char('/'))) {
        path.chop(1);
    }
    if (isStream && path.isEmpty()) {
        path = QStringLiteral("/v5/private");
    }
    clean.setPath(path);
    return {clean.toString(QUrl::FullyEncoded), QString()};
}

std::optional<QString> applyOverride(const char* variable, bool isStream) {
    if (qEnvironmentVariableIsEmpty(variable)) {
        return std::nullopt;
    }
    const QString value = qEnvironmentVariable(variable);
    const EndpointOverrideCheck check =
        isStream ? checkWsOverride(value) : checkRestOverride(value);
    const QString name = QString::fromLatin1(variable);
    if (check.url) {
        devLog(name + QStringLiteral(": using ") + *check.url +
               QStringLiteral(" for live and demo"));
    } else {
        // The refused value is not echoed: it may carry credentials or other junk.
        devLog(name + QStringLiteral(" refused (") + check.reason +
               QStringLiteral("); keeping the exchange's own endpoints"));
    }
    return check.url;
}

}  // namespace

BybitEndpoints BybitEndpoints::production() {
    return {
        QStringLiteral("https://api.bybit.com"),
        QStringLiteral("https://api-demo.bybit.com"),
        QStringLiteral("wss://stream.bybit.com/v5/private"),
        QStringLiteral("wss://stream-demo.bybit.com/v5/private"),
    };
}

BybitEndpoints BybitEndpoints::fromEnvironment() {
    BybitEndpoints endpoints = production();
    if (const auto rest = applyOverride("KESTRAND_BYBIT_REST_URL", false)) {
        endpoints.liveRest = *rest;
        endpoints.demoRest = *rest;
    }
    if (const auto ws = applyOverride("KESTRAND_BYBIT_WS_URL", true)) {
        endpoints.liveWs = *ws;
        endpoints.demoWs = *ws;
    }
    return endpoints;
}

const BybitEndpoints& BybitEndpoints::configured() {
    static const BybitEndpoints endpoints = fromEnvironment();
    return endpoints;
}

EndpointOverrideCheck checkRestOverride(const QString& value) {
    return checkOverride(value, QStringLiteral("https"), QStringLiteral("http"), false);
}

EndpointOverrideCheck checkWsOverride(const QString& value) {
    return checkOverride(value, QStringLiteral("wss"), QStringLiteral("ws"), true);
}

}  // namespace kestrand
