/*
 * Holds the accounts, the selection, the open section, the drafts and the update status, and runs
 * the account commands as coroutines. setAccounts stores each list; while shown, it also feeds the
 * list model and lets _publish signal what differs from the last announcement. The selection is
 * kept as an id and looked up on each read, so it follows an account through a reorder. Commands
 * do not edit the list here: their result shows when the next list arrives. The summary is
 * signalled even while hidden.
 */
#include "ui/state/workspace_state.h"

#include <algorithm>
#include <utility>

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>

#include "support/detached.h"
#include "ui/format/formatters.h"
#include "ui/l10n/l.h"
#include "ui/state/account_status.h"

namespace kestrand::ui {

// Takes the lowest free number, so gaps are filled: with "Bybit" and "Bybit 3" present the result
// is "Bybit 2". The loop ends because the list is finite.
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

namespace {

bool hasAccount(const QList<AccountView>& accounts, const QString& id) {
    return std::any_of(accounts.begin(), accounts.end(),
                       [&](const AccountView& a) { return a.id == id; });
}

}  // namespace

// `to` is the position in the finished list, after the removal: a, b, c, d with from 0 and to 2
// becomes b, c, d and then b, c, a, d. The largest allowed `to` equals the shortened list's size,
// which insert accepts as appending. An index out of range returns the ids unchanged.
QStringList reorderedIds(QStringList ids, int from, int to) {
    if (from < 0 || from >= ids.size() || to < 0 || to >= ids.size()) {
        return ids;
    }
    const QString moved = ids.takeAt(from);
    ids.insert(to, moved);
    return ids;
}

WorkspaceState::WorkspaceState(QObject* parent) : QObject(parent) {
    if (auto* app = QCoreApplication::instance()) {
        app->installEventFilter(this);
    }
}

WorkspaceState::~WorkspaceState() = default;

void WorkspaceState::setAccounts(const QList<AccountView>& accounts) {
    // Taken before the list is replaced, as nothing else remembers the previous summary.
    const ProtectionSummary summaryBefore = protectionSummary(L::of(), _accounts);
    _accounts = accounts;
    if (_shown) {
        _model.setAccounts(accounts);
    }
    _publish();
    if (!(protectionSummary(L::of(), _accounts) == summaryBefore)) {
        Q_EMIT summaryChanged();
    }
}

void WorkspaceState::setShown(bool shown) {
    if (shown == _shown) {
        return;
    }
    _shown = shown;
    if (_shown) {
        _model.setAccounts(_accounts);
        // The model is retranslated after it has the current accounts, and the flag is cleared in
        // the same step so that the next showing does not repeat it.
        if (std::exchange(_retranslateWhenShown, false)) {
            _model.retranslate();
        }
        _publish();
    }
}

void WorkspaceState::_publish() {
    // While hidden, _published keeps what was last announced, so showing signals the net
    // difference: an account added and removed in between gives nothing.
    if (!_shown) {
        return;
    }
    const int count = accountCount();
    const int open = openPositions();
    if (count != _published.accountCount || open != _published.openPositions) {
        // The record is updated before the signal, so a slot that leads back here does not
        // announce the same values again.
        _published.accountCount = count;
        _published.openPositions = open;
        Q_EMIT accountsChanged();
    }
    // The label may change under the same id; the index moves with a reorder.
    QString id = selectedId();
    QString label = selectedLabel();
    const int index = selectedIndex();
    if (id != _published.selectedId || label != _published.selectedLabel ||
        index != _published.selectedIndex) {
        _published.selectedId = std::move(id);
        _published.selectedLabel = std::move(label);
        _published.selectedIndex = index;
        Q_EMIT selectionChanged();
    }
}

void WorkspaceState::setUpdateStatus(const UpdateStatus& status) {
    if (status == _update) {
        return;
    }
    _update = status;
    Q_EMIT updateChanged();
}

void WorkspaceState::setExternalSelection(const std::optional<QString>& id) {
    // Compared with the last external id, not with the current selection. If "a" came from outside
    // and the user then chose "b", a repeated "a" leaves "b" selected.
    if (id == _lastExternal) {
        return;
    }
    _lastExternal = id;
    _setSelectedId(id);
}

// Null just for an empty list. An id that is not in the list falls back to the first account but
// stays stored, so it takes effect once its account arrives. The pointer goes into _accounts and
// must not be kept past the next change of the list.
const AccountView* WorkspaceState::selected() const {
    if (_accounts.isEmpty()) {
        return nullptr;
    }
    if (_selectedId) {
        for (const AccountView& account : _accounts) {
            if (account.id == *_selectedId) {
                return &account;
            }
        }
    }
    return &_accounts.front();
}

int WorkspaceState::selectedIndex() const {
    const AccountView* account = selected();
    // The distance from the start of the list is the index, because QList stores its elements
    // contiguously and selected() points into this same list.
    return account ? static_cast<int>(account - _accounts.constData()) : -1;
}

void WorkspaceState::selectByOffset(int delta) {
    const int from = selectedIndex();
    if (from < 0) {
        return;
    }
    // Stops at the ends: with three accounts, index 2 and delta 1 stay at 2. The select call still
    // opens the accounts section then.
    const int to = std::clamp(from + delta, 0, static_cast<int>(_accounts.size()) - 1);
    select(_accounts[to].id);
}

void WorkspaceState::moveSelected(int delta) {
    const int from = selectedIndex();
    const int to = from + delta;
    // A step past either end is dropped, not clamped. The test of `from` is needed because an
    // empty list gives -1, and a delta of 1 would make `to` 0.
    if (from < 0 || to < 0 || to >= _accounts.size()) {
        return;
    }
    moveAccount(from, to);
}

QString WorkspaceState::selectedId() const {
    const AccountView* account = selected();
    return account ? account->id : QString();
}

QString WorkspaceState::selectedLabel() const {
    const AccountView* account = selected();
    return account ? displayLabel(account->label) : QString();
}

QString WorkspaceState::summaryText() const {
    return protectionSummary(L::of(), _accounts).text;
}
QString WorkspaceState::summaryColor() const {
    return colorName(protectionSummary(L::of(), _accounts).color);
}
bool WorkspaceState::summaryFilled() const {
    return protectionSummary(L::of(), _accounts).filledShield;
}
int WorkspaceState::openPositions() const {
    return openPositionCount(_accounts);
}

QString WorkspaceState::updatePrompt() const {
    // There is no default case, so a compiler that warns about unhandled enumerators can point
    // here when one is added.
    switch (updatePromptFor(_update)) {
        case UpdatePrompt::available:
            return QStringLiteral("available");
        case UpdatePrompt::unsupported:
            return QStringLiteral("unsupported");
        case UpdatePrompt::none:
            break;
    }
    return QStringLiteral("none");
}

QString WorkspaceState::latestVersion() const {
    return _update.update ? _update.update->latestVersion : QString();
}
QString WorkspaceState::currentVersion() const {
    return _update.currentVersion.value_or(QString());
}
QString WorkspaceState::updateNotes() const {
    return _update.update ? _update.update->notes : QString();
}

std::optional<RiskLimits> WorkspaceState::draft(const QString& accountId) const {
    const auto it = _drafts.find(accountId);
    return it == _drafts.end() ? std::nullopt : std::optional<RiskLimits>(it->second);
}

void WorkspaceState::setDraft(const QString& accountId, const std::optional<RiskLimits>& limits) {
    const std::optional<RiskLimits> before = draft(accountId);
    // Also covers clearing a draft that does not exist: both sides are empty, and no signal goes
    // out.
    if (before == limits) {
        return;
    }
    if (limits) {
        _drafts.insert_or_assign(accountId, *limits);
    } else {
        _drafts.erase(accountId);
    }
    Q_EMIT draftChanged(accountId);
}

void WorkspaceState::select(const QString& accountId) {
    // One update: the card of the chosen account comes to the front, also from settings.
    _setSelectedId(accountId);
    _setSection(QStringLiteral("accounts"));
}

void WorkspaceState::toggleSection(const QString& section) {
    // Toggling the section that is already open leads back to the accounts.
    _setSection(section == _section ? QStringLiteral("accounts") : section);
}

QString WorkspaceState::nextLabel() const {
    QStringList labels;
    for (const AccountView& account : _accounts) {
        labels << account.label;
    }
    return nextAccountLabel(labels);
}

QString WorkspaceState::labelOf(const QString& accountId) const {
    for (const AccountView& account : _accounts) {
        if (account.id == accountId) {
            return account.label;
        }
    }
    return {};
}

void WorkspaceState::addAccount() {
    startDetached(addAccountFlow(), "Workspace: addAccount");
}

void WorkspaceState::renameAccount(const QString& accountId, const QString& text) {
    startDetached(renameAccountFlow(accountId, text), "Workspace: renameAccount");
}

void WorkspaceState::removeAccount(const QString& accountId) {
    startDetached(removeAccountFlow(accountId), "Workspace: removeAccount");
}

void WorkspaceState::moveAccount(int from, int to) {
    QStringList ids;
    for (const AccountView& account : _accounts) {
        ids << account.id;
    }
    // Checked here as well as in reorderedIds, so that a move that changes nothing does not send a
    // command.
    if (from == to || from < 0 || to < 0 || from >= ids.size() || to >= ids.size()) {
        return;
    }
    startDetached(reorderFlow(reorderedIds(ids, from, to)), "Workspace: reorderAccounts");
}

void WorkspaceState::requestRename(const QString& accountId) {
    // The account may have left the list since the view was drawn. labelOf alone cannot tell, as
    // it returns an empty text for an unknown id. The rename gets the stored label to edit, while
    // the removal gets the display form.
    if (hasAccount(_accounts, accountId)) {
        Q_EMIT renameRequested(accountId, labelOf(accountId));
    }
}

void WorkspaceState::requestRemove(const QString& accountId) {
    if (hasAccount(_accounts, accountId)) {
        Q_EMIT removeRequested(accountId, displayLabel(labelOf(accountId)));
    }
}

void WorkspaceState::requestAccountMenu(const QString& accountId) {
    if (hasAccount(_accounts, accountId)) {
        Q_EMIT accountMenuRequested(accountId);
    }
}

// Asks for the dialog and passes the number of open positions; opening the page is left to
// openUpdatePage.
void WorkspaceState::requestUpdatePage() {
    if (canOpenUpdatePage()) {
        Q_EMIT updateDialogRequested(openPositions());
    }
}

void WorkspaceState::openUpdatePage() {
    startDetached(openUpdatePageFlow(), "Workspace: openUpdatePage");
}

QCoro::Task<void> WorkspaceState::addAccountFlow() {
    if (_commands == nullptr) {
        co_return;
    }
    const QString label = nextLabel();
    // This object may be destroyed while the command runs, so after the wait no member may be
    // touched before `self` is checked.
    QPointer<WorkspaceState> self(this);
    const QString id = co_await _commands->addAccount(QStringLiteral("Bybit"), label);
    if (!self) {
        co_return;
    }
    // If the list with the new account has not arrived yet, selected() gives the first account
    // until it does.
    _setSelectedId(id);
    _setSection(QStringLiteral("accounts"));
}

// The parameters are taken by value because they live in the coroutine's frame; references could
// dangle once it is suspended. Blank or unchanged text sends no command.
QCoro::Task<void> WorkspaceState::renameAccountFlow(QString accountId, QString text) {
    const QString trimmed = text.trimmed();
    if (_commands == nullptr || trimmed.isEmpty() || trimmed == labelOf(accountId)) {
        co_return;
    }
    co_await _commands->renameAccount(accountId, trimmed);
}

QCoro::Task<void> WorkspaceState::removeAccountFlow(QString accountId) {
    if (_commands == nullptr) {
        co_return;
    }
    QPointer<WorkspaceState> self(this);
    co_await _commands->removeAccount(accountId);
    // Compared after the wait, because the user may have selected another account meanwhile, and
    // that choice must stay.
    if (self && _selectedId == accountId) {
        // The selection rule falls to the first remaining account.
        _setSelectedId(std::nullopt);
    }
}

QCoro::Task<void> WorkspaceState::reorderFlow(QStringList ids) {
    if (_commands != nullptr) {
        co_await _commands->reorderAccounts(std::move(ids));
    }
}

QCoro::Task<void> WorkspaceState::openUpdatePageFlow() {
    // The status may have been replaced since the dialog was requested, so the update is looked up
    // again.
    if (!_update.update || !_openUrl) {
        co_return;
    }
    co_await _openUrl(_update.update->downloadUrl);
}

// Does not compare ids, because _publish compares the account they lead to. Going from the first
// account's id to no id selects the same account and gives no signal.
void WorkspaceState::_setSelectedId(std::optional<QString> id) {
    _selectedId = std::move(id);
    _publish();
}

void WorkspaceState::_setSection(const QString& section) {
    if (section == _section) {
        return;
    }
    _section = section;
    Q_EMIT sectionChanged();
}

bool WorkspaceState::eventFilter(QObject* watched, QEvent* event) {
    if (watched == QCoreApplication::instance() && event->type() == QEvent::LanguageChange) {
        // The hidden model is left alone and catches up in setShown, while the summary is
        // signalled at once because its text is built on each read.
        if (_shown) {
            _model.retranslate();
        } else {
            _retranslateWhenShown = true;
        }
        Q_EMIT summaryChanged();
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace kestrand::ui
