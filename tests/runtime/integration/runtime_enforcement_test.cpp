// The enforcement cycle end to end: the simulator pushes fills and orders, the runtime's real
// client receives them, the real engine decides, the orders reach the simulator and the
// outcomes land in a real journal file.

#include <algorithm>
#include <chrono>
#include <variant>

#include <QObject>

#include "runtime/integration/runtime_sim_fixture.h"

namespace kestrand::test {
namespace {

using namespace std::chrono_literals;

// Scans in the engine's order and returns a copy of the first reduction, or nullopt when the list
// holds only other kinds of action or is empty. The test below uses it to find the run that
// decided the cut.
std::optional<ReducePositionAction> firstReduction(const std::vector<EnforcementAction>& actions) {
    for (const EnforcementAction& a : actions) {
        if (const auto* r = std::get_if<ReducePositionAction>(&a)) {
            return *r;
        }
    }
    return std::nullopt;
}

// The position ceiling of 100 000 stays far above the 0.15 BTC (4 500 USDT) held after the fill,
// so a cut here can only come from the entry ceiling of 1 000.
TEST_F(RuntimeOnSim, AFillOverTheEntryCeilingIsCutOnceByTheExcessRoundedUpToTheStep) {
    scheduler = &manual;
    setPosition("BTCUSDT", "0.1", "30000");
    connect(limits("100000", "1000"));
    ASSERT_TRUE(viewPosition("BTCUSDT"));
    // The 0.1 BTC found at connect is worth 3 000 USDT, more than the entry ceiling, yet must not
    // be cut: a position already open at the start does not count as an entry.
    ASSERT_TRUE(reduceOrders().isEmpty());

    // A market buy of 0.05 BTC at 30 000: an entry of 1 500 USDT against a ceiling of 1 000.
    ASSERT_FALSE(sim.simulateMarketFill(key, QStringLiteral("BTCUSDT"), QStringLiteral("Buy"),
                                        QStringLiteral("0.05"))
                     .isEmpty());
    // The push travels in real time while the manual clock stands still. The new size has to be in
    // the view before the clock moves, or the cycle could run on the old 0.1.
    ASSERT_TRUE(waitUntil([&] { return viewPosition("BTCUSDT")->size == dec("0.15"); }));
    advanceQuietly(350ms);
    journalWritten();
    ASSERT_FALSE(journalEvents(EnforcementKind::positionReduced).empty());

    // Exactly one reduce-only market sell of ceil(0.05 x 500 / 1500, 0.001) = 0.017.
    const auto reduces = reduceOrders();
    ASSERT_EQ(reduces.size(), 1);
    EXPECT_EQ(reduces[0].side, QStringLiteral("Sell"));
    EXPECT_EQ(reduces[0].orderType, QStringLiteral("Market"));
    // Rounding up matters: cutting 0.017 leaves 0.033 BTC of the entry, 990 USDT, while 0.016
    // would leave 0.034, or 1 020 USDT, still over the ceiling.
    EXPECT_EQ(dec(reduces[0].qty.toLatin1().constData()), dec("0.017"));
    EXPECT_TRUE(reduces[0].orderLinkId.startsWith(QStringLiteral("qv-")));
    EXPECT_EQ(simSize("BTCUSDT"), dec("0.133"));

    // The journal line carries the engine's own sentence for that reduction.
    std::optional<ReducePositionAction> decided;
    // Stops at the first recorded run that asked for a reduction. The increase the engine was
    // given in that run must be the 0.05 just bought, not the whole 0.15 position.
    for (const auto& run : engine.runs) {
        if ((decided = firstReduction(run.actions))) {
            ASSERT_EQ(run.increases.count("BTCUSDT#0"), 1u);
            EXPECT_EQ(run.increases.at("BTCUSDT#0").qty, dec("0.05"));
            break;
        }
    }
    ASSERT_TRUE(decided);
    const auto reduced = journalEvents(EnforcementKind::positionReduced);
    ASSERT_EQ(reduced.size(), 1u);
    // A reduction that succeeds is journalled with the engine's text unchanged; the tests for
    // refused and unknown outcomes below expect a suffix after it.
    EXPECT_EQ(reduced[0].message, QString::fromStdString(decided->message));
    EXPECT_TRUE(reduced[0].message.startsWith(QStringLiteral("Вход по BTCUSDT")));
    EXPECT_EQ(reduced[0].accountId, id);
    EXPECT_EQ(reduced[0].symbol, QStringLiteral("BTCUSDT"));
    EXPECT_TRUE(reduced[0].success);
    ASSERT_FALSE(view().events.isEmpty());
    EXPECT_EQ(view().events[0].kind, EnforcementKind::positionReduced);

    // Through the next polls and past the entry window: no second cut, and the tracker no
    // longer holds the burst as a breach (the cut came off it).
    const size_t runsAfterCut = engine.runs.size();
    advanceQuietly(4s);
    EXPECT_EQ(reduceRequests(), 1);
    // Without at least one new run the loop below would check nothing and still pass.
    ASSERT_GT(engine.runs.size(), runsAfterCut);
    for (size_t i = runsAfterCut; i < engine.runs.size(); ++i) {
        EXPECT_TRUE(engine.runs[i].actions.empty()) << "run " << i;
        // The increase may already have left the window, so a missing entry is accepted. If it is
        // still there, it must be net of the cut: 0.05 - 0.017 = 0.033.
        if (const auto it = engine.runs[i].increases.find("BTCUSDT#0");
            it != engine.runs[i].increases.end()) {
            EXPECT_EQ(it->second.qty, dec("0.033"));
        }
    }
    EXPECT_EQ(viewPosition("BTCUSDT")->size, dec("0.133"));
}

// Each leg is measured alone against 10 000 USDT. For 0.5 BTC at 30 000 the value is 15 000, so
// the cut is 0.5 x 5 000 / 15 000 = 0.1667, rounded up to 0.167. For 0.4 BTC it is 0.4 x 2 000 /
// 12 000 = 0.0667, rounded up to 0.067.
TEST_F(RuntimeOnSim, APositionOverTheCeilingIsCutOnItsOwnLegAgainstItsOwnSide) {
    struct Leg {
        const char* side;  // the exchange's side of the position
        int positionIdx;
        const char* size;
        const char* cut;  // ceil(size x (value - 10 000) / value, 0.001)
    };
    struct Case {
        const char* name;
        bool hedge;
        std::vector<Leg> legs;
    };
    const std::vector<Case> cases{
        {"long/0", false, {{"Buy", 0, "0.5", "0.167"}}},
        {"short/0", false, {{"Sell", 0, "0.5", "0.167"}}},
        {"long/1", true, {{"Buy", 1, "0.5", "0.167"}}},
        {"short/2", true, {{"Sell", 2, "0.5", "0.167"}}},
        {"long/1 and short/2 together",
         true,
         {{"Buy", 1, "0.5", "0.167"}, {"Sell", 2, "0.4", "0.067"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The previous case's runtime is shut down before the simulator is reset, so it cannot act
        // on the state seeded for the next case.
        if (runtime) {
            runAsync(runtime->dispose());
            runtime.reset();
        }
        sim.reset();
        // The position mode has to be seeded before the legs: the hedge cases use indexes 1 and 2,
        // the one-way cases index 0.
        seedExchange(c.hedge);
        for (const Leg& leg : c.legs) {
            setPosition("BTCUSDT", leg.size, "30000", leg.side, leg.positionIdx);
        }
        // The journal keeps its lines from case to case, so the wait below counts from this
        // baseline rather than from zero.
        const size_t journalled = journalEvents(EnforcementKind::positionReduced).size();
        connect(limits("10000", nullptr));
        ASSERT_TRUE(waitUntil(
            [&] {
                return journalEvents(EnforcementKind::positionReduced).size() ==
                       journalled + c.legs.size();
            },
            10s));

        const auto reduces = reduceOrders();
        ASSERT_EQ(reduces.size(), static_cast<qsizetype>(c.legs.size()));
        for (const Leg& leg : c.legs) {
            SCOPED_TRACE(leg.positionIdx);
            // Looked up by position index because the two legs of a hedge may be cut in either
            // order.
            const auto sent = std::find_if(
                reduces.begin(), reduces.end(),
                [&](const sim::SimOrder& o) { return o.positionIdx == leg.positionIdx; });
            ASSERT_NE(sent, reduces.end());
            EXPECT_EQ(sent->side, QString::fromLatin1(leg.side) == QStringLiteral("Buy")
                                      ? QStringLiteral("Sell")
                                      : QStringLiteral("Buy"));
            EXPECT_EQ(dec(sent->qty.toLatin1().constData()), dec(leg.cut));
            EXPECT_EQ(sent->orderStatus, QStringLiteral("Filled"));
            // Both leg sizes end at 0.333 BTC, 9 990 USDT, just inside the ceiling: 0.5 - 0.167
            // and 0.4 - 0.067.
            EXPECT_EQ(simSize("BTCUSDT", leg.positionIdx), dec(leg.size) - dec(leg.cut));
        }
        for (const auto& e : journalEvents(EnforcementKind::positionReduced)) {
            EXPECT_TRUE(e.message.startsWith(QStringLiteral("Позиция BTCUSDT ")))
                << e.message.toStdString();
        }
        EXPECT_TRUE(journalEvents(EnforcementKind::error).empty());
    }
}

TEST_F(RuntimeOnSim, AnOrderOverTheEntryCeilingIsShrunkOrCancelledBeforeItFills) {
    struct Case {
        EntryViolationPolicy policy;
        EnforcementKind kind;
    };
    // Each policy journals its own kind of event, so the wait below needs no baseline count even
    // though both cases write to the same journal.
    for (const Case& c : {Case{EntryViolationPolicy::shrink, EnforcementKind::orderShrunk},
                          Case{EntryViolationPolicy::cancel, EnforcementKind::orderCancelled}}) {
        SCOPED_TRACE(std::string(nameOf(c.policy)));
        if (runtime) {
            runAsync(runtime->dispose());
            runtime.reset();
        }
        connect(limits(nullptr, "1000", c.policy));
        // 0.1 BTC at 29 000: 2 900 USDT, resting below the mark.
        const QString orderId = placeLimit("BTCUSDT", "Buy", "0.1", "29000");
        ASSERT_TRUE(waitUntil(
            [&] {
                const auto events = journalEvents(c.kind);
                return !events.empty();
            },
            10s));
        // The simulator is not reset between the two cases, so the result is read by order id and
        // not from a list of orders.
        const auto order = sim.order(key, orderId);
        ASSERT_TRUE(order);
        if (c.policy == EntryViolationPolicy::shrink) {
            EXPECT_EQ(order->orderStatus, QStringLiteral("New"));
            const Decimal qty = dec(order->qty.toLatin1().constData());
            EXPECT_TRUE(qty.isPositive());
            // The ceiling allows 1 000 / 29 000 = 0.0344 BTC. With a 0.001 step, 0.034 (986 USDT)
            // passes, while 0.035 (1 015 USDT) would exceed even the small tolerance allowed here.
            EXPECT_LE(qty * dec("29000"), dec("1005")) << order->qty.toStdString();
        } else {
            EXPECT_EQ(order->orderStatus, QStringLiteral("Cancelled"));
        }
        EXPECT_TRUE(reduceOrders().isEmpty());
        sim.clearRequests();
    }
}

TEST_F(RuntimeOnSim, ACancelThatLosesTheRaceToAFillJournalsEntryFilledFirstAndPollsOnce) {
    scheduler = &manual;
    connect(limits(nullptr, "1000", EntryViolationPolicy::cancel));
    const QString orderId = placeLimit("BTCUSDT", "Buy", "0.1", "29000");
    ASSERT_TRUE(waitUntil([&] { return view().openOrders.size() == 1; }));

    // Every answer to the cancel is lost, and the order fills while the cancel is on its way.
    sim::RestFault lost;
    lost.kind = sim::RestFault::Kind::httpStatus;
    lost.httpStatus = 503;
    lost.path = QStringLiteral("/v5/order/cancel");
    lost.count = 3;
    sim.addRestFault(lost);
    // Latches on the first cancel request, so the order is filled once although the cancel may be
    // sent again after each 503.
    bool filled = false;
    QObject::connect(&sim, &sim::ExchangeSimulator::requestRecorded, &sim,
                     [&](const sim::RecordedRequest& r) {
                         if (!filled && r.path == QStringLiteral("/v5/order/cancel")) {
                             filled = true;
                             sim.fillOrder(key, orderId);
                         }
                     });
    // Counted after connecting and before the clock moves, so that the difference at the end is
    // only what the race itself caused.
    const int pollsBefore =
        static_cast<int>(sim.requests(QStringLiteral("/v5/position/list")).size());

    manual.advance(350ms);
    ASSERT_TRUE(
        waitUntil([&] { return !journalEvents(EnforcementKind::entryFilledFirst).empty(); }, 15s));
    ASSERT_TRUE(quiet());

    const auto raced = journalEvents(EnforcementKind::entryFilledFirst);
    ASSERT_EQ(raced.size(), 1u);
    // Losing the race is not a failure: the entry is journalled as a success, and no error line
    // may accompany it.
    EXPECT_TRUE(raced[0].success);
    EXPECT_TRUE(raced[0].message.endsWith(
        QStringLiteral(" — ордер уже исполнился, дальше работает лимит позиции")))
        << raced[0].message.toStdString();
    EXPECT_TRUE(journalEvents(EnforcementKind::error).empty());
    EXPECT_EQ(sim.order(key, orderId)->orderStatus, QStringLiteral("Filled"));
    // One forced poll, with the clock standing still (no regular poll could have run).
    EXPECT_EQ(static_cast<int>(sim.requests(QStringLiteral("/v5/position/list")).size()),
              pollsBefore + 1);
}

// "Completed or cancelled" for an order that in fact filled: the journal must not say it was
// cancelled while the position grew.
TEST_F(RuntimeOnSim, ACancelAnsweredCompletedForAFilledOrderJournalsEntryFilledFirst) {
    scheduler = &manual;
    connect(limits(nullptr, "1000", EntryViolationPolicy::cancel));
    const QString orderId = placeLimit("BTCUSDT", "Buy", "0.1", "29000");
    // The runtime must know the order as open before the stream goes silent; otherwise it would
    // have nothing to cancel.
    ASSERT_TRUE(waitUntil([&] { return view().openOrders.size() == 1; }));
    // The order fills unseen (the stream says nothing) before the cycle acts on it.
    sim.setStreamSilent(true);
    ASSERT_TRUE(sim.fillOrder(key, orderId));

    manual.advance(350ms);
    ASSERT_TRUE(
        waitUntil([&] { return !journalEvents(EnforcementKind::entryFilledFirst).empty(); }, 15s));
    ASSERT_TRUE(quiet());
    const auto cancels = sim.requests(QStringLiteral("/v5/order/cancel"));
    // The exchange did answer, so the cancel is not repeated, unlike one whose answer was lost.
    // The code alone does not tell a fill from a cancellation, hence the check that no
    // orderCancelled line was written.
    ASSERT_EQ(cancels.size(), 1);
    EXPECT_EQ(cancels[0].retCode, 110008);
    EXPECT_TRUE(journalEvents(EnforcementKind::orderCancelled).empty());
    EXPECT_EQ(journalEvents(EnforcementKind::entryFilledFirst).size(), 1u);
    EXPECT_EQ(sim.order(key, orderId)->orderStatus, QStringLiteral("Filled"));
}

TEST_F(RuntimeOnSim, AReductionWhoseAnswerAndCheckAreLostJournalsOutcomeUnknownAndPolls) {
    scheduler = &manual;
    setPosition("BTCUSDT", "0.1", "30000");
    connect(limits(nullptr, "1000"));
    sim.simulateMarketFill(key, QStringLiteral("BTCUSDT"), QStringLiteral("Buy"),
                           QStringLiteral("0.05"));
    ASSERT_TRUE(waitUntil(
        [&] { return viewPosition("BTCUSDT") && viewPosition("BTCUSDT")->size == dec("0.15"); }));

    // Added only once the fill is in the view, so the reads made while connecting do not use up
    // the three faults on the position list. The create and its confirmation then both fail on all
    // three attempts.
    for (const char* path : {"/v5/order/create", "/v5/position/list"}) {
        sim::RestFault f;
        f.kind = sim::RestFault::Kind::httpStatus;
        f.httpStatus = 502;
        f.path = QString::fromLatin1(path);
        f.count = 3;
        sim.addRestFault(f);
    }
    const int listBefore =
        static_cast<int>(sim.requests(QStringLiteral("/v5/position/list")).size());
    manual.advance(350ms);
    ASSERT_TRUE(
        waitUntil([&] { return !journalEvents(EnforcementKind::outcomeUnknown).empty(); }, 15s));
    ASSERT_TRUE(quiet());

    const auto unknown = journalEvents(EnforcementKind::outcomeUnknown);
    ASSERT_EQ(unknown.size(), 1u);
    // An unknown outcome is not recorded as a failure, since the order might have been executed.
    EXPECT_TRUE(unknown[0].success);
    const QString marker = QStringLiteral(" — связь потеряна, результат неизвестен, проверяю: ");
    ASSERT_TRUE(unknown[0].message.contains(marker)) << unknown[0].message.toStdString();
    EXPECT_TRUE(unknown[0].message.startsWith(QStringLiteral("Вход по BTCUSDT")));
    // section(marker, 1) is the text after the marker, which must not be blank.
    EXPECT_FALSE(unknown[0].message.section(marker, 1).trimmed().isEmpty())
        << "the client's reason follows";
    EXPECT_TRUE(reduceOrders().isEmpty()) << "the order never reached the book";
    // Three lost confirmation reads, then the forced poll.
    EXPECT_EQ(static_cast<int>(sim.requests(QStringLiteral("/v5/position/list")).size()),
              listBefore + 4);
    EXPECT_FALSE(view().lastError && view().lastError->contains(marker));
}

TEST_F(RuntimeOnSim, ARefusedActionJournalsAnErrorWithTheExchangesReason) {
    connect(limits(nullptr, "1000", EntryViolationPolicy::cancel));
    sim::RestFault refused;
    refused.kind = sim::RestFault::Kind::retCode;
    refused.retCode = 10001;
    refused.retMsg = QStringLiteral("params error: symbol invalid");
    refused.path = QStringLiteral("/v5/order/cancel");
    // Only the first cancel is refused, which lets the later attempt at the end of the test
    // succeed.
    refused.count = 1;
    sim.addRestFault(refused);
    const QString orderId = placeLimit("BTCUSDT", "Buy", "0.1", "29000");
    ASSERT_TRUE(waitUntil([&] { return !journalEvents(EnforcementKind::error).empty(); }, 10s));

    const auto errors = journalEvents(EnforcementKind::error);
    EXPECT_FALSE(errors[0].success);
    EXPECT_EQ(errors[0].symbol, QStringLiteral("BTCUSDT"));
    const QString marker = QStringLiteral(" — не удалось: ");
    ASSERT_TRUE(errors[0].message.contains(marker)) << errors[0].message.toStdString();
    EXPECT_TRUE(errors[0].message.section(marker, 1).contains(QStringLiteral("10001")));
    EXPECT_FALSE(view().lastError) << "a refused action is not the account's error";
    // The next attempt after the order cooldown goes through.
    ASSERT_TRUE(
        waitUntil([&] { return journalEvents(EnforcementKind::orderCancelled).size() == 1; }, 10s));
    EXPECT_EQ(sim.order(key, orderId)->orderStatus, QStringLiteral("Cancelled"));
}

TEST_F(RuntimeOnSim, TheSameReductionFourSecondsLaterIsSkippedAndFiveSecondsLaterSent) {
    // Over the position ceiling, and the exchange refuses every reduction: the engine asks
    // for the same cut in every cycle, and only the cooldown decides what is sent.
    scheduler = &manual;
    setPosition("BTCUSDT", "0.5", "30000");  // 15 000 USDT against 10 000
    sim::RestFault refuse;
    refuse.kind = sim::RestFault::Kind::retCode;
    refuse.retCode = 110017;
    refuse.path = QStringLiteral("/v5/order/create");
    // Far more refusals than the test can use up, so the position stays over its ceiling and the
    // same cut remains due throughout.
    refuse.count = 100;
    sim.addRestFault(refuse);
    connect(limits("10000", nullptr));
    ASSERT_TRUE(waitUntil([&] { return reduceRequests() == 1; }));

    advanceQuietly(4s);  // includes the poll at 3 s
    // Applying unchanged limits prompts a cycle at a chosen moment without moving the clock. At 4
    // s it must send nothing; the same call at 5 s must send the second attempt.
    runtime->applyLimits(limits("10000", nullptr));
    ASSERT_TRUE(quiet());
    EXPECT_EQ(reduceRequests(), 1);
    advanceQuietly(1s);  // 5 s after the first attempt
    runtime->applyLimits(limits("10000", nullptr));
    ASSERT_TRUE(waitUntil([&] { return reduceRequests() == 2; }));
    // Lets everything in progress finish before counting again, so that a third request sent right
    // after the second would be noticed.
    ASSERT_TRUE(quiet());
    EXPECT_EQ(reduceRequests(), 2);
    const auto errors = journalEvents(EnforcementKind::error);
    EXPECT_EQ(errors.size(), 2u) << "one journal line per attempt, none for the skip";
}

}  // namespace
}  // namespace kestrand::test
