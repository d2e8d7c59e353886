#include "platform/update_source/update_source.h"

#include <QHttpServer>
#include <QHttpServerResponse>
#include <QPointer>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>

#include <gtest/gtest.h>

#include "ui/qstring_printer.h"

#include "runtime/support/manual_scheduler.h"
#include "support/async_test.h"

namespace kestrand {
namespace {

using namespace std::chrono_literals;

// A manifest server on 127.0.0.1 whose answer the test sets.
class ManifestServer {
public:
    ManifestServer() {
        _server.route(QStringLiteral("/manifest.json"), [this] {
            ++requests;
            return QHttpServerResponse(QByteArrayLiteral("application/json"), body, status);
        });
        port = _server.listen(QHostAddress::LocalHost, 0);
    }
    QUrl url() const { return QUrl(QStringLiteral("http://127.0.0.1:%1/manifest.json").arg(port)); }

    QByteArray body;
    QHttpServerResponder::StatusCode status = QHttpServerResponder::StatusCode::Ok;
    int requests = 0;
    quint16 port = 0;

private:
    QHttpServer _server;
};

TEST(UpdateUrl, HttpsOrLoopbackOnly) {
    struct Case {
        const char* value;
        bool accepted;
    };
    const Case cases[] = {
        {"https://updates.example.com/kestrand.json", true},
        {"https://updates.example.com/kestrand.json?channel=stable", true},
        {"http://127.0.0.1:8080/m.json", true},
        {"http://[::1]:8080/m.json", true},
        {"http://localhost/m.json", true},
        {"http://updates.example.com/m.json", false},
        {"http://127.0.0.1.example.com/m.json", false},
        {"ftp://127.0.0.1/m.json", false},
        {"file:///etc/passwd", false},
        {"https://user:secret@updates.example.com/m.json", false},
        {"updates.example.com/m.json", false},
        {"", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(checkUpdateUrl(QString::fromLatin1(c.value)).url.has_value(), c.accepted)
            << c.value;
    }
}

TEST(UpdateUrl, EnvironmentOverridesAndARefusedValueTurnsChecksOff) {
    qputenv("KESTRAND_UPDATE_URL", "http://127.0.0.1:9/m.json");
    EXPECT_EQ(configuredUpdateUrl(), QUrl(QStringLiteral("http://127.0.0.1:9/m.json")));
    qputenv("KESTRAND_UPDATE_URL", "http://example.com/m.json");
    EXPECT_FALSE(configuredUpdateUrl());
    qputenv("KESTRAND_UPDATE_URL", "");
    EXPECT_FALSE(configuredUpdateUrl());
    qunsetenv("KESTRAND_UPDATE_URL");
    EXPECT_EQ(configuredUpdateUrl().has_value(), !builtInUpdateUrl().isEmpty());
}

class Source : public ::testing::Test {
protected:
    ManifestServer server;
    test::ManualScheduler clock;
    UpdateSource source{server.url(), clock, 6h};
};

TEST_F(Source, AGoodManifestBecomesTheUpdate) {
    server.body =
        R"({"latestVersion":"1.5.0","downloadUrl":"https://example.com/get","minSupportedVersion":"1.0",)"
        R"("notes":"Fixes"})";
    QSignalSpy changed(&source, &UpdateSource::updateChanged);
    ASSERT_TRUE(test::runAsync(source.checkNow()));
    ASSERT_TRUE(source.update());
    EXPECT_EQ(*source.update(),
              (AppUpdateInfo{"1.5.0", "https://example.com/get", "1.0", "Fixes"}));
    EXPECT_EQ(changed.count(), 1);
    ASSERT_TRUE(test::runAsync(source.checkNow()));
    EXPECT_EQ(changed.count(), 1) << "the same answer again is no change";

    // A manifest without a version is a valid answer: no update.
    server.body = R"({"downloadUrl":"https://example.com/get"})";
    ASSERT_TRUE(test::runAsync(source.checkNow()));
    EXPECT_FALSE(source.update());
    EXPECT_EQ(changed.count(), 2);
    EXPECT_EQ(source.failures(), 0);
}

TEST_F(Source, EveryFailureKeepsTheLastAnswer) {
    server.body = R"({"latestVersion":"1.5.0","downloadUrl":"https://example.com/get"})";
    ASSERT_TRUE(test::runAsync(source.checkNow()));
    const std::optional<AppUpdateInfo> good = source.update();
    ASSERT_TRUE(good);

    struct Bad {
        const char* name;
        QByteArray body;
        QHttpServerResponder::StatusCode status;
    };
    const Bad bad[] = {
        {"server error", "{}", QHttpServerResponder::StatusCode::InternalServerError},
        {"not found", "", QHttpServerResponder::StatusCode::NotFound},
        {"not JSON", "<html>", QHttpServerResponder::StatusCode::Ok},
        {"wrong type", R"({"latestVersion":2,"downloadUrl":"https://example.com/get"})",
         QHttpServerResponder::StatusCode::Ok},
        {"download page not https", R"({"latestVersion":"2.0","downloadUrl":"file:///tmp/run.sh"})",
         QHttpServerResponder::StatusCode::Ok},
        {"too large", QByteArray(UpdateSource::kMaxManifestBytes + 10, ' ') + "{}",
         QHttpServerResponder::StatusCode::Ok},
    };
    int failures = 0;
    for (const Bad& b : bad) {
        server.body = b.body;
        server.status = b.status;
        ASSERT_TRUE(test::runAsync(source.checkNow())) << b.name;
        EXPECT_EQ(source.update(), good) << b.name;
        EXPECT_EQ(source.failures(), ++failures) << b.name;
    }
}

TEST_F(Source, NothingListensAtTheAddress) {
    const quint16 closed = server.port;
    UpdateSource nowhere(
        QUrl(QStringLiteral("http://127.0.0.1:%1/none.json").arg(closed == 1 ? 2 : 1)), clock, 6h);
    ASSERT_TRUE(test::runAsync(nowhere.checkNow()));
    EXPECT_FALSE(nowhere.update());
    EXPECT_EQ(nowhere.failures(), 1);
}

TEST_F(Source, ChecksAtStartAndEverySixHours) {
    server.body = R"({"latestVersion":"1.5.0","downloadUrl":"https://example.com/get"})";
    source.start();
    ASSERT_TRUE(test::waitUntil([&] { return server.requests == 1 && source.update(); }));
    clock.advance(5h);
    QCoreApplication::processEvents();
    EXPECT_EQ(server.requests, 1);
    clock.advance(1h);
    // The next period counts only once this check is over: one still in flight skips it.
    ASSERT_TRUE(test::waitUntil([&] { return server.requests == 2 && !source.checking(); }));
    clock.advance(6h);
    ASSERT_TRUE(test::waitUntil([&] { return server.requests == 3; }));
}

TEST(SourceGone, DestroyedWhileACheckHangsEndsTheCheck) {
    // A server that takes the connection and never answers.
    QTcpServer silent;
    ASSERT_TRUE(silent.listen(QHostAddress::LocalHost, 0));
    QPointer<QTcpSocket> peer;
    QObject::connect(&silent, &QTcpServer::newConnection,
                     [&] { peer = silent.nextPendingConnection(); });
    test::ManualScheduler clock;
    auto source = std::make_unique<UpdateSource>(
        QUrl(QStringLiteral("http://127.0.0.1:%1/m.json").arg(silent.serverPort())), clock, 6h);
    source->start();
    ASSERT_TRUE(test::waitUntil([&] { return peer && source->checking(); }));
    // The hung request is aborted and its check ends with the source (the sanitizer build
    // reports a check left suspended as a leak).
    source.reset();
    EXPECT_TRUE(
        test::waitUntil([&] { return peer->state() == QAbstractSocket::UnconnectedState; }));
}

TEST(SourceOff, WithoutAnAddressNothingIsFetched) {
    test::ManualScheduler clock;
    UpdateSource source(std::nullopt, clock);
    source.start();
    ASSERT_TRUE(test::runAsync(source.checkNow()));
    clock.advance(24h);
    EXPECT_FALSE(source.enabled());
    EXPECT_FALSE(source.update());
    EXPECT_EQ(source.failures(), 0);
}

}  // namespace
}  // namespace kestrand
