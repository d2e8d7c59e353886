#pragma once

#include <QList>

#include <QString>
#include <QStringList>

#include "app_state/account_view.h"
#include "ui/preview/preview_commands.h"
#include "ui/state/frame_model.h"
#include "ui/state/limit_drafts.h"
#include "ui/state/shell_model.h"

namespace kestrand::ui {

// A fixed, made-up application state for the self-test, the screenshots and the QML tests:
// no store, no exchange, no files. Commands only record what they were asked.
class PreviewState {
public:
    // The screens the interface has so far, as the screenshot files name them.
    static QStringList screens();
    // Where a screen's scroll area should stand: "" (top), "orders", "events", "keys" or
    // "bottom".
    static QString scrollTargetOf(const QString& screen);
    // The fixed "now" of the card's clock, so ages and times read the same every run.
    static Timestamp previewNow();

    PreviewState();

    FrameModel& frame() { return _frame; }
    ShellModel& shell() { return _shell; }
    PreviewCommands& commands() { return _commands; }
    LimitDrafts& drafts() { return _drafts; }

    // Shows a screen ("empty": no accounts; "accounts": three sample accounts; "card_*":
    // the account card in one of its states, selected first).
    void showScreen(const QString& screen);
    void setLanguage(const QString& code) { _frame.applySettings(code, _frame.themeMode()); }
    void setThemeMode(const QString& mode) { _frame.applySettings(_frame.localeSetting(), mode); }
    // Publishes a new list of accounts, as the accounts store would.
    void publish(const QList<AccountView>& accounts);
    const QList<AccountView>& published() const { return _published; }

    static QList<AccountView> sampleAccounts();
    // The account a card screen shows ("protecting", "stale_error", "no_keys", ...).
    static AccountView cardAccount(const QString& scenario);

    // Every addAccount the interface asked for, as "exchange/label".
    const QStringList& recordedCalls() const { return _calls; }

private:
    FrameModel _frame;
    ShellModel _shell;
    PreviewCommands _commands;
    InMemoryLimitDrafts _drafts;
    QList<AccountView> _published;
    QStringList _calls;
};

}  // namespace kestrand::ui
