// Qt Quick tests of the account card: the QML files under quick/ drive the real card over
// the preview state, whose commands only record what they were asked.

#include <QQmlContext>
#include <QQmlEngine>
#include <QtQuickTest>

#include "ui/preview/preview_state.h"
#include "ui/root/interface_root.h"

namespace kestrand::ui {

// What the QML tests use to put an account in front of the card and to see the commands.
class CardBench : public QObject {
    Q_OBJECT
    Q_PROPERTY(kestrand::ui::AccountCardModel* card READ card CONSTANT)
public:
    AccountCardModel* card() { return _state.shell().card(); }

    // Shows a new account (a new id each time, so the card starts over) in a scenario:
    // "empty_limits", "positions", "orders", "no_keys", "protecting" or "connecting".
    Q_INVOKABLE void show(const QString& scenario) {
        AccountView a = PreviewState::cardAccount(QStringLiteral("protecting"));
        a.id = QStringLiteral("t") + QString::number(++_shown);
        a.events.clear();
        a.openOrders.clear();
        a.positions.clear();
        const auto dec = [](const char* text) { return Decimal::fromString(text); };
        const auto pos = [&](const char* symbol, const char* notional) {
            Position p;
            p.symbol = symbol;
            p.size = dec("1");
            p.notional = dec(notional);
            p.markPrice = dec(notional);
            return p;
        };
        if (scenario == u"empty_limits") {
            a.limits = RiskLimits{};
        } else if (scenario == u"positions") {
            a.limits = RiskLimits{};
            a.limits.maxPositionValue = dec("5000");
            a.positions = {pos("BTCUSDT", "1500"), pos("ETHUSDT", "800")};
        } else if (scenario == u"orders") {
            a.limits = RiskLimits{};
            a.limits.maxEntryValue = dec("5000");
            OpenOrder o;
            o.orderId = "o1";
            o.symbol = "BTCUSDT";
            o.side = "Buy";
            o.qty = dec("1");
            o.price = dec("900");
            a.openOrders = {o};
        } else if (scenario == u"no_keys") {
            a = PreviewState::cardAccount(QStringLiteral("no_keys"));
            a.id = QStringLiteral("t") + QString::number(_shown);
        } else if (scenario == u"connecting") {
            a.connection = ConnectionState::connecting;
        }
        _state.commands().clearCalls();
        card()->setSelectedId(a.id);
        _state.publish({a});
    }
    // The store publishes new ceilings for the shown account ("" for none).
    Q_INVOKABLE void publishLimits(const QString& position, const QString& entry) {
        AccountView a = _current();
        a.limits.maxPositionValue =
            position.isEmpty() ? std::nullopt : Decimal::parse(position.toStdString());
        a.limits.maxEntryValue =
            entry.isEmpty() ? std::nullopt : Decimal::parse(entry.toStdString());
        _state.publish({a});
    }
    Q_INVOKABLE void publishConnected() {
        AccountView a = _current();
        a.connection = ConnectionState::connected;
        _state.publish({a});
    }
    Q_INVOKABLE QStringList calls() { return _state.commands().calls(); }
    Q_INVOKABLE void hold(bool on) { _state.commands().setHold(on); }
    Q_INVOKABLE void release() { _state.commands().release(); }

private:
    AccountView _current() const { return _state.published().value(0); }

    PreviewState _state;
    int _shown = 0;
};

class Setup : public QObject {
    Q_OBJECT
public Q_SLOTS:
    void applicationAvailable() { prepareInterface(); }
    void qmlEngineAvailable(QQmlEngine* engine) {
        prepareEngine(*engine);
        engine->rootContext()->setContextProperty(QStringLiteral("bench"), &_bench);
    }

private:
    CardBench _bench;
};

}  // namespace kestrand::ui

QUICK_TEST_MAIN_WITH_SETUP(account_card, kestrand::ui::Setup)

#include "account_card_quick_test.moc"
