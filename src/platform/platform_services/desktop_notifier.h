#pragma once

#include <QString>
#include <QStringList>

namespace kestrand {

// A desktop notification (a pop-up the desktop shows outside the window).
class DesktopNotifier {
public:
    virtual ~DesktopNotifier() = default;
    // Fire and forget: a desktop without a notification service shows nothing.
    virtual void notify(const QString& title, const QString& body) = 0;
};

// org.freedesktop.Notifications over the session bus (every Linux desktop).
class FreedesktopNotifier final : public DesktopNotifier {
public:
    void notify(const QString& title, const QString& body) override;
};

// Records the notifications (tests, the self-test).
class InMemoryNotifier final : public DesktopNotifier {
public:
    void notify(const QString& title, const QString& body) override {
        shown << title + u'\n' + body;
    }
    QStringList shown;
};

}  // namespace kestrand
