#pragma once

#include <map>
#include <memory>

#include <QString>

#include "platform/tray_service/tray_icon.h"

class QAction;
class QMenu;
class QSystemTrayIcon;

namespace kestrand {

// QSystemTrayIcon: a StatusNotifierItem on KDE, GNOME with the AppIndicator extension and
// most other Linux desktops, the notification area on Windows, the menu bar on macOS.
// Needs a QApplication (the menu is a widget).
class QtTrayIcon final : public TrayIcon {
public:
    QtTrayIcon();
    ~QtTrayIcon() override;

    bool isAvailable() const override;
    void show(const QString& iconAsset, const QString& tooltip,
              const std::vector<TrayMenuItem>& menu) override;
    void setItemText(const QString& key, const QString& label, const QString& tooltip) override;
    void popUpMenu() override;
    void remove() override;

private:
    std::unique_ptr<QMenu> _menu;
    std::map<QString, QAction*> _actions;
    std::unique_ptr<QSystemTrayIcon> _icon;
};

}  // namespace kestrand
