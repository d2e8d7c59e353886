#pragma once

#include <QList>

#include <QString>
#include <QStringList>

#include "app_state/account_view.h"
#include "ui/state/frame_model.h"
#include "ui/state/shell_model.h"

namespace kestrand::ui {

// A fixed, made-up application state for the self-test, the screenshots and the QML tests:
// no store, no exchange, no files. Commands only record what they were asked.
class PreviewState {
public:
    // The screens the interface has so far, as the screenshot files name them.
    static QStringList screens();

    PreviewState();

    FrameModel& frame() { return _frame; }
    ShellModel& shell() { return _shell; }

    // Shows a screen ("empty": no accounts; "accounts": three sample accounts).
    void showScreen(const QString& screen);
    void setLanguage(const QString& code) { _frame.applySettings(code, _frame.themeMode()); }
    void setThemeMode(const QString& mode) { _frame.applySettings(_frame.localeSetting(), mode); }

    static QList<AccountView> sampleAccounts();

    // Every addAccount the interface asked for, as "exchange/label".
    const QStringList& recordedCalls() const { return _calls; }

private:
    FrameModel _frame;
    ShellModel _shell;
    QStringList _calls;
};

}  // namespace kestrand::ui
