/*
 * Answers account commands by writing down what was asked. Each command builds one line with
 * colons between its parts and awaits _record, which stores the line, waits if hold is on, and
 * then calls the hook. The line is stored before the wait, so a held command can already be seen
 * in calls(). Waiting commands resume on the released() signal, so turning hold off does not by
 * itself let them go.
 */
#include "ui/preview/preview_card_commands.h"

#include <QCoroSignal>

namespace kestrand::ui {
namespace {

// An unset limit is spelled out so that the later parts of the line keep their places.
QString limitText(const std::optional<Decimal>& value) {
    return value ? QString::fromStdString(value->toString()) : QStringLiteral("none");
}

}  // namespace

PreviewCommands::PreviewCommands(QObject* parent) : QObject(parent) {}

// The text is taken by value because the coroutine still needs it for the hook after a suspension.
QCoro::Task<void> PreviewCommands::_record(QString call) {
    _calls << call;
    // Read once per command: turning hold on later does not stop a command that has passed this
    // point.
    if (_hold) {
        co_await qCoro(this, &PreviewCommands::released);
    }
    // Looked up after the wait, so a hook set while the command was held is the one called.
    if (_hook) {
        _hook(call);
    }
}

QCoro::Task<QString> PreviewCommands::addAccount(QString exchange, QString label) {
    co_await _record(QStringLiteral("addAccount:") + exchange + u':' + label);
    // The id is fixed, so repeated additions all return the same one.
    co_return QStringLiteral("new");
}

QCoro::Task<void> PreviewCommands::removeAccount(QString id) {
    co_await _record(QStringLiteral("removeAccount:") + id);
}

QCoro::Task<void> PreviewCommands::renameAccount(QString id, QString label) {
    co_await _record(QStringLiteral("renameAccount:") + id + u':' + label);
}

QCoro::Task<void> PreviewCommands::reorderAccounts(QStringList ids) {
    co_await _record(QStringLiteral("reorderAccounts:") + ids.join(u','));
}

QCoro::Task<void> PreviewCommands::saveCredentials(QString id, QString apiKey, QString apiSecret,
                                                   bool isDemo) {
    co_await _record(QStringLiteral("saveCredentials:") + id + u':' + apiKey + u':' + apiSecret +
                     u':' + (isDemo ? QStringLiteral("demo") : QStringLiteral("live")));
}

QCoro::Task<void> PreviewCommands::clearCredentials(QString id) {
    co_await _record(QStringLiteral("clearCredentials:") + id);
}

QCoro::Task<void> PreviewCommands::reconnect(QString id) {
    co_await _record(QStringLiteral("reconnect:") + id);
}

QCoro::Task<void> PreviewCommands::updateLimits(QString id, RiskLimits limits) {
    // A position limit of 500, no entry limit and protection on give
    // "updateLimits:a1:500:none:on"; a daily loss limit of 50 adds ":loss:50".
    co_await _record(QStringLiteral("updateLimits:") + id + u':' +
                     limitText(limits.maxPositionValue) + u':' + limitText(limits.maxEntryValue) +
                     u':' + (limits.enabled ? QStringLiteral("on") : QStringLiteral("off")) +
                     (limits.maxDailyLoss
                          ? QStringLiteral(":loss:") + limitText(limits.maxDailyLoss)
                          : QString()));
}

QCoro::Task<void> PreviewCommands::setChangeDelay(ChangeDelay delay) {
    co_await _record(QStringLiteral("setChangeDelay:") +
                     QString::fromLatin1(nameOf(delay).data(), qsizetype(nameOf(delay).size())));
}

QCoro::Task<void> PreviewCommands::cancelPendingChange(QString id,
                                                       std::optional<ChangeField> field) {
    co_await _record(
        QStringLiteral("cancelPendingChange:") + id + u':' +
        (field ? QString::fromLatin1(nameOf(*field).data(), qsizetype(nameOf(*field).size()))
               : QStringLiteral("all")));
}

}  // namespace kestrand::ui
