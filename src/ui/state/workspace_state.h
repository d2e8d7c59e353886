#pragma once

#include <functional>
#include <map>
#include <optional>

#include <QtQml/qqmlregistration.h>
#include <QCoroTask>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include "app_state/account_commands.h"
#include "app_state/account_view.h"
#include "app_state/update_info.h"
#include "domain/models/limits.h"
#include "ui/state/accounts_model.h"

namespace kestrand::ui {

// The label a new account gets: "Bybit" when no account carries exactly that label,
// otherwise "Bybit 2", "Bybit 3", ... the first one not taken (labels compared exactly).
QString nextAccountLabel(const QStringList& labels);

// The ids after moving the one at `from` to `to` (its index in the new order). Out-of-range
// indexes leave the order as it is.
QStringList reorderedIds(QStringList ids, int from, int to);

// The workspace: which account is selected, which section is open, the limit drafts not
// applied yet, the add / rename / remove / reorder flows and the way to the update page,
// plus the status bar's summary and update prompt. QML shows the dialogs and calls the
// flows with their results; every rule is here.
class WorkspaceState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Created by the program")

    Q_PROPERTY(kestrand::ui::AccountsModel* accounts READ accounts CONSTANT)
    Q_PROPERTY(int accountCount READ accountCount NOTIFY accountsChanged)
    // The selected account (an explicit choice that still exists, else the first); empty
    // without accounts.
    Q_PROPERTY(QString selectedId READ selectedId NOTIFY selectionChanged)
    Q_PROPERTY(QString selectedLabel READ selectedLabel NOTIFY selectionChanged)
    // The selected account's row, -1 without accounts.
    Q_PROPERTY(int selectedIndex READ selectedIndex NOTIFY selectionChanged)
    // "accounts" or "settings".
    Q_PROPERTY(QString section READ section NOTIFY sectionChanged)

    Q_PROPERTY(QString summaryText READ summaryText NOTIFY summaryChanged)
    Q_PROPERTY(QString summaryColor READ summaryColor NOTIFY summaryChanged)
    Q_PROPERTY(bool summaryFilled READ summaryFilled NOTIFY summaryChanged)
    Q_PROPERTY(int openPositions READ openPositions NOTIFY accountsChanged)

    // "none", "available" or "unsupported".
    Q_PROPERTY(QString updatePrompt READ updatePrompt NOTIFY updateChanged)
    Q_PROPERTY(QString latestVersion READ latestVersion NOTIFY updateChanged)
    Q_PROPERTY(QString currentVersion READ currentVersion NOTIFY updateChanged)
    Q_PROPERTY(QString updateNotes READ updateNotes NOTIFY updateChanged)

public:
    using UrlOpener = std::function<QCoro::Task<void>(QString url)>;

    explicit WorkspaceState(QObject* parent = nullptr);
    ~WorkspaceState() override;

    // Inputs.
    void setAccounts(const QList<AccountView>& accounts);
    // While not shown (the window hidden to the tray) the sidebar's rows are not fed and
    // the accounts and selection signals wait; the summary (the tray's status) still follows.
    void setShown(bool shown);
    bool shown() const { return _shown; }
    void setAccountCommands(AccountCommands* commands) { _commands = commands; }
    void setUrlOpener(UrlOpener opener) { _openUrl = std::move(opener); }
    void setUpdateStatus(const UpdateStatus& status);
    // An externally requested selection; a value different from the last one requested
    // becomes the selection.
    void setExternalSelection(const std::optional<QString>& id);

    AccountsModel* accounts() { return &_model; }
    int accountCount() const { return static_cast<int>(_accounts.size()); }
    QString selectedId() const;
    QString selectedLabel() const;
    const AccountView* selected() const;
    QString section() const { return _section; }
    const QList<AccountView>& accountViews() const { return _accounts; }

    QString summaryText() const;
    QString summaryColor() const;
    bool summaryFilled() const;
    int openPositions() const;

    QString updatePrompt() const;
    QString latestVersion() const;
    QString currentVersion() const;
    QString updateNotes() const;
    const UpdateStatus& updateStatus() const { return _update; }

    // Drafts: limits edited in an account's protection section but not applied. They live
    // only as long as this object; switching accounts keeps them.
    std::optional<RiskLimits> draft(const QString& accountId) const;
    // A value stores the draft, none removes it.
    void setDraft(const QString& accountId, const std::optional<RiskLimits>& limits);
    void clearDraft(const QString& accountId) { setDraft(accountId, std::nullopt); }
    Q_INVOKABLE bool hasDraft(const QString& accountId) const {
        return _drafts.contains(accountId);
    }

    // Flows.
    Q_INVOKABLE void select(const QString& accountId);
    Q_INVOKABLE void toggleSection(const QString& section);
    // Adds a Bybit account under the next free label and selects it once it exists.
    Q_INVOKABLE void addAccount();
    Q_INVOKABLE QString nextLabel() const;
    // The stored label (not collapsed), for the rename dialog to start from.
    Q_INVOKABLE QString labelOf(const QString& accountId) const;
    // What the rename dialog returned: trimmed; blank or unchanged does nothing.
    Q_INVOKABLE void renameAccount(const QString& accountId, const QString& text);
    // After the remove dialog confirmed.
    Q_INVOKABLE void removeAccount(const QString& accountId);
    // A dropped row: the row at `from` now stands at `to`.
    Q_INVOKABLE void moveAccount(int from, int to);
    // The keyboard in the accounts list: the row `delta` rows from the selected one (kept
    // inside the list) becomes the selection; moveSelected moves the selected account
    // itself one or more rows, and nothing past either end.
    Q_INVOKABLE void selectByOffset(int delta);
    Q_INVOKABLE void moveSelected(int delta);
    int selectedIndex() const;
    // Whether the update dialog has something to show (the status carries an update).
    Q_INVOKABLE bool canOpenUpdatePage() const { return _update.update.has_value(); }
    // Ask the interface to open a dialog or menu for an account; the interface answers with
    // renameAccount / removeAccount / openUpdatePage.
    Q_INVOKABLE void requestRename(const QString& accountId);
    Q_INVOKABLE void requestRemove(const QString& accountId);
    Q_INVOKABLE void requestAccountMenu(const QString& accountId);
    // Closes every open dialog and menu of the workspace without a result.
    Q_INVOKABLE void dismissPopups() { Q_EMIT popupsDismissed(); }
    // Opens the update dialog when the status carries an update.
    Q_INVOKABLE void requestUpdatePage();
    // After the update dialog returned true: opens the download page.
    Q_INVOKABLE void openUpdatePage();

    // The coroutines behind the flows, for tests that await them.
    QCoro::Task<void> addAccountFlow();
    QCoro::Task<void> renameAccountFlow(QString accountId, QString text);
    QCoro::Task<void> removeAccountFlow(QString accountId);
    QCoro::Task<void> reorderFlow(QStringList ids);
    QCoro::Task<void> openUpdatePageFlow();

Q_SIGNALS:
    void accountsChanged();
    void selectionChanged();
    void sectionChanged();
    void summaryChanged();
    void updateChanged();
    void draftChanged(const QString& accountId);
    void renameRequested(const QString& accountId, const QString& label);
    void removeRequested(const QString& accountId, const QString& label);
    void accountMenuRequested(const QString& accountId);
    void updateDialogRequested(int openPositions);
    void popupsDismissed();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // What accountsChanged and selectionChanged announce, as last announced.
    struct Published {
        int accountCount = 0;
        int openPositions = 0;
        QString selectedId;
        QString selectedLabel;
        int selectedIndex = -1;
    };
    void _publish();
    void _setSelectedId(std::optional<QString> id);
    void _setSection(const QString& section);

    AccountsModel _model;
    QList<AccountView> _accounts;
    AccountCommands* _commands = nullptr;
    UrlOpener _openUrl;
    UpdateStatus _update;
    std::optional<QString> _selectedId;
    std::optional<QString> _lastExternal;
    QString _section = QStringLiteral("accounts");
    std::map<QString, RiskLimits> _drafts;
    bool _shown = true;
    bool _retranslateWhenShown = false;
    Published _published;
};

}  // namespace kestrand::ui
