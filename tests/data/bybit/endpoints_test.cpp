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

TEST(BybitEndpoints, AnOverrideConnectsOnlyWhenBothAreSetAndAccepted) {
    struct Case {
        const char* name;
        QString rest;
        QString ws;
        bool simulatorOnly;
        std::optional<BybitEndpoints> expected;
        const char* refusal;  // the start of the one-line reason
    };
    const BybitEndpoints production = BybitEndpoints::production();
    const BybitEndpoints local{QStringLiteral("http://127.0.0.1:41234"),
                               QStringLiteral("http://127.0.0.1:41234"),
                               QStringLiteral("ws://127.0.0.1:41234/v5/private"),
                               QStringLiteral("ws://127.0.0.1:41234/v5/private")};
    const BybitEndpoints proxy{QStringLiteral("https://proxy.example.com"),
                               QStringLiteral("https://proxy.example.com"),
                               QStringLiteral("wss://proxy.example.com/v5/private"),
                               QStringLiteral("wss://proxy.example.com/v5/private")};
    const QString sim = QStringLiteral("http://127.0.0.1:41234/");
    const QString simWs = QStringLiteral("ws://127.0.0.1:41234");
    const Case cases[] = {
        {"neither set", {}, {}, false, production, ""},
        {"neither set, blanks", QStringLiteral(" "), QString(), false, production, ""},
        {"both loopback", sim, simWs, false, local, ""},
        {"both encrypted", QStringLiteral("https://proxy.example.com/"),
         QStringLiteral("wss://proxy.example.com"), false, proxy, ""},
        {"REST alone",
         sim,
         {},
         false,
         std::nullopt,
         "KESTRAND_BYBIT_REST_URL refused (KESTRAND_BYBIT_WS_URL is not set; set both or neither)"},
        {"stream alone",
         {},
         simWs,
         false,
         std::nullopt,
         "KESTRAND_BYBIT_WS_URL refused (KESTRAND_BYBIT_REST_URL is not set; set both or neither)"},
        {"REST to a documentation address", QStringLiteral("http://192.0.2.1:9"),
         QStringLiteral("ws://192.0.2.1:9"), false, std::nullopt,
         "KESTRAND_BYBIT_REST_URL refused (only https, or http to a loopback address, is "
         "accepted)"},
        {"REST to every interface", QStringLiteral("http://0.0.0.0:9911"), simWs, false,
         std::nullopt, "KESTRAND_BYBIT_REST_URL refused (only https"},
        {"stream to a LAN address", sim, QStringLiteral("ws://192.168.1.10:9"), false, std::nullopt,
         "KESTRAND_BYBIT_WS_URL refused (only wss, or ws to a loopback address, is accepted)"},
        {"REST with user info", QStringLiteral("https://user:hunter2@example.com"), simWs, false,
         std::nullopt, "KESTRAND_BYBIT_REST_URL refused (user info in the URL is not accepted)"},
        {"try-it, neither set",
         {},
         {},
         true,
         std::nullopt,
         "the try-it profile connects only to a "
         "simulator on a loopback address"},
        {"try-it, loopback", sim, simWs, true, local, ""},
        {"try-it, encrypted but not loopback", QStringLiteral("https://proxy.example.com"),
         QStringLiteral("wss://proxy.example.com"), true, std::nullopt,
         "KESTRAND_BYBIT_REST_URL refused (the try-it profile connects only to a simulator on a "
         "loopback address)"},
        {"try-it, stream not loopback", sim, QStringLiteral("wss://proxy.example.com"), true,
         std::nullopt, "KESTRAND_BYBIT_WS_URL refused (the try-it profile"},
        {"try-it, REST alone",
         sim,
         {},
         true,
         std::nullopt,
         "KESTRAND_BYBIT_REST_URL refused (KESTRAND_BYBIT_WS_URL is not set"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const EndpointsChoice choice = chooseEndpoints(c.rest, c.ws, c.simulatorOnly);
        ASSERT_EQ(choice.endpoints.has_value(), c.expected.has_value())
            << choice.refusal.toStdString();
        if (c.expected) {
            EXPECT_EQ(choice.endpoints->liveRest, c.expected->liveRest);
            EXPECT_EQ(choice.endpoints->demoRest, c.expected->demoRest);
            EXPECT_EQ(choice.endpoints->liveWs, c.expected->liveWs);
            EXPECT_EQ(choice.endpoints->demoWs, c.expected->demoWs);
            EXPECT_TRUE(choice.refusal.isEmpty());
        } else {
            EXPECT_TRUE(choice.refusal.startsWith(QString::fromUtf8(c.refusal)))
                << choice.refusal.toStdString();
            EXPECT_TRUE(choice.refusal.endsWith(QStringLiteral("nothing connects to an exchange")))
                << choice.refusal.toStdString();
            EXPECT_FALSE(choice.refusal.contains(QLatin1Char('\n')));
            EXPECT_FALSE(choice.refusal.contains(QStringLiteral("hunter2")));
        }
    }
}

TEST(BybitEndpoints, TheEnvironmentsOverridesAreReadAndAnnounced) {
    EnvironmentGuard guard;
    test::LogCapture log;
    qputenv("KESTRAND_BYBIT_REST_URL", "http://127.0.0.1:41234/");
    qputenv("KESTRAND_BYBIT_WS_URL", "ws://127.0.0.1:41234");
    const EndpointsChoice choice = BybitEndpoints::fromEnvironment();
    ASSERT_TRUE(choice.endpoints);
    EXPECT_EQ(choice.endpoints->rest(true), QStringLiteral("http://127.0.0.1:41234"));
    EXPECT_EQ(choice.endpoints->ws(false), QStringLiteral("ws://127.0.0.1:41234/v5/private"));
    EXPECT_EQ(log.count(QStringLiteral("KESTRAND_BYBIT_REST_URL: using http://127.0.0.1:41234")),
              1);
    EXPECT_EQ(
        log.count(QStringLiteral("KESTRAND_BYBIT_WS_URL: using ws://127.0.0.1:41234/v5/private")),
        1);

    // A refused value reaches nothing, and is never echoed.
    qputenv("KESTRAND_BYBIT_REST_URL", "http://user:hunter2@api.bybit.com");
    const EndpointsChoice refused = BybitEndpoints::fromEnvironment();
    EXPECT_FALSE(refused.endpoints);
    EXPECT_TRUE(refused.refusal.startsWith(QStringLiteral("KESTRAND_BYBIT_REST_URL refused")));
    EXPECT_FALSE(log.joined().contains(QStringLiteral("hunter2")));

    qputenv("KESTRAND_BYBIT_REST_URL", "");
    qputenv("KESTRAND_BYBIT_WS_URL", "");
    EXPECT_TRUE(BybitEndpoints::fromEnvironment(/*simulatorOnly=*/false).endpoints);
    EXPECT_FALSE(BybitEndpoints::fromEnvironment(/*simulatorOnly=*/true).endpoints);
}

}  // namespace
}  // namespace kestrand
