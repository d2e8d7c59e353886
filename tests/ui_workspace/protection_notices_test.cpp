/*
 * Drives ProtectionNotices with successive account lists and a hand-moved clock, and checks which
 * notices come out. Each update is compared with what was seen before: new protective actions are
 * told at once or held back for a while, and an account that stops protecting is reported after a
 * threshold. The notices land in a string list through the callback, so a test publishes, advances
 * the clock and reads the list. The first update that names an account sets its baseline, which is
 * why tests publish once before they expect anything.
 */
#include "ui/state/protection_notices.h"

#include <gtest/gtest.h>

#include "ui/qstring_printer.h"

#include "runtime/support/manual_scheduler.h"
#include "ui/l10n/app_language.h"
#include "ui/l10n/interface_language.h"

namespace kestrand::ui {
namespace {

using namespace std::chrono_literals;
using test::ManualScheduler;

// Keys, a live connection and a position limit make this view count as protecting. Tests then
// break one of these through copyWith to stage an outage or a deliberate stop.
AccountView protecting(const char* id, const char* label) {
    AccountView view;
    view.id = QString::fromLatin1(id);
    view.label = QString::fromUtf8(label);
    view.hasCredentials = true;
    view.connection = ConnectionState::connected;
    view.limits.maxPositionValue = Decimal::fromString("1000");
    return view;
}

EnforcementEvent event(EnforcementKind kind, const char* message, bool success = true,
                       int second = 0) {
    EnforcementEvent e;
    // Event times come from a fixed base plus `second` and are unrelated to the manual clock.
    // Advancing the clock moves the hold and outage delays, not the age of events.
    e.at = Timestamp(std::chrono::seconds(1'750'000'000 + second));
    e.kind = kind;
    e.message = QString::fromUtf8(message);
    e.success = success;
    return e;
}

// Takes the view by value, so the caller's account stays as it was, and replaces the whole event
// list. Callers must pass the newest event first and repeat the older ones.
AccountView withEvents(AccountView view, QList<EnforcementEvent> newestFirst) {
    view.events = std::move(newestFirst);
    return view;
}

class Notices : public ::testing::Test {
protected:
    void SetUp() override { setInterfaceLanguage(*languageByCode(u"en")); }

    // The clock and the list are declared before `notices`, which uses both: members are built in
    // this order and destroyed in reverse.
    ManualScheduler clock;
    QStringList shown;
    // Each notice becomes one entry, "title | body". The 12s is the time protection may be down
    // before it is reported.
    ProtectionNotices notices{
        clock, [this](const QString& title, const QString& body) { shown << title + " | " + body; },
        12s};
};

TEST_F(Notices, HistoryIsQuietAndEachNewActionIsShown) {
    const EnforcementEvent old = event(EnforcementKind::positionReduced, "old cut", true, 1);
    AccountView a = protecting("a", "Main  account");
    notices.update({withEvents(a, {old})});
    EXPECT_TRUE(shown.isEmpty());

    const EnforcementEvent cut = event(EnforcementKind::positionReduced, "cut BTC", true, 2);
    // Just the new event is told, since `old` was there at the first update. The double space in
    // the label is reduced to one in the title.
    notices.update({withEvents(a, {cut, old})});
    ASSERT_EQ(shown, QStringList{"Main account: protection acted | cut BTC"});

    // Kinds that are not actions, and a republished list, show nothing.
    clock.advance(20s);
    // The 20 seconds have ended the quiet period after the first notice, so silence here means
    // these kinds are skipped and not merely held back.
    const EnforcementEvent none = event(EnforcementKind::limitHitNoAction, "nothing", true, 3);
    const EnforcementEvent error = event(EnforcementKind::error, "poll failed", false, 4);
    notices.update({withEvents(a, {error, none, cut, old})});
    notices.update({withEvents(a, {error, none, cut, old})});
    EXPECT_EQ(shown.size(), 1);

    const EnforcementEvent failed =
        event(EnforcementKind::orderCancelled, "cancel refused", false, 5);
    // An unknown outcome is told as a failure to act even though its success flag is true; the
    // cancelled order above gets that title through success = false.
    const EnforcementEvent unknown = event(EnforcementKind::outcomeUnknown, "no answer", true, 6);
    notices.update({withEvents(a, {failed, error, none, cut, old})});
    EXPECT_EQ(shown.last(),
              QStringLiteral("Main account: protection could not act | cancel refused"));
    // Ten seconds are exactly enough for the next event to be shown at once.
    clock.advance(10s);
    notices.update({withEvents(a, {unknown, failed, error, none, cut, old})});
    EXPECT_EQ(shown.last(), QStringLiteral("Main account: protection could not act | no answer"));
}

TEST_F(Notices, AnExplainedActionIsToldInTheInterfaceLanguage) {
    setInterfaceLanguage(*languageByCode(u"de"));
    AccountView a = protecting("a", "Main");
    notices.update({withEvents(a, {})});
    EnforcementEvent cut = event(EnforcementKind::positionReduced,
                                 "Позиция ETHUSDT 2 000.00 $ больше лимита объёма 1 000.00 $ — "
                                 "сокращаю на 1 000.00 $ (0.5 ETH)",
                                 true, 1);
    // The two explained parts are joined by a dash into one German sentence, and the Russian
    // message is not used. Amounts are regrouped on the way: "2000.00" becomes 2 000.00 with a
    // narrow no-break space.
    cut.explanation = {
        {"positionOverLimit", {{"symbol", "ETHUSDT"}, {"value", "2000.00"}, {"limit", "1000.00"}}},
        {"reducePosition", {{"asset", "ETH"}, {"value", "1000.00"}, {"qty", "0.5"}}}};
    notices.update({withEvents(a, {cut})});
    ASSERT_EQ(shown.size(), 1);
    // Compares just the end, so the German title is left unchecked.
    EXPECT_TRUE(
        shown[0].endsWith(QStringLiteral("Position ETHUSDT mit 2\u202F000.00\u00A0USDT liegt über "
                                         "dem Positionslimit von 1\u202F000.00\u00A0USDT — die "
                                         "Position wird um 1\u202F000.00\u00A0USDT reduziert "
                                         "(0.5\u00A0ETH)")))
        << shown[0].toStdString();
}

TEST_F(Notices, TheStartOfADailyLockoutIsToldButNotItsEnd) {
    AccountView a = protecting("a", "Main");
    notices.update({withEvents(a, {})});
    EnforcementEvent locked = event(EnforcementKind::lossLimitReached, "locked", true, 1);
    locked.explanation = {{"lossLimitReached", {{"result", "-310.00"}, {"limit", "300.00"}}}};
    notices.update({withEvents(a, {locked})});
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown[0], QStringLiteral("Main: protection acted | Today's result of "
                                       "-310.00\u00A0USDT went past the daily loss limit of "
                                       "300.00\u00A0USDT"));
    // Moves past the quiet period, so that the missing notice can be put down to the kind of
    // event.
    clock.advance(20s);
    const EnforcementEvent ended = event(EnforcementKind::lockoutEnded, "ended", true, 2);
    notices.update({withEvents(a, {ended, locked})});
    EXPECT_EQ(shown.size(), 1);
}

TEST_F(Notices, AtMostOnePerAccountPerTenSecondsTheRestSummarised) {
    AccountView a = protecting("a", "A");
    AccountView b = protecting("b", "B");
    notices.update({a, b});
    QList<EnforcementEvent> eventsA;
    // The first event is shown at 0 s; those at 1, 2 and 3 s fall within its ten seconds and are
    // held. The loop leaves the clock at 4 s.
    for (int i = 1; i <= 4; ++i) {
        eventsA.prepend(event(EnforcementKind::orderShrunk,
                              qPrintable(QStringLiteral("shrunk %1").arg(i)), true, i));
        notices.update({withEvents(a, eventsA), b});
        clock.advance(1s);
    }
    // Another account is not held back by the first one.
    notices.update({withEvents(a, eventsA),
                    withEvents(b, {event(EnforcementKind::orderCancelled, "b cancelled")})});
    ASSERT_EQ(shown,
              (QStringList{"A: protection acted | shrunk 1", "B: protection acted | b cancelled"}));

    clock.advance(6s);  // ten seconds after the first
    ASSERT_EQ(shown.size(), 3);
    // The clock alone releases the summary, without another update. It counts the three held
    // events and quotes the newest.
    EXPECT_EQ(shown[2], QStringLiteral("A: 3 more protection events | shrunk 4"));

    // A single held event is shown as itself.
    eventsA.prepend(event(EnforcementKind::positionReduced, "cut again", true, 9));
    // The summary itself started a new quiet period, so this event waits until 20 s.
    notices.update({withEvents(a, eventsA), b});
    clock.advance(10s);
    EXPECT_EQ(shown.last(), QStringLiteral("A: protection acted | cut again"));
    EXPECT_EQ(shown.size(), 4);
}

TEST_F(Notices, ProtectionThatStopsForLongerThanTheThresholdIsReportedOnce) {
    AccountView a = protecting("a", "A");
    notices.update({a});
    AccountView down = a.copyWith({.connection = ConnectionState::disconnected});
    notices.update({down});
    clock.advance(11s);
    EXPECT_TRUE(shown.isEmpty());
    // Back within the threshold: nothing.
    notices.update({a});
    // 11 s and 5 s together exceed the 12 s threshold, so silence shows that the recovery
    // cancelled the first wait.
    clock.advance(5s);
    EXPECT_TRUE(shown.isEmpty());

    AccountView failing =
        a.copyWith({.connection = ConnectionState::error, .lastError = QStringLiteral("Bad key")});
    notices.update({failing});
    clock.advance(12s);
    ASSERT_EQ(shown, QStringList{"A: protection stopped working | Error: Bad key"});
    // Going from error to connecting is still the same outage, as the account has not protected in
    // between.
    notices.update({failing.copyWith({.connection = ConnectionState::connecting})});
    clock.advance(60s);
    EXPECT_EQ(shown.size(), 1) << "once per outage";

    // Working again, then down again: a new notice.
    notices.update({a});
    notices.update({down});
    clock.advance(13s);
    ASSERT_EQ(shown.size(), 2);
    EXPECT_EQ(shown[1],
              QStringLiteral("A: protection stopped working | Not connected to the exchange"));
}

TEST_F(Notices, DeliberateStopsAndAccountsThatNeverProtectedAreQuiet) {
    AccountView a = protecting("a", "A");
    AccountView never = protecting("n", "Never").copyWith({.connection = ConnectionState::error});
    notices.update({a, never});
    // Removing the keys explains the lost connection, so no outage is reported. The other account
    // was in error from its first update and has no protection to lose.
    notices.update(
        {a.copyWith({.connection = ConnectionState::disconnected, .hasCredentials = false}),
         never});
    clock.advance(30s);
    // Built from the original `a`, so keys and connection are back and the switch is what stops
    // protection. The fresh RiskLimits also drops the position limit.
    notices.update({a.copyWith({.limits = RiskLimits{.enabled = false}}), never});
    clock.advance(30s);
    EXPECT_TRUE(shown.isEmpty()) << shown.join(u';').toStdString();
}

TEST_F(Notices, OffShowsNothingAndDoesNotReplayLater) {
    AccountView a = protecting("a", "A");
    notices.update({a});
    notices.setEnabled(false);
    const EnforcementEvent cut = event(EnforcementKind::positionReduced, "cut", true, 1);
    // Events that arrive while notices are off still count as seen, so publishing the same list
    // after switching on stays silent.
    notices.update({withEvents(a, {cut})});
    clock.advance(30s);
    notices.setEnabled(true);
    notices.update({withEvents(a, {cut})});
    EXPECT_TRUE(shown.isEmpty());
    const EnforcementEvent cut2 = event(EnforcementKind::positionReduced, "cut 2", true, 2);
    notices.update({withEvents(a, {cut2, cut})});
    EXPECT_EQ(shown, QStringList{"A: protection acted | cut 2"});
}

TEST_F(Notices, RemovedAccountTakesItsPendingSummaryWithIt) {
    AccountView a = protecting("a", "A");
    notices.update({a});
    const EnforcementEvent e1 = event(EnforcementKind::positionReduced, "1", true, 1);
    const EnforcementEvent e2 = event(EnforcementKind::positionReduced, "2", true, 2);
    // Two actions in one update: one is shown and the other is held for the summary.
    notices.update({withEvents(a, {e2, e1})});
    ASSERT_EQ(shown.size(), 1);
    notices.update({});
    // 20 s exceeds both the ten-second hold and the 12 s threshold, so removal drops the held
    // event and is not taken for an outage.
    clock.advance(20s);
    EXPECT_EQ(shown.size(), 1);
}

}  // namespace
}  // namespace kestrand::ui
