/*
 * Drives the account card's models with made-up AccountView values and reads back the texts, tones
 * and signals that the view would show. The list models can take a view directly through
 * setAccount(), while the forms are reached through an AccountCardModel that needs both a selected
 * id and a list holding that account. Commands go to a recorder that keeps each call as a string,
 * so limits that were applied stay unapplied in the card until the test publishes a view that has
 * them. The interface language is shared state, which is why the fixtures set English first. Tests
 * about ageing data and countdowns replace the card's clock.
 */
#include <chrono>
#include <memory>
#include <optional>
#include <vector>

#include <QAbstractItemModelTester>
#include <QCoreApplication>
#include <QDateTime>
#include <QPersistentModelIndex>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include "qstring_printer.h"
#include "support/decimal_text.h"
#include "ui/format/formatters.h"
#include "ui/l10n/app_language.h"
#include "ui/l10n/interface_language.h"
#include "ui/preview/preview_card_commands.h"
#include "ui/state/account_card_model.h"
#include "ui/state/pending_changes.h"

namespace kestrand::ui {
namespace {

using namespace std::chrono_literals;

using kestrand::test::d;

// Lets held commands resume: awaited signals continue in the event loop.
void settle() {
    // One resumed step can queue the next event, so a single pass may not be enough. Five passes
    // are a fixed allowance and not a wait for a condition; a longer chain of awaits would need
    // more.
    for (int i = 0; i < 5; ++i) {
        QCoreApplication::processEvents();
    }
}

// Used for expected texts with thin or narrow no-break spaces, written as escapes because in an
// editor they look like ordinary ones. The text has to end in a null character, as a literal does.
QString thin(const char16_t* text) {
    return QString::fromUtf16(text);
}

// The mark price is the notional divided by the fixed size of 2, so size times price gives the
// notional back: "950" gets a mark price of 475. Change the size and the divisor together. The
// leverage of 10 is what the badges show as "x10".
Position position(const char* symbol, const char* notional, PositionSide side = PositionSide::long_,
                  const char* pnl = "0") {
    Position p;
    p.symbol = symbol;
    p.side = side;
    p.size = d("2");
    p.notional = d(notional);
    p.markPrice = d(notional) / d("2");
    p.leverage = d("10");
    p.unrealisedPnl = d(pnl);
    return p;
}

// A price of std::nullopt makes a market order. The side is stored exactly as written, letter case
// included, which the badge test relies on.
OpenOrder order(const char* id, const char* side, const char* qty, std::optional<Decimal> price,
                bool reduceOnly = false) {
    OpenOrder o;
    o.orderId = id;
    o.symbol = "BTCUSDT";
    o.side = side;
    o.qty = d(qty);
    o.price = std::move(price);
    o.reduceOnly = reduceOnly;
    return o;
}

// The common starting point: connected, keys present, and a position ceiling of 1000 with no entry
// or daily loss limit. With that ceiling a notional reads directly as usage, so 950 is 95%. Many
// expected numbers below depend on it.
AccountView account(const char* id = "a1") {
    AccountView a;
    a.id = QString::fromLatin1(id);
    a.exchange = u"Bybit"_qs;
    a.label = u"Bybit"_qs;
    a.hasCredentials = true;
    a.connection = ConnectionState::connected;
    a.limits.maxPositionValue = d("1000");
    return a;
}

class CardModels : public ::testing::Test {
protected:
    // The tests that switch to another language would otherwise leave it behind for the next one,
    // whose expected texts are English.
    void SetUp() override { setInterfaceLanguage(*languageByCode(QStringLiteral("en"))); }
};

TEST_F(CardModels, PositionRowsFollowTheViewByLegWithUsageAgainstTheCeiling) {
    PositionsModel model;
    // Checks the model's signals against its contents at every change. In Fatal mode a breach
    // stops the process, so a wrong insert or remove notice is caught even when the final rows
    // look right.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    AccountView a = account();
    a.positions = {position("BTCUSDT", "950", PositionSide::long_, "12.4"),
                   position("ETHUSDT", "750", PositionSide::short_, "-3"),
                   position("SOLUSDT", "457")};
    model.setAccount(a);
    ASSERT_EQ(model.rowCount(), 3);
    const auto role = [&](int row, const char* name) {
        return model.data(model.index(row), model.roleNames().key(name));
    };
    EXPECT_EQ(role(0, "badgeText").toString(), u"Long x10"_qs);
    EXPECT_EQ(role(1, "badgeText").toString(), u"Short x10"_qs);
    EXPECT_EQ(role(0, "valueText").toString(), u"950.00"_qs);
    EXPECT_EQ(role(0, "pnlText").toString(), u"+12.40"_qs);
    EXPECT_EQ(role(0, "pnlTone").toString(), u"ok"_qs);
    EXPECT_EQ(role(1, "pnlTone").toString(), u"danger"_qs);
    // SOL was built with the default result of "0": neither profit nor loss, so no tone.
    EXPECT_EQ(role(2, "pnlTone").toString(), u""_qs);
    // 0.95: danger border and line; 0.75: only the line turns warn.
    EXPECT_TRUE(role(0, "nearLimit").toBool());
    EXPECT_EQ(role(0, "usageTone").toString(), u"danger"_qs);
    EXPECT_FALSE(role(1, "nearLimit").toBool());
    EXPECT_EQ(role(1, "usageTone").toString(), u"warn"_qs);
    EXPECT_EQ(role(2, "usageText").toString(), thin(u"45.7% of limit 1\u2009000.00 USDT"));
    EXPECT_EQ(role(2, "usageTone").toString(), u"muted"_qs);

    // A new list keeps the rows that stay: ETH goes, XRP arrives, SOL moves up.
    const QPersistentModelIndex sol(model.index(2));
    a.positions = {position("BTCUSDT", "950"), position("SOLUSDT", "457"),
                   position("XRPUSDT", "1250")};
    model.setAccount(a);
    ASSERT_EQ(model.rowCount(), 3);
    // A persistent index follows its row only while the model reports inserts, removals and moves.
    // A model reset would make it invalid, so this proves that the update was made row by row and
    // that a view keeps its place.
    ASSERT_TRUE(sol.isValid());
    EXPECT_EQ(sol.row(), 1);
    // 1250 against 1000 is 1.25. The text goes past 100% and drops the decimal that 45.7% has,
    // while the bar's fill is held at 1.
    EXPECT_EQ(role(2, "usageText").toString(), thin(u"125% of limit 1\u2009000.00 USDT"));
    EXPECT_DOUBLE_EQ(role(2, "usageFill").toDouble(), 1.0);

    // Without a position ceiling: no bars, no lines.
    a.limits.maxPositionValue.reset();
    model.setAccount(a);
    for (int row = 0; row < model.rowCount(); ++row) {
        EXPECT_FALSE(role(row, "hasUsage").toBool());
        EXPECT_EQ(role(row, "usageText").toString(), u""_qs);
        // Still a colour the view can take (the line is hidden, its colour still bound).
        EXPECT_EQ(role(row, "usageTone").toString(), u"muted"_qs);
    }
}

TEST_F(CardModels, TableWidthDecidesTheColumnsOfHeaderAndRows) {
    PositionsModel positions;
    OrdersModel orders;
    QSignalSpy spy(&orders, &OrdersModel::columnsChanged);
    // At 400 both tables lose the size column and the orders lose the price too, which leaves two
    // headings for positions and one for orders. At 900 the positions show their size again, so
    // their threshold lies between the two widths.
    positions.setTableWidth(400);
    orders.setTableWidth(400);
    EXPECT_FALSE(positions.showSize());
    EXPECT_EQ(positions.columns().size(), 2);
    EXPECT_EQ(positions.columns().front().toMap().value(u"label"_qs).toString(), u"Value, USDT"_qs);
    EXPECT_FALSE(orders.showSize());
    EXPECT_FALSE(orders.showPrice());
    ASSERT_EQ(orders.columns().size(), 1);
    EXPECT_EQ(spy.count(), 1);
    orders.setTableWidth(401);  // same columns: no change signalled
    EXPECT_EQ(spy.count(), 1);
    positions.setTableWidth(900);
    EXPECT_TRUE(positions.showSize());
}

TEST_F(CardModels, OrderRowsMarkOverLimitReduceOnlyMarketAndFilled) {
    OrdersModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    AccountView a = account();
    // An order is worth quantity times price: o1 is 1 x 150 and o2 is 1 x 200, both above this
    // ceiling of 100. o2 is exempt only because it is reduce-only.
    a.limits.maxEntryValue = d("100");
    OpenOrder filled = order("o1", "Buy", "1", d("150"));
    filled.filled = d("0.25");
    a.openOrders = {filled, order("o2", "Sell", "1", d("200"), true),
                    order("o3", "buy", "3", std::nullopt)};
    model.setAccount(a);
    ASSERT_EQ(model.rowCount(), 3);
    const auto role = [&](int row, const char* name) {
        return model.data(model.index(row), model.roleNames().key(name));
    };
    EXPECT_TRUE(role(0, "overLimit").toBool());
    EXPECT_EQ(role(0, "overLimitTip").toString(), u"Over the entry limit of 100.00 USDT"_qs);
    EXPECT_EQ(role(0, "filledTip").toString(), u"Filled: 0.25"_qs);
    EXPECT_EQ(role(0, "badgeText").toString(), u"Long"_qs);
    // A reduce-only sell worth twice the ceiling is not over the limit.
    EXPECT_FALSE(role(1, "overLimit").toBool());
    EXPECT_TRUE(role(1, "reduceOnly").toBool());
    EXPECT_EQ(role(1, "reduceOnlyTip").toString(),
              u"reduce-only — protection never touches these orders, they only reduce risk"_qs);
    EXPECT_EQ(role(1, "badgeText").toString(), u"Short"_qs);
    // Only exactly "Buy" is long; no price, no position: market and a dash.
    EXPECT_EQ(role(2, "badgeText").toString(), u"Short"_qs);
    EXPECT_EQ(role(2, "priceText").toString(), u"market"_qs);
    EXPECT_EQ(role(2, "valueText").toString(), u"—"_qs);
    EXPECT_EQ(role(2, "filledTip").toString(), u""_qs);

    // Each tooltip is one sentence of the language, its value where the language puts it.
    setInterfaceLanguage(*languageByCode(QStringLiteral("tr")));
    // The view is handed over again after each switch, so this covers the wording and not the
    // refresh. The refresh on a language change is tested with the events below, through a card.
    model.setAccount(a);
    EXPECT_EQ(role(0, "overLimitTip").toString(),
              u"100.00 USDT tutarındaki giriş limitinin üzerinde"_qs);
    setInterfaceLanguage(*languageByCode(QStringLiteral("ja")));
    model.setAccount(a);
    EXPECT_EQ(role(0, "filledTip").toString(), u"約定済み：0.25"_qs);
    setInterfaceLanguage(*languageByCode(QStringLiteral("en")));

    a.limits.enabled = false;  // switch off: nothing is over the limit
    model.setAccount(a);
    // The order is still worth 150 against a ceiling of 100; only the switch has changed.
    EXPECT_FALSE(role(0, "overLimit").toBool());
}

TEST_F(CardModels, EventsShowTwentyRowsCountAllAndReadTheCatalogueForAccountChanges) {
    EventsModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    AccountView a = account();
    const Timestamp t0(std::chrono::seconds(1'800'000'000));
    // Newest first, one minute apart, with the index as the message, so that a row's text tells
    // which event it shows: row 2 has to read "2".
    for (int i = 0; i < 35; ++i) {
        a.events.push_back(EnforcementEvent{t0 - std::chrono::minutes(i), a.id, u"BTCUSDT"_qs,
                                            EnforcementKind::orderCancelled, QString::number(i),
                                            true});
    }
    // The stored message is made unlike the catalogue's sentence on purpose. For this kind the row
    // has to show the catalogue text, so seeing "stored English" would mean that the wrong source
    // was used.
    a.events[0] = EnforcementEvent{
        t0, a.id, QString(), EnforcementKind::accountChanged, u"stored English"_qs, true};
    a.events[1].kind = EnforcementKind::orderShrunk;
    a.events[1].success = false;
    QSignalSpy total(&model, &EventsModel::totalChanged);
    model.setAccount(a);
    EXPECT_EQ(model.rowCount(), 20);
    EXPECT_EQ(model.total(), 35);
    EXPECT_EQ(total.count(), 1);
    const auto role = [&](int row, const char* name) {
        return model.data(model.index(row), model.roleNames().key(name));
    };
    EXPECT_EQ(role(0, "message").toString(),
              u"API keys now point to a different account — earlier history was cleared"_qs);
    EXPECT_EQ(role(0, "symbol").toString(), u""_qs);
    EXPECT_EQ(role(0, "icon").toString(), u"swap_horiz"_qs);
    EXPECT_EQ(role(1, "tone").toString(), u"danger"_qs);
    EXPECT_EQ(role(1, "icon").toString(), u"unfold_less"_qs);
    EXPECT_EQ(role(2, "message").toString(), u"2"_qs);

    // A new event on top inserts one row and drops the oldest shown.
    const QPersistentModelIndex second(model.index(1));
    a.events.prepend(
        EnforcementEvent{t0 + 1s, a.id, u"ETHUSDT"_qs, EnforcementKind::error, u"new"_qs, false});
    model.setAccount(a);
    EXPECT_EQ(model.rowCount(), 20);
    EXPECT_EQ(model.total(), 36);
    // The second row moves from 1 to 2 because one row was inserted above it and the last one
    // dropped. After a reset row() would be -1.
    EXPECT_EQ(second.row(), 2);
}

TEST_F(CardModels, EventsSayTheirExplanationInTheInterfaceLanguageOrShowTheStoredMessage) {
    AccountCardModel card;
    AccountView a = account();
    const Timestamp t0(std::chrono::seconds(1'800'000'000));
    // The stored text is Russian and the interface English, so a row shows at once whether it was
    // composed from clauses or fell back to what was stored.
    const QString stored =
        u"Ордер BTCUSDT на 1 500.00 $ больше лимита входа 1 000.00 $ — снимаю ордер (0.05 BTC)"_qs;
    // A clause is a message key with named values in plain text. The language supplies the word
    // order and the formatting, so "1500.00" is shown with a narrow space in the thousands and a
    // no-break space before the currency.
    const Explanation clauses = {
        {"orderOverEntry", {{"symbol", "BTCUSDT"}, {"value", "1500.00"}, {"limit", "1000.00"}}},
        {"cancelOrder", {{"asset", "BTC"}, {"open", "0.05"}}},
    };
    a.events = {
        EnforcementEvent{t0, a.id, u"BTCUSDT"_qs, EnforcementKind::orderCancelled, stored, true,
                         clauses},
        // An older journal line: no clauses.
        EnforcementEvent{t0 - 1min, a.id, u"BTCUSDT"_qs, EnforcementKind::orderCancelled, stored,
                         true},
        // A clause this version cannot say.
        EnforcementEvent{t0 - 2min,
                         a.id,
                         u"BTCUSDT"_qs,
                         EnforcementKind::error,
                         stored,
                         false,
                         {clauses[0], {"somethingNew", {}}}},
        EnforcementEvent{t0 - 3min,
                         a.id,
                         QString(),
                         EnforcementKind::error,
                         u"Подключение не удалось: timeout"_qs,
                         false,
                         {{"connectFailed", {{"error", "timeout"}}}}},
    };
    // The id is chosen before there is any account to match it; the card picks the account up when
    // the list arrives.
    card.setSelectedId(a.id);
    card.setAccounts({a});
    EventsModel& model = *card.events();
    const auto message = [&](int row) {
        return model.data(model.index(row), model.roleNames().key("message")).toString();
    };
    const QString amount1500 = u"1\u202F500.00\u00A0USDT"_qs;
    const QString amount1000 = u"1\u202F000.00\u00A0USDT"_qs;
    EXPECT_EQ(message(0), u"BTCUSDT order for "_qs + amount1500 +
                              u" is over the entry limit of "_qs + amount1000 +
                              u" — cancelling the order (0.05\u00A0BTC)"_qs);
    EXPECT_EQ(message(1), stored);
    // The first clause of this event can be said, the second cannot. The whole stored message is
    // shown then, not half a translated sentence.
    EXPECT_EQ(message(2), stored);
    EXPECT_EQ(message(3), u"Could not connect: timeout"_qs);

    // Switching the language re-says the explained events and leaves the others alone.
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    setInterfaceLanguage(*languageByCode(QStringLiteral("ja")));
    // The refresh is given some turns of the event loop before it is checked. The rows are read
    // again without another setAccounts(), so the card itself has to react to the switch.
    settle();
    EXPECT_GE(changed.count(), 1);
    EXPECT_EQ(message(0), u"BTCUSDT の "_qs + amount1500 + u" の注文がエントリー上限 "_qs +
                              amount1000 +
                              u" を超えています。注文を取り消します（0.05\u00A0BTC）"_qs);
    EXPECT_EQ(message(1), stored);
    EXPECT_EQ(message(3), u"接続できませんでした：timeout"_qs);
}

// The protection section's draft flows, over a card with recording commands.
class ProtectionFlows : public CardModels {
protected:
    // The base SetUp comes first because it sets the language. The positions are worth 1500 and
    // 800 against the ceiling of 1000, so one of them is over it from the start; tests that need
    // an untouched beginning raise the ceiling first.
    void SetUp() override {
        CardModels::SetUp();
        _card.setCommands(&_commands);
        _card.setDrafts(&_drafts);
        AccountView a = account();
        a.positions = {position("BTCUSDT", "1500"), position("ETHUSDT", "800")};
        _card.setSelectedId(a.id);
        publish(a);
    }
    // Remembers the view so that a test can copy _view, change one thing and publish again. The
    // list it sends holds this account alone, so tests with two accounts call setAccounts()
    // themselves.
    void publish(const AccountView& a) {
        _view = a;
        _card.setAccounts({a});
    }
    ProtectionForm& form() { return *_card.protection(); }
    LimitFieldState& positionField() { return *form().positionField(); }

    // The card keeps using the recorder and the draft store through the pointers given in SetUp.
    // Both are declared before it and so outlive it.
    PreviewCommands _commands;
    InMemoryLimitDrafts _drafts;
    AccountCardModel _card;
    AccountView _view;
};

TEST_F(ProtectionFlows, TypingMarksTheFieldAndStoresTheDraftAnEditBackClearsIt) {
    EXPECT_FALSE(form().dirty());
    EXPECT_EQ(positionField().text(), u"1000"_qs);
    EXPECT_EQ(positionField().statusText(), u"Limit active"_qs);
    positionField().setFocused(true);
    positionField().edit(u"2500"_qs);
    EXPECT_TRUE(form().dirty());
    EXPECT_TRUE(positionField().unapplied());
    EXPECT_EQ(positionField().statusText(), u"Not applied"_qs);
    EXPECT_EQ(positionField().statusTone(), u"warn"_qs);
    EXPECT_EQ(form().borderTone(), u"warn"_qs);
    EXPECT_FALSE(form().showWorstUsage());
    ASSERT_TRUE(_drafts.draftOf(u"a1"_qs));
    EXPECT_EQ(_drafts.draftOf(u"a1"_qs)->maxPositionValue, d("2500"));

    // The comparison is by value and not by text: 1000.0 equals the applied 1000, so there is
    // nothing left to apply.
    positionField().edit(u"1000.0"_qs);  // the applied value again
    EXPECT_FALSE(form().dirty());
    EXPECT_FALSE(_drafts.draftOf(u"a1"_qs));
    EXPECT_EQ(positionField().text(), u"1000.0"_qs);  // the user's text stays
}

TEST_F(ProtectionFlows, DeletingTheTextClearsThatCeilingAndApplyStoresWithoutIt) {
    positionField().edit(QString());
    EXPECT_TRUE(form().dirty());
    EXPECT_EQ(positionField().statusText(), u"Not applied"_qs);
    form().apply();
    EXPECT_FALSE(form().cutPending());
    // The recorded form is account, position ceiling, entry ceiling and switch, with "none" for a
    // ceiling that is not set. A daily loss limit adds ":loss:" and its value at the end, and is
    // left out when there is none.
    EXPECT_EQ(_commands.calls(), QStringList{u"updateLimits:a1:none:none:on"_qs});
    EXPECT_FALSE(_drafts.draftOf(u"a1"_qs));
    // Dirty until the store publishes the new limits, then clean.
    EXPECT_TRUE(form().dirty());
    AccountView stored = _view;
    stored.limits.maxPositionValue.reset();
    publish(stored);
    EXPECT_FALSE(form().dirty());
    EXPECT_EQ(positionField().statusText(), u"Empty — limit is off"_qs);
}

TEST_F(ProtectionFlows, ApplyThatCutsPositionsAsksFirstNamingCountAndAmount) {
    AccountView a = _view;
    // Raised above both positions, so that the cut comes from the edit alone. Going down to 1000
    // hits BTC, 1500 - 1000 = 500, and leaves ETH at 800, hence one position and 500.00 in the
    // question.
    a.limits.maxPositionValue = d("5000");
    publish(a);
    positionField().edit(u"1000"_qs);
    QSignalSpy cut(&form(), &ProtectionForm::cutChanged);
    form().apply();
    ASSERT_TRUE(form().cutPending());
    EXPECT_EQ(cut.count(), 1);
    EXPECT_EQ(form().cutBody(), u"It will cut 1 position at market by about 500.00 USDT."_qs);
    EXPECT_FALSE(form().cutShowsOrders());
    EXPECT_TRUE(_commands.calls().isEmpty());
    form().apply();  // a second Enter while asking changes nothing
    EXPECT_TRUE(_commands.calls().isEmpty());

    // The open question follows a language change.
    setInterfaceLanguage(*languageByCode(QStringLiteral("de")));
    // Only an increase is asked for, because how often the signal fires during a language change
    // is no part of the contract.
    EXPECT_GT(cut.count(), 1);
    EXPECT_EQ(form().cutBody(),
              u"Es wird 1 Position zum Marktpreis um etwa 500.00 USDT verkleinert."_qs);
    setInterfaceLanguage(*languageByCode(QStringLiteral("en")));

    form().answerCut(false);  // declined: the draft stays, also in the store
    EXPECT_FALSE(form().cutPending());
    EXPECT_TRUE(form().dirty());
    EXPECT_TRUE(_drafts.draftOf(u"a1"_qs));
    EXPECT_TRUE(_commands.calls().isEmpty());

    // The declined draft is still in the form, so applying again asks the same question. This time
    // the yes sends the limits and drops the stored draft.
    form().apply();
    form().answerCut(true);
    EXPECT_EQ(_commands.calls(), QStringList{u"updateLimits:a1:1000:none:on"_qs});
    EXPECT_FALSE(_drafts.draftOf(u"a1"_qs));
}

TEST_F(ProtectionFlows, NoQuestionWithTheSwitchOffOrWhenOnlyOrdersAreHit) {
    AccountView a = _view;
    a.limits.maxPositionValue = d("5000");
    // Worth 900, so the entry ceiling of 100 set further down hits it, while both positions stay
    // under the position ceiling of 5000.
    a.openOrders = {order("o1", "Buy", "1", d("900"))};
    publish(a);
    // With the switch off nothing would be enforced. The same ceiling of 1000 that asks first in
    // the test above is therefore sent without a question.
    form().setSwitchOn(false);
    positionField().edit(u"1000"_qs);
    form().apply();
    EXPECT_FALSE(form().cutPending());
    EXPECT_EQ(_commands.calls(), QStringList{u"updateLimits:a1:1000:none:off"_qs});

    _commands.clearCalls();
    // Puts the switch back on and the position ceiling back to 5000, since no view with the sent
    // limits was published. The next recorded call shows both: 5000 and "on".
    form().discard();
    form().entryField()->edit(u"100"_qs);
    form().apply();
    EXPECT_FALSE(form().cutPending());
    EXPECT_EQ(_commands.calls(), QStringList{u"updateLimits:a1:5000:100:on"_qs});
}

TEST_F(ProtectionFlows, DiscardRestoresTheAppliedTextEvenWithFocus) {
    // Focus normally protects the text from being replaced, as the next test shows. Discarding is
    // the user's own request, so here the field has to give its text up and announce it once
    // through textReplaced.
    positionField().setFocused(true);
    QSignalSpy replaced(&positionField(), &LimitFieldState::textReplaced);
    positionField().edit(u"2500"_qs);
    form().discard();
    EXPECT_FALSE(form().dirty());
    EXPECT_EQ(positionField().text(), u"1000"_qs);
    EXPECT_EQ(replaced.count(), 1);
    EXPECT_FALSE(_drafts.draftOf(u"a1"_qs));
}

TEST_F(ProtectionFlows, LimitsArrivingWhileTypingLeaveTheTextAlone) {
    positionField().setFocused(true);
    positionField().edit(u"25"_qs);
    QSignalSpy replaced(&positionField(), &LimitFieldState::textReplaced);
    AccountView a = _view;
    a.limits.maxPositionValue = d("3000");
    a.limits.maxEntryValue = d("40");
    publish(a);
    // The new ceiling of 3000 must not overwrite a half-typed number: "25" may be the start of
    // 2500. No replacement is signalled, and the draft goes on following the text.
    EXPECT_EQ(replaced.count(), 0);
    EXPECT_EQ(positionField().text(), u"25"_qs);
    EXPECT_EQ(form().draft().maxPositionValue, d("25"));
    // The draft as a whole was pending, so it stays: the entry ceiling from the store
    // shows as not applied rather than slipping in unnoticed.
    EXPECT_EQ(form().entryField()->text(), u""_qs);
    EXPECT_TRUE(form().entryField()->unapplied());
}

TEST_F(ProtectionFlows, WithoutKeysNothingAppliesAndTheSwitchReadsOff) {
    AccountView a = _view;
    a.hasCredentials = false;
    publish(a);
    positionField().edit(u"2500"_qs);
    EXPECT_TRUE(form().blocked());
    // The stored limits still have protection enabled. The switch reads off all the same, because
    // nothing can be enforced without keys.
    EXPECT_FALSE(form().switchOn());
    EXPECT_FALSE(positionField().enabled());
    EXPECT_EQ(positionField().statusTone(), u"muted"_qs);
    EXPECT_EQ(form().statusText(), u"Protection needs API keys to work"_qs);
    form().apply();
    EXPECT_FALSE(form().cutPending());
    EXPECT_TRUE(_commands.calls().isEmpty());
}

TEST_F(ProtectionFlows, DraftsSurviveSwitchingAccountsWhileTheCardStartsOver) {
    positionField().edit(u"2500"_qs);
    _card.openKeys();
    EXPECT_EQ(_card.keysOpenRequests(), 1);
    AccountView other = account("b2");
    // Both accounts have to be in the list at once; publish() would leave just one of them.
    _card.setAccounts({_view, other});
    _card.setSelectedId(u"b2"_qs);
    // A request to open the keys belongs to the account it was made for and starts again at 0 on a
    // switch. The draft is kept per account in the draft store, so it comes back when a1 is chosen
    // again.
    EXPECT_EQ(_card.keysOpenRequests(), 0);
    EXPECT_FALSE(form().dirty());
    EXPECT_EQ(positionField().text(), u"1000"_qs);
    _card.setSelectedId(u"a1"_qs);
    EXPECT_TRUE(form().dirty());
    EXPECT_EQ(positionField().text(), u"2500"_qs);
    // The example follows the draft and not the applied ceiling: 2500 at 20x is 2500 / 20 = 125.
    EXPECT_EQ(form().meaningText(), thin(u"The limit caps the whole position value, leverage "
                                         u"included — the same number as the \"Value\" "
                                         u"column on the exchange. A 2\u202F500.00 USDT limit at "
                                         u"20x is 125.00 USDT of your own money."));
}

TEST_F(ProtectionFlows, MeaningUsesOneHundredWhenBothCeilingsAreEmpty) {
    positionField().edit(QString());
    // With no number to build the example from, 100 is used: 100 / 20 = 5.
    EXPECT_TRUE(form().meaningText().endsWith(
        u"A 100.00 USDT limit at 20x is 5.00 USDT of your own money."_qs));
}

TEST_F(ProtectionFlows, WorstUsageToneSteps) {
    struct Case {
        const char* notional;
        const char16_t* tone;
        const char16_t* text;
    };
    // With a ceiling of 1000 these are 0.69, 0.70, 0.90 and 1.25. Both steps include their own
    // value: exactly 70% already warns and exactly 90% is already danger. At 125% the decimal is
    // dropped.
    for (const Case& c : {Case{"690", u"", u"69.0%"}, Case{"700", u"warn", u"70.0%"},
                          Case{"900", u"danger", u"90.0%"}, Case{"1250", u"danger", u"125%"}}) {
        AccountView a = _view;
        // Replaces both positions of the fixture. Otherwise BTC at 1500 would stay the worst one
        // in every case.
        a.positions = {position("BTCUSDT", c.notional)};
        publish(a);
        ASSERT_TRUE(form().showWorstUsage());
        EXPECT_EQ(form().worstUsageTone(), QString::fromUtf16(c.tone)) << c.notional;
        EXPECT_EQ(form().worstUsageText(), QString::fromUtf16(c.text));
    }
    // Read after the loop, so it belongs to the last case: 1.25 is held at a full bar.
    EXPECT_DOUBLE_EQ(form().worstUsageFill(), 1.0);
}

TEST_F(ProtectionFlows, TodaysResultStandsAgainstTheDailyLossLimit) {
    EXPECT_FALSE(form().showToday()) << "no loss limit, no row";
    AccountView a = _view;
    a.limits.maxDailyLoss = Decimal::fromString("300");
    struct Case {
        std::optional<const char*> today;
        const char16_t* text;
        const char16_t* tone;
    };
    // The limit is given as a positive 300 and shown as -300. A missing result reads as a dash and
    // a profit has no tone. A loss of 182.40 is about 61% of the limit and still has none, while
    // 240 is 80% and warns.
    for (const Case& c : {Case{std::nullopt, u"— of -300.00\u00A0USDT", u""},
                          Case{"125", u"125.00 of -300.00\u00A0USDT", u""},
                          Case{"-182.4", u"-182.40 of -300.00\u00A0USDT", u""},
                          Case{"-240", u"-240.00 of -300.00\u00A0USDT", u"warn"}}) {
        a.daily.today =
            c.today ? std::optional<Decimal>(Decimal::fromString(*c.today)) : std::nullopt;
        publish(a);
        ASSERT_TRUE(form().showToday());
        EXPECT_EQ(form().todayText(), QString::fromUtf16(c.text));
        EXPECT_EQ(form().todayTone(), QString::fromUtf16(c.tone))
            << form().todayText().toStdString();
        EXPECT_TRUE(form().todayNote().isEmpty());
    }
    // Still the last case: 240 / 300 = 0.8.
    EXPECT_DOUBLE_EQ(form().todayFill(), 0.8);

    // Counted from a late first look: said under the figure.
    a.daily.state.baseline = DayBaseline{};
    publish(a);
    EXPECT_EQ(form().todayNote(), u"Counted from Kestrand's first look at the account today"_qs);

    // Locked: full bar, danger, and until when.
    a.daily.state.lockout = Lockout{nowTimestamp() - 1h, nowTimestamp() + 2h,
                                    Decimal::fromString("-310"), Decimal::fromString("300")};
    publish(a);
    // Today's figure is still -240, which by itself gives a fill of 0.8 and a warning. The lockout
    // takes precedence over both.
    EXPECT_EQ(form().todayTone(), u"danger"_qs);
    EXPECT_DOUBLE_EQ(form().todayFill(), 1.0);
    EXPECT_TRUE(form().todayNote().startsWith(u"Locked until "_qs))
        << form().todayNote().toStdString();
}

TEST_F(ProtectionFlows, TheDailyLossFieldSetsClearsAndSavesTheLossLimit) {
    struct Case {
        const char* name;
        std::optional<const char*> applied;
        const char16_t* typed;
        std::optional<const char*> drafted;
        const char16_t* status;
        QStringList saved;
    };
    // The call as it reads when both ceilings are untouched. Each case adds only the loss part, so
    // a ceiling changed by accident would show up in the comparison.
    const QString base = u"updateLimits:a1:1000:none:on"_qs;
    for (const Case& c : {
             Case{"set", std::nullopt, u"300", "300", u"Not applied", {base + u":loss:300"_qs}},
             Case{"decimal comma",
                  std::nullopt,
                  u"250,5",
                  "250.5",
                  u"Not applied",
                  {base + u":loss:250.5"_qs}},
             Case{"cleared", "300", u"", std::nullopt, u"Not applied", {base}},
             Case{"unreadable", "300", u"1.2.3", std::nullopt, u"Not applied", {base}},
             Case{"zero", "300", u"0", std::nullopt, u"Not applied", {base}},
             Case{"same value", "300", u"300.00", "300", u"Limit active", {}},
             Case{"still off", std::nullopt, u"0", std::nullopt, u"Empty — limit is off", {}},
         }) {
        SCOPED_TRACE(c.name);
        AccountView a = account();
        a.limits.maxDailyLoss = c.applied ? std::optional<Decimal>(d(*c.applied)) : std::nullopt;
        // Selecting no account, emptying the draft store and selecting a1 again makes each case
        // start from its own applied limit. The store is assigned in place, so the pointer that
        // the card holds stays good.
        _card.setSelectedId(QString());
        _drafts = InMemoryLimitDrafts{};
        _card.setSelectedId(a.id);
        publish(a);
        _commands.clearCalls();
        LimitFieldState& field = *form().dailyLossField();
        ASSERT_TRUE(field.enabled());
        EXPECT_EQ(field.text(), c.applied ? QString::fromLatin1(*c.applied) : QString());

        field.edit(QString::fromUtf16(c.typed));
        // Empty, unreadable and zero text all draft "no limit". Whether that is a change depends
        // on what is applied: with 300 it has to be saved, with nothing applied there is nothing
        // to do.
        const std::optional<Decimal> drafted =
            c.drafted ? std::optional<Decimal>(d(*c.drafted)) : std::nullopt;
        EXPECT_EQ(form().draft().maxDailyLoss, drafted);
        // The form is dirty exactly in the cases that have something to save. "300.00" against an
        // applied 300 is equal by value and so counts as unchanged.
        EXPECT_EQ(form().dirty(), !c.saved.isEmpty());
        EXPECT_EQ(field.statusText(), QString::fromUtf16(c.status));
        // The ceilings are left as they were.
        EXPECT_EQ(form().draft().maxPositionValue, d("1000"));
        EXPECT_FALSE(form().draft().maxEntryValue);
        // Called in the unchanged cases as well: applying a form that is not dirty must send no
        // command.
        form().apply();
        EXPECT_FALSE(form().cutPending());
        EXPECT_EQ(_commands.calls(), c.saved);
    }
}

TEST_F(ProtectionFlows, EditingACeilingKeepsTheLossLimitEvenOneSetFromOutside) {
    AccountView a = _view;
    a.limits.maxDailyLoss = d("300");
    publish(a);
    form().positionField()->edit(u"2500"_qs);
    EXPECT_EQ(form().draft().maxDailyLoss, d("300"));
    // Limits are sent as a whole set, so the loss limit that was not edited has to travel with the
    // new ceiling. Leaving it out would clear it.
    form().apply();
    EXPECT_EQ(_commands.calls(), QStringList{u"updateLimits:a1:2500:none:on:loss:300"_qs});

    // The store takes that, then the loss limit changes elsewhere (the command line): the
    // draft follows it, and the next ceiling edit saves the new loss limit, not the old one.
    _commands.clearCalls();
    // The store has to confirm 2500 first. As long as the form is dirty it keeps its whole draft
    // and would not follow the loss limit that changes next.
    a.limits.maxPositionValue = d("2500");
    publish(a);
    a.limits.maxDailyLoss = d("500");
    publish(a);
    EXPECT_FALSE(form().dirty());
    EXPECT_EQ(form().dailyLossField()->text(), u"500"_qs);
    form().entryField()->edit(u"100"_qs);
    form().apply();
    EXPECT_EQ(_commands.calls(), QStringList{u"updateLimits:a1:2500:100:on:loss:500"_qs});

    // A typed loss limit survives switching accounts like the ceilings do.
    _commands.clearCalls();
    a.limits.maxEntryValue = d("100");
    publish(a);
    form().dailyLossField()->edit(u"200"_qs);
    _card.setAccounts({a, account("b2")});
    _card.setSelectedId(u"b2"_qs);
    // b2 has no loss limit of its own, so the text typed for a1 must not show here.
    EXPECT_EQ(form().dailyLossField()->text(), QString());
    _card.setSelectedId(u"a1"_qs);
    EXPECT_TRUE(form().dirty());
    EXPECT_EQ(form().dailyLossField()->text(), u"200"_qs);
}

// Takes over the protection fixture for its selected, connected account and its recorder; only the
// way to the keys form is added.
class KeysFlows : public ProtectionFlows {
protected:
    ApiKeysForm& keys() { return *_card.apiKeys(); }
};

TEST_F(KeysFlows, OneOperationAtATimeAndBusyClearsWhenItEnds) {
    // While hold is on, a command is recorded when it starts but does not finish until release().
    // That gives the test a moment at which the form is busy.
    _commands.setHold(true);
    keys().test(u" key "_qs, u" secret "_qs);
    EXPECT_TRUE(keys().busy());
    keys().test(u"key"_qs, u"secret"_qs);  // the second press of a double click
    keys().removeKeys();
    // One call stands for three attempts: the second press and the removal were dropped, not
    // queued. The key and the secret arrive trimmed, and "live" is the mode with the demo box
    // unticked.
    EXPECT_EQ(_commands.calls(), QStringList{u"saveCredentials:a1:key:secret:live"_qs});
    _commands.release();
    settle();
    EXPECT_FALSE(keys().busy());
    keys().removeKeys();
    EXPECT_EQ(_commands.calls().last(), u"clearCredentials:a1"_qs);
    // Hold is still on, so the removal is waiting too and is let finish before the test ends.
    _commands.release();
    settle();
}

TEST_F(KeysFlows, AnIncompletePairReconnectsWithTheStoredKeysAndIgnoresTheDemoBox) {
    keys().setIsDemo(true);
    // A secret of nothing but spaces is empty once trimmed, so the pair is incomplete. The typed
    // key is not sent; the card reconnects with what is already stored.
    keys().test(u"key"_qs, u"   "_qs);
    EXPECT_EQ(_commands.calls(), QStringList{u"reconnect:a1"_qs});
    // The stored mode overrides the box only when the stored mode changes.
    AccountView renamed = _view;
    renamed.label = u"Main"_qs;
    // The stored mode is live before and after this update, so the box that the user ticked is
    // left alone although a new view has arrived.
    publish(renamed);
    EXPECT_TRUE(keys().isDemo());
    keys().setIsDemo(false);
    // The box is unticked now and the stored mode goes from live to demo. That is a change, so the
    // box follows the store.
    AccountView demo = renamed;
    demo.isDemo = true;
    publish(demo);
    EXPECT_TRUE(keys().isDemo());
}

TEST_F(KeysFlows, ConnectingClosesTheOpenBodyAndClearsTheFields) {
    AccountView a = _view;
    a.connection = ConnectionState::connecting;
    // The fixture's account is connected from the start. Without this step the view below would
    // bring no change from connecting to connected, and it is the change that closes the body.
    publish(a);
    keys().setExpanded(true);
    QSignalSpy cleared(&keys(), &ApiKeysForm::clearFieldsRequested);
    a.connection = ConnectionState::connected;
    publish(a);
    EXPECT_FALSE(keys().expanded());
    EXPECT_EQ(cleared.count(), 1);
    publish(a);  // still connected: nothing more
    EXPECT_EQ(cleared.count(), 1);
}

TEST_F(KeysFlows, ANewAccountWithoutKeysOpensTheBodyAndReadsNotConfigured) {
    EXPECT_FALSE(keys().expanded());
    EXPECT_EQ(keys().statusText(), u"Configured ✓"_qs);
    // This account has keys but no known tail, so the placeholder is a mask of fixed length that
    // tells nothing about the key.
    EXPECT_EQ(keys().placeholder().size(), 12);
    AccountView fresh = account("new");
    fresh.hasCredentials = false;
    _card.setAccounts({_view, fresh});
    _card.setSelectedId(u"new"_qs);
    // Nobody opened the body here: selecting an account without keys is enough. Closed by hand, it
    // opens again on openKeys().
    EXPECT_TRUE(keys().expanded());
    EXPECT_EQ(keys().statusText(), u"Not configured"_qs);
    EXPECT_EQ(keys().statusTone(), u"muted"_qs);
    EXPECT_EQ(keys().placeholder(), u""_qs);
    keys().setExpanded(false);
    _card.openKeys();
    EXPECT_TRUE(keys().expanded());
}

TEST_F(KeysFlows, TheEmptyKeyFieldTellsWhichKeyIsStored) {
    AccountView stored = account("stored");
    // copyWith() changes the fields that are named and keeps the others. The later call names only
    // hasCredentials, yet the old tail must be gone from the placeholder as well.
    stored = stored.copyWith({.hasCredentials = true, .apiKeyTail = u"3m8q"_qs});
    _card.setAccounts({_view, stored});
    _card.setSelectedId(u"stored"_qs);
    EXPECT_EQ(keys().placeholder(), u"Stored key ending in 3m8q"_qs);
    EXPECT_EQ(keys().secretPlaceholder().size(), 12) << "nothing of the secret";
    // Keys removed: nothing of the old key is left to show.
    _card.setAccounts({_view, stored.copyWith({.hasCredentials = false})});
    EXPECT_EQ(keys().placeholder(), u""_qs);
    EXPECT_EQ(keys().secretPlaceholder(), u""_qs);
    // The first key has 18 characters and gives its last four. The second has 10, where four would
    // be a large share of the key, so no tail is returned. The limit lies somewhere between these
    // lengths.
    EXPECT_EQ(apiKeyTailOf(u"guard-cli-key-3m8q"_qs), u"3m8q"_qs);
    EXPECT_EQ(apiKeyTailOf(u"short-3m8q"_qs), std::nullopt) << "most of a short key";
}

TEST_F(KeysFlows, AnOperationOfTheCardBeforeDoesNotFreeTheNextOne) {
    _commands.setHold(true);
    keys().test(u"k"_qs, u"s"_qs);
    _card.setAccounts({_view, account("b2")});
    _card.setSelectedId(u"b2"_qs);
    // The held operation was started for a1. Being busy belongs to the account on the card, so b2
    // starts free.
    EXPECT_FALSE(keys().busy());
    // Two empty fields take the reconnect path, which is enough to start an operation for b2 while
    // the one for a1 is still waiting.
    keys().test(QString(), QString());
    EXPECT_TRUE(keys().busy());
    _commands.release();  // both finish; only the current card's own operation frees it
    settle();
    EXPECT_FALSE(keys().busy());
}

TEST_F(ProtectionFlows, StaleNoticeFollowsTheClockInWholeSeconds) {
    Timestamp now(std::chrono::seconds(1'800'000'000));
    // The card reads the test's own variable, so adding to now moves its time. The card does not
    // notice by itself: tick() makes it look again, and so does a new view.
    _card.setClock([&now] { return now; });
    AccountView a = _view;
    // One second below the limit of 15 s at which the notice appears.
    a.lastSyncAt = now - 14s;
    publish(a);
    EXPECT_FALSE(_card.stale());
    QSignalSpy spy(&_card, &AccountCardModel::staleChanged);
    now += 1s;
    _card.tick();
    ASSERT_TRUE(_card.stale());
    EXPECT_EQ(_card.staleText(), u"Data is stale — no update for 15 s"_qs);
    EXPECT_TRUE(_card.staleTooltip().startsWith(u"Last update: "_qs));
    now += 300ms;
    _card.tick();  // still 15 s: no redraw
    // The age is 15.3 s, which still reads as 15 s. The signal follows the shown text and not the
    // exact age.
    EXPECT_EQ(spy.count(), 1);
    now += 46s;
    _card.tick();
    // 15.3 s plus 46 s is 61.3 s, and from one minute on the text counts whole minutes.
    EXPECT_EQ(_card.staleText(), u"Data is stale — no update for 1 min"_qs);
    now += 2h;
    _card.tick();
    EXPECT_EQ(_card.staleText(), u"Data is stale — no update for over an hour"_qs);
    a.lastSyncAt = now;  // a fresh sync hides it at once
    publish(a);
    EXPECT_FALSE(_card.stale());
}

TEST_F(ProtectionFlows, APendingChangeShowsBesideItsFieldWithACountdownWhileOnScreen) {
    // 2027-01-15T08:00:00Z
    Timestamp now(std::chrono::seconds(1'800'000'000));
    _card.setClock([&now] { return now; });
    AccountView a = _view;
    a.limits.maxPositionValue = Decimal::fromString("10000");
    const Timestamp due = now + 15min;
    // One change of a limit and one removal of keys, because they are worded differently: the
    // first names the old and the new value, the second says what will happen. Their due times are
    // 15 minutes and 4 hours ahead.
    a.pendingChanges = {
        PendingChange{a.id.toStdString(), ChangeField::maxPositionValue, "25000", now, due},
        PendingChange{a.id.toStdString(), ChangeField::keys, "removed", now, now + 4h}};
    QSignalSpy spy(&_card, &AccountCardModel::pendingChanged);
    publish(a);
    ASSERT_EQ(_card.pendingRows().size(), 2);
    const PendingChangeRow& raise = _card.pendingRows()[0];
    EXPECT_EQ(raise.field, u"maxPositionValue"_qs);
    EXPECT_EQ(raise.label, u"Max position value"_qs);
    EXPECT_EQ(raise.text, u"10\u202F000.00\u00A0USDT \u2192 25\u202F000.00\u00A0USDT at "_qs +
                              dueTimeText(due, now));
    EXPECT_EQ(raise.countdown, u"in 15:00"_qs);
    EXPECT_EQ(_card.pendingRows()[1].text,
              u"API keys: removal at "_qs + dueTimeText(now + 4h, now));
    EXPECT_EQ(_card.pendingRows()[1].countdown, u"in 4:00:00"_qs);
    EXPECT_EQ(spy.count(), 1);

    // Ticks once a second, on the second, while the card is on screen.
    EXPECT_EQ(_card.nextCountdownTick(), std::optional<std::chrono::milliseconds>(1s));
    // Not a whole second on purpose. 15:00 less 1.25 s leaves 14:58.75, which is rounded up to
    // 14:59.
    now += 1s + 250ms;
    _card.countdownTick();
    EXPECT_EQ(_card.pendingRows()[0].countdown, u"in 14:59"_qs) << "rounded up";
    // The shown value changes when exactly 14:58 is left, and that is 0.75 s away. Aiming at that
    // moment keeps a late tick from shifting the ones after it.
    EXPECT_EQ(_card.nextCountdownTick(), std::optional<std::chrono::milliseconds>(750ms));
    _card.setActive(false);
    EXPECT_EQ(_card.nextCountdownTick(), std::nullopt);
    now += 10min;
    _card.setActive(true);
    // No countdownTick() was called after the ten minutes; becoming active is enough. 601.25 s of
    // 900 have passed, so 298.75 s are left, rounded up to 299 s or 4:59.
    EXPECT_EQ(_card.pendingRows()[0].countdown, u"in 4:59"_qs) << "caught up when shown again";

    _card.cancelPendingChange(u"maxPositionValue"_qs);
    // There is no such field, so this must send nothing. The recorder holds just the call before
    // it.
    _card.cancelPendingChange(u"colour"_qs);
    settle();
    EXPECT_EQ(_commands.calls(),
              QStringList{u"cancelPendingChange:%1:maxPositionValue"_qs.arg(a.id)});

    a.pendingChanges.clear();
    publish(a);
    EXPECT_TRUE(_card.pendingRows().isEmpty());
    EXPECT_EQ(_card.nextCountdownTick(), std::nullopt) << "nothing pending: no timer";
}

TEST(PendingChangeTexts, DueTimesAndCountdowns) {
    const Timestamp noon = *parseUtc("2026-12-18T12:00:00Z");
    EXPECT_EQ(countdownText(0s), u"0:00"_qs);
    EXPECT_EQ(countdownText(-5s), u"0:00"_qs) << "an overdue change waits for the store";
    EXPECT_EQ(countdownText(45s), u"0:45"_qs);
    // A single microsecond over 899 s rounds up to 900 s. The countdown therefore does not reach
    // 0:00 while there is still time left.
    EXPECT_EQ(countdownText(899s + 1us), u"15:00"_qs);
    EXPECT_EQ(countdownText(3723s), u"1:02:03"_qs);
    // Hours are not turned into days, so they can go past 24.
    EXPECT_EQ(countdownText(26h), u"26:00:00"_qs);
    // The expected texts are made from the same instant in the machine's local time, so the test
    // holds in whatever time zone it runs.
    const QDateTime local = QDateTime::fromSecsSinceEpoch(
        std::chrono::duration_cast<std::chrono::seconds>(noon.time_since_epoch()).count());
    EXPECT_EQ(dueTimeText(noon, noon), local.toString(u"HH:mm"_qs));
    // Another day adds the date. addDays(2) keeps the time on the clock and so equals 48 h only if
    // no clock change falls in between; the usual ones are not in December.
    EXPECT_EQ(dueTimeText(noon + 48h, noon), local.addDays(2).toString(u"dd.MM.yyyy HH:mm"_qs));
}

// Every signal the card's QML binds to, counted.
struct CardSignals {
    // The spies count from this point on. Make the object after the first publish(), or the
    // signals of filling the card are counted too.
    explicit CardSignals(AccountCardModel& card) {
        // Covers the ways a list model can announce a change, a full reset included, so an update
        // that only rebuilds the same rows is heard as well.
        const auto watchModel = [this](QAbstractItemModel* model) {
            spies.push_back(std::make_unique<QSignalSpy>(model, &QAbstractItemModel::modelReset));
            spies.push_back(std::make_unique<QSignalSpy>(model, &QAbstractItemModel::rowsInserted));
            spies.push_back(std::make_unique<QSignalSpy>(model, &QAbstractItemModel::rowsRemoved));
            spies.push_back(std::make_unique<QSignalSpy>(model, &QAbstractItemModel::rowsMoved));
            spies.push_back(
                std::make_unique<QSignalSpy>(model, &QAbstractItemModel::layoutChanged));
            spies.push_back(std::make_unique<QSignalSpy>(model, &QAbstractItemModel::dataChanged));
        };
        spies.push_back(std::make_unique<QSignalSpy>(&card, &AccountCardModel::viewChanged));
        spies.push_back(std::make_unique<QSignalSpy>(&card, &AccountCardModel::accountChanged));
        spies.push_back(std::make_unique<QSignalSpy>(&card, &AccountCardModel::staleChanged));
        spies.push_back(std::make_unique<QSignalSpy>(card.protection(), &ProtectionForm::changed));
        spies.push_back(
            std::make_unique<QSignalSpy>(card.protection(), &ProtectionForm::cutChanged));
        for (LimitFieldState* field :
             {card.protection()->positionField(), card.protection()->entryField()}) {
            spies.push_back(std::make_unique<QSignalSpy>(field, &LimitFieldState::stateChanged));
            spies.push_back(std::make_unique<QSignalSpy>(field, &LimitFieldState::textReplaced));
        }
        spies.push_back(std::make_unique<QSignalSpy>(card.apiKeys(), &ApiKeysForm::changed));
        spies.push_back(
            std::make_unique<QSignalSpy>(card.apiKeys(), &ApiKeysForm::expandedChanged));
        watchModel(card.positions());
        watchModel(card.orders());
        watchModel(card.events());
    }
    // "signal name: count" for every signal heard.
    QStringList heard() const {
        QStringList out;
        for (const auto& spy : spies) {
            if (spy->count() > 0) {
                // signal() gives the signature with its parameters and not just the name, so the
                // tests look for a name with contains().
                out << QString::fromLatin1(spy->signal()) + QStringLiteral(": ") +
                           QString::number(spy->count());
            }
        }
        return out;
    }
    void clear() {
        for (const auto& spy : spies) {
            spy->clear();
        }
    }
    // A QSignalSpy is a QObject and can be neither copied nor moved, so the vector holds pointers
    // to them.
    std::vector<std::unique_ptr<QSignalSpy>> spies;
};

TEST_F(ProtectionFlows, APollThatBringsTheSameDataChangesNothingTheCardShows) {
    const Timestamp t0(std::chrono::seconds(1'800'000'000));
    Timestamp now = t0;
    _card.setClock([&now] { return now; });
    AccountView a = _view;
    a.lastSyncAt = t0;
    a.equity = d("5000");
    a.openOrders = {order("o1", "Buy", "0.01", d("30000"))};
    a.events = {
        EnforcementEvent{t0, a.id, u"BTCUSDT"_qs, EnforcementKind::orderCancelled, u"a"_qs, true}};
    publish(a);
    CardSignals card(_card);

    // The same view again, then the next poll: only the sync time moved.
    publish(a);
    now += 3s;
    // Moving the clock and the sync time together keeps the data fresh. Otherwise the notice about
    // stale data would be a real change and would rightly be heard.
    a.lastSyncAt = now;
    publish(a);
    EXPECT_EQ(card.heard(), QStringList());

    // A real change is published, and only where it shows.
    a.positions[0].notional = d("1600");
    publish(a);
    // Nothing had been heard up to the change, so these counts belong to it alone. The row has to
    // be updated in place: a reset would make the view build its rows anew.
    const QStringList heard = card.heard();
    EXPECT_TRUE(heard.join(u' ').contains(u"dataChanged"_qs)) << heard.join(u", ").toStdString();
    EXPECT_FALSE(heard.join(u' ').contains(u"modelReset"_qs)) << heard.join(u", ").toStdString();
    EXPECT_FALSE(heard.join(u' ').contains(u"accountChanged"_qs));
}

TEST_F(ProtectionFlows, TheStaleTimerRunsOnlyOnScreenAndWakesOnlyWhenItsTextChanges) {
    const Timestamp t0(std::chrono::seconds(1'800'000'000));
    Timestamp now = t0;
    _card.setClock([&now] { return now; });
    AccountView a = _view;
    a.lastSyncAt = now - 3s;
    publish(a);
    // Fresh data: one wake when the notice would appear, none every second.
    EXPECT_EQ(_card.nextTick(), std::optional<std::chrono::milliseconds>(12s));

    struct Step {
        std::chrono::milliseconds age;
        std::optional<std::chrono::milliseconds> next;
    };
    const std::vector<Step> steps{
        {15s, 1s},                       // "15 s": counts seconds
        {15500ms, 500ms},                // to the next whole second
        {59s, 1s},          {60s, 60s},  // "1 min": counts minutes
        {61500ms, 58500ms}, {59min + 59s, 1s},
        {1h, std::nullopt},  // "over an hour": nothing left to change
    };
    // Each wait runs to the next moment at which the text changes. At 61.5 s that is the second
    // full minute, 120 - 61.5 = 58.5 s away; at 59 min 59 s it is the full hour, one second away.
    for (const Step& step : steps) {
        now = a.lastSyncAt.value() + step.age;
        _card.tick();
        EXPECT_TRUE(_card.stale());
        EXPECT_EQ(_card.nextTick(), step.next) << step.age.count();
    }

    // Off screen (hidden window, settings open): no timer, whatever arrives.
    now = t0;
    a.lastSyncAt = now - 20s;
    publish(a);
    EXPECT_EQ(_card.nextTick(), std::optional<std::chrono::milliseconds>(1s));
    _card.setActive(false);
    EXPECT_EQ(_card.nextTick(), std::nullopt);
    a.lastSyncAt = now - 21s;
    publish(a);
    EXPECT_EQ(_card.nextTick(), std::nullopt);
    // Back on screen: the age is brought up to date at once, then ticks again.
    now += 2min;
    QSignalSpy stale(&_card, &AccountCardModel::staleChanged);
    _card.setActive(true);
    EXPECT_EQ(stale.count(), 1);
    EXPECT_EQ(_card.staleText(), u"Data is stale — no update for 2 min"_qs);
    // The data was 21 s old and two minutes have passed: 141 s, shown as 2 min. The text changes
    // next at 180 s, which is 39 s away.
    EXPECT_EQ(_card.nextTick(), std::optional<std::chrono::milliseconds>(39s));

    // A sync time a day ahead (the clock went back): fresh, and the timer looks again
    // within the hour instead of overflowing.
    a.lastSyncAt = now + 24h;
    publish(a);
    EXPECT_FALSE(_card.stale());
    // Waiting for the notice would take 24 h and 15 s. The wait is capped at one hour, so a
    // corrected clock is noticed sooner.
    EXPECT_EQ(_card.nextTick(), std::optional<std::chrono::milliseconds>(1h));

    // No sync yet: nothing to count.
    a.lastSyncAt.reset();
    publish(a);
    EXPECT_EQ(_card.nextTick(), std::nullopt);
}

TEST_F(KeysFlows, TheKeysBoxSaysTheErrorInTheInterfaceLanguageAsTheCardNoteDoes) {
    AccountView a = _view;
    a.connection = ConnectionState::error;
    a.lastError = u"Подключение не удалось: timeout"_qs;
    // The account's lastError is a plain stored sentence. The clauses needed to say it in another
    // language come with this event, which has the same message.
    a.events = {EnforcementEvent{Timestamp(std::chrono::seconds(1'800'000'000)),
                                 a.id,
                                 QString(),
                                 EnforcementKind::error,
                                 *a.lastError,
                                 false,
                                 {{"connectFailed", {{"error", "timeout"}}}}}};
    publish(a);
    EXPECT_EQ(keys().lastError(), u"Could not connect: timeout"_qs);
    // The keys box and the card's note have to agree, as both describe the same failure.
    EXPECT_EQ(keys().lastError(), _card.errorText());
    setInterfaceLanguage(*languageByCode(QStringLiteral("ja")));
    settle();
    EXPECT_EQ(keys().lastError(), u"接続できませんでした：timeout"_qs);
}

TEST_F(KeysFlows, TheEyeButtonSaysWhatItDoesAndTheNoteNamesThisDesktopsVault) {
    EXPECT_EQ(keys().secretToggleName(), u"Show the secret"_qs);
    QSignalSpy spy(&keys(), &ApiKeysForm::secretVisibleChanged);
    keys().setSecretVisible(true);
    EXPECT_EQ(spy.count(), 1);
    EXPECT_EQ(keys().secretToggleName(), u"Hide the secret"_qs);
#if defined(Q_OS_LINUX)
    // Checked on Linux only, since the name of the key store depends on the platform. The second
    // check makes sure that the note does not name the macOS one.
    EXPECT_TRUE(keys().securityNote().contains(u"Secret Service"_qs))
        << keys().securityNote().toStdString();
    EXPECT_FALSE(keys().securityNote().contains(u"Keychain"_qs));
#endif
}

TEST_F(CardModels, EventRowsSayTheirOutcomeToAScreenReader) {
    EventsModel model;
    AccountView a = account();
    const Timestamp t0(std::chrono::seconds(1'800'000'000));
    a.events = {
        EnforcementEvent{t0, a.id, u"BTCUSDT"_qs, EnforcementKind::orderCancelled, u"a"_qs, true},
        EnforcementEvent{t0, a.id, u"ETHUSDT"_qs, EnforcementKind::orderCancelled, u"b"_qs, false},
        EnforcementEvent{t0, a.id, QString(), EnforcementKind::outcomeUnknown, u"c"_qs, true},
    };
    model.setAccount(a);
    const auto spoken = [&](int row) {
        return model.data(model.index(row), model.roleNames().key("spokenText")).toString();
    };
    // Made with the formatter that the interface uses, so the expected text does not depend on the
    // machine's time zone.
    const QString when = formatDateTime(t0);
    EXPECT_EQ(spoken(0), when + u", BTCUSDT, Done: a"_qs);
    EXPECT_EQ(spoken(1), when + u", ETHUSDT, Failed: b"_qs);
    // The kind outweighs the flag: success is true here, but an unknown outcome is not read out as
    // done. The empty symbol is left out together with its comma.
    EXPECT_EQ(spoken(2), when + u", Needs attention: c"_qs);
}

TEST_F(ProtectionFlows, ErrorNoteOnlyForAccountsWithKeysWhoseConnectionFailed) {
    AccountView a = _view;
    a.connection = ConnectionState::error;
    a.lastError = u"Ошибка соединения"_qs;
    publish(a);
    EXPECT_TRUE(_card.showErrorNote());
    _card.retry();
    EXPECT_EQ(_commands.calls(), QStringList{u"reconnect:a1"_qs});
    a.hasCredentials = false;
    publish(a);
    EXPECT_FALSE(_card.showErrorNote());
    a.hasCredentials = true;
    // This is an optional that holds an empty text, not a missing one. The account is in the error
    // state and has keys, but there is nothing to say, so no note is shown.
    a.lastError = QString();
    publish(a);
    EXPECT_FALSE(_card.showErrorNote());
}

}  // namespace
}  // namespace kestrand::ui
