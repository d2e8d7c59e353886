#pragma once

#include <functional>
#include <memory>
#include <vector>

#include <QCoroTask>
#include <QString>

#include "platform/tray_service/tray_icon.h"

namespace kestrand {

// The menu's words. The interface sets them in its language; until it does, the menu
// reads these fixed texts.
struct TrayTexts {
    QString show = QStringLiteral("Показать");
    QString pending = QStringLiteral("Защита: определяется…");
    QString exit = QStringLiteral("Выход");

    friend bool operator==(const TrayTexts&, const TrayTexts&) = default;
};

// The program's tray icon: "Kestrand" as tooltip and a menu to show the window or quit.
// Where the desktop has no tray the program runs without one (a diagnostic says so).
class TrayController {
public:
    using Action = std::function<QCoro::Task<void>()>;

    static constexpr const char* kIconAsset = ":/assets/tray/tray_icon_template.png";
    static constexpr const char* kColorIconAsset = ":/assets/tray/tray_icon_color.png";

    // The template image on macOS (the menu bar tints it); elsewhere the full-colour icon,
    // whose dark and light parts read on light and dark panels alike.
    static QString defaultIconAsset();

    explicit TrayController(std::unique_ptr<TrayIcon> icon, QString iconAsset = defaultIconAsset());

    // The menu: "show", separator, the disabled status line, separator, "exit".
    static std::vector<TrayMenuItem> menu(const TrayTexts& texts = {});

    // The menu's words from now on (the icon's menu follows at once when it is up).
    void setTexts(const TrayTexts& texts);

    QCoro::Task<void> initialize(Action onExit, Action onShow);
    QCoro::Task<void> dispose();

    // The status line of the menu and the tooltip ("Kestrand" and the status under it) show
    // `status` from now on; empty keeps the fixed placeholder line.
    void setStatus(const QString& status);
    const QString& status() const { return _status; }

    bool ready() const { return _ready; }
    TrayIcon& icon() { return *_icon; }

private:
    void _onMenuItem(const QString& key);

    std::unique_ptr<TrayIcon> _icon;
    QString _iconAsset;
    Action _onShow;
    Action _onExit;
    bool _ready = false;
    QString _status;
    TrayTexts _texts;
};

}  // namespace kestrand
