/*
 * Replays scripted account events against PollCadence and checks the poll interval after each
 * step, then checks when equity is due. Small builders make Event values, a Case groups them into
 * a script, and one loop turns every event into a call on the cadence. A poll takes two events,
 * since the token returned by pollSent has to be handed back to pollAnswered, and what happens
 * between the two can change what the answer proves. Times are passed in or scripted, so nothing
 * here waits on a real clock.
 */
#include <chrono>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "runtime/poll_cadence.h"

namespace kestrand {
namespace {

using namespace std::chrono_literals;

// What happens to an account, and the poll interval expected right after it.
struct Event {
    enum Op { connect, streamUp, streamDown, action, send, answer } op;
    // send / answer: the poll's name; answer: whether its lists were fresh and agreed.
    std::string poll;
    bool fresh = true;
    bool agreed = true;
    std::chrono::milliseconds expect{0};
};

// For events other than polls: the empty name and the two flags are filler, which the replay loop
// reads only for send and answer.
Event on(Event::Op op, std::chrono::milliseconds expect) {
    return Event{op, "", true, true, expect};
}
Event sent(const char* poll, std::chrono::milliseconds expect) {
    return Event{Event::send, poll, true, true, expect};
}
// The flags come in the opposite order to Event's fields: agreed first here, fresh first there. So
// answered("p3", fast, true, false) means lists that agreed but were not fresh.
Event answered(const char* poll, std::chrono::milliseconds expect, bool agreed = true,
               bool fresh = true) {
    return Event{Event::answer, poll, fresh, agreed, expect};
}

// One poll sent and answered with lists that agree: the interval after each.
std::vector<Event> agreeingPoll(const char* poll, std::chrono::milliseconds afterSend,
                                std::chrono::milliseconds afterAnswer) {
    return {sent(poll, afterSend), answered(poll, afterAnswer)};
}

struct Case {
    const char* title;
    // The grouping only lets agreeingPoll's pair sit beside single events; the loop runs the
    // groups straight through as one sequence.
    std::vector<std::vector<Event>> events;
};

TEST(PollCadence, SlowOnlyWhileTheStreamIsHealthyAndAgrees) {
    const auto fast = 3000ms;
    const auto slow = 10000ms;
    // Each duration is the interval expected right after its event. In the enforcement case,
    // "before" goes out at 10000 ms, the action drops the interval to 3000 ms, and the answer to
    // "before" leaves it there because that poll was sent too early to confirm the action. Only
    // the answer to "after" restores 10000 ms. One poll is enough there, as it is after a
    // disagreement, while a stream that has just come up needs two.
    const std::vector<Case> cases = {
        {"a new connection polls fast until its stream is up, then for two more polls",
         {{on(Event::connect, fast)},
          agreeingPoll("p1", fast, fast),
          {on(Event::streamUp, fast)},
          agreeingPoll("p2", fast, fast),
          agreeingPoll("p3", fast, slow),
          agreeingPoll("p4", slow, slow)}},
        {"a stream that goes down brings the fast polls back at once, and after it returns",
         {{on(Event::connect, fast), on(Event::streamUp, fast)},
          agreeingPoll("p1", fast, fast),
          agreeingPoll("p2", fast, slow),
          {on(Event::streamDown, fast)},
          agreeingPoll("p3", fast, fast),
          agreeingPoll("p4", fast, fast),
          {on(Event::streamUp, fast)},
          agreeingPoll("p5", fast, fast),
          agreeingPoll("p6", fast, slow)}},
        {"an enforcement action keeps the polls fast until a poll sent after it answers",
         {{on(Event::connect, fast), on(Event::streamUp, fast)},
          agreeingPoll("p1", fast, fast),
          agreeingPoll("p2", fast, slow),
          {sent("before", slow), on(Event::action, fast), answered("before", fast),
           sent("after", fast), answered("after", slow)}}},
        {"a second action while its confirmation is on the way needs a poll of its own",
         {{on(Event::connect, fast), on(Event::streamUp, fast)},
          agreeingPoll("p1", fast, fast),
          agreeingPoll("p2", fast, slow),
          {on(Event::action, fast), sent("p3", fast), on(Event::action, fast), answered("p3", fast),
           sent("p4", fast), answered("p4", slow)}}},
        {"last-known lists after a failed request confirm nothing",
         {{on(Event::connect, fast), on(Event::streamUp, fast)},
          agreeingPoll("p1", fast, fast),
          agreeingPoll("p2", fast, slow),
          {on(Event::action, fast), sent("p3", fast), answered("p3", fast, true, false),
           sent("p4", fast), answered("p4", slow)}}},
        {"a poll that finds what the stream did not deliver makes the next one fast",
         {{on(Event::connect, fast), on(Event::streamUp, fast)},
          agreeingPoll("p1", fast, fast),
          agreeingPoll("p2", fast, slow),
          {sent("p3", slow), answered("p3", fast, /*agreed=*/false)},
          agreeingPoll("p4", fast, slow)}},
        {"a reconnect forgets a pending confirmation but polls fast until the stream is up",
         {{on(Event::connect, fast), on(Event::streamUp, fast), on(Event::action, fast),
           on(Event::connect, fast), on(Event::streamUp, fast)},
          agreeingPoll("p1", fast, fast),
          agreeingPoll("p2", fast, slow)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        // A new cadence per case, so no state leaks between scripts. The last argument, 2, is the
        // number of agreeing polls wanted once the stream is up: p2 and p3 in the first case,
        // where p1 does not count because it was answered before that.
        PollCadence cadence(fast, slow, 30000ms, 2);
        // Tokens are kept by poll name so that an answer can come after other events. A script
        // that answers a poll it never sent makes at() throw.
        std::map<std::string, std::uint64_t> tokens;
        int step = 0;
        for (const auto& group : c.events) {
            for (const Event& e : group) {
                switch (e.op) {
                    case Event::connect:
                        cadence.reset();
                        break;
                    case Event::streamUp:
                        cadence.setStreamHealthy(true);
                        break;
                    case Event::streamDown:
                        cadence.setStreamHealthy(false);
                        break;
                    case Event::action:
                        cadence.noteEnforcement();
                        break;
                    case Event::send:
                        tokens[e.poll] = cadence.pollSent();
                        break;
                    case Event::answer:
                        cadence.pollAnswered(tokens.at(e.poll), e.fresh, e.agreed);
                        break;
                }
                // The step number counts from zero across all groups of the case, and the trace
                // adds the title, which together locate the failing event.
                EXPECT_EQ(cadence.interval().count(), e.expect.count()) << "step " << step;
                ++step;
            }
        }
    }
}

TEST(PollCadence, NeverSlowerThanTheFastIntervalWhenConfiguredBelowIt) {
    // With zero confirming polls required, a healthy stream alone ends the fast phase. That
    // isFast() is false shows the slow interval applies, so the 3000 ms comes from raising the
    // configured 1000 ms to the fast interval.
    PollCadence cadence(3000ms, 1000ms, 30000ms, 0);
    cadence.setStreamHealthy(true);
    EXPECT_FALSE(cadence.isFast());
    EXPECT_EQ(cadence.interval(), 3000ms);
}

TEST(PollCadence, EquityWithTheFirstPollThenEveryThirtySeconds) {
    using Clock = PollCadence::Clock;
    const Clock::time_point t0{std::chrono::seconds(1000)};
    PollCadence cadence(3000ms, 10000ms, 30000ms, 2);
    struct Probe {
        std::chrono::milliseconds at;
        bool due;
        bool fetch;  // the poll at this time fetched it successfully
    };
    // The fetch at 30000 fails, so the time of the last success stays at 0 and equity is still due
    // at 33000. The success there restarts the wait: 43000 is only 10000 later, and 63000 is
    // exactly 30000 later and due again.
    for (const Probe& p :
         {Probe{0ms, true, true}, Probe{3000ms, false, false}, Probe{29999ms, false, false},
          Probe{30000ms, true, false}, Probe{33000ms, true, true}, Probe{43000ms, false, false},
          Probe{63000ms, true, true}}) {
        EXPECT_EQ(cadence.equityDue(t0 + p.at), p.due) << p.at.count();
        if (p.fetch) {
            cadence.equityFetched(t0 + p.at);
        }
    }
    // The last fetch was at 63000, so at 64000 equity would not be due without the reset.
    cadence.reset();
    EXPECT_TRUE(cadence.equityDue(t0 + 64000ms)) << "a new connection fetches it at once";
}

}  // namespace
}  // namespace kestrand
