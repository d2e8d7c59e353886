/*
 * Feeds a StreakTracker account views at times the tests choose and checks the banner it returns,
 * the state it stores and how many writes it made. A test usually seeds JSON under the account's
 * streak key, sets now and calls update(), then reads the stored text back through stored(). The
 * tracker caches state by account id, so a seed must come before the first update() of that id,
 * and the tests that loop over cases give each case an id of its own. Seeds go to the inner store
 * and are not counted.
 */
#include <cstdlib>
#include <ctime>
#include <string>

#include <gtest/gtest.h>

#include "platform/settings/in_memory_settings_store.h"
#include "runtime/streak_tracker.h"
#include "support/async_test.h"
#include "support/scoped_time_zone.h"

namespace kestrand {
namespace {

using namespace std::chrono;
using json = nlohmann::ordered_json;

// sys_days counts in UTC, so these instants stay the same when a test switches the process time
// zone.
Timestamp utc(int y, unsigned m, unsigned d, int hh, int mm) {
    return Timestamp(sys_days(year(y) / month(m) / day(d)) + hours(hh) + minutes(mm));
}

// The real in-memory store, counting the writes that reach it.
class CountingSettingsStore final : public SettingsStore {
public:
    std::optional<QString> getString(const QString& key) const override {
        return inner.getString(key);
    }
    QCoro::Task<void> setString(QString key, QString value) override {
        // Counts calls to setString() alone: removals go uncounted, and seed() writes straight to
        // inner.
        ++writes;
        co_await inner.setString(std::move(key), std::move(value));
    }
    QCoro::Task<void> remove(QString key) override { co_await inner.remove(std::move(key)); }

    InMemorySettingsStore inner;
    int writes = 0;
};

using test::ScopedTimeZone;

// Reads the day under the process's current time zone, which lets the tests confirm that a
// ScopedTimeZone took hold.
int localDayOfMonth(Timestamp t) {
    const std::time_t secs = system_clock::to_time_t(time_point_cast<system_clock::duration>(t));
    std::tm tm{};
    localtime_r(&secs, &tm);
    return tm.tm_mday;
}

class StreakTrackerTest : public ::testing::Test {
protected:
    CountingSettingsStore store;
    Timestamp now = utc(2025, 3, 14, 12, 0);
    // Declared after store and now because it is built from both. The clock lambda reads now on
    // every call, so assigning to now moves the tracker's time.
    StreakTracker tracker{store, [this] { return now; }};

    // Meets every condition the inactive cases take away one at a time, so a change to a single
    // field is enough to stop the counting.
    static AccountView protectedView(const char* id = "acc-1") {
        AccountView v;
        v.id = id;
        v.exchange = "Bybit";
        v.connection = ConnectionState::connected;
        v.hasCredentials = true;
        v.limits.maxPositionValue = Decimal(10000);
        return v;
    }

    // The account id stays acc-1 even when the event goes into the view of another account; those
    // breaches still count, so the tracker goes by the view that carries the event.
    static EnforcementEvent event(EnforcementKind kind, Timestamp at) {
        return EnforcementEvent{
            .at = at, .accountId = "acc-1", .kind = kind, .message = "m", .success = true};
    }

    void seed(const char* id, const std::string& jsonText) {
        test::runAsync(store.inner.setString(streakKeyFor(id), QString::fromStdString(jsonText)));
    }

    std::optional<StreakState> stored(const char* id = "acc-1") const {
        const auto text = store.getString(streakKeyFor(id));
        if (!text) {
            return std::nullopt;
        }
        return StreakState::fromJson(json::parse(text->toStdString()));
    }

    // Five clean days up to yesterday, milestones 1 and 3 already shown.
    static std::string fiveDaysUpTo(std::int64_t yesterday) {
        return R"({"streakDays":5,"bestStreak":5,"lastCountedDay":)" + std::to_string(yesterday) +
               R"(,"shownMilestones":[1,3],"lastShownDayById":{}})";
    }

    std::int64_t today() const { return exchangeDayOf(now); }
};

TEST_F(StreakTrackerTest, FirstProtectedEvaluationCountsAndWritesOnce) {
    const auto banner = tracker.update(protectedView());
    ASSERT_TRUE(banner);
    EXPECT_EQ(*banner, (StreakBanner{StreakTone::milestone, 1, 1, "msFirstDay"}));
    EXPECT_EQ(store.writes, 1);
    ASSERT_TRUE(store.getString("streak.acc-1"));
    const auto state = stored();
    ASSERT_TRUE(state);
    EXPECT_EQ(state->streakDays, 1);
    EXPECT_EQ(state->lastCountedDay, today());
    EXPECT_EQ(state->pinnedId, "msFirstDay");

    // A hundred more evaluations through the same UTC day write nothing further.
    for (int i = 0; i < 100; ++i) {
        now = utc(2025, 3, 14, 12, 0) + minutes(i * 7);  // up to 23:33 UTC
        EXPECT_EQ(tracker.update(protectedView()), banner);
    }
    EXPECT_EQ(store.writes, 1);

    // The next UTC day counts again and writes once more.
    now = utc(2025, 3, 15, 0, 1);
    // One minute into the new day is enough, though only 12 hours and 1 minute have passed since
    // the first count.
    const auto next = tracker.update(protectedView());
    EXPECT_EQ(next->streakDays, 2);
    EXPECT_EQ(store.writes, 2);
    EXPECT_EQ(stored()->streakDays, 2);
}

TEST_F(StreakTrackerTest, OnlyAConnectedEnabledAccountWithKeysIsActive) {
    struct Case {
        const char* name;
        void (*change)(AccountView&);
    };
    for (const Case& c : {
             Case{"limits off", [](AccountView& v) { v.limits.enabled = false; }},
             // The switch on but no ceiling set: nothing was guarded, so nothing is earned.
             Case{"no ceiling set", [](AccountView& v) { v.limits.maxPositionValue.reset(); }},
             Case{"paused", [](AccountView& v) { v.pausedBy = AccountPauseReason::noCredentials; }},
             Case{"no keys", [](AccountView& v) { v.hasCredentials = false; }},
             Case{"connecting", [](AccountView& v) { v.connection = ConnectionState::connecting; }},
             Case{"disconnected",
                  [](AccountView& v) { v.connection = ConnectionState::disconnected; }},
             Case{"error", [](AccountView& v) { v.connection = ConnectionState::error; }},
         }) {
        SCOPED_TRACE(c.name);
        const std::string id = std::string("inactive-") + c.name;
        AccountView v = protectedView(id.c_str());
        c.change(v);
        // A fresh account: nothing to show, nothing written.
        EXPECT_FALSE(tracker.update(v));
        EXPECT_FALSE(store.getString(streakKeyFor(QString::fromStdString(id))));
    }
    EXPECT_EQ(store.writes, 0);
}

TEST_F(StreakTrackerTest, ConnectionErrorPausesUntilConnectedLaterThatDay) {
    seed("acc-1", fiveDaysUpTo(today() - 1));
    AccountView failing = protectedView();
    failing.connection = ConnectionState::error;
    // An account with a history shows its 5 days as paused, where a new account in the same state
    // shows nothing.
    EXPECT_EQ(tracker.update(failing), (StreakBanner{StreakTone::paused, 5, 5, ""}));
    EXPECT_EQ(store.writes, 0);

    // 15:00 on the same UTC day: the failed evaluation did not use the day up, so it can still be
    // counted and 5 becomes 6.
    now += hours(3);
    const auto banner = tracker.update(protectedView());
    ASSERT_TRUE(banner);
    EXPECT_EQ(banner->tone, StreakTone::steady);
    EXPECT_EQ(banner->streakDays, 6);
    EXPECT_EQ(store.writes, 1);
    EXPECT_EQ(stored()->streakDays, 6);
}

TEST_F(StreakTrackerTest, BreachKindsDatedTodayBreakTheStreak) {
    struct Case {
        EnforcementKind kind;
        bool breaks;
    };
    for (const Case& c : {
             Case{EnforcementKind::positionReduced, true},
             Case{EnforcementKind::orderShrunk, true},
             Case{EnforcementKind::orderCancelled, true},
             Case{EnforcementKind::limitHitNoAction, true},
             Case{EnforcementKind::entryFilledFirst, true},
             Case{EnforcementKind::error, false},
             Case{EnforcementKind::outcomeUnknown, false},
             Case{EnforcementKind::accountChanged, false},
             // A day on which the loss limit locked the account is no clean day.
             Case{EnforcementKind::lossLimitReached, true},
             Case{EnforcementKind::lockoutEnded, false},
         }) {
        SCOPED_TRACE(std::string(nameOf(c.kind)));
        const std::string id = std::string("kind-") + std::string(nameOf(c.kind));
        seed(id.c_str(), fiveDaysUpTo(today() - 1));
        AccountView v = protectedView(id.c_str());
        // 11:30 on the same UTC day. A breaking kind takes the streak from 5 to 0 and records
        // today as the breach day; the others let today count, giving 6.
        v.events = {event(c.kind, now - minutes(30))};
        const auto banner = tracker.update(v);
        ASSERT_TRUE(banner);
        EXPECT_EQ(banner->tone, c.breaks ? StreakTone::broken : StreakTone::steady);
        EXPECT_EQ(banner->streakDays, c.breaks ? 0 : 6);
        EXPECT_EQ(stored(id.c_str())->lastBreachDay,
                  c.breaks ? std::optional<std::int64_t>(today()) : std::nullopt);
    }
}

TEST_F(StreakTrackerTest, YesterdaysBreachEventDoesNotBreakToday) {
    seed("acc-1", fiveDaysUpTo(today() - 1));
    AccountView v = protectedView();
    // Only 12 hours and 1 minute before now, but on the previous UTC day: the calendar day counts,
    // not the age of the event.
    v.events = {event(EnforcementKind::orderCancelled, utc(2025, 3, 13, 23, 59))};
    const auto banner = tracker.update(v);
    EXPECT_EQ(banner->streakDays, 6);
    EXPECT_NE(banner->tone, StreakTone::broken);
}

TEST_F(StreakTrackerTest, BreachStaysForTheDayAfterTheEventLeavesTheList) {
    seed("acc-1", fiveDaysUpTo(today() - 1));
    AccountView v = protectedView();
    v.events = {event(EnforcementKind::positionReduced, now)};
    const auto broken = tracker.update(v);
    ASSERT_TRUE(broken);
    EXPECT_EQ(broken->tone, StreakTone::broken);
    EXPECT_EQ(store.writes, 1);

    v.events.clear();
    // 20 steps of 10 minutes end at 15:20, still the same day. With the event gone, the broken
    // banner can come only from the state the tracker kept.
    for (int i = 0; i < 20; ++i) {
        now += minutes(10);
        EXPECT_EQ(tracker.update(v), broken);
    }
    EXPECT_EQ(store.writes, 1);
    EXPECT_EQ(stored()->streakDays, 0);

    // The next day is the first clean day after the breach.
    now = utc(2025, 3, 15, 8, 0);
    const auto recovery = tracker.update(v);
    // The first day after a breach has its own tone; a new account's first day gives the milestone
    // tone instead.
    EXPECT_EQ(recovery->tone, StreakTone::recovery);
    EXPECT_EQ(recovery->streakDays, 1);
}

// Days are UTC days: an event at 23:30 UTC belongs to that UTC day even where the local
// date is already the next one, and local midnight changes nothing.
TEST_F(StreakTrackerTest, BreachDayIsTheUtcDayWhateverTheLocalZone) {
    // POSIX zone strings invert the sign: XST-14 is 14 hours ahead of UTC, YST10 is 10 hours
    // behind. 23:45 UTC and 00:15 UTC then fall at 13:45 and 14:15 of one local day, the 15th in
    // the first zone and the 14th in the second.
    for (const char* tz : {"XST-14", "YST10"}) {
        SCOPED_TRACE(tz);
        ScopedTimeZone zone(tz);
        const Timestamp eventAt = utc(2025, 3, 14, 23, 30);
        const Timestamp sameUtcDay = utc(2025, 3, 14, 23, 45);
        const Timestamp nextUtcDay = utc(2025, 3, 15, 0, 15);
        // In UTC the two instants have days 14 and 15, so equal days prove that the zone is in
        // force; otherwise the checks below would say nothing about local dates.
        ASSERT_EQ(localDayOfMonth(sameUtcDay), localDayOfMonth(nextUtcDay)) << "zone not applied";

        const std::string sameId = std::string("same-") + tz;
        const std::string nextId = std::string("next-") + tz;
        seed(sameId.c_str(), fiveDaysUpTo(exchangeDayOf(sameUtcDay) - 1));
        seed(nextId.c_str(), fiveDaysUpTo(exchangeDayOf(nextUtcDay) - 1));

        now = sameUtcDay;
        AccountView same = protectedView(sameId.c_str());
        same.events = {event(EnforcementKind::orderCancelled, eventAt)};
        EXPECT_EQ(tracker.update(same)->tone, StreakTone::broken);

        now = nextUtcDay;
        AccountView next = protectedView(nextId.c_str());
        next.events = {event(EnforcementKind::orderCancelled, eventAt)};
        const auto banner = tracker.update(next);
        EXPECT_NE(banner->tone, StreakTone::broken);
        EXPECT_EQ(banner->streakDays, 6);
        EXPECT_EQ(stored(nextId.c_str())->lastCountedDay, exchangeDayOf(nextUtcDay));
    }
}

TEST_F(StreakTrackerTest, CountingDayChangesAtUtcMidnightNotLocalMidnight) {
    // Counting by local days would give 1, 1, 2 over the three steps; counting by UTC days gives
    // 1, 2, 2.
    ScopedTimeZone zone("XST-14");
    now = utc(2025, 3, 14, 23, 0);  // 13:00 on the 15th locally
    EXPECT_EQ(tracker.update(protectedView())->streakDays, 1);
    now = utc(2025, 3, 15, 1, 0);  // 15:00 on the 15th locally: a new UTC day
    ASSERT_EQ(localDayOfMonth(utc(2025, 3, 14, 23, 0)), localDayOfMonth(now));
    EXPECT_EQ(tracker.update(protectedView())->streakDays, 2);
    EXPECT_EQ(store.writes, 2);
    now = utc(2025, 3, 15, 12, 0);  // past local midnight (the 16th locally), same UTC day
    EXPECT_EQ(tracker.update(protectedView())->streakDays, 2);
    EXPECT_EQ(store.writes, 2);
}

TEST_F(StreakTrackerTest, UnreadableStoredValueStartsFromDefaultAndIsReplaced) {
    int n = 0;
    // Broken text, JSON that is not an object, and objects with a member of the wrong type. One
    // unusable member rejects the whole state, so the 40 days beside it are not carried over.
    for (const char* bad : {"not json", "[1,2,3]", "\"text\"", "null", "",
                            R"({"shownMilestones": "1,3", "streakDays": 40})",
                            R"({"streakDays": 40, "lastPickedId": 7})", "{\"streakDays\": 4"}) {
        SCOPED_TRACE(bad);
        const std::string id = "bad-" + std::to_string(n++);
        seed(id.c_str(), bad);
        const auto banner = tracker.update(protectedView(id.c_str()));
        ASSERT_TRUE(banner);
        EXPECT_EQ(*banner, (StreakBanner{StreakTone::milestone, 1, 1, "msFirstDay"}));
        const auto state = stored(id.c_str());
        ASSERT_TRUE(state) << "value not replaced by a readable state";
        EXPECT_EQ(state->streakDays, 1);
    }
}

TEST_F(StreakTrackerTest, StoredStateIsReadOnceAndCached) {
    seed("acc-1", fiveDaysUpTo(today() - 1));
    // Reads the seed, counts today on top of it and makes the one write expected at the end.
    EXPECT_EQ(tracker.update(protectedView())->streakDays, 6);
    // The cache answers from now on: a stored value changed behind the tracker's back (a
    // streak of 40 already counted today) is not read again.
    seed("acc-1", R"({"streakDays":40,"bestStreak":40,"lastCountedDay":)" +
                      std::to_string(today()) +
                      R"(,"shownMilestones":[1,3],"lastShownDayById":{}})");
    EXPECT_EQ(tracker.update(protectedView())->streakDays, 6);
    EXPECT_EQ(store.writes, 1);
}

TEST_F(StreakTrackerTest, ForgetDeletesTheKeyAndTheCachedState) {
    tracker.update(protectedView("acc-1"));
    tracker.update(protectedView("acc-2"));
    ASSERT_TRUE(store.getString("streak.acc-1"));

    ASSERT_TRUE(test::runAsync(tracker.forget("acc-1")));
    EXPECT_FALSE(store.getString("streak.acc-1"));
    EXPECT_TRUE(store.getString("streak.acc-2"));

    // Evaluated again the same day, the id starts from the default state, not the cache.
    EXPECT_EQ(tracker.update(protectedView("acc-1")),
              (StreakBanner{StreakTone::milestone, 1, 1, "msFirstDay"}));
    // A state left in the cache would count today as done and write nothing, so the key's return
    // shows that the cache entry was dropped too.
    EXPECT_TRUE(store.getString("streak.acc-1"));
}

}  // namespace
}  // namespace kestrand
