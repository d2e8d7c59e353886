// What a reduction teaches the client: the size it leaves, what an old stream item may no
// longer undo, and which refusals prove that nothing was executed.

#include "client_fixture.h"

namespace kestrand::test {
namespace {

using Kind = sim::RestFault::Kind;
using Json = nlohmann::ordered_json;

// Runs the client against a simulated exchange and compares what a reduction reports, what size
// the client then holds and what size the simulator holds. A test sets a leg, connects and usually
// silences the stream, so that the client can learn of its cut only from its own requests. Old
// news is then fed in, as a delayed snapshot or a hand-made frame, or faults are put on the order
// path. Order ids read back from the recorded requests show whether a repeated cut was the same
// order or a new one.
const QString kCreate = QStringLiteral("/v5/order/create");
const QString kPositions = QStringLiteral("/v5/position/list");
const QString kBtc = QStringLiteral("BTCUSDT");

// Size, time, sequence and symbol vary; the rest describes a Buy leg at positionIdx 0, the leg
// these tests set up and cut. A BTCUSDT frame therefore competes with the held size, and its age
// has to decide.
QString positionFrame(const char* size, std::int64_t updatedTime, std::int64_t seq,
                      const char* symbol = "BTCUSDT") {
    Json item = Json::object();
    item["category"] = "linear";
    item["symbol"] = symbol;
    item["side"] = "Buy";
    item["size"] = size;
    item["positionIdx"] = 0;
    item["avgPrice"] = "30000";
    item["markPrice"] = "30000";
    item["positionValue"] = "0";
    item["leverage"] = "10";
    item["unrealisedPnl"] = "0";
    item["updatedTime"] = std::to_string(updatedTime);
    item["seq"] = seq;
    Json message = Json::object();
    message["id"] = "test";
    message["topic"] = "position.linear";
    message["creationTime"] = updatedTime;
    message["data"] = Json::array({item});
    return QString::fromStdString(message.dump());
}

class ClientCut : public ClientFixture {
protected:
    // One entry per recorded copy in request order, re-sends included, so front() and back() are
    // the first and the latest order sent. A body without an id gives an empty string instead of
    // dropping the entry.
    QStringList linkIdsSent() const {
        QStringList ids;
        for (const sim::RecordedRequest& r : sim.requests(kCreate)) {
            ids << QString::fromStdString(bodyOf(r).value("orderLinkId", std::string()));
        }
        return ids;
    }
    // Sends a stream frame and waits until the client has taken it: a frame about another
    // leg sent after it has arrived.
    void sendAndSettle(const QString& frame) {
        sim.sendStreamText(frame);
        // A rejected frame changes nothing that could be waited for, so a marker frame follows it.
        // The counter gives each marker a new size (1, 2, 3), which an earlier marker cannot
        // satisfy, and its time an hour ahead keeps it from being stale itself. Tests that
        // silenced the stream turn it back on before calling this.
        const std::string size = std::to_string(++_marker);
        sim.sendStreamText(positionFrame(size.c_str(), sim.nowMs() + 3'600'000, 0, "ETHUSDT"));
        ASSERT_TRUE(waitUntil([&] {
            const auto eth = heldPosition("ETHUSDT");
            return eth && eth->size == dec(size.c_str());
        }));
    }
    // The exchange's side of the comparison. A missing position reads as "0", and the result is
    // compared as text, not as a decimal.
    QString simSize() const {
        const auto p = sim.position(key, kBtc, 0);
        return p ? p->size : QStringLiteral("0");
    }

private:
    int _marker = 0;
};

TEST_F(ClientCut, ADoneReductionLeavesTheExpectedSizeThatAnOlderSnapshotCannotUndo) {
    setPosition(kBtc, QStringLiteral("Buy"), QStringLiteral("5"));
    connectAndSettle();
    sim.setStreamSilent(true);
    // Connecting broadcasts too; without this the check for a published size could pass on an old
    // entry.
    seen.clear();
    EXPECT_EQ(runAsync(client->reducePosition(0, dec("2"), QStringLiteral("Buy"), kBtc)),
              ActionOutcome::done);
    // No stream and no poll: the client learnt the new size from its own answer.
    ASSERT_FALSE(seen.positions.empty()) << "the new size is published";
    ASSERT_TRUE(heldPosition("BTCUSDT"));
    EXPECT_EQ(heldPosition("BTCUSDT")->size, dec("3"));

    // A snapshot the exchange took before the next cut, answered after it, does not bring the
    // size from before the cut back.
    sim::RestFault late;
    late.kind = Kind::delay;
    late.path = kPositions;
    late.delayMs = 500;
    sim.addRestFault(late);
    // A QCoro task starts when it is called, so the request is under way before anything awaits
    // it. The wait below makes sure the exchange has it before the cut is sent: the snapshot says
    // 3, the cut leaves 2, and the late 3 must be ignored.
    QCoro::Task<Fetched<Position>> snapshot = client->fetchPositions();
    ASSERT_TRUE(waitUntil([&] { return sim.requests(kPositions).size() == 1; }));
    EXPECT_EQ(runAsync(client->reducePosition(0, dec("1"), QStringLiteral("Buy"), kBtc)),
              ActionOutcome::done);
    ASSERT_EQ(heldPosition("BTCUSDT")->size, dec("2"));
    ASSERT_TRUE(runAsync(std::move(snapshot)));
    EXPECT_EQ(heldPosition("BTCUSDT")->size, dec("2"));

    // A cut that closes the leg removes it.
    EXPECT_EQ(runAsync(client->reducePosition(0, dec("2"), QStringLiteral("Buy"), kBtc)),
              ActionOutcome::done);
    EXPECT_FALSE(heldPosition("BTCUSDT"));
    EXPECT_EQ(simSize(), QStringLiteral("0"));
}

TEST_F(ClientCut, AStreamItemOlderThanWhatTheClientHoldsNeverOverwritesIt) {
    setPosition(kBtc, QStringLiteral("Buy"), QStringLiteral("10"));
    connectAndSettle();
    const auto held = sim.position(key, kBtc, 0);
    ASSERT_TRUE(held);
    // The snapshot holds size 10 as of now; an item from before it says 40.
    const std::int64_t now = sim.nowMs();
    ASSERT_TRUE(runAsync(client->fetchPositions())->fresh);
    ASSERT_EQ(heldPosition("BTCUSDT")->size, dec("10"));

    struct Case {
        const char* name;
        const char* size;
        std::int64_t updatedTime;
        std::int64_t seq;
        const char* expected;
    };
    // The cases build on each other, so their order matters: 10 stays, 12 replaces it, 12 stays,
    // 11 replaces it. The third repeats the second's time, so a later time cannot be what admits
    // it. The last shows that a rejected item does not block newer ones.
    const Case cases[] = {
        {"older by its time", "40", now - 60'000, 0, "10"},
        {"newer by its time", "12", now + 1'000, 0, "12"},
        {"older by its sequence, same time", "40", now + 1'000, 1, "12"},
        {"newer still", "11", now + 2'000, 0, "11"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sendAndSettle(positionFrame(c.size, c.updatedTime, c.seq));
        EXPECT_EQ(heldPosition("BTCUSDT")->size, dec(c.expected));
    }
}

TEST_F(ClientCut, AStreamItemFromBeforeADoneCutDoesNotBringThePreCutSizeBack) {
    setPosition(kBtc, QStringLiteral("Buy"), QStringLiteral("5"));
    connectAndSettle();
    const std::int64_t before = sim.nowMs() - 1'000;
    sim.setStreamSilent(true);
    EXPECT_EQ(runAsync(client->reducePosition(0, dec("2"), QStringLiteral("Buy"), kBtc)),
              ActionOutcome::done);
    ASSERT_EQ(heldPosition("BTCUSDT")->size, dec("3"));
    sim.setStreamSilent(false);
    // The frame carries the true size from before the cut, so nothing but its time gives it away.
    sendAndSettle(positionFrame("5", before, 0));
    EXPECT_EQ(heldPosition("BTCUSDT")->size, dec("3"));
}

TEST_F(ClientCut, AStreamItemFromBeforeACutConfirmedByThePositionDoesNotUndoIt) {
    struct Case {
        const char* name;
        const char* cut;
        // Empty means the leg must be absent. With no held leg left to compare with, the old item
        // must still not bring it back.
        std::optional<const char*> after;
    };
    const Case cases[] = {
        {"the cut leaves part of the leg", "2", "3"},
        {"the cut closes the leg", "5", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        freshStart();
        setPosition(kBtc, QStringLiteral("Buy"), QStringLiteral("5"));
        const std::int64_t setAt = sim.nowMs();
        connectAndSettle();
        // An item newer than what the client holds, but from before the cut.
        ASSERT_TRUE(waitUntil([&] { return sim.nowMs() > setAt + 1; }));
        // The two waits keep three moments apart: with the position set at 100 ms, this is at
        // least 102 and the cut at least 104. Equal milliseconds would leave the order of item and
        // cut undecided.
        const std::int64_t beforeCut = sim.nowMs();
        ASSERT_TRUE(waitUntil([&] { return sim.nowMs() > beforeCut + 1; }));
        sim.setStreamSilent(true);
        // Executed, and no copy answered: the position list confirms it.
        addFault(Kind::closeConnection, kCreate, 1000, true);
        EXPECT_EQ(runAsync(client->reducePosition(0, dec(c.cut), QStringLiteral("Buy"), kBtc)),
                  ActionOutcome::done);
        sim.clearFaults();
        const auto confirmed = heldPosition("BTCUSDT");
        ASSERT_EQ(confirmed.has_value(), c.after.has_value());
        sim.setStreamSilent(false);
        sendAndSettle(positionFrame("5", beforeCut, 0));
        const auto held = heldPosition("BTCUSDT");
        EXPECT_EQ(held.has_value(), c.after.has_value());
        // The presence check above does not stop the test when it fails, so both sides are tested
        // before they are read.
        if (held && c.after) {
            EXPECT_EQ(held->size, dec(*c.after));
        }
    }
}

TEST_F(ClientCut, AReduceAttemptIsReusedForItsLegWhateverTheQuantity) {
    setPosition(kBtc, QStringLiteral("Buy"), QStringLiteral("5"));
    connectAndSettle();
    sim.setStreamSilent(true);
    // Lost before the exchange saw it, every copy: the attempt stays pending.
    addFault(Kind::closeConnection, kCreate, 1000, false);
    EXPECT_NE(runAsync(client->reducePosition(0, dec("2"), QStringLiteral("Buy"), kBtc)),
              ActionOutcome::done);
    sim.clearFaults();
    const QString first = linkIdsSent().front();
    // The leg is looked at again and the excess is now smaller: the same order goes out.
    EXPECT_EQ(runAsync(client->reducePosition(0, dec("1.5"), QStringLiteral("Buy"), kBtc)),
              ActionOutcome::done);
    // The shared id lets the exchange refuse the repeat as a duplicate had the first order arrived
    // after all. The 3.5 left shows that the new quantity was sent: 5 - 1.5, where the old one
    // would leave 3.
    EXPECT_EQ(linkIdsSent().back(), first);
    EXPECT_EQ(simSize(), QStringLiteral("3.5"));
}

TEST_F(ClientCut, RefusalsThatDoNotProveARejectionLeaveTheAttemptPending) {
    struct Case {
        const char* name;
        int retCode;
        // True when the refusal proves that nothing was executed, so the next cut gets a new id;
        // otherwise the id must be kept.
        bool settles;
    };
    const Case cases[] = {
        {"server error", 10016, false},
        {"timeout of the back end", 170007, false},
        {"system busy", 10429, false},
        {"reduce-only refused", 110017, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        freshStart();
        setPosition(kBtc, QStringLiteral("Buy"), QStringLiteral("5"));
        connectAndSettle();
        sim.setStreamSilent(true);
        sim::RestFault f;
        f.kind = Kind::retCode;
        f.retCode = c.retCode;
        f.path = kCreate;
        // Enough for the transport's three attempts; with fewer, a re-send would get through and
        // the first call would be done.
        f.count = 3;
        sim.addRestFault(f);
        EXPECT_NE(runAsync(client->reducePosition(0, dec("1"), QStringLiteral("Buy"), kBtc)),
                  ActionOutcome::done);
        sim.clearFaults();
        const QString first = linkIdsSent().front();
        EXPECT_EQ(runAsync(client->reducePosition(0, dec("1"), QStringLiteral("Buy"), kBtc)),
                  ActionOutcome::done);
        // For 10016 the ids must match, for 110017 they must differ. Either way the size ends at
        // 4, one cut of 1 from 5.
        EXPECT_EQ(linkIdsSent().back() == first, !c.settles);
        EXPECT_EQ(simSize(), QStringLiteral("4"));
    }
}

TEST_F(ClientCut, AnExecutedCutWhoseAnswerWasLostAndResendsRefusedIsDone) {
    struct Case {
        const char* name;
        int httpStatus;  // 0: retCode 10006
    };
    const Case cases[] = {{"HTTP 429", 429}, {"retCode 10006", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        freshStart();
        setPosition(kBtc, QStringLiteral("Buy"), QStringLiteral("5"));
        connectAndSettle();
        sim.setStreamSilent(true);
        // Executed, the connection closed unanswered: Qt re-sends it by itself, and that
        // copy and the transport's own re-sends are refused.
        addFault(Kind::closeConnection, kCreate, 1, true);
        sim::RestFault f;
        f.path = kCreate;
        // The first attempt makes two copies, one executed and Qt's own refused; the transport's
        // two further attempts use up the other refusals. A copy that got past them would be
        // answered as a duplicate and the test would no longer cover a refusal as the last answer.
        f.count = 3;
        if (c.httpStatus != 0) {
            f.kind = Kind::httpStatus;
            f.httpStatus = c.httpStatus;
        } else {
            f.kind = Kind::retCode;
            f.retCode = 10006;
        }
        sim.addRestFault(f);
        EXPECT_EQ(runAsync(client->reducePosition(0, dec("2"), QStringLiteral("Buy"), kBtc)),
                  ActionOutcome::done);
        // 5 - 2 taken once. The last refusal speaks only for its own copy, so the client must find
        // the executed one and hold 3 as well.
        EXPECT_EQ(simSize(), QStringLiteral("3"));
        EXPECT_EQ(heldPosition("BTCUSDT")->size, dec("3"));
    }
}

}  // namespace
}  // namespace kestrand::test
