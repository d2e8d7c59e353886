// The account card's models over the program's own wiring: the accounts store from the
// composition root, the real exchange client against the exchange simulator over loopback,
// the real engine, a settings file and a journal in a temporary directory. The keys live in
// an in-memory secret store (the keychain is not what is under test here).

#include <chrono>
#include <memory>

#include <QCoreApplication>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "composition/providers.h"
#include "data/bybit/bybit_exchange_client.h"
#include "exchange_sim/exchange_simulator.h"
#include "platform/event_log/event_log_impl.h"
#include "platform/settings/file_settings_store.h"
#include "qstring_printer.h"
#include "runtime/in_memory_secure_store.h"
#include "support/async_test.h"
#include "ui/l10n/app_language.h"
#include "ui/l10n/interface_language.h"
#include "ui/state/account_card_model.h"

namespace kestrand::ui {
namespace {

using namespace std::chrono_literals;
using test::runAsync;
using test::waitUntil;

// Takes the place of the REST client's sleep and finishes at once, so a pause the client asks for
// costs the test no real time.
QCoro::Task<void> noWait(std::chrono::milliseconds) {
    co_return;
}

// Members are destroyed in reverse order, so _card and _providers go before the log, the secret
// store, the settings and the simulator that the wiring was given. A new member that _providers
// uses belongs above it.
class CardEndToEnd : public ::testing::Test {
protected:
    const QString _key = QStringLiteral("card-e2e-key-4f1c");
    const QString _secret = QStringLiteral("card-e2e-secret");
    sim::ExchangeSimulator _sim;
    QTemporaryDir _dir;
    std::unique_ptr<FileSettingsStore> _settings;
    InMemorySecureStore _secure;
    std::unique_ptr<FileAppendOnlyLog> _log;
    std::unique_ptr<Providers> _providers;
    AccountCardModel _card;

    void SetUp() override {
        setInterfaceLanguage(*languageByCode(QStringLiteral("en")));
        ASSERT_TRUE(_dir.isValid());
        ASSERT_TRUE(_sim.start()) << _sim.errorString().toStdString();
        sim::SimAccount account;
        account.apiKey = _key;
        account.apiSecret = _secret;
        _sim.addAccount(account);
        sim::SimInstrument btc;
        btc.symbol = QStringLiteral("BTCUSDT");
        btc.markPrice = QStringLiteral("30000");
        _sim.addInstrument(btc);
        sim::SimPosition position;
        position.symbol = QStringLiteral("BTCUSDT");
        position.side = QStringLiteral("Buy");
        position.size = QStringLiteral("0.05");
        position.avgPrice = QStringLiteral("30000");
        // 0.05 at a price of 30000 makes the position worth 1500, the figure the cut warning is
        // worked out from.
        _sim.setPosition(_key, position);

        _settings = *runAsync(FileSettingsStore::openIn(_dir.path()));
        _log = std::make_unique<FileAppendOnlyLog>(_dir.filePath(QStringLiteral("events.jsonl")));
        std::vector<ProviderOverride> overrides{
            ProviderOverride::exchangeClientFactory(
                [this](const QString&) -> std::unique_ptr<ExchangeClient> {
                    // The addresses are read when a client is made, not when the override is
                    // built, so the simulator has to be running by then. One simulator serves both
                    // kinds of traffic, which is why each URL fills two slots.
                    const BybitEndpoints endpoints{_sim.restUrl(), _sim.restUrl(), _sim.wsUrl(),
                                                   _sim.wsUrl()};
                    BybitExchangeClientOptions o;
                    o.rest.endpoints = endpoints;
                    o.rest.sleep = &noWait;
                    o.rest.requestTimeout = 3s;
                    o.stream.endpoints = endpoints;
                    return std::make_unique<BybitExchangeClient>(o);
                }),
            ProviderOverride::secureStore(_secure),
            ProviderOverride::settingsStore(*_settings),
            ProviderOverride::limitEnginePort(
                std::shared_ptr<LimitEnginePort>(createLimitEnginePort())),
            ProviderOverride::enforcementLog(*_log),
        };
        _providers = std::make_unique<Providers>(std::move(overrides));
        AccountsNotifier& accounts = _providers->accounts();
        QObject::connect(&accounts, &AccountsNotifier::accountsChanged, &_card,
                         [this](const AccountViews& views) { _card.setAccounts(views); });
        // The signal is connected first and the present list is handed over by hand, so the card
        // starts from the current state and then follows the changes.
        _card.setAccounts(accounts.accounts());
        _card.setCommands(&_providers->accountCommands());
    }

    // Runs even when SetUp stopped at a failed ASSERT, in which case _providers may still be null.
    // Otherwise the accounts are shut down and waited for, up to 20 s, before the providers are
    // destroyed under them.
    void TearDown() override {
        if (_providers && _providers->hasAccounts()) {
            runAsync(_providers->accounts().disposeAndWait(), 20s);
        }
        _providers.reset();
    }

    // Counts successful events only: an attempt of the right kind that failed does not end the
    // wait.
    bool hasEvent(EnforcementKind kind) const {
        const auto& a = _card.account();
        return a && std::any_of(
                        a->events.begin(), a->events.end(),
                        [kind](const EnforcementEvent& e) { return e.kind == kind && e.success; });
    }
};

// One long story, because each stage needs the one before it: the form stays blocked until keys
// are stored, and nothing can be cut until a position has been loaded from the simulator.
TEST_F(CardEndToEnd, KeysEnteredInTheCardThenACeilingAppliedAfterTheCutWarning) {
    const std::optional<QString> id =
        runAsync(_providers->accountCommands().addAccount(u"Bybit"_qs, u"Bybit"_qs));
    ASSERT_TRUE(id);
    _card.setSelectedId(*id);
    ASSERT_TRUE(_card.hasAccount());
    ApiKeysForm& keys = *_card.apiKeys();
    ProtectionForm& protection = *_card.protection();
    EXPECT_TRUE(keys.expanded());
    EXPECT_TRUE(protection.blocked());

    // The keys typed into the _card connect the account; the body closes and the fields clear.
    QSignalSpy cleared(&keys, &ApiKeysForm::clearFieldsRequested);
    // The added spaces stand for a careless paste. The secret store is expected to hold the bare
    // key further down, so the form has to trim what it gets.
    keys.test(u"  "_qs + _key, _secret + u" "_qs);
    ASSERT_TRUE(
        waitUntil([&] { return _card.account()->connection == ConnectionState::connected; }, 15s))
        << _card.account()->lastError.value_or(QString()).toStdString();
    // The connected state can show before the key operation has ended and before the position has
    // arrived, so both are waited for separately.
    ASSERT_TRUE(waitUntil([&] { return !keys.busy() && _card.positions()->rowCount() == 1; }));
    EXPECT_FALSE(keys.expanded());
    EXPECT_EQ(cleared.count(), 1);
    EXPECT_FALSE(protection.blocked());
    EXPECT_EQ(_secure.get(apiKeyKey(*id)), _key);

    // A position ceiling of 1000 against a position worth 1500 asks first.
    protection.positionField()->edit(u"1000"_qs);
    protection.entryField()->edit(QString());
    ASSERT_TRUE(protection.dirty());
    protection.apply();
    ASSERT_TRUE(protection.cutPending());
    // The position is worth 1500 and the new ceiling is 1000, which leaves 500 to cut.
    EXPECT_EQ(protection.cutBody(), u"It will cut 1 position at market by about 500.00 USDT."_qs);
    protection.answerCut(true);

    // The store takes the limits, the section turns clean, and protection cuts the position.
    ASSERT_TRUE(waitUntil([&] { return !protection.dirty(); }));
    EXPECT_EQ(_card.account()->limits.maxPositionValue, Decimal(1000));
    ASSERT_TRUE(waitUntil([&] { return hasEvent(EnforcementKind::positionReduced); }, 15s));
    // The event and the smaller position reach the card separately, hence a second wait. The bound
    // allows half a percent over the ceiling: 1000 x 1.005 = 1005, the same margin as for "usage"
    // below.
    ASSERT_TRUE(waitUntil([&] {
        const auto& positions = _card.account()->positions;
        return positions.size() == 1 && positions.front().notional <= Decimal(1005);
    }));
    // Finds the role number from its name, as a QML delegate does. QHash::key() gives 0 for an
    // unknown name, so a misspelt role reads Qt::DisplayRole instead of failing.
    const auto role = [&](QAbstractItemModel& m, int row, const char* name) {
        return m.data(m.index(row, 0), m.roleNames().key(name));
    };
    EXPECT_GE(_card.events()->rowCount(), 1);
    EXPECT_EQ(role(*_card.events(), 0, "icon").toString(), u"compress"_qs);
    EXPECT_EQ(role(*_card.events(), 0, "tone").toString(), u"ok"_qs);
    EXPECT_TRUE(role(*_card.positions(), 0, "hasUsage").toBool());
    EXPECT_LE(role(*_card.positions(), 0, "usage").toDouble(), 1.005);
    EXPECT_TRUE(protection.showWorstUsage());
}

}  // namespace
}  // namespace kestrand::ui
