/*
 * Shows a tray icon with a context menu through Qt widgets and reports clicks through onPressed
 * and onMenuItem. show() builds the menu, maps each key to its action and then creates the icon
 * that refers to the menu; the other methods work on what it left and skip whatever is absent. The
 * menu owns the actions, so the map must be emptied whenever the menu is replaced or destroyed.
 */
#include "platform/tray_service/qt_tray_icon.h"

#include <stdexcept>

#include <QCursor>
#include <QIcon>
#include <QMenu>
#include <QSystemTrayIcon>

namespace kestrand {

QtTrayIcon::QtTrayIcon() = default;
// Defined here because the header only forward-declares the Qt classes its unique_ptr members must
// delete.
QtTrayIcon::~QtTrayIcon() = default;

bool QtTrayIcon::isAvailable() const {
    return QSystemTrayIcon::isSystemTrayAvailable();
}

void QtTrayIcon::show(const QString& iconAsset, const QString& tooltip,
                      const std::vector<TrayMenuItem>& menu) {
    QIcon icon(iconAsset);
    // Checked before anything is replaced, so a failure leaves an earlier icon and menu as they
    // were.
    if (icon.isNull()) {
        throw std::runtime_error("no icon at " + iconAsset.toStdString());
    }
    // A template (mask) image: macOS tints it for the menu bar itself. Other desktops
    // draw the icon as it is, so they get the full-colour one.
    icon.setIsMask(iconAsset.contains(QStringLiteral("template")));
    _menu = std::make_unique<QMenu>();
    _actions.clear();
    for (const TrayMenuItem& item : menu) {
        if (item.separator) {
            _menu->addSeparator();
            continue;
        }
        QAction* action = _menu->addAction(item.label);
        action->setEnabled(item.enabled);
        // The handler outlives the caller's vector, so it captures a copy of the key.
        const QString key = item.key;
        _actions[key] = action;
        QObject::connect(action, &QAction::triggered, action, [this, key] {
            if (onMenuItem) {
                onMenuItem(key);
            }
        });
    }
    _icon = std::make_unique<QSystemTrayIcon>(icon);
    _icon->setToolTip(tooltip);
    _icon->setContextMenu(_menu.get());
    QObject::connect(_icon.get(), &QSystemTrayIcon::activated, _icon.get(),
                     [this](QSystemTrayIcon::ActivationReason reason) {
                         if (reason == QSystemTrayIcon::Trigger && onPressed) {
                             onPressed();
                         }
                     });
    _icon->show();
}

void QtTrayIcon::setItemText(const QString& key, const QString& label, const QString& tooltip) {
    if (const auto it = _actions.find(key); it != _actions.end()) {
        it->second->setText(label);
    }
    if (_icon) {
        _icon->setToolTip(tooltip);
    }
}

void QtTrayIcon::popUpMenu() {
    if (_menu) {
        _menu->popup(QCursor::pos());
    }
}

void QtTrayIcon::remove() {
    // The icon goes first because it refers to the menu without owning it.
    if (_icon) {
        _icon->hide();
        _icon.reset();
    }
    _actions.clear();
    _menu.reset();
}

}  // namespace kestrand
