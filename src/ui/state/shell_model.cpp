#include "ui/state/shell_model.h"

#include <QCoreApplication>
#include <QEvent>

#include "ui/l10n/l.h"

namespace kestrand::ui {

QString nextAccountLabel(const QStringList& labels) {
    const QString base = QStringLiteral("Bybit");
    if (!labels.contains(base)) {
        return base;
    }
    for (int n = 2;; ++n) {
        QString candidate = base + u' ' + QString::number(n);
        if (!labels.contains(candidate)) {
            return candidate;
        }
    }
}

ShellModel::ShellModel(QObject* parent) : QObject(parent) {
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
    return _accounts.rows().empty() ? QString() : _accounts.rows().front().id;
}

QString ShellModel::selectedLabel() const {
    return _accounts.rows().empty() ? QString() : _accounts.rows().front().label;
}

void ShellModel::setAccounts(const QList<AccountView>& accounts) {
    QStringList labels;
    for (const AccountView& account : accounts) {
        labels << account.label;
    }
    _accounts.setAccounts(accounts);
    _card.setAccounts(accounts);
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
    }
}

bool ShellModel::eventFilter(QObject* watched, QEvent* event) {
    if (watched == QCoreApplication::instance() && event->type() == QEvent::LanguageChange) {
        Q_EMIT statusTextChanged();
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace kestrand::ui
