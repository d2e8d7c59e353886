#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include "app_state/account_view.h"
#include "app_state/update_info.h"
#include "ui/preview/preview_card_commands.h"
#include "ui/preview/preview_commands.h"
#include "ui/state/frame_model.h"
#include "ui/state/shell_model.h"

namespace kestrand::ui {

// A fixed, made-up application state for the self-test, the screenshots and the QML tests:
// no store, no exchange, no files. Commands change the state in memory and record what they
// were asked.
class PreviewState {
public:
    // The screens, as the screenshot files name them.
    static QStringList screens();
    // Where a screen's scroll area should stand: "" (top), "orders", "events", "keys" or
    // "bottom".
    static QString scrollTargetOf(const QString& screen);
    // The fixed "now" of the card's clock, so ages and times read the same every run.
    static Timestamp previewNow();
    // The account a card screen shows ("protecting", "stale_error", "no_keys", ...).
    static AccountView cardAccount(const QString& scenario);

    PreviewState();

    FrameModel& frame() { return _frame; }
    ShellModel& shell() { return _shell; }
    WorkspaceState& workspace() { return *_shell.workspace(); }
    PreviewAccounts& accounts() { return _accounts; }
    PreviewSettings& settings() { return _settings; }
    // The commands the account card runs (recorded; they can be held pending).
    PreviewCommands& commands() { return _cardCommands; }
    // Publishes a new list of accounts, as the accounts store would.
    void publish(const QList<AccountView>& accounts) { _accounts.setAccounts(accounts); }
    const QList<AccountView>& published() const { return _accounts.accounts(); }

    // Sets up the state of a screen (see screens()). Dialogs and menus are requested through
    // the workspace, so the root view must exist for them to open.
    void showScreen(const QString& screen);
    void setLanguage(const QString& code);
    void setThemeMode(const QString& mode);
    // The operating system's preferred languages as the interface sees them (de, en at start).
    void setPreferredLocales(const QStringList& locales);

    // Six accounts, one in each protection state, demo and live, with and without equity
    // and streak, one with a long label.
    static QList<AccountView> sampleAccounts();
    static UpdateStatus sampleUpdate(bool unsupported);

    // Every addAccount the interface asked for through the shell, as "exchange/label".
    const QStringList& recordedCalls() const { return _calls; }

private:
    QStringList _locales{QStringLiteral("de-DE"), QStringLiteral("en-US")};
    FrameModel _frame;
    ShellModel _shell;
    PreviewAccounts _accounts;
    PreviewSettings _settings;
    PreviewCommands _cardCommands;
    QStringList _calls;
};

}  // namespace kestrand::ui
