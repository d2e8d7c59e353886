#pragma once

#include <optional>

#include <QString>

namespace kestrand {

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

    // production() with the overrides KESTRAND_BYBIT_REST_URL and KESTRAND_BYBIT_WS_URL
    // applied (each replaces the URL of both environments). An override is accepted only
    // when it is https/wss, or http/ws to a loopback address; otherwise it is refused with
    // a diagnostic and the exchange's endpoints stay. Reads the environment on every call.
    static BybitEndpoints fromEnvironment();

    // fromEnvironment() computed once per process, so its diagnostics appear once.
    static const BybitEndpoints& configured();
};

// Result of checking one override value: the URL to use, or none with the reason.
struct EndpointOverrideCheck {
    std::optional<QString> url;
    QString reason;
};

// A REST override: https, or http to 127.0.0.0/8, ::1 or localhost; no user info, query or
// fragment. Trailing slashes are dropped.
EndpointOverrideCheck checkRestOverride(const QString& value);
// A stream override: wss, or ws to a loopback address, same restrictions. An empty path
// becomes /v5/private.
EndpointOverrideCheck checkWsOverride(const QString& value);

}  // namespace kestrand
