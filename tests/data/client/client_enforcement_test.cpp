// Cancel, amend and reduce against the exchange simulator, with answers refused and lost:
// every outcome must be the truth about the exchange, and a position is never cut twice.

#include <QDateTime>
#include <QRegularExpression>

#include "client_fixture.h"
#include "data/client/reference_link_id.h"

namespace kestrand::test {
namespace {

using Kind = sim::RestFault::Kind;
using Json = nlohmann::ordered_json;

const QString kCancel = QStringLiteral("/v5/order/cancel");
const QString kAmend = QStringLiteral("/v5/order/amend");
const QString kCreate = QStringLiteral("/v5/order/create");
const QString kOrders = QStringLiteral("/v5/order/realtime");
const QString kHistory = QStringLiteral("/v5/order/history");
const QString kPositions = QStringLiteral("/v5/position/list");
const QString kBtc = QStringLiteral("BTCUSDT");
// Enough uses to lose every copy of a request: the transport's three attempts and the
// copies that Qt's HTTP layer re-sends by itself when a connection drops unanswered.
constexpr int kEveryCopy = 1000;

class ClientEnforcement : public ClientFixture {
protected:
    // After connecting, the stream stays silent: the client's lists change only through the
    // operation under test.
    void connectQuietly() {
        connectAndSettle();
        sim.setStreamSilent(true);
    }

    QStringList linkIdsSent() const {
        QStringList ids;
        for (const sim::RecordedRequest& r : sim.requests(kCreate)) {
            ids << QString::fromStdString(bodyOf(r).value("orderLinkId", std::string()));
        }
        return ids;
    }

    int ordersWithLinkId(const QString& linkId) const {
        int n = 0;
        for (const sim::SimOrder& o : sim.orders(key)) {
            n += o.orderLinkId == linkId ? 1 : 0;
        }
        return n;
    }

    // Look-ups of one order's record, in the real-time list and in the order history.
    int lookupsEverywhere(const QString& orderId) const {
        int n = recordLookups(orderId);
        for (const sim::RecordedRequest& r : sim.requests(kHistory)) {
            n += r.query.contains(QStringLiteral("orderId=") + orderId) ? 1 : 0;
        }
        return n;
    }

    QString simSize(int positionIdx = 0) const {
        const auto p = sim.position(key, kBtc, positionIdx);
        return p ? p->size : QStringLiteral("0");
    }
};

// --- cancel --------------------------------------------------------------------------------

TEST_F(ClientEnforcement,
       CancelOfAnOrderTheExchangeHasNeverHeardOfIsUnknownAfterLookingEverywhere) {
    connectAndSettle();
    // The stream reports an order the exchange has never heard of (gone since).
    sim.sendStreamText(QString::fromStdString(Json{
        {"topic", "order"},
        {"data", Json::array({Json{
                     {"category", "linear"},
                     {"orderId", "ghost-1"},
                     {"symbol", "BTCUSDT"},
                     {"side", "Buy"},
                     {"orderType", "Limit"},
                     {"price", "25000"},
                     {"qty", "0.01"},
                     {"orderStatus", "New"}}})}}.dump()));
    ASSERT_TRUE(waitUntil([&] { return holdsOrder(QStringLiteral("ghost-1")); }));

    const auto outcome = runAsync(client->cancelOrder(QStringLiteral("ghost-1"), kBtc));
    // No record anywhere: whether it was cancelled or traded cannot be told.
    EXPECT_EQ(outcome, ActionOutcome::unknown);
    ASSERT_EQ(sim.requests(kCancel).size(), 1);
    EXPECT_EQ(sim.requests(kCancel)[0].retCode, 110001);
    EXPECT_EQ(recordLookups(QStringLiteral("ghost-1")), 2);
    EXPECT_EQ(lookupsEverywhere(QStringLiteral("ghost-1")), 3);
    EXPECT_FALSE(holdsOrder(QStringLiteral("ghost-1")));
}

// "Completed or cancelled" (110008) says nothing about which: a filled order was not
// stopped, also when only the order history still knows it after an exchange restart.
TEST_F(ClientEnforcement, CancelOfAFinishedOrderIsJudgedByItsFinalStatus) {
    struct Case {
        const char* name;
        bool filled;   // else cancelled before
        bool restart;  // the exchange restarted since: only the history has the order
        ActionOutcome expected;
        int lookups;
    };
    const Case cases[] = {
        {"filled", true, false, ActionOutcome::failed, 2},
        {"cancelled", false, false, ActionOutcome::done, 2},
        {"filled, exchange restarted", true, true, ActionOutcome::failed, 3},
        {"cancelled, exchange restarted", false, true, ActionOutcome::done, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        freshStart();
        const QString id = placeLimit(kBtc, QStringLiteral("Buy"), QStringLiteral("0.01"),
                                      QStringLiteral("25000"));
        connectQuietly();
        if (c.filled) {
            ASSERT_TRUE(sim.fillOrder(key, id));
        } else {
            ASSERT_EQ(runAsync(client->cancelOrder(id, kBtc)), ActionOutcome::done);
        }
        if (c.restart) {
            sim.dropRecentClosedOrders();
        }
        sim.clearRequests();
        const auto outcome = runAsync(client->cancelOrder(id, kBtc));
        EXPECT_EQ(outcome, c.expected);
        ASSERT_EQ(sim.requests(kCancel).size(), 1);
        EXPECT_EQ(sim.requests(kCancel)[0].retCode, 110008);
        EXPECT_EQ(lookupsEverywhere(id), c.lookups);
        EXPECT_FALSE(holdsOrder(id));
    }
}

TEST_F(ClientEnforcement, CancelWithItsAnswerLostReportsWhatTheOrderRecordShows) {
    struct Case {
        const char* name;
        bool executed;         // the exchange carried out the cancel before the answer was lost
        bool filledMeanwhile;  // the order traded before the cancel reached it
        bool lookupFails;      // the confirmation cannot be read either
        bool restart;          // the exchange restarted before the look-up
        ActionOutcome expected;
        bool stillHeld;
        int lookups;
    };
    const Case cases[] = {
        {"cancelled", true, false, false, false, ActionOutcome::done, false, 2},
        {"filled", false, true, false, false, ActionOutcome::failed, false, 2},
        {"cancelled, exchange restarted", true, false, false, true, ActionOutcome::done, false, 3},
        {"filled, exchange restarted", false, true, false, true, ActionOutcome::failed, false, 3},
        {"still new", false, false, false, false, ActionOutcome::failed, true, 1},
        {"confirmation lost too", false, false, true, false, ActionOutcome::unknown, true, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        freshStart();
        const QString id = placeLimit(kBtc, QStringLiteral("Buy"), QStringLiteral("0.01"),
                                      QStringLiteral("25000"));
        connectQuietly();
        if (c.filledMeanwhile) {
            ASSERT_TRUE(sim.fillOrder(key, id));
        }
        addFault(Kind::closeConnection, kCancel, kEveryCopy, c.executed);
        if (c.lookupFails) {
            addFault(Kind::httpStatus, kOrders, 3);
        }
        QMetaObject::Connection hook;
        if (c.restart) {
            hook = QObject::connect(&sim, &sim::ExchangeSimulator::requestRecorded, &sim,
                                    [this](const sim::RecordedRequest& r) {
                                        if (r.path == kCancel) {
                                            sim.dropRecentClosedOrders();
                                        }
                                    });
        }

        const auto outcome = runAsync(client->cancelOrder(id, kBtc));
        QObject::disconnect(hook);
        EXPECT_EQ(outcome, c.expected);
        EXPECT_GE(sim.requests(kCancel).size(), 3);
        EXPECT_EQ(lookupsEverywhere(id), c.lookups);
        EXPECT_EQ(holdsOrder(id), c.stillHeld);
        if (c.expected == ActionOutcome::done) {
            EXPECT_FALSE(client->lastError().has_value());
            EXPECT_EQ(client->connectionState(), ConnectionState::connected);
        } else {
            // The reason is the lost request's own failure.
            EXPECT_TRUE(client->lastError().has_value());
            EXPECT_EQ(client->connectionState(), ConnectionState::error);
        }
    }
}

// The transport passes on only its last failure. When the first attempt was carried out but
// its answer lost and the later attempts were refused by the rate limit, the operation must
// still look at the exchange instead of calling it a definite failure.
TEST_F(ClientEnforcement, AnUnansweredEarlierAttemptMakesARefusalALostAnswer) {
    struct Case {
        const char* name;
        bool reduce;            // else cancel
        bool refusalIsHttp429;  // else retCode 10006
        ActionOutcome expected;
    };
    const Case cases[] = {
        {"reduce, then 10006", true, false, ActionOutcome::done},
        {"reduce, then HTTP 429", true, true, ActionOutcome::done},
        {"cancel, then HTTP 429", false, true, ActionOutcome::done},
        {"cancel, then 10006", false, false, ActionOutcome::done},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        freshStart();
        setPosition(kBtc, QStringLiteral("Buy"), QStringLiteral("5"));
        const QString id = placeLimit(kBtc, QStringLiteral("Buy"), QStringLiteral("0.01"),
                                      QStringLiteral("25000"));
        connectQuietly();
        const QString path = c.reduce ? kCreate : kCancel;
        addFault(Kind::brokenAnswer, path, 1, true);
        if (c.refusalIsHttp429) {
            sim::RestFault f;
            f.kind = Kind::httpStatus;
            f.httpStatus = 429;
            f.path = path;
            f.count = 2;
            sim.addRestFault(f);
        } else {
            addRetCodeFault(path, 10006, 2);
        }
        const auto outcome =
            c.reduce ? runAsync(client->reducePosition(0, dec("2"), QStringLiteral("Buy"), kBtc))
                     : runAsync(client->cancelOrder(id, kBtc));
        EXPECT_EQ(outcome, c.expected);
        EXPECT_EQ(sim.requests(path).size(), 3);
        if (c.reduce) {
            EXPECT_EQ(simSize(), QStringLiteral("3"));
            EXPECT_EQ(sim.requests(kPositions).size(), 1);  // the confirmation
        } else {
            EXPECT_EQ(sim.order(key, id)->orderStatus, QStringLiteral("Cancelled"));
            EXPECT_FALSE(holdsOrder(id));
        }
    }
}

TEST_F(ClientEnforcement, CancelRefusedByTheRateLimitFailsWithoutConfirmation) {
    const QString id =
        placeLimit(kBtc, QStringLiteral("Buy"), QStringLiteral("0.01"), QStringLiteral("25000"));
    connectQuietly();
    addRetCodeFault(kCancel, 10006, 3);
    const auto outcome = runAsync(client->cancelOrder(id, kBtc));
    EXPECT_EQ(outcome, ActionOutcome::failed);
    EXPECT_EQ(sim.requests(kCancel).size(), 3);
    EXPECT_EQ(recordLookups(id), 0);
    EXPECT_TRUE(holdsOrder(id));
    ASSERT_TRUE(client->lastError().has_value());
    EXPECT_TRUE(client->lastError()->endsWith(QStringLiteral("(retCode 10006)")));
    EXPECT_EQ(client->connectionState(), ConnectionState::error);
    EXPECT_EQ(sim.order(key, id)->orderStatus, QStringLiteral("New"));
}

// --- amend ---------------------------------------------------------------------------------

TEST_F(ClientEnforcement, AmendThatDoesNotShrinkIsRefusedLocallyWithoutARequest) {
    const QString id =
        placeLimit(kBtc, QStringLiteral("Buy"), QStringLiteral("0.05"), QStringLiteral("25000"));
    connectQuietly();
    for (const char* qty : {"0.05", "0.050", "0.06"}) {
        SCOPED_TRACE(qty);
        const auto outcome = runAsync(client->amendOrderQty(dec(qty), id, kBtc));
        EXPECT_EQ(outcome, ActionOutcome::failed);
        EXPECT_EQ(client->lastError(),
                  QStringLiteral("amend отклонён: новый размер не меньше текущего"));
        EXPECT_EQ(client->connectionState(), ConnectionState::connected);
    }
    EXPECT_EQ(runAsync(client->amendOrderQty(dec("0"), id, kBtc)), ActionOutcome::failed);
    EXPECT_EQ(runAsync(client->amendOrderQty(dec("-1"), id, kBtc)), ActionOutcome::failed);
    EXPECT_EQ(sim.requests(kAmend).size(), 0);
    EXPECT_EQ(sim.order(key, id)->qty, QStringLiteral("0.05"));
}

TEST_F(ClientEnforcement, AmendWithItsAnswerLostIsConfirmedByTheOrdersQuantity) {
    struct Case {
        const char* name;
        bool executed;
        bool filledMeanwhile;
        ActionOutcome expected;
        bool stillHeld;
        int lookups;  // a finished order is found among the recent finished ones
    };
    const Case cases[] = {
        {"active at the new quantity", true, false, ActionOutcome::done, true, 1},
        {"active at the old quantity", false, false, ActionOutcome::failed, true, 1},
        {"filled before the amend", false, true, ActionOutcome::failed, false, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        freshStart();
        const QString id = placeLimit(kBtc, QStringLiteral("Buy"), QStringLiteral("0.05"),
                                      QStringLiteral("25000"));
        connectQuietly();
        if (c.filledMeanwhile) {
            ASSERT_TRUE(sim.fillOrder(key, id));
        }
        addFault(Kind::closeConnection, kAmend, kEveryCopy, c.executed);
        const auto outcome = runAsync(client->amendOrderQty(dec("0.02"), id, kBtc));
        EXPECT_EQ(outcome, c.expected);
        EXPECT_EQ(recordLookups(id), c.lookups);
        EXPECT_EQ(holdsOrder(id), c.stillHeld);
        EXPECT_EQ(client->lastError().has_value(), c.expected != ActionOutcome::done);
        EXPECT_EQ(sim.order(key, id)->qty,
                  c.executed ? QStringLiteral("0.02") : QStringLiteral("0.05"));
    }
}

TEST_F(ClientEnforcement, AmendOfAnOrderThatIsGoneFailsAndForgetsIt) {
    const QString id =
        placeLimit(kBtc, QStringLiteral("Buy"), QStringLiteral("0.05"), QStringLiteral("25000"));
    connectQuietly();
    ASSERT_TRUE(sim.fillOrder(key, id));  // the exchange answers 110008
    const auto outcome = runAsync(client->amendOrderQty(dec("0.02"), id, kBtc));
    EXPECT_EQ(outcome, ActionOutcome::failed);
    EXPECT_EQ(sim.requests(kAmend).size(), 1);
    EXPECT_EQ(recordLookups(id), 0);
    EXPECT_FALSE(holdsOrder(id));
    // A refusal for a vanished order is not the account's error.
    EXPECT_FALSE(client->lastError().has_value());
    EXPECT_EQ(client->connectionState(), ConnectionState::connected);
}

// --- reduce --------------------------------------------------------------------------------

TEST_F(ClientEnforcement, ReductionIsCappedAtTheHeldSize) {
    setPosition(kBtc, QStringLiteral("Buy"), QStringLiteral("3"));
    connectQuietly();
    const auto outcome = runAsync(client->reducePosition(0, dec("5"), QStringLiteral("Buy"), kBtc));
    EXPECT_EQ(outcome, ActionOutcome::done);
    ASSERT_EQ(sim.requests(kCreate).size(), 1);
    const Json body = bodyOf(sim.requests(kCreate)[0]);
    EXPECT_EQ(body.value("qty", std::string()), "3");
    EXPECT_EQ(simSize(), QStringLiteral("0"));

    EXPECT_EQ(runAsync(client->reducePosition(0, dec("0"), QStringLiteral("Buy"), kBtc)),
              ActionOutcome::failed);
    EXPECT_EQ(sim.requests(kCreate).size(), 1);
}

TEST_F(ClientEnforcement, ReduceOrderGoesAgainstThePositionsSideOnItsOwnLeg) {
    struct Case {
        const char* side;  // as the engine passes it
        int positionIdx;
        bool hedge;  // hedge mode: a long leg of 1 on index 1 beside a short leg of 2 on index 2
        const char* qty;        // asked for
        const char* orderSide;  // expected on the wire
        const char* sentQty;
        const char* sizeAfter;
    };
    const Case cases[] = {
        {"Buy", 0, false, "0.4", "Sell", "0.4", "0.6"},
        {"long", 0, false, "0.4", "Sell", "0.4", "0.6"},
        {"LONG", 0, false, "0.4", "Sell", "0.4", "0.6"},
        {"bUy", 0, false, "0.4", "Sell", "0.4", "0.6"},
        {"Sell", 0, false, "0.4", "Buy", "0.4", "0.6"},
        {"short", 0, false, "0.4", "Buy", "0.4", "0.6"},
        {"Buy", 1, true, "0.4", "Sell", "0.4", "0.6"},
        {"Sell", 2, true, "0.4", "Buy", "0.4", "1.6"},
        // Capped at the short leg's 2, not at the long leg's 1.
        {"Sell", 2, true, "5", "Buy", "2", "0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.side) + " #" + std::to_string(c.positionIdx) + " " + c.qty);
        freshStart();
        const QString held = QString::fromUtf8(c.orderSide) == QStringLiteral("Sell")
                                 ? QStringLiteral("Buy")
                                 : QStringLiteral("Sell");
        int otherIdx = -1;
        QString otherSize;
        if (c.hedge) {
            sim::SimAccount account;
            account.apiKey = key;
            account.apiSecret = secret;
            account.hedgeMode = true;
            sim.addAccount(account);
            setPosition(kBtc, QStringLiteral("Buy"), QStringLiteral("1"), 1);
            setPosition(kBtc, QStringLiteral("Sell"), QStringLiteral("2"), 2);
            otherIdx = c.positionIdx == 1 ? 2 : 1;
            otherSize = simSize(otherIdx);
        } else {
            setPosition(kBtc, held, QStringLiteral("1"), c.positionIdx);
        }
        connectQuietly();
        const auto outcome = runAsync(
            client->reducePosition(c.positionIdx, dec(c.qty), QString::fromUtf8(c.side), kBtc));
        EXPECT_EQ(outcome, ActionOutcome::done);
        ASSERT_EQ(sim.requests(kCreate).size(), 1);
        const Json body = bodyOf(sim.requests(kCreate)[0]);
        const Json expected = {{"category", "linear"},
                               {"symbol", "BTCUSDT"},
                               {"side", c.orderSide},
                               {"orderType", "Market"},
                               {"qty", c.sentQty},
                               {"reduceOnly", true},
                               {"positionIdx", c.positionIdx},
                               {"orderLinkId", body.value("orderLinkId", "")}};
        EXPECT_EQ(body.dump(), expected.dump());
        EXPECT_EQ(simSize(c.positionIdx), QString::fromUtf8(c.sizeAfter));
        if (otherIdx > 0) {
            EXPECT_EQ(simSize(otherIdx), otherSize) << "the other leg is untouched";
        }
    }
}

TEST_F(ClientEnforcement, LostReduceAnswerIsJudgedByThePositionAfterwards) {
    struct Case {
        const char* name;
        bool executed;
        const char* sizeMeanwhile;  // the position as someone else left it, or null
        ActionOutcome expected;
        const char* finalSize;
    };
    const Case cases[] = {
        {"reduced", true, nullptr, ActionOutcome::done, "3"},
        {"not reduced", false, "4", ActionOutcome::failed, "4"},
        {"position gone", false, "0", ActionOutcome::done, "0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        freshStart();
        setPosition(kBtc, QStringLiteral("Buy"), QStringLiteral("5"));
        connectQuietly();
        addFault(Kind::closeConnection, kCreate, kEveryCopy, c.executed);
        QMetaObject::Connection hook;
        if (c.sizeMeanwhile != nullptr) {
            const QString size = QString::fromUtf8(c.sizeMeanwhile);
            hook = QObject::connect(&sim, &sim::ExchangeSimulator::requestRecorded, &sim,
                                    [this, size, &hook](const sim::RecordedRequest& r) {
                                        if (r.path == kCreate) {
                                            QObject::disconnect(hook);
                                            setPosition(kBtc, QStringLiteral("Buy"), size);
                                        }
                                    });
        }
        const auto outcome =
            runAsync(client->reducePosition(0, dec("2"), QStringLiteral("Buy"), kBtc));
        QObject::disconnect(hook);
        EXPECT_EQ(outcome, c.expected);
        EXPECT_EQ(simSize(), QString::fromUtf8(c.finalSize));
        EXPECT_EQ(sim.requests(kPositions).size(), 1);  // the confirmation
        // The confirmed size is now the client's.
        const auto held = heldPosition("BTCUSDT");
        if (QString::fromUtf8(c.finalSize) == QStringLiteral("0")) {
            EXPECT_FALSE(held.has_value());
        } else {
            ASSERT_TRUE(held.has_value());
            EXPECT_EQ(held->size, dec(c.finalSize));
        }
        EXPECT_EQ(client->lastError().has_value(), c.expected != ActionOutcome::done);
    }
}

// The position cannot say (the client never held it): the order, by its client id, can.
TEST_F(ClientEnforcement, LostReduceAnswerForAPositionNotHeldIsJudgedByTheOrderItself) {
    struct Case {
        const char* name;
        bool executed;
        ActionOutcome expected;
        const char* finalSize;
    };
    const Case cases[] = {
        {"executed", true, ActionOutcome::done, "3"},
        {"never reached the exchange", false, ActionOutcome::unknown, "5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        freshStart();
        connectQuietly();
        setPosition(kBtc, QStringLiteral("Buy"),
                    QStringLiteral("5"));  // the silent stream does not tell
        addFault(Kind::closeConnection, kCreate, kEveryCopy, c.executed);
        const auto outcome =
            runAsync(client->reducePosition(0, dec("2"), QStringLiteral("Buy"), kBtc));
        EXPECT_EQ(outcome, c.expected);
        EXPECT_EQ(sim.requests(kPositions).size(), 0);
        EXPECT_EQ(client->lastError().has_value(), c.expected != ActionOutcome::done);
        EXPECT_EQ(simSize(), QString::fromUtf8(c.finalSize));
    }
}

QCoro::Task<std::vector<ActionOutcome>> reduceConcurrently(BybitExchangeClient* client, int n,
                                                           QString qty) {
    std::vector<QCoro::Task<ActionOutcome>> running;
    for (int i = 0; i < n; ++i) {
        running.push_back(client->reducePosition(0, Decimal::fromString(qty.toStdString()),
                                                 QStringLiteral("Buy"), QStringLiteral("BTCUSDT")));
    }
    std::vector<ActionOutcome> outcomes;
    for (auto& task : running) {
        outcomes.push_back(co_await task);
    }
    co_return outcomes;
}

TEST_F(ClientEnforcement, ConcurrentReductionsThroughLostAnswersCutThePositionExactlyOnce) {
    setPosition(kBtc, QStringLiteral("Buy"), QStringLiteral("2"));
    connectQuietly();
    // Every answer to an order request is lost, though the exchange acts on each request.
    addFault(Kind::closeConnection, kCreate, kEveryCopy, true);
    const int n = 6;
    const auto outcomes = runAsync(reduceConcurrently(client.get(), n, QStringLiteral("0.5")));
    ASSERT_TRUE(outcomes);
    ASSERT_EQ(outcomes->size(), static_cast<size_t>(n));
    for (const ActionOutcome o : *outcomes) {
        EXPECT_EQ(o, ActionOutcome::done);
    }
    // The exchange saw many copies, all with one client order id, and executed one.
    const QStringList ids = linkIdsSent();
    ASSERT_GE(ids.size(), n * 3);
    for (const QString& id : ids) {
        EXPECT_EQ(id, ids.front());
    }
    EXPECT_EQ(ordersWithLinkId(ids.front()), 1);
    EXPECT_EQ(simSize(), QStringLiteral("1.5"));
    EXPECT_EQ(heldPosition("BTCUSDT")->size, dec("1.5"));
}

// With a frozen wall clock the client's exchange time is known, so the ids can be predicted.
class ReduceLinkIds : public ClientEnforcement {
protected:
    std::int64_t wallMs = QDateTime::currentMSecsSinceEpoch();

    void SetUp() override {
        wallClock = [this] { return wallMs; };
        ClientEnforcement::SetUp();
    }

    QString expectedId(int counter, const char* qty = "1") const {
        const QByteArray seed = "BTCUSDT|0|" + QByteArray(qty);
        return referenceLinkId(client->rest().nowMs(), seed.constData(), counter,
                               client->reduceIdSalt());
    }
};

TEST_F(ReduceLinkIds, PendingRepeatReusesTheIdAndASettledOneGetsTheNext) {
    setPosition(kBtc, QStringLiteral("Buy"), QStringLiteral("5"));
    connectQuietly();
    static const QRegularExpression shape(QStringLiteral("^qv-[0-9a-f]{24}$"));

    // Lost before the exchange saw it: not reduced, the attempt stays pending.
    addFault(Kind::closeConnection, kCreate, kEveryCopy, false);
    EXPECT_EQ(runAsync(client->reducePosition(0, dec("1"), QStringLiteral("Buy"), kBtc)),
              ActionOutcome::failed);
    const int lostCopies = static_cast<int>(linkIdsSent().size());
    EXPECT_GE(lostCopies, 3);
    sim.clearFaults();
    // The repeat in the same minute carries the same id and goes through.
    EXPECT_EQ(runAsync(client->reducePosition(0, dec("1.0"), QStringLiteral("Buy"), kBtc)),
              ActionOutcome::done);
    QStringList ids = linkIdsSent();
    ASSERT_EQ(ids.size(), lostCopies + 1);
    for (const QString& id : ids) {
        EXPECT_EQ(id, expectedId(0));
        EXPECT_TRUE(shape.match(id).hasMatch()) << id.toStdString();
    }
    EXPECT_EQ(simSize(), QStringLiteral("4"));

    // After the settled one, the next reduction of the same size is a new order (counter 1).
    EXPECT_EQ(runAsync(client->reducePosition(0, dec("1"), QStringLiteral("Buy"), kBtc)),
              ActionOutcome::done);
    ids = linkIdsSent();
    ASSERT_EQ(ids.size(), lostCopies + 2);
    EXPECT_EQ(ids.back(), expectedId(1));
    EXPECT_NE(ids.back(), ids.front());
    EXPECT_EQ(simSize(), QStringLiteral("3"));

    // A definite refusal settles the attempt too: the next one is counter 2.
    addRetCodeFault(kCreate, 110017, 1);
    EXPECT_EQ(runAsync(client->reducePosition(0, dec("1"), QStringLiteral("Buy"), kBtc)),
              ActionOutcome::failed);
    EXPECT_EQ(linkIdsSent().back(), expectedId(2));
    EXPECT_EQ(runAsync(client->reducePosition(0, dec("1"), QStringLiteral("Buy"), kBtc)),
              ActionOutcome::done);
    EXPECT_EQ(linkIdsSent().back(), expectedId(3));
}

TEST_F(ReduceLinkIds, PendingAttemptOlderThanAMinuteIsReplacedByAFreshOne) {
    setPosition(kBtc, QStringLiteral("Buy"), QStringLiteral("5"));
    connectQuietly();
    addFault(Kind::closeConnection, kCreate, kEveryCopy, false);
    EXPECT_EQ(runAsync(client->reducePosition(0, dec("1"), QStringLiteral("Buy"), kBtc)),
              ActionOutcome::failed);
    sim.clearFaults();
    const QString first = linkIdsSent().front();
    EXPECT_EQ(client->reduceAttemptLinkId(0, dec("1"), kBtc), first);

    // 61 seconds later on every clock.
    wallMs += 61'000;
    clockMs += 61'000;
    sim.setClockOffsetMs(61'000);
    EXPECT_EQ(runAsync(client->reducePosition(0, dec("1"), QStringLiteral("Buy"), kBtc)),
              ActionOutcome::done);
    const QString second = linkIdsSent().back();
    EXPECT_NE(second, first);
    EXPECT_EQ(second, expectedId(0));
    EXPECT_EQ(simSize(), QStringLiteral("4"));
}

// A restarted program (or a new connection) reducing the same size within the same minute
// must not reuse an id the exchange has already seen: the new order would be refused as a
// duplicate and the breach left standing.
TEST_F(ReduceLinkIds, ANewClientInTheSameMinuteSendsAFreshIdAndCuts) {
    setPosition(kBtc, QStringLiteral("Buy"), QStringLiteral("5"));
    connectQuietly();
    EXPECT_EQ(runAsync(client->reducePosition(0, dec("1"), QStringLiteral("Buy"), kBtc)),
              ActionOutcome::done);
    EXPECT_EQ(simSize(), QStringLiteral("4"));
    const QString firstId = linkIdsSent().front();

    client->dispose();
    client = makeClient();
    seen = Broadcasts{};
    seen.listen(client.get());
    sim.setStreamSilent(false);
    connectQuietly();
    EXPECT_EQ(runAsync(client->reducePosition(0, dec("1"), QStringLiteral("Buy"), kBtc)),
              ActionOutcome::done);
    ASSERT_EQ(linkIdsSent().size(), 1);
    EXPECT_NE(linkIdsSent().front(), firstId);
    EXPECT_EQ(linkIdsSent().front(), expectedId(0));
    EXPECT_EQ(simSize(), QStringLiteral("3"));
}

// The first copy was carried out but its answer lost; the re-send of the very same request
// is refused as a duplicate. That proves the order is ours: done, without asking.
TEST_F(ReduceLinkIds, DuplicateAnswerToTheResendOfOurOwnRequestIsDone) {
    connectQuietly();
    // Not held locally (the stream is silent): a check through the position is impossible.
    setPosition(kBtc, QStringLiteral("Buy"), QStringLiteral("5"));
    // Qt re-sends a request whose connection closed unanswered once by itself.
    addFault(Kind::closeConnection, kCreate, 1, true);
    EXPECT_EQ(runAsync(client->reducePosition(0, dec("1"), QStringLiteral("Buy"), kBtc)),
              ActionOutcome::done);
    const QStringList ids = linkIdsSent();
    ASSERT_EQ(ids.size(), 2);
    EXPECT_EQ(ids[0], ids[1]);
    EXPECT_EQ(sim.requests(kCreate)[1].retCode, 110072);
    EXPECT_EQ(sim.requests(kPositions).size(), 0);
    EXPECT_EQ(ordersWithLinkId(ids[0]), 1);
    EXPECT_EQ(simSize(), QStringLiteral("4"));
    EXPECT_FALSE(client->lastError().has_value());
}

}  // namespace
}  // namespace kestrand::test
