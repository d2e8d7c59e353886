// The rules by which an account's picture of a leg moves: which data may replace what it
// holds, what a done or an uncertain cut teaches, when the leg may be cut again, and what
// keeps an entry burst visible. One leg (BTCUSDT#0) per case, on a clock that moves only
// when a step says so.

#include <chrono>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "runtime/account_picture.h"

namespace kestrand {
namespace {

using namespace std::chrono_literals;

// Feeds one AccountPicture a scripted list of steps and compares what it then reports: the leg's
// size, the live burst and whether a cut is blocked. The factory functions build the steps, `join`
// strings them together, and `Picture::run` turns each into calls on the picture. A poll is two
// steps, sent and answered, linked by a name, so a stream update or a cut can fall between them.
// The wall clock and the steady clock both come from one hand-moved time. The last test calls the
// picture directly, because it checks the wake times that the data calls return.
const std::string kKey = "reduce:BTCUSDT:0";

// The leg as some data shows it: long or short and its size; none is a closed leg.
struct Leg {
    PositionSide side = PositionSide::long_;
    // Kept as text and parsed with Decimal::fromString in `listOf`, so a size such as 0.3 is exact
    // and can be compared as text.
    const char* size = "0";
};
Leg longOf(const char* size) {
    return Leg{PositionSide::long_, size};
}
Leg shortOf(const char* size) {
    return Leg{PositionSide::short_, size};
}

enum class Do {
    stream,         // a stream update shows `leg` (none: the leg closed)
    pollSent,       // poll `poll` goes out
    pollAnswered,   // poll `poll` answers `leg`
    cutDone,        // a reduction of `qty` was answered done
    cutUnknown,     // a reduction of `qty` ended with its outcome unknown
    wait,           // the clock moves by `by`
    hold,           // the leg's burst is held for `by`
    evaluated,      // a cycle evaluated the account now
    limitsChanged,  // the ceilings changed (`switched`: protection off or on)
    expect,         // the picture holds `size`, the burst `burst`, and cutting is `blocked`
};

// One flat record serves all kinds of step; `Picture::run` reads just the fields that belong to
// `what`, and the rest keep their defaults.
struct Step {
    Do what;
    std::optional<Leg> leg = std::nullopt;
    const char* poll = "";
    const char* qty = "";
    std::chrono::milliseconds by{0};
    bool switched = false;
    // Expectations: "" for none (no leg, no live burst).
    const char* size = nullptr;
    // The expect step compares `size` and `burst` with std::string, so a step built without
    // `expect()` must set both; a null pointer is not a valid text there.
    const char* burst = nullptr;
    // Left empty, the blocked check is skipped, so a case can look at size and burst alone.
    std::optional<bool> blocked = std::nullopt;
};

Step stream(std::optional<Leg> leg) {
    return {.what = Do::stream, .leg = leg};
}
Step sent(const char* poll) {
    return {.what = Do::pollSent, .poll = poll};
}
// The initializers follow the order in which Step declares its members, as C++ requires, not the
// order of the parameters.
Step answered(const char* poll, std::optional<Leg> leg) {
    return {.what = Do::pollAnswered, .leg = leg, .poll = poll};
}
// A first poll: the starting point of entries.
std::vector<Step> startAt(Leg leg) {
    return {sent("start"), answered("start", leg)};
}
Step cut(const char* qty) {
    return {.what = Do::cutDone, .qty = qty};
}
Step cutUnknown(const char* qty) {
    return {.what = Do::cutUnknown, .qty = qty};
}
Step wait(std::chrono::milliseconds by) {
    return {.what = Do::wait, .by = by};
}
Step hold(std::chrono::milliseconds by) {
    return {.what = Do::hold, .by = by};
}
Step evaluated() {
    return {.what = Do::evaluated};
}
Step limitsChanged(bool switched) {
    return {.what = Do::limitsChanged, .switched = switched};
}
Step expect(const char* size, const char* burst, std::optional<bool> blocked = std::nullopt) {
    return {.what = Do::expect, .size = size, .burst = burst, .blocked = blocked};
}

struct Case {
    const char* name;
    std::vector<Step> steps;
};

// Takes `first` by value so that the list from `startAt` can be extended in place. Those two steps
// come first, which shifts the indexes in a failure trace: the first step of `then` is step 2.
std::vector<Step> join(std::vector<Step> first, const std::vector<Step>& then) {
    first.insert(first.end(), then.begin(), then.end());
    return first;
}

class Picture {
public:
    void run(const Step& step) {
        switch (step.what) {
            case Do::stream:
                _picture.streamPositions(listOf(step.leg));
                break;
            case Do::pollSent:
                // Remembers the number the picture gave this poll under the script's name for it.
                // Using a name twice overwrites the earlier number.
                _polls[step.poll] = _picture.fetchSent();
                break;
            case Do::pollAnswered:
                // The stored number tells the picture when the poll was sent relative to stream
                // updates and cuts. `at` throws if the script answers a poll it never sent, so a
                // mistyped name fails the test instead of passing number 0.
                _picture.fetchedPositions(listOf(step.leg), _polls.at(step.poll));
                _picture.fetchEnded();
                break;
            case Do::cutDone:
            case Do::cutUnknown: {
                // The size is read before the action is reported, so the outcome call receives the
                // size the cut started from. With the leg at 8 and a cut of 3, data must come down
                // to 5 to show the whole cut.
                const std::optional<Decimal> before = _picture.legSize("BTCUSDT", 0);
                _picture.actionSent(kKey);
                const Decimal qty = Decimal::fromString(step.qty);
                if (step.what == Do::cutDone) {
                    _picture.cutDone(kKey, "BTCUSDT", 0, qty, before);
                } else {
                    _picture.cutUnknown(kKey, "BTCUSDT", 0, qty, before);
                }
                break;
            }
            case Do::wait:
                _now += step.by;
                break;
            case Do::hold:
                // The picture takes a deadline, not a duration, so the step's time is added to the
                // present steady time.
                _picture.hold(kKey, "BTCUSDT", 0, steady() + step.by);
                break;
            case Do::evaluated:
                _picture.releaseEvaluated(steady());
                break;
            case Do::limitsChanged:
                _picture.limitsChanged(step.switched);
                break;
            case Do::expect: {
                const std::optional<Decimal> size = _picture.legSize("BTCUSDT", 0);
                // A closed leg and a missing burst both turn into an empty text, which lets a case
                // write "" for either without a separate flag.
                EXPECT_EQ(size ? size->toString() : std::string(), step.size) << "size";
                const LegIncreaseMap bursts = _picture.increases();
                const auto burst = bursts.find("BTCUSDT#0");
                EXPECT_EQ(burst == bursts.end() ? std::string() : burst->second.qty.toString(),
                          step.burst)
                    << "burst";
                if (step.blocked) {
                    // The 5 s is the cooldown being asked about. An empty answer means the leg may
                    // be cut now; a time means it is still blocked.
                    EXPECT_EQ(_picture.blockedUntil(kKey, 5s).has_value(), *step.blocked)
                        << "blocked";
                }
                break;
            }
        }
    }

private:
    // Builds the complete list of positions, as a stream update or a poll delivers it. A closed
    // leg is therefore an empty list, not a position of size zero.
    static std::vector<Position> listOf(const std::optional<Leg>& leg) {
        if (!leg) {
            return {};
        }
        Position p;
        p.symbol = "BTCUSDT";
        p.side = leg->side;
        p.size = Decimal::fromString(leg->size);
        p.markPrice = Decimal(30000);
        p.avgPrice = Decimal(30000);
        p.notional = p.size * p.markPrice;
        return {p};
    }
    // Derived from `_now`, so a single wait step moves both clocks by the same amount and they
    // cannot drift apart within a case.
    AccountPicture::SteadyTime steady() const {
        return AccountPicture::SteadyTime(
            std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                _now.time_since_epoch()));
    }

    Timestamp _now = Timestamp(std::chrono::seconds(1'750'000'000));
    // Both clocks capture `this`, so a Picture must stay where it was built. `_now` is declared
    // first and is already set if the picture reads a clock while it is being constructed.
    AccountPicture _picture{AccountPicture::Timing{}, [this] { return _now; },
                            [this] { return steady(); }};
    std::map<std::string, std::uint64_t> _polls;
};

TEST(AccountPicture, RulesOfOneLeg) {
    // Sizes and bursts follow simple sums. From a start of 5, a rise to 8 is a burst of 3. If a
    // cut of 2 is lost and a later poll shows 6, the decrease of 2 comes off and 1 remains; had
    // the lost cut been 1, just 1 would come off and 2 remain. A reversal counts the whole new
    // side: long 1 to short 0.3 is a burst of 0.3, although the size fell. Where times matter, the
    // expected values are 3 s for a burst's window, 5 s for a cooldown and 60 s for an unconfirmed
    // cut.
    const Case cases[] = {
        {"the first poll is the starting point: what stands is no entry",
         join(startAt(longOf("5")),
              {expect("5", "", false), stream(longOf("7")), expect("7", "2", false)})},
        {"a stream update before the first poll primes nothing",
         join({stream(longOf("5")), expect("5", "")}, startAt(longOf("5")))},
        {"a poll sent before a stream update does not undo it",
         join(startAt(longOf("5")),
              {sent("p"), stream(longOf("7")), answered("p", longOf("5")), expect("7", "2")})},
        {"a poll sent after a stream update replaces it",
         join(startAt(longOf("5")),
              {stream(longOf("7")), sent("p"), answered("p", longOf("6")), expect("6", "2")})},
        {"a poll sent before a stream update that closed the leg does not bring it back",
         join(startAt(longOf("5")),
              {sent("p"), stream(std::nullopt), answered("p", longOf("5")), expect("", "")})},
        {"a cut answered, then a poll sent before it: the leg stays guarded",
         join(startAt(longOf("5")), {stream(longOf("8")), sent("p"), cut("3"),
                                     expect("8", "", true), answered("p", longOf("8")),
                                     expect("8", "", true), wait(10s), expect("8", "", true)})},
        {"a cut answered, then a stream update showing it: the leg may be cut again",
         join(startAt(longOf("5")), {stream(longOf("8")), cut("3"), wait(100ms),
                                     stream(longOf("5")), expect("5", "", false)})},
        {"a cut answered, then a poll sent after it showing more: the cooldown decides",
         join(startAt(longOf("5")),
              {stream(longOf("8")), cut("3"), wait(1s), sent("p"), answered("p", longOf("6")),
               expect("6", "", true), wait(4s), expect("6", "", false)})},
        {"a cut answered and no data after it: guarded for a minute at most",
         join(startAt(longOf("5")), {stream(longOf("8")), cut("3"), wait(59s),
                                     expect("8", "", true), wait(1s), expect("8", "", false)})},
        {"a lost answer, then a poll sent after it shows the cut: it comes off the burst",
         join(startAt(longOf("5")),
              {stream(longOf("8")), expect("8", "3"), cutUnknown("2"), expect("8", "3", true),
               sent("p"), answered("p", longOf("6")), expect("6", "1")})},
        {"a lost answer, then a poll sent after it shows the leg unchanged: the burst stays",
         join(startAt(longOf("5")), {stream(longOf("8")), cutUnknown("2"), sent("p"),
                                     answered("p", longOf("8")), expect("8", "3")})},
        {"a lost answer, then a poll sent before it says nothing; a stream decrease does",
         join(startAt(longOf("5")),
              {stream(longOf("8")), sent("p"), cutUnknown("2"), answered("p", longOf("8")),
               expect("8", "3"), stream(longOf("6")), expect("6", "1")})},
        {"a lost answer: the decrease taken off is never more than the cut",
         join(startAt(longOf("5")), {stream(longOf("8")), cutUnknown("1"), sent("p"),
                                     answered("p", longOf("6")), expect("6", "2")})},
        {"a reversal in one order: all that stands on the new side is the entry",
         join(startAt(longOf("1")), {stream(shortOf("1")), expect("1", "1")})},
        {"a reversal to less than stood before",
         join(startAt(longOf("1")), {stream(shortOf("0.3")), expect("0.3", "0.3")})},
        {"a reversal seen by a poll",
         join(startAt(longOf("1")), {sent("p"), answered("p", shortOf("2")), expect("2", "2")})},
        {"a held burst stays past its window until a cycle evaluates it after the hold",
         join(startAt(longOf("5")),
              {stream(longOf("7")), hold(5s), wait(4s), expect("7", "2"), evaluated(),
               expect("7", "2"), wait(1s), evaluated(), expect("7", "")})},
        {"a hold never revives a burst whose window ended",
         join(startAt(longOf("5")), {stream(longOf("7")), wait(4s), hold(5s), expect("7", "")})},
        {"new ceilings release holds and keep bursts inside their window",
         join(startAt(longOf("5")), {stream(longOf("7")), hold(10s), wait(1s), limitsChanged(false),
                                     expect("7", "2"), wait(3s), expect("7", "")})},
        {"protection switched off or on re-bases: no burst survives",
         join(startAt(longOf("5")),
              {stream(longOf("7")), hold(10s), wait(1s), limitsChanged(true), expect("7", "")})},
        {"a done cut held by its guard: a poll after it showing the cut wakes the held leg",
         join(startAt(longOf("5")), {stream(longOf("8")), cut("3"), hold(60s), wait(1s), sent("p"),
                                     answered("p", longOf("5")), expect("5", "", false)})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new picture for each case, so no poll number, guard or hold carries over from the one
        // before.
        Picture picture;
        for (std::size_t i = 0; i < c.steps.size(); ++i) {
            SCOPED_TRACE("step " + std::to_string(i));
            picture.run(c.steps[i]);
        }
    }
}

// The data calls may return a time at which the runtime should look again. This test pins when
// they do: ending a guard matters only to a leg whose burst was held because of it.
TEST(AccountPicture, AGuardEndedByFreshDataWakesOnlyAHeldLeg) {
    Timestamp now(std::chrono::seconds(1'750'000'000));
    const auto steady = [&] {
        return AccountPicture::SteadyTime(
            std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                now.time_since_epoch()));
    };
    AccountPicture picture(
        AccountPicture::Timing{}, [&] { return now; }, steady);
    Position p;
    p.symbol = "BTCUSDT";
    p.size = Decimal(5);
    p.markPrice = Decimal(30000);
    const std::uint64_t start = picture.fetchSent();
    picture.fetchedPositions({p}, start);
    picture.fetchEnded();
    p.size = Decimal(8);
    picture.streamPositions({p});
    picture.actionSent(kKey);
    // The cut of 3 starts from 8, so a size of 5 is the first that shows it in full.
    picture.cutDone(kKey, "BTCUSDT", 0, Decimal(3), Decimal(8));

    // Not held: nothing waits for the guard to end.
    p.size = Decimal(5);
    // The update to 5 ends the guard, yet no wake time comes back because `hold` was not called.
    EXPECT_FALSE(picture.streamPositions({p}));

    // Held: data showing the cut wakes it at once; data showing more, when its cooldown ends.
    p.size = Decimal(8);
    picture.streamPositions({p});
    picture.actionSent(kKey);
    picture.cutDone(kKey, "BTCUSDT", 0, Decimal(3), Decimal(8));
    // Held well beyond the cooldown, so a wake time earlier than 60 s can only come from the fresh
    // data.
    picture.hold(kKey, "BTCUSDT", 0, steady() + 60s);
    now += 1s;
    const std::uint64_t after = picture.fetchSent();
    p.size = Decimal(6);
    // 6 is still above the 5 that would show the whole cut, so the 5 s cooldown counts. It began 1
    // s ago, which leaves 4 s.
    EXPECT_EQ(picture.fetchedPositions({p}, after), steady() + 4s);
    picture.fetchEnded();
}

}  // namespace
}  // namespace kestrand
