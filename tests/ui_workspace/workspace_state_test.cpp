#include "ui/state/workspace_state.h"

#include <memory>

#include <QAbstractItemModelTester>
#include <QCoroTimer>
#include <QSignalSpy>
#include <QTimer>

#include <gtest/gtest.h>

#include "ui/qstring_printer.h"

#include "support/async_test.h"
#include "ui/l10n/app_language.h"
#include "ui/l10n/interface_language.h"
#include "ui/preview/preview_commands.h"

namespace kestrand::ui {
namespace {

using test::runAsync;

AccountView view(const char* id, const char* label) {
    AccountView v;
    v.id = QString::fromLatin1(id);
    v.exchange = QStringLiteral("Bybit");
    v.label = QString::fromUtf8(label);
    return v;
}

// A workspace over accounts in memory that publish back into it, as the store does.
class Workspace : public ::testing::Test {
protected:
    void SetUp() override {
        setInterfaceLanguage(*languageByCode(u"en"));
        store.setPublish(
            [this](const QList<AccountView>& accounts) { workspace.setAccounts(accounts); });
        workspace.setAccountCommands(&store);
        workspace.setUrlOpener([this](QString url) -> QCoro::Task<void> {
            opened << url;
            co_return;
        });
    }
    void give(std::initializer_list<AccountView> accounts) {
        store.setAccounts(QList<AccountView>(accounts));
    }

    PreviewAccounts store;
    WorkspaceState workspace;
    QStringList opened;
};

TEST(NextLabel, FirstFreeBybitLabel) {
    EXPECT_EQ(nextAccountLabel({}), QStringLiteral("Bybit"));
    EXPECT_EQ(nextAccountLabel({"Bybit", "Bybit 2", "Bybit 4"}), QStringLiteral("Bybit 3"));
    EXPECT_EQ(nextAccountLabel({" Bybit "}), QStringLiteral("Bybit"));
    EXPECT_EQ(nextAccountLabel({"Bybit", "bybit 2"}), QStringLiteral("Bybit 2"));
    EXPECT_EQ(nextAccountLabel({"Bybit", "Bybit  2"}), QStringLiteral("Bybit 2"));
}

TEST(ReorderedIds, MovesOneId) {
    EXPECT_EQ(reorderedIds({"a", "b", "c"}, 0, 2), (QStringList{"b", "c", "a"}));
    EXPECT_EQ(reorderedIds({"a", "b", "c"}, 2, 0), (QStringList{"c", "a", "b"}));
    EXPECT_EQ(reorderedIds({"a", "b", "c"}, 1, 1), (QStringList{"a", "b", "c"}));
    EXPECT_EQ(reorderedIds({"a", "b", "c"}, 3, 0), (QStringList{"a", "b", "c"}));
    EXPECT_EQ(reorderedIds({"a", "b", "c"}, 0, -1), (QStringList{"a", "b", "c"}));
}

TEST_F(Workspace, SelectionFallsToTheFirstAccountAndFollowsTheList) {
    EXPECT_EQ(workspace.selectedId(), QString());
    give({view("a1", "One"), view("a2", "Two")});
    EXPECT_EQ(workspace.selectedId(), QStringLiteral("a1"));
    workspace.select(QStringLiteral("a2"));
    EXPECT_EQ(workspace.selectedId(), QStringLiteral("a2"));
    // The chosen account disappears from the list: the first one shows.
    give({view("a1", "One")});
    EXPECT_EQ(workspace.selectedId(), QStringLiteral("a1"));
    EXPECT_EQ(workspace.selectedLabel(), QStringLiteral("One"));
}

TEST_F(Workspace, AddingPicksTheNextLabelAndSelectsTheNewAccount) {
    give({view("a1", "Bybit"), view("a2", "Bybit 2"), view("a4", "Bybit 4"),
          view("a5", " Bybit 3 ")});
    workspace.toggleSection(QStringLiteral("settings"));
    ASSERT_TRUE(runAsync(workspace.addAccountFlow()));
    EXPECT_EQ(store.calls(), QStringList{"add Bybit/Bybit 3"});
    EXPECT_EQ(workspace.selectedLabel(), QStringLiteral("Bybit 3"));
    EXPECT_EQ(workspace.section(), QStringLiteral("accounts"));
}

TEST_F(Workspace, RenameTrimsAndIgnoresBlanksAndTheSameLabel) {
    give({view("a1", "Main")});
    for (const char* text : {"", "   ", "\t\n", "Main", "  Main  "}) {
        ASSERT_TRUE(
            runAsync(workspace.renameAccountFlow(QStringLiteral("a1"), QString::fromLatin1(text))));
    }
    EXPECT_TRUE(store.calls().isEmpty()) << store.calls().join(u';').toStdString();
    ASSERT_TRUE(
        runAsync(workspace.renameAccountFlow(QStringLiteral("a1"), QStringLiteral("  Swing  "))));
    EXPECT_EQ(store.calls(), QStringList{"rename a1/Swing"});
    EXPECT_EQ(workspace.labelOf(QStringLiteral("a1")), QStringLiteral("Swing"));
}

TEST_F(Workspace, RemovingTheSelectedAccountSelectsTheFirstRemainingOne) {
    give({view("a1", "One"), view("a2", "Two"), view("a3", "Three")});
    workspace.select(QStringLiteral("a2"));
    ASSERT_TRUE(runAsync(workspace.removeAccountFlow(QStringLiteral("a3"))));
    EXPECT_EQ(workspace.selectedId(), QStringLiteral("a2"))
        << "removing another account keeps the selection";
    ASSERT_TRUE(runAsync(workspace.removeAccountFlow(QStringLiteral("a2"))));
    EXPECT_EQ(workspace.selectedId(), QStringLiteral("a1"));
    // The explicit choice is gone too: a new first account would be selected, not "a2".
    give({view("a0", "Zero"), view("a1", "One"), view("a2", "Two")});
    EXPECT_EQ(workspace.selectedId(), QStringLiteral("a0"));
}

TEST_F(Workspace, SectionToggleAndSelectionFromSettings) {
    give({view("a1", "One"), view("a2", "Two")});
    QSignalSpy sections(&workspace, &WorkspaceState::sectionChanged);
    workspace.toggleSection(QStringLiteral("settings"));
    EXPECT_EQ(workspace.section(), QStringLiteral("settings"));
    workspace.toggleSection(QStringLiteral("settings"));
    EXPECT_EQ(workspace.section(), QStringLiteral("accounts"));
    workspace.toggleSection(QStringLiteral("settings"));
    workspace.select(QStringLiteral("a2"));
    EXPECT_EQ(workspace.section(), QStringLiteral("accounts"));
    EXPECT_EQ(workspace.selectedId(), QStringLiteral("a2"));
    EXPECT_EQ(sections.count(), 4);
}

TEST_F(Workspace, ExternalSelectionTakesOverOnlyWhenItChanges) {
    give({view("a1", "One"), view("a2", "Two"), view("a3", "Three")});
    workspace.setExternalSelection(QStringLiteral("a3"));
    EXPECT_EQ(workspace.selectedId(), QStringLiteral("a3"));
    workspace.select(QStringLiteral("a1"));
    workspace.setExternalSelection(QStringLiteral("a3"));  // the same request again
    EXPECT_EQ(workspace.selectedId(), QStringLiteral("a1"));
    workspace.setExternalSelection(QStringLiteral("a2"));
    EXPECT_EQ(workspace.selectedId(), QStringLiteral("a2"));
}

TEST_F(Workspace, DraggingTheFirstRowBelowTheLastReordersSecondThirdFirst) {
    give({view("a1", "One"), view("a2", "Two"), view("a3", "Three")});
    workspace.moveAccount(0, 2);
    ASSERT_TRUE(test::waitUntil([&] { return !store.calls().isEmpty(); }));
    EXPECT_EQ(store.calls(), QStringList{"reorder a2,a3,a1"});
    EXPECT_EQ(workspace.accounts()->rows()[2].id, QStringLiteral("a1"));
    store.clearCalls();
    workspace.moveAccount(1, 1);
    workspace.moveAccount(5, 0);
    QCoreApplication::processEvents();
    EXPECT_TRUE(store.calls().isEmpty());
}

TEST_F(Workspace, ArrowsMoveTheSelectionAndAltArrowsMoveTheAccount) {
    give({view("a1", "One"), view("a2", "Two"), view("a3", "Three")});
    workspace.toggleSection(QStringLiteral("settings"));
    EXPECT_EQ(workspace.selectedIndex(), 0);
    workspace.selectByOffset(1);
    EXPECT_EQ(workspace.selectedId(), QStringLiteral("a2"));
    EXPECT_EQ(workspace.selectedIndex(), 1);
    EXPECT_EQ(workspace.section(), QStringLiteral("accounts"));  // as a click does
    workspace.selectByOffset(5);  // End and overshoot stop at the last row
    EXPECT_EQ(workspace.selectedId(), QStringLiteral("a3"));
    workspace.selectByOffset(-99);
    EXPECT_EQ(workspace.selectedId(), QStringLiteral("a1"));

    workspace.moveSelected(-1);  // already first: nothing
    workspace.moveSelected(1);
    ASSERT_TRUE(test::waitUntil([&] { return !store.calls().isEmpty(); }));
    EXPECT_EQ(store.calls(), QStringList{"reorder a2,a1,a3"});
    EXPECT_EQ(workspace.selectedId(), QStringLiteral("a1"));
    EXPECT_EQ(workspace.selectedIndex(), 1);  // the selection travels with the account
    store.clearCalls();
    workspace.selectByOffset(1);
    workspace.moveSelected(1);
    QCoreApplication::processEvents();
    EXPECT_TRUE(store.calls().isEmpty());

    give({});
    EXPECT_EQ(workspace.selectedIndex(), -1);
    workspace.selectByOffset(1);
    workspace.moveSelected(1);
}

TEST_F(Workspace, DraftsSurviveSwitchingAccounts) {
    give({view("a1", "A"), view("a2", "B")});
    QSignalSpy drafts(&workspace, &WorkspaceState::draftChanged);
    RiskLimits edited;
    edited.maxPositionValue = Decimal::fromString("2500");
    workspace.setDraft(QStringLiteral("a1"), edited);
    workspace.select(QStringLiteral("a2"));
    EXPECT_FALSE(workspace.draft(QStringLiteral("a2")));
    workspace.select(QStringLiteral("a1"));
    EXPECT_EQ(workspace.draft(QStringLiteral("a1")), edited);
    workspace.setDraft(QStringLiteral("a1"), edited);  // unchanged: no signal
    workspace.clearDraft(QStringLiteral("a1"));
    EXPECT_FALSE(workspace.hasDraft(QStringLiteral("a1")));
    ASSERT_EQ(drafts.count(), 2);
    EXPECT_EQ(drafts.at(1).at(0).toString(), QStringLiteral("a1"));
}

TEST_F(Workspace, UpdatePageOpensOnlyWithUpdateInformation) {
    AccountView withPositions = view("a1", "A");
    withPositions.positions.resize(2);
    AccountView another = view("a2", "B");
    another.positions.resize(1);
    give({withPositions, another});
    QSignalSpy dialog(&workspace, &WorkspaceState::updateDialogRequested);
    workspace.requestUpdatePage();
    ASSERT_TRUE(runAsync(workspace.openUpdatePageFlow()));
    EXPECT_EQ(dialog.count(), 0);
    EXPECT_TRUE(opened.isEmpty());

    workspace.setUpdateStatus(
        {AppUpdateInfo{"2.0.0", "https://example.invalid/get", "", ""}, QStringLiteral("1.0.0")});
    EXPECT_EQ(workspace.updatePrompt(), QStringLiteral("available"));
    workspace.requestUpdatePage();
    ASSERT_EQ(dialog.count(), 1);
    EXPECT_EQ(dialog.at(0).at(0).toInt(), 3);
    ASSERT_TRUE(runAsync(workspace.openUpdatePageFlow()));
    EXPECT_EQ(opened, QStringList{"https://example.invalid/get"});
}

// Account commands that answer only after the event loop has turned.
class SlowAccounts final : public AccountCommands {
public:
    QCoro::Task<QString> addAccount(QString, QString) override {
        co_await QCoro::sleepFor(std::chrono::milliseconds(0));
        ++finished;
        co_return QStringLiteral("late");
    }
    QCoro::Task<void> removeAccount(QString) override {
        co_await QCoro::sleepFor(std::chrono::milliseconds(0));
        ++finished;
    }
    QCoro::Task<void> renameAccount(QString, QString) override { co_return; }
    QCoro::Task<void> reorderAccounts(QStringList) override { co_return; }
    QCoro::Task<void> saveCredentials(QString, QString, QString, bool) override { co_return; }
    QCoro::Task<void> clearCredentials(QString) override { co_return; }
    QCoro::Task<void> reconnect(QString) override { co_return; }
    QCoro::Task<void> updateLimits(QString, RiskLimits) override { co_return; }
    int finished = 0;
};

TEST(WorkspaceGone, FlowsThatReturnLateChangeNothing) {
    SlowAccounts slow;
    auto workspace = std::make_unique<WorkspaceState>();
    workspace->setAccounts({view("a1", "One")});
    workspace->setAccountCommands(&slow);
    workspace->select(QStringLiteral("a1"));
    workspace->addAccount();
    workspace->removeAccount(QStringLiteral("a1"));
    workspace.reset();
    ASSERT_TRUE(test::waitUntil([&] { return slow.finished == 2; }));
}

TEST(AccountsModelRows, StayConsistentThroughEveryKindOfChange) {
    setInterfaceLanguage(*languageByCode(u"en"));
    AccountsModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    AccountView a = view("a", "Alpha");
    AccountView b = view("b", "Beta");
    AccountView c = view("c", "Gamma");
    model.setAccounts({a, b});
    model.setAccounts({b, a, c});
    model.setAccounts({c, a});
    AccountView renamed = a.copyWith({.label = QStringLiteral("Alpha  prime ")});
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
    model.setAccounts({c, renamed, b});
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(reset.count(), 0);
    EXPECT_EQ(model.data(model.index(1), AccountsModel::LabelRole).toString(),
              QStringLiteral("Alpha prime"));
    EXPECT_EQ(model.data(model.index(1), AccountsModel::InitialsRole).toString(),
              QStringLiteral("AP"));
    model.setAccounts({});
    EXPECT_EQ(model.rowCount(), 0);
}

TEST(AccountsModelRows, CarryStatusEquityAndStreakTexts) {
    setInterfaceLanguage(*languageByCode(u"en"));
    AccountsModel model;
    AccountView rich = view("r", "Rich");
    rich.isDemo = true;
    rich.hasCredentials = true;
    rich.connection = ConnectionState::connected;
    rich.limits.maxPositionValue = Decimal::fromString("100");
    rich.equity = Decimal::fromString("1234.5");
    rich.streak = StreakBanner{StreakTone::broken, 0, 3, "tipWalk"};
    AccountView bare = view("b", "Bare");
    model.setAccounts({rich, bare});
    const auto role = [&](int row, AccountsModel::Role r) {
        return model.data(model.index(row), r);
    };
    EXPECT_EQ(role(0, AccountsModel::StatusColorRole).toString(), QStringLiteral("ok"));
    EXPECT_EQ(role(0, AccountsModel::EquityTextRole).toString(),
              QStringLiteral("1\u2009234.50 USDT"));
    EXPECT_EQ(role(0, AccountsModel::CompactTooltipRole).toString(),
              QStringLiteral("Rich\nEquity: 1\u2009234.50 USDT"));
    EXPECT_EQ(role(0, AccountsModel::StreakTextRole).toString(), QStringLiteral("0 days"));
    EXPECT_EQ(role(0, AccountsModel::StreakColorRole).toString(), QStringLiteral("muted"));
    EXPECT_TRUE(role(0, AccountsModel::IsDemoRole).toBool());
    EXPECT_EQ(role(1, AccountsModel::StatusTextRole).toString(), QStringLiteral("No API keys"));
    EXPECT_EQ(role(1, AccountsModel::EquityTextRole).toString(), QString());
    EXPECT_FALSE(role(1, AccountsModel::HasStreakRole).toBool());
    EXPECT_EQ(role(1, AccountsModel::CompactTooltipRole).toString(), QStringLiteral("Bare"));

    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    setInterfaceLanguage(*languageByCode(u"de"));
    model.retranslate();
    EXPECT_EQ(changed.count(), 2);
    EXPECT_EQ(role(1, AccountsModel::StatusTextRole).toString(),
              QStringLiteral("Keine API-Schlüssel"));
}

}  // namespace
}  // namespace kestrand::ui
