#include <chrono>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "runtime/entry_tracker.h"
#include "support/decimal_text.h"

using namespace std::chrono_literals;
using kestrand::Decimal;
using kestrand::EntryTracker;
using kestrand::LegIncreaseMap;
using kestrand::Position;
using kestrand::PositionSide;
using kestrand::Timestamp;

namespace {

using kestrand::test::d;

Position leg(const char* symbol, const char* size, const char* mark = "30000", int idx = 0,
             const char* avg = "29000") {
    Position p;
    p.symbol = symbol;
    p.side = idx == 2 ? PositionSide::short_ : PositionSide::long_;
    p.size = d(size);
    p.markPrice = d(mark);
    p.avgPrice = d(avg);
    p.notional = p.size * p.markPrice;
    p.positionIdx = idx;
    return p;
}

class EntryTrackerTest : public ::testing::Test {
protected:
    Timestamp start = Timestamp{} + std::chrono::hours(24 * 365 * 50);
    Timestamp now = start;
    EntryTracker tracker{[this] { return now; }};

    void at(std::chrono::microseconds offset) { now = start + offset; }
    LegIncreaseMap live() const { return tracker.increasesAt(); }
};

TEST_F(EntryTrackerTest, FirstObservationRecordsSizesThenARiseIsVisibleForTheWindow) {
    tracker.observe({leg("BTCUSDT", "1")});
    EXPECT_TRUE(live().empty());

    at(1s);
    tracker.observe({leg("BTCUSDT", "1.2", "30100")});
    const LegIncreaseMap inc = live();
    ASSERT_EQ(inc.size(), 1u);
    const auto& i = inc.at("BTCUSDT#0");
    EXPECT_EQ(i.symbol, "BTCUSDT");
    EXPECT_EQ(i.positionIdx, 0);
    EXPECT_EQ(i.qty, d("0.2"));
    EXPECT_EQ(i.price, d("30100"));
    EXPECT_EQ(i.since, start + 1s);
    EXPECT_EQ(i.key(), "BTCUSDT#0");
    EXPECT_EQ(i.notional(), d("6020"));

    at(4s);  // exactly the window after the rise still counts
    EXPECT_EQ(live().size(), 1u);
    at(4s + 1us);
    EXPECT_TRUE(live().empty());
}

TEST_F(EntryTrackerTest, RisesWithinTheWindowJoinOneBurstMeasuredFromItsStart) {
    tracker.observe({leg("BTCUSDT", "1")});
    at(1s);
    tracker.observe({leg("BTCUSDT", "1.2")});
    at(2500ms);
    tracker.observe({leg("BTCUSDT", "1.5", "30500")});
    auto inc = live();
    ASSERT_EQ(inc.count("BTCUSDT#0"), 1u);
    EXPECT_EQ(inc.at("BTCUSDT#0").qty, d("0.5"));
    EXPECT_EQ(inc.at("BTCUSDT#0").since, start + 1s);
    EXPECT_EQ(inc.at("BTCUSDT#0").price, d("30500"));

    // Four seconds after the first rise: a new burst of the new delta only.
    at(5s);
    tracker.observe({leg("BTCUSDT", "1.6")});
    inc = live();
    ASSERT_EQ(inc.count("BTCUSDT#0"), 1u);
    EXPECT_EQ(inc.at("BTCUSDT#0").qty, d("0.1"));
    EXPECT_EQ(inc.at("BTCUSDT#0").since, start + 5s);
}

TEST_F(EntryTrackerTest, ShrinkingKeepsTheBurstAndLaterGrowthCountsFromTheSmallerSize) {
    tracker.observe({leg("BTCUSDT", "1")});
    at(1s);
    tracker.observe({leg("BTCUSDT", "1.5")});
    at(1500ms);
    tracker.observe({leg("BTCUSDT", "1.1")});
    EXPECT_EQ(live().at("BTCUSDT#0").qty, d("0.5"));
    at(2s);
    tracker.observe({leg("BTCUSDT", "1.3")});
    EXPECT_EQ(live().at("BTCUSDT#0").qty, d("0.7"));
}

TEST_F(EntryTrackerTest, NewAndReappearingLegsAreBurstsOfTheirWholeSize) {
    tracker.observe({leg("BTCUSDT", "1"), leg("ETHUSDT", "2", "1600", 1)});
    at(1s);
    // ETH leg 1 closed, ETH leg 2 opened, SOL opened; a zero-size slot is no leg at all.
    tracker.observe({leg("BTCUSDT", "1"), leg("ETHUSDT", "3", "1600", 2),
                     leg("SOLUSDT", "40", "21"), leg("XRPUSDT", "0", "0.5")});
    auto inc = live();
    ASSERT_EQ(inc.size(), 2u);
    EXPECT_EQ(inc.at("ETHUSDT#2").qty, Decimal(3));
    EXPECT_EQ(inc.at("ETHUSDT#2").positionIdx, 2);
    EXPECT_EQ(inc.at("SOLUSDT#0").qty, Decimal(40));

    // The closed leg was forgotten: when it comes back it is a fresh entry.
    at(2s);
    tracker.observe({leg("BTCUSDT", "1"), leg("ETHUSDT", "2", "1600", 1)});
    inc = live();
    ASSERT_EQ(inc.count("ETHUSDT#1"), 1u);
    EXPECT_EQ(inc.at("ETHUSDT#1").qty, Decimal(2));
    EXPECT_EQ(inc.at("ETHUSDT#1").since, start + 2s);
    EXPECT_EQ(inc.count("ETHUSDT#2"), 0u);
    EXPECT_EQ(inc.count("SOLUSDT#0"), 0u);
}

TEST_F(EntryTrackerTest, ReductionsTakeOffTheBurstAndEndIt) {
    tracker.observe({leg("BTCUSDT", "1"), leg("ETHUSDT", "1", "1600")});
    at(1s);
    tracker.observe({leg("BTCUSDT", "1.5"), leg("ETHUSDT", "3", "1600")});

    tracker.noteReduction("BTCUSDT", 0, d("0.2"));
    EXPECT_EQ(live().at("BTCUSDT#0").qty, d("0.3"));
    EXPECT_EQ(live().at("BTCUSDT#0").since, start + 1s);

    tracker.noteReduction("ETHUSDT", 0, d("5"));  // more than the burst
    EXPECT_EQ(live().count("ETHUSDT#0"), 0u);

    // Unknown legs and non-positive quantities change nothing.
    tracker.noteReduction("BTCUSDT", 1, d("0.3"));
    tracker.noteReduction("BTCUSDT", 0, d("-1"));
    tracker.noteReduction("BTCUSDT", 0, Decimal(0));
    EXPECT_EQ(live().at("BTCUSDT#0").qty, d("0.3"));

    // After a burst ended, the next rise starts a new one at its own time.
    at(2s);
    tracker.observe({leg("BTCUSDT", "1.5"), leg("ETHUSDT", "3.5", "1600")});
    EXPECT_EQ(live().at("ETHUSDT#0").qty, d("0.5"));
    EXPECT_EQ(live().at("ETHUSDT#0").since, start + 2s);
}

TEST_F(EntryTrackerTest, ResetForgetsEverythingAndTheNextObservationOnlyRecords) {
    tracker.observe({leg("BTCUSDT", "1")});
    at(1s);
    tracker.observe({leg("BTCUSDT", "2")});
    ASSERT_EQ(live().size(), 1u);

    tracker.reset();
    EXPECT_FALSE(tracker.primed());
    EXPECT_TRUE(live().empty());
    tracker.observe({leg("BTCUSDT", "3"), leg("ETHUSDT", "5", "1600")});
    EXPECT_TRUE(live().empty());
    at(2s);
    tracker.observe({leg("BTCUSDT", "3.1"), leg("ETHUSDT", "5", "1600")});
    ASSERT_EQ(live().size(), 1u);
    EXPECT_EQ(live().at("BTCUSDT#0").qty, d("0.1"));
}

TEST_F(EntryTrackerTest, PriceFallsBackOnTheAverageEntryPrice) {
    tracker.observe({});
    at(1s);
    tracker.observe({leg("BTCUSDT", "0.5", "0", 0, "29000")});
    EXPECT_EQ(live().at("BTCUSDT#0").price, d("29000"));
    // Both unknown: the increase carries price 0, which the engine treats as no increase.
    tracker.observe({leg("BTCUSDT", "0.6", "0", 0, "0")});
    EXPECT_EQ(live().at("BTCUSDT#0").price, Decimal(0));
    EXPECT_EQ(live().at("BTCUSDT#0").qty, d("0.6"));
}

TEST(EntryTrackerClock, DefaultsToTheWallClock) {
    EntryTracker tracker;
    tracker.observe({});
    tracker.observe({leg("BTCUSDT", "1")});
    const auto inc = tracker.increasesAt();
    ASSERT_EQ(inc.size(), 1u);
    EXPECT_LE(inc.at("BTCUSDT#0").since, kestrand::nowTimestamp());
}

}  // namespace

namespace {

// A burst whose cut was put off stays visible past its window, takes later increases
// into itself, and ends with release().
TEST_F(EntryTrackerTest, AHeldBurstOutlivesItsWindowUntilReleased) {
    tracker.observe({leg("BTCUSDT", "1")});
    at(1s);
    tracker.observe({leg("BTCUSDT", "2")});
    tracker.hold("BTCUSDT", 0);
    tracker.hold("ETHUSDT", 0);  // unknown legs are ignored
    at(6s);
    ASSERT_EQ(live().count("BTCUSDT#0"), 1u);
    tracker.observe({leg("BTCUSDT", "2.5")});
    EXPECT_EQ(live().at("BTCUSDT#0").qty, d("1.5"));
    EXPECT_EQ(live().at("BTCUSDT#0").since, start + 1s);
    tracker.release("BTCUSDT", 0);
    EXPECT_TRUE(live().empty());
    // Unheld again: the next rise is a burst of its own.
    at(7s);
    tracker.observe({leg("BTCUSDT", "3")});
    EXPECT_EQ(live().at("BTCUSDT#0").qty, d("0.5"));
}

// In one-way mode long and short share the leg: a side change is a new leg, and what stands
// on the new side is the entry.
TEST_F(EntryTrackerTest, AReversalInOneOrderIsAnEntryOfWhatStandsOnTheNewSide) {
    struct Case {
        const char* name;
        const char* before;
        PositionSide sideAfter;
        const char* after;
        const char* entry;  // nullptr: none
    };
    const Case cases[] = {
        {"long 1 to short 1", "1", PositionSide::short_, "1", "1"},
        {"long 1 to short 0.3", "1", PositionSide::short_, "0.3", "0.3"},
        {"long 1 to long 0.3 (a cut, not a reversal)", "1", PositionSide::long_, "0.3", nullptr},
        {"long 1 to long 1.4", "1", PositionSide::long_, "1.4", "0.4"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EntryTracker t{[this] { return now; }};
        t.observe({leg("BTCUSDT", c.before)});
        Position flipped = leg("BTCUSDT", c.after);
        flipped.side = c.sideAfter;
        t.observe({flipped});
        const LegIncreaseMap inc = t.increasesAt();
        if (c.entry == nullptr) {
            EXPECT_TRUE(inc.empty());
        } else {
            ASSERT_EQ(inc.count("BTCUSDT#0"), 1u);
            EXPECT_EQ(inc.at("BTCUSDT#0").qty, d(c.entry));
        }
    }
}

// A hold keeps a burst that is still alive; it never brings back one whose window ended.
TEST_F(EntryTrackerTest, AHoldNeverRevivesABurstWhoseWindowEnded) {
    tracker.observe({leg("BTCUSDT", "1")});
    at(1s);
    tracker.observe({leg("BTCUSDT", "2")});
    at(5s);
    tracker.hold("BTCUSDT", 0);
    EXPECT_TRUE(live().empty());
    at(6s);
    tracker.observe({leg("BTCUSDT", "2.2")});
    ASSERT_EQ(live().count("BTCUSDT#0"), 1u);
    EXPECT_EQ(live().at("BTCUSDT#0").qty, d("0.2"));
}

// Re-basing takes the sizes as they stand: live and held bursts end, later rises count
// from there.
TEST_F(EntryTrackerTest, RebasingEndsEveryBurstAndReleasesHolds) {
    tracker.observe({leg("BTCUSDT", "1")});
    at(1s);
    tracker.observe({leg("BTCUSDT", "2")});
    tracker.hold("BTCUSDT", 0);
    tracker.rebase();
    EXPECT_TRUE(live().empty());
    at(20s);
    tracker.observe({leg("BTCUSDT", "2.4")});
    at(30s);
    tracker.observe({leg("BTCUSDT", "2.8")});
    ASSERT_EQ(live().count("BTCUSDT#0"), 1u);
    EXPECT_EQ(live().at("BTCUSDT#0").qty, d("0.4")) << "the old hold does not join them";
}

// Releasing holds keeps the bursts still inside their window and ends the others.
TEST_F(EntryTrackerTest, ReleasingHoldsKeepsOnlyBurstsInsideTheirWindow) {
    tracker.observe({leg("BTCUSDT", "1"), leg("ETHUSDT", "1", "2000")});
    at(1s);
    tracker.observe({leg("BTCUSDT", "2"), leg("ETHUSDT", "1", "2000")});
    tracker.hold("BTCUSDT", 0);
    at(3s);
    tracker.observe({leg("BTCUSDT", "2"), leg("ETHUSDT", "1.5", "2000")});
    tracker.hold("ETHUSDT", 0);
    at(5s);
    tracker.releaseHolds();
    const LegIncreaseMap inc = live();
    EXPECT_EQ(inc.count("BTCUSDT#0"), 0u);
    ASSERT_EQ(inc.count("ETHUSDT#0"), 1u);
    EXPECT_EQ(inc.at("ETHUSDT#0").qty, d("0.5"));
}

TEST(EntryTrackerWindow, TheWindowIsTheOneGiven) {
    Timestamp now = Timestamp{} + std::chrono::hours(1);
    EntryTracker tracker([&now] { return now; }, 5s);
    EXPECT_EQ(tracker.window(), 5s);
    tracker.observe({leg("BTCUSDT", "1")});
    tracker.observe({leg("BTCUSDT", "2")});
    now += 5s;
    EXPECT_EQ(tracker.increasesAt().size(), 1u);
    now += 1ms;
    EXPECT_TRUE(tracker.increasesAt().empty());
}

}  // namespace
