#include <gtest/gtest.h>

#include "data/bybit/bybit_endpoints.h"
#include "log_capture.h"
#include "support/dev_log.h"

namespace kestrand {
namespace {

TEST(BybitEndpoints, ProductionEndpoints) {
    const BybitEndpoints e = BybitEndpoints::production();
    EXPECT_EQ(e.rest(false), QStringLiteral("https://api.bybit.com"));
    EXPECT_EQ(e.rest(true), QStringLiteral("https://api-demo.bybit.com"));
    EXPECT_EQ(e.ws(false), QStringLiteral("wss://stream.bybit.com/v5/private"));
    EXPECT_EQ(e.ws(true), QStringLiteral("wss://stream-demo.bybit.com/v5/private"));
}

TEST(BybitEndpoints, RestOverridesAcceptedOnlyWhenEncryptedOrLoopback) {
    const std::vector<std::pair<QString, std::optional<QString>>> cases = {
        {QStringLiteral("https://example.com"), QStringLiteral("https://example.com")},
        {QStringLiteral("https://example.com/"), QStringLiteral("https://example.com")},
        {QStringLiteral("HTTPS://proxy.example.com:8443/bybit/"),
         QStringLiteral("https://proxy.example.com:8443/bybit")},
        {QStringLiteral("http://127.0.0.1:41234"), QStringLiteral("http://127.0.0.1:41234")},
        {QStringLiteral(" http://127.0.0.1:41234/ "), QStringLiteral("http://127.0.0.1:41234")},
        {QStringLiteral("http://127.8.9.10"), QStringLiteral("http://127.8.9.10")},
        {QStringLiteral("http://localhost:8080"), QStringLiteral("http://localhost:8080")},
        {QStringLiteral("http://[::1]:8080"), QStringLiteral("http://[::1]:8080")},
        {QStringLiteral("http://api.bybit.com"), std::nullopt},
        {QStringLiteral("http://192.168.1.10:8080"), std::nullopt},
        {QStringLiteral("http://0.0.0.0:8080"), std::nullopt},
        {QStringLiteral("http://127.0.0.1.example.com"), std::nullopt},
        {QStringLiteral("htps://api.bybit.com"), std::nullopt},
        {QStringLiteral("ws://127.0.0.1:1"), std::nullopt},
        {QStringLiteral("ftp://127.0.0.1"), std::nullopt},
        {QStringLiteral("api.bybit.com"), std::nullopt},
        {QStringLiteral("https://"), std::nullopt},
        {QStringLiteral("https://user:pw@example.com"), std::nullopt},
        {QStringLiteral("https://example.com/?a=1"), std::nullopt},
        {QStringLiteral("https://example.com/#x"), std::nullopt},
    };
    for (const auto& [value, expected] : cases) {
        const EndpointOverrideCheck check = checkRestOverride(value);
        EXPECT_EQ(check.url, expected) << value.toStdString();
        EXPECT_EQ(check.reason.isEmpty(), expected.has_value()) << value.toStdString();
    }
}

TEST(BybitEndpoints, StreamOverridesAcceptedOnlyWhenEncryptedOrLoopback) {
    const std::vector<std::pair<QString, std::optional<QString>>> cases = {
        {QStringLiteral("wss://example.com/v5/private"),
         QStringLiteral("wss://example.com/v5/private")},
        {QStringLiteral("wss://example.com"), QStringLiteral("wss://example.com/v5/private")},
        {QStringLiteral("ws://127.0.0.1:41234/v5/private"),
         QStringLiteral("ws://127.0.0.1:41234/v5/private")},
        {QStringLiteral("ws://127.0.0.1:41234/"),
         QStringLiteral("ws://127.0.0.1:41234/v5/private")},
        {QStringLiteral("ws://stream.bybit.com/v5/private"), std::nullopt},
        {QStringLiteral("https://example.com"), std::nullopt},
        {QStringLiteral("http://127.0.0.1:1"), std::nullopt},
    };
    for (const auto& [value, expected] : cases) {
        EXPECT_EQ(checkWsOverride(value).url, expected) << value.toStdString();
    }
}

class EnvironmentGuard {
public:
    EnvironmentGuard() { clear(); }
    ~EnvironmentGuard() { clear(); }
    static void clear() {
        qunsetenv("KESTRAND_BYBIT_REST_URL");
        qunsetenv("KESTRAND_BYBIT_WS_URL");
    }
};

TEST(BybitEndpoints, EnvironmentOverridesReplaceBothEnvironments) {
    EnvironmentGuard guard;
    test::LogCapture log;
    qputenv("KESTRAND_BYBIT_REST_URL", "http://127.0.0.1:41234/");
    qputenv("KESTRAND_BYBIT_WS_URL", "ws://127.0.0.1:41234");
    const BybitEndpoints e = BybitEndpoints::fromEnvironment();
    EXPECT_EQ(e.rest(false), QStringLiteral("http://127.0.0.1:41234"));
    EXPECT_EQ(e.rest(true), QStringLiteral("http://127.0.0.1:41234"));
    EXPECT_EQ(e.ws(false), QStringLiteral("ws://127.0.0.1:41234/v5/private"));
    EXPECT_EQ(e.ws(true), QStringLiteral("ws://127.0.0.1:41234/v5/private"));
    EXPECT_EQ(log.count(QStringLiteral("KESTRAND_BYBIT_REST_URL: using http://127.0.0.1:41234")),
              1);
    EXPECT_EQ(
        log.count(QStringLiteral("KESTRAND_BYBIT_WS_URL: using ws://127.0.0.1:41234/v5/private")),
        1);
}

TEST(BybitEndpoints, RefusedEnvironmentOverrideKeepsTheRealEndpointsAndSaysWhy) {
    EnvironmentGuard guard;
    test::LogCapture log;
    qputenv("KESTRAND_BYBIT_REST_URL", "http://user:hunter2@api.bybit.com");
    qputenv("KESTRAND_BYBIT_WS_URL", "ws://stream.example.com/v5/private");
    const BybitEndpoints e = BybitEndpoints::fromEnvironment();
    const BybitEndpoints production = BybitEndpoints::production();
    EXPECT_EQ(e.liveRest, production.liveRest);
    EXPECT_EQ(e.demoRest, production.demoRest);
    EXPECT_EQ(e.liveWs, production.liveWs);
    EXPECT_EQ(e.demoWs, production.demoWs);
    EXPECT_EQ(log.count(QStringLiteral(
                  "KESTRAND_BYBIT_REST_URL refused (only https, or http to a loopback address, is "
                  "accepted); keeping the exchange's own endpoints")),
              1);
    EXPECT_EQ(log.count(QStringLiteral(
                  "KESTRAND_BYBIT_WS_URL refused (only wss, or ws to a loopback address, is "
                  "accepted); keeping the exchange's own endpoints")),
              1);
    EXPECT_FALSE(log.joined().contains(QStringLiteral("hunter2")));
}

TEST(BybitEndpoints, UnsetOrEmptyVariablesChangeNothing) {
    EnvironmentGuard guard;
    qputenv("KESTRAND_BYBIT_REST_URL", "");
    const BybitEndpoints e = BybitEndpoints::fromEnvironment();
    EXPECT_EQ(e.liveRest, BybitEndpoints::production().liveRest);
    EXPECT_EQ(e.demoWs, BybitEndpoints::production().demoWs);
}

}  // namespace
}  // namespace kestrand
