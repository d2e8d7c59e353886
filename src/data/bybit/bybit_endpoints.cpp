/*
 * Decides which REST and stream URLs the connector may use, or that it may use none. Both override
 * values pass through one shared check that returns either a normalised URL or a reason, and the
 * chooser then joins the two results, so a refusal of either refuses the pair. The environment
 * reader feeds the chooser. The process-wide choice keeps its first result and turns a refusal
 * into empty endpoints. Refusal texts name the variable and the reason, not the refused value.
 */
#include "data/bybit/bybit_endpoints.h"

#include <QHostAddress>
#include <QUrl>

#include "support/dev_log.h"

namespace kestrand {
namespace {

// Compares text only and resolves no names: apart from "localhost", a host name gives a null
// QHostAddress and counts as not loopback, wherever it may resolve to.
bool isLoopbackHost(const QString& host) {
    if (host.compare(QStringLiteral("localhost"), Qt::CaseInsensitive) == 0) {
        return true;
    }
    const QHostAddress address(host);
    return !address.isNull() && address.isLoopback();
}

EndpointOverrideCheck checkOverride(const QString& value, const QString& secureScheme,
                                    const QString& plainScheme, bool isStream) {
    // StrictMode makes a malformed URL invalid instead of letting Qt repair it. "localhost:8080"
    // is refused below as well: it parses as a scheme and a path, with no host.
    const QUrl url(value.trimmed(), QUrl::StrictMode);
    if (!url.isValid() || url.isRelative() || url.host().isEmpty()) {
        return {std::nullopt, QStringLiteral("not an absolute URL with a host"), false};
    }
    const QString scheme = url.scheme().toLower();
    if (scheme != secureScheme && !(scheme == plainScheme && isLoopbackHost(url.host()))) {
        return {std::nullopt,
                QStringLiteral("only %1, or %2 to a loopback address, is accepted")
                    .arg(secureScheme, plainScheme),
                false};
    }
    if (!url.userInfo().isEmpty()) {
        return {std::nullopt, QStringLiteral("user info in the URL is not accepted"), false};
    }
    // Request paths are appended to the REST value, so a query or fragment in it would swallow
    // them.
    if (url.hasQuery() || url.hasFragment()) {
        return {std::nullopt, QStringLiteral("a query or fragment is not accepted"), false};
    }
    QUrl clean = url;
    clean.setScheme(scheme);
    QString path = clean.path();
    // "/sim//" becomes "/sim", and a lone "/" becomes empty, which lets the stream default below
    // apply to it too.
    while (path.endsWith(QLatin1Char('/'))) {
        path.chop(1);
    }
    if (isStream && path.isEmpty()) {
        path = QStringLiteral("/v5/private");
    }
    clean.setPath(path);
    // The loopback flag is set for secure schemes as well: the scheme test above skips the host
    // when the scheme is secure, but the simulator-only rule still needs to know it.
    return {clean.toString(QUrl::FullyEncoded), QString(), isLoopbackHost(url.host())};
}

QString refused(const char* variable, const QString& reason) {
    return QString::fromLatin1(variable) + QStringLiteral(" refused (") + reason +
           QStringLiteral("): nothing connects to an exchange");
}

}  // namespace

EndpointsChoice chooseEndpoints(const QString& restValue, const QString& wsValue,
                                bool simulatorOnly) {
    static constexpr const char* kRest = "KESTRAND_BYBIT_REST_URL";
    static constexpr const char* kWs = "KESTRAND_BYBIT_WS_URL";
    const bool restSet = !restValue.trimmed().isEmpty();
    const bool wsSet = !wsValue.trimmed().isEmpty();
    if (!restSet && !wsSet) {
        if (simulatorOnly) {
            return {std::nullopt,
                    QStringLiteral("the try-it profile connects only to a simulator on a loopback "
                                   "address, and KESTRAND_BYBIT_REST_URL and "
                                   "KESTRAND_BYBIT_WS_URL are not set: nothing connects to an "
                                   "exchange")};
        }
        return {BybitEndpoints::production(), QString()};
    }
    // The variable that was given is the one reported as refused, and the missing one is named as
    // the reason.
    if (!restSet || !wsSet) {
        const char* missing = restSet ? kWs : kRest;
        const char* given = restSet ? kRest : kWs;
        return {std::nullopt,
                refused(given, QString::fromLatin1(missing) +
                                   QStringLiteral(" is not set; set both or neither"))};
    }
    const EndpointOverrideCheck rest = checkRestOverride(restValue);
    if (!rest.url) {
        return {std::nullopt, refused(kRest, rest.reason)};
    }
    const EndpointOverrideCheck ws = checkWsOverride(wsValue);
    if (!ws.url) {
        return {std::nullopt, refused(kWs, ws.reason)};
    }
    const QString onlyLoopback =
        QStringLiteral("the try-it profile connects only to a simulator on a loopback address");
    if (simulatorOnly && !rest.loopback) {
        return {std::nullopt, refused(kRest, onlyLoopback)};
    }
    if (simulatorOnly && !ws.loopback) {
        return {std::nullopt, refused(kWs, onlyLoopback)};
    }
    // Fields are filled by position: live REST, demo REST, live stream, demo stream.
    return {BybitEndpoints{*rest.url, *rest.url, *ws.url, *ws.url}, QString()};
}

BybitEndpoints BybitEndpoints::production() {
    return {
        QStringLiteral("https://api.bybit.com"),
        QStringLiteral("https://api-demo.bybit.com"),
        QStringLiteral("wss://stream.bybit.com/v5/private"),
        QStringLiteral("wss://stream-demo.bybit.com/v5/private"),
    };
}

// All four URLs stay empty strings.
BybitEndpoints BybitEndpoints::blocked() {
    return {};
}

EndpointsChoice BybitEndpoints::fromEnvironment(bool simulatorOnly) {
    EndpointsChoice choice =
        chooseEndpoints(qEnvironmentVariable("KESTRAND_BYBIT_REST_URL"),
                        qEnvironmentVariable("KESTRAND_BYBIT_WS_URL"), simulatorOnly);
    // A refusal is reported by whoever wanted to connect. The refused value is never
    // echoed: it may carry credentials or other junk.
    if (choice.endpoints && !qEnvironmentVariableIsEmpty("KESTRAND_BYBIT_REST_URL")) {
        // Logging the live values is enough, since an accepted override fills live and demo alike.
        devLog(QStringLiteral("KESTRAND_BYBIT_REST_URL: using ") + choice.endpoints->liveRest +
               QStringLiteral(" for live and demo"));
        devLog(QStringLiteral("KESTRAND_BYBIT_WS_URL: using ") + choice.endpoints->liveWs +
               QStringLiteral(" for live and demo"));
    }
    return choice;
}

const BybitEndpoints& BybitEndpoints::configured() {
    // Initialised on the first call, so later changes to the environment have no effect here.
    static const BybitEndpoints endpoints = fromEnvironment().endpoints.value_or(blocked());
    return endpoints;
}

EndpointOverrideCheck checkRestOverride(const QString& value) {
    return checkOverride(value, QStringLiteral("https"), QStringLiteral("http"), false);
}

EndpointOverrideCheck checkWsOverride(const QString& value) {
    return checkOverride(value, QStringLiteral("wss"), QStringLiteral("ws"), true);
}

}  // namespace kestrand
