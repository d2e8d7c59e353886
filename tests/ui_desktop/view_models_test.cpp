/*
 * Tests the state objects behind the interface: the account list, the frame with its language and
 * theme settings, and the shell that ties accounts, card and tray summary together. Data enters
 * through setAccounts, applySettings or a language change, and the tests check both the resulting
 * values and which signals announce them. The signal counts matter as much as the values, since
 * needless resets or repeats would disturb the views bound to these models. The interface language
 * is shared by the whole process, so tests that change it use a fixture that puts English back.
 */
#include <chrono>
#include <list>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include <QAbstractItemModelTester>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include "ui/l10n/interface_language.h"
#include "ui/l10n/l.h"
#include "ui/l10n/qml/l_qml.h"
#include "ui/qstring_printer.h"
#include "ui/state/account_card_model.h"
#include "ui/state/accounts_model.h"
#include "ui/state/frame_model.h"
#include "ui/state/shell_model.h"

namespace kestrand::ui {
namespace {

// Builds the smallest account the tests need: an id, a fixed exchange and a label. The remaining
// fields keep their defaults, so tests set just the ones they are about.
AccountView account(const char* id, const char* label) {
    AccountView view;
    view.id = QString::fromLatin1(id);
    view.exchange = QStringLiteral("Bybit");
    view.label = QString::fromUtf8(label);
    return view;
}

// Reduces the rows to their ids in order, so one comparison checks both membership and position.
QStringList ids(const AccountsModel& model) {
    QStringList out;
    for (const auto& row : model.rows()) {
        out << row.id;
    }
    return out;
}

// One model goes through a chain of updates, each building on the rows left by the last. The spies
// are never cleared, so every count is a running total.
TEST(AccountsModel, KeepsRowsByIdThroughInsertsMovesRemovesAndChanges) {
    AccountsModel model;
    // Checks the model's begin and end calls and its indexes on every change. In Fatal mode a
    // breach aborts the run at the change that caused it.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
    QSignalSpy inserts(&model, &QAbstractItemModel::rowsInserted);
    QSignalSpy removes(&model, &QAbstractItemModel::rowsRemoved);
    QSignalSpy moves(&model, &QAbstractItemModel::rowsMoved);
    QSignalSpy changes(&model, &QAbstractItemModel::dataChanged);

    model.setAccounts(
        {account("a", "Bybit"), account("b", " Main \t account "), account("c", "Three")});
    // Runs of whitespace in a label, tabs included, shrink to one space and the ends are trimmed,
    // as the second account shows.
    EXPECT_EQ(ids(model), (QStringList{"a", "b", "c"}));
    EXPECT_EQ(model.data(model.index(1), AccountsModel::LabelRole).toString(),
              QStringLiteral("Main account"));
    // Rows are announced one by one, so three new accounts give three signals.
    EXPECT_EQ(inserts.count(), 3);

    // Qt keeps a persistent index on its row only if the model reports moves properly. Removing
    // and inserting the row again would make it invalid.
    QPersistentModelIndex c(model.index(2));
    model.setAccounts({account("c", "Three"), account("a", "Bybit"), account("b", "Main account")});
    EXPECT_EQ(ids(model), (QStringList{"c", "a", "b"}));
    EXPECT_EQ(c.row(), 0);  // the row travelled with its account
    // Going from a, b, c to c, a, b takes a single move of c to the front. The other two just
    // shift down.
    EXPECT_EQ(moves.count(), 1);
    // The second label arrived with extra spaces before and is clean now. Changes are judged by
    // the displayed text, so no dataChanged is sent.
    EXPECT_EQ(changes.count(), 0);  // same display label

    // Mixes three kinds of change in one update: a disappears, b gets a new label and d is added,
    // while c stays untouched.
    model.setAccounts({account("c", "Three"), account("b", "Renamed"), account("d", "New")});
    EXPECT_EQ(ids(model), (QStringList{"c", "b", "d"}));
    EXPECT_EQ(removes.count(), 1);
    EXPECT_EQ(changes.count(), 1);
    EXPECT_EQ(model.data(model.index(1), Qt::DisplayRole).toString(), QStringLiteral("Renamed"));

    // Ids identify rows, so a repeated id must not produce a second row.
    model.setAccounts({account("x", "1"), account("x", "duplicate")});
    EXPECT_EQ(ids(model), QStringList{"x"});
    model.setAccounts({});
    EXPECT_EQ(model.rowCount(), 0);
    // Even emptying the list goes through row removals. A reset would make views drop their
    // selection and scroll position.
    EXPECT_EQ(resets.count(), 0);
}

TEST(NextAccountLabel, FirstFreeBybitLabelComparedExactly) {
    EXPECT_EQ(nextAccountLabel({}), QStringLiteral("Bybit"));
    // The gap is filled first: with the plain label, 2 and 4 taken, the answer is 3, not 5.
    EXPECT_EQ(nextAccountLabel(
                  {QStringLiteral("Bybit"), QStringLiteral("Bybit 2"), QStringLiteral("Bybit 4")}),
              QStringLiteral("Bybit 3"));
    // Neither surrounding spaces nor another letter case makes a label count as taken.
    EXPECT_EQ(nextAccountLabel({QStringLiteral(" Bybit ")}), QStringLiteral("Bybit"));
    EXPECT_EQ(nextAccountLabel({QStringLiteral("Bybit"), QStringLiteral("bybit 2")}),
              QStringLiteral("Bybit 2"));
}

class LanguageTest : public ::testing::Test {
protected:
    // Runs after a failed test too, so a language left behind can't spoil the tests that follow.
    void TearDown() override { setInterfaceLanguage(*languageByCode(u"en")); }
};

TEST(FrameModelGuarded, TakeOverIsAskedForOnceWhileAGuardHoldsTheProfile) {
    // The callback supplies the system's language list, so the test doesn't depend on the
    // machine's locale.
    FrameModel frame([] { return QStringList{QStringLiteral("en")}; });
    QSignalSpy requests(&frame, &FrameModel::takeOverRequested);
    frame.takeOver();
    EXPECT_EQ(requests.count(), 0) << "nothing to take over";
    frame.setGuarded(true);
    EXPECT_TRUE(frame.guarded());
    frame.takeOver();
    // A second press while the first request is pending must not send another signal.
    frame.takeOver();
    EXPECT_EQ(requests.count(), 1);
    EXPECT_TRUE(frame.takingOver());
    frame.setGuarded(false);
    // Releasing the guard also ends the pending request, which leaves the frame ready for a later
    // one.
    EXPECT_FALSE(frame.takingOver());
}

TEST_F(LanguageTest, FrameFollowsTheSettingAtOnceAndTheSystemWhenAsked) {
    QStringList system{QStringLiteral("fr-CA"), QStringLiteral("de-DE")};
    // The list is captured by reference, so later assignments to system act like a change in the
    // desktop's settings.
    FrameModel frame([&system] { return system; });
    LQml l;
    QSignalSpy languageChanges(&frame, &FrameModel::languageChanged);
    QSignalSpy catalogueChanges(&l, &LQml::languageChanged);

    // "fr-CA" has no exact match and falls back to its base language, French, before the second
    // choice is considered.
    frame.applySettings(QStringLiteral("system"), QStringLiteral("dark"));
    EXPECT_EQ(frame.languageCode(), QStringLiteral("fr"));
    EXPECT_EQ(frame.themeMode(), QStringLiteral("dark"));
    // LQml was created before the setting was applied and nobody calls it here, so it must follow
    // the shared language by itself.
    EXPECT_EQ(l.languageCode(), QStringLiteral("fr"));
    EXPECT_EQ(l.accountAdd(), L::of().accountAdd());
    EXPECT_EQ(L::of().localeName(), QStringLiteral("fr"));
    EXPECT_GE(catalogueChanges.count(), 1);

    frame.applySettings(QStringLiteral("ru"), QStringLiteral("sepia"));
    EXPECT_EQ(frame.languageCode(), QStringLiteral("ru"));
    // An unknown theme mode falls back to "system", as it does in Theme.
    EXPECT_EQ(frame.themeMode(), QStringLiteral("system"));
    EXPECT_EQ(l.noAccounts(), lookupL(u"ru").noAccounts());
    // Qt's own texts come along where Debian ships them.
    EXPECT_EQ(QCoreApplication::translate("QLineEdit", "&Copy"), QStringLiteral("&Копировать"));
    // Debian names the Chinese files by region (qt_zh_CN.qm); a bare code still finds them.
    frame.applySettings(QStringLiteral("zh"), QStringLiteral("light"));
    EXPECT_NE(QCoreApplication::translate("QLineEdit", "&Copy"), QStringLiteral("&Copy"));
    frame.applySettings(QStringLiteral("ru"), QStringLiteral("sepia"));

    // A code outside the sixteen, and a system outside them, give English.
    frame.applySettings(QStringLiteral("xx"), QStringLiteral("light"));
    EXPECT_EQ(frame.languageCode(), QStringLiteral("en"));
    // Preferences are tried in order: "sw-KE" isn't supported, so the second entry decides.
    system = {QStringLiteral("sw-KE"), QStringLiteral("in-ID")};
    frame.applySettings(QStringLiteral("system"), QStringLiteral("light"));
    EXPECT_EQ(frame.languageCode(), QStringLiteral("id"));  // legacy "in" is Indonesian
    system = {QStringLiteral("sw-KE")};
    QEvent change(QEvent::LocaleChange);
    // Changing the list alone has no effect until the application receives a locale event.
    // sendEvent delivers it at once, so the next line can check the result without running the
    // event loop. The setting is still "system", so the frame reads the list again.
    QCoreApplication::sendEvent(QCoreApplication::instance(), &change);
    EXPECT_EQ(frame.languageCode(), QStringLiteral("en"));
    // The codes pass through fr, ru, zh, ru, en, id and en. The lower bound leaves open how the
    // first step is counted.
    EXPECT_GE(languageChanges.count(), 5);
}

TEST_F(LanguageTest, TheTryItTitleIsSaidInTheInterfaceLanguage) {
    FrameModel frame([] { return QStringList{QStringLiteral("en-US")}; });
    EXPECT_EQ(frame.title(), QStringLiteral("Kestrand"));
    // The tray and screen readers say the program's name, not the lower-case profile name.
    EXPECT_EQ(QGuiApplication::applicationDisplayName(), QStringLiteral("Kestrand"));
    frame.setTryIt(true);
    frame.applySettings(QStringLiteral("en"), QStringLiteral("dark"));
    EXPECT_EQ(frame.title(), QStringLiteral("Kestrand \u2014 try-it (simulated exchange)"));
    QSignalSpy titles(&frame, &FrameModel::languageChanged);
    frame.applySettings(QStringLiteral("de"), QStringLiteral("dark"));
    // Exactly one signal: the title and the other texts change together, not in separate steps.
    EXPECT_EQ(titles.count(), 1);
    EXPECT_EQ(frame.title(), lookupL(u"de").tryItWindowTitle());
    EXPECT_EQ(QGuiApplication::applicationDisplayName(), frame.title());
    // Guards the comparison above, which would also hold if the German catalogue returned the
    // English text.
    EXPECT_NE(frame.title(), lookupL(u"en").tryItWindowTitle());
    // The title property is announced with the language.
    const QMetaProperty title =
        frame.metaObject()->property(frame.metaObject()->indexOfProperty("title"));
    // A QML binding updates only through a notify signal. Without one, the window title would keep
    // its old language.
    EXPECT_TRUE(title.hasNotifySignal());
}

TEST_F(LanguageTest, RowsNameTheirMenuAndSayTheHoverOnlyTexts) {
    AccountView view = account("a", "Main");
    view.equity = Decimal::fromString("1234.5");
    StreakBanner streak;
    streak.tone = StreakTone::steady;
    streak.streakDays = 3;
    streak.bestStreak = 5;
    streak.messageId = "stdHolding";
    view.streak = streak;
    const AccountsModel::Row row = AccountsModel::rowOf(view);
    EXPECT_EQ(row.menuName, QStringLiteral("Actions for Main"));
    // details is the spoken form of the row: the status first, then the texts that are otherwise
    // shown only on hover.
    EXPECT_TRUE(row.details.startsWith(row.statusText + QStringLiteral(". ")));
    EXPECT_TRUE(row.details.contains(QStringLiteral("Equity: ") + row.equityText));
    // The tooltip is checked line by line because details may join its lines differently.
    for (const QString& line : row.streakTooltip.split(u'\n')) {
        EXPECT_TRUE(row.details.contains(line)) << line.toStdString();
    }
    // Two rows never share a menu name.
    EXPECT_NE(AccountsModel::rowOf(account("b", "Other")).menuName, row.menuName);
}

TEST_F(LanguageTest, ShellStatusAndAddAccountFollowTheAccountsAndLanguage) {
    ShellModel shell;
    QStringList calls;
    // The callback records its arguments, so the labels the shell proposes can be checked without
    // creating an account.
    shell.setAddAccount([&calls](const QString& exchange, const QString& label) {
        calls << exchange + u'/' + label;
    });
    EXPECT_EQ(shell.statusText(), QStringLiteral("No accounts"));
    shell.addAccount();
    shell.setAccounts({account("a", "Bybit"), account("b", "Bybit 2")});
    EXPECT_EQ(shell.statusText(), QStringLiteral("2 accounts"));
    // The first account is selected by itself; no call here picks one.
    EXPECT_EQ(shell.selectedLabel(), QStringLiteral("Bybit"));
    shell.addAccount();
    // The first request came with no accounts, so it got the plain label. The second found that
    // label and number 2 taken, so it got number 3.
    EXPECT_EQ(calls, (QStringList{QStringLiteral("Bybit/Bybit"), QStringLiteral("Bybit/Bybit 3")}));

    QSignalSpy status(&shell, &ShellModel::statusTextChanged);
    // No FrameModel is involved: the shell has to hear the shared language change by itself and
    // announce its status again.
    setInterfaceLanguage(*languageByCode(u"ru"));
    EXPECT_GE(status.count(), 1);
    // Russian uses one noun form for 2 and others for 1 and 5, so this also checks the plural
    // rule.
    EXPECT_EQ(shell.statusText(), QStringLiteral("2 аккаунта"));
}

// Signals by name, counted while alive.
class Heard {
public:
    // Stores the name as a bare pointer, so the text must outlive this object: a literal, or an
    // entry in _names.
    template <typename Object, typename Signal>
    void watch(const char* name, Object* object, Signal signal) {
        _spies.emplace_back(name, std::make_unique<QSignalSpy>(object, signal));
    }
    // Watches the five signals through which a list model reports change. The names are put
    // together at run time, so each goes into _names before its pointer is handed to watch().
    void watchRows(const char* prefix, QAbstractItemModel* model) {
        const QString p = QString::fromLatin1(prefix);
        _names.push_back((p + QStringLiteral(".reset")).toLatin1());
        watch(_names.back().constData(), model, &QAbstractItemModel::modelReset);
        _names.push_back((p + QStringLiteral(".inserted")).toLatin1());
        watch(_names.back().constData(), model, &QAbstractItemModel::rowsInserted);
        _names.push_back((p + QStringLiteral(".removed")).toLatin1());
        watch(_names.back().constData(), model, &QAbstractItemModel::rowsRemoved);
        _names.push_back((p + QStringLiteral(".moved")).toLatin1());
        watch(_names.back().constData(), model, &QAbstractItemModel::rowsMoved);
        _names.push_back((p + QStringLiteral(".dataChanged")).toLatin1());
        watch(_names.back().constData(), model, &QAbstractItemModel::dataChanged);
    }
    // "name xN" for every signal heard since the last call.
    QStringList take() {
        // Lists the signals in the order they were watched, not the order they fired. Counts are
        // cleared as they are read, so each call covers just the steps since the previous one.
        QStringList out;
        for (auto& [name, spy] : _spies) {
            if (spy->count() > 0) {
                out << QString::fromLatin1(name) + QStringLiteral(" x") +
                           QString::number(spy->count());
                spy->clear();
            }
        }
        return out;
    }

private:
    // A list never moves its elements as it grows, so pointers into earlier names stay valid.
    std::list<QByteArray> _names;
    // QSignalSpy is a QObject and can't be copied or moved, so the vector holds pointers to it.
    std::vector<std::pair<const char*, std::unique_ptr<QSignalSpy>>> _spies;
};

TEST_F(LanguageTest, ASamePollPublishesNothingAndAHiddenWindowFeedsOnlyTheTray) {
    ShellModel shell;
    WorkspaceState& workspace = *shell.workspace();
    AccountsModel& rows = *shell.accounts();
    AccountCardModel& card = *shell.card();
    QAbstractItemModelTester tester(&rows, QAbstractItemModelTester::FailureReportingMode::Fatal);
    AccountView a = account("a", "Bybit");
    a.hasCredentials = true;
    a.connection = ConnectionState::connected;
    AccountView b = account("b", "Second");
    shell.setAccounts({a, b});
    ASSERT_EQ(card.accountId(), QStringLiteral("a"));

    // Listening starts after the first accounts are in place, so their signals don't count.
    Heard heard;
    heard.watch("shell.accounts", &shell, &ShellModel::accountsChanged);
    heard.watch("shell.status", &shell, &ShellModel::statusTextChanged);
    heard.watch("workspace.accounts", &workspace, &WorkspaceState::accountsChanged);
    heard.watch("workspace.selection", &workspace, &WorkspaceState::selectionChanged);
    heard.watch("workspace.summary", &workspace, &WorkspaceState::summaryChanged);
    heard.watch("card.view", &card, &AccountCardModel::viewChanged);
    heard.watch("card.account", &card, &AccountCardModel::accountChanged);
    heard.watch("card.protection", card.protection(), &ProtectionForm::changed);
    heard.watchRows("sidebar", &rows);
    heard.watchRows("positions", card.positions());

    // The same list again, then a poll that only moved the sync times.
    shell.setAccounts({a, b});
    a.lastSyncAt = Timestamp(std::chrono::seconds(1'800'000'000));
    b.lastSyncAt = a.lastSyncAt;
    shell.setAccounts({a, b});
    // A later sync time alone is no visible change. Without this rule, every poll would redraw the
    // window.
    EXPECT_EQ(heard.take(), QStringList());

    // Hidden to the tray: the sidebar and the card wait, the tray's summary follows.
    shell.setShown(false);
    EXPECT_FALSE(card.active());
    // Without a next tick, a hidden window causes no timed updates.
    EXPECT_EQ(card.nextTick(), std::nullopt);
    a.connection = ConnectionState::error;
    a.lastError = QStringLiteral("timeout");
    b.label = QStringLiteral("Renamed");
    shell.setAccounts({a, b, account("c", "Third")});
    // Three differences, namely an error, a new label and a third account, lead to one summary
    // signal and nothing else.
    EXPECT_EQ(heard.take(), QStringList{QStringLiteral("workspace.summary x1")});
    EXPECT_EQ(rows.rowCount(), 2);
    // The card still holds the view from before hiding; the error reaches it only when the window
    // is shown.
    EXPECT_EQ(card.account().value().connection, ConnectionState::connected);
    EXPECT_EQ(workspace.summaryText(), L::of().statusProtectionFailed());
    setInterfaceLanguage(*languageByCode(u"ru"));
    // Throws away the signals of the language change, so the next take() covers just the return of
    // the window.
    heard.take();

    // Shown again: everything at once, in the language chosen meanwhile.
    shell.setShown(true);
    EXPECT_TRUE(card.active());
    // The loop below uses the row number to index the workspace's accounts, so a wrong count must
    // stop the test here.
    ASSERT_EQ(rows.rowCount(), 3);
    EXPECT_EQ(rows.data(rows.index(1), AccountsModel::LabelRole).toString(),
              QStringLiteral("Renamed"));
    for (int i = 0; i < rows.rowCount(); ++i) {
        const AccountView& view = workspace.accountViews()[i];
        // The expected text is built fresh in Russian, so a row still carrying its English status
        // would fail.
        EXPECT_EQ(rows.data(rows.index(i), AccountsModel::StatusTextRole).toString(),
                  AccountsModel::rowOf(view).statusText)
            << i;
    }
    EXPECT_EQ(card.account().value().connection, ConnectionState::error);
    EXPECT_TRUE(card.showErrorNote());
    const QStringList shown = heard.take();
    // The two known rows are kept and updated, and the third account arrives as a single
    // insertion.
    EXPECT_TRUE(shown.contains(QStringLiteral("sidebar.inserted x1")))
        << shown.join(u", ").toStdString();
    EXPECT_TRUE(shown.contains(QStringLiteral("workspace.accounts x1")))
        << shown.join(u", ").toStdString();
    EXPECT_FALSE(shown.contains(QStringLiteral("sidebar.reset x1")));
}

}  // namespace
}  // namespace kestrand::ui
