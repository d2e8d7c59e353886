#pragma once

#include <functional>
#include <memory>

#include <QCoroTask>
#include <QList>

#include "app_state/account_view.h"

namespace kestrand {
class PlatformServices;
class Providers;
class LimitEnginePort;
}  // namespace kestrand

class QQmlEngine;
class QTimer;
class QQuickWindow;

namespace kestrand {
class UpdateSource;
}  // namespace kestrand

namespace kestrand::ui {
class FrameModel;
class ShellModel;
class ProtectionNotices;
}  // namespace kestrand::ui

namespace kestrand::app {

// The running program: platform services, the composition root's registry with the
// platform's replacements, the view models and the QML root, in the order they are built
// and the reverse order they go.
class DesktopApp {
public:
    // `restart` runs the program afresh in this process (once a guard has let go of the
    // profile the window only showed).
    explicit DesktopApp(std::function<void()> restart = {});
    ~DesktopApp();

    // Runs once, right before the window is created (the scene graph's choice).
    void setBeforeWindow(std::function<void()> beforeWindow) {
        _beforeWindow = std::move(beforeWindow);
    }

    // Brings everything up. Returns false for a second instance (the first one has been
    // asked to show its window), true once the window is up.
    QCoro::Task<bool> start();
    // Quits as the tray's "exit" does (termination signals).
    QCoro::Task<void> quit();

private:
    QCoro::Task<void> _onExit();
    // The interface's inputs from the application state, the update source, the tray's
    // status line and the desktop notifications.
    QCoro::Task<void> _connectState();
    // While a headless guard holds the profile: the accounts as stored and journalled,
    // read-only, "Take over", and a restart once the profile is free.
    QCoro::Task<void> _watchGuard();
    QCoro::Task<void> _checkGuard();
    void _showAccounts(const QList<AccountView>& accounts);
    void _watchFirstFrameForBenchmark();
    void _showForBenchmark();

    std::unique_ptr<PlatformServices> _services;
    std::unique_ptr<LimitEnginePort> _engine;
    std::unique_ptr<Providers> _providers;
    std::unique_ptr<ui::FrameModel> _frame;
    std::unique_ptr<ui::ShellModel> _shell;
    std::unique_ptr<UpdateSource> _updates;
    std::unique_ptr<ui::ProtectionNotices> _notices;
    std::unique_ptr<QQmlEngine> _qml;
    std::unique_ptr<QQuickWindow> _window;
    std::function<void()> _restart;
    std::function<void()> _beforeWindow;
    std::unique_ptr<QTimer> _guardPoll;
    bool _restarting = false;
};

}  // namespace kestrand::app
