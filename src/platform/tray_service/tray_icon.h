#pragma once

#include <functional>
#include <stdexcept>
#include <vector>

#include <QString>

namespace kestrand {

// One entry of the tray menu: a keyed item, or a separator (empty key and label).
struct TrayMenuItem {
    QString key;
    QString label;
    bool enabled = true;
    bool separator = false;

    friend bool operator==(const TrayMenuItem&, const TrayMenuItem&) = default;
};

// The windowing system's side of a tray icon, so the controller can be tested without one.
class TrayIcon {
public:
    virtual ~TrayIcon() = default;

    // Whether the desktop shows tray icons at all (StatusNotifierItem or XEmbed on Linux).
    virtual bool isAvailable() const = 0;
    // Puts the icon up with its tooltip and menu. Throws std::runtime_error on failure.
    virtual void show(const QString& iconAsset, const QString& tooltip,
                      const std::vector<TrayMenuItem>& menu) = 0;
    // Replaces the text of the menu item `key` and the icon's tooltip (icon up only).
    virtual void setItemText(const QString& key, const QString& label, const QString& tooltip) = 0;
    // Opens the menu at the pointer.
    virtual void popUpMenu() = 0;
    // Takes the icon down. Throws std::runtime_error on failure.
    virtual void remove() = 0;

    // A primary-button press on the icon.
    std::function<void()> onPressed;
    // A click on a menu item, with its key.
    std::function<void(const QString& key)> onMenuItem;
};

// A tray icon in memory: records what it was asked and lets tests press and click.
class InMemoryTrayIcon final : public TrayIcon {
public:
    explicit InMemoryTrayIcon(bool available = true) : _available(available) {}

    bool isAvailable() const override { return _available; }
    void show(const QString& iconAsset, const QString& tooltip,
              const std::vector<TrayMenuItem>& menu) override {
        if (failShow) {
            throw std::runtime_error("tray refused the icon");
        }
        shown = true;
        this->iconAsset = iconAsset;
        this->tooltip = tooltip;
        this->menu = menu;
    }
    void setItemText(const QString& key, const QString& label, const QString& tooltip) override {
        for (TrayMenuItem& item : menu) {
            if (item.key == key) {
                item.label = label;
            }
        }
        this->tooltip = tooltip;
    }
    void popUpMenu() override { ++menuPopUps; }
    void remove() override {
        shown = false;
        ++removals;
    }

    void press() {
        if (onPressed) {
            onPressed();
        }
    }
    void click(const QString& key) {
        if (onMenuItem) {
            onMenuItem(key);
        }
    }

    bool failShow = false;
    bool shown = false;
    QString iconAsset;
    QString tooltip;
    std::vector<TrayMenuItem> menu;
    int menuPopUps = 0;
    int removals = 0;

private:
    bool _available;
};

}  // namespace kestrand
