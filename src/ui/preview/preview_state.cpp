/*
 * Joins the shell and frame models to command objects held in memory and moves them from screen to
 * screen. A new account list or settings value goes into a command object, whose publish callback
 * passes it on to the models. showScreen() uses the same route to turn a screen name into accounts
 * and settings, then selects an account and asks for popups last. The static builders supply the
 * data: times are offsets from previewNow() and amounts are written by hand, so nothing depends on
 * the real clock or an exchange.
 */
#include "ui/preview/preview_state.h"

#include <chrono>

namespace kestrand::ui {
namespace {

// Amounts come in as text, so a value such as "0.015" never passes through a binary floating-point
// literal.
Decimal dec(const char* text) {
    return Decimal::fromString(text);
}

// The mark price is derived as notional / size: 962.25 / 0.015 gives 64150 for BTCUSDT. The size
// must therefore not be zero. The profit or loss is taken as given and is not worked out from the
// prices.
Position position(const char* symbol, PositionSide side, const char* size, const char* notional,
                  const char* leverage, const char* pnl, int idx = 0) {
    Position p;
    p.symbol = symbol;
    p.side = side;
    p.size = dec(size);
    p.notional = dec(notional);
    p.markPrice = Decimal::fromString(notional) / Decimal::fromString(size);
    p.avgPrice = p.markPrice;
    p.leverage = dec(leverage);
    p.unrealisedPnl = dec(pnl);
    p.positionIdx = idx;
    return p;
}

OpenOrder order(const char* id, const char* symbol, const char* side, const char* qty,
                std::optional<Decimal> price, std::optional<Decimal> trigger, bool reduceOnly,
                const char* filled = "0") {
    OpenOrder o;
    o.orderId = id;
    o.symbol = symbol;
    o.side = side;
    o.qty = dec(qty);
    o.filled = dec(filled);
    o.price = std::move(price);
    o.triggerPrice = std::move(trigger);
    o.reduceOnly = reduceOnly;
    // Looks at the members because the parameters were moved from above. A trigger wins over a
    // price, so an order with both would be conditional; one with neither is a market order.
    o.type =
        o.triggerPrice ? OrderType::conditional : (o.price ? OrderType::limit : OrderType::market);
    return o;
}

// `message` and `explanation` as the engine and the runtime write them.
EnforcementEvent event(int minutesAgo, const char* symbol, EnforcementKind kind, bool success,
                       const char* message, Explanation explanation = {}) {
    // A smaller minutesAgo means a newer event. The message is decoded as UTF-8 because the
    // samples contain Cyrillic and long dashes; the symbols are plain ASCII.
    return EnforcementEvent{PreviewState::previewNow() - std::chrono::minutes(minutesAgo),
                            QStringLiteral("card"),
                            QString::fromLatin1(symbol),
                            kind,
                            QString::fromUtf8(message),
                            success,
                            std::move(explanation)};
}

}  // namespace

// The prefix "card_" is significant: showScreen() sends such names to its card branch and uses the
// rest as the scenario for cardAccount(). "accounts" is matched nowhere by name; it is what the
// other branch shows when no special case applies.
QStringList PreviewState::screens() {
    return {QStringLiteral("empty"),
            QStringLiteral("accounts"),
            QStringLiteral("menu"),
            QStringLiteral("rename"),
            QStringLiteral("remove"),
            QStringLiteral("update"),
            QStringLiteral("update_dialog"),
            QStringLiteral("unsupported"),
            QStringLiteral("settings"),
            QStringLiteral("settings_unavailable"),
            QStringLiteral("card_protecting"),
            QStringLiteral("card_events"),
            QStringLiteral("card_stale_error"),
            QStringLiteral("card_no_keys"),
            QStringLiteral("card_keys_open"),
            QStringLiteral("card_keys_stored"),
            QStringLiteral("card_dirty"),
            QStringLiteral("card_cut_dialog"),
            QStringLiteral("card_keys_closed"),
            QStringLiteral("card_pending")};
}

QString PreviewState::scrollTargetOf(const QString& screen) {
    if (screen == u"card_events") {
        return QStringLiteral("orders");
    }
    if (screen == u"card_keys_open" || screen == u"card_keys_stored") {
        return QStringLiteral("keys");
    }
    if (screen == u"card_keys_closed") {
        return QStringLiteral("bottom");
    }
    // Any other name, an unknown one included, has no target of its own.
    return {};
}

Timestamp PreviewState::previewNow() {
    // 16.12.2026 14:30:00 UTC
    return Timestamp(std::chrono::seconds(1797431400));
}

// Both models get a function that reads _locales when called, so a later setPreferredLocales()
// reaches them without new wiring. The callbacks capture this and the models are given addresses
// of members, so the object has to stay where it was constructed.
PreviewState::PreviewState()
    : _frame([this] { return _locales; }), _shell([this] { return _locales; }) {
    WorkspaceState& workspace = *_shell.workspace();
    _accounts.setPublish(
        [this](const QList<AccountView>& accounts) { _shell.setAccounts(accounts); });
    // One settings value feeds two models: the form takes all of it, the frame only the locale and
    // the name of the theme mode.
    _settings.setPublish([this](const SettingsView& value) {
        _shell.settingsForm()->setSettings(value);
        // A string_view need not end in a null character, so its length is passed along with the
        // pointer.
        const std::string_view mode = nameOf(value.themeMode);
        _frame.applySettings(value.locale,
                             QString::fromLatin1(mode.data(), static_cast<qsizetype>(mode.size())));
    });
    workspace.setAccountCommands(&_accounts);
    // Records the address in place of opening it, so recordedCalls() holds "open ..." entries
    // beside the "exchange/label" ones. The URL is taken by value, which lets the coroutine own
    // its copy.
    workspace.setUrlOpener([this](QString url) -> QCoro::Task<void> {
        _calls << QStringLiteral("open ") + url;
        co_return;
    });
    _shell.settingsForm()->setCommands(&_settings);
    _shell.card()->setCommands(&_cardCommands);
    // The card has to use the same time base as the sample data. A lastSyncAt of previewNow()
    // minus 2 seconds then stays two seconds old however long the screen is up.
    _shell.card()->setClock([] { return previewNow(); });
    // A delay is chosen, and a shorter one waits for it.
    _shell.settingsForm()->setChangeSchedule(
        ChangeDelay::fifteenMinutes,
        PendingChange{std::string(), ChangeField::delay, "5m", previewNow(),
                      previewNow() + std::chrono::minutes(15)},
        previewNow());
    // The request is noted here as the shell made it and then run against the list in memory. The
    // returned task is dropped, since a QCoro coroutine starts running at the call and need not be
    // awaited for that.
    _shell.setAddAccount([this](const QString& exchange, const QString& label) {
        _calls << exchange + u'/' + label;
        _accounts.addAccount(exchange, label);
    });
    // Comes last, when the publish callback and the form's commands are in place, so the first
    // value can reach both models.
    _settings.setValue(
        SettingsView{.locale = QStringLiteral("en"), .themeMode = AppThemeMode::light});
}

// Changes the locale alone and goes through _settings, so the form and the frame hear of it
// together and the theme stays as it was.
void PreviewState::setLanguage(const QString& code) {
    _settings.setValue(_settings.value().copyWith({.locale = code}));
}

// The list must be replaced before the two calls below, because the models read it through the
// functions given in the constructor. The settings value itself does not change here, so the frame
// and the form are told directly, the frame with its present theme mode.
void PreviewState::setPreferredLocales(const QStringList& locales) {
    _locales = locales;
    // As a change of the system's languages would: re-resolve and re-read.
    const SettingsView value = _settings.value();
    _frame.applySettings(value.locale, _frame.themeMode());
    _shell.settingsForm()->systemLanguagesChanged();
}

// The name becomes an enum value for the settings; the publish callback turns it back into a name
// for the frame.
void PreviewState::setThemeMode(const QString& mode) {
    _settings.setValue(
        _settings.value().copyWith({.themeMode = appThemeModeByName(mode.toStdString())}));
}

// May be called again and again on one object, so it also undoes state that an earlier screen left
// behind. The order matters: data first, then the selection, then whatever opens on top of it.
void PreviewState::showScreen(const QString& screen) {
    WorkspaceState& workspace = *_shell.workspace();
    workspace.dismissPopups();
    if (screen.startsWith(u"card_")) {
        // Drops the five characters of "card_": "card_cut_dialog" becomes "cut_dialog".
        // cardAccount() puts the prefix back when it forms the account id.
        const QString scenario = screen.mid(5);
        const AccountView account = cardAccount(scenario);
        workspace.setUpdateStatus(UpdateStatus{});
        // toggleSection() flips the section, so it may be called only while the settings are open;
        // otherwise it would open them.
        if (workspace.section() == u"settings") {
            workspace.toggleSection(QStringLiteral("settings"));
        }
        // A scenario has the same account id each time it is shown, so a draft from an earlier
        // showing would come back without this.
        workspace.clearDraft(account.id);
        if (scenario == u"dirty" || scenario == u"cut_dialog") {
            RiskLimits draft = account.limits;
            // The account's own limit is 1000. "dirty" raises it to 2500, while "cut_dialog"
            // lowers it to 800, which puts the BTCUSDT position of 962.25 over the limit along
            // with XRPUSDT at 1180.4.
            draft.maxPositionValue = dec(scenario == u"dirty" ? "2500" : "800");
            workspace.setDraft(account.id, draft);
        }
        QList<AccountView> accounts{account};
        // Skips a1, whose place the card account takes: the list becomes the card account followed
        // by a2 to a6, still six entries.
        accounts << sampleAccounts().mid(1);
        _accounts.setAccounts(accounts);
        workspace.select(account.id);
        // Both steps act on the card of the selected account, so they follow select(). openKeys()
        // serves two screens because the data differs: "keys_open" has no credentials,
        // "keys_stored" has them.
        if (scenario == u"keys_open" || scenario == u"keys_stored") {
            _shell.card()->openKeys();
        } else if (scenario == u"cut_dialog") {
            _shell.card()->protection()->apply();
        }
        // Card screens end here and leave the settings value as an earlier screen or the
        // constructor set it.
        return;
    }
    const bool withAccounts = screen != u"empty";
    _accounts.setAccounts(withAccounts ? sampleAccounts() : QList<AccountView>{});
    // Screens without an update get an empty status, which clears one left by an earlier screen.
    workspace.setUpdateStatus(screen == u"update" || screen == u"update_dialog"
                                  ? sampleUpdate(false)
                              : screen == u"unsupported" ? sampleUpdate(true)
                                                         : UpdateStatus{});
    workspace.select(withAccounts ? QStringLiteral("a1") : QString());
    const bool settings = screen.startsWith(u"settings");
    // Toggles only when the open section and the wanted one disagree. Going from "settings" to
    // "settings_unavailable" toggles nothing, since both names start with "settings".
    if ((workspace.section() == u"settings") != settings) {
        workspace.toggleSection(QStringLiteral("settings"));
    }
    // Starts from the current value, so a language or theme chosen through setLanguage() or
    // setThemeMode() survives the change of screen.
    SettingsView value = _settings.value();
    value.autostartAvailable = screen != u"settings_unavailable";
    value.autostart = screen == u"settings_unavailable";
    value.minimizeToTray = true;
    value.notifications = true;
    _settings.setValue(value);
    if (screen == u"menu") {
        workspace.requestAccountMenu(QStringLiteral("a1"));
    } else if (screen == u"rename") {
        // a3 has the long label, so the rename and remove screens show how it fits.
        workspace.requestRename(QStringLiteral("a3"));
    } else if (screen == u"remove") {
        workspace.requestRemove(QStringLiteral("a3"));
    } else if (screen == u"update_dialog") {
        workspace.requestUpdatePage();
    }
}

// The add helper gives each account the common case: connected, with credentials and limits of
// 5000 and 1000. The lines after each call change only what sets that account apart.
QList<AccountView> PreviewState::sampleAccounts() {
    QList<AccountView> accounts;
    // The returned reference points into the list and may dangle once the next account is
    // appended. Finish one account before adding another.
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
    // In these samples the current days never exceed the best run: 12 of 12, 7 of 7, 0 of 21 and 3
    // of 9.
    const auto streak = [](StreakTone tone, int days, int best, const char* message) {
        return StreakBanner{tone, days, best, message};
    };
    AccountView& main = add("a1", "Bybit", false);
    main.equity = dec("12345.6");
    main.streak = streak(StreakTone::steady, 12, 12, "stdHolding");
    // Only the symbols are filled in here; cardAccount() has positions with full figures.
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

    // Limits without a value are not limits of zero, so this account covers the case where neither
    // is set. The equity is large to show a wide number.
    AccountView& noLimits = add("a6", "X", true);
    noLimits.limits.maxPositionValue.reset();
    noLimits.limits.maxEntryValue.reset();
    noLimits.equity = dec("987654321.05");
    return accounts;
}

// With `unsupported` the info also carries 0.2.0, which is above the 0.1.0 given to the status
// below; without it that field stays empty. Both variants announce 1.4.2.
UpdateStatus PreviewState::sampleUpdate(bool unsupported) {
    AppUpdateInfo info{
        QStringLiteral("1.4.2"), QStringLiteral("https://example.invalid/kestrand/download"),
        unsupported ? QStringLiteral("0.2.0") : QString(),
        QStringLiteral(
            "Faster reconnects after sleep.\nThe event list keeps its scroll position.")};
    return UpdateStatus{info, QStringLiteral("0.1.0")};
}

// Builds one common account and lets a few scenarios depart from it. "no_keys" and "keys_open"
// return early with no limits, positions or events; "pending" and "stale_error" add to the full
// account at the end. Every other name gets the common data and differs only in its id.
AccountView PreviewState::cardAccount(const QString& scenario) {
    AccountView view;
    view.id = QStringLiteral("card_") + scenario;
    view.exchange = QStringLiteral("Bybit");
    view.label = QStringLiteral("Bybit");
    view.isDemo = true;
    if (scenario == u"no_keys" || scenario == u"keys_open") {
        view.hasCredentials = false;
        view.pausedBy = AccountPauseReason::noCredentials;
        return view;
    }
    view.hasCredentials = true;
    view.apiKeyTail = QStringLiteral("3m8Q");
    view.connection = ConnectionState::connected;
    // The positions below are chosen around this limit: BTCUSDT at 962.25 stays just under 1000,
    // while XRPUSDT at 1180.4 is over it by the 180.40 that the first event reports.
    view.limits.maxPositionValue = dec("1000");
    view.limits.maxEntryValue = dec("250");
    view.equity = dec("5230.18");
    view.lastSyncAt = previewNow() - std::chrono::seconds(2);
    view.positions = {
        position("BTCUSDT", PositionSide::long_, "0.015", "962.25", "10", "12.4"),
        position("ETHUSDT", PositionSide::short_, "0.25", "752.1", "5", "-8.35"),
        position("XRPUSDT", PositionSide::long_, "520", "1180.4", "20", "-31.07"),
        position("SOLUSDT", PositionSide::long_, "3", "420", "3", "0"),
    };
    // One order for each outcome of order(): o1 and o2 are limit orders, o3 is conditional and o4
    // a market order. o1 is partly filled, and its 0.01 at 64250.5 is the 642.51 quoted in the
    // events.
    view.openOrders = {
        order("o1", "BTCUSDT", "Buy", "0.01", dec("64250.5"), std::nullopt, false, "0.004"),
        order("o2", "ETHUSDT", "Sell", "0.25", dec("3100"), std::nullopt, true),
        order("o3", "SOLUSDT", "Buy", "1", std::nullopt, dec("150.2"), false),
        order("o4", "DOGEUSDT", "Buy", "1000", std::nullopt, std::nullopt, false),
    };
    // Newest first, from 2 to 95 minutes ago. Where an explanation is given, it repeats the
    // message as steps with named values, usually cause, action and then outcome, so both must be
    // edited together. Nothing is computed from view.limits. The shrunk BTCUSDT order shows the
    // arithmetic: 0.004 at 64250.5 would be 257.00, over the entry limit of 250, so 0.003 is kept,
    // worth 192.75.
    view.events = {
        event(2, "XRPUSDT", EnforcementKind::positionReduced, true,
              "Позиция XRPUSDT 1 180.40 $ больше лимита объёма 1 000.00 $ — сокращаю на 180.40 $ "
              "(83 XRP)",
              {{"positionOverLimit",
                {{"symbol", "XRPUSDT"}, {"value", "1180.40"}, {"limit", "1000.00"}}},
               {"reducePosition", {{"asset", "XRP"}, {"value", "180.40"}, {"qty", "83"}}}}),
        event(
            7, "BTCUSDT", EnforcementKind::orderShrunk, true,
            "Ордер BTCUSDT на 642.51 $ больше лимита входа 250.00 $ — уменьшаю ордер до 192.75 $ "
            "(0.003 BTC вместо 0.01 BTC)",
            {{"orderOverEntry", {{"symbol", "BTCUSDT"}, {"value", "642.51"}, {"limit", "250.00"}}},
             {"shrinkOrder",
              {{"asset", "BTC"}, {"value", "192.75"}, {"newQty", "0.003"}, {"qty", "0.01"}}}}),
        event(
            9, "ETHUSDT", EnforcementKind::orderCancelled, true,
            "Ордер ETHUSDT на 775.00 $ больше лимита входа 250.00 $ — снимаю ордер (0.25 ETH)",
            {{"orderOverEntry", {{"symbol", "ETHUSDT"}, {"value", "775.00"}, {"limit", "250.00"}}},
             {"cancelOrder", {{"asset", "ETH"}, {"open", "0.25"}}}}),
        event(15, "SOLUSDT", EnforcementKind::positionReduced, false,
              "Вход по SOLUSDT 1 502.00 $ больше лимита входа 1 000.00 $ — рыночный ордер "
              "перехватить не успели, сокращаю на 502.00 $ (3.34 SOL) — не удалось: insufficient "
              "balance",
              {{"entryOverLimit",
                {{"symbol", "SOLUSDT"}, {"value", "1502.00"}, {"limit", "1000.00"}}},
               {"reducePosition", {{"asset", "SOL"}, {"value", "502.00"}, {"qty", "3.34"}}},
               {"outcomeFailed", {{"reason", "insufficient balance"}}}}),
        event(21, "BTCUSDT", EnforcementKind::orderShrunk, false,
              "Ордер BTCUSDT на 1 285.01 $ поднимет позицию до 10 640.20 $ при лимите объёма "
              "10 000.00 $ — уменьшаю ордер до 642.50 $ (0.01 BTC вместо 0.02 BTC) — не удалось: "
              "order not exists or too late to replace",
              {{"orderRaisesPosition",
                {{"symbol", "BTCUSDT"},
                 {"value", "1285.01"},
                 {"resulting", "10640.20"},
                 {"limit", "10000.00"}}},
               {"shrinkOrder",
                {{"asset", "BTC"}, {"value", "642.50"}, {"newQty", "0.01"}, {"qty", "0.02"}}},
               {"outcomeFailed", {{"reason", "order not exists or too late to replace"}}}}),
        event(
            26, "ETHUSDT", EnforcementKind::orderCancelled, false,
            "Ордер ETHUSDT на 3 100.00 $ больше лимита входа 250.00 $ — уже исполнено 0.4 ETH, "
            "уменьшить нельзя, снимаю неисполненный остаток (0.6 ETH) — не удалось: timeout",
            {{"orderOverEntry", {{"symbol", "ETHUSDT"}, {"value", "3100.00"}, {"limit", "250.00"}}},
             {"cancelUnfilledRest", {{"asset", "ETH"}, {"filled", "0.4"}, {"open", "0.6"}}},
             {"outcomeFailed", {{"reason", "timeout"}}}}),
        event(
            33, "DOGEUSDT", EnforcementKind::limitHitNoAction, true,
            "Позиция DOGEUSDT 1 040.00 $ больше лимита объёма 1 000.00 $ (вход тоже больше лимита "
            "входа 250.00 $) — сокращаю на 250.00 $ (1000 DOGE, минимальный лот)",
            {{"positionOverLimitEntryToo",
              {{"symbol", "DOGEUSDT"},
               {"value", "1040.00"},
               {"limit", "1000.00"},
               {"entryLimit", "250.00"}}},
             {"reducePositionMinLot", {{"asset", "DOGE"}, {"value", "250.00"}, {"qty", "1000"}}}}),
        event(
            41, "BTCUSDT", EnforcementKind::outcomeUnknown, false,
            "Ордер BTCUSDT на 642.51 $ больше лимита входа 250.00 $ — снимаю ордер (0.01 BTC) — "
            "связь потеряна, результат неизвестен, проверяю: timeout",
            {{"orderOverEntry", {{"symbol", "BTCUSDT"}, {"value", "642.51"}, {"limit", "250.00"}}},
             {"cancelOrder", {{"asset", "BTC"}, {"open", "0.01"}}},
             {"outcomeUnknown", {{"reason", "timeout"}}}}),
        event(
            55, "XRPUSDT", EnforcementKind::entryFilledFirst, true,
            "Ордер XRPUSDT на 590.00 $ больше лимита входа 250.00 $ — снимаю ордер (1000 XRP) — "
            "ордер уже исполнился, дальше работает лимит позиции",
            {{"orderOverEntry", {{"symbol", "XRPUSDT"}, {"value", "590.00"}, {"limit", "250.00"}}},
             {"cancelOrder", {{"asset", "XRP"}, {"open", "1000"}}},
             {"outcomeFilledFirst", {}}}),
        event(70, "", EnforcementKind::accountChanged, true,
              "API keys now point to a different account — previous history, P&L and snapshots "
              "were cleared"),
        event(95, "", EnforcementKind::error, false, "Подключение не удалось: network unreachable",
              {{"connectFailed", {{"error", "network unreachable"}}}}),
    };
    if (scenario == u"pending") {
        // A raise of the position ceiling and switching protection off, both waiting.
        view.pendingChanges = {
            PendingChange{view.id.toStdString(), ChangeField::maxPositionValue, "2500",
                          previewNow() - std::chrono::seconds(28),
                          previewNow() + std::chrono::seconds(14 * 60 + 32)},
            PendingChange{view.id.toStdString(), ChangeField::protection, "off", previewNow(),
                          previewNow() + std::chrono::minutes(15)},
        };
    }
    // Positions, orders and equity from above stay in place, so the card shows older data next to
    // an error.
    if (scenario == u"stale_error") {
        view.connection = ConnectionState::error;
        // As the runtime does it: the error is journalled and shown as the account's error.
        view.events.prepend(
            event(2, "", EnforcementKind::error, false,
                  "Подключение не удалось: request timed out after 10 s",
                  {{"connectFailed", {{"error", "request timed out after 10 s"}}}}));
        // Relies on the prepend above: the front event is the connection error, and its text is
        // reused so that the two cannot differ.
        view.lastError = view.events.front().message;
        view.lastSyncAt = previewNow() - std::chrono::seconds(95);
    }
    return view;
}

}  // namespace kestrand::ui
