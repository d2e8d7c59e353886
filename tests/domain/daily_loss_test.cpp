#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "domain/daily/daily_loss.h"
#include "domain/decimal/decimal.h"

namespace {

using kestrand::currentDayStart;
using kestrand::DayBaseline;
using kestrand::DayInput;
using kestrand::DayState;
using kestrand::DayStep;
using kestrand::Decimal;
using kestrand::Lockout;
using kestrand::nextDailyReset;
using kestrand::Position;
using kestrand::PositionSide;
using kestrand::Timestamp;
using namespace std::chrono_literals;

Decimal d(const char* s) {
    return Decimal::fromString(s);
}

// 2026-03-14 at hh:mm UTC.
Timestamp at(int day, int hh, int mm = 0) {
    using namespace std::chrono;
    return Timestamp(sys_days(year(2026) / March / day)) + hours(hh) + minutes(mm);
}

Position leg(const std::string& symbol, const char* upnl, int idx = 0) {
    Position p;
    p.symbol = symbol;
    p.side = PositionSide::long_;
    p.size = d("1");
    p.unrealisedPnl = d(upnl);
    p.positionIdx = idx;
    return p;
}

const Decimal kTolerance = d("0.005");

TEST(DailyWindow, TheDayRunsFromOneResetHourToTheNext) {
    struct Case {
        Timestamp now;
        int hour;
        Timestamp start;
    };
    const std::vector<Case> cases = {
        {at(14, 0), 0, at(14, 0)},          // exactly at the reset: the new day
        {at(14, 23, 59), 0, at(14, 0)},     //
        {at(14, 1, 59), 2, at(13, 2)},      // before today's reset: yesterday's day
        {at(14, 2), 2, at(14, 2)},          //
        {at(14, 22), 23, at(13, 23)},       //
        {at(14, 23, 30), 23, at(14, 23)},   //
        {at(14, 5), 24, at(14, 0)},         // an invalid hour counts as 0
        {at(14, 5), -1, at(14, 0)},         //
        {at(1, 0, 30), 1, at(1, 0) - 23h},  // across a month boundary
    };
    for (const Case& c : cases) {
        EXPECT_EQ(currentDayStart(c.now, c.hour), c.start)
            << c.hour << " " << c.now.time_since_epoch().count();
        EXPECT_EQ(nextDailyReset(c.now, c.hour), c.start + 24h);
        EXPECT_GT(nextDailyReset(c.now, c.hour), c.now);
    }
}

TEST(DailyResult, UnrealisedCountsFromTheBaselineAndClosedLegsCountAsZero) {
    DayBaseline b;
    b.unrealised = {{"BTCUSDT#0", d("100")}, {"ETHUSDT#0", d("-20")}};
    struct Case {
        const char* name;
        std::vector<Position> now;
        const char* change;
    };
    const std::vector<Case> cases = {
        {"unchanged", {leg("BTCUSDT", "100"), leg("ETHUSDT", "-20")}, "0"},
        {"mark fell", {leg("BTCUSDT", "40"), leg("ETHUSDT", "-20")}, "-60"},
        // Its profit is now in the closed P&L, so the unrealised part gives it back.
        {"BTC closed", {leg("ETHUSDT", "-20")}, "-100"},
        {"opened today",
         {leg("BTCUSDT", "100"), leg("ETHUSDT", "-20"), leg("SOLUSDT", "-7.5")},
         "-7.5"},
        {"everything closed", {}, "-80"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(kestrand::unrealisedChange(b, c.now), d(c.change)) << c.name;
    }
    // A position open at the start and closed today at its start mark: a closed P&L equal to
    // its start unrealised makes the day's result zero.
    EXPECT_EQ(d("100") + kestrand::unrealisedChange(b, {leg("ETHUSDT", "-20")}), d("0"));
}

TEST(DailyResult, CumulativeRealisedCountsItsChangeSinceTheStart) {
    const std::map<std::string, Decimal> start = {{"BTCUSDT#0", d("50")}, {"ETHUSDT#0", d("-3")}};
    EXPECT_EQ(kestrand::realisedFromCumulative(start, start), d("0"));
    EXPECT_EQ(kestrand::realisedFromCumulative(
                  start, {{"BTCUSDT#0", d("20")}, {"ETHUSDT#0", d("-3")}, {"XRPUSDT#0", d("-1")}}),
              d("-31"));
    // A leg not reported now tells nothing new.
    EXPECT_EQ(kestrand::realisedFromCumulative(start, {{"ETHUSDT#0", d("-13")}}), d("-10"));
}

TEST(DailyLimit, ReachedOnlyBeyondTheToleranceAndOnlyWithALimit) {
    struct Case {
        const char* result;
        std::optional<Decimal> limit;
        bool reached;
    };
    const std::vector<Case> cases = {
        {"-300", d("300"), false},       // at the limit, inside the margin
        {"-301.50", d("300"), false},    // exactly limit x 1.005
        {"-301.51", d("300"), true},     //
        {"-1000", std::nullopt, false},  // off
        {"-1000", d("0"), false},        // zero is off
        {"-1000", d("-5"), false},       //
        {"500", d("300"), false},        // a gain
        {"0", d("0.01"), false},         //
    };
    for (const Case& c : cases) {
        EXPECT_EQ(kestrand::lossLimitReached(d(c.result), c.limit, kTolerance), c.reached)
            << c.result;
    }
}

// One account through a day, step by step, as the runtime drives it.
class Day {
public:
    DayStep step(Timestamp now, std::vector<Position> positions, std::optional<Decimal> realised,
                 std::optional<Decimal> limit = d("300")) {
        DayInput in;
        in.now = now;
        in.resetHourUtc = hour;
        in.maxDailyLoss = limit;
        in.protectionOn = protectionOn;
        in.positions = std::move(positions);
        in.realisedToday = std::move(realised);
        DayStep s = kestrand::advanceDay(state, in, kTolerance);
        state = s.state;
        return s;
    }

    DayState state;
    int hour = 2;
    bool protectionOn = true;
};

TEST(DailyLockout, ALossBeyondTheLimitLocksUntilTheNextReset) {
    Day day;
    // Kestrand is running when the day starts at 02:00 with one position 120 up.
    DayStep s = day.step(at(14, 2, 0) + 3s, {leg("BTCUSDT", "120")}, d("0"));
    ASSERT_TRUE(s.today);
    EXPECT_EQ(*s.today, d("0"));
    ASSERT_TRUE(day.state.baseline);
    EXPECT_TRUE(day.state.baseline->atDayStart);

    // A losing close of another leg and the mark falling: -250 - 40.
    s = day.step(at(14, 9), {leg("BTCUSDT", "80")}, d("-250"));
    EXPECT_EQ(*s.today, d("-290"));
    EXPECT_FALSE(s.lockoutStarted);
    EXPECT_FALSE(day.state.lockout);

    s = day.step(at(14, 10), {leg("BTCUSDT", "60")}, d("-250"));
    EXPECT_EQ(*s.today, d("-310"));
    EXPECT_TRUE(s.lockoutStarted);
    ASSERT_TRUE(day.state.lockout);
    EXPECT_EQ(day.state.lockout->until, at(15, 2));
    EXPECT_EQ(day.state.lockout->result, d("-310"));
    EXPECT_EQ(day.state.lockout->limit, d("300"));

    // A recovery or a removed limit does not lift it; it starts only once.
    s = day.step(at(14, 11), {leg("BTCUSDT", "600")}, d("-250"), std::nullopt);
    EXPECT_FALSE(s.lockoutStarted);
    EXPECT_TRUE(day.state.lockedAt(at(14, 11)));

    // It survives a restart (the state read back from its text).
    day.state = DayState::fromJson(nlohmann::ordered_json::parse(day.state.toJson().dump()));
    s = day.step(at(15, 1, 59), {leg("BTCUSDT", "600")}, d("-250"));
    EXPECT_TRUE(day.state.lockedAt(at(15, 1, 59)));
    EXPECT_FALSE(s.lockoutEnded);

    // The reset ends it and starts a new day measured from that moment.
    s = day.step(at(15, 2, 0) + 2s, {leg("BTCUSDT", "600")}, d("0"));
    ASSERT_TRUE(s.lockoutEnded);
    EXPECT_EQ(s.lockoutEnded->since, at(14, 10));
    EXPECT_FALSE(day.state.lockout);
    EXPECT_EQ(day.state.baseline->dayStart, at(15, 2));
    EXPECT_EQ(*s.today, d("0"));
}

TEST(DailyLockout, ABaselineTakenLateSaysSoAndCountsFromFirstSight) {
    Day day;
    DayStep s = day.step(at(14, 9), {leg("BTCUSDT", "-500")}, d("0"));
    ASSERT_TRUE(day.state.baseline);
    EXPECT_FALSE(day.state.baseline->atDayStart);
    EXPECT_EQ(day.state.baseline->dayStart, at(14, 2));
    EXPECT_EQ(*s.today, d("0"));  // the -500 came before first sight
    EXPECT_FALSE(day.state.lockout);
}

TEST(DailyLockout, NoLockoutStartsWithoutAFigureOrWithProtectionOff) {
    Day day;
    day.step(at(14, 3), {leg("BTCUSDT", "0")}, d("0"));
    // Closed P&L unknown: no figure, no lockout.
    DayStep s = day.step(at(14, 4), {leg("BTCUSDT", "-900")}, std::nullopt);
    EXPECT_FALSE(s.today);
    EXPECT_FALSE(day.state.lockout);

    day.protectionOn = false;
    s = day.step(at(14, 5), {leg("BTCUSDT", "-900")}, d("0"));
    EXPECT_EQ(*s.today, d("-900"));
    EXPECT_FALSE(day.state.lockout);

    // Switched back on, the loss still counts.
    day.protectionOn = true;
    s = day.step(at(14, 6), {leg("BTCUSDT", "-900")}, d("0"));
    EXPECT_TRUE(s.lockoutStarted);
}

TEST(DailyLockout, TheCumulativeSourceIsMeasuredFromItsFirstSight) {
    DayState state;
    DayInput in;
    in.now = at(14, 0, 0) + 5s;
    in.maxDailyLoss = d("100");
    in.positions = std::vector<Position>{leg("BTCUSDT", "0")};
    in.cumRealised = std::map<std::string, Decimal>{{"BTCUSDT#0", d("-1000")}};
    DayStep s = kestrand::advanceDay(state, in, kTolerance);
    EXPECT_EQ(*s.today, d("0"));
    in.now = at(14, 8);
    in.positions = std::vector<Position>{};
    in.cumRealised = std::map<std::string, Decimal>{{"BTCUSDT#0", d("-1120")}};
    s = kestrand::advanceDay(s.state, in, kTolerance);
    EXPECT_EQ(*s.realised, d("-120"));
    EXPECT_TRUE(s.lockoutStarted);
}

TEST(DailyState, BadStoredPartsAreDroppedAloneAndGoodOnesRoundTrip) {
    DayState good;
    good.baseline = DayBaseline{at(14, 2),
                                true,
                                {{"BTCUSDT#0", d("1.5")}},
                                std::map<std::string, Decimal>{{"BTCUSDT#0", d("-2")}}};
    good.lockout = Lockout{at(14, 9), at(15, 2), d("-310.2"), d("300")};
    EXPECT_EQ(DayState::fromJson(nlohmann::ordered_json::parse(good.toJson().dump())), good);

    auto j = good.toJson();
    j["lockout"]["until"] = "tomorrow";
    j["baseline"]["unrealised"]["ETHUSDT#0"] = 5;
    const DayState read = DayState::fromJson(j);
    EXPECT_FALSE(read.lockout);
    EXPECT_EQ(read.baseline, good.baseline);
    EXPECT_EQ(DayState::fromJson(nlohmann::ordered_json("junk")), DayState{});
}

}  // namespace
