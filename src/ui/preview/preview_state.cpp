#include "ui/preview/preview_state.h"

namespace kestrand::ui {

QStringList PreviewState::screens() {
    return {QStringLiteral("empty"), QStringLiteral("accounts")};
}

PreviewState::PreviewState() : _frame([] { return QStringList{QStringLiteral("en")}; }) {
    _shell.setAddAccount([this](const QString& exchange, const QString& label) {
        _calls << exchange + u'/' + label;
    });
    _frame.applySettings(QStringLiteral("en"), QStringLiteral("light"));
}

void PreviewState::showScreen(const QString& screen) {
    _shell.setAccounts(screen == u"accounts" ? sampleAccounts() : QList<AccountView>{});
}

QList<AccountView> PreviewState::sampleAccounts() {
    QList<AccountView> accounts;
    const auto add = [&](const char* id, const char* label, bool demo) {
        AccountView view;
        view.id = QString::fromLatin1(id);
        view.exchange = QStringLiteral("Bybit");
        view.label = QString::fromUtf8(label);
        view.isDemo = demo;
        accounts.push_back(view);
    };
    add("a1", "Bybit", false);
    add("a2", "Bybit 2", true);
    add("a3", "Swing trading — long-term account with a long name", false);
    return accounts;
}

}  // namespace kestrand::ui
