/*
 * Holds the state of the API keys section for one account and runs its save, reconnect and clear
 * operations one at a time. setAccount brings in new account views, from which the status, error
 * and placeholder texts are worked out on each read. test and removeKeys go through _run, which
 * marks the form busy and starts the coroutine _runDetached, and that lifts the mark at the end.
 * setOperations must come first, since a press without its operation does nothing.
 */
#include "ui/state/api_keys_form.h"

#include <exception>

#include <QPointer>

#include "support/detached.h"
#include "support/dev_log.h"
#include "ui/l10n/l.h"
#include "ui/state/account_status.h"

namespace kestrand::ui {

ApiKeysForm::ApiKeysForm(QObject* parent) : QObject(parent) {}

void ApiKeysForm::setOperations(SaveCredentials save, Operation reconnect, Operation clear) {
    _save = std::move(save);
    _reconnect = std::move(reconnect);
    _clear = std::move(clear);
}

void ApiKeysForm::setAccount(const AccountView& account, bool fresh) {
    // Taken before _account is replaced, because _shown reads its values from it.
    const Shown before = _shown();
    const AccountView previous = std::exchange(_account, account);
    if (fresh) {
        ++_generation;  // an operation still running belongs to the card that was
        setExpanded(!account.hasCredentials);
        setIsDemo(account.isDemo);
        setSecretVisible(false);
        // The new card is free at once, even while the old operation runs on. The raised
        // generation keeps that operation's end from clearing the busy mark of one started later.
        _setBusy(false);
        Q_EMIT changed();
        return;
    }
    // The stored mode overrides the box, but only when it changed.
    if (account.isDemo != previous.isDemo) {
        // A view that repeats the stored mode leaves the user's unsaved choice in the box alone.
        setIsDemo(account.isDemo);
    }
    // Acts on the step to connected, not on the state, so repeated views do not close a section
    // the user has opened again.
    if (account.connection == ConnectionState::connected &&
        previous.connection != ConnectionState::connected && _expanded) {
        setExpanded(false);
        Q_EMIT clearFieldsRequested();
    }
    if (!(_shown() == before)) {
        Q_EMIT changed();
    }
}

// secretPlaceholder has no field here because it follows from hasCredentials alone.
ApiKeysForm::Shown ApiKeysForm::_shown() const {
    return {hasCredentials(), statusText(),  statusTone(),
            lastError(),      placeholder(), securityNote()};
}

QString ApiKeysForm::statusText() const {
    const L& l = L::of();
    if (!_account.hasCredentials) {
        return l.apiNotConfigured();
    }
    return _account.connection == ConnectionState::error ? l.apiFailed() : l.apiConfigured();
}

// Makes the same tests in the same order as statusText; the two must change together or colour and
// text disagree.
QString ApiKeysForm::statusTone() const {
    if (!_account.hasCredentials) {
        return QStringLiteral("muted");
    }
    return _account.connection == ConnectionState::error ? QStringLiteral("danger")
                                                         : QStringLiteral("ok");
}

void ApiKeysForm::setExpanded(bool expanded) {
    if (expanded != _expanded) {
        _expanded = expanded;
        Q_EMIT expandedChanged();
    }
}

void ApiKeysForm::setIsDemo(bool demo) {
    if (demo != _isDemo) {
        _isDemo = demo;
        Q_EMIT isDemoChanged();
    }
}

void ApiKeysForm::setSecretVisible(bool visible) {
    if (visible != _secretVisible) {
        _secretVisible = visible;
        Q_EMIT secretVisibleChanged();
    }
}

QString ApiKeysForm::lastError() const {
    return accountErrorText(L::of(), _account);
}

QString ApiKeysForm::secretToggleName() const {
    return _secretVisible ? L::of().secretHide() : L::of().secretShow();
}

QString ApiKeysForm::securityNote() const {
#if defined(Q_OS_LINUX)
    return L::of().apiSecurityNoteLinux();
#else
    return L::of().apiSecurityNote();
#endif
}

QString ApiKeysForm::placeholder() const {
    if (!_account.hasCredentials) {
        return {};
    }
    return _account.apiKeyTail ? L::of().apiStoredKey(*_account.apiKeyTail)
                               : QString::fromUtf16(kStoredPlaceholder);
}

QString ApiKeysForm::secretPlaceholder() const {
    return _account.hasCredentials ? QString::fromUtf16(kStoredPlaceholder) : QString();
}

void ApiKeysForm::test(const QString& apiKey, const QString& apiSecret) {
    QString key = apiKey.trimmed();
    QString secret = apiSecret.trimmed();
    if (!key.isEmpty() && !secret.isEmpty()) {
        // Checked here because the lambda below is never an empty Operation, so _run could not
        // tell that the save is missing.
        if (!_save) {
            return;
        }
        _run([save = _save, key = std::move(key), secret = std::move(secret), demo = _isDemo] {
            return save(key, secret, demo);
        });
        return;
    }
    _run(_reconnect);
}

void ApiKeysForm::removeKeys() {
    _run(_clear);
}

void ApiKeysForm::requestOpen() {
    setExpanded(true);
    Q_EMIT scrollIntoViewRequested();
}

void ApiKeysForm::_run(Operation operation) {
    if (_busy || !operation) {
        return;
    }
    // Counted before the busy mark goes up, because busyChanged also announces operationsStarted.
    ++_operationsStarted;
    // Must precede the start: an operation that finishes without suspending clears the mark during
    // the next call, and setting it afterwards would leave the form busy.
    _setBusy(true);
    startDetached(_runDetached(this, _generation, std::move(operation)),
                  "ApiKeys: операция не выполнена");
}

// Static, with the operation taken by value, so the closure and its captures live in the coroutine
// frame until the end, even if the form is deleted meanwhile.
QCoro::Task<void> ApiKeysForm::_runDetached(ApiKeysForm* form, std::uint64_t generation,
                                            Operation operation) {
    QPointer<ApiKeysForm> guard(form);
    try {
        co_await operation();
    } catch (const std::exception& e) {
        // The commands report through the account view; this only keeps a stray failure
        // from leaving the section busy for good.
        devLog(QStringLiteral("ApiKeys: операция не выполнена: ") + QString::fromUtf8(e.what()));
    }
    if (guard && guard->_generation == generation) {
        guard->_setBusy(false);
    }
}

void ApiKeysForm::_setBusy(bool busy) {
    if (busy != _busy) {
        _busy = busy;
        Q_EMIT busyChanged();
    }
}

}  // namespace kestrand::ui
