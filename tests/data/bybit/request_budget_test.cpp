/*
 * Replays scripted timelines against the request budget and the per-endpoint limits, passing times
 * in as plain numbers so that no real clock is involved. Budget cases are lists of steps: queued
 * names become tickets, and the tickets granted or dropped are turned back into names for
 * comparison. The rules object carries its state from step to step, so the order of steps matters,
 * while each case starts with a new one. Endpoint cases feed in answer headers and then ask how
 * long the next request has to wait.
 */
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "data/bybit/request_budget_rules.h"

namespace kestrand {
namespace {

constexpr auto E = RequestPriority::enforcement;
constexpr auto U = RequestPriority::unhealthyPoll;
constexpr auto R = RequestPriority::routine;

// One step of a budget's life: queue a named request, let what may leave go (and compare
// with `expect`), cancel one, or ban the IP.
struct Step {
    enum Op { queue, grant, cancel, ban } op;
    // Milliseconds on the case's own timeline. A cancel step leaves it at 0, and the loop does not
    // read it there.
    std::int64_t at = 0;
    RequestPriority priority = R;
    std::vector<std::string> names;    // queue: the requests; cancel: the one to drop
    std::vector<std::string> expect;   // grant, ban: the requests let go, in order
    std::optional<std::int64_t> next;  // grant: when the next waiting one may leave
};

Step queue(std::int64_t at, RequestPriority p, std::vector<std::string> names) {
    return Step{Step::queue, at, p, std::move(names), {}, {}};
}
Step grant(std::int64_t at, std::vector<std::string> expect,
           std::optional<std::int64_t> next = std::nullopt) {
    return Step{Step::grant, at, R, {}, std::move(expect), next};
}
Step cancelOf(std::string name) {
    return Step{Step::cancel, 0, R, {std::move(name)}, {}, {}};
}
// The dropped names go into the expect member, because a ban is compared the same way as a grant.
Step banAt(std::int64_t at, std::vector<std::string> dropped) {
    return Step{Step::ban, at, R, {}, std::move(dropped), {}};
}

// Counts from 1: names("r", 3) gives r1, r2, r3.
std::vector<std::string> names(const std::string& prefix, int count) {
    std::vector<std::string> out;
    for (int i = 1; i <= count; ++i) {
        out.push_back(prefix + std::to_string(i));
    }
    return out;
}

struct BudgetCase {
    const char* title;
    int limit;
    std::vector<Step> steps;
    std::int64_t marginMs = 0;
};

TEST(RequestBudgetRules, LetsRequestsGoByWindowShareAndPriority) {
    // With a limit of 10, routine requests may fill the window up to 8 sends, unhealthy polls up
    // to 9 and enforcement up to 10. The count is of all sends, not of one kind: after 8 routine
    // sends, u1 takes the ninth place and u2 waits. In the sliding case r1 leaves at 0, so only
    // seven more fit at 3000, and s8 goes at 5000. In the ageing case "old", queued at 1, has
    // waited 4999 ms at 5000 and loses to nine polls; at 5001 it ranks with them and leaves ahead
    // of "new" at 10000.
    const std::vector<BudgetCase> cases = {
        {"within the limit everything leaves at once in order",
         10,
         {queue(0, R, {"r1", "r2", "r3"}), grant(0, {"r1", "r2", "r3"})}},
        {"routine requests stop at their share; enforcement still has the rest",
         10,
         {queue(0, R, names("r", 9)), grant(0, names("r", 8), 5000), queue(10, E, {"e1"}),
          grant(10, {"e1"}, 5000)}},
        {"polls of unhealthy streams may use a tenth more than routine ones",
         10,
         {queue(0, R, names("r", 8)), grant(0, names("r", 8)), queue(1, U, {"u1", "u2"}),
          queue(1, R, {"r9"}), grant(1, {"u1"}, 5000)}},
        {"when the window frees, the most urgent waiter goes first",
         10,
         {queue(0, R, names("r", 5)), grant(0, names("r", 5)), queue(1000, E, names("e", 5)),
          grant(1000, names("e", 5)), queue(2000, R, {"late-r"}), queue(2001, U, {"late-u"}),
          queue(2002, E, {"late-e"}), grant(2002, {}, 5000),
          grant(5000, {"late-e", "late-u", "late-r"})}},
        {"a waiting request keeps its place: later ones of its kind wait behind it",
         10,
         {queue(0, R, names("r", 8)), grant(0, names("r", 8)), queue(1, R, {"a", "b"}),
          grant(4999, {}, 5000), grant(5000, {"a", "b"})}},
        {"the window slides: the next slot opens when the oldest send is 5 s old",
         10,
         {queue(0, R, {"r1"}), grant(0, {"r1"}), queue(3000, R, names("s", 8)),
          grant(3000, names("s", 7), 5000), grant(5000, {"s8"})}},
        {"a cancelled waiter is skipped",
         10,
         {queue(0, R, names("r", 8)), grant(0, names("r", 8)), queue(1, R, {"gone", "kept"}),
          cancelOf("gone"), grant(5000, {"kept"})}},
        {"a ban drops the waiters and stops everything, enforcement too, for 10 minutes",
         10,
         {queue(0, R, names("r", 9)), grant(0, names("r", 8), 5000), banAt(100, {"r9"}),
          queue(200, E, {"e1"}), grant(200, {}, 100 + 600000), grant(600099, {}, 600100),
          grant(600100, {"e1"})}},
        {"a routine request that waited a whole window goes with the unhealthy polls, in "
         "the order of waiting",
         10,
         {queue(0, R, names("r", 8)), grant(0, names("r", 8)), queue(1, R, {"old"}),
          grant(1, {}, 5000), queue(4999, U, names("u", 9)), grant(5000, names("u", 9), 5001),
          grant(5001, {}, 10000), queue(9999, U, {"new"}), grant(10000, {"old", "new"})}},
        {"a tiny budget still lets every kind through, one at a time",
         1,
         {queue(0, R, {"r1", "r2"}), grant(0, {"r1"}, 5000), grant(5000, {"r2"})}},
        {"with a margin a slot frees that much after the window",
         2,
         {queue(0, E, {"e1", "e2", "e3"}), grant(0, {"e1", "e2"}, 5500), grant(5499, {}, 5500),
          grant(5500, {"e3"})},
         500},
    };
    for (const BudgetCase& c : cases) {
        SCOPED_TRACE(c.title);
        // Only the limit and the margin are set. The window keeps its default, which is where the
        // 5000 ms in the expected times comes from.
        RequestBudgetConfig config;
        config.limit = c.limit;
        config.marginMs = c.marginMs;
        RequestBudgetRules rules(config);
        // One map turns granted tickets back into names, the other finds the ticket that a cancel
        // step names.
        std::map<std::uint64_t, std::string> byTicket;
        std::map<std::string, std::uint64_t> byName;
        const auto named = [&](const std::vector<std::uint64_t>& tickets) {
            std::vector<std::string> out;
            for (const std::uint64_t t : tickets) {
                // at() throws on a ticket that was not handed out in this case, so a made-up
                // ticket fails the test instead of showing as an empty name.
                out.push_back(byTicket.at(t));
            }
            return out;
        };
        for (const Step& step : c.steps) {
            switch (step.op) {
                case Step::queue:
                    for (const std::string& name : step.names) {
                        const std::uint64_t t = rules.enqueue(step.priority, step.at);
                        byTicket[t] = name;
                        byName[name] = t;
                    }
                    break;
                case Step::grant:
                    // The grant comes first because it removes the requests it lets go; the next
                    // time is then asked about those still waiting, and is empty when there are
                    // none.
                    EXPECT_EQ(named(rules.grant(step.at)), step.expect) << "at " << step.at;
                    EXPECT_EQ(rules.nextGrantAt(step.at), step.next) << "at " << step.at;
                    break;
                case Step::cancel:
                    EXPECT_TRUE(rules.cancel(byName.at(step.names.front())));
                    break;
                case Step::ban:
                    // The ban returns the tickets it threw out, so their owners can be told. With
                    // a ban at 100, 600099 is the last refused millisecond and 600100 the first
                    // allowed one.
                    EXPECT_EQ(named(rules.noteBan(step.at)), step.expect);
                    EXPECT_TRUE(rules.bannedUntil(step.at).has_value());
                    break;
            }
        }
    }
}

TEST(RequestBudgetRules, SharesFollowTheConfiguredLimit) {
    struct Share {
        int limit;
        int enforcement;
        int unhealthy;
        int routine;
    };
    // At 300 the lower shares are nine and eight tenths, 270 and 240. At 5 they are not cut,
    // although eight tenths would be 4, and a limit of 0 still gives each kind one place, so a
    // waiting request is not stuck for good.
    for (const Share& s : {Share{300, 300, 270, 240}, Share{600, 600, 540, 480},
                           Share{10, 10, 9, 8}, Share{5, 5, 5, 5}, Share{0, 1, 1, 1}}) {
        RequestBudgetConfig config;
        config.limit = s.limit;
        EXPECT_EQ(config.capacityFor(E), s.enforcement) << s.limit;
        EXPECT_EQ(config.capacityFor(U), s.unhealthy) << s.limit;
        EXPECT_EQ(config.capacityFor(R), s.routine) << s.limit;
    }
}

TEST(UidRateLimits, AnEndpointWithNothingLeftWaitsForItsReset) {
    struct Answer {
        const char* endpoint;
        const char* limit;
        const char* status;
        const char* reset;     // relative to the answer's time; "" for none, "x" for garbage
        bool refused = false;  // retCode 10006 instead of headers
    };
    struct Case {
        const char* title;
        std::vector<Answer> answers;  // all at time 10000
        const char* endpoint;
        std::int64_t askedAfterMs;
        std::int64_t expectWait;
    };
    // The header carries an absolute time: "400" becomes "10400". The declared return type is
    // needed, as the two branches would otherwise yield different types.
    const auto at = [](const char* relative) -> std::string {
        if (std::string(relative).empty() || std::string(relative) == "x") {
            return relative;
        }
        return std::to_string(10000 + std::stoll(relative));
    };
    // Waits are the reset minus the time of asking: 10400 asked at 10150 leaves 250. A reset of
    // 9995 is already past, so 1000 is used instead, and 3600000 is capped at 5000. After a
    // refusal the later of its own second and a known reset counts, which keeps the 1500.
    const std::vector<Case> cases = {
        {"requests left: no wait",
         {{"/v5/order/create", "10", "4", "0"}},
         "/v5/order/create",
         0,
         0},
        {"none left: until the reset",
         {{"/v5/order/create", "10", "0", "400"}},
         "/v5/order/create",
         0,
         400},
        {"none left, part of the wait over",
         {{"/v5/order/create", "10", "0", "400"}},
         "/v5/order/create",
         150,
         250},
        {"none left, reset passed",
         {{"/v5/order/create", "10", "0", "400"}},
         "/v5/order/create",
         400,
         0},
        {"none left and no reset in the future: the rolling second",
         {{"/v5/position/list", "50", "0", "-5"}},
         "/v5/position/list",
         0,
         1000},
        {"none left and no reset header",
         {{"/v5/position/list", "50", "0", ""}},
         "/v5/position/list",
         0,
         1000},
        {"a reset far away is not believed beyond 5 s",
         {{"/v5/position/list", "50", "0", "3600000"}},
         "/v5/position/list",
         0,
         5000},
        {"another endpoint of the account is not held back",
         {{"/v5/order/create", "10", "0", "400"}},
         "/v5/order/cancel",
         0,
         0},
        {"an unreadable status is ignored",
         {{"/v5/order/create", "10", "x", "400"}},
         "/v5/order/create",
         0,
         0},
        {"requests left again lift the wait",
         {{"/v5/order/create", "10", "0", "400"}, {"/v5/order/create", "10", "9", "0"}},
         "/v5/order/create",
         0,
         0},
        {"too many visits: a second's pause",
         {{"/v5/order/amend", "", "", "", true}},
         "/v5/order/amend",
         0,
         1000},
        {"too many visits keeps a later reset the headers gave",
         {{"/v5/order/amend", "10", "0", "1500"}, {"/v5/order/amend", "", "", "", true}},
         "/v5/order/amend",
         0,
         1500},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        UidRateLimits limits;
        for (const Answer& a : c.answers) {
            if (a.refused) {
                // A refusal brings no headers to read, so it is noted with the endpoint and time
                // alone.
                limits.noteRefused(a.endpoint, 10000);
            } else {
                limits.note(a.endpoint, a.limit, a.status, at(a.reset), 10000);
            }
        }
        EXPECT_EQ(limits.waitMs(c.endpoint, 10000 + c.askedAfterMs), c.expectWait);
    }
}

}  // namespace
}  // namespace kestrand
