// Qt Quick Test of the workspace screens over the made-up application state: every test
// builds AppShell over `harness.shell` and reads back what the commands were asked.

#include <QtQuickTest/quicktest.h>
#include <QQmlContext>
#include <QQmlEngine>

#include "ui/preview/preview_state.h"
#include "ui/root/interface_root.h"

namespace kestrand::ui {

class Harness : public QObject {
    Q_OBJECT
    Q_PROPERTY(QObject* shell READ shell CONSTANT)
    // Read afresh on every access (tryCompare polls them).
    Q_PROPERTY(QStringList accountCalls READ accountCalls)
    Q_PROPERTY(QStringList settingsCalls READ settingsCalls)
    Q_PROPERTY(QStringList openedUrls READ openedUrls)
    Q_PROPERTY(QStringList cardCalls READ cardCalls)

public:
    QObject* shell() { return &_state.shell(); }

    // A screen of the preview state (see PreviewState::screens), with no calls recorded.
    Q_INVOKABLE void reset(const QString& screen) {
        _state.setLanguage(QStringLiteral("en"));
        _state.setThemeMode(QStringLiteral("light"));
        _state.setPreferredLocales({QStringLiteral("de-DE"), QStringLiteral("en-US")});
        _state.showScreen(screen);
        _state.workspace().dismissPopups();
        _state.accounts().clearCalls();
        _state.settings().clearCalls();
        _state.commands().clearCalls();
        _opened = _state.recordedCalls().size();
    }
    // Accounts with these labels (ids a1, a2, ...), idle without keys.
    Q_INVOKABLE void setLabels(const QStringList& labels) {
        QList<AccountView> accounts;
        for (const QString& label : labels) {
            AccountView view;
            view.id = QStringLiteral("a%1").arg(accounts.size() + 1);
            view.exchange = QStringLiteral("Bybit");
            view.label = label;
            accounts << view;
        }
        _state.accounts().setAccounts(accounts);
        _state.workspace().select(QStringLiteral("a1"));
    }
    // Accounts in these states ("protecting", "error", "idle": no keys, "connecting").
    Q_INVOKABLE void setStates(const QStringList& states) {
        QList<AccountView> accounts;
        for (const QString& state : states) {
            AccountView view;
            view.id = QStringLiteral("s%1").arg(accounts.size() + 1);
            view.label = state;
            view.hasCredentials = state != u"idle";
            view.limits.maxPositionValue = Decimal::fromString("100");
            view.connection = state == u"protecting"   ? ConnectionState::connected
                              : state == u"error"      ? ConnectionState::error
                              : state == u"connecting" ? ConnectionState::connecting
                                                       : ConnectionState::disconnected;
            accounts << view;
        }
        _state.accounts().setAccounts(accounts);
    }
    // An available update with these notes, over accounts without positions.
    Q_INVOKABLE void setQuietUpdate(const QString& notes) {
        setLabels({QStringLiteral("Bybit")});
        UpdateStatus status = PreviewState::sampleUpdate(false);
        status.update->notes = notes;
        _state.workspace().setUpdateStatus(status);
    }
    // What the exchange reports once keys work: the account connected, with one BTCUSDT
    // position of this value.
    Q_INVOKABLE void connectWithPosition(const QString& accountId, const QString& notional) {
        QList<AccountView> accounts = _state.accounts().accounts();
        for (AccountView& view : accounts) {
            if (view.id != accountId) {
                continue;
            }
            Position position;
            position.symbol = "BTCUSDT";
            position.side = PositionSide::long_;
            position.size = Decimal::fromString("1");
            position.notional = Decimal::fromString(notional.toStdString());
            position.markPrice = position.notional;
            position.leverage = Decimal::fromString("10");
            position.unrealisedPnl = Decimal::fromString("0");
            view.hasCredentials = true;
            view.connection = ConnectionState::connected;
            view.positions = {position};
        }
        _state.accounts().setAccounts(accounts);
    }
    Q_INVOKABLE void setPreferredLocales(const QStringList& locales) {
        _state.setPreferredLocales(locales);
    }
    Q_INVOKABLE void setLocaleSetting(const QString& locale) {
        _state.settings().setValue(_state.settings().value().copyWith({.locale = locale}));
    }
    QStringList accountCalls() { return _state.accounts().calls(); }
    QStringList settingsCalls() { return _state.settings().calls(); }
    // What the account card asked of the commands ("saveCredentials:id:key:secret:live").
    QStringList cardCalls() { return _state.commands().calls(); }
    QStringList openedUrls() const { return _state.recordedCalls().mid(_opened); }
    Q_INVOKABLE QString selectedId() { return _state.workspace().selectedId(); }

private:
    PreviewState _state;
    qsizetype _opened = 0;
};

class Setup : public QObject {
    Q_OBJECT
public Q_SLOTS:
    void applicationAvailable() {
        prepareInterface();
        _harness = std::make_unique<Harness>();
    }
    void qmlEngineAvailable(QQmlEngine* engine) {
        prepareEngine(*engine);
        engine->rootContext()->setContextProperty(QStringLiteral("harness"), _harness.get());
    }
    void cleanupTestCase() { _harness.reset(); }

private:
    std::unique_ptr<Harness> _harness;
};

}  // namespace kestrand::ui

QUICK_TEST_MAIN_WITH_SETUP(workspace, kestrand::ui::Setup)

#include "quick_test_main.moc"
