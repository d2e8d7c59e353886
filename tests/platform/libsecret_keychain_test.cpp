// Against the real Secret Service of the test session (scripts/test starts a private
// D-Bus session with an unlocked gnome-keyring). Every item carries an application id
// unique to this run, so the user's own items are never touched.
#include <random>

#include <QCoreApplication>
#include <QDirIterator>
#include <QFile>
#include <QProcess>

#include <gtest/gtest.h>

#include "platform/keychain/libsecret_keychain.h"
#include "platform/secure_store/secure_store_impl.h"
#include "platform/settings/file_settings_store.h"
#include "platform/support/app_dir.h"
#include "platform/support/diagnostics_capture.h"
#include "support/async_test.h"

using namespace kestrand;
using kestrand::test::runAsync;

namespace {

// Joins the process id with 32 random bits as eight zero-padded hex digits, so pid 4711 and the
// value 42 end in ".4711.0000002a". The random part matters because process ids are reused while
// keychain items can outlast a process.
QString uniqueApplicationId() {
    std::random_device seed;
    return QStringLiteral("com.kestrandhq.kestrand.test.%1.%2")
        .arg(QCoreApplication::applicationPid())
        .arg(std::uniform_int_distribution<quint32>()(seed), 8, 16, QLatin1Char('0'));
}

// Turns a KeychainError into a value a test can compare: its text, or nullopt if the task
// succeeded. The task's own result is dropped, and other exceptions pass through. Taking the task
// by value keeps it alive in this frame during the await.
template <typename T>
QCoro::Task<std::optional<QString>> failureOf(QCoro::Task<T> task) {
    try {
        co_await std::move(task);
    } catch (const KeychainError& e) {
        co_return e.text();
    }
    co_return std::nullopt;
}

class LibsecretKeychainTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (qEnvironmentVariableIsSet("KESTRAND_TEST_NO_KEYRING")) {
            GTEST_SKIP() << "no Secret Service in this run (KESTRAND_TEST_NO_KEYRING)";
        }
    }
    void TearDown() override {
        // GoogleTest still runs TearDown after a skip in SetUp, and without this check it would
        // call a keychain that is not there.
        if (IsSkipped()) {
            return;
        }
        for (const KeychainConfig config :
             {KeychainConfig::primary(), KeychainConfig::fallback()}) {
            const auto items = runAsync(keychain.list(config));
            // A listing without a result becomes an empty one here, so the loop does nothing; the
            // check below then reports it.
            for (const auto& [key, value] : items.value_or(KeychainItems())) {
                runAsync(keychain.remove(config, key));
            }
            // The placeholder item makes a listing without a result count as not empty, so it
            // fails the check instead of looking like a successful cleanup.
            EXPECT_TRUE(
                runAsync(keychain.list(config)).value_or(KeychainItems{{"?", "?"}}).empty());
        }
        // The counter is static and covers the calls of every instance, so waiting for zero keeps
        // a late answer from arriving during the next test.
        EXPECT_TRUE(test::waitUntil([] { return LibsecretKeychain::pendingCalls() == 0; }));
    }

    // Runs secret-tool in the same session and returns its standard output.
    static QString secretTool(const QStringList& arguments) {
        QProcess tool;
        tool.start(QStringLiteral("secret-tool"), arguments);
        EXPECT_TRUE(tool.waitForFinished(20000));
        // Standard error is appended to standard output, so a caller finds text printed on either
        // stream.
        return QString::fromUtf8(tool.readAllStandardOutput() + tool.readAllStandardError());
    }

    // GoogleTest builds a new fixture for each test, so each gets its own id. It must stay
    // declared before keychain, which is initialised from it.
    QString appId = uniqueApplicationId();
    LibsecretKeychain keychain{appId, std::chrono::seconds(20)};
};

TEST_F(LibsecretKeychainTest, ItemsRoundTripPerConfiguration) {
    const auto primary = KeychainConfig::primary();
    const auto fallback = KeychainConfig::fallback();
    // The outer optional comes from runAsync and the inner one from the keychain. A missing item
    // is thus a completed read with an empty inner value, not a failure.
    EXPECT_EQ(runAsync(keychain.read(primary, "k1")),
              std::make_optional<std::optional<QString>>(std::nullopt));

    // Cyrillic letters and quotes show that the text comes back unchanged.
    runAsync(keychain.write(primary, "k1", "значение {\"json\": 1}"));
    runAsync(keychain.write(primary, "k2", "two"));
    runAsync(keychain.write(fallback, "k1", "classic"));
    EXPECT_EQ(**runAsync(keychain.read(primary, "k1")), "значение {\"json\": 1}");
    EXPECT_EQ(**runAsync(keychain.read(fallback, "k1")), "classic");
    EXPECT_FALSE(*runAsync(keychain.read(fallback, "k2")));

    // Writing again replaces, never duplicates.
    runAsync(keychain.write(primary, "k1", "replaced"));
    EXPECT_EQ(**runAsync(keychain.read(primary, "k1")), "replaced");
    auto listed = *runAsync(keychain.list(primary));
    // Sorted because the comparison below should not depend on the order in which the service
    // lists items.
    std::sort(listed.begin(), listed.end());
    EXPECT_EQ(listed, (KeychainItems{{"k1", "replaced"}, {"k2", "two"}}));

    runAsync(keychain.remove(primary, "k1"));
    runAsync(keychain.remove(primary, "never-existed"));
    EXPECT_FALSE(*runAsync(keychain.read(primary, "k1")));
    // The same key in the other configuration survives the removal, so the two are separate
    // namespaces.
    EXPECT_EQ(**runAsync(keychain.read(fallback, "k1")), "classic");

    // Another application id sees none of it.
    LibsecretKeychain stranger(uniqueApplicationId());
    EXPECT_TRUE(runAsync(stranger.list(primary))->empty());
    // "k2" is still stored under the fixture's id, so an empty answer here comes from the
    // different id and not from a removal.
    EXPECT_FALSE(*runAsync(stranger.read(primary, "k2")));
}

TEST_F(LibsecretKeychainTest, SecureStoreKeepsSecretsInTheKeychainOnly) {
    QCoreApplication::setOrganizationName(QStringLiteral("KestrandTest"));
    QCoreApplication::setApplicationName(QStringLiteral("keychain"));
    test::RelocatedAppDir relocated;
    test::DiagnosticsCapture diagnostics;
    // Opened after the directory was relocated, so that the settings file lands under the
    // temporary root scanned below.
    auto settings = *runAsync(FileSettingsStore::open());
    // The last eight characters of the id are its random digits, so the text is unique to this run
    // and a match in the searches below cannot be a leftover.
    const QString secret = QStringLiteral("s3cr3t-%1").arg(appId.right(8));
    {
        SecureStoreImpl store(std::make_unique<LibsecretKeychain>(appId), *settings);
        runAsync(store.migrateLegacySecrets());
        runAsync(store.write(apiKeyKey("acc_1"), QStringLiteral("public-key")));
        runAsync(store.write(apiSecretKey("acc_1"), secret));
        EXPECT_EQ(runAsync(store.read(apiSecretKey("acc_1"))),
                  std::make_optional<std::optional<QString>>(secret));
        EXPECT_FALSE(store.usingFallback());
    }
    // The marker, written by migrateLegacySecrets(), records that the migration finished on the
    // primary configuration.
    EXPECT_TRUE(
        settings->getString("secure_store.secrets_migration.v1")->startsWith("done:primary:"));
    EXPECT_TRUE(diagnostics.lines().isEmpty()) << diagnostics.lines().join('\n').toStdString();

    // A fresh store (a new start) finds them.
    SecureStoreImpl again(std::make_unique<LibsecretKeychain>(appId), *settings);
    // This store has its own keychain object and shares only the id and the settings with the
    // first, so the value must have been persisted.
    EXPECT_EQ(runAsync(again.read(apiSecretKey("acc_1"))),
              std::make_optional<std::optional<QString>>(secret));

    // The system's own tool finds the one document item.
    const QString found = secretTool({"search", "--all", "application", appId});
    EXPECT_TRUE(found.contains(QStringLiteral("attribute.key = tallowin.secrets.v1")))
        << found.toStdString();
    EXPECT_TRUE(found.contains(secret)) << found.toStdString();

    // No file of the program holds it.
    QDirIterator files(relocated.root(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    // Counts the files so that the loop cannot pass by finding nothing to scan.
    int scanned = 0;
    while (files.hasNext()) {
        QFile file(files.next());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_FALSE(file.readAll().contains(secret.toUtf8())) << file.fileName().toStdString();
        ++scanned;
    }
    EXPECT_GE(scanned, 1);  // settings.json with the migration marker
}

TEST_F(LibsecretKeychainTest, LateAnswerAfterATimeOutIsHarmless) {
    // A time-out too short for any D-Bus round trip: the call gives up, libsecret's
    // answer arrives later and must find nothing freed.
    LibsecretKeychain impatient(appId, std::chrono::milliseconds(0));
    // runAsync adds the outer optional: *failure is empty if the read succeeded, and **failure is
    // the error text.
    const auto failure = runAsync(failureOf(impatient.read(KeychainConfig::primary(), "k")));
    ASSERT_TRUE(*failure);
    EXPECT_EQ(**failure, QStringLiteral("Secret Service не ответил за 0 мс"));
    // The count drops to zero only once the abandoned call has ended, so the late answer is
    // handled within this test.
    EXPECT_TRUE(test::waitUntil([] { return LibsecretKeychain::pendingCalls() == 0; }));
}

}  // namespace
