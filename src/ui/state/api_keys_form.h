#pragma once

#include <cstdint>
#include <functional>

#include <QtQml/qqmlregistration.h>
#include <QCoroTask>
#include <QObject>
#include <QString>

#include "app_state/account_view.h"

namespace kestrand::ui {

// The API keys section's state. The typed key and secret never live here: the view hands
// them to test() and the form passes them straight on to the save command; stored keys are
// never read back (the fields only show a bullet placeholder).
//
// One operation at a time: while a save, test or removal runs the form is busy and further
// presses do nothing.
class ApiKeysForm : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Part of the account card model")
    Q_PROPERTY(bool hasCredentials READ hasCredentials NOTIFY changed)
    Q_PROPERTY(QString statusText READ statusText NOTIFY changed)
    Q_PROPERTY(QString statusTone READ statusTone NOTIFY changed)
    Q_PROPERTY(bool locked READ hasCredentials NOTIFY changed)
    Q_PROPERTY(bool expanded READ expanded WRITE setExpanded NOTIFY expandedChanged)
    Q_PROPERTY(bool isDemo READ isDemo WRITE setIsDemo NOTIFY isDemoChanged)
    Q_PROPERTY(
        bool secretVisible READ secretVisible WRITE setSecretVisible NOTIFY secretVisibleChanged)
    Q_PROPERTY(bool busy READ busy NOTIFY busyChanged)
    Q_PROPERTY(QString lastError READ lastError NOTIFY changed)
    Q_PROPERTY(QString placeholder READ placeholder NOTIFY changed)
    Q_PROPERTY(QString secretPlaceholder READ secretPlaceholder NOTIFY changed)
    Q_PROPERTY(QString secretToggleName READ secretToggleName NOTIFY secretVisibleChanged)
    Q_PROPERTY(QString securityNote READ securityNote NOTIFY changed)
    Q_PROPERTY(int operationsStarted READ operationsStarted NOTIFY busyChanged)

public:
    using SaveCredentials =
        std::function<QCoro::Task<void>(QString apiKey, QString apiSecret, bool isDemo)>;
    using Operation = std::function<QCoro::Task<void>()>;

    // Twelve bullets: what the fields show while keys are stored.
    static constexpr char16_t kStoredPlaceholder[] =
        u"\u2022\u2022\u2022\u2022\u2022\u2022\u2022\u2022\u2022\u2022\u2022\u2022";

    explicit ApiKeysForm(QObject* parent = nullptr);

    void setOperations(SaveCredentials save, Operation reconnect, Operation clear);
    // A view of the account; `fresh` for another account: the section starts over (open
    // only without stored keys, demo box from the stored mode, not busy).
    void setAccount(const AccountView& account, bool fresh);

    bool hasCredentials() const { return _account.hasCredentials; }
    QString statusText() const;
    QString statusTone() const;
    bool expanded() const { return _expanded; }
    void setExpanded(bool expanded);
    bool isDemo() const { return _isDemo; }
    void setIsDemo(bool demo);
    bool secretVisible() const { return _secretVisible; }
    void setSecretVisible(bool visible);
    bool busy() const { return _busy; }
    // The account's last error in the interface language, as the card's note says it.
    QString lastError() const;
    QString placeholder() const;
    // The stored secret is never shown, not even in part: bullets.
    QString secretPlaceholder() const;
    // What the eye button beside the secret does now: show or hide it.
    QString secretToggleName() const;
    // Where the keys live on this desktop.
    QString securityNote() const;
    int operationsStarted() const { return _operationsStarted; }

    Q_INVOKABLE void toggleExpanded() { setExpanded(!_expanded); }
    // Both texts given (after trimming): saves them with the demo box; otherwise reconnects
    // with the stored pair and ignores the typed text and the box.
    Q_INVOKABLE void test(const QString& apiKey, const QString& apiSecret);
    Q_INVOKABLE void removeKeys();
    // The protection section asked for the keys: open, then the view scrolls here.
    void requestOpen();

Q_SIGNALS:
    void changed();
    void expandedChanged();
    void isDemoChanged();
    void secretVisibleChanged();
    void busyChanged();
    // The view clears both fields (a successful connection).
    void clearFieldsRequested();
    // The view centres the section in its scroll area after the next frame.
    void scrollIntoViewRequested();

private:
    // What `changed` announces, to tell a real change from a repeat.
    struct Shown {
        bool hasCredentials = false;
        QString statusText, statusTone, lastError, placeholder, securityNote;
        bool operator==(const Shown&) const = default;
    };
    Shown _shown() const;
    void _run(Operation operation);
    void _setBusy(bool busy);
    static QCoro::Task<void> _runDetached(ApiKeysForm* form, std::uint64_t generation,
                                          Operation operation);

    AccountView _account;
    bool _expanded = true;
    bool _isDemo = false;
    bool _secretVisible = false;
    bool _busy = false;
    int _operationsStarted = 0;
    std::uint64_t _generation = 0;
    SaveCredentials _save;
    Operation _reconnect;
    Operation _clear;
};

}  // namespace kestrand::ui
