#include "ui/preview/preview_state.h"

namespace kestrand::ui {
namespace {

Decimal dec(const char* text) {
    return Decimal::fromString(text);
}

}  // namespace

QStringList PreviewState::screens() {
    return {QStringLiteral("empty"),         QStringLiteral("accounts"),
            QStringLiteral("menu"),          QStringLiteral("rename"),
            QStringLiteral("remove"),        QStringLiteral("update"),
            QStringLiteral("update_dialog"), QStringLiteral("unsupported"),
            QStringLiteral("settings"),      QStringLiteral("settings_unavailable")};
}

PreviewState::PreviewState()
    : _frame([this] { return _locales; }), _shell([this] { return _locales; }) {
    WorkspaceState& workspace = *_shell.workspace();
    _accounts.setPublish(
        [this](const QList<AccountView>& accounts) { _shell.setAccounts(accounts); });
    _settings.setPublish([this](const SettingsView& value) {
        _shell.settingsForm()->setSettings(value);
        const std::string_view mode = nameOf(value.themeMode);
        _frame.applySettings(value.locale,
                             QString::fromLatin1(mode.data(), static_cast<qsizetype>(mode.size())));
    });
    workspace.setAccountCommands(&_accounts);
    workspace.setUrlOpener([this](QString url) -> QCoro::Task<void> {
        _calls << QStringLiteral("open ") + url;
        co_return;
    });
    _shell.settingsForm()->setCommands(&_settings);
    _shell.setAddAccount([this](const QString& exchange, const QString& label) {
        _calls << exchange + u'/' + label;
        _accounts.addAccount(exchange, label);
    });
    _settings.setValue(
        SettingsView{.locale = QStringLiteral("en"), .themeMode = AppThemeMode::light});
}

void PreviewState::setLanguage(const QString& code) {
    _settings.setValue(_settings.value().copyWith({.locale = code}));
}

void PreviewState::setPreferredLocales(const QStringList& locales) {
    _locales = locales;
    // As a change of the system's languages would: re-resolve and re-read.
    const SettingsView value = _settings.value();
    _frame.applySettings(value.locale, _frame.themeMode());
    _shell.settingsForm()->systemLanguagesChanged();
}

void PreviewState::setThemeMode(const QString& mode) {
    _settings.setValue(
        _settings.value().copyWith({.themeMode = appThemeModeByName(mode.toStdString())}));
}

void PreviewState::showScreen(const QString& screen) {
    WorkspaceState& workspace = *_shell.workspace();
    workspace.dismissPopups();
    const bool withAccounts = screen != u"empty";
    _accounts.setAccounts(withAccounts ? sampleAccounts() : QList<AccountView>{});
    workspace.setUpdateStatus(screen == u"update" || screen == u"update_dialog"
                                  ? sampleUpdate(false)
                              : screen == u"unsupported" ? sampleUpdate(true)
                                                         : UpdateStatus{});
    workspace.select(withAccounts ? QStringLiteral("a1") : QString());
    const bool settings = screen.startsWith(u"settings");
    if ((workspace.section() == u"settings") != settings) {
        workspace.toggleSection(QStringLiteral("settings"));
    }
    SettingsView value = _settings.value();
    value.autostartAvailable = screen != u"settings_unavailable";
    value.autostart = screen == u"settings_unavailable";
    value.minimizeToTray = true;
    value.notifications = true;
    _settings.setValue(value);
    if (screen == u"menu") {
        workspace.requestAccountMenu(QStringLiteral("a1"));
    } else if (screen == u"rename") {
        workspace.requestRename(QStringLiteral("a3"));
    } else if (screen == u"remove") {
        workspace.requestRemove(QStringLiteral("a3"));
    } else if (screen == u"update_dialog") {
        workspace.requestUpdatePage();
    }
}

QList<AccountView> PreviewState::sampleAccounts() {
    QList<AccountView> accounts;
    const auto add = [&](const char* id, const char* label, bool demo) -> AccountView& {
        AccountView view;
        view.id = QString::fromLatin1(id);
        view.exchange = QStringLiteral("Bybit");
        view.label = QString::fromUtf8(label);
        view.isDemo = demo;
        view.hasCredentials = true;
        view.connection = ConnectionState::connected;
        view.limits.maxPositionValue = dec("5000");
        view.limits.maxEntryValue = dec("1000");
        accounts.push_back(view);
        return accounts.back();
    };
    const auto streak = [](StreakTone tone, int days, int best, const char* message) {
        return StreakBanner{tone, days, best, message};
    };
    AccountView& main = add("a1", "Bybit", false);
    main.equity = dec("12345.6");
    main.streak = streak(StreakTone::steady, 12, 12, "stdHolding");
    Position btc;
    btc.symbol = "BTCUSDT";
    Position eth;
    eth.symbol = "ETHUSDT";
    main.positions = {btc, eth};

    AccountView& connecting = add("a2", "Bybit 2", true);
    connecting.connection = ConnectionState::connecting;
    connecting.equity = dec("1000");
    connecting.streak = streak(StreakTone::milestone, 7, 7, "msWeek");

    AccountView& failing = add("a3", "Swing trading — long-term account with a long name", false);
    failing.connection = ConnectionState::error;
    failing.lastError = QStringLiteral("Неверный API-ключ");
    failing.streak = streak(StreakTone::broken, 0, 21, "tipStepAway");

    AccountView& noKeys = add("a4", "bybit demo", true);
    noKeys.hasCredentials = false;
    noKeys.connection = ConnectionState::disconnected;

    AccountView& switchedOff = add("a5", "Scalp", false);
    switchedOff.limits.enabled = false;
    switchedOff.equity = dec("250");
    switchedOff.streak = streak(StreakTone::paused, 3, 9, "");

    AccountView& noLimits = add("a6", "X", true);
    noLimits.limits.maxPositionValue.reset();
    noLimits.limits.maxEntryValue.reset();
    noLimits.equity = dec("987654321.05");
    return accounts;
}

UpdateStatus PreviewState::sampleUpdate(bool unsupported) {
    AppUpdateInfo info{
        QStringLiteral("1.4.2"), QStringLiteral("https://example.invalid/kestrand/download"),
        unsupported ? QStringLiteral("0.2.0") : QString(),
        QStringLiteral(
            "Faster reconnects after sleep.\nThe event list keeps its scroll position.")};
    return UpdateStatus{info, QStringLiteral("0.1.0")};
}

}  // namespace kestrand::ui
