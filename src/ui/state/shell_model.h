#pragma once

#include <functional>
#include <vector>

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QString>
#include <QStringList>

#include "app_state/account_view.h"
#include "ui/state/account_card_model.h"
#include "ui/state/accounts_model.h"
#include "ui/state/limit_drafts.h"
#include "ui/state/settings_form.h"
#include "ui/state/workspace_state.h"

namespace kestrand::ui {

// The state behind AppShell: the workspace (sidebar, account pane, status bar) and the
// settings screen. The accounts it is given go to the workspace.
class ShellModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Created by the program and handed to the root view")

    Q_PROPERTY(kestrand::ui::WorkspaceState* workspace READ workspace CONSTANT)
    Q_PROPERTY(kestrand::ui::SettingsForm* settings READ settingsForm CONSTANT)
    Q_PROPERTY(kestrand::ui::AccountsModel* accounts READ accounts CONSTANT)
    Q_PROPERTY(kestrand::ui::AccountCardModel* card READ card CONSTANT)
    Q_PROPERTY(int accountCount READ accountCount NOTIFY accountsChanged)
    Q_PROPERTY(QString statusText READ statusText NOTIFY statusTextChanged)
    Q_PROPERTY(QString selectedAccountId READ selectedAccountId NOTIFY accountsChanged)
    Q_PROPERTY(QString selectedLabel READ selectedLabel NOTIFY accountsChanged)

public:
    // Asks the application state for a new account; the new list arrives through setAccounts.
    using AddAccount = std::function<void(const QString& exchange, const QString& label)>;

    explicit ShellModel(QObject* parent = nullptr);
    // For the settings screen's "Same as system" entry (tests, previews).
    explicit ShellModel(SettingsForm::PreferredLocales preferredLocales, QObject* parent = nullptr);

    WorkspaceState* workspace() { return &_workspace; }
    SettingsForm* settingsForm() { return &_settings; }
    AccountsModel* accounts() { return _workspace.accounts(); }
    // The selected account's card; it follows the workspace's selection.
    AccountCardModel* card() { return &_card; }
    int accountCount() const { return static_cast<int>(_labels.size()); }
    QString statusText() const;
    // The workspace's selection.
    QString selectedAccountId() const;
    QString selectedLabel() const;

    void setAccounts(const QList<AccountView>& accounts);
    void setClock(std::function<Timestamp()> clock) { _clock = std::move(clock); }
    // Whether the window is on screen. Hidden, the sidebar and the card are not fed and the
    // card's timer stops; showing feeds them the latest accounts at once.
    void setShown(bool shown);
    bool shown() const { return _shown; }
    void setAddAccount(AddAccount addAccount) { _addAccount = std::move(addAccount); }

    // Adds a Bybit account under the next free label.
    Q_INVOKABLE void addAccount();
    // The user asked to quit from the window (Ctrl+Q): the program quits as from the tray.
    Q_INVOKABLE void requestQuit() { Q_EMIT quitRequested(); }
    // What quitting now would mean, for the confirmation; empty when nothing is protected
    // and the program may quit without asking.
    Q_INVOKABLE QString quitWarningText() const;
    // Quitting from outside the window (the tray): asks in the window when quitting now
    // means something; true when the program may quit at once.
    bool confirmQuit();

Q_SIGNALS:
    void accountsChanged();
    void quitRequested();
    // The window should ask before quitting, with this text.
    void quitConfirmationRequested(const QString& warning);
    void statusTextChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The card keeps its unapplied limits in the workspace's drafts.
    class WorkspaceDrafts final : public LimitDrafts {
    public:
        explicit WorkspaceDrafts(WorkspaceState& workspace) : _workspace(workspace) {}
        std::optional<RiskLimits> draftOf(const QString& accountId) const override {
            return _workspace.draft(accountId);
        }
        void setDraft(const QString& accountId, const RiskLimits& limits) override {
            _workspace.setDraft(accountId, limits);
        }
        void clearDraft(const QString& accountId) override { _workspace.clearDraft(accountId); }

    private:
        WorkspaceState& _workspace;
    };

    // What accountsChanged announces, as last announced.
    struct Published {
        int accountCount = 0;
        QString selectedId;
        QString selectedLabel;
        bool operator==(const Published&) const = default;
    };
    void _publish();
    void _updateCardActive();

    WorkspaceState _workspace;
    SettingsForm _settings;
    WorkspaceDrafts _drafts{_workspace};
    AccountCardModel _card;
    QStringList _labels;
    AddAccount _addAccount;
    bool _shown = true;
    bool _cardBehind = false;  // accounts arrived while hidden
    QList<AccountView> _latest;
    Published _published;
    QList<AccountView> _all;
    std::function<Timestamp()> _clock = &nowTimestamp;
};

}  // namespace kestrand::ui
