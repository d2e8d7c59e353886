/*
 * Maps one account snapshot to a tone, a status and a localized text. It keeps no state, so a
 * caller has to ask again when the account or the language changes.
 */
#include "ui/state/protection_status.h"

#include "ui/l10n/l.h"

namespace kestrand::ui {

ProtectionStatusLook protectionStatusOf(const AccountView& account) {
    const L& l = L::of();
    // An empty error string counts as no error, so the prefix is not shown with nothing behind it.
    const bool hasError = account.lastError && !account.lastError->isEmpty();
    if (account.connection == ConnectionState::error || hasError) {
        return {QStringLiteral("danger"), ProtectionStatus::error,
                hasError ? l.errorPrefix(*account.lastError) : l.protError()};
    }
    if (account.isProtecting()) {
        return {QStringLiteral("ok"), ProtectionStatus::protecting, l.protProtecting()};
    }
    QString text;
    if (!account.hasCredentials) {
        text = l.protNoKeys();
    } else if (account.limits.enabled) {
        // One limit of either kind is enough to move on to the connection as the reason.
        if (!account.limits.hasPositionLimit() && !account.limits.hasEntryLimit()) {
            text = l.protNoLimits();
        } else if (account.connection == ConnectionState::connecting) {
            text = l.protConnecting();
        } else {
            text = l.protDisconnected();
        }
    } else {
        text = l.protSwitchOff();
    }
    return {QStringLiteral("muted"), ProtectionStatus::idle, text};
}

}  // namespace kestrand::ui
