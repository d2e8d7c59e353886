#pragma once

// The composition root: every shared dependency and state holder of the program as a named
// entry with a default. The entry point builds one Providers with the list of replacements
// only the platform can supply; stores and the interface obtain everything from it. There
// is no global instance: tests build as many as they like.
//
// An entry whose default cannot work on its own ("exchangeClientFactory", "secureStore",
// "settingsStore", "limitEnginePort") throws MissingProviderError on first use: add its
// replacement to the list handed to the constructor (see ProviderOverride below).

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <vector>

#include <QCoroTask>
#include <QString>

#include "app_state/account_commands.h"
#include "app_state/settings_commands.h"
#include "domain/ports/append_only_log.h"
#include "domain/ports/exchange_client.h"
#include "domain/ports/secure_store.h"
#include "domain/ports/settings_store.h"
#include "runtime/accounts_notifier.h"
#include "runtime/limit_engine_port.h"
#include "runtime/runtime_config.h"
#include "runtime/runtime_scheduler.h"
#include "runtime/selected_account_id_notifier.h"
#include "runtime/settings_notifier.h"

namespace kestrand {

// The running version string, or none when the platform does not know it.
using AppVersionSource = std::function<QCoro::Task<std::optional<QString>>()>;
// Opens a URL with the system's default handler.
using UrlOpener = std::function<QCoro::Task<void>(QString url)>;

// A registry entry left at a default that cannot work: the wiring of the entry point is
// incomplete. what() is the entry's name + " не подставлен." and where to replace it.
class MissingProviderError : public std::logic_error {
public:
    explicit MissingProviderError(const QString& name);
    const QString& name() const { return _name; }

private:
    QString _name;
};

// Raises the wiring error for the entry `name`.
[[noreturn]] void _missing(const QString& name);

// The version this build was made as (the project version).
QString buildVersion();

// The default application-version entry over a platform query: an empty string or any
// failure gives none.
AppVersionSource appVersionFrom(std::function<QString()> platformVersion);

// One replacement of a registry entry. Services the platform owns are passed by reference
// (they must outlive the Providers) or as shared pointers.
class ProviderOverride {
public:
    static ProviderOverride exchangeClientFactory(ExchangeClientFactory factory);
    static ProviderOverride secureStore(std::shared_ptr<SecureStore> store);
    static ProviderOverride secureStore(SecureStore& store);
    static ProviderOverride settingsStore(std::shared_ptr<SettingsStore> store);
    static ProviderOverride settingsStore(SettingsStore& store);
    static ProviderOverride limitEnginePort(std::shared_ptr<LimitEnginePort> engine);
    static ProviderOverride limitEnginePort(LimitEnginePort& engine);
    static ProviderOverride enforcementLog(std::shared_ptr<AppendOnlyLog> log);
    static ProviderOverride enforcementLog(AppendOnlyLog& log);
    static ProviderOverride runtimeConfig(RuntimeConfig config);
    static ProviderOverride minimizeToTrayHook(MinimizeToTrayHook hook);
    static ProviderOverride autostartHook(AutostartHook hook);
    static ProviderOverride appVersion(AppVersionSource source);
    static ProviderOverride urlOpener(UrlOpener opener);
    // Test seams, not replaced by the program: the clock of streaks and account ids, and
    // the runtimes' timers.
    static ProviderOverride clock(std::function<Timestamp()> clock);
    static ProviderOverride runtimeScheduler(RuntimeScheduler& scheduler);

    struct Data;
    explicit ProviderOverride(std::shared_ptr<const Data> data) : _data(std::move(data)) {}
    const Data& data() const { return *_data; }

private:
    std::shared_ptr<const Data> _data;
};

class Providers {
public:
    // Later replacements of the same entry win.
    explicit Providers(std::vector<ProviderOverride> overrides = {});
    // Tears the state holders down (the accounts first), then releases the values.
    ~Providers();
    Providers(const Providers&) = delete;
    Providers& operator=(const Providers&) = delete;

    // Values: computed on first use, then shared. The four without a working default throw
    // MissingProviderError.
    ExchangeClientFactory exchangeClientFactory();
    SecureStore& secureStore();
    SettingsStore& settingsStore();
    LimitEnginePort& limitEnginePort();
    AppendOnlyLog& enforcementLog();          // default: a log that discards
    RuntimeConfig runtimeConfig();            // default: RuntimeConfig{}
    MinimizeToTrayHook minimizeToTrayHook();  // default: does nothing
    AutostartHook autostartHook();            // default: returns its argument
    AppVersionSource appVersion();            // default: QCoreApplication::applicationVersion()
    UrlOpener urlOpener();                    // default: QDesktopServices::openUrl

    // State holders: created and built on first use.
    AccountsNotifier& accounts();
    AccountCommands& accountCommands();
    SettingsNotifier& settings();
    SettingsCommands& settingsCommands();
    SelectedAccountIdNotifier& selectedAccountId();

    bool hasAccounts() const { return _accounts != nullptr; }

private:
    struct Values;
    std::unique_ptr<Values> _values;
    std::unique_ptr<AccountsNotifier> _accounts;
    std::unique_ptr<SettingsNotifier> _settings;
    std::unique_ptr<SelectedAccountIdNotifier> _selected;
};

// The exchange client factory of the program: "Bybit" (exactly) gives a new client; any
// other name throws std::invalid_argument "Биржа не поддерживается: " + the name.
// (Declared in composition/exchange_factory.h as createExchange.)

// The limit engine of the program: tolerance 0.005 behind its adapter.
std::unique_ptr<LimitEnginePort> createLimitEnginePort();

}  // namespace kestrand
