/*
 * Opens the main window at its stored bounds, keeps those bounds saved, and decides whether
 * closing hides the window or ends the program. Moves and resizes restart one timer, and its
 * expiry runs saveGeometry. A close request is swallowed by the event filter and handled later by
 * _handleClose, which saves and then either hides the window or runs the quit step and closes for
 * real. Minimising shares the same hiding path. Two flags gate this: `_intercepting` for close
 * events, `_listening` for the window's change signals; initialize raises both.
 */
#include "platform/window_service/window_controller.h"

#include <cmath>
#include <exception>

#include <QCloseEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QWindow>

#include "support/detached.h"
#include "support/dev_log.h"

namespace kestrand {
namespace {

const QString kX = QStringLiteral("window.x");
const QString kY = QStringLiteral("window.y");
const QString kWidth = QStringLiteral("window.width");
const QString kHeight = QStringLiteral("window.height");
const QString kMinimizeToTray = QStringLiteral("window.minimize_to_tray");

// A stored coordinate as a finite number, or none.
std::optional<double> readNumber(const SettingsStore& settings, const QString& key) {
    const auto text = settings.getString(key);
    if (!text) {
        return std::nullopt;
    }
    bool ok = false;
    const double value = text->trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

// Clamping happens before the conversion to int, so a huge stored value cannot overflow. With a
// minimum of 900, 850.4 gives 900, 1200.6 gives 1201 and 1e9 gives 10000.
int clampSide(double value, int minimum) {
    return static_cast<int>(std::lround(std::clamp(
        value, static_cast<double>(minimum), static_cast<double>(WindowController::kMaximumSide))));
}

QString errorText(const std::exception& e) {
    return QString::fromUtf8(e.what());
}

}  // namespace

WindowController::WindowController(SettingsStore& settings, RuntimeScheduler& scheduler,
                                   QObject* parent)
    : QObject(parent)
    , _settings(settings)
    , _scheduler(scheduler)
    , _endProgram([] { QCoreApplication::quit(); }) {}

WindowController::~WindowController() {
    if (_window) {
        _window->removeEventFilter(this);
    }
}

// Only remembers the window, without owning it; the filter and signals are hooked up in
// initialize.
void WindowController::attach(QWindow* window) {
    _window = window;
}

// The sides count only as a pair: a width of "1200" with no height gives the default 1100 by 780.
// Stored "500" and "800" give 900 by 800.
QSize WindowController::restoredSize(const SettingsStore& settings) {
    const auto width = readNumber(settings, kWidth);
    const auto height = readNumber(settings, kHeight);
    if (!width || !height) {
        return kDefaultSize;
    }
    return {clampSide(*width, kMinimumSize.width()), clampSide(*height, kMinimumSize.height())};
}

// Unlike a size, a position out of range is dropped rather than clamped, and one bad coordinate
// drops both. An x of 25000 gives none, so the window is centred; -20000 is still accepted.
std::optional<QPoint> WindowController::restoredPosition(const SettingsStore& settings) {
    const auto x = readNumber(settings, kX);
    const auto y = readNumber(settings, kY);
    const auto inRange = [](double v) { return v >= -kPositionLimit && v <= kPositionLimit; };
    if (!x || !y || !inRange(*x) || !inRange(*y)) {
        return std::nullopt;
    }
    return QPoint(static_cast<int>(std::lround(*x)), static_cast<int>(std::lround(*y)));
}

QCoro::Task<void> WindowController::initialize(QString title) {
    if (_initialized) {
        co_return;
    }
    // Set even when no window is attached, so attach has to come first: a later call returns at
    // once.
    _initialized = true;
    if (!_window) {
        devLog(QStringLiteral("Window: нет окна для показа"));
        co_return;
    }
    const QSize size = restoredSize(_settings);
    const std::optional<QPoint> position = restoredPosition(_settings);
    _window->setTitle(title);
    _window->setMinimumSize(kMinimumSize);
    _window->resize(size);
    if (position) {
        _window->setPosition(*position);
    } else if (QScreen* screen =
                   _window->screen() ? _window->screen() : QGuiApplication::primaryScreen()) {
        const QRect available = screen->availableGeometry();
        // On a free area of 1920 by 1040 at the origin, the centre is (959, 519), which puts a
        // default-sized window at (409, 129).
        _window->setPosition(available.center() - QPoint(size.width() / 2, size.height() / 2));
    }
    _window->installEventFilter(this);
    _intercepting = true;
    _listening = true;
    // Connected only after the resize and placement, so signals raised during those calls do not
    // schedule a save.
    QWindow* w = _window;
    _connections.push_back(connect(w, &QWindow::xChanged, this, &WindowController::_scheduleSave));
    _connections.push_back(connect(w, &QWindow::yChanged, this, &WindowController::_scheduleSave));
    _connections.push_back(
        connect(w, &QWindow::widthChanged, this, &WindowController::_scheduleSave));
    _connections.push_back(
        connect(w, &QWindow::heightChanged, this, &WindowController::_scheduleSave));
    _connections.push_back(
        connect(w, &QWindow::windowStateChanged, this, &WindowController::_onWindowStateChanged));
    _window->show();
    _window->raise();
    _window->requestActivate();
}

QCoro::Task<void> WindowController::show() {
    if (!_window) {
        co_return;
    }
    if (_window->windowStates() & Qt::WindowMinimized) {
        // Clears the minimised bit alone, so a window that was also maximised stays so.
        _window->setWindowStates(_window->windowStates() & ~Qt::WindowMinimized);
    }
    _window->show();
    // On X11 this raises and focuses the window. Wayland compositors decide themselves:
    // without an activation token they usually only mark the window as wanting attention.
    _window->raise();
    _window->requestActivate();
    co_return;
}

QCoro::Task<void> WindowController::saveGeometry() {
    if (!_window || (_window->windowStates() & Qt::WindowMinimized)) {
        co_return;
    }
    try {
        // One snapshot taken before the waits keeps the four values consistent even if the window
        // moves while they are written.
        const QRect bounds = _window->geometry();
        co_await _settings.setString(kX, QString::number(bounds.x()));
        co_await _settings.setString(kY, QString::number(bounds.y()));
        co_await _settings.setString(kWidth, QString::number(bounds.width()));
        co_await _settings.setString(kHeight, QString::number(bounds.height()));
    } catch (const std::exception& e) {
        // A failed save is only logged, so the closing paths that wait for it still go on. Keys
        // written before the failure keep their new values.
        devLog(QStringLiteral("Window: не смог сохранить геометрию: ") + errorText(e));
    }
}

// A storage error is not caught here; it reaches the caller.
QCoro::Task<void> WindowController::setMinimizeToTray(bool enabled) {
    co_await _settings.setString(kMinimizeToTray,
                                 enabled ? QStringLiteral("true") : QStringLiteral("false"));
}

bool WindowController::minimizeToTray() const {
    const std::optional<QString> stored = _settings.getString(kMinimizeToTray);
    if (!stored) {
        return !_trayAvailable || _trayAvailable();
    }
    // Only the exact text "true" means on. Any other stored value, such as "1" or "True", means
    // off without asking about the tray.
    return *stored == u"true";
}

bool WindowController::minimizeToTrayChosen() const {
    return _settings.getString(kMinimizeToTray).has_value();
}

// The program's own way out: unlike _handleClose it consults neither the tray preference nor the
// quit step. Interception ends before the window's close(), or the filter would swallow that event
// too.
QCoro::Task<void> WindowController::close() {
    co_await saveGeometry();
    _intercepting = false;
    if (_window) {
        _window->removeEventFilter(this);
        _window->close();
    }
    if (_endProgram) {
        _endProgram();
    }
}

// A pending save is dropped, not written, so call saveGeometry first if the latest bounds matter.
// The close filter stays installed.
QCoro::Task<void> WindowController::dispose() {
    _saveTimer.reset();
    for (const auto& connection : _connections) {
        disconnect(connection);
    }
    _connections.clear();
    _listening = false;
    co_return;
}

bool WindowController::eventFilter(QObject* watched, QEvent* event) {
    if (watched == _window && event->type() == QEvent::Close && _intercepting) {
        // Ignoring the event tells Qt the close was refused; returning true keeps it from the
        // window's own handler.
        event->ignore();
        // Handled after this event: closing the window for good from inside its own close
        // event would be ignored by Qt.
        QMetaObject::invokeMethod(
            this, [this] { startDetached(_handleClose(), "Window: закрытие"); },
            Qt::QueuedConnection);
        return true;
    }
    return QObject::eventFilter(watched, event);
}

QCoro::Task<void> WindowController::_handleClose() {
    // The controller may be destroyed during either wait, so `self` is tested after each one
    // before a member is used.
    QPointer<WindowController> self(this);
    co_await saveGeometry();
    if (!self) {
        co_return;
    }
    if (minimizeToTray()) {
        _hideToTray();
        co_return;
    }
    // Awaited before the window closes, so the exit step finishes while the window still exists.
    if (_onQuit) {
        co_await _onQuit();
        if (!self) {
            co_return;
        }
    }
    _intercepting = false;
    // Tested again because the window may have gone during the quit step.
    if (_window) {
        _window->removeEventFilter(this);
        _window->close();
    }
    if (_endProgram) {
        _endProgram();
    }
}

// The hidden callback runs only after hide() went through; with no window or on an error nobody is
// told.
void WindowController::_hideToTray() {
    if (!_window) {
        return;
    }
    try {
        _window->hide();
    } catch (const std::exception& e) {
        devLog(QStringLiteral("Window: не удалось убрать в трей: ") + errorText(e));
        return;
    }
    if (_onHidden) {
        _onHidden();
    }
}

void WindowController::_scheduleSave() {
    if (!_listening) {
        return;
    }
    // Replacing the timer cancels the earlier one. Changes at 0, 200 and 400 ms lead to a single
    // save at 900 ms.
    _saveTimer = _scheduler.singleShot(kSaveDelay, [this] {
        // Dropped first so that savePending() reads false once the save begins.
        _saveTimer.reset();
        startDetached(saveGeometry(), "Window: не смог сохранить геометрию");
    });
}

void WindowController::_onWindowStateChanged() {
    if (!_listening || !_window) {
        return;
    }
    // Other state changes, such as maximising, pass through. With the preference off, the window
    // minimises as usual.
    if ((_window->windowStates() & Qt::WindowMinimized) && minimizeToTray()) {
        _hideToTray();
    }
}

}  // namespace kestrand
