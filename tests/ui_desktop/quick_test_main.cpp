// Qt Quick Test runner for the interface's QML: the real modules over made-up application
// state (singleton TestState of the module Kestrand.Testing), on the offscreen platform.

#include <memory>

#include <QtQml/qqml.h>
#include <QtQuickTest/quicktest.h>
#include <QObject>
#include <QQmlEngine>
#include <QStandardPaths>

#include "ui/preview/preview_state.h"
#include "ui/root/interface_root.h"

namespace {

// What the tests reach from QML: the state objects and the recorded commands.
class TestState : public QObject {
    Q_OBJECT
    Q_PROPERTY(QObject* frame READ frame CONSTANT)
    Q_PROPERTY(QObject* shell READ shell CONSTANT)
    Q_PROPERTY(QStringList recordedCalls READ recordedCalls NOTIFY recordedCallsChanged)

public:
    QObject* frame() { return &_state.frame(); }
    QObject* shell() { return &_state.shell(); }
    QStringList recordedCalls() const { return _state.recordedCalls(); }

    Q_INVOKABLE void showScreen(const QString& screen) { _state.showScreen(screen); }
    Q_INVOKABLE void setLanguage(const QString& code) { _state.setLanguage(code); }
    Q_INVOKABLE void setThemeMode(const QString& mode) { _state.setThemeMode(mode); }
    Q_INVOKABLE void setGuarded(bool guarded) { _state.frame().setGuarded(guarded); }
    Q_INVOKABLE void reset() {
        _state.showScreen(QStringLiteral("empty"));
        _state.setLanguage(QStringLiteral("en"));
        _state.setThemeMode(QStringLiteral("light"));
        _state.frame().setGuarded(false);
    }

Q_SIGNALS:
    void recordedCallsChanged();

private:
    kestrand::ui::PreviewState _state;
};

class Setup : public QObject {
    Q_OBJECT
public Q_SLOTS:
    void applicationAvailable() {
        QStandardPaths::setTestModeEnabled(true);
        kestrand::ui::prepareInterface();
    }
    void qmlEngineAvailable(QQmlEngine* engine) {
        kestrand::ui::prepareEngine(*engine);
        _state = std::make_unique<TestState>();
        qmlRegisterSingletonInstance("Kestrand.Testing", 1, 0, "TestState", _state.get());
    }

private:
    std::unique_ptr<TestState> _state;
};

}  // namespace

QUICK_TEST_MAIN_WITH_SETUP(kestrand_interface, Setup)

#include "quick_test_main.moc"
