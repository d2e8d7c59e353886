// The accounts store as the program builds it through the composition root, with real parts:
// the exchange simulator over loopback, the settings file in a temporary directory, the
// keychain of the test session (Secret Service) and a journal file.

#include <chrono>
#include <memory>
#include <optional>
#include <random>

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "composition/providers.h"
#include "data/bybit/bybit_exchange_client.h"
#include "exchange_sim/exchange_simulator.h"
#include "platform/event_log/event_log_impl.h"
#include "platform/keychain/keychain.h"
#include "platform/secure_store/secure_store_impl.h"
#include "platform/settings/file_settings_store.h"
#include "runtime/journal/event_journal.h"
#include "support/async_test.h"

namespace kestrand {
namespace {

using namespace std::chrono_literals;
using Json = nlohmann::ordered_json;
using test::runAsync;
using test::waitUntil;

// Replaces the REST client's delay function. It finishes at once, so whatever the client would
// wait for passes without real time.
QCoro::Task<void> noWait(std::chrono::milliseconds) {
    co_return;
}

// The session's keychain outlives the test process, so each fixture works under an id of its own.
// The process id separates parallel runs, and the random part, padded to eight hex digits (255
// gives 000000ff), separates fixtures within one process.
QString uniqueApplicationId() {
    std::random_device seed;
    return QStringLiteral("com.kestrandhq.kestrand.test.accounts.%1.%2")
        .arg(QCoreApplication::applicationPid())
        .arg(std::uniform_int_distribution<quint32>()(seed), 8, 16, QLatin1Char('0'));
}

// A test seeds the stores, calls start(), drives the event loop through runAsync and waitUntil,
// and may call stop() and start() again to play a second run. Member order matters: the providers
// refer to the simulator and the stores, and the secure store refers to the settings, so each is
// declared after what it uses and is destroyed before it.
class AccountsStore : public ::testing::Test {
protected:
    const QString liveKey = QStringLiteral("accounts-live-key-7h2k");
    const QString liveSecret = QStringLiteral("accounts-live-secret");
    sim::ExchangeSimulator sim;
    QTemporaryDir dir;
    // Stays the same for the whole test, so stores reopened by openStores() find the secrets
    // written earlier.
    const QString appId = uniqueApplicationId();
    std::unique_ptr<FileSettingsStore> settings;
    std::unique_ptr<SecureStoreImpl> secure;
    std::unique_ptr<FileAppendOnlyLog> log;
    std::unique_ptr<Providers> providers;
    // Must be set before start(), which installs the fixed clock when a value is present;
    // otherwise the program's own clock is used. The clock reads this member on each call, so it
    // may be reset only after stop().
    std::optional<Timestamp> fixedNow;
    // Every list announced by accountsChanged, in order. A second start() in the same test keeps
    // appending here.
    std::vector<AccountViews> published;

    void SetUp() override {
        // Skipping in SetUp keeps the test body from running, but GoogleTest still calls TearDown,
        // which therefore checks IsSkipped() itself.
        if (qEnvironmentVariableIsSet("KESTRAND_TEST_NO_KEYRING")) {
            GTEST_SKIP() << "no Secret Service in this run (KESTRAND_TEST_NO_KEYRING)";
        }
        ASSERT_TRUE(dir.isValid());
        ASSERT_TRUE(sim.start()) << sim.errorString().toStdString();
        sim::SimAccount account;
        account.apiKey = liveKey;
        account.apiSecret = liveSecret;
        // The account identity is built from this user id: demo:5001 for a demo account and
        // real:5001 otherwise.
        account.userId = QStringLiteral("5001");
        sim.addAccount(account);
        sim::SimInstrument btc;
        btc.symbol = QStringLiteral("BTCUSDT");
        btc.markPrice = QStringLiteral("30000");
        sim.addInstrument(btc);
        openStores();
    }

    void TearDown() override {
        if (IsSkipped()) {
            return;
        }
        // The store has to be down before the keychain is emptied, or a late write could leave an
        // item behind.
        stop();
        // Leave nothing of this test in the session's keychain.
        auto keychain = createSystemKeychain(appId);
        for (const KeychainConfig config :
             {KeychainConfig::primary(), KeychainConfig::fallback()}) {
            // A list that cannot be read counts as empty. value_or returns a value of its own, so
            // removing items does not disturb the loop.
            for (const auto& [key, value] :
                 runAsync(keychain->list(config)).value_or(KeychainItems())) {
                runAsync(keychain->remove(config, key));
            }
        }
    }

    // Opens the stores over the same directory and keychain id, replacing earlier ones. Providers
    // from a previous start() hold references to the old stores, so stop() must come first. The
    // settings are opened before the secure store, which keeps a reference to them.
    void openStores() {
        settings = *runAsync(FileSettingsStore::openIn(dir.path()));
        secure = std::make_unique<SecureStoreImpl>(createSystemKeychain(appId), *settings);
        log = std::make_unique<FileAppendOnlyLog>(dir.filePath(QStringLiteral("events.jsonl")));
    }

    // The program's wiring, with the simulator as the exchange.
    AccountsNotifier& start() {
        std::vector<ProviderOverride> overrides{
            ProviderOverride::exchangeClientFactory(
                [this](const QString& exchange) -> std::unique_ptr<ExchangeClient> {
                    // An unknown exchange is reported by throwing, so a wrong name cannot quietly
                    // end up at the simulator.
                    if (exchange != QLatin1String("Bybit")) {
                        throw std::invalid_argument("unsupported");
                    }
                    // Both REST slots get the same address and so do both stream slots. Whichever
                    // the client picks, for a demo account or a real one, it stays on the
                    // simulator.
                    const BybitEndpoints endpoints{sim.restUrl(), sim.restUrl(), sim.wsUrl(),
                                                   sim.wsUrl()};
                    BybitExchangeClientOptions o;
                    o.rest.endpoints = endpoints;
                    o.rest.sleep = &noWait;
                    // Well below the 20 s that the tests wait for a connection, so one hanging
                    // request does not use up the whole wait.
                    o.rest.requestTimeout = 3s;
                    o.stream.endpoints = endpoints;
                    return std::make_unique<BybitExchangeClient>(o);
                }),
            ProviderOverride::secureStore(*secure),
            ProviderOverride::settingsStore(*settings),
            ProviderOverride::limitEnginePort(
                std::shared_ptr<LimitEnginePort>(createLimitEnginePort())),
            ProviderOverride::enforcementLog(*log),
        };
        if (fixedNow) {
            overrides.push_back(ProviderOverride::clock([this] { return *fixedNow; }));
        }
        providers = std::make_unique<Providers>(std::move(overrides));
        AccountsNotifier& accounts = providers->accounts();
        // Connected once the notifier exists, so published holds the changes announced from here
        // on. The first list is read through accounts().
        QObject::connect(&accounts, &AccountsNotifier::accountsChanged,
                         [this](const AccountViews& views) { published.push_back(views); });
        return accounts;
    }

    // Tears the store down and waits until every runtime stopped and the journal is written.
    void stop() {
        // The checks make stop() harmless when nothing was started or when it runs twice, as
        // happens when a test stops the store itself and TearDown does it again. Disposal is
        // awaited before the providers are destroyed, since it needs them and a running event
        // loop.
        if (providers && providers->hasAccounts()) {
            runAsync(providers->accounts().disposeAndWait(), 20s);
        }
        providers.reset();
    }

    // What settings.json holds, read by a store of its own.
    std::optional<QString> storedValue(const QString& key) {
        return (*runAsync(FileSettingsStore::openIn(dir.path())))->getString(key);
    }
    Json storedAccounts() {
        // Without a stored value this is a JSON null. Indexing and contains() on it give false and
        // do not throw, so it can be polled in waitUntil before the first write.
        const auto text = storedValue(QStringLiteral("accounts"));
        return text ? Json::parse(text->toStdString()) : Json();
    }

    // Returns null for an unknown id, so a test may dereference the result directly only for an
    // account that it knows exists. The tests look the account up again after a command, because
    // the list may have changed by then.
    const AccountView* find(const QString& id) {
        for (const AccountView& v : providers->accounts().accounts()) {
            if (v.id == id) {
                return &v;
            }
        }
        return nullptr;
    }

    // Goes through the open settings store, past the notifier, so it has to run before start() for
    // the text to be read.
    void storeAccounts(const QString& text) {
        runAsync(settings->setString(QStringLiteral("accounts"), text));
    }

    // One arg() call with four values fills the placeholders in a single pass, so a percent sign
    // inside a value is not expanded again. The extra text follows the closed limits object and
    // must begin with a comma to keep the JSON valid.
    static QString record(const char* id, bool demo, bool keys, const char* extra = "") {
        return QStringLiteral(
                   R"({"id":"%1","exchange":"Bybit","label":"L-%1","isDemo":%2,"hasCredentials":%3,)"
                   R"("limits":{"maxPositionValue":"10000","maxEntryValue":null,"basis":"notional",)"
                   R"("enabled":true,"entryPolicy":"shrink"}%4})")
            .arg(QString::fromLatin1(id), demo ? QStringLiteral("true") : QStringLiteral("false"),
                 keys ? QStringLiteral("true") : QStringLiteral("false"),
                 QString::fromLatin1(extra));
    }
};

TEST_F(AccountsStore, StoredAccountsStartTogetherPublishAndPersistTheirIdentity) {
    // Three different outcomes are set up: "a" has the key pair that the simulator knows, "c" has
    // one that it does not, and "b" has none.
    runAsync(secure->write(apiKeyKey(QStringLiteral("a")), liveKey));
    runAsync(secure->write(apiSecretKey(QStringLiteral("a")), liveSecret));
    runAsync(secure->write(apiKeyKey(QStringLiteral("c")), QStringLiteral("refused-key-0000")));
    runAsync(secure->write(apiSecretKey(QStringLiteral("c")), QStringLiteral("refused-secret")));
    // The second "a" differs from the first in isDemo and hasCredentials, so the checks below can
    // tell which of the two was taken.
    storeAccounts(QStringLiteral("[") + record("a", true, true) + QStringLiteral(",") +
                  record("b", true, false) + QStringLiteral(",") + record("c", true, true) +
                  QStringLiteral(",") + record("a", false, false) + QStringLiteral("]"));
    // Earlier history of "a" in the journal.
    EventJournal journal(*log);
    // Written through the same log that start() hands to the program, and before it, so the store
    // finds this line when it loads its history.
    runAsync(journal.append(
        EnforcementEvent{nowTimestamp(), QStringLiteral("a"), QStringLiteral("BTCUSDT"),
                         EnforcementKind::orderCancelled, QStringLiteral("раньше"), true}));

    AccountsNotifier& accounts = start();
    // A copy, taken before the event loop runs again, so it keeps the state from before the
    // accounts begin to connect.
    const AccountViews first = accounts.accounts();
    ASSERT_EQ(first.size(), 3) << "the second record with id \"a\" is ignored";
    EXPECT_EQ(first[0].id, QStringLiteral("a"));
    EXPECT_TRUE(first[0].isDemo);
    EXPECT_EQ(first[1].id, QStringLiteral("b"));
    EXPECT_EQ(first[2].id, QStringLiteral("c"));
    EXPECT_EQ(first[0].connection, ConnectionState::disconnected)
        << "started only after the first list";

    // The accounts settle independently: the refused keys of "c" do not hold back "a". One
    // condition covers the three, because they may get there in any order.
    ASSERT_TRUE(waitUntil(
        [&] {
            return find(QStringLiteral("a"))->connection == ConnectionState::connected &&
                   find(QStringLiteral("c"))->connection == ConnectionState::error &&
                   find(QStringLiteral("b"))->pausedBy == AccountPauseReason::noCredentials;
        },
        20s));
    // Missing keys are a reason to pause and not a failure, so no error text is shown. A refused
    // key does give one, and that text must not contain the secret.
    EXPECT_FALSE(find(QStringLiteral("b"))->lastError);
    ASSERT_TRUE(find(QStringLiteral("c"))->lastError);
    EXPECT_FALSE(find(QStringLiteral("c"))->lastError->contains(QStringLiteral("refused-secret")));

    // The identity is stored without any user action, the others keep none.
    ASSERT_TRUE(waitUntil([&] { return storedAccounts()[0].contains("accountIdentity"); }, 10s));
    const Json stored = storedAccounts();
    // Writing the identity stores the whole list again, and the duplicate "a" is gone from it. The
    // untouched limits are still there as text.
    ASSERT_EQ(stored.size(), 3u);
    EXPECT_EQ(stored[0]["accountIdentity"], "demo:5001");
    EXPECT_FALSE(stored[1].contains("accountIdentity"));
    EXPECT_FALSE(stored[2].contains("accountIdentity"));
    EXPECT_EQ(stored[0]["limits"]["maxPositionValue"], "10000");

    // History came back from the journal; every publish carried the new list.
    ASSERT_TRUE(waitUntil([&] { return !find(QStringLiteral("a"))->events.isEmpty(); }));
    EXPECT_EQ(find(QStringLiteral("a"))->events.last().message, QStringLiteral("раньше"));
    ASSERT_FALSE(published.empty());
    EXPECT_EQ(published.back(), accounts.accounts());
}

TEST_F(AccountsStore, CommandsChangeWhatIsStoredAndSurviveARestart) {
    // Freezes the clock so that the ids, made of microseconds and a counter, are known beforehand
    // and the counter has to tell them apart.
    fixedNow = Timestamp(std::chrono::microseconds(1715000000000000));
    AccountsNotifier& accounts = start();
    EXPECT_TRUE(accounts.accounts().isEmpty());
    // Starting with nothing stored writes nothing. The key appears with the first change.
    EXPECT_FALSE(storedValue(QStringLiteral("accounts")));

    const QString a =
        *runAsync(accounts.addAccount(QStringLiteral("Bybit"), QStringLiteral("Main")));
    const QString b =
        *runAsync(accounts.addAccount(QStringLiteral("Bybit"), QStringLiteral("Spare")));
    const QString c =
        *runAsync(accounts.addAccount(QStringLiteral("Bybit"), QStringLiteral("Third")));
    EXPECT_EQ(a, QStringLiteral("acc_1715000000000000_0"));
    EXPECT_EQ(b, QStringLiteral("acc_1715000000000000_1"))
        << "same microsecond: the counter goes up";
    ASSERT_TRUE(waitUntil([&] { return find(a)->pausedBy == AccountPauseReason::noCredentials; }));

    const auto before = storedValue(QStringLiteral("accounts"));
    runAsync(accounts.renameAccount(a, QStringLiteral("   ")));
    EXPECT_EQ(storedValue(QStringLiteral("accounts")), before) << "a blank label changes nothing";
    runAsync(accounts.renameAccount(a, QStringLiteral("  Main account ")));
    // The unknown "x" and the repeated "b" are ignored, and accounts that are not named follow in
    // their old order. From a, b, c this gives b, a, c.
    runAsync(accounts.reorderAccounts({b, QStringLiteral("x"), b}));
    EXPECT_EQ(accounts.order(), (QStringList{b, a, c}));

    RiskLimits limits;
    limits.maxPositionValue = Decimal::fromString("10000");
    limits.maxEntryValue = Decimal::fromString("2500");
    runAsync(accounts.updateLimits(a, limits));
    runAsync(accounts.saveCredentials(a, liveKey, liveSecret, /*isDemo=*/false));
    // Saving the keys is enough to bring the account online; no restart is needed.
    ASSERT_TRUE(waitUntil([&] { return find(a)->connection == ConnectionState::connected; }, 20s));
    EXPECT_FALSE(find(a)->isDemo);
    // Two layers of optional: the outer one comes from runAsync, the inner one says whether a
    // secret is stored. The checks for deleted keys further down dereference the outer one for
    // that reason.
    EXPECT_EQ(runAsync(secure->read(apiKeyKey(a)))->value_or(QString()), liveKey);
    // The card tells which key is stored by its last four characters.
    EXPECT_EQ(find(a)->apiKeyTail, QStringLiteral("7h2k"));

    // Removal: secrets and streak go, journal lines stay.
    runAsync(secure->write(apiKeyKey(c), QStringLiteral("c-key-1234")));
    runAsync(settings->setString(QStringLiteral("streak.") + c, QStringLiteral("{}")));
    EventJournal journal(*log);
    runAsync(journal.append(EnforcementEvent{nowTimestamp(), c, QString(), EnforcementKind::error,
                                             QStringLiteral("c line"), false}));
    runAsync(accounts.removeAccount(c));
    EXPECT_EQ(accounts.order(), (QStringList{b, a}));
    EXPECT_EQ(find(c), nullptr);
    // Waits until everything is written, so what follows reads finished files and not the memory
    // of the first run.
    stop();

    // A new run over the same files.
    openStores();
    EXPECT_FALSE(*runAsync(secure->read(apiKeyKey(c))));
    EXPECT_FALSE(settings->getString(QStringLiteral("streak.") + c));
    const auto lines = runAsync(log->readRecent(100));
    ASSERT_TRUE(lines);
    EXPECT_TRUE(lines->join(QLatin1Char('\n')).contains(QStringLiteral("c line")));

    // Possible here because stop() has destroyed the providers whose clock reads this value. The
    // second run uses the real clock.
    fixedNow.reset();
    AccountsNotifier& again = start();
    ASSERT_EQ(again.accounts().size(), 2);
    const AccountView& spare = again.accounts()[0];
    const AccountView& main = again.accounts()[1];
    EXPECT_EQ(spare.id, b);
    EXPECT_EQ(main.label, QStringLiteral("Main account"));
    EXPECT_FALSE(main.isDemo);
    EXPECT_TRUE(main.hasCredentials);
    // Compares the whole set of limits, so the fields left at their defaults must survive the
    // restart as well.
    EXPECT_EQ(main.limits, limits);
    EXPECT_EQ(main.accountIdentity, QStringLiteral("real:5001"));
    ASSERT_TRUE(waitUntil([&] { return find(a)->connection == ConnectionState::connected; }, 20s));
    // Read back from the keychain by the next run.
    EXPECT_EQ(find(a)->apiKeyTail, QStringLiteral("7h2k"));

    // Clearing the keys pauses the account and deletes them.
    runAsync(again.clearCredentials(a));
    EXPECT_EQ(find(a)->pausedBy, AccountPauseReason::noCredentials);
    EXPECT_FALSE(find(a)->apiKeyTail);
    EXPECT_FALSE(*runAsync(secure->read(apiSecretKey(a))));
    // Index 1 because the stored order is b, a after the reordering and the removal.
    EXPECT_EQ(storedAccounts()[1]["hasCredentials"], false);
}

TEST_F(AccountsStore, AFailedKeychainWriteShowsTheErrorAndLeavesTheStoredListAlone) {
    AccountsNotifier& accounts = start();
    const QString id =
        *runAsync(accounts.addAccount(QStringLiteral("Bybit"), QStringLiteral("Main")));
    // Taken after addAccount has written the list, so the comparison at the end shows that the
    // failed save did not touch it.
    const auto before = storedValue(QStringLiteral("accounts"));
    ASSERT_TRUE(before);
    // A damaged secret document: the store refuses to write over it.
    auto keychain = createSystemKeychain(appId);
    // Written past the secure store, under the key of its own document. The text is valid JSON but
    // an array, which the store does not accept as its document.
    runAsync(keychain->write(KeychainConfig::primary(),
                             QString::fromLatin1(SecureStoreImpl::kDocumentKey),
                             QStringLiteral("[]")));

    runAsync(accounts.saveCredentials(id, liveKey, liveSecret, true));
    const AccountView* view = find(id);
    ASSERT_TRUE(view && view->lastError);
    // Only the fixed beginning is compared. The cause that follows it is left open.
    EXPECT_TRUE(view->lastError->startsWith(
        QStringLiteral("Не удалось сохранить ключи: Системное хранилище ключей недоступно: ")))
        << view->lastError->toStdString();
    EXPECT_FALSE(view->lastError->contains(liveSecret));
    // The account must not claim keys that were not stored, neither in the view nor in the
    // settings file, and it stays paused.
    EXPECT_FALSE(view->hasCredentials);
    EXPECT_EQ(view->pausedBy, AccountPauseReason::noCredentials);
    EXPECT_EQ(storedValue(QStringLiteral("accounts")), before);
}

// A stored lockout is in force from the start: nothing that would lift it early is done,
// and it is written back with the account.
TEST_F(AccountsStore, AStoredLockoutHoldsAgainstRemovalAndLooseningAndIsKept) {
    // The lockout began a minute ago and ends in an hour, so it is in force for the whole test. A
    // result of -305 lies beyond the limit of 300. Times are stored in milliseconds.
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    storeAccounts(
        QStringLiteral(R"([{"id":"acc_l","exchange":"Bybit","label":"L","isDemo":true,)"
                       R"("hasCredentials":false,"limits":{"maxPositionValue":null,)"
                       R"("maxEntryValue":null,"basis":"notional","enabled":true,)"
                       R"("entryPolicy":"shrink","maxDailyLoss":"300"},"day":{"baseline":null,)"
                       R"("lockout":{"since":%1,"until":%2,"result":"-305","limit":"300"}}}])")
            .arg(now - 60000)
            .arg(now + 3600000));
    AccountsNotifier& accounts = start();
    const QString id = QStringLiteral("acc_l");
    ASSERT_NE(find(id), nullptr);
    EXPECT_TRUE(find(id)->lockedAt(nowTimestamp()));

    // The command itself completes normally. The refusal shows in the account that is still there
    // and in its lastError.
    runAsync(accounts.removeAccount(id));
    ASSERT_NE(find(id), nullptr) << "not removed while locked";
    ASSERT_TRUE(find(id)->lastError);
    EXPECT_TRUE(find(id)->lastError->contains(QStringLiteral("после сброса")));

    // One update carries both a loosening and a tightening. They are judged separately: dropping
    // the daily loss limit is refused and 300 stays, while a ceiling of 5000 where there was none
    // is accepted.
    RiskLimits loose = find(id)->limits;
    loose.maxDailyLoss.reset();
    loose.maxPositionValue = Decimal(5000);  // taken: it only adds a ceiling
    runAsync(accounts.updateLimits(id, loose));
    EXPECT_EQ(find(id)->limits.maxDailyLoss, Decimal(300));
    EXPECT_EQ(find(id)->limits.maxPositionValue, Decimal(5000));

    stop();
    const Json stored = storedAccounts();
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored[0]["limits"]["maxDailyLoss"], "300");
    // The end time must come back to the exact millisecond. A rewritten value would shorten or
    // extend the lockout.
    EXPECT_EQ(stored[0]["day"]["lockout"]["until"], now + 3600000);
}

TEST_F(AccountsStore, UnreadableStoredAccountsAreNeverLost) {
    // stored is the raw text put under the accounts key, and loaded holds the ids that must still
    // come up from it.
    struct Case {
        const char* name;
        QString stored;
        QStringList loaded;
    };
    // In the first four cases a bad record is left out while the good one beside it loads. One
    // ceiling is spelled with the letter O in place of zeros, so it is text but not a number. In
    // the last two the text as a whole is unusable and the list starts empty.
    const Case cases[] = {
        {"one record with a member of the wrong type",
         QStringLiteral("[") + record("good", true, false) + QStringLiteral(",") +
             QStringLiteral(
                 R"({"id":"bad","isDemo":"yes","limits":{"maxPositionValue":"500"}},7])"),
         {QStringLiteral("good")}},
        {"limits that are not an object",
         QStringLiteral("[") + record("good", true, false) +
             QStringLiteral(R"(,{"id":"bad","limits":"500"}])"),
         {QStringLiteral("good")}},
        {"a ceiling that is not an amount",
         QStringLiteral("[") + record("good", true, false) +
             QStringLiteral(R"(,{"id":"bad","limits":{"maxPositionValue":"5OO"}}])"),
         {QStringLiteral("good")}},
        {"a ceiling of the wrong type",
         QStringLiteral("[") + record("good", true, false) +
             QStringLiteral(R"(,{"id":"bad","limits":{"maxEntryValue":[100]}}])"),
         {QStringLiteral("good")}},
        {"not JSON at all", QStringLiteral("[{\"id\":\"x\""), {}},
        {"not an array", QStringLiteral(R"({"id":"x"})"), {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one fixture and one settings file, so everything is removed first.
        // Otherwise the text set aside by the previous case would be counted again below.
        runAsync(settings->remove(QStringLiteral("accounts")));
        for (const auto& [key, value] : settings->values().entries()) {
            runAsync(settings->remove(key));
        }
        storeAccounts(c.stored);
        AccountsNotifier& accounts = start();
        QStringList loaded;
        for (const AccountView& v : accounts.accounts()) {
            loaded.append(v.id);
        }
        EXPECT_EQ(loaded, c.loaded);
        // Reading alone writes nothing.
        EXPECT_EQ(storedValue(QStringLiteral("accounts")), c.stored);

        // The first write keeps the old text aside, once.
        runAsync(accounts.addAccount(QStringLiteral("Bybit"), QStringLiteral("New")));
        // The second write finds a list that the program wrote itself and must not set anything
        // aside, which is why exactly one copy is expected below.
        runAsync(accounts.addAccount(QStringLiteral("Bybit"), QStringLiteral("Newer")));
        stop();
        // A store of its own reads what reached the file, after stop() has let the writes finish.
        auto file = *runAsync(FileSettingsStore::openIn(dir.path()));
        QStringList asides;
        for (const auto& [key, value] : file->values().entries()) {
            if (key.startsWith(QStringLiteral("accounts.unreadable."))) {
                asides.append(value);
            }
        }
        // The copy is the complete old text, character for character, including the records that
        // could be read.
        EXPECT_EQ(asides, QStringList{c.stored});
        // The new list holds the loaded accounts and the two added ones: 1 + 2 = 3 where "good"
        // was read, and 0 + 2 = 2 where nothing was. Unreadable records are not carried into it;
        // they remain in the copy.
        EXPECT_EQ(Json::parse(file->getString(QStringLiteral("accounts"))->toStdString()).size(),
                  static_cast<size_t>(c.loaded.size() + 2));
    }
}

}  // namespace
}  // namespace kestrand
