#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

#include <QCoroTask>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QSize>
#include <QString>

#include "domain/ports/settings_store.h"
#include "runtime/runtime_scheduler.h"

#include <QWindow>

namespace kestrand {

// The main window's place and the meaning of closing and minimising.
//
// The window is opened at the size and place stored under "window.x", "window.y",
// "window.width" and "window.height" (clamped; centred when there is no usable position),
// and every move or resize is saved 500 ms after the last one. With "window.minimize_to_tray"
// on closing and minimising only hide the window; with it off, closing quits. Unset, it is
// on only where the desktop shows the tray icon: without one a hidden window would seem
// gone, so only a user who chose it gets that.
//
// Qt has no "end of move/resize" event; position and size changes are debounced instead,
// which gives the same single save after a drag.
class WindowController : public QObject {
    Q_OBJECT
public:
    static constexpr QSize kMinimumSize{900, 700};
    static constexpr QSize kDefaultSize{1100, 780};
    static constexpr int kMaximumSide = 10000;
    static constexpr int kPositionLimit = 20000;
    static constexpr std::chrono::milliseconds kSaveDelay{500};

    using Step = std::function<QCoro::Task<void>()>;

    explicit WindowController(SettingsStore& settings,
                              RuntimeScheduler& scheduler = RuntimeScheduler::system(),
                              QObject* parent = nullptr);
    ~WindowController() override;

    // The window to manage: created hidden by the interface before initialize.
    void attach(QWindow* window);
    QWindow* window() const { return _window; }

    // Sizes, places, titles and shows the window, and starts intercepting its close
    // requests. Later calls do nothing.
    QCoro::Task<void> initialize(QString title);
    // Brings the window forward: shown, restored if minimised, raised and activated.
    QCoro::Task<void> show();
    // Stores the window's bounds (not while it is minimised).
    QCoro::Task<void> saveGeometry();
    QCoro::Task<void> setMinimizeToTray(bool enabled);
    // "window.minimize_to_tray", read each time; missing counts as on when the tray is
    // available (see setTrayAvailable), off otherwise.
    bool minimizeToTray() const;
    // Whether the user ever set the preference ("window.minimize_to_tray" stored).
    bool minimizeToTrayChosen() const;
    // Asked when the preference is unset; without it the tray counts as available.
    void setTrayAvailable(std::function<bool()> available) {
        _trayAvailable = std::move(available);
    }
    // Saves the geometry, stops intercepting and closes the window for good.
    QCoro::Task<void> close();
    // Cancels a pending save and stops listening to the window.
    QCoro::Task<void> dispose();

    // Run when the user closes the window and it is not kept in the tray: the entry point's
    // exit step, then the platform's teardown.
    void setOnQuit(Step onQuit) { _onQuit = std::move(onQuit); }
    // Called each time the window is hidden to the tray (close or minimise).
    void setOnHidden(std::function<void()> onHidden) { _onHidden = std::move(onHidden); }
    // What ends the program once the window is gone; QCoreApplication::quit by default.
    void setEndProgram(std::function<void()> endProgram) { _endProgram = std::move(endProgram); }

    bool initialized() const { return _initialized; }
    bool savePending() const { return _saveTimer != nullptr; }

    // The size and position a window opens at, from the stored keys.
    static QSize restoredSize(const SettingsStore& settings);
    static std::optional<QPoint> restoredPosition(const SettingsStore& settings);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void _scheduleSave();
    void _onWindowStateChanged();
    QCoro::Task<void> _handleClose();
    void _hideToTray();

    SettingsStore& _settings;
    RuntimeScheduler& _scheduler;
    QPointer<QWindow> _window;
    std::unique_ptr<RuntimeTimer> _saveTimer;
    bool _initialized = false;
    bool _intercepting = false;
    bool _listening = false;
    Step _onQuit;
    std::function<void()> _onHidden;
    std::function<bool()> _trayAvailable;
    std::function<void()> _endProgram;
    std::vector<QMetaObject::Connection> _connections;
};

}  // namespace kestrand
