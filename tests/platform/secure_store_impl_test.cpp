/*
 * Drives a SecureStoreImpl over a fake keychain and an in-memory settings store, checking both
 * what callers get back and what stays behind in the keychain, the settings marker and the
 * diagnostics. Fixture helpers run the coroutines to completion through runAsync, and the try
 * wrappers turn a thrown SecureStoreUnavailable into a plain value that tests can compare. Test
 * and store share one FakeKeychainState: a test seeds items and failure switches there, runs
 * operations, then inspects the contents and the call log. The earlier tests cover read, write and
 * remove on one shared JSON document; the later ones cover moving old per-secret items into that
 * document. Seeding has to come before the first operation of a store, because the document is
 * loaded once and then served from memory.
 */
#include <memory>

#include <QCoroTask>

#include <nlohmann/json.hpp>

#include <ostream>

#include <gtest/gtest.h>

#include "platform/secure_store/secure_store_impl.h"
#include "platform/settings/in_memory_settings_store.h"
#include "platform/support/diagnostics_capture.h"
#include "platform/support/fake_keychain.h"
#include "support/async_test.h"

using namespace kestrand;
using kestrand::test::DiagnosticsCapture;
using kestrand::test::FakeKeychain;
using kestrand::test::FakeKeychainState;
using kestrand::test::runAsync;

namespace {

// Name of the keychain item that holds the whole document. Tests read it straight from the fake,
// so it has to equal the name the store uses.
const QString kDoc = QStringLiteral("tallowin.secrets.v1");
// Settings key where a migration records its outcome: "done:primary:", "done:fallback:" or
// "failed:", followed by the time.
const QString kMarker = QStringLiteral("secure_store.secrets_migration.v1");
// Serves in two roles: a member name inside the document and, in the migration tests, the name of
// a separate old keychain item.
const QString kKey = QStringLiteral("account.acc_1.apiKey");
const QString kSecret = QStringLiteral("account.acc_1.apiSecret");

// 2024-05-01T10:00:00.123Z
Timestamp fixedNow() {
    using namespace std::chrono;
    // sys_days is midnight UTC, so adding 10 hours and 123 ms gives the 10:00:00.123Z that the
    // expected markers end with.
    return Timestamp{sys_days{year{2024} / 5 / 1}} + hours{10} + milliseconds{123};
}

// The outcome of one store operation: its value, or the SecureStoreUnavailable it threw.
template <typename T>
struct Outcome {
    // For a read, T is itself an optional, which keeps three results apart: unset means the read
    // threw, set but holding nullopt means the key is absent, and set with a string means it was
    // found.
    std::optional<T> value;
    std::optional<QString> unavailable;  // the exception's message
};

// The key is taken by value because a coroutine copies its parameters into its frame; a reference
// could dangle when the task is kept and awaited later, as the ordering test does with temporary
// strings. The store is a raw pointer and must outlive the task.
QCoro::Task<Outcome<std::optional<QString>>> tryRead(SecureStore* store, QString key) {
    Outcome<std::optional<QString>> outcome;
    try {
        // An absent key still sets the outer optional, since the nullopt from the read is itself a
        // value of T.
        outcome.value = co_await store->read(key);
    } catch (const SecureStoreUnavailable& e) {
        outcome.unavailable = e.message();
    }
    co_return outcome;
}

// The result is inverted compared with a read: nullopt means success and a string is the failure
// message. An exception of another type is not caught here.
QCoro::Task<std::optional<QString>> tryWrite(SecureStore* store, QString key, QString value) {
    try {
        co_await store->write(key, value);
    } catch (const SecureStoreUnavailable& e) {
        co_return e.message();
    }
    co_return std::nullopt;
}

// Same convention as tryWrite, but nullopt here also covers a keychain error that the store logged
// and swallowed.
QCoro::Task<std::optional<QString>> tryRemove(SecureStore* store, QString key) {
    try {
        co_await store->remove(key);
    } catch (const SecureStoreUnavailable& e) {
        co_return e.message();
    }
    co_return std::nullopt;
}

class SecureStoreTest : public ::testing::Test {
protected:
    SecureStoreTest()
        : state(std::make_shared<FakeKeychainState>())
        , store(std::make_unique<FakeKeychain>(state), settings, &fixedNow) {}

    // Flattens the nested optionals. A read that threw also returns nullopt, but it fails the test
    // first, so it can't pass for an absent key. The streamed message is evaluated only when the
    // expectation fails, so the empty optional is not dereferenced on success.
    std::optional<QString> read(const QString& key) {
        const auto outcome = runAsync(tryRead(&store, key));
        EXPECT_FALSE(outcome->unavailable) << outcome->unavailable->toStdString();
        return outcome->value.value_or(std::nullopt);
    }
    // The opposite expectation to read(): a read that succeeds fails the test and yields an empty
    // string.
    QString readUnavailable(const QString& key) {
        const auto outcome = runAsync(tryRead(&store, key));
        EXPECT_TRUE(outcome->unavailable);
        return outcome->unavailable.value_or(QString());
    }
    // runAsync adds an optional layer of its own, so the dereference reaches the inner "message or
    // nothing".
    void write(const QString& key, const QString& value) {
        const auto failure = runAsync(tryWrite(&store, key, value));
        EXPECT_EQ(*failure, std::nullopt);
    }
    std::optional<QString> writeFailure(const QString& key, const QString& value) {
        return *runAsync(tryWrite(&store, key, value));
    }
    std::optional<QString> removeFailure(const QString& key) {
        return *runAsync(tryRemove(&store, key));
    }
    // A failed migration doesn't throw to the caller; tests recognise it by the "failed:" marker
    // and the diagnostics lines.
    void migrate() { runAsync(store.migrateLegacySecrets()); }

    std::optional<QString> primaryDocument() const { return state->primary.get(kDoc); }

    // Declared first, so it is built before the store and destroyed after it, and covers all that
    // the store reports in between.
    DiagnosticsCapture diagnostics;
    std::shared_ptr<FakeKeychainState> state;
    InMemorySettingsStore settings;
    // Has to stay below state and settings: members are built in declaration order, and the
    // store's initialiser uses both.
    SecureStoreImpl store;
};

TEST_F(SecureStoreTest, AllSecretsLiveInOneCompactDocumentLoadedOnce) {
    // Even with no document present this read performs the load, which is the "1" in the read
    // count below.
    EXPECT_EQ(read(kKey), std::nullopt);
    write(kKey, QStringLiteral("key-1"));
    write(kSecret, QStringLiteral("сек\"рет"));
    // The document has no spaces, keeps the order in which keys were added, escapes the quote and
    // leaves Cyrillic letters as they are. In the raw literal the backslash is a real character.
    EXPECT_EQ(
        primaryDocument(),
        QStringLiteral(R"({"account.acc_1.apiKey":"key-1","account.acc_1.apiSecret":"сек\"рет"})"));
    EXPECT_EQ(state->primary.size(), 1u);  // never an item per secret

    write(kKey, QStringLiteral("key-2"));
    EXPECT_EQ(read(kKey), QStringLiteral("key-2"));
    EXPECT_EQ(read(kSecret), QStringLiteral("сек\"рет"));
    // One load, then every change is one write plus its read-back.
    EXPECT_EQ(state->callsOf("read").size(), 1 + 3);
    // The writes are key-1, the secret and key-2. The two reads after them add no keychain calls,
    // because they are answered from the loaded copy.
    EXPECT_EQ(state->callsOf("write").size(), 3);

    // Removing a secret rewrites the document without that member; the keychain item itself stays,
    // since it still holds the other secret.
    ASSERT_EQ(removeFailure(kKey), std::nullopt);
    EXPECT_EQ(primaryDocument(), QStringLiteral(R"({"account.acc_1.apiSecret":"сек\"рет"})"));
    EXPECT_EQ(read(kKey), std::nullopt);
    EXPECT_TRUE(diagnostics.lines().isEmpty()) << diagnostics.lines().join('\n').toStdString();
}

// A save is skipped when the loaded secrets would not change. The count is taken after the first
// write, so an equal count later proves that neither the repeated value nor the removal of an
// unknown key was saved.
TEST_F(SecureStoreTest, UnchangedWriteAndDeleteOfAbsentKeyLeaveTheKeychainAlone) {
    write(kKey, QStringLiteral("k"));
    const int writes = static_cast<int>(state->callsOf("write").size());
    write(kKey, QStringLiteral("k"));
    EXPECT_EQ(removeFailure(QStringLiteral("account.other.apiKey")), std::nullopt);
    EXPECT_EQ(state->callsOf("write").size(), writes);
    EXPECT_TRUE(state->callsOf("delete").isEmpty());
}

// A member of the wrong type doesn't make the document damaged: the number 5 is dropped and its
// key reads as absent, while its neighbour stays usable. Two reads give one diagnostics line
// because the skipping happens at load.
TEST_F(SecureStoreTest, ExistingDocumentIsReadAndNonStringMembersAreSkipped) {
    state->primary.set(kDoc, QStringLiteral(R"({"account.a.apiKey":"k","account.a.apiSecret":5})"));
    EXPECT_EQ(read(QStringLiteral("account.a.apiKey")), QStringLiteral("k"));
    EXPECT_EQ(read(QStringLiteral("account.a.apiSecret")), std::nullopt);
    EXPECT_EQ(diagnostics.lines(),
              QStringList{"SecureStore: в записи с секретами пропущено 1 нестроковых значений"});
}

// Whitespace alone is taken as "no secrets yet", so the write may replace it. Text that has
// content but doesn't parse is handled the opposite way and is left in place.
TEST_F(SecureStoreTest, BlankDocumentCountsAsEmpty) {
    state->primary.set(kDoc, QStringLiteral("  \n"));
    EXPECT_EQ(read(kKey), std::nullopt);
    write(kKey, QStringLiteral("k"));
    EXPECT_EQ(primaryDocument(), QStringLiteral(R"({"account.acc_1.apiKey":"k"})"));
}

struct DamagedDocumentCase {
    // Becomes part of the generated test name, so it must be unique and use only letters, digits
    // or underscores.
    const char* name;
    QString document;
    QString message;  // exact, or the prefix when `prefixOnly`
    // Set where the text after the prefix is not pinned by the test; otherwise the whole message
    // has to match.
    bool prefixOnly;
    // Found by gtest through argument-dependent lookup; without it a failing case would be printed
    // as raw bytes of the struct.
    friend void PrintTo(const DamagedDocumentCase& c, std::ostream* os) { *os << c.name; }
};

class DamagedDocument : public SecureStoreTest,
                        public ::testing::WithParamInterface<DamagedDocumentCase> {};

TEST_P(DamagedDocument, MakesEveryOperationUnavailableAndIsNeverOverwritten) {
    const DamagedDocumentCase& c = GetParam();
    state->primary.set(kDoc, c.document);

    const QString readMessage = readUnavailable(kKey);
    if (c.prefixOnly) {
        EXPECT_TRUE(readMessage.startsWith(c.message)) << readMessage.toStdString();
    } else {
        EXPECT_EQ(readMessage, c.message);
    }
    // The write has to fail at the load, before it saves anything. Treating a damaged document as
    // empty would let this write replace it with a single secret and lose the rest.
    EXPECT_EQ(writeFailure(kKey, QStringLiteral("new")), readMessage);
    // Damage is reported by a removal too, unlike an error from the keychain call itself, which a
    // removal swallows.
    EXPECT_EQ(removeFailure(kKey), readMessage);
    EXPECT_EQ(primaryDocument(), c.document);
    // Checked besides the content, because rewriting identical text would leave the document
    // looking untouched.
    EXPECT_TRUE(state->callsOf("write").isEmpty());
    // Not a byte of the damaged secrets in the message.
    EXPECT_FALSE(readMessage.contains(QStringLiteral("s3cr3t")));
    // The display text carries the fixed prefix.
    try {
        throw SecureStoreUnavailable(readMessage);
    } catch (const SecureStoreUnavailable& e) {
        EXPECT_EQ(e.displayText(),
                  QStringLiteral("Системное хранилище ключей недоступно: ") + readMessage);
    }
}

// "array" and "string" are valid JSON of the wrong kind, while "truncated" and "garbage" don't
// parse. 1e400 is well-formed but beyond a double's limit of about 1.8e308, and gets its own fixed
// text. Four of the cases carry s3cr3t, as a value, a member name or bare text, so quoting the
// input in a message would be caught.
INSTANTIATE_TEST_SUITE_P(
    Cases, DamagedDocument,
    ::testing::Values(
        DamagedDocumentCase{"array", "[]", "запись с секретами повреждена: ожидался JSON-объект",
                            false},
        DamagedDocumentCase{"string", "\"s3cr3t\"",
                            "запись с секретами повреждена: ожидался JSON-объект", false},
        DamagedDocumentCase{"truncated", R"({"account.a.apiKey":"s3cr3t)",
                            "запись с секретами повреждена (не разбирается как JSON): ", true},
        DamagedDocumentCase{"garbage", "s3cr3t",
                            "запись с секретами повреждена (не разбирается как JSON): ", true},
        DamagedDocumentCase{"numberBeyondDouble", R"({"s3cr3t":1e400})",
                            "запись с секретами повреждена (не разбирается как JSON): число вне "
                            "допустимого диапазона",
                            false}),
    [](const ::testing::TestParamInfo<DamagedDocumentCase>& info) {
        // Names the cases by their text, such as "array", in place of an index.
        return std::string(info.param.name);
    });

TEST_F(SecureStoreTest, WriteTheKeychainDoesNotKeepFailsAndMemoryStaysWithTheKeychain) {
    write(kKey, QStringLiteral("old"));
    // The fake now accepts writes without keeping them. No call reports an error, so only the
    // read-back after the write can reveal the loss.
    state->dropWrites = true;
    EXPECT_EQ(
        writeFailure(kKey, QStringLiteral("new")),
        QStringLiteral(
            "секреты записаны, но не читаются обратно — системное хранилище отклонило запись"));
    // The copy in memory may change only once the read-back matches. Otherwise this would return
    // "new" while the keychain still held "old", and the value would vanish at the next start.
    EXPECT_EQ(read(kKey), QStringLiteral("old"));
    // A delete that is not kept is reported too, and the secret stays readable.
    EXPECT_EQ(
        removeFailure(kKey),
        QStringLiteral(
            "секреты записаны, но не читаются обратно — системное хранилище отклонило запись"));
    EXPECT_EQ(read(kKey), QStringLiteral("old"));
}

TEST_F(SecureStoreTest, MissingEntitlementMovesToTheClassicKeychainForGood) {
    state->primaryMissingEntitlement = true;
    // The first operation loads the document, and that load meets the missing entitlement. The
    // store switches keychains, repeats the load there and then saves, so the caller sees an
    // ordinary success.
    write(kKey, QStringLiteral("k"));
    EXPECT_TRUE(store.usingFallback());
    EXPECT_EQ(state->fallback.get(kDoc), QStringLiteral(R"({"account.acc_1.apiKey":"k"})"));
    EXPECT_TRUE(state->primary.empty());
    EXPECT_EQ(
        diagnostics.lines(),
        QStringList{
            "SecureStore: data-protection Keychain недоступен (-34018), перехожу на классический "
            "Keychain. Для боевой сборки встройте provisioning profile (см. tool/release.sh)."});

    // The first action (the load) was repeated on the classic keychain; since then the
    // primary one was never asked again.
    EXPECT_EQ(state->calls.first(), "read primary " + kDoc);
    EXPECT_EQ(state->calls.at(1), "read fallback " + kDoc);
    // Further operations after the switch are needed to show that it lasts; a store that tried the
    // primary keychain anew would raise the count below.
    write(kSecret, QStringLiteral("s"));
    EXPECT_EQ(read(kSecret), QStringLiteral("s"));
    int primaryCalls = 0;
    for (const QString& call : state->calls) {
        // Log entries have the form "read primary name", so the leading space matches the keychain
        // word.
        primaryCalls += call.contains(QStringLiteral(" primary")) ? 1 : 0;
    }
    EXPECT_EQ(primaryCalls, 1);
}

TEST_F(SecureStoreTest, OtherKeychainErrorsFollowEachOperationsRule) {
    state->primary.set(kDoc, QStringLiteral(R"({"account.acc_1.apiKey":"k"})"));
    // Fails whatever the operation, keychain or key, so already the load can't succeed.
    state->failWhen = [](const QString&, KeychainConfig, const QString&) -> std::optional<QString> {
        return QStringLiteral(
            "The name org.freedesktop.secrets was not provided (g-dbus-error-quark 2)");
    };
    const QString error =
        QStringLiteral("The name org.freedesktop.secrets was not provided (g-dbus-error-quark 2)");

    // read: unavailable, never "no such secret" (that would pause the account for good)
    EXPECT_EQ(readUnavailable(kKey), error);
    EXPECT_EQ(writeFailure(kKey, QStringLiteral("x")),
              error);                              // write: unavailable with the error's text
    EXPECT_EQ(removeFailure(kKey), std::nullopt);  // delete: swallowed
    // The removal hides its error from the caller but still leaves a line. There are three lines
    // because each operation attempted the load again.
    EXPECT_EQ(diagnostics.lines(), (QStringList{
                                       "SecureStore: read(" + kKey + ") не удался: " + error,
                                       "SecureStore: write(" + kKey + ") не удался: " + error,
                                       "SecureStore: delete(" + kKey + ") не удался: " + error,
                                   }));

    // A failed load is retried by the next operation.
    state->failWhen = nullptr;
    EXPECT_EQ(read(kKey), QStringLiteral("k"));
}

TEST_F(SecureStoreTest, SaveErrorsAfterALoadAreReportedTheSameWay) {
    // Succeeds before the hook is set, so the document is loaded and the failures below come from
    // saving.
    write(kKey, QStringLiteral("k"));
    diagnostics.clear();
    state->failWhen = [](const QString& op, KeychainConfig,
                         const QString&) -> std::optional<QString> {
        // Reads keep working; only the write call is refused.
        if (op == QLatin1String("write")) {
            return QStringLiteral("write refused (-25299)");
        }
        return std::nullopt;
    };
    EXPECT_EQ(writeFailure(kSecret, QStringLiteral("s")), QStringLiteral("write refused (-25299)"));
    EXPECT_EQ(removeFailure(kKey), std::nullopt);
    // The removal looked successful to its caller, yet the secret is still in the keychain, so
    // memory has to keep it as well. Likewise the refused write must not leave its value behind.
    EXPECT_EQ(read(kKey), QStringLiteral("k"));
    EXPECT_EQ(read(kSecret), std::nullopt);
    EXPECT_EQ(diagnostics.lines(),
              (QStringList{
                  "SecureStore: write(" + kSecret + ") не удался: write refused (-25299)",
                  "SecureStore: delete(" + kKey + ") не удался: write refused (-25299)",
              }));
}

TEST_F(SecureStoreTest, OperationsIssuedTogetherRunOneAtATimeInOrder) {
    // Makes keychain calls last long enough for overlapping operations to show up in maxInFlight;
    // with instant calls the test could pass without any queueing.
    state->delay = std::chrono::milliseconds(3);
    std::vector<QCoro::Task<std::optional<QString>>> writes;
    // QCoro tasks start running when they are created, not when awaited, so this loop already
    // issues writes for a0 to a11 in order.
    for (int i = 0; i < 12; ++i) {
        writes.push_back(
            tryWrite(&store, QStringLiteral("account.a%1.apiKey").arg(i), QString::number(i)));
    }
    // Issued after the write of a3, so it finds that key present; running ahead of the write would
    // leave a3 in the document.
    auto removal = tryRemove(&store, QStringLiteral("account.a3.apiKey"));
    auto lastRead = tryRead(&store, QStringLiteral("account.a11.apiKey"));
    auto removedRead = tryRead(&store, QStringLiteral("account.a3.apiKey"));

    // Awaited first although it was issued near the end: getting "11" requires the write of a11 to
    // have finished before it. The nested optional in the expectation means "did not throw, and
    // found this value".
    const auto value = runAsync(std::move(lastRead));
    EXPECT_EQ(value->value, std::make_optional<std::optional<QString>>(QStringLiteral("11")));
    EXPECT_EQ(runAsync(std::move(removedRead))->value,
              std::make_optional<std::optional<QString>>(std::nullopt));
    for (auto& w : writes) {
        EXPECT_EQ(*runAsync(std::move(w)), std::nullopt);
    }
    EXPECT_EQ(*runAsync(std::move(removal)), std::nullopt);
    EXPECT_EQ(state->maxInFlight, 1);

    const auto doc = nlohmann::ordered_json::parse(primaryDocument()->toStdString());
    // Twelve writes less one removal. A save built from an outdated copy would drop a neighbour's
    // key and give a smaller number.
    EXPECT_EQ(doc.size(), 11u);
    EXPECT_FALSE(doc.contains("account.a3.apiKey"));
    EXPECT_EQ(doc["account.a0.apiKey"], "0");
}

// ---- migration ---------------------------------------------------------------------

TEST_F(SecureStoreTest, FinalMarkerIsNeverMigratedAgain) {
    // "done:primary:" is the final state: not even the probe runs, so the log stays empty although
    // an old item is waiting.
    for (const QString& marker : {QStringLiteral("done:primary:2024-01-01T00:00:00.000Z")}) {
        runAsync(settings.setString(kMarker, marker));
        state->primary.set(QStringLiteral("account.legacy.apiKey"), QStringLiteral("L"));
        migrate();
        EXPECT_TRUE(state->calls.isEmpty()) << state->calls.join(", ").toStdString();
        EXPECT_EQ(settings.getString(kMarker), marker);
    }
}

// One hiccup (a keyring still locked at login) must not strand the legacy secrets for good.
TEST_F(SecureStoreTest, AFailedMigrationIsTriedAgainAtTheNextStart) {
    struct Case {
        const char* name;
        bool primaryUsable;
        const char* marker;
    };
    for (const Case& c :
         {Case{"data-protection keychain", true, "done:primary:2024-05-01T10:00:00.123Z"},
          Case{"classic keychain", false, "done:fallback:2024-05-01T10:00:00.123Z"}}) {
        SCOPED_TRACE(c.name);
        // Both rounds share the fixture's state. Without the reset, the document from the first
        // round would still be there in the second.
        state->primary = OrderedStringMap();
        state->fallback = OrderedStringMap();
        state->primaryMissingEntitlement = !c.primaryUsable;
        runAsync(settings.setString(kMarker, QStringLiteral("failed:2024-01-01T00:00:00.000Z")));
        // Puts the old item in the keychain this round can use, which is also where the document
        // is expected.
        state->items(c.primaryUsable ? KeychainConfig::primary() : KeychainConfig::fallback())
            .set(QStringLiteral("account.legacy.apiKey"), QStringLiteral("L"));
        // A new start: a new store over the same keychain and settings.
        SecureStoreImpl fresh(std::make_unique<FakeKeychain>(state), settings, &fixedNow);
        runAsync(fresh.migrateLegacySecrets());
        // The time has changed from the seeded January value to the fixed clock's, which shows
        // that the migration really ran again.
        EXPECT_EQ(settings.getString(kMarker), QString::fromLatin1(c.marker));
        const auto doc =
            state->items(c.primaryUsable ? KeychainConfig::primary() : KeychainConfig::fallback())
                .get(kDoc);
        ASSERT_TRUE(doc.has_value());
        EXPECT_EQ(*doc, QStringLiteral(R"({"account.legacy.apiKey":"L"})"));
    }
}

// This marker is not final: a start probes whether the primary keychain works by now. The single
// call in the log is that probe, and as it fails the earlier migration stands, with no listing,
// load or deletion.
TEST_F(SecureStoreTest, FallbackMarkerWithPrimaryStillUnusableTouchesNothing) {
    const QString marker = QStringLiteral("done:fallback:2024-01-01T00:00:00.000Z");
    runAsync(settings.setString(kMarker, marker));
    state->primaryMissingEntitlement = true;
    state->fallback.set(QStringLiteral("account.legacy.apiKey"), QStringLiteral("L"));
    migrate();
    EXPECT_EQ(state->calls, QStringList{"read primary __tallowin_probe__"});
    EXPECT_EQ(settings.getString(kMarker), marker);
    EXPECT_EQ(diagnostics.lines(), QStringList{"SecureStore: data-protection Keychain недоступен "
                                               "(-34018), работаю через классический Keychain."});
}

// No empty document is created, yet the marker is set, so the next start has nothing to look for.
TEST_F(SecureStoreTest, NothingToMigrateMarksDoneWithoutSaving) {
    migrate();
    EXPECT_EQ(settings.getString(kMarker), QStringLiteral("done:primary:2024-05-01T10:00:00.123Z"));
    EXPECT_TRUE(state->callsOf("write").isEmpty());
    EXPECT_TRUE(diagnostics.lines().isEmpty()) << diagnostics.lines().join('\n').toStdString();
}

TEST_F(SecureStoreTest, LegacyItemsJoinTheDocumentWhichWinsAndAreDeleted) {
    // kKey now exists both here and as an old item with another value, which sets up the conflict
    // that the document has to win.
    state->primary.set(kDoc, QStringLiteral(R"({"account.acc_1.apiKey":"from-document"})"));
    state->primary.set(kKey, QStringLiteral("legacy-key"));
    state->primary.set(kSecret, QStringLiteral("legacy-secret"));
    state->primary.set(QStringLiteral("__tallowin_probe__"), QStringLiteral("ignored"));
    state->fallback.set(QStringLiteral("account.acc_2.apiKey"), QStringLiteral("classic-key"));

    migrate();
    // Members already in the document come first, then the primary keychain's old items, then
    // those of the classic one.
    EXPECT_EQ(primaryDocument(), QStringLiteral(R"({"account.acc_1.apiKey":"from-document",)"
                                                R"("account.acc_1.apiSecret":"legacy-secret",)"
                                                R"("account.acc_2.apiKey":"classic-key"})"));
    // The losing duplicate is deleted as well, so three old items go. The probe item is not a
    // secret and is neither merged nor removed.
    EXPECT_FALSE(state->primary.contains(kKey));
    EXPECT_FALSE(state->primary.contains(kSecret));
    EXPECT_TRUE(state->primary.contains(QStringLiteral("__tallowin_probe__")));
    EXPECT_TRUE(state->fallback.empty());
    EXPECT_EQ(settings.getString(kMarker), QStringLiteral("done:primary:2024-05-01T10:00:00.123Z"));
    EXPECT_EQ(
        diagnostics.lines(),
        QStringList{"SecureStore: перенесено 3 секретов в общую запись, удалено 3 старых записей"});
    EXPECT_EQ(read(kKey), QStringLiteral("from-document"));
}

TEST_F(SecureStoreTest, WithoutEntitlementMigratesIntoTheClassicDocumentAndRetriesLater) {
    state->primaryMissingEntitlement = true;
    state->fallback.set(kKey, QStringLiteral("legacy-key"));
    migrate();
    EXPECT_EQ(state->fallback.get(kDoc),
              QStringLiteral(R"({"account.acc_1.apiKey":"legacy-key"})"));
    EXPECT_FALSE(state->fallback.contains(kKey));
    // Naming the fallback keeps the door open: the second half of the test relies on this marker
    // leading to another probe.
    EXPECT_EQ(settings.getString(kMarker),
              QStringLiteral("done:fallback:2024-05-01T10:00:00.123Z"));
    EXPECT_TRUE(state->primary.empty());

    // A later start where the data-protection keychain works: everything moves over.
    state->primaryMissingEntitlement = false;
    state->fallback.set(kSecret, QStringLiteral("late-legacy"));
    state->calls.clear();
    diagnostics.clear();
    // A new store is needed, because the first one has switched to the classic keychain and stays
    // there.
    SecureStoreImpl nextStart(std::make_unique<FakeKeychain>(state), settings, &fixedNow);
    runAsync(nextStart.migrateLegacySecrets());
    EXPECT_EQ(primaryDocument(), QStringLiteral(R"({"account.acc_1.apiKey":"legacy-key",)"
                                                R"("account.acc_1.apiSecret":"late-legacy"})"));
    // The classic keychain's document is gone too, not just the late item.
    EXPECT_TRUE(state->fallback.empty());
    EXPECT_EQ(settings.getString(kMarker), QStringLiteral("done:primary:2024-05-01T10:00:00.123Z"));
    // One secret came from the classic document and one from the late item. The count of deletions
    // covers the late item alone, although the old document was removed as well.
    EXPECT_EQ(
        diagnostics.lines(),
        QStringList{"SecureStore: перенесено 2 секретов в общую запись, удалено 1 старых записей"});
}

TEST_F(SecureStoreTest, ListingAndDeletionFailuresAreReportedAndSkipped) {
    state->primary.set(kKey, QStringLiteral("legacy-key"));
    state->fallback.set(kSecret, QStringLiteral("classic"));
    state->failFallbackListing = true;
    state->failWhen = [](const QString& op, KeychainConfig,
                         const QString& key) -> std::optional<QString> {
        // Matches the deletion of kKey but not one of kSecret, whose name ends differently.
        if (op == QLatin1String("delete") && key.endsWith(QLatin1String("apiKey"))) {
            return QStringLiteral("delete refused (-25244)");
        }
        return std::nullopt;
    };
    migrate();
    EXPECT_EQ(primaryDocument(), QStringLiteral(R"({"account.acc_1.apiKey":"legacy-key"})"));
    EXPECT_EQ(state->fallback.get(kSecret),
              QStringLiteral("classic"));  // never listed, so left alone
    EXPECT_EQ(diagnostics.lines(),
              (QStringList{
                  "SecureStore: не смог перечислить старые записи: listing refused (-25300)",
                  "SecureStore: не смог удалить старую запись: delete refused (-25244)",
                  "SecureStore: перенесено 1 секретов в общую запись, удалено 0 старых записей",
              }));
    // Neither problem makes the migration count as failed, because the document was saved and read
    // back before any deletion.
    EXPECT_EQ(settings.getString(kMarker), QStringLiteral("done:primary:2024-05-01T10:00:00.123Z"));
}

// Old items may be deleted only after the document has been read back. With dropped writes they
// are the sole copy, so deleting them earlier would lose the secret.
TEST_F(SecureStoreTest, FailedSaveMarksTheMigrationFailedAndKeepsTheLegacyItems) {
    state->primary.set(kKey, QStringLiteral("legacy-key"));
    state->dropWrites = true;
    migrate();
    EXPECT_TRUE(state->primary.contains(kKey));
    EXPECT_FALSE(state->primary.contains(kDoc));
    EXPECT_EQ(settings.getString(kMarker), QStringLiteral("failed:2024-05-01T10:00:00.123Z"));
    EXPECT_EQ(
        diagnostics.lines(),
        QStringList{
            "SecureStore: миграция не удалась: Системное хранилище ключей недоступно: секреты "
            "записаны, но не читаются обратно — системное хранилище отклонило запись"});
}

// The damaged document stops the migration at the load: it is not replaced, and the old item stays
// for a later attempt.
TEST_F(SecureStoreTest, DamagedDocumentFailsTheMigration) {
    state->primary.set(kDoc, QStringLiteral("[]"));
    state->primary.set(kKey, QStringLiteral("legacy-key"));
    migrate();
    EXPECT_EQ(primaryDocument(), QStringLiteral("[]"));
    EXPECT_TRUE(state->primary.contains(kKey));
    EXPECT_EQ(settings.getString(kMarker), QStringLiteral("failed:2024-05-01T10:00:00.123Z"));
}

TEST_F(SecureStoreTest, ProbeFailureOtherThanEntitlementScansTheClassicKeychainOnly) {
    state->failWhen = [](const QString& op, KeychainConfig config,
                         const QString& key) -> std::optional<QString> {
        // Breaks just the probe on the data-protection keychain; loading and saving the document
        // there still work.
        if (op == QLatin1String("read") && config.dataProtection &&
            key == QLatin1String("__tallowin_probe__")) {
            return QStringLiteral("probe broke (-25308)");
        }
        return std::nullopt;
    };
    state->fallback.set(kKey, QStringLiteral("classic-key"));
    migrate();
    // Only a missing entitlement switches the store over; another probe error leaves the primary
    // keychain active.
    EXPECT_FALSE(store.usingFallback());
    // Loaded through the active (primary) keychain, legacy items from the classic one.
    EXPECT_EQ(primaryDocument(), QStringLiteral(R"({"account.acc_1.apiKey":"classic-key"})"));
    // The marker says "fallback" although the document was saved in the primary keychain. It
    // records that the probe did not pass, so a later start will check again.
    EXPECT_EQ(settings.getString(kMarker),
              QStringLiteral("done:fallback:2024-05-01T10:00:00.123Z"));
    EXPECT_EQ(diagnostics.lines().first(),
              QStringLiteral("SecureStore: проверка хранилища не удалась: probe broke (-25308)"));
}

TEST(SecureStoreMarker, TimestampCarriesMicrosecondsOnlyWhenPresent) {
    auto state = std::make_shared<FakeKeychainState>();
    InMemorySettingsStore settings;
    // Adds 456 microseconds to the fixed 123 ms, giving .123456. With no microseconds left over,
    // the fraction has three digits, as in the other tests.
    SecureStoreImpl store(std::make_unique<FakeKeychain>(state), settings,
                          [] { return fixedNow() + std::chrono::microseconds(456); });
    runAsync(store.migrateLegacySecrets());
    EXPECT_EQ(settings.getString(QStringLiteral("secure_store.secrets_migration.v1")),
              QStringLiteral("done:primary:2024-05-01T10:00:00.123456Z"));
}

}  // namespace
