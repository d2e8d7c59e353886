/*
 * Exercises the rule that a change which weakens risk protection waits for a chosen delay, while
 * one that strengthens it applies at once. The free functions come first: when a change falls due,
 * which delay is stricter and what counts as loosening. The later tests drive a ChangeSchedule
 * through edits, delay choices, removals, cancelling and taking due changes, and then through its
 * JSON form. Time is passed in as an argument, counted from the fixed kNow, so no test depends on
 * the clock.
 */
#include <chrono>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "domain/protection/change_delay.h"

namespace kestrand {
namespace {

using namespace std::chrono_literals;

// 2026-12-18T10:00:00Z
const Timestamp kNow = *parseUtc("2026-12-18T10:00:00Z");

// Builds limits from text. An argument of nullopt leaves that ceiling as a new RiskLimits has it,
// which the tests use for "no ceiling".
RiskLimits limits(std::optional<std::string> position, std::optional<std::string> entry,
                  bool enabled = true, EntryViolationPolicy policy = EntryViolationPolicy::shrink) {
    RiskLimits l;
    if (position) {
        l.maxPositionValue = Decimal::parse(*position);
    }
    if (entry) {
        l.maxEntryValue = Decimal::parse(*entry);
    }
    l.enabled = enabled;
    l.entryPolicy = policy;
    return l;
}

TEST(ChangeDelay, DueTimesOfEveryChoice) {
    struct Case {
        ChangeDelay delay;
        const char* now;
        int resetHour;
        std::optional<std::string> due;
    };
    // Fixed delays are simply added, across midnight and the end of the year too. A daily reset
    // can be very near or a full day off: from 23:59:59 to hour 0 it is one second, from exactly
    // 16:00 to hour 16 it is 24 hours. An hour out of range is clamped, so 99 acts as 23.
    const std::vector<Case> cases{
        {ChangeDelay::off, "2026-12-18T10:00:00Z", 0, std::nullopt},
        {ChangeDelay::fiveMinutes, "2026-12-18T10:00:00Z", 0, "2026-12-18T10:05:00Z"},
        {ChangeDelay::fifteenMinutes, "2026-12-18T14:17:30Z", 0, "2026-12-18T14:32:30Z"},
        {ChangeDelay::oneHour, "2026-12-18T23:30:00Z", 0, "2026-12-19T00:30:00Z"},
        {ChangeDelay::fourHours, "2026-12-31T22:00:00Z", 0, "2027-01-01T02:00:00Z"},
        // The next daily reset: later today, else tomorrow; exactly at the reset is tomorrow.
        {ChangeDelay::nextReset, "2026-12-18T10:00:00Z", 0, "2026-12-19T00:00:00Z"},
        {ChangeDelay::nextReset, "2026-12-18T10:00:00Z", 16, "2026-12-18T16:00:00Z"},
        {ChangeDelay::nextReset, "2026-12-18T16:00:00Z", 16, "2026-12-19T16:00:00Z"},
        {ChangeDelay::nextReset, "2026-12-18T00:00:00Z", 0, "2026-12-19T00:00:00Z"},
        {ChangeDelay::nextReset, "2026-12-18T23:59:59Z", 0, "2026-12-19T00:00:00Z"},
        {ChangeDelay::nextReset, "2026-12-18T10:00:00Z", 99, "2026-12-18T23:00:00Z"},
    };
    for (const Case& c : cases) {
        const auto due = loosenDueAt(c.delay, *parseUtc(c.now), c.resetHour);
        SCOPED_TRACE(std::string(nameOf(c.delay)) + " at " + c.now);
        // Fatal, so that *c.due below is read only when the case has a due time. With the delay
        // off there is none.
        ASSERT_EQ(due.has_value(), c.due.has_value());
        if (due) {
            EXPECT_EQ(formatUtcSeconds(*due), *c.due);
        }
    }
}

TEST(ChangeDelay, NamesRoundTripAndOrderByStrictness) {
    // Listed from the least to the most strict. nextReset ranks last although a reset may be only
    // seconds away, so the ranking is fixed and does not depend on the time of day.
    const std::vector<ChangeDelay> order{
        ChangeDelay::off,     ChangeDelay::fiveMinutes, ChangeDelay::fifteenMinutes,
        ChangeDelay::oneHour, ChangeDelay::fourHours,   ChangeDelay::nextReset};
    for (size_t i = 0; i < order.size(); ++i) {
        EXPECT_EQ(changeDelayByName(nameOf(order[i])), order[i]);
        for (size_t j = 0; j < order.size(); ++j) {
            // Covers all 36 pairs, including each delay with itself, where the answer must be
            // false: an equal delay is not shorter.
            EXPECT_EQ(isShorter(order[i], order[j]), i < j) << i << " vs " << j;
        }
    }
    EXPECT_EQ(changeDelayByName("15 min"), std::nullopt);
    EXPECT_EQ(changeDelayByName(""), std::nullopt);
}

TEST(ChangeDelay, WhatLoosensProtection) {
    struct Case {
        ChangeField field;
        const char* from;
        const char* to;
        bool loosens;
    };
    // The values are the texts that a pending change carries. "none" means no ceiling and so
    // counts as higher than any amount: going to it loosens, coming from it tightens. Of the entry
    // policies, cancel is the stricter one. An unchanged value never loosens.
    const std::vector<Case> cases{
        {ChangeField::maxPositionValue, "10000", "25000", true},   // raised
        {ChangeField::maxPositionValue, "10000", "none", true},    // cleared
        {ChangeField::maxPositionValue, "25000", "10000", false},  // lowered
        {ChangeField::maxPositionValue, "none", "10000", false},   // a new ceiling
        {ChangeField::maxPositionValue, "10000", "10000", false},
        {ChangeField::maxPositionValue, "10000", "10000.5", true},
        {ChangeField::maxEntryValue, "500", "none", true},
        {ChangeField::maxEntryValue, "500", "499.99", false},
        {ChangeField::maxEntryValue, "none", "none", false},
        {ChangeField::protection, "on", "off", true},
        {ChangeField::protection, "off", "on", false},
        {ChangeField::entryPolicy, "cancel", "shrink", true},
        {ChangeField::entryPolicy, "shrink", "cancel", false},
        // Text that cannot be read never eases protection without the delay.
        {ChangeField::maxPositionValue, "10000", "-5", true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(loosensLimits(c.field, c.from, c.to), c.loosens)
            << nameOf(c.field) << " " << c.from << " -> " << c.to;
    }
}

TEST(ChangeDelay, AnEditSplitsIntoTighteningNowAndLooseningLater) {
    ChangeSchedule schedule;
    schedule.delay = ChangeDelay::fifteenMinutes;
    const RiskLimits current = limits("10000", "500", true, EntryViolationPolicy::cancel);
    // Position ceiling raised, entry ceiling lowered, policy eased, protection kept.
    const RiskLimits wanted = limits("25000", "400", true, EntryViolationPolicy::shrink);

    // The arguments after the account are the limits in force, the limits asked for, the time and
    // the daily reset hour. The reset hour has no influence on a fixed delay.
    const auto edit = schedule.editLimits("a", current, wanted, kNow, 0);

    // Field by field: the position ceiling stays at 10000 instead of 25000, the entry ceiling
    // drops from 500 to 400, and the policy stays cancel.
    EXPECT_EQ(edit.applyNow, limits("10000", "400", true, EntryViolationPolicy::cancel))
        << "only the lower entry ceiling applies at once";
    ASSERT_EQ(edit.scheduled.size(), 2u);
    EXPECT_EQ(edit.scheduled[0].field, ChangeField::maxPositionValue);
    EXPECT_EQ(edit.scheduled[0].value, "25000");
    EXPECT_EQ(formatUtcSeconds(edit.scheduled[0].dueAt), "2026-12-18T10:15:00Z");
    EXPECT_EQ(edit.scheduled[1].field, ChangeField::entryPolicy);
    EXPECT_EQ(edit.scheduled[1].value, "shrink");
    EXPECT_TRUE(edit.dropped.empty());
    // What the edit reports as scheduled is also what the schedule now holds, so a caller has
    // nothing to add itself.
    EXPECT_EQ(schedule.pending, edit.scheduled);
}

TEST(ChangeDelay, WithTheDelayOffEveryEditAppliesAtOnce) {
    ChangeSchedule schedule;
    // Loosens in three ways at once: no position ceiling, a higher entry ceiling and protection
    // switched off. A new schedule has its delay off, so all three go through.
    const RiskLimits wanted = limits(std::nullopt, "900", false);
    const auto edit = schedule.editLimits("a", limits("10000", "500"), wanted, kNow, 0);
    EXPECT_EQ(edit.applyNow, wanted);
    EXPECT_TRUE(edit.scheduled.empty());
    EXPECT_TRUE(schedule.pending.empty());
    // With no delay there is nothing to schedule, and nullopt says so.
    EXPECT_EQ(schedule.requestRemoval("a", ChangeField::keys, kNow, 0), std::nullopt);
}

TEST(ChangeDelay, ASecondEditOfAFieldReplacesItsPendingChangeAndRestartsTheDelay) {
    ChangeSchedule schedule;
    schedule.delay = ChangeDelay::oneHour;
    const RiskLimits current = limits("10000", "500");
    schedule.editLimits("a", current, limits("25000", "500"), kNow, 0);
    schedule.editLimits("b", current, limits("30000", "500"), kNow, 0);

    const auto later = kNow + 40min;
    // The limits in force are still the old ones, since the raise to 25000 has not come due. The
    // second raise starts its own hour at 10:40 and falls due at 11:40, not at 11:00, so an early
    // request cannot be used to slip in another value.
    const auto second = schedule.editLimits("a", current, limits("20000", "500"), later, 0);
    ASSERT_EQ(second.dropped.size(), 1u);
    EXPECT_EQ(second.dropped[0].value, "25000");
    ASSERT_EQ(second.scheduled.size(), 1u);
    EXPECT_EQ(second.scheduled[0].dueAt, later + 1h);
    EXPECT_EQ(schedule.find("a", ChangeField::maxPositionValue)->value, "20000");
    EXPECT_EQ(schedule.find("b", ChangeField::maxPositionValue)->dueAt, kNow + 1h)
        << "another account's change keeps its time";

    // An edit that leaves the field as it is (the entry ceiling here) keeps its pending change.
    const auto other = schedule.editLimits("a", current, limits("10000", "450"), later, 0);
    // The wanted position ceiling equals the one in force, so the field counts as not edited and
    // the pending raise to 20000 survives.
    EXPECT_TRUE(other.dropped.empty());
    EXPECT_NE(schedule.find("a", ChangeField::maxPositionValue), nullptr);

    // Tightening the field applies at once and the pending raise is gone.
    const auto tighter = schedule.editLimits("a", current, limits("8000", "500"), later, 0);
    // 8000 is below the 10000 in force. If the pending raise stayed, it would later undo this
    // tightening.
    EXPECT_EQ(tighter.applyNow.maxPositionValue, Decimal::parse("8000"));
    ASSERT_EQ(tighter.dropped.size(), 1u);
    EXPECT_TRUE(tighter.scheduled.empty());
    EXPECT_EQ(schedule.find("a", ChangeField::maxPositionValue), nullptr);
}

TEST(ChangeDelay, AShorterDelayWaitsForTheCurrentOneALongerOneIsImmediate) {
    ChangeSchedule schedule;
    // A new schedule has its delay off, so one hour is stricter and takes effect immediately.
    auto longer = schedule.chooseDelay(ChangeDelay::oneHour, kNow, 0);
    EXPECT_TRUE(longer.appliedNow);
    EXPECT_EQ(schedule.delay, ChangeDelay::oneHour);

    // Shortening the delay is itself a loosening. Were it immediate, anyone could shorten the
    // delay first and then loosen the limits without the wait.
    auto shorter = schedule.chooseDelay(ChangeDelay::fiveMinutes, kNow, 0);
    EXPECT_FALSE(shorter.appliedNow);
    ASSERT_TRUE(shorter.scheduled);
    EXPECT_EQ(shorter.scheduled->dueAt, kNow + 1h) << "waits for the delay in force";
    EXPECT_EQ(schedule.delay, ChangeDelay::oneHour);

    // A loosening edit in the meantime still waits the full hour.
    const auto edit = schedule.editLimits("a", limits("100", std::nullopt),
                                          limits("200", std::nullopt), kNow + 10min, 0);
    // Ten minutes in, plus the full hour still in force, makes 70 minutes.
    EXPECT_EQ(edit.scheduled.at(0).dueAt, kNow + 70min);

    // A change is due from its exact time on: nothing at 59 minutes, the delay change at 60.
    EXPECT_TRUE(schedule.takeDue(kNow + 59min).empty());
    const auto due = schedule.takeDue(kNow + 1h);
    ASSERT_EQ(due.size(), 1u);
    EXPECT_EQ(due[0].field, ChangeField::delay);
    // takeDue puts the delay change into effect in the schedule itself, besides returning it.
    EXPECT_EQ(schedule.delay, ChangeDelay::fiveMinutes);
    // The limit edit keeps the time it was given; the shorter delay does not bring it forward.
    EXPECT_EQ(schedule.nextDue(), kNow + 70min);

    // Choosing the current delay again while a shorter one waits withdraws the shorter one.
    schedule.chooseDelay(ChangeDelay::off, kNow + 2h, 0);
    // Five minutes is the delay in force by now, so this choice changes nothing except that the
    // waiting switch to off is withdrawn.
    const auto again = schedule.chooseDelay(ChangeDelay::fiveMinutes, kNow + 2h, 0);
    EXPECT_TRUE(again.appliedNow);
    EXPECT_TRUE(again.dropped);
    EXPECT_EQ(schedule.find("", ChangeField::delay), nullptr);
}

TEST(ChangeDelay, RemovalsCancelAndForget) {
    ChangeSchedule schedule;
    schedule.delay = ChangeDelay::fourHours;
    const auto keys = schedule.requestRemoval("a", ChangeField::keys, kNow, 0);
    ASSERT_TRUE(keys);
    EXPECT_EQ(keys->value, "removed");
    EXPECT_EQ(keys->dueAt, kNow + 4h);
    schedule.requestRemoval("a", ChangeField::account, kNow, 0);
    schedule.editLimits("b", limits("1", std::nullopt), limits("2", std::nullopt), kNow, 0);

    // Cancelling returns the withdrawn change, and a second attempt finds nothing.
    EXPECT_EQ(schedule.cancel("a", ChangeField::keys)->field, ChangeField::keys);
    EXPECT_EQ(schedule.cancel("a", ChangeField::keys), std::nullopt);
    // Only the account removal is left to forget, because the keys removal was cancelled before.
    // Changes of account b are not touched.
    EXPECT_EQ(schedule.forgetAccount("a").size(), 1u);
    ASSERT_EQ(schedule.pending.size(), 1u);
    EXPECT_EQ(schedule.pending[0].accountId, "b");
}

TEST(ChangeDelay, StoredFormRoundTripsAndDamageNeverEases) {
    ChangeSchedule schedule;
    schedule.delay = ChangeDelay::fifteenMinutes;
    schedule.editLimits("a", limits("10000", std::nullopt), limits("25000", std::nullopt), kNow, 0);
    schedule.chooseDelay(ChangeDelay::off, kNow + 123456us, 0);
    const auto json = schedule.toJson();
    // The exact text is compared, so member names and their order are part of the stored form. The
    // second change is due at 10:15:00.123456 and stored as 10:15:01: rounding down would end the
    // wait early after a reload. Its scheduledAt loses the fraction instead.
    EXPECT_EQ(
        json.dump(),
        R"({"delay":"15m","pending":[{"accountId":"a","field":"maxPositionValue",)"
        R"("value":"25000","scheduledAt":"2026-12-18T10:00:00Z","dueAt":"2026-12-18T10:15:00Z"},)"
        R"({"accountId":"","field":"delay","value":"off","scheduledAt":"2026-12-18T10:00:00Z",)"
        R"("dueAt":"2026-12-18T10:15:01Z"}]})")
        << "a due time is rounded up to the second it is stored in";
    const ChangeSchedule read = ChangeSchedule::fromJson(json);
    EXPECT_EQ(read.delay, schedule.delay);
    ASSERT_EQ(read.pending.size(), 2u);
    // This due time falls on a whole second and so comes back unchanged. The second one gains a
    // fraction of a second by the rounding and is not compared.
    EXPECT_EQ(read.pending[0].dueAt, schedule.pending[0].dueAt);

    // Of the four entries only the last survives: 7 is not an object, "colour" is no known field
    // and "yesterday" is no time. A missing scheduledAt does not disqualify an entry.
    const auto damaged = ChangeSchedule::fromJson(nlohmann::ordered_json::parse(
        R"({"delay":"2m","pending":[7,{"accountId":"a","field":"colour","value":"x",)"
        R"("dueAt":"2026-12-18T10:15:00Z"},{"accountId":"a","field":"protection",)"
        R"("value":"off","dueAt":"yesterday"},{"accountId":"a","field":"protection",)"
        R"("value":"off","dueAt":"2026-12-18T10:15:00.5Z"}]})"));
    EXPECT_EQ(damaged.delay, ChangeDelay::nextReset) << "an unknown delay binds the most";
    ASSERT_EQ(damaged.pending.size(), 1u);
    // Fractions of a second are honoured when read, although they are not written.
    EXPECT_EQ(damaged.pending[0].dueAt, kNow + 15min + 500ms);
    // Nothing stored is not the same as something damaged: a null value gives a schedule with the
    // delay off, an unreadable delay name the strictest one.
    EXPECT_EQ(ChangeSchedule::fromJson(nlohmann::ordered_json()).delay, ChangeDelay::off);
}

}  // namespace
}  // namespace kestrand
