/*
 * Ties the workspace, the settings and the account card together and decides what reaches them
 * while the window is hidden. Accounts enter through setAccounts and go to the workspace first,
 * because the card's selected id is read back from it. The card gets them at once when shown, or
 * from _latest when the window appears. _publish compares with what was last announced and signals
 * just the differences.
 */
#include "ui/state/shell_model.h"

#include <utility>

#include <QCoreApplication>
#include <QEvent>

#include "ui/l10n/l.h"
#include "ui/state/account_status.h"

namespace kestrand::ui {

ShellModel::ShellModel(QObject* parent) : ShellModel(SettingsForm::PreferredLocales(), parent) {}

ShellModel::ShellModel(SettingsForm::PreferredLocales preferredLocales, QObject* parent)
    : QObject(parent), _settings(std::move(preferredLocales)) {
    // The card gets a plain pointer; _drafts is declared before _card and so is destroyed after
    // it.
    _card.setDrafts(&_drafts);
    connect(&_workspace, &WorkspaceState::selectionChanged, this, [this] {
        _card.setSelectedId(selectedAccountId());
        _publish();
    });
    connect(&_workspace, &WorkspaceState::sectionChanged, this, &ShellModel::_updateCardActive);
    if (auto* app = QCoreApplication::instance()) {
        app->installEventFilter(this);
    }
}

QString ShellModel::statusText() const {
    const L& l = L::of();
    return _labels.isEmpty() ? l.statusNoAccounts()
                             : l.accountsCount(static_cast<int>(_labels.size()));
}

QString ShellModel::selectedAccountId() const {
    return _workspace.selectedId();
}

QString ShellModel::selectedLabel() const {
    return _workspace.selectedLabel();
}

QString ShellModel::quitWarningText() const {
    // Uses _all, since _latest is filled just while hidden and emptied on showing.
    return quitWarning(L::of(), _all, _clock());
}

bool ShellModel::confirmQuit() {
    const QString warning = quitWarningText();
    if (warning.isEmpty()) {
        return true;
    }
    Q_EMIT quitConfirmationRequested(warning);
    return false;
}

void ShellModel::setAccounts(const QList<AccountView>& accounts) {
    QStringList labels;
    for (const AccountView& account : accounts) {
        labels << account.label;
    }
    _workspace.setAccounts(accounts);
    _all = accounts;
    if (_shown) {
        _card.setAccounts(accounts);
        // The workspace may already have signalled a selection before the card had this list, so
        // the id is set again.
        _card.setSelectedId(selectedAccountId());
    } else {
        _latest = accounts;
        _cardBehind = true;
    }
    _labels = labels;
    _publish();
}

void ShellModel::setShown(bool shown) {
    if (shown == _shown) {
        return;
    }
    _shown = shown;
    // The flag, not an empty _latest, tells that something arrived: an empty list is also news.
    // The card is filled before the workspace is shown, because that may signal a selection at
    // once.
    if (_shown && _cardBehind) {
        _cardBehind = false;
        _card.setAccounts(std::exchange(_latest, {}));
    }
    _workspace.setShown(shown);
    _card.setSelectedId(selectedAccountId());
    _updateCardActive();
    _publish();
}

void ShellModel::_publish() {
    if (!_shown) {
        return;
    }
    Published now{static_cast<int>(_labels.size()), selectedAccountId(), selectedLabel()};
    if (now == _published) {
        return;
    }
    const bool countChanged = now.accountCount != _published.accountCount;
    _published = std::move(now);
    Q_EMIT accountsChanged();
    // The status text depends on the count alone, so a new selection or label does not touch it.
    if (countChanged) {
        Q_EMIT statusTextChanged();
    }
}

void ShellModel::_updateCardActive() {
    _card.setActive(_shown && _workspace.section() == u"accounts");
}

void ShellModel::addAccount() {
    // With a handler set, the new account is not selected from here; the workspace's own flow does
    // select it.
    if (_addAccount) {
        _addAccount(QStringLiteral("Bybit"), nextAccountLabel(_labels));
    } else {
        _workspace.addAccount();
    }
}

bool ShellModel::eventFilter(QObject* watched, QEvent* event) {
    if (watched == QCoreApplication::instance() && event->type() == QEvent::LanguageChange) {
        Q_EMIT statusTextChanged();
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace kestrand::ui
