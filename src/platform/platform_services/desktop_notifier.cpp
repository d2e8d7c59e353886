/*
 * Shows desktop notifications by sending a Notify call over the D-Bus session bus; without a bus
 * it writes a log line and gives up.
 */
#include "platform/platform_services/desktop_notifier.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCall>
#include <QVariantMap>

#include "support/dev_log.h"

namespace kestrand {

QString FreedesktopNotifier::bodyText(const QString& body) {
    return body.toHtmlEscaped();
}

void FreedesktopNotifier::notify(const QString& title, const QString& body) {
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        devLog(QStringLiteral("Platform: уведомление не показано: нет сессионной шины D-Bus"));
        return;
    }
    QDBusMessage call = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.Notifications"),
        QStringLiteral("/org/freedesktop/Notifications"),
        QStringLiteral("org.freedesktop.Notifications"), QStringLiteral("Notify"));
    QVariantMap hints;
    hints.insert(QStringLiteral("desktop-entry"), QStringLiteral("kestrand"));
    // The order and types follow the Notify signature: application name, id to replace (0 for a
    // new notification, unsigned as D-Bus requires), icon, title, body, actions, hints and expiry,
    // where -1 leaves the duration to the server.
    call << QStringLiteral("Kestrand") << 0u << QStringLiteral("kestrand") << title
         << bodyText(body) << QStringList() << hints << -1;
    // No reply is awaited: the notification is a courtesy, never worth a wait.
    bus.asyncCall(call);
}

std::unique_ptr<DesktopNotifier> createSystemNotifier() {
    return std::make_unique<FreedesktopNotifier>();
}

}  // namespace kestrand
