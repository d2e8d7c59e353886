/*
 * Keeps a tray icon's menu in step with the current texts and status, and turns clicks into the
 * two actions given to initialize(). Texts and status may arrive before the icon exists: they are
 * remembered, and applied once initialize() has shown it. _ready marks the time between a
 * successful show and dispose(), and only then are item texts changed. Exceptions from the icon
 * are logged, so the program runs on without a tray.
 */
#include "platform/tray_service/tray_controller.h"

#include <exception>
#include <utility>

#include "support/detached.h"
#include "support/dev_log.h"

namespace kestrand {
namespace {

// The action's coroutine is started detached, so the click handler returns without awaiting its
// result. An empty action is skipped.
void run(const TrayController::Action& action, const char* what) {
    if (action) {
        startDetached(action(), what);
    }
}

}  // namespace

QString TrayController::defaultIconAsset() {
#if defined(Q_OS_DARWIN)
    return QString::fromLatin1(kIconAsset);
#else
    return QString::fromLatin1(kColorIconAsset);
#endif
}

TrayController::TrayController(std::unique_ptr<TrayIcon> icon, QString iconAsset)
    : _icon(std::move(icon)), _iconAsset(std::move(iconAsset)) {}

std::vector<TrayMenuItem> TrayController::menu(const TrayTexts& texts) {
    // The keys link these rows to setTexts(), setStatus() and _onMenuItem(), so a renamed key must
    // change there too. The status row is disabled, as it only displays text.
    return {
        {QStringLiteral("show"), texts.show, true, false},       {QString(), QString(), true, true},
        {QStringLiteral("status"), texts.pending, false, false}, {QString(), QString(), true, true},
        {QStringLiteral("exit"), texts.exit, true, false},
    };
}

void TrayController::setTexts(const TrayTexts& texts) {
    if (texts == _texts) {
        return;
    }
    // Stored before the readiness check, because initialize() builds its menu from _texts.
    _texts = texts;
    if (!_ready) {
        return;
    }
    const QString tooltip =
        _status.isEmpty() ? QStringLiteral("Kestrand") : QStringLiteral("Kestrand\n") + _status;
    try {
        _icon->setItemText(QStringLiteral("show"), texts.show, tooltip);
        _icon->setItemText(QStringLiteral("status"), _status.isEmpty() ? texts.pending : _status,
                           tooltip);
        _icon->setItemText(QStringLiteral("exit"), texts.exit, tooltip);
    } catch (const std::exception& e) {
        devLog(QStringLiteral("Tray: не смог обновить меню: ") + QString::fromUtf8(e.what()));
    }
}

QCoro::Task<void> TrayController::initialize(Action onExit, Action onShow) {
    _onExit = std::move(onExit);
    _onShow = std::move(onShow);
    // These handlers capture this, so dispose() has to clear them before the controller goes away
    // if the icon can still call them.
    _icon->onPressed = [this] { _icon->popUpMenu(); };
    _icon->onMenuItem = [this](const QString& key) { _onMenuItem(key); };
    if (!_icon->isAvailable()) {
        devLog(QStringLiteral("Tray: не смог создать иконку в трее: системный трей недоступен"));
        co_return;
    }
    try {
        _icon->show(_iconAsset, QStringLiteral("Kestrand"), menu(_texts));
        _ready = true;
        if (!_status.isEmpty()) {
            // The new menu still shows the pending text. _status is emptied first because
            // setStatus() ignores an unchanged value: with "Online" already stored,
            // setStatus("Online") would return early and the row would stay pending.
            const QString status = std::exchange(_status, QString());
            setStatus(status);
        }
    } catch (const std::exception& e) {
        devLog(QStringLiteral("Tray: не смог создать иконку в трее: ") +
               QString::fromUtf8(e.what()));
    }
}

QCoro::Task<void> TrayController::dispose() {
    _icon->onPressed = nullptr;
    _icon->onMenuItem = nullptr;
    if (_ready) {
        try {
            _icon->remove();
        } catch (const std::exception& e) {
            devLog(QStringLiteral("Tray: не смог убрать иконку: ") + QString::fromUtf8(e.what()));
        }
        // From here on setStatus() and setTexts() only record their values and leave the removed
        // icon alone.
        _ready = false;
    }
    co_return;
}

void TrayController::setStatus(const QString& status) {
    if (status == _status) {
        return;
    }
    // Kept even when there is no icon yet, so that initialize() can replay it.
    _status = status;
    if (!_ready || status.isEmpty()) {
        return;
    }
    try {
        _icon->setItemText(QStringLiteral("status"), status, QStringLiteral("Kestrand\n") + status);
    } catch (const std::exception& e) {
        devLog(QStringLiteral("Tray: не смог обновить строку состояния: ") +
               QString::fromUtf8(e.what()));
    }
}

void TrayController::_onMenuItem(const QString& key) {
    // Other keys are ignored.
    if (key == u"show") {
        run(_onShow, "Tray: показать");
    } else if (key == u"exit") {
        run(_onExit, "Tray: выход");
    }
}

}  // namespace kestrand
