#include "ui/state/shell_model.h"

#include <QCoreApplication>
#include <QEvent>

#include "ui/l10n/l.h"

namespace kestrand::ui {

ShellModel::ShellModel(QObject* parent) : ShellModel(SettingsForm::PreferredLocales(), parent) {}

ShellModel::ShellModel(SettingsForm::PreferredLocales preferredLocales, QObject* parent)
    : QObject(parent), _settings(std::move(preferredLocales)) {
    connect(&_workspace, &WorkspaceState::selectionChanged, this, &ShellModel::accountsChanged);
    _card.setDrafts(&_drafts);
    connect(&_workspace, &WorkspaceState::selectionChanged, this,
            [this] { _card.setSelectedId(selectedAccountId()); });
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

void ShellModel::setAccounts(const QList<AccountView>& accounts) {
    QStringList labels;
    for (const AccountView& account : accounts) {
        labels << account.label;
    }
    _workspace.setAccounts(accounts);
    _card.setAccounts(accounts);
    _card.setSelectedId(selectedAccountId());
    const bool countChanged = labels.size() != _labels.size();
    _labels = labels;
    Q_EMIT accountsChanged();
    if (countChanged) {
        Q_EMIT statusTextChanged();
    }
}

void ShellModel::addAccount() {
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
