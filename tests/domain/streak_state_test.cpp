/*
 * Checks the data side of the streak feature: turning a timestamp into a day number, naming tones,
 * and writing and reading the stored state as JSON. The JSON tests go both ways, comparing the
 * written text byte for byte and then parsing it back into an equal state. Reading sorts bad input
 * into two kinds: unusable single values are dropped, while a container or text member of the
 * wrong kind rejects the whole state. The ordered JSON type matters, because member order is part
 * of the expected text.
 */
#include <cstdlib>
#include <ctime>
#include <string>

#include <gtest/gtest.h>

#include "domain/streak/streak.h"
#include "support/scoped_time_zone.h"

using kestrand::exchangeDayOf;
using kestrand::StreakShownDays;
using kestrand::StreakState;
using kestrand::StreakTone;
using kestrand::Timestamp;
using json = nlohmann::ordered_json;
using namespace std::chrono;

namespace {

// Builds the moment from UTC calendar fields through sys_days, which ignores the process time
// zone. The tests can therefore change the zone without moving their own inputs.
Timestamp utc(int y, unsigned m, unsigned d, int hh, int mm, int ss) {
    return Timestamp(sys_days(year(y) / month(m) / day(d)) + hours(hh) + minutes(mm) + seconds(ss));
}

using kestrand::test::ScopedTimeZone;

// Uses the process time zone on purpose, as the counterpart to the UTC day. The cast is needed
// because to_time_t accepts only the system clock's own duration.
int localDayOfMonth(Timestamp t) {
    const std::time_t secs = system_clock::to_time_t(time_point_cast<system_clock::duration>(t));
    std::tm tm{};
    localtime_r(&secs, &tm);
    return tm.tm_mday;
}

// A rejected state is recorded as a failure but the test goes on with a default state, so the
// remaining checks still run. Malformed JSON throws from parse instead.
StreakState read(const std::string& text) {
    const auto state = StreakState::fromJson(json::parse(text));
    EXPECT_TRUE(state.has_value()) << text;
    return state.value_or(StreakState{});
}

TEST(ExchangeDay, CountsUtcCalendarDaysFromEpoch) {
    EXPECT_EQ(exchangeDayOf(utc(1970, 1, 1, 0, 0, 0)), 0);
    EXPECT_EQ(exchangeDayOf(utc(1970, 1, 1, 23, 59, 59)), 0);
    // One hour before the epoch is day -1. Plain integer division would round -1/24 towards zero
    // and merge this day with day 0, so the conversion has to round down.
    EXPECT_EQ(exchangeDayOf(utc(1969, 12, 31, 23, 0, 0)), -1);
    EXPECT_EQ(exchangeDayOf(utc(2025, 3, 14, 9, 26, 53)), 20161);
    EXPECT_EQ(exchangeDayOf(utc(2025, 3, 14, 9, 26, 53) + microseconds(999999)), 20161);
}

// Far east and far west of UTC, a moment just before and one just after 00:00 UTC share a
// local date but are different exchange days.
TEST(ExchangeDay, ChangesAtUtcMidnightNotLocalMidnight) {
    // POSIX zone strings have the sign reversed: XST-14 is 14 hours ahead of UTC and YST10 is 10
    // hours behind. The named zones cover the same two directions through the zone database.
    for (const char* tz : {"XST-14", "YST10", "Pacific/Kiritimati", "America/Los_Angeles"}) {
        SCOPED_TRACE(tz);
        ScopedTimeZone zone(tz);
        const Timestamp before = utc(2025, 3, 14, 23, 59, 59);
        const Timestamp after = utc(2025, 3, 15, 0, 0, 1);
        // Guards against an empty test. If the zone did not take effect and local time were UTC,
        // the local dates would be 14 and 15 and this stops the test.
        ASSERT_EQ(localDayOfMonth(before), localDayOfMonth(after)) << "zone not applied";
        EXPECT_EQ(exchangeDayOf(before), 20161);
        EXPECT_EQ(exchangeDayOf(after), 20162);

        // And across local midnight, inside one UTC day, the day does not change.
        const Timestamp morning = utc(2025, 3, 14, 0, 0, 1);
        // At UTC+14 the morning falls on the 14th at 14:00:01 and the evening on the 15th at
        // 13:59:59, so local midnight lies between them while the UTC day stays 20161.
        const Timestamp evening = utc(2025, 3, 14, 23, 59, 59);
        ASSERT_NE(localDayOfMonth(morning), localDayOfMonth(evening));
        EXPECT_EQ(exchangeDayOf(morning), exchangeDayOf(evening));
    }
}

TEST(StreakTone, NamesRoundTripExactly) {
    for (const auto tone : {StreakTone::broken, StreakTone::recovery, StreakTone::milestone,
                            StreakTone::steady, StreakTone::paused}) {
        EXPECT_EQ(kestrand::streakToneByName(kestrand::nameOf(tone)), tone);
    }
    EXPECT_EQ(kestrand::nameOf(StreakTone::milestone), "milestone");
    // Matching is case-sensitive, and an unknown or empty name gives no value instead of a default
    // tone.
    EXPECT_FALSE(kestrand::streakToneByName("Milestone"));
    EXPECT_FALSE(kestrand::streakToneByName(""));
}

TEST(StreakStateJson, DefaultStateWritesOnlyTheAlwaysPresentMembers) {
    EXPECT_EQ(StreakState{}.toJson().dump(),
              R"({"streakDays":0,"bestStreak":0,"shownMilestones":[],"lastShownDayById":{}})");
    // Optional members without a value are left out of the text, and missing ones read back as
    // unset, so an empty object equals the default state.
    EXPECT_EQ(read("{}"), StreakState{});
}

TEST(StreakStateJson, FullStateWritesMembersInOrderAndReadsBack) {
    StreakState s;
    s.streakDays = 4;
    s.bestStreak = 9;
    s.lastCountedDay = 20161;
    s.lastBreachDay = 20150;
    // The milestones are given out of order because the set sorts them, so they are written as 1,
    // 3, 7. The shown days below keep the order they were given, which is not alphabetical.
    s.shownMilestones = {7, 1, 3};
    s.lastShownDayById = StreakShownDays({{"stdYourRules", 20160}, {"msFirstDay", 20140}});
    s.lastPickedId = "stdYourRules";
    s.pinnedDay = 20161;
    s.pinnedId = "stdYourRules";
    s.pinnedTone = StreakTone::steady;

    const std::string text = s.toJson().dump();
    EXPECT_EQ(
        text,
        R"({"streakDays":4,"bestStreak":9,"lastCountedDay":20161,"lastBreachDay":20150,)"
        R"("shownMilestones":[1,3,7],"lastShownDayById":{"stdYourRules":20160,"msFirstDay":20140},)"
        R"("lastPickedId":"stdYourRules","pinnedDay":20161,"pinnedId":"stdYourRules",)"
        R"("pinnedTone":"steady"})");
    const StreakState back = read(text);
    EXPECT_EQ(back, s);
    EXPECT_EQ(back.toJson().dump(), text);
}

TEST(StreakStateJson, ReadsMembersTolerantly) {
    // Text where a number belongs counts as absent.
    EXPECT_EQ(read(R"({"streakDays": "5", "bestStreak": true})").streakDays, 0);
    EXPECT_EQ(read(R"({"streakDays": "5", "bestStreak": true})").bestStreak, 0);
    EXPECT_FALSE(read(R"({"lastCountedDay": "20161"})").lastCountedDay);
    // Non-integer numbers are truncated towards zero.
    EXPECT_EQ(read(R"({"streakDays": 5.9})").streakDays, 5);
    // Truncation gives -3, where rounding down would give -4.
    EXPECT_EQ(read(R"({"lastBreachDay": -3.7})").lastBreachDay, -3);
    EXPECT_EQ(read(R"({"pinnedDay": 2.0161e4})").pinnedDay, 20161);
    // Numbers beyond 64 bits cannot be days: absent.
    EXPECT_FALSE(read(R"({"lastCountedDay": 18446744073709551615})").lastCountedDay);
    // Converting a double this large to an integer is undefined in C++, so the range must be
    // checked before the cast. The number above it is 2^64 - 1, which fits unsigned but not signed
    // 64 bits.
    EXPECT_FALSE(read(R"({"pinnedDay": 1e300})").pinnedDay);
    // Null is absent.
    const StreakState nulls = read(
        R"({"streakDays": null, "shownMilestones": null, "lastShownDayById": null,
            "lastPickedId": null, "pinnedId": null, "pinnedTone": null})");
    EXPECT_EQ(nulls, StreakState{});

    const StreakState mixed = read(
        R"({"shownMilestones": [3, "7", 1.5, null, 14, 3],
            "lastShownDayById": {"tipWalk": 20100, "tipSleep": "20100", "stdYourRules": 20101.9,
                                 "recCleanDay": null}})");
    // Bad elements are dropped one by one: "7" and null disappear, 1.5 becomes 1, and the repeated
    // 3 collapses in the set.
    EXPECT_EQ(mixed.shownMilestones, (std::set<std::int64_t>{1, 3, 14}));
    EXPECT_EQ(mixed.lastShownDayById.entries(),
              (StreakShownDays::Entries{{"tipWalk", 20100}, {"stdYourRules", 20101}}));

    EXPECT_EQ(read(R"({"pinnedTone": "milestone"})").pinnedTone, StreakTone::milestone);
    EXPECT_FALSE(read(R"({"pinnedTone": "celebration"})").pinnedTone);
    // A tone of the wrong kind counts as absent, unlike lastPickedId and pinnedId, where a number
    // or array rejects the state.
    EXPECT_FALSE(read(R"({"pinnedTone": 2})").pinnedTone);
}

TEST(StreakStateJson, FailsOnlyForWrongContainerOrTextKinds) {
    for (const char* text : {
             R"({"shownMilestones": "1,3"})",
             R"({"shownMilestones": {"1": true}})",
             R"({"lastShownDayById": [1, 2]})",
             R"({"lastShownDayById": "tipWalk"})",
             R"({"lastPickedId": 5})",
             R"({"pinnedId": ["stdHolding"]})",
             R"([])",
             R"("state")",
         }) {
        EXPECT_FALSE(StreakState::fromJson(json::parse(text))) << text;
    }
}

TEST(StreakState, CopyWithReplacesGivenFieldsOnly) {
    const StreakState base = read(
        R"({"streakDays": 3, "bestStreak": 8, "lastCountedDay": 10, "pinnedId": "msThree",
            "pinnedTone": "milestone"})");
    EXPECT_EQ(base.copyWith({}), base);
    // The streak is set to 0 to show that a given zero counts as a value and is not taken for a
    // field left out.
    const StreakState next = base.copyWith({.streakDays = 0, .lastBreachDay = 11});
    EXPECT_EQ(next.streakDays, 0);
    EXPECT_EQ(next.lastBreachDay, 11);
    EXPECT_EQ(next.bestStreak, 8);
    EXPECT_EQ(next.lastCountedDay, 10);
    EXPECT_EQ(next.pinnedId, "msThree");
    EXPECT_EQ(next.pinnedTone, StreakTone::milestone);
}

TEST(StreakShownDays, SetKeepsFirstRecordedOrder) {
    // Each with() returns a new object, so calls can be chained. Recording "b" again replaces its
    // day 1 with 3 but keeps it ahead of "a".
    const StreakShownDays days = StreakShownDays().with("b", 1).with("a", 2).with("b", 3);
    EXPECT_EQ(days.entries(), (StreakShownDays::Entries{{"b", 3}, {"a", 2}}));
    EXPECT_EQ(days.get("b"), 3);
    EXPECT_FALSE(days.get("c"));
}

}  // namespace
