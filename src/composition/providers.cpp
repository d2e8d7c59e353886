/*
 * Wires the program's services together: replacements come in as ProviderOverride values, and the
 * state holders are built from them on first request. An override carries its value in a variant,
 * the Providers constructor sorts each value into its slot in Values by type, and the getters read
 * those slots. Stores, engine and client factory must be supplied, or their getters throw; the
 * log, the runtime configuration, the hooks, the version source and the URL opener have defaults.
 * Asking for the accounts also builds the settings, because the accounts need the reset hour and
 * follow its changes.
 */
#include "composition/providers.h"

#include <exception>
#include <optional>
#include <utility>
#include <variant>

#include <QCoreApplication>
#include <QDesktopServices>
#include <QUrl>

#include "composition/engine_adapter.h"
#include "domain/engine/limit_engine.h"

#ifndef KESTRAND_VERSION
#error "KESTRAND_VERSION comes from the project version"
#endif

namespace kestrand {
namespace {

// Holds a service either owned (shared) or borrowed from whoever owns it.
template <typename T>
std::shared_ptr<T> borrowed(T& service) {
    // The empty deleter leaves ownership with the caller, who must keep the service alive for as
    // long as the registry or anything built from it uses it.
    return std::shared_ptr<T>(&service, [](T*) {});
}

// The default enforcement log: writes nothing, reads nothing.
class DiscardingLog final : public AppendOnlyLog {
public:
    QCoro::Task<void> append(QString) override { co_return; }
    QCoro::Task<QStringList> readRecent(int) override { co_return QStringList(); }
    QCoro::Task<void> trim(int) override { co_return; }
    QCoro::Task<void> removeWhere(LinePredicate) override { co_return; }
};

// The value given at composition, or the default made and kept on first use.
template <typename T, typename Make>
const T& orDefault(std::optional<T>& slot, Make make) {
    // `make` runs only while the slot is empty, so later calls get the same stored value and an
    // override is never replaced by a default.
    if (!slot) {
        return slot.emplace(make());
    }
    return *slot;
}

}  // namespace

MissingProviderError::MissingProviderError(const QString& name)
    : std::logic_error((name + QStringLiteral(" не подставлен. Замените эту запись в списке "
                                              "подстановок точки входа (ProviderOverride), "
                                              "см. начало composition/providers.h."))
                           .toStdString())
    , _name(name) {}

// Always throws, so code after a call to it may rely on the service being there.
void _missing(const QString& name) {
    throw MissingProviderError(name);
}

QString buildVersion() {
    // KESTRAND_VERSION has to expand to a quoted string literal, because QStringLiteral accepts
    // nothing else.
    return QStringLiteral(KESTRAND_VERSION);
}

// Wraps a synchronous lookup as a version source. No function, an empty result and a
// std::exception all give none, and UpdateStatus then reports neither an available update nor an
// unsupported version.
AppVersionSource appVersionFrom(std::function<QString()> platformVersion) {
    return [platformVersion = std::move(platformVersion)]() -> QCoro::Task<std::optional<QString>> {
        try {
            const QString version = platformVersion ? platformVersion() : QString();
            co_return version.isEmpty() ? std::nullopt : std::optional<QString>(version);
        } catch (const std::exception&) {
            co_return std::nullopt;
        }
    };
}

// Makes a new adapter on each call. Providers::limitEnginePort() does not fall back on it, so
// whoever composes the program has to pass the result in as an override.
std::unique_ptr<LimitEnginePort> createLimitEnginePort() {
    return std::make_unique<LimitEngineAdapter>(LimitEngine(Decimal::fromString("0.005")));
}

// ---- Overrides ----------------------------------------------------------------------------

struct ProviderOverride::Data {
    // The type alone tells which service an override replaces, so the alternatives must stay
    // distinct. A new kind needs an alternative here, a slot in Values and a branch in apply.
    std::variant<ExchangeClientFactory, std::shared_ptr<SecureStore>,
                 std::shared_ptr<SettingsStore>, std::shared_ptr<LimitEnginePort>,
                 std::shared_ptr<AppendOnlyLog>, RuntimeConfig, MinimizeToTrayHook, AutostartHook,
                 AppVersionSource, UrlOpener, std::function<Timestamp()>, RuntimeScheduler*>
        value;
};

namespace {

// T comes from the calling setter's parameter and thereby selects the variant's alternative.
// Copies of an override share one constant Data.
template <typename T>
ProviderOverride overrideWith(T value) {
    return ProviderOverride(
        std::make_shared<const ProviderOverride::Data>(ProviderOverride::Data{std::move(value)}));
}

}  // namespace

ProviderOverride ProviderOverride::exchangeClientFactory(ExchangeClientFactory factory) {
    return overrideWith(std::move(factory));
}
ProviderOverride ProviderOverride::secureStore(std::shared_ptr<SecureStore> store) {
    return overrideWith(std::move(store));
}
// Stores the same type as the owning overload, so the registry treats owned and borrowed services
// alike.
ProviderOverride ProviderOverride::secureStore(SecureStore& store) {
    return overrideWith(borrowed(store));
}
ProviderOverride ProviderOverride::settingsStore(std::shared_ptr<SettingsStore> store) {
    return overrideWith(std::move(store));
}
ProviderOverride ProviderOverride::settingsStore(SettingsStore& store) {
    return overrideWith(borrowed(store));
}
ProviderOverride ProviderOverride::limitEnginePort(std::shared_ptr<LimitEnginePort> engine) {
    return overrideWith(std::move(engine));
}
ProviderOverride ProviderOverride::limitEnginePort(LimitEnginePort& engine) {
    return overrideWith(borrowed(engine));
}
ProviderOverride ProviderOverride::enforcementLog(std::shared_ptr<AppendOnlyLog> log) {
    return overrideWith(std::move(log));
}
ProviderOverride ProviderOverride::enforcementLog(AppendOnlyLog& log) {
    return overrideWith(borrowed(log));
}
ProviderOverride ProviderOverride::runtimeConfig(RuntimeConfig config) {
    return overrideWith(std::move(config));
}
ProviderOverride ProviderOverride::minimizeToTrayHook(MinimizeToTrayHook hook) {
    return overrideWith(std::move(hook));
}
ProviderOverride ProviderOverride::autostartHook(AutostartHook hook) {
    return overrideWith(std::move(hook));
}
ProviderOverride ProviderOverride::appVersion(AppVersionSource source) {
    return overrideWith(std::move(source));
}
ProviderOverride ProviderOverride::urlOpener(UrlOpener opener) {
    return overrideWith(std::move(opener));
}
ProviderOverride ProviderOverride::clock(std::function<Timestamp()> clock) {
    return overrideWith(std::move(clock));
}
// Kept as a plain pointer: the scheduler is not owned and must outlive the accounts that use it.
ProviderOverride ProviderOverride::runtimeScheduler(RuntimeScheduler& scheduler) {
    return overrideWith(&scheduler);
}

// ---- Registry -----------------------------------------------------------------------------

struct Providers::Values {
    // Replacements (set from the overrides) and lazily made defaults.
    std::optional<ExchangeClientFactory> exchangeClientFactory;
    // A null pointer means not supplied. For the log that leads to a default; for the two stores
    // and the engine it leads to an error on first use.
    std::shared_ptr<SecureStore> secureStore;
    std::shared_ptr<SettingsStore> settingsStore;
    std::shared_ptr<LimitEnginePort> limitEnginePort;
    std::shared_ptr<AppendOnlyLog> enforcementLog;
    std::optional<RuntimeConfig> runtimeConfig;
    std::optional<MinimizeToTrayHook> minimizeToTrayHook;
    std::optional<AutostartHook> autostartHook;
    std::optional<AppVersionSource> appVersion;
    std::optional<UrlOpener> urlOpener;
    // No default is made for the clock or the scheduler; an empty function or null pointer is
    // handed to the accounts as it is.
    std::function<Timestamp()> clock;
    RuntimeScheduler* scheduler = nullptr;

    // std::visit passes a const reference, so the type is decayed before it is compared. Values
    // are copied in, and for shared pointers that means sharing the service. A type without a
    // branch here would be ignored silently.
    template <typename T>
    void apply(T&& value) {
        using V = std::decay_t<T>;
        if constexpr (std::is_same_v<V, ExchangeClientFactory>) {
            exchangeClientFactory = std::forward<T>(value);
        } else if constexpr (std::is_same_v<V, std::shared_ptr<SecureStore>>) {
            secureStore = value;
        } else if constexpr (std::is_same_v<V, std::shared_ptr<SettingsStore>>) {
            settingsStore = value;
        } else if constexpr (std::is_same_v<V, std::shared_ptr<LimitEnginePort>>) {
            limitEnginePort = value;
        } else if constexpr (std::is_same_v<V, std::shared_ptr<AppendOnlyLog>>) {
            enforcementLog = value;
        } else if constexpr (std::is_same_v<V, RuntimeConfig>) {
            runtimeConfig = value;
        } else if constexpr (std::is_same_v<V, MinimizeToTrayHook>) {
            minimizeToTrayHook = value;
        } else if constexpr (std::is_same_v<V, AutostartHook>) {
            autostartHook = value;
        } else if constexpr (std::is_same_v<V, AppVersionSource>) {
            appVersion = value;
        } else if constexpr (std::is_same_v<V, UrlOpener>) {
            urlOpener = value;
        } else if constexpr (std::is_same_v<V, std::function<Timestamp()>>) {
            clock = value;
        } else if constexpr (std::is_same_v<V, RuntimeScheduler*>) {
            scheduler = value;
        }
    }
};

Providers::Providers(std::vector<ProviderOverride> overrides)
    : _values(std::make_unique<Values>()) {
    // Applied in list order, so of two overrides for the same service the later one wins. Nothing
    // is checked here: a missing service shows up only when it is first asked for.
    for (const ProviderOverride& o : overrides) {
        std::visit([this](const auto& value) { _values->apply(value); }, o.data().value);
    }
}

Providers::~Providers() {
    // State holders before the services they use.
    if (_accounts) {
        // The accounts are disposed of and destroyed while the settings they follow still exist.
        // The slots in _values outlive this whole body, so the services and the hooks reached
        // through `this` remain available throughout.
        _accounts->dispose();
    }
    _accounts.reset();
    _settings.reset();
    _selected.reset();
}

ExchangeClientFactory Providers::exchangeClientFactory() {
    const std::optional<ExchangeClientFactory>& factory = _values->exchangeClientFactory;
    // An override that holds an empty function counts as missing too; calling it later would throw
    // a far less helpful error.
    if (!factory || !*factory) {
        _missing(QStringLiteral("exchangeClientFactory"));
    }
    return *factory;
}

SecureStore& Providers::secureStore() {
    if (!_values->secureStore) {
        _missing(QStringLiteral("secureStore"));
    }
    return *_values->secureStore;
}

SettingsStore& Providers::settingsStore() {
    if (!_values->settingsStore) {
        _missing(QStringLiteral("settingsStore"));
    }
    return *_values->settingsStore;
}

LimitEnginePort& Providers::limitEnginePort() {
    if (!_values->limitEnginePort) {
        _missing(QStringLiteral("limitEnginePort"));
    }
    return *_values->limitEnginePort;
}

AppendOnlyLog& Providers::enforcementLog() {
    if (!_values->enforcementLog) {
        // Stored in the slot, so later calls return the same log. Without an override, enforcement
        // history is discarded and reads back empty.
        _values->enforcementLog = std::make_shared<DiscardingLog>();
    }
    return *_values->enforcementLog;
}

RuntimeConfig Providers::runtimeConfig() {
    return orDefault(_values->runtimeConfig, [] { return RuntimeConfig{}; });
}

MinimizeToTrayHook Providers::minimizeToTrayHook() {
    return orDefault(_values->minimizeToTrayHook, [] {
        return MinimizeToTrayHook([](bool) -> QCoro::Task<void> { co_return; });
    });
}

AutostartHook Providers::autostartHook() {
    // The default answers with the requested state, as if the system had complied.
    return orDefault(_values->autostartHook, [] {
        return AutostartHook([](bool requested) -> QCoro::Task<bool> { co_return requested; });
    });
}

AppVersionSource Providers::appVersion() {
    return orDefault(_values->appVersion, [] {
        return AppVersionSource(
            appVersionFrom([] { return QCoreApplication::applicationVersion(); }));
    });
}

UrlOpener Providers::urlOpener() {
    return orDefault(_values->urlOpener, [] {
        return UrlOpener([](QString url) -> QCoro::Task<void> {
            QDesktopServices::openUrl(QUrl(url));
            co_return;
        });
    });
}

// Builds the accounts once, on first request. A missing service throws before _accounts is set, so
// no half-built object is left behind and a later call starts again.
AccountsNotifier& Providers::accounts() {
    if (!_accounts) {
        AccountsNotifier::Dependencies deps;
        // The stores, the engine and the log are passed as plain pointers into the registry's
        // slots, which is why the destructor has to drop the accounts first.
        deps.settings = &settingsStore();
        deps.secure = &secureStore();
        deps.clientFactory = exchangeClientFactory();
        deps.engine = &limitEnginePort();
        deps.config = runtimeConfig();
        deps.enforcementLog = &enforcementLog();
        deps.clock = _values->clock;
        deps.scheduler = _values->scheduler;
        // Gives the hour in force now; settings() creates the settings if nobody has asked for
        // them yet. Later changes arrive through the connection below.
        deps.resetHourUtc = settings().settings().resetHourUtc;
        _accounts = std::make_unique<AccountsNotifier>(std::move(deps));
        // Using the accounts object as context makes Qt drop the connection when it is destroyed,
        // so the captured raw pointer is not used afterwards. Connecting before build() means an
        // hour changed during the build still gets through.
        QObject::connect(&settings(), &SettingsNotifier::settingsChanged, _accounts.get(),
                         [accounts = _accounts.get()](const SettingsView& value) {
                             accounts->setResetHour(value.resetHourUtc);
                         });
        // _accounts is already set, so a call back into accounts() during the build gets this
        // object instead of making a second one.
        _accounts->build();
    }
    return *_accounts;
}

// The same object as accounts(), seen through its command interface, so asking for commands also
// builds the accounts.
AccountCommands& Providers::accountCommands() {
    return accounts();
}

SettingsNotifier& Providers::settings() {
    if (!_settings) {
        SettingsNotifier::Dependencies deps;
        deps.store = &settingsStore();
        // The hooks are fetched when needed rather than now, and their defaults are made only
        // then. Both lambdas hold `this`, so the settings must not outlive the registry.
        deps.minimizeToTrayHook = [this] { return minimizeToTrayHook(); };
        deps.autostartHook = [this] { return autostartHook(); };
        _settings = std::make_unique<SettingsNotifier>(std::move(deps));
        _settings->build();
    }
    return *_settings;
}

SettingsCommands& Providers::settingsCommands() {
    return settings();
}

SelectedAccountIdNotifier& Providers::selectedAccountId() {
    // Needs no other service, so it can be requested even when nothing was overridden.
    if (!_selected) {
        _selected = std::make_unique<SelectedAccountIdNotifier>();
    }
    return *_selected;
}

}  // namespace kestrand
