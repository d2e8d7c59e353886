#include "ui/preview/preview_state.h"

#include <chrono>

namespace kestrand::ui {
namespace {

Decimal dec(const char* text) {
    return Decimal::fromString(text);
}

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
    o.type =
        o.triggerPrice ? OrderType::conditional : (o.price ? OrderType::limit : OrderType::market);
    return o;
}

EnforcementEvent event(int minutesAgo, const char* symbol, EnforcementKind kind, bool success,
                       const char* message) {
    return EnforcementEvent{PreviewState::previewNow() - std::chrono::minutes(minutesAgo),
                            QStringLiteral("card"),
                            QString::fromLatin1(symbol),
                            kind,
                            QString::fromUtf8(message),
                            success};
}

}  // namespace

QStringList PreviewState::screens() {
    return {QStringLiteral("empty"),
            QStringLiteral("accounts"),
            QStringLiteral("card_protecting"),
            QStringLiteral("card_events"),
            QStringLiteral("card_stale_error"),
            QStringLiteral("card_no_keys"),
            QStringLiteral("card_keys_open"),
            QStringLiteral("card_dirty"),
            QStringLiteral("card_cut_dialog"),
            QStringLiteral("card_keys_closed")};
}

QString PreviewState::scrollTargetOf(const QString& screen) {
    if (screen == u"card_events") {
        return QStringLiteral("orders");
    }
    if (screen == u"card_keys_open") {
        return QStringLiteral("keys");
    }
    if (screen == u"card_keys_closed") {
        return QStringLiteral("bottom");
    }
    return {};
}

Timestamp PreviewState::previewNow() {
    // 16.12.2026 14:30:00 UTC
    return Timestamp(std::chrono::seconds(1797431400));
}

PreviewState::PreviewState() : _frame([] { return QStringList{QStringLiteral("en")}; }) {
    _shell.setAddAccount([this](const QString& exchange, const QString& label) {
        _calls << exchange + u'/' + label;
    });
    AccountCardModel* card = _shell.card();
    card->setCommands(&_commands);
    card->setDrafts(&_drafts);
    card->setClock([] { return previewNow(); });
    _frame.applySettings(QStringLiteral("en"), QStringLiteral("light"));
}

void PreviewState::publish(const QList<AccountView>& accounts) {
    _published = accounts;
    _shell.setAccounts(accounts);
}

void PreviewState::showScreen(const QString& screen) {
    if (screen == u"empty") {
        publish({});
        return;
    }
    if (!screen.startsWith(u"card_")) {
        publish(sampleAccounts());
        return;
    }
    const QString scenario = screen.mid(5);
    AccountView account = cardAccount(scenario);
    _drafts.clearDraft(account.id);
    if (scenario == u"dirty" || scenario == u"cut_dialog") {
        RiskLimits draft = account.limits;
        draft.maxPositionValue = dec(scenario == u"dirty" ? "2500" : "800");
        _drafts.setDraft(account.id, draft);
    }
    QList<AccountView> accounts{account};
    accounts << sampleAccounts().mid(1);
    publish(accounts);
    if (scenario == u"keys_open") {
        _shell.card()->openKeys();
    } else if (scenario == u"cut_dialog") {
        _shell.card()->protection()->apply();
    }
}

QList<AccountView> PreviewState::sampleAccounts() {
    QList<AccountView> accounts;
    const auto add = [&](const char* id, const char* label, bool demo) {
        AccountView view;
        view.id = QString::fromLatin1(id);
        view.exchange = QStringLiteral("Bybit");
        view.label = QString::fromUtf8(label);
        view.isDemo = demo;
        accounts.push_back(view);
    };
    add("a1", "Bybit", false);
    add("a2", "Bybit 2", true);
    add("a3", "Swing trading — long-term account with a long name", false);
    return accounts;
}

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
    view.connection = ConnectionState::connected;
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
    view.openOrders = {
        order("o1", "BTCUSDT", "Buy", "0.01", dec("64250.5"), std::nullopt, false, "0.004"),
        order("o2", "ETHUSDT", "Sell", "0.25", dec("3100"), std::nullopt, true),
        order("o3", "SOLUSDT", "Buy", "1", std::nullopt, dec("150.2"), false),
        order("o4", "DOGEUSDT", "Buy", "1000", std::nullopt, std::nullopt, false),
    };
    view.events = {
        event(2, "XRPUSDT", EnforcementKind::positionReduced, true,
              "Позиция XRPUSDT сокращена на 83 (180.40 USDT): стоимость 1 180.40 USDT выше лимита "
              "1 000.00 USDT"),
        event(7, "BTCUSDT", EnforcementKind::orderShrunk, true,
              "Ордер BTCUSDT уменьшен с 0.01 до 0.0038: вход 642.51 USDT выше лимита 250.00 USDT"),
        event(9, "ETHUSDT", EnforcementKind::orderCancelled, true,
              "Ордер ETHUSDT отменён: вход 775.00 USDT выше лимита 250.00 USDT"),
        event(15, "SOLUSDT", EnforcementKind::positionReduced, false,
              "Не удалось сократить позицию SOLUSDT: insufficient balance"),
        event(21, "BTCUSDT", EnforcementKind::orderShrunk, false,
              "Не удалось уменьшить ордер BTCUSDT: order not exists or too late to replace"),
        event(26, "ETHUSDT", EnforcementKind::orderCancelled, false,
              "Не удалось отменить ордер ETHUSDT: timeout"),
        event(33, "DOGEUSDT", EnforcementKind::limitHitNoAction, true,
              "Лимит превышен, но действие невозможно: объём меньше минимального шага"),
        event(41, "BTCUSDT", EnforcementKind::outcomeUnknown, false,
              "Результат отмены ордера BTCUSDT неизвестен: ответ биржи потерян"),
        event(55, "XRPUSDT", EnforcementKind::entryFilledFirst, true,
              "Вход XRPUSDT исполнился раньше, чем его удалось перехватить"),
        event(70, "", EnforcementKind::accountChanged, true,
              "API keys now point to a different exchange account"),
        event(95, "", EnforcementKind::error, false, "Ошибка соединения: сеть недоступна"),
    };
    if (scenario == u"stale_error") {
        view.connection = ConnectionState::error;
        view.lastError = QStringLiteral("Ошибка соединения: биржа не ответила за 10 секунд");
        view.lastSyncAt = previewNow() - std::chrono::seconds(95);
    }
    return view;
}

}  // namespace kestrand::ui
