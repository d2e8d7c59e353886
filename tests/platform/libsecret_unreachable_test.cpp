// The session bus address points where no bus lives (or at a bus that never answers):
// the keychain must fail promptly, with the backend's own text or after its time-out,
// and the secret store must behave as it does for any keychain error. This executable
// never reaches a real bus, so nothing of a working connection is cached in it.
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "platform/keychain/libsecret_keychain.h"
#include "platform/secure_store/secure_store_impl.h"
#include "platform/settings/in_memory_settings_store.h"
#include "platform/support/diagnostics_capture.h"
#include "support/async_test.h"

using namespace kestrand;
using kestrand::test::runAsync;

namespace {

QCoro::Task<std::optional<QString>> readFailure(Keychain* keychain) {
    try {
        co_await keychain->read(KeychainConfig::primary(), QStringLiteral("k"));
    } catch (const KeychainError& e) {
        co_return e.text();
    }
    co_return std::nullopt;
}

QCoro::Task<std::optional<QString>> readFailure(SecureStore* store) {
    try {
        co_await store->read(apiKeyKey("a"));
    } catch (const SecureStoreUnavailable& e) {
        co_return e.message();
    }
    co_return std::nullopt;
}

QCoro::Task<std::optional<QString>> writeFailure(SecureStore* store) {
    try {
        co_await store->write(apiKeyKey("a"), QStringLiteral("k"));
    } catch (const SecureStoreUnavailable& e) {
        co_return e.message();
    }
    co_return std::nullopt;
}

// Points the session bus address elsewhere for as long as it lives.
class BusAddress {
public:
    explicit BusAddress(const QByteArray& address)
        : _hadAddress(qEnvironmentVariableIsSet("DBUS_SESSION_BUS_ADDRESS"))
        , _old(qgetenv("DBUS_SESSION_BUS_ADDRESS")) {
        qputenv("DBUS_SESSION_BUS_ADDRESS", address);
    }
    ~BusAddress() {
        if (_hadAddress) {
            qputenv("DBUS_SESSION_BUS_ADDRESS", _old);
        } else {
            qunsetenv("DBUS_SESSION_BUS_ADDRESS");
        }
    }

private:
    bool _hadAddress;
    QByteArray _old;
};

const QByteArray kNoBus = "unix:path=/nonexistent/kestrand-test-bus";

TEST(SecretServiceUnreachable, KeychainFailsWithTheBackendsText) {
    BusAddress noBus(kNoBus);
    // A long time-out: the failure must come from the backend, not from waiting.
    LibsecretKeychain keychain(QStringLiteral("com.kestrandhq.kestrand.test.unreachable"),
                               std::chrono::seconds(60));
    const auto failure = runAsync(readFailure(&keychain), std::chrono::seconds(30));
    ASSERT_TRUE(failure && *failure);
    EXPECT_FALSE((*failure)->contains(QStringLiteral("не ответил"))) << (*failure)->toStdString();
    EXPECT_TRUE((*failure)->contains(QStringLiteral("quark"))) << (*failure)->toStdString();
}

TEST(SecretServiceUnreachable, SecureStoreReportsKeychainErrorsWithoutHanging) {
    BusAddress noBus(kNoBus);
    test::DiagnosticsCapture diagnostics;
    InMemorySettingsStore settings;
    SecureStoreImpl store(
        std::make_unique<LibsecretKeychain>(
            QStringLiteral("com.kestrandhq.kestrand.test.unreachable"), std::chrono::seconds(60)),
        settings);

    // Unreachable is not "no such secret": the read fails, it does not come back empty.
    const auto readFailed = runAsync(readFailure(&store), std::chrono::seconds(30));
    ASSERT_TRUE(readFailed && *readFailed);
    const auto failure = runAsync(writeFailure(&store), std::chrono::seconds(30));
    ASSERT_TRUE(failure && *failure);
    runAsync(store.migrateLegacySecrets(), std::chrono::seconds(30));

    ASSERT_EQ(diagnostics.lines().size(), 4) << diagnostics.lines().join('\n').toStdString();
    EXPECT_EQ(diagnostics.lines()[0],
              "SecureStore: read(account.a.apiKey) не удался: " + **readFailed);
    EXPECT_EQ(diagnostics.lines()[1],
              "SecureStore: write(account.a.apiKey) не удался: " + **failure);
    EXPECT_TRUE(diagnostics.lines()[2].startsWith("SecureStore: проверка хранилища не удалась: "));
    EXPECT_TRUE(diagnostics.lines()[3].startsWith("SecureStore: миграция не удалась: "));
    EXPECT_TRUE(settings.getString("secure_store.secrets_migration.v1")->startsWith("failed:"));
}

TEST(SecretServiceSilent, ABusThatNeverAnswersEndsInTheTimeOut) {
    // A socket that accepts connections and never says a word.
    QTemporaryDir dir;
    const QByteArray path = (dir.path() + QStringLiteral("/silent-bus")).toUtf8();
    const int server = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(server, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    ASSERT_LT(static_cast<size_t>(path.size()), sizeof(address.sun_path));
    std::memcpy(address.sun_path, path.constData(), static_cast<size_t>(path.size()));
    ASSERT_EQ(::bind(server, reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0);
    ASSERT_EQ(::listen(server, 8), 0);
    BusAddress silentBus("unix:path=" + path);

    LibsecretKeychain keychain(QStringLiteral("com.kestrandhq.kestrand.test.silent"),
                               std::chrono::milliseconds(300));
    const auto failure = runAsync(readFailure(&keychain), std::chrono::seconds(30));
    ASSERT_TRUE(failure && *failure);
    EXPECT_EQ(**failure, QStringLiteral("Secret Service не ответил за 300 мс"));

    // Closing the bus lets the abandoned call finish; its late answer frees it.
    ::close(server);
    EXPECT_TRUE(test::waitUntil([] { return LibsecretKeychain::pendingCalls() == 0; },
                                std::chrono::seconds(30)));
}

}  // namespace
