#pragma once

#include <memory>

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
    // The body as the Notify call carries it: servers may read it as markup, and account
    // labels and errors are plain text, so it is escaped.
    static QString bodyText(const QString& body);
};

// Records the notifications (tests, the self-test).
class InMemoryNotifier final : public DesktopNotifier {
public:
    void notify(const QString& title, const QString& body) override {
        shown << title + u'\n' + body;
    }
    QStringList shown;
};

// The notifications of this operating system (on Linux the freedesktop service).
std::unique_ptr<DesktopNotifier> createSystemNotifier();

}  // namespace kestrand
