/*
 * Runs the streak engine against hand-built states and checks what comes back. Most tests go
 * through run(), which passes a state, a day number and the account flags to resolve() and gets an
 * outcome holding a changed flag, the next state and an optional banner. The engine object carries
 * nothing between calls here, so a test that plays several days or evaluations has to feed each
 * returned state into the next call. The last groups skip the day counting and call the hash and
 * the message choice directly through the probe. Days are plain integers, so gaps and windows are
 * written as offsets from kDay.
 */
#include <algorithm>
#include <limits>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "domain/streak/streak.h"

namespace kestrand {

// Reaches the engine's private steps.
struct StreakEngineProbe {
    // Chooses a message for a given tone without counting the day first, so a test can set the
    // display history and last key by hand. The struct stays outside the anonymous namespace
    // because a friend declaration elsewhere could not name a type local to this file.
    static std::string pick(const StreakState& s, std::string_view id, std::int64_t day,
                            StreakTone tone) {
        return StreakEngine::_pick(s, id, day, tone);
    }
    static std::int64_t spread(std::string_view id, std::int64_t day) {
        return StreakEngine::_spread(id, day);
    }
};

namespace {

constexpr std::int64_t kDay = 20000;
// One const engine can serve all tests, since what changes from day to day travels through the
// state argument and the returned outcome.
const StreakEngine kEngine;

// The defaults describe an ordinary clean evaluation of an active account, so a test names only
// the flag it changes, as in {.breached = true}.
struct Eval {
    bool breached = false;
    bool active = true;
    std::string id = "acc-1";
};

StreakOutcome run(const StreakState& s, std::int64_t day, Eval e = {}) {
    return kEngine.resolve(e.id, e.breached, day, e.active, s);
}

// Used where a test cares that the message comes from the tip pool but not which tip the hash
// lands on.
bool isTip(const std::string& key) {
    return std::find(kStreakTipKeys.begin(), kStreakTipKeys.end(), key) != kStreakTipKeys.end();
}
bool isSteady(const std::string& key) {
    return std::find(kStreakSteadyKeys.begin(), kStreakSteadyKeys.end(), key) !=
           kStreakSteadyKeys.end();
}

// Builds an account that is partway through a streak, with no breach day and no pin. For example,
// counted(5, kDay - 1, {1, 3}) was last counted yesterday, so a clean run on kDay makes 6. The
// best streak starts equal to the current one, and tests needing a larger record overwrite it.
StreakState counted(std::int64_t days, std::int64_t lastCountedDay,
                    std::set<std::int64_t> shown = {}) {
    StreakState s;
    s.streakDays = days;
    s.bestStreak = days;
    s.lastCountedDay = lastCountedDay;
    s.shownMilestones = std::move(shown);
    return s;
}

TEST(StreakEngine, FirstProtectedDayIsTheFirstMilestoneAndStaysPinned) {
    const StreakOutcome first = run(StreakState{}, kDay);
    ASSERT_TRUE(first.changed);
    ASSERT_TRUE(first.banner);
    EXPECT_EQ(*first.banner, (StreakBanner{StreakTone::milestone, 1, 1, "msFirstDay"}));
    EXPECT_EQ(first.state.shownMilestones, (std::set<std::int64_t>{1}));
    EXPECT_EQ(first.state.lastCountedDay, kDay);
    EXPECT_EQ(first.state.pinnedDay, kDay);
    EXPECT_EQ(first.state.pinnedId, "msFirstDay");
    EXPECT_EQ(first.state.lastPickedId, "msFirstDay");
    EXPECT_EQ(first.state.lastShownDayById.get("msFirstDay"), kDay);

    StreakState state = first.state;
    // Evaluations may repeat many times a day. Once the day is counted and a message pinned, each
    // further run has to return the same state and banner, or the streak would grow within one
    // day.
    for (int i = 0; i < 50; ++i) {
        const StreakOutcome again = run(state, kDay);
        EXPECT_FALSE(again.changed);
        EXPECT_EQ(again.state, state);
        EXPECT_EQ(again.banner, first.banner);
        state = again.state;
    }
}

TEST(StreakEngine, GapOfUpToFourteenDaysKeepsTheStreak) {
    struct Case {
        std::int64_t gap;
        std::int64_t expectedDays;
    };
    // The gap is today minus the last counted day. Gaps of 1 to 14 add a single day however long
    // they are, so 5 becomes 6, while 15 is one past the limit and restarts at 1.
    for (const Case c : {Case{1, 6}, Case{2, 6}, Case{14, 6}, Case{15, 1}, Case{400, 1}}) {
        SCOPED_TRACE(c.gap);
        StreakState s = counted(5, kDay - c.gap, {1, 3});
        s.bestStreak = 5;
        const StreakOutcome out = run(s, kDay);
        EXPECT_EQ(out.state.streakDays, c.expectedDays);
        EXPECT_EQ(out.state.bestStreak, std::max<std::int64_t>(5, c.expectedDays));
        EXPECT_EQ(out.state.lastCountedDay, kDay);
        ASSERT_TRUE(out.banner);
        EXPECT_EQ(out.banner->streakDays, c.expectedDays);
        // 1 was celebrated before, so a restart is an ordinary day.
        EXPECT_EQ(out.banner->tone, StreakTone::steady);
    }
}

TEST(StreakEngine, BestStreakOnlyGrows) {
    // Day 3 is reached in both runs. A record of 40 is above it and stays, while a record of 2 is
    // overtaken and becomes 3.
    StreakState s = counted(2, kDay - 1, {1});
    s.bestStreak = 40;
    EXPECT_EQ(run(s, kDay).state.bestStreak, 40);
    s.bestStreak = 2;
    EXPECT_EQ(run(s, kDay).state.bestStreak, 3);
}

TEST(StreakEngine, BreachResetsShowsOneTipAndNeverCountsThatDay) {
    StreakState s = counted(5, kDay - 1, {1, 3});
    const StreakOutcome broken = run(s, kDay, {.breached = true});
    ASSERT_TRUE(broken.changed);
    EXPECT_EQ(broken.state.streakDays, 0);
    EXPECT_EQ(broken.state.bestStreak, 5);
    EXPECT_EQ(broken.state.lastBreachDay, kDay);
    // The breach day is stored as counted although the streak is 0. That is what stops a clean
    // evaluation later the same day from raising it to 1.
    EXPECT_EQ(broken.state.lastCountedDay, kDay);
    ASSERT_TRUE(broken.banner);
    EXPECT_EQ(broken.banner->tone, StreakTone::broken);
    EXPECT_TRUE(isTip(broken.banner->messageId)) << broken.banner->messageId;
    EXPECT_EQ(broken.state.pinnedTone, StreakTone::broken);

    // Another breach, or a clean protected evaluation, later that day changes nothing.
    for (const Eval& e :
         {Eval{.breached = true}, Eval{}, Eval{.breached = true, .active = false}}) {
        const StreakOutcome again = run(broken.state, kDay, e);
        EXPECT_FALSE(again.changed);
        EXPECT_EQ(again.banner, broken.banner);
    }
}

TEST(StreakEngine, BreachWhileInactiveStillShowsTheTip) {
    // The inactive flag alone would give a paused banner or none, as a later test shows. A breach
    // takes precedence, so the reset and the tip still happen.
    const StreakOutcome out =
        run(counted(3, kDay - 1, {1, 3}), kDay, {.breached = true, .active = false});
    ASSERT_TRUE(out.banner);
    EXPECT_EQ(out.banner->tone, StreakTone::broken);
    EXPECT_EQ(out.state.streakDays, 0);
}

TEST(StreakEngine, RecoveryOnlyOnTheTwoDaysAfterABreach) {
    const std::int64_t breachDay = kDay;
    const StreakState afterBreach =
        run(counted(5, breachDay - 1, {1, 3}), breachDay, {.breached = true}).state;

    struct Case {
        std::int64_t offset;
        StreakTone tone;
    };
    // Each offset starts from the same post-breach state and ends at a streak of 1: up to 14 days
    // the count goes from 0 to 1, and at 20 the gap restarts it at 1. The tone therefore depends
    // on the distance to the breach alone. Day 1 is already in the shown set, so offsets 3 and
    // later are steady and not a milestone.
    for (const Case c :
         {Case{1, StreakTone::recovery}, Case{2, StreakTone::recovery}, Case{3, StreakTone::steady},
          Case{10, StreakTone::steady}, Case{20, StreakTone::steady}}) {
        SCOPED_TRACE(c.offset);
        const StreakOutcome out = run(afterBreach, breachDay + c.offset);
        EXPECT_EQ(out.state.streakDays, 1);
        ASSERT_TRUE(out.banner);
        EXPECT_EQ(out.banner->tone, c.tone);
        if (c.tone == StreakTone::recovery) {
            EXPECT_NE(std::find(kStreakRecoveryKeys.begin(), kStreakRecoveryKeys.end(),
                                out.banner->messageId),
                      kStreakRecoveryKeys.end());
        }
    }

    // A second clean day on B+2 makes a streak of 2: never a recovery.
    const StreakState day1 = run(afterBreach, breachDay + 1).state;
    // B+2 is still inside the recovery window, so this shows that the window is not enough: the
    // streak must also be exactly 1.
    const StreakOutcome day2 = run(day1, breachDay + 2);
    EXPECT_EQ(day2.state.streakDays, 2);
    EXPECT_EQ(day2.banner->tone, StreakTone::steady);
}

TEST(StreakEngine, FirstCleanDayAfterBreachOnFreshAccountCelebratesOnlyWhenNotRecovery) {
    // Milestone 1 never shown: on B+1 the recovery wins, on B+3 the milestone.
    const StreakState afterBreach = run(StreakState{}, kDay, {.breached = true}).state;
    // Both runs reach a streak of 1 with milestone 1 still unshown, so both tones would fit on
    // B+1. Recovery is tested first there, and the milestone is free to appear once the window has
    // passed.
    EXPECT_EQ(run(afterBreach, kDay + 1).banner->tone, StreakTone::recovery);
    const StreakOutcome later = run(afterBreach, kDay + 3);
    EXPECT_EQ(later.banner->tone, StreakTone::milestone);
    EXPECT_EQ(later.banner->messageId, "msFirstDay");
}

TEST(StreakEngine, EachMilestoneIsShownOncePerAccount) {
    struct Case {
        std::int64_t reached;
        const char* key;
    };
    for (const Case c : {Case{3, "msThree"}, Case{7, "msWeek"}, Case{14, "msTwoWeeks"},
                         Case{21, "msThreeWeeks"}, Case{30, "msMonth"}, Case{60, "msTwoMonths"},
                         Case{100, "msHundred"}, Case{180, "msHalfYear"}, Case{365, "msYear"}}) {
        SCOPED_TRACE(c.key);
        // Starting one day short makes this run land exactly on the milestone, for example 6 + 1 =
        // 7 for msWeek. Only 1 is marked as shown, so lower milestones that were skipped do not
        // get in the way.
        const StreakOutcome fresh = run(counted(c.reached - 1, kDay - 1, {1}), kDay);
        ASSERT_TRUE(fresh.banner);
        EXPECT_EQ(fresh.banner->tone, StreakTone::milestone);
        EXPECT_EQ(fresh.banner->messageId, c.key);
        EXPECT_TRUE(fresh.state.shownMilestones.contains(c.reached));

        // Reaching the same length again after a break: an ordinary day.
        const StreakOutcome repeat =
            run(counted(c.reached - 1, kDay - 1, fresh.state.shownMilestones), kDay);
        EXPECT_EQ(repeat.banner->tone, StreakTone::steady);
        EXPECT_TRUE(isSteady(repeat.banner->messageId));
    }
    // Lengths between milestones are ordinary.
    EXPECT_EQ(run(counted(3, kDay - 1, {1, 3}), kDay).banner->tone, StreakTone::steady);
}

TEST(StreakEngine, InactiveAccountShowsPausedOrNothingAndKeepsItsState) {
    StreakState five = counted(5, kDay - 1, {1, 3});
    const StreakOutcome paused = run(five, kDay, {.active = false});
    EXPECT_FALSE(paused.changed);
    EXPECT_EQ(paused.state, five);
    ASSERT_TRUE(paused.banner);
    // A paused banner carries the frozen numbers and an empty message key, because no message is
    // picked for it.
    EXPECT_EQ(*paused.banner, (StreakBanner{StreakTone::paused, 5, 5, ""}));

    StreakState zero;
    // A record of 12 with a current streak of 0 shows that the banner depends on the current
    // streak, not on the best one.
    zero.bestStreak = 12;
    const StreakOutcome nothing = run(zero, kDay, {.active = false});
    EXPECT_FALSE(nothing.changed);
    EXPECT_EQ(nothing.state, zero);
    EXPECT_FALSE(nothing.banner);
}

TEST(StreakEngine, PinnedMessageSurvivesTheDayAndYieldsOnceToABreach) {
    StreakState state = counted(4, kDay - 1, {1, 3});
    const StreakOutcome morning = run(state, kDay);
    ASSERT_TRUE(morning.banner);
    EXPECT_EQ(morning.banner->tone, StreakTone::steady);
    state = morning.state;

    // Inactive spells in between show the paused banner but do not disturb the pin.
    for (int i = 0; i < 20; ++i) {
        // Every third pass, starting with the first, is inactive. The state stays the same
        // throughout, so an active pass right after a paused one must bring back the morning's
        // banner.
        const StreakOutcome out = run(state, kDay, {.active = i % 3 != 0});
        EXPECT_FALSE(out.changed);
        if (i % 3 != 0) {
            EXPECT_EQ(out.banner, morning.banner);
        } else {
            EXPECT_EQ(out.banner->tone, StreakTone::paused);
        }
    }

    // A breach is the one event here that replaces a message already pinned for the day. The loop
    // below then checks that repeating it does not pick a second tip.
    const StreakOutcome breach = run(state, kDay, {.breached = true});
    ASSERT_TRUE(breach.changed);
    EXPECT_EQ(breach.banner->tone, StreakTone::broken);
    EXPECT_TRUE(isTip(breach.banner->messageId));
    state = breach.state;
    for (int i = 0; i < 20; ++i) {
        const StreakOutcome out = run(state, kDay, {.breached = true});
        EXPECT_FALSE(out.changed);
        EXPECT_EQ(out.banner, breach.banner);
    }

    // The next day picks anew.
    const StreakOutcome tomorrow = run(state, kDay + 1);
    EXPECT_TRUE(tomorrow.changed);
    EXPECT_EQ(tomorrow.state.pinnedDay, kDay + 1);
    EXPECT_EQ(tomorrow.banner->tone, StreakTone::recovery);
}

TEST(StreakEngine, StoredPausedPinIsNotReused) {
    // The day is already counted and has a pin, so normally nothing would change. A paused pin has
    // no message to show, so the engine must pick a steady one and report the state as changed.
    StreakState s = counted(4, kDay, {1, 3});
    s.pinnedDay = kDay;
    s.pinnedId = "";
    s.pinnedTone = StreakTone::paused;
    const StreakOutcome out = run(s, kDay);
    EXPECT_TRUE(out.changed);
    EXPECT_EQ(out.banner->tone, StreakTone::steady);
    EXPECT_TRUE(isSteady(out.banner->messageId));
}

TEST(StreakEngine, SameInputsGiveTheSameKeyAndAccountsSpreadApart) {
    const StreakState s = counted(4, kDay - 1, {1, 3});
    const std::string key = run(s, kDay, {.id = "acc-1"}).banner->messageId;
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(run(s, kDay, {.id = "acc-1"}).banner->messageId, key);
    }
    // All ten steady keys are equally old here; the sorted ties are indexed by the spread.
    EXPECT_EQ(key, "stdCalmBeatsLucky");
    EXPECT_EQ(run(s, kDay, {.id = "acc-2"}).banner->messageId, "stdCeilingUntested");

    std::set<std::string> overDays;
    // Each day starts from a state without display history, so variety can come only from the day
    // feeding the hash. At least four different keys must turn up in 30 days.
    for (std::int64_t d = kDay; d < kDay + 30; ++d) {
        overDays.insert(run(counted(4, d - 1, {1, 3}), d).banner->messageId);
    }
    EXPECT_GT(overDays.size(), 3u);
}

// The hash starts from the day and, for each UTF-16 unit, multiplies by 31 and adds the unit,
// keeping the result modulo 2^31. For "a" on day 20000 that is 20000 * 31 + 97 = 620097. Changing
// the encoding or the order of steps would give accounts different messages.
TEST(StreakSpread, HashesUtf16CodeUnitsInto31Bits) {
    // Reference values computed independently over the UTF-16 encoding.
    EXPECT_EQ(StreakEngineProbe::spread("acc-1", 20000), 1444997061);
    EXPECT_EQ(StreakEngineProbe::spread("a", 20000), 620097);
    // Cyrillic letters are one unit each, the emoji a surrogate pair.
    EXPECT_EQ(StreakEngineProbe::spread("ёж😀", 20000), 1326278728);
    // A negative day is taken modulo 2^31, never negative.
    EXPECT_EQ(StreakEngineProbe::spread("", -5), 2147483643);
    // Forty units overflow 31 bits many times over, so this value pins the wrap-around.
    EXPECT_EQ(StreakEngineProbe::spread(std::string(40, 'x'), 19999), 117452575);
    // Malformed UTF-8 must still hash without failing. Only the sign is checked, since a negative
    // result could not serve as an index.
    EXPECT_GE(StreakEngineProbe::spread("\xff\xfe broken utf-8 \xc3", 20000), 0);
}

TEST(StreakPick, NeverRepeatsTheLastKeyWhileThePoolHasAnother) {
    // The history is empty, so every key in the pool is equally old and only the last-key rule can
    // keep the excluded one out.
    for (std::int64_t d = kDay; d < kDay + 40; ++d) {
        for (const char* id : {"acc-1", "acc-2", "x"}) {
            StreakState s;
            s.lastPickedId = "stdCalmBeatsLucky";
            EXPECT_NE(StreakEngineProbe::pick(s, id, d, StreakTone::steady), "stdCalmBeatsLucky");
            s.lastPickedId = "tipWalk";
            EXPECT_NE(StreakEngineProbe::pick(s, id, d, StreakTone::broken), "tipWalk");
        }
    }
}

TEST(StreakPick, RecentKeysWaitForTheirGapThenTheOldestWins) {
    // Every steady key shown in the last ten days, oldest first in pool order.
    StreakShownDays recent;
    for (std::size_t i = 0; i < kStreakSteadyKeys.size(); ++i) {
        // The first key gets day kDay - 10 and each later one a day more, so all are inside the
        // 14-day gap and the pool order is also the age order.
        recent = recent.with(kStreakSteadyKeys[i], kDay - 10 + static_cast<std::int64_t>(i));
    }
    StreakState s;
    s.lastShownDayById = recent;
    s.lastPickedId = std::string(kStreakSteadyKeys[0]);  // the oldest, but excluded
    EXPECT_EQ(StreakEngineProbe::pick(s, "acc-1", kDay, StreakTone::steady), kStreakSteadyKeys[1]);

    // A key last shown exactly 14 days ago is fresh again and beats older-but-excluded ones.
    s.lastShownDayById = recent.with("stdYourRules", kDay - 14);
    EXPECT_EQ(StreakEngineProbe::pick(s, "acc-1", kDay, StreakTone::steady), "stdYourRules");
    // At 13 days it is merely the least recent.
    s.lastShownDayById = recent.with("stdYourRules", kDay - 13);
    EXPECT_EQ(StreakEngineProbe::pick(s, "acc-1", kDay, StreakTone::steady), "stdYourRules");
    // Swapping the ages swaps the winner: 13 days beats 9. The choice follows the stored days, not
    // the position or name of the key.
    s.lastShownDayById = recent.with("stdYourRules", kDay - 9).with("stdBoringIsGood", kDay - 13);
    EXPECT_EQ(StreakEngineProbe::pick(s, "acc-1", kDay, StreakTone::steady), "stdBoringIsGood");

    // A never-shown key beats every recently shown one.
    StreakShownDays allButOne;
    for (const auto key : kStreakRecoveryKeys) {
        if (key != "recHabitStays") {
            allButOne = allButOne.with(key, kDay - 1);
        }
    }
    // Clears the last picked key left over from the steady checks, so that only the shown days
    // decide here.
    s = StreakState{};
    s.lastShownDayById = allButOne;
    EXPECT_EQ(StreakEngineProbe::pick(s, "acc-1", kDay, StreakTone::recovery), "recHabitStays");
}

TEST(StreakPick, TipsWaitThirtyDays) {
    StreakShownDays shown;
    for (const auto key : kStreakTipKeys) {
        shown = shown.with(key, kDay - 1);
    }
    StreakState s;
    // 29 days ago is still recent: only the least-recent rule picks it.
    s.lastShownDayById = shown.with("tipSleep", kDay - 29).with("tipNoRevenge", kDay - 20);
    EXPECT_EQ(StreakEngineProbe::pick(s, "acc-1", kDay, StreakTone::broken), "tipSleep");
    // At 30 days a tip is fresh; among fresh ones the oldest wins.
    s.lastShownDayById = shown.with("tipSleep", kDay - 30).with("tipNoRevenge", kDay - 45);
    EXPECT_EQ(StreakEngineProbe::pick(s, "acc-1", kDay, StreakTone::broken), "tipNoRevenge");
}

TEST(StreakPick, MilestoneKeyFollowsTheLength) {
    StreakState s;
    s.streakDays = 30;
    EXPECT_EQ(StreakEngineProbe::pick(s, "a", kDay, StreakTone::milestone), "msMonth");
    // No milestone has length 31, so the lookup falls back to the first-day key instead of failing
    // or returning an empty string.
    s.streakDays = 31;
    EXPECT_EQ(StreakEngineProbe::pick(s, "a", kDay, StreakTone::milestone), "msFirstDay");
}

TEST(StreakEngine, AbsurdStoredNumbersDoNotOverflow) {
    // Adding 1 to the largest 64-bit value, or subtracting the smallest from 20000, overflows a
    // signed integer, which is undefined in C++. The engine has to bound such stored values before
    // computing with them.
    StreakState s;
    s.streakDays = std::numeric_limits<std::int64_t>::max();
    s.lastCountedDay = std::numeric_limits<std::int64_t>::min();
    s.lastBreachDay = std::numeric_limits<std::int64_t>::max();
    s.lastShownDayById =
        StreakShownDays({{"stdHolding", std::numeric_limits<std::int64_t>::min()}});
    const StreakOutcome out = run(s, kDay);
    EXPECT_EQ(out.state.streakDays, 1);  // the gap is enormous: a restart
    ASSERT_TRUE(out.banner);
}

}  // namespace
}  // namespace kestrand
