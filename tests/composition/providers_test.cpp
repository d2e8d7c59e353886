// The composition root: entries without a working default, defaults of the others,
// replacements, the exchange factory and the state holders it builds.

#include <memory>
#include <stdexcept>

#include <gtest/gtest.h>

#include "composition/exchange_factory.h"
#include "composition/providers.h"
#include "runtime/in_memory_secure_store.h"
#include "support/async_test.h"

namespace kestrand {
namespace {

using test::runAsync;

// The settings store port over a plain map, enough for the state holders.
class MapSettings final : public SettingsStore {
public:
    std::optional<QString> getString(const QString& key) const override {
        const auto it = values.find(key);
        return it == values.end() ? std::nullopt : std::optional<QString>(it->second);
    }
    QCoro::Task<void> setString(QString key, QString value) override {
        values[key] = value;
        co_return;
    }
    QCoro::Task<void> remove(QString key) override {
        values.erase(key);
        co_return;
    }
    std::map<QString, QString> values;
};

TEST(Providers, EntriesWithoutAWorkingDefaultNameThemselvesOnFirstUse) {
    Providers providers;
    struct Case {
        const char* name;
        std::function<void()> use;
    };
    const Case cases[] = {
        {"settingsStore", [&] { providers.settingsStore(); }},
        {"secureStore", [&] { providers.secureStore(); }},
        {"exchangeClientFactory", [&] { providers.exchangeClientFactory(); }},
        {"limitEnginePort", [&] { providers.limitEnginePort(); }},
        {"settingsStore", [&] { providers.settings(); }},
        {"settingsStore", [&] { providers.accounts(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            c.use();
            ADD_FAILURE() << "no error";
        } catch (const MissingProviderError& e) {
            EXPECT_EQ(e.name(), QString::fromLatin1(c.name));
            EXPECT_TRUE(QString::fromUtf8(e.what()).startsWith(QString::fromLatin1(c.name) +
                                                               QStringLiteral(" не подставлен.")))
                << e.what();
        }
    }
}

TEST(Providers, DefaultsAndReplacements) {
    Providers defaults;
    const RuntimeConfig config = defaults.runtimeConfig();
    EXPECT_EQ(config.debounce, RuntimeConfig{}.debounce);
    EXPECT_EQ(config.pollInterval, RuntimeConfig{}.pollInterval);
    EXPECT_EQ(runAsync(defaults.autostartHook()(true)), true);
    EXPECT_EQ(runAsync(defaults.autostartHook()(false)), false);
    EXPECT_TRUE(runAsync(defaults.enforcementLog().readRecent(10))->isEmpty());
    EXPECT_FALSE(buildVersion().isEmpty());

    RuntimeConfig fast;
    fast.pollInterval = std::chrono::milliseconds(100);
    Providers replaced({
        ProviderOverride::runtimeConfig(fast),
        ProviderOverride::autostartHook([](bool) -> QCoro::Task<bool> { co_return false; }),
        ProviderOverride::appVersion(appVersionFrom([] { return QStringLiteral("2.0.1"); })),
    });
    EXPECT_EQ(replaced.runtimeConfig().pollInterval, std::chrono::milliseconds(100));
    EXPECT_EQ(runAsync(replaced.autostartHook()(true)), false);
    EXPECT_EQ(*runAsync(replaced.appVersion()()), QStringLiteral("2.0.1"));
}

TEST(Providers, TheApplicationVersionIsNoneWhenThePlatformHasNone) {
    EXPECT_EQ(*runAsync(appVersionFrom([] { return QString(); })()), std::nullopt);
    EXPECT_EQ(
        *runAsync(appVersionFrom([]() -> QString { throw std::runtime_error("no bundle"); })()),
        std::nullopt);
    EXPECT_EQ(*runAsync(appVersionFrom([] { return QStringLiteral("0.1.0"); })()),
              QStringLiteral("0.1.0"));
}

TEST(Providers, TheExchangeFactoryServesBybitOnlyWithAClientPerCall) {
    auto first = createExchange(QStringLiteral("Bybit"));
    auto second = createExchange(QStringLiteral("Bybit"));
    ASSERT_TRUE(first && second);
    EXPECT_NE(first.get(), second.get());
    try {
        createExchange(QStringLiteral("bybit"));
        ADD_FAILURE() << "no error";
    } catch (const std::invalid_argument& e) {
        EXPECT_EQ(QString::fromUtf8(e.what()), QStringLiteral("Биржа не поддерживается: bybit"));
    }
}

TEST(Providers, RefusedEndpointsMakeEveryConnectionFailWithTheReason) {
    const EndpointsChoice refused =
        chooseEndpoints(QStringLiteral("http://192.0.2.1:9"), QString(), false);
    ASSERT_FALSE(refused.endpoints);
    const ExchangeClientFactory factory = exchangeFactoryFor(refused);
    for (int attempt = 0; attempt < 2; ++attempt) {
        try {
            factory(QStringLiteral("Bybit"));
            ADD_FAILURE() << "a client was made";
        } catch (const std::runtime_error& e) {
            EXPECT_EQ(QString::fromUtf8(e.what()), refused.refusal);
        }
    }
    const ExchangeClientFactory local = exchangeFactoryFor(chooseEndpoints(
        QStringLiteral("http://127.0.0.1:9"), QStringLiteral("ws://127.0.0.1:9"), true));
    EXPECT_TRUE(local(QStringLiteral("Bybit")));
}

TEST(Providers, StateHoldersAreBuiltOnceAndSeenThroughTheirCommands) {
    MapSettings settings;
    settings.values[QStringLiteral("settings")] = QStringLiteral(R"({"locale":"de"})");
    InMemorySecureStore secure;
    Providers providers({
        ProviderOverride::exchangeClientFactory(&createExchange),
        ProviderOverride::secureStore(secure),
        ProviderOverride::settingsStore(settings),
        ProviderOverride::limitEnginePort(
            std::shared_ptr<LimitEnginePort>(createLimitEnginePort())),
    });
    EXPECT_EQ(providers.settings().settings().locale, QStringLiteral("de"));
    EXPECT_EQ(&providers.settingsCommands(), static_cast<SettingsCommands*>(&providers.settings()));
    EXPECT_EQ(&providers.accountCommands(), static_cast<AccountCommands*>(&providers.accounts()));
    EXPECT_TRUE(providers.accounts().isBuilt());
    EXPECT_TRUE(providers.accounts().accounts().isEmpty());

    // Two registries never share state.
    Providers other({ProviderOverride::settingsStore(settings)});
    runAsync(other.settings().setLocale(QStringLiteral("ja")));
    EXPECT_EQ(providers.settings().settings().locale, QStringLiteral("de"));

    std::optional<QString> selected;
    QObject::connect(&providers.selectedAccountId(), &SelectedAccountIdNotifier::selectedIdChanged,
                     [&](const std::optional<QString>& id) { selected = id; });
    EXPECT_FALSE(providers.selectedAccountId().selectedId());
    providers.selectedAccountId().select(QStringLiteral("acc_1"));
    EXPECT_EQ(selected, QStringLiteral("acc_1"));
}

}  // namespace
}  // namespace kestrand
