#pragma once

#include <optional>

#include <QString>

namespace kestrand {

struct EndpointsChoice;

// Where the transport and the private stream connect. REST values are origins (plus an
// optional path prefix) without a trailing slash; the request path is appended. Stream
// values are complete WebSocket URLs.
struct BybitEndpoints {
    QString liveRest;
    QString demoRest;
    QString liveWs;
    QString demoWs;

    QString rest(bool demo) const { return demo ? demoRest : liveRest; }
    QString ws(bool demo) const { return demo ? demoWs : liveWs; }

    // The exchange's own endpoints.
    static BybitEndpoints production();

    // Endpoints that reach nothing: every request fails before it leaves the process.
    static BybitEndpoints blocked();

    // chooseEndpoints() over KESTRAND_BYBIT_REST_URL and KESTRAND_BYBIT_WS_URL. Reads the
    // environment on every call; an accepted override writes one diagnostic.
    static EndpointsChoice fromEnvironment(bool simulatorOnly = false);

    // fromEnvironment() computed once per process: its endpoints, or blocked() when the
    // overrides were refused, so a refused override never falls back to the exchange.
    static const BybitEndpoints& configured();
};

// Where this process may connect: the endpoints, or none with the one-line reason.
struct EndpointsChoice {
    std::optional<BybitEndpoints> endpoints;
    QString refusal;
};

// Neither override set: the exchange's own endpoints, unless `simulatorOnly` (the try-it
// profile), which then connects nowhere. Any override set: both must be set and accepted
// (checkRestOverride, checkWsOverride; with `simulatorOnly` also to a loopback host), each
// replacing the URL of both environments; otherwise nothing connects. Empty counts as unset.
EndpointsChoice chooseEndpoints(const QString& restValue, const QString& wsValue,
                                bool simulatorOnly);

// Result of checking one override value: the URL to use, or none with the reason.
struct EndpointOverrideCheck {
    std::optional<QString> url;
    QString reason;
    bool loopback = false;  // the accepted URL's host is a loopback address
};

// A REST override: https, or http to 127.0.0.0/8, ::1 or localhost; no user info, query or
// fragment. Trailing slashes are dropped.
EndpointOverrideCheck checkRestOverride(const QString& value);
// A stream override: wss, or ws to a loopback address, same restrictions. An empty path
// becomes /v5/private.
EndpointOverrideCheck checkWsOverride(const QString& value);

}  // namespace kestrand
