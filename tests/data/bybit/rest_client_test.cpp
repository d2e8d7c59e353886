/*
 * Drives the signed REST client over local connections, mostly against a simulated exchange and,
 * for answers that one does not give, against a bare server. Faults queued on a path shape the
 * coming answers; a test then compares what the caller received with the requests that arrived and
 * the pauses that were recorded. A client measures the exchange clock before its first signed
 * request, so many tests make one successful call and clear the record before they count. Attempts
 * end at three, with pauses of 200 ms and 800 ms between them.
 */
#include <gtest/gtest.h>

#include "data/bybit/bybit_rest_client.h"
#include "exchange_sim/exchange_simulator.h"
#include "log_capture.h"
#include "support/dev_log.h"
#include "transport_fixture.h"

namespace kestrand {
namespace {

using namespace test;
using sim::RecordedRequest;
using sim::RestFault;

// Masked text may still show the last four characters, which is why the redaction test expects
// ****1234.
const QString kKey = QStringLiteral("TESTKEYabcdef1234");
const QString kSecret = QStringLiteral("TESTSECRETqwertyuiopasdfghjkl");
const QString kPositions = QStringLiteral("/v5/position/list");
const QString kTime = QStringLiteral("/v5/market/time");

const QueryParams kLinearUsdt = {{QStringLiteral("category"), QStringLiteral("linear")},
                                 {QStringLiteral("settleCoin"), QStringLiteral("USDT")}};

// Ties one client to the simulator, a pause recorder and hand-driven time-outs. Tests that need
// several accounts or a shared budget build further clients with makeClient.
class RestClientTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A fatal failure here makes GoogleTest skip the test body, so no test runs against a
        // simulator that did not start.
        ASSERT_TRUE(sim.start()) << sim.errorString().toStdString();
        // The simulator verifies signatures with this pair; a client using another key gets
        // retCode 10003.
        sim.addAccount(sim::SimAccount{kKey, kSecret});
        client = makeClient();
    }

    // Time-outs run out only through `timers`.
    void TearDown() override {
        // The client goes first, while the simulator and timers it works with still exist.
        // Left-over timers are then run out and posted events delivered, so nothing from this test
        // fires after the fixture is gone.
        client.reset();
        timers.expireAll();
        waitUntil([&] { return timers.pending() == 0; });
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }

    std::unique_ptr<BybitRestClient> makeClient(std::shared_ptr<RestBudget> budget = nullptr) {
        BybitRestOptions options;
        options.budget = std::move(budget);
        // Demo and live both lead to the same simulator, so switching the environment changes the
        // client's state but not where its requests arrive.
        options.endpoints = {sim.restUrl(), sim.restUrl(), sim.wsUrl(), sim.wsUrl()};
        options.sleep = sleeps.function();
        options.requestTimer = timers.function();
        auto made = std::make_unique<BybitRestClient>(std::move(options));
        // The last member marks a demo account.
        made->setCredentials(ExchangeCredentials{kKey, kSecret, true});
        return made;
    }

    // Runs `act` once a request to `path` has reached the exchange and been left unanswered.
    void whenHanging(const QString& path, std::function<void()> act) {
        // An httpStatus of 0 marks a request recorded without an answer. The connection lasts as
        // long as the simulator or until it is cut, so act runs again for each further hanging
        // request on that path.
        QObject::connect(&sim, &sim::ExchangeSimulator::requestRecorded, &sim,
                         [path, act](const RecordedRequest& r) {
                             if (r.path == path && r.httpStatus == 0) {
                                 // Queued, so that act runs from the event loop after the
                                 // simulator has finished emitting the signal; act may destroy the
                                 // client.
                                 QMetaObject::invokeMethod(qApp, act, Qt::QueuedConnection);
                             }
                         });
    }

    // The tweak is a plain function pointer, so only lambdas without captures fit. It runs after
    // the common fields are set and can override them.
    void addFault(RestFault::Kind kind, const QString& path, int count,
                  void (*tweak)(RestFault&) = nullptr) {
        RestFault fault;
        fault.kind = kind;
        fault.path = path;
        fault.count = count;
        if (tweak != nullptr) {
            tweak(fault);
        }
        sim.addRestFault(fault);
    }

    Outcome<Json> getPositions() { return run(client->get(kPositions, kLinearUsdt)); }

    // Members are destroyed in reverse order, so the client, declared last, goes before the
    // recorder and timers whose functions it was given.
    sim::ExchangeSimulator sim;
    SleepRecorder sleeps;
    RequestTimers timers;
    std::unique_ptr<BybitRestClient> client;
};

TEST_F(RestClientTest, SignedGetIsWhatTheExchangeVerifies) {
    // One empty value is put in the middle and one at the end. Both must vanish from the sent
    // query and from the signed text alike, leaving category=linear&settleCoin=USDT.
    QueryParams params = kLinearUsdt;
    params.insert(params.begin() + 1, {QStringLiteral("symbol"), QString()});
    params.push_back({QStringLiteral("cursor"), QString()});
    const Outcome<Json> outcome = run(client->get(kPositions, params));
    // The streamed text is evaluated only when the assertion fails, so the error is not
    // dereferenced on success.
    ASSERT_FALSE(outcome.error) << outcome.error->toString().toStdString();
    EXPECT_EQ(outcome.value->at("retCode"), 0);
    EXPECT_TRUE(outcome.value->at("result").is_object());

    // The first signed request measured the clock first.
    const QList<RecordedRequest> all = sim.requests();
    ASSERT_EQ(all.size(), 2);
    EXPECT_EQ(all[0].path, kTime);
    EXPECT_EQ(all[0].signature, RecordedRequest::Signature::notSigned);

    const RecordedRequest& r = all[1];
    EXPECT_EQ(r.method, QStringLiteral("GET"));
    EXPECT_EQ(r.query, QStringLiteral("category=linear&settleCoin=USDT"));
    EXPECT_EQ(r.signature, RecordedRequest::Signature::valid);
    EXPECT_EQ(r.headers.value(QStringLiteral("x-bapi-api-key")), kKey);
    EXPECT_EQ(r.headers.value(QStringLiteral("x-bapi-recv-window")), QStringLiteral("20000"));
    EXPECT_EQ(r.headers.value(QStringLiteral("content-type")), QStringLiteral("application/json"));
    // Read back from the header, because the signature covers the timestamp that was sent and not
    // the time of this check.
    const qint64 timestamp = r.headers.value(QStringLiteral("x-bapi-timestamp")).toLongLong();
    // HMAC-SHA256 with the secret of timestamp + key + recv window + query.
    EXPECT_EQ(r.headers.value(QStringLiteral("x-bapi-sign")),
              referenceHmacHex(kSecret.toUtf8(), QByteArray::number(timestamp) + kKey.toUtf8() +
                                                     "20000" + "category=linear&settleCoin=USDT"));
}

TEST_F(RestClientTest, EncodedValuesAreSignedExactlyAsSent) {
    // Covers the characters that change meaning inside a query: a space becomes +, a real +
    // becomes %2B, and &, = and / are escaped so that they cannot split the pair. The accented
    // letter is encoded as its two UTF-8 bytes. Signing the raw text instead of this form would
    // make the exchange reject the request.
    const QueryParams params = {{QStringLiteral("category"), QStringLiteral("linear")},
                                {QStringLiteral("symbol"), QStringLiteral("A B+C&D=E/é%")}};
    // The outcome is dropped on purpose; only the recorded request is of interest.
    run(client->get(QStringLiteral("/v5/order/realtime"), params));
    const QList<RecordedRequest> sent = sim.requests(QStringLiteral("/v5/order/realtime"));
    ASSERT_EQ(sent.size(), 1);
    EXPECT_EQ(sent[0].query, QStringLiteral("category=linear&symbol=A+B%2BC%26D%3DE%2F%C3%A9%25"));
    EXPECT_EQ(sent[0].signature, RecordedRequest::Signature::valid);
}

TEST_F(RestClientTest, PostSignsTheExactBodyItSends) {
    // The simulator needs the instrument and a price before it can accept the order that the last
    // check looks for.
    sim.addInstrument(sim::SimInstrument{QStringLiteral("BTCUSDT")});
    sim.setMarkPrice(QStringLiteral("BTCUSDT"), QStringLiteral("30000"));
    Json body = Json::object();
    body["category"] = "linear";
    body["symbol"] = "BTCUSDT";
    body["side"] = "Buy";
    body["orderType"] = "Limit";
    body["qty"] = "0.01";
    body["price"] = "25000";
    body["reduceOnly"] = false;
    body["positionIdx"] = 0;
    const Outcome<Json> outcome = run(client->post(QStringLiteral("/v5/order/create"), body));
    ASSERT_FALSE(outcome.error) << outcome.error->toString().toStdString();
    const QList<RecordedRequest> sent = sim.requests(QStringLiteral("/v5/order/create"));
    ASSERT_EQ(sent.size(), 1);
    EXPECT_EQ(sent[0].query, QString());
    // Compared byte for byte, since the signature is made over these bytes. Members stay in the
    // order they were set, and false and 0 are sent rather than left out.
    EXPECT_EQ(sent[0].body, QByteArray(R"({"category":"linear","symbol":"BTCUSDT","side":"Buy",)"
                                       R"("orderType":"Limit","qty":"0.01","price":"25000",)"
                                       R"("reduceOnly":false,"positionIdx":0})"));
    EXPECT_EQ(sent[0].signature, RecordedRequest::Signature::valid);
    EXPECT_EQ(sim.openOrders(kKey).size(), 1);
}

TEST_F(RestClientTest, ClockOffsetIsMeasuredAgainstTheExchange) {
    sim.setClockOffsetMs(-3'600'000);  // the exchange is an hour behind this machine
    // Success alone shows that the offset is applied: an hour's difference is far beyond the 20000
    // ms receive window.
    const Outcome<Json> outcome = getPositions();
    ASSERT_FALSE(outcome.error) << outcome.error->toString().toStdString();
    EXPECT_TRUE(client->timeSynced());
    // timeSecond has whole seconds: the offset is right to about a second.
    EXPECT_NEAR(static_cast<double>(client->timeOffsetMs()), -3'600'000.0, 1500.0);
    // The client's idea of now is the local clock plus the offset, so it has to land near the
    // simulator's own time.
    EXPECT_NEAR(static_cast<double>(client->nowMs()), static_cast<double>(sim.nowMs()), 1500.0);
}

// QCoro tasks start running when they are created, so all three requests are under way before the
// first co_await, and each finds the clock not yet measured. Awaiting them one after another does
// not serialise them.
QCoro::Task<int> threeConcurrentRequests(BybitRestClient* client) {
    auto a = capture(client->get(kPositions, kLinearUsdt));
    auto b = capture(client->get(QStringLiteral("/v5/order/realtime"), kLinearUsdt));
    auto c = capture(client->get(QStringLiteral("/v5/account/wallet-balance"),
                                 {{QStringLiteral("accountType"), QStringLiteral("UNIFIED")}}));
    int succeeded = 0;
    succeeded += (co_await std::move(a)).value ? 1 : 0;
    succeeded += (co_await std::move(b)).value ? 1 : 0;
    succeeded += (co_await std::move(c)).value ? 1 : 0;
    co_return succeeded;
}

TEST_F(RestClientTest, ConcurrentSignedRequestsShareOneClockMeasurement) {
    // The result is optional; a run that did not finish gives no value and fails the comparison
    // with 3.
    const std::optional<int> succeeded = runAsync(threeConcurrentRequests(client.get()));
    EXPECT_EQ(succeeded, 3);
    EXPECT_EQ(sim.requests(kTime).size(), 1);
    // Synced: no further measurement.
    getPositions();
    EXPECT_EQ(sim.requests(kTime).size(), 1);
}

TEST_F(RestClientTest, RejectedTimestampResyncsAndRetriesWithAFreshOne) {
    // Measures the clock while both sides still agree, so the jump below makes an offset that is
    // already stored go stale.
    ASSERT_FALSE(getPositions().error);
    // The exchange clock jumps 30 s ahead: the measured offset is now outside the window.
    sim.setClockOffsetMs(30'000);
    sim.clearRequests();
    const Outcome<Json> outcome = getPositions();
    ASSERT_FALSE(outcome.error) << outcome.error->toString().toStdString();

    const QList<RecordedRequest> attempts = sim.requests(kPositions);
    ASSERT_EQ(attempts.size(), 2);
    EXPECT_EQ(attempts[0].retCode, 10002);
    EXPECT_EQ(attempts[1].signature, RecordedRequest::Signature::valid);
    EXPECT_EQ(attempts[1].retCode, 0);
    const qint64 first = attempts[0].headers.value(QStringLiteral("x-bapi-timestamp")).toLongLong();
    const qint64 second =
        attempts[1].headers.value(QStringLiteral("x-bapi-timestamp")).toLongLong();
    // The second timestamp carries the new offset and so lies about 30000 ms ahead. The bound of
    // 25000 leaves room for the whole-second precision of the measurement.
    EXPECT_GT(second - first, 25'000);
    EXPECT_EQ(sim.requests(kTime).size(), 1);  // a new measurement between the attempts
    // The new measurement has to arrive before the retry; measured later, the retry would repeat
    // the stale timestamp.
    EXPECT_LT(sim.requests(kTime)[0].seq, attempts[1].seq);
    EXPECT_EQ(sleeps.recorded(), (std::vector<std::chrono::milliseconds>{200ms}));
}

TEST_F(RestClientTest, ThirdRejectedTimestampReachesTheCaller) {
    // Three faults use up all three attempts. The simulator's clock is right here, so the
    // rejections come from the faults alone and measuring again cannot help.
    addFault(RestFault::Kind::retCode, kPositions, 3, [](RestFault& f) { f.retCode = 10002; });
    const Outcome<Json> outcome = getPositions();
    ASSERT_TRUE(outcome.error);
    EXPECT_EQ(outcome.error->kind(), BybitErrorKind::timestamp);
    EXPECT_EQ(outcome.error->retCode(), 10002);
    EXPECT_EQ(sim.requests(kPositions).size(), 3);
    EXPECT_EQ(sim.requests(kTime).size(), 3);  // first sync, then one per rejection but the last
    EXPECT_EQ(sleeps.recorded(), (std::vector<std::chrono::milliseconds>{200ms, 800ms}));
}

TEST_F(RestClientTest, TransientStatusesAreRetriedOthersAreNot) {
    struct Case {
        int status;
        bool retried;
    };
    // This client is not given a budget to share, and a 403 gets its ordinary retry. With a shared
    // budget the same status stops the retry, as a later test shows.
    for (const Case c : {Case{403, true}, Case{429, true}, Case{500, true}, Case{503, true},
                         Case{404, false}, Case{400, false}}) {
        sim.clearRequests();
        // The recorder keeps adding to one list, so without clearing it the pauses of earlier
        // cases would be counted too.
        sleeps.delays->clear();
        RestFault fault;
        fault.kind = RestFault::Kind::httpStatus;
        fault.path = kPositions;
        fault.httpStatus = c.status;
        fault.count = 1;
        sim.addRestFault(fault);
        // The single fault is spent on the first attempt, so a retried status ends in success on
        // the second one and the caller sees no error.
        const Outcome<Json> once = getPositions();
        if (c.retried) {
            EXPECT_FALSE(once.error) << c.status;
            EXPECT_EQ(sim.requests(kPositions).size(), 2) << c.status;
            EXPECT_EQ(sleeps.recorded(), (std::vector<std::chrono::milliseconds>{200ms}))
                << c.status;
        } else {
            // Fatal, because the next checks dereference the error.
            ASSERT_TRUE(once.error) << c.status;
            EXPECT_EQ(once.error->httpStatus(), c.status);
            EXPECT_EQ(once.error->kind(), BybitErrorKind::business);
            EXPECT_EQ(sim.requests(kPositions).size(), 1) << c.status;
            EXPECT_TRUE(sleeps.recorded().empty()) << c.status;
        }
    }
    // A status that keeps coming back reaches the caller after the third attempt.
    sim.clearRequests();
    sleeps.delays->clear();
    // Three uses match the three attempts, so no attempt gets through. The error that surfaces is
    // the last one, with the body after the status.
    addFault(RestFault::Kind::httpStatus, kPositions, 3,
             [](RestFault& f) { f.httpStatus = 503, f.body = "busy"; });
    const Outcome<Json> outcome = getPositions();
    ASSERT_TRUE(outcome.error);
    EXPECT_EQ(outcome.error->message(), QStringLiteral("HTTP 503: busy"));
    EXPECT_EQ(outcome.error->kind(), BybitErrorKind::transient);
    EXPECT_EQ(outcome.error->httpStatus(), 503);
    EXPECT_FALSE(outcome.error->retCode());
    EXPECT_EQ(sim.requests(kPositions).size(), 3);
    EXPECT_EQ(sleeps.recorded(), (std::vector<std::chrono::milliseconds>{200ms, 800ms}));
}

TEST_F(RestClientTest, RetCodesAreRetriedOnlyWhenTransient) {
    struct Case {
        int retCode;
        BybitErrorKind kind;
        int attempts;
    };
    // Two codes of a passing kind succeed on the second attempt. The business and auth codes end
    // after one, since repeating the same request would get the same refusal.
    for (const Case c :
         {Case{10006, BybitErrorKind::transient, 2}, Case{10016, BybitErrorKind::transient, 2},
          Case{110001, BybitErrorKind::business, 1}, Case{170213, BybitErrorKind::business, 1},
          Case{10005, BybitErrorKind::auth, 1}}) {
        sim.clearRequests();
        RestFault fault;
        fault.kind = RestFault::Kind::retCode;
        fault.path = kPositions;
        fault.retCode = c.retCode;
        // The count is left at its default of one use, which is why the second attempt is answered
        // normally.
        sim.addRestFault(fault);
        const Outcome<Json> outcome = getPositions();
        EXPECT_EQ(static_cast<int>(sim.requests(kPositions).size()), c.attempts) << c.retCode;
        if (c.attempts == 1) {
            ASSERT_TRUE(outcome.error) << c.retCode;
            EXPECT_EQ(outcome.error->kind(), c.kind);
            EXPECT_EQ(outcome.error->retCode(), c.retCode);
            EXPECT_FALSE(outcome.error->httpStatus());
        } else {
            EXPECT_FALSE(outcome.error) << c.retCode;
        }
    }
    sim.clearRequests();
    // A cancel that finds no order must reach the caller at once, recognisable through isOrderGone
    // and without the key hint in its text.
    addFault(RestFault::Kind::retCode, QStringLiteral("/v5/order/cancel"), 1, [](RestFault& f) {
        f.retCode = 110001, f.retMsg = QStringLiteral("order not exists or too late to cancel");
    });
    Json body = Json::object();
    body["category"] = "linear";
    body["symbol"] = "BTCUSDT";
    body["orderId"] = "gone-1";
    const Outcome<Json> cancel = run(client->post(QStringLiteral("/v5/order/cancel"), body));
    ASSERT_TRUE(cancel.error);
    EXPECT_TRUE(cancel.error->isOrderGone());
    EXPECT_EQ(cancel.error->displayMessage(),
              QStringLiteral("order not exists or too late to cancel (retCode 110001)"));
    EXPECT_EQ(sim.requests(QStringLiteral("/v5/order/cancel")).size(), 1);
}

// Only the last failure reaches the caller; it must still say whether an earlier attempt
// may have been carried out unanswered.
TEST_F(RestClientTest, TheLastFailureTellsWhetherAnEarlierAttemptWentUnanswered) {
    struct Case {
        const char* name;
        std::vector<RestFault::Kind> attempts;  // one fault per attempt, in order
        bool earlierUnanswered;
        bool lastUnanswered;
    };
    // A lost answer or a 503 leaves open whether the order was carried out, while retCode 10006 is
    // a clear refusal. The first flag covers the attempts before the last, the second only the
    // last one. When just the third answer is lost, the result is therefore false and true. For an
    // order the difference matters: placing it again after an unclear attempt could create it
    // twice.
    const std::vector<Case> cases{
        {"answer lost, then rate limited twice",
         {RestFault::Kind::brokenAnswer, RestFault::Kind::retCode, RestFault::Kind::retCode},
         true,
         false},
        {"rate limited, answer lost, rate limited",
         {RestFault::Kind::retCode, RestFault::Kind::brokenAnswer, RestFault::Kind::retCode},
         true,
         false},
        {"server failure, then rate limited twice",
         {RestFault::Kind::httpStatus, RestFault::Kind::retCode, RestFault::Kind::retCode},
         true,
         false},
        {"rate limited three times",
         {RestFault::Kind::retCode, RestFault::Kind::retCode, RestFault::Kind::retCode},
         false,
         false},
        {"rate limited, then answers lost",
         {RestFault::Kind::retCode, RestFault::Kind::brokenAnswer, RestFault::Kind::brokenAnswer},
         true,
         true},
        {"only the last answer lost",
         {RestFault::Kind::retCode, RestFault::Kind::retCode, RestFault::Kind::brokenAnswer},
         false,
         true},
    };
    const QString path = QStringLiteral("/v5/order/create");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sim.clearFaults();
        sim.clearRequests();
        // Faults on the same path are used up in the order they were added, one per attempt. Code
        // and status are both filled in, and the kind decides which of them applies.
        for (const RestFault::Kind kind : c.attempts) {
            RestFault fault;
            fault.kind = kind;
            fault.path = path;
            fault.retCode = 10006;
            fault.httpStatus = 503;
            sim.addRestFault(fault);
        }
        Json body = Json::object();
        body["category"] = "linear";
        body["symbol"] = "BTCUSDT";
        const Outcome<Json> outcome = run(client->post(path, body));
        // All three attempts are set to fail, so an error is certain in each case.
        ASSERT_TRUE(outcome.error);
        EXPECT_EQ(sim.requests(path).size(), 3);
        EXPECT_EQ(outcome.error->earlierAttemptUnanswered(), c.earlierUnanswered);
        EXPECT_EQ(outcome.error->isUnanswered(), c.lastUnanswered);
    }
}

TEST_F(RestClientTest, UnknownKeyIsAnAuthFailureWithTheHint) {
    // The secret stays right and only the key is unknown, so the refusal is about the key and not
    // about the signature.
    client->setCredentials(ExchangeCredentials{QStringLiteral("UNKNOWNKEY99999"), kSecret, true});
    const Outcome<Json> outcome = getPositions();
    ASSERT_TRUE(outcome.error);
    EXPECT_EQ(outcome.error->kind(), BybitErrorKind::auth);
    EXPECT_EQ(
        outcome.error->displayMessage(),
        QStringLiteral("API key is invalid. (retCode 10003) — проверьте API-ключ и его права"));
    // The error names the path it came from, so a log line can be matched to its request.
    EXPECT_EQ(outcome.error->path(), kPositions);
    EXPECT_EQ(sim.requests(kPositions).size(), 1);
}

TEST_F(RestClientTest, SignedRequestWithoutUsableCredentialsSendsNothing) {
    // Missing credentials and a key without a secret are treated alike: the call fails before
    // anything is sent.
    for (const std::optional<ExchangeCredentials>& credentials :
         {std::optional<ExchangeCredentials>(),
          std::optional<ExchangeCredentials>(ExchangeCredentials{kKey, QString(), true})}) {
        client->setCredentials(credentials);
        const Outcome<Json> outcome = getPositions();
        ASSERT_TRUE(outcome.error);
        EXPECT_EQ(outcome.error->message(), QStringLiteral("API-ключ не задан"));
        EXPECT_EQ(outcome.error->kind(), BybitErrorKind::auth);
        // Neither code is set, because the failure arose in the client and not in an answer.
        EXPECT_FALSE(outcome.error->retCode() || outcome.error->httpStatus());
        EXPECT_EQ(sim.requests(kPositions).size(), 0);
    }
    // Public data needs no key.
    const Outcome<Json> time = run(client->get(kTime, {}, false));
    EXPECT_FALSE(time.error);
}

TEST_F(RestClientTest, TimeOutsAreTransientAndRetried) {
    // Measures the clock first, so that only requests to the positions path can hang later.
    ASSERT_FALSE(getPositions().error);
    sim.clearRequests();
    // Each request left hanging runs out of time; the others never do.
    whenHanging(kPositions, [this] { timers.expireAll(); });
    // One hanging request: its timer is run out, and the second attempt is answered normally.
    addFault(RestFault::Kind::hang, kPositions, 1);
    EXPECT_FALSE(getPositions().error);
    EXPECT_EQ(sim.requests(kPositions).size(), 2);

    sim.clearRequests();
    // All three attempts hang. The callback connected above is still in place and runs the timer
    // out for each of them.
    addFault(RestFault::Kind::hang, kPositions, 3);
    const Outcome<Json> outcome = getPositions();
    ASSERT_TRUE(outcome.error);
    EXPECT_EQ(outcome.error->message(), QStringLiteral("таймаут 10s"));
    EXPECT_EQ(outcome.error->kind(), BybitErrorKind::transient);
    EXPECT_FALSE(outcome.error->retCode() || outcome.error->httpStatus());
    EXPECT_EQ(sim.requests(kPositions).size(), 3);
}

TEST_F(RestClientTest, DroppedConnectionIsANetworkFailure) {
    ASSERT_FALSE(getPositions().error);
    // Qt's HTTP layer itself re-sends a request once or twice when a kept-alive connection
    // drops before any answer, so one attempt may reach the exchange more than once: the
    // fault is set for more uses than any run can consume.
    addFault(RestFault::Kind::closeConnection, kPositions, 100,
             [](RestFault& f) { f.execute = false; });
    const Outcome<Json> outcome = getPositions();
    // Most of the hundred uses are left, and the closing request below would otherwise fail as
    // well.
    sim.clearFaults();
    ASSERT_TRUE(outcome.error);
    EXPECT_EQ(outcome.error->kind(), BybitErrorKind::transient);
    EXPECT_FALSE(outcome.error->message().isEmpty());
    // A dropped connection must not be reported as a time-out. The exact wording comes from Qt, so
    // only its presence is checked.
    EXPECT_NE(outcome.error->message(), QStringLiteral("таймаут 10s"));
    EXPECT_FALSE(outcome.error->retCode() || outcome.error->httpStatus());
    EXPECT_EQ(outcome.error->path(), kPositions);
    EXPECT_EQ(sleeps.recorded(), (std::vector<std::chrono::milliseconds>{200ms, 800ms}));
    EXPECT_FALSE(getPositions().error);
}

TEST_F(RestClientTest, UnreadableSuccessBodies) {
    ASSERT_FALSE(getPositions().error);
    // The array and the string are valid JSON but not objects, so they count as broken just like
    // the HTML page. The empty entry stands for the cut-off JSON filled in below.
    for (const QByteArray& body : {QByteArray("<html>maintenance</html>"), QByteArray("[1,2,3]"),
                                   QByteArray("\"OK\""), QByteArray()}) {
        sim.clearRequests();
        RestFault fault;
        fault.kind = RestFault::Kind::httpStatus;
        fault.httpStatus = 200;
        fault.body = body.isEmpty() ? QByteArray("{\"retCode\":0,") : body;  // cut-off JSON
        fault.path = kPositions;
        fault.count = 3;
        sim.addRestFault(fault);
        const Outcome<Json> outcome = getPositions();
        ASSERT_TRUE(outcome.error) << body.toStdString();
        EXPECT_EQ(outcome.error->message(), QStringLiteral("битый ответ биржи"));
        EXPECT_EQ(outcome.error->kind(), BybitErrorKind::transient);
        // The HTTP status was 200, yet it is not reported: the failure lies in the body, and a
        // status of 200 would mislead the caller.
        EXPECT_FALSE(outcome.error->retCode() || outcome.error->httpStatus());
        EXPECT_EQ(sim.requests(kPositions).size(), 3);
    }
}

TEST_F(RestClientTest, EnvelopeWithoutOrWithUnreadableRetCodeIsABusinessFailure) {
    ASSERT_FALSE(getPositions().error);
    struct Case {
        QByteArray body;
        std::int64_t retCode;
        QString message;
    };
    // A missing or empty retCode becomes -1. Text is accepted with spaces around the number, so "
    // 10001 " is 10001 and "0" is success. A fraction loses its decimal part: 0.7 becomes 0 and
    // also passes. An expected code of 0 marks the cases that must succeed.
    for (const Case& c :
         {Case{R"({"retMsg":"OK","result":{}})", -1, QStringLiteral("OK")},
          Case{R"({"retCode":"","result":{}})", -1, QStringLiteral("Bybit error")},
          Case{R"({"retCode":" 10001 ","retMsg":"params error"})", 10001,
               QStringLiteral("params error")},
          Case{R"({"retCode":"0","retMsg":"OK","result":{"list":[]}})", 0, QString()},
          Case{R"({"retCode":0.7,"retMsg":"OK","result":{}})", 0, QString()}}) {
        RestFault fault;
        fault.kind = RestFault::Kind::httpStatus;
        fault.httpStatus = 200;
        fault.body = c.body;
        fault.path = kPositions;
        // One use is enough, as the failing codes here are business and are not tried again.
        sim.addRestFault(fault);
        const Outcome<Json> outcome = getPositions();
        if (c.retCode == 0) {
            EXPECT_FALSE(outcome.error) << c.body.toStdString();
            continue;
        }
        ASSERT_TRUE(outcome.error) << c.body.toStdString();
        EXPECT_EQ(outcome.error->retCode(), c.retCode);
        EXPECT_EQ(outcome.error->message(), c.message);
        EXPECT_EQ(outcome.error->kind(), BybitErrorKind::business);
    }
}

TEST_F(RestClientTest, LongErrorBodiesAreClipped) {
    // The letter changes where the cut belongs: the 200 x's remain and the y's give way to the
    // ellipsis. Status 400 is not retried, so one fault is enough.
    const QByteArray body = QByteArray(200, 'x') + QByteArray(50, 'y');
    RestFault fault;
    fault.kind = RestFault::Kind::httpStatus;
    fault.httpStatus = 400;
    fault.body = body;
    fault.path = kPositions;
    sim.addRestFault(fault);
    const Outcome<Json> outcome = getPositions();
    ASSERT_TRUE(outcome.error);
    EXPECT_EQ(outcome.error->message(),
              QStringLiteral("HTTP 400: ") + QString(200, u'x') + QChar(0x2026));
}

TEST_F(RestClientTest, EnvironmentSwitchForgetsTheOffset) {
    // Two minutes ahead, so a kept offset is easy to tell from one reset to 0.
    sim.setClockOffsetMs(120'000);
    ASSERT_FALSE(getPositions().error);
    ASSERT_TRUE(client->timeSynced());
    const std::int64_t offset = client->timeOffsetMs();
    EXPECT_GT(offset, 100'000);

    // Another key in the same environment keeps the offset, because the exchange clock has not
    // changed with the account.
    client->setCredentials(ExchangeCredentials{QStringLiteral("OTHERDEMOKEY1"), kSecret, true});
    EXPECT_TRUE(client->timeSynced());
    EXPECT_EQ(client->timeOffsetMs(), offset);

    // The flag flips from demo to live, so the offset is dropped although both addresses lead to
    // the same simulator.
    client->setCredentials(ExchangeCredentials{kKey, kSecret, false});  // demo -> live
    EXPECT_FALSE(client->timeSynced());
    EXPECT_EQ(client->timeOffsetMs(), 0);
    // A dropped offset is not an error: the next signed request measures the clock again by
    // itself.
    ASSERT_FALSE(getPositions().error);
    EXPECT_TRUE(client->timeSynced());

    client->setCredentials(ExchangeCredentials{QStringLiteral("OTHERLIVEKEY2"), kSecret, false});
    EXPECT_TRUE(client->timeSynced());  // live -> live keeps it

    client->setCredentials(std::nullopt);  // none counts as its own environment
    EXPECT_FALSE(client->timeSynced());
}

TEST(RestClientBaseUrl, DemoWithoutCredentialsOrForDemoAccounts) {
    BybitRestOptions options;
    options.endpoints = BybitEndpoints::production();
    BybitRestClient client(options);
    // Before credentials are set the demo address is used, so live is reached only by asking for
    // it. No request is sent in this test; just the chosen address is compared.
    EXPECT_EQ(client.baseUrl(), QStringLiteral("https://api-demo.bybit.com"));
    client.setCredentials(ExchangeCredentials{QStringLiteral("k"), QStringLiteral("s"), false});
    EXPECT_EQ(client.baseUrl(), QStringLiteral("https://api.bybit.com"));
    client.setCredentials(ExchangeCredentials{QStringLiteral("k"), QStringLiteral("s"), true});
    EXPECT_EQ(client.baseUrl(), QStringLiteral("https://api-demo.bybit.com"));
}

TEST_F(RestClientTest, FailedClockMeasurementIsLoggedAndRetriedOnTheNextRequest) {
    // Created before the first request, since lines are recorded only while it is alive.
    test::LogCapture log;
    // The measurement fails once and the positions request still succeeds with an offset of 0,
    // because the simulator's clock has not been shifted from this machine's.
    addFault(RestFault::Kind::httpStatus, kTime, 1, [](RestFault& f) { f.httpStatus = 502; });
    ASSERT_FALSE(getPositions().error);  // the request still goes out, unsynced
    EXPECT_FALSE(client->timeSynced());
    EXPECT_EQ(log.count(QStringLiteral("time sync failed: HTTP 502: Bad Gateway")), 1);
    ASSERT_FALSE(getPositions().error);
    EXPECT_TRUE(client->timeSynced());
    // One failed and one good measurement. The 502 was not retried within the first call; it
    // waited for the next signed request.
    EXPECT_EQ(sim.requests(kTime).size(), 2);
}

TEST_F(RestClientTest, EchoedKeyAndSecretNeverLeaveTheTransportInTheClear) {
    test::LogCapture log;
    // Repeats the text that was signed, where the key stands between digits, and adds the secret.
    // The expected result keeps the key's last four characters and replaces the secret whole.
    const QString echo = QStringLiteral("error sign! origin_string[1700000000000") + kKey +
                         QStringLiteral("20000category=linear] ") + kSecret;
    RestFault fault;
    fault.kind = RestFault::Kind::retCode;
    fault.retCode = 10004;
    fault.retMsg = echo;
    fault.path = kPositions;
    sim.addRestFault(fault);
    // The second way for server text to come back: the body of an HTTP error, which ends up in the
    // message.
    RestFault body;
    body.kind = RestFault::Kind::httpStatus;
    body.httpStatus = 401;
    body.body = (QStringLiteral("denied for ") + kKey).toUtf8();
    body.path = QStringLiteral("/v5/order/realtime");
    sim.addRestFault(body);
    // The third way: a failed clock measurement does not fail the call, so its text appears in the
    // log alone.
    RestFault timeFault;
    timeFault.kind = RestFault::Kind::retCode;
    timeFault.retCode = 10016;
    timeFault.retMsg = QStringLiteral("busy ") + kKey;
    timeFault.path = kTime;
    sim.addRestFault(timeFault);

    // This first signed call also triggers the measurement that meets the time fault, hence the
    // one log line checked below.
    const Outcome<Json> signFailure = getPositions();
    const Outcome<Json> httpFailure =
        run(client->get(QStringLiteral("/v5/order/realtime"), kLinearUsdt));
    ASSERT_TRUE(signFailure.error && httpFailure.error);
    EXPECT_EQ(signFailure.error->message(),
              QStringLiteral(
                  "error sign! origin_string[1700000000000****123420000category=linear] ****"));
    EXPECT_EQ(httpFailure.error->message(), QStringLiteral("HTTP 401: denied for ****1234"));
    // The masking must have happened before the error was built, so the stored message and the
    // texts derived from it, what() included, are all checked.
    for (const BybitException& e : {*signFailure.error, *httpFailure.error}) {
        for (const QString& text :
             {e.message(), e.displayMessage(), e.toString(), QString::fromUtf8(e.what())}) {
            EXPECT_FALSE(text.contains(kKey)) << text.toStdString();
            EXPECT_FALSE(text.contains(kSecret)) << text.toStdString();
        }
    }
    EXPECT_EQ(log.count(QStringLiteral("time sync failed: busy ****1234 (retCode 10016)")), 1);
    EXPECT_FALSE(log.joined().contains(kKey));
    EXPECT_FALSE(log.joined().contains(kSecret));
}

TEST_F(RestClientTest, DisposingOrDestroyingTheClientEndsRequestsInFlight) {
    // Both ways of closing must end the waiting call with the same message. Only after dispose is
    // there still an object to call again.
    for (const bool destroy : {false, true}) {
        SCOPED_TRACE(destroy ? "destroyed" : "disposed");
        // Drops the callback of the previous pass. Otherwise it would run in the second pass as
        // well and dispose the client there.
        QObject::disconnect(&sim, &sim::ExchangeSimulator::requestRecorded, nullptr, nullptr);
        // A disposed client refuses further work, so the second pass needs a new one.
        client = makeClient();
        ASSERT_FALSE(getPositions().error);
        sim.clearRequests();
        addFault(RestFault::Kind::hang, kPositions, 1);
        whenHanging(kPositions, [this, destroy] {
            if (destroy) {
                // Destroys the client while its own request is still being awaited. The waiting
                // coroutine must end with the closed error and touch nothing of the object.
                client.reset();
            } else {
                client->dispose();
            }
        });
        const Outcome<Json> outcome = getPositions();
        ASSERT_TRUE(outcome.error);
        EXPECT_EQ(outcome.error->message(), QStringLiteral("транспорт закрыт"));
        EXPECT_FALSE(outcome.error->retCode() || outcome.error->httpStatus());
        EXPECT_EQ(sim.requests(kPositions).size(), 1);  // not retried
        if (!destroy) {
            // The refusal lasts: a call made after dispose ends the same way without being sent.
            const Outcome<Json> after = getPositions();
            ASSERT_TRUE(after.error);
            EXPECT_EQ(after.error->message(), QStringLiteral("транспорт закрыт"));
        } else {
            EXPECT_FALSE(client);
        }
    }
}

// Takes the task by value, so the coroutine owns it while it runs. Results are added in the order
// they finish, not in the order they were started, and the vector must outlive the task.
QCoro::Task<void> collect(QCoro::Task<Json> task, std::vector<Outcome<Json>>* into) {
    into->push_back(co_await capture(std::move(task)));
}

TEST_F(RestClientTest, SharedBudgetHoldsRoutineRequestsBackAndLetsEnforcementPass) {
    // Ten per (long) window: routine requests may use eight, enforcement all ten.
    RequestBudgetConfig config;
    config.limit = 10;
    // Ten minutes, so no place frees up while the test runs and the counts stay fixed.
    config.windowMs = 10 * 60 * 1000;
    const auto budget = std::make_shared<RestBudget>(config);
    auto first = makeClient(budget);
    auto second = makeClient(budget);
    std::vector<Outcome<Json>> done;
    std::vector<QCoro::Task<void>> running;
    // The requests are unsigned, so no clock measurement takes a place in the budget. Six and four
    // make ten routine requests over two clients; eight may leave and the last two, both of the
    // second client, wait.
    for (int i = 0; i < 6; ++i) {
        running.push_back(collect(first->get(kTime, {}, false), &done));
    }
    for (int i = 0; i < 4; ++i) {
        running.push_back(collect(second->get(kTime, {}, false), &done));
    }
    ASSERT_TRUE(waitUntil([&] { return done.size() >= 8; }));
    // Gives a ninth answer another chance to arrive, so that the count below would expose a limit
    // that does not hold.
    QCoreApplication::processEvents();
    EXPECT_EQ(done.size(), 8u);
    EXPECT_EQ(sim.requests(kTime).size(), 8);
    EXPECT_EQ(budget->waiting(), 2u);

    // The cancel of either account goes ahead of the routine requests that wait.
    const Outcome<Json> urgent = run(second->get(kTime, {}, false, RequestPriority::enforcement));
    // It takes the ninth of ten places, which routine requests may not use, and the two waiting
    // ones stay where they are.
    EXPECT_TRUE(urgent.value);
    EXPECT_EQ(sim.requests(kTime).size(), 9);
    EXPECT_EQ(budget->waiting(), 2u);

    // A closed transport's waiting requests end without being sent.
    second->dispose();
    // Both waiters belong to the client just disposed, so all ten calls are now finished.
    ASSERT_TRUE(waitUntil([&] { return done.size() == 10; }));
    // The first eight entries are the calls that were answered; the two dropped ones were added
    // after them.
    for (std::size_t i = 8; i < done.size(); ++i) {
        ASSERT_TRUE(done[i].error);
        EXPECT_EQ(done[i].error->message(), QStringLiteral("транспорт закрыт"));
    }
    EXPECT_EQ(sim.requests(kTime).size(), 9);
    EXPECT_EQ(budget->waiting(), 0u);
}

TEST_F(RestClientTest, A403StopsEveryAccountOfTheBudgetWithoutSendingMore) {
    const auto budget = std::make_shared<RestBudget>();
    auto first = makeClient(budget);
    auto second = makeClient(budget);
    // Both clients measure their clocks and prove that they work before the ban, so each request
    // counted later belongs to the part under test.
    ASSERT_TRUE(run(first->get(kPositions, kLinearUsdt)).value);
    ASSERT_TRUE(run(second->get(kPositions, kLinearUsdt)).value);
    sim.clearRequests();
    addFault(RestFault::Kind::httpStatus, QString(), 1, [](RestFault& f) {
        f.httpStatus = 403;
        f.body = "access too frequent";
    });

    // The 403 itself would be retried, but by then it has banned the shared budget, so the second
    // attempt is turned away before it is sent and becomes the reported failure.
    const Outcome<Json> banned = run(first->get(kPositions, kLinearUsdt));
    ASSERT_TRUE(banned.error);
    // The retry after the 403 was refused here: known not to have been carried out.
    EXPECT_TRUE(banned.error->wasNotSent());
    EXPECT_FALSE(banned.error->isUnanswered());
    EXPECT_EQ(banned.error->kind(), BybitErrorKind::business);
    // The refusal still names the status that caused the ban, although that came from the attempt
    // before.
    EXPECT_TRUE(banned.error->message().contains(QStringLiteral("HTTP 403")))
        << banned.error->message().toStdString();
    EXPECT_EQ(sim.requests().size(), 1);
    // The ban lasts ten minutes; asking for more than nine leaves a minute for the test itself.
    EXPECT_GT(budget->banRemainingMs(), 9 * 60 * 1000);

    // The other account's enforcement order is refused too, before it leaves.
    Json body = Json::object();
    body["category"] = "linear";
    const Outcome<Json> other =
        run(second->post(QStringLiteral("/v5/order/cancel"), body, RequestPriority::enforcement));
    ASSERT_TRUE(other.error);
    EXPECT_TRUE(other.error->wasNotSent());
    // The second client did not see the 403. It learns of the ban through the budget, and even
    // enforcement priority does not get past it.
    EXPECT_EQ(other.error->message(), budget->banNotice());
    EXPECT_EQ(sim.requests().size(), 1);
}

// Checks that need an answer the simulator does not give.
class RawServerTest : public ::testing::Test {
protected:
    // No request timer is replaced here, so time-outs run in real time; a test that waits for one
    // passes a short value.
    std::unique_ptr<BybitRestClient> makeClient(std::chrono::milliseconds timeout = 10s) {
        BybitRestOptions options;
        options.endpoints = {server.url(), server.url(), QString(), QString()};
        options.sleep = sleeps.function();
        options.requestTimeout = timeout;
        // The local clock is fixed, so measured offsets are exact numbers and need no tolerance.
        // The lambda reads the member through this, so the fixture has to outlive the client.
        options.wallClockMs = [this] { return wallClock; };
        auto made = std::make_unique<BybitRestClient>(std::move(options));
        made->setCredentials(ExchangeCredentials{kKey, kSecret, false});
        return made;
    }

    std::int64_t wallClock = 1'700'000'000'000;
    RawHttpServer server;
    SleepRecorder sleeps;
};

TEST_F(RawServerTest, AllEmptyParametersLeaveNoQuestionMark) {
    // Unsigned calls skip the clock measurement, so exactly two request lines arrive.
    auto client = makeClient();
    run(client->get(kPositions, {{QStringLiteral("symbol"), QString()}}, false));
    run(client->get(kPositions, {{QStringLiteral("symbol"), QStringLiteral("BTCUSDT")}}, false));
    ASSERT_EQ(server.requestLines().size(), 2);
    // With its only parameter empty and dropped, the path must end without a lone question mark.
    EXPECT_EQ(server.requestLines()[0], QByteArray("GET /v5/position/list HTTP/1.1"));
    EXPECT_EQ(server.requestLines()[1],
              QByteArray("GET /v5/position/list?symbol=BTCUSDT HTTP/1.1"));
}

TEST_F(RawServerTest, TimeMembersOfTheClockAnswer) {
    struct Case {
        QByteArray body;
        std::optional<std::int64_t> offset;  // none: stays unsynced
    };
    // The fixed clock stands at 1700000000000. timeSecond is preferred: 1700000100 seconds minus
    // that gives 100000, although time alone would give 50123. A timeSecond that is missing, zero
    // or inside an unusable result falls back to time, which may also be text: 1699999999000 gives
    // -1000. With no positive value in either, the client stays unsynced.
    const std::vector<Case> cases = {
        {R"({"retCode":0,"result":{"timeSecond":"1700000100"},"time":1700000050123})", 100'000},
        {R"({"retCode":0,"result":{},"time":1700000050123})", 50'123},
        {R"({"retCode":0,"result":{"timeSecond":"0"},"time":"1699999999000"})", -1'000},
        {R"({"retCode":0,"result":"x","time":1700000000500})", 500},
        {R"({"retCode":0,"result":{}})", std::nullopt},
        {R"({"retCode":0,"result":{"timeSecond":"-5"},"time":-3})", std::nullopt},
    };
    for (const Case& c : cases) {
        server.respond = [body = c.body](const QByteArray&) {
            return RawHttpServer::Response{200, body, false};
        };
        auto client = makeClient();
        // Waits only for the measurement to finish; it finishes even when the answer holds no
        // usable time.
        ASSERT_TRUE(runAsync(client->syncTime()));
        EXPECT_EQ(client->timeSynced(), c.offset.has_value()) << c.body.toStdString();
        // An unsynced client must report an offset of 0, not a rest of the unusable answer.
        EXPECT_EQ(client->timeOffsetMs(), c.offset.value_or(0)) << c.body.toStdString();
    }
}

TEST_F(RawServerTest, ServerThatNeverAnswersTimesOut) {
    // The last member set to true leaves the request without an answer.
    server.respond = [](const QByteArray&) { return RawHttpServer::Response{200, {}, true}; };
    auto client = makeClient(200ms);
    const Outcome<Json> outcome = run(client->get(kPositions, kLinearUsdt, false));
    ASSERT_TRUE(outcome.error);
    EXPECT_EQ(outcome.error->message(), QStringLiteral("таймаут 10s"));
    EXPECT_EQ(outcome.error->kind(), BybitErrorKind::transient);
    // Each of the three attempts runs into its own 200 ms time-out. The call is unsigned, so no
    // clock request adds to the count.
    EXPECT_EQ(server.requestLines().size(), 3);
    EXPECT_EQ(sleeps.recorded(), (std::vector<std::chrono::milliseconds>{200ms, 800ms}));
}

TEST_F(RawServerTest, RedirectsAreNotFollowed) {
    server.respond = [](const QByteArray&) { return RawHttpServer::Response{302, {}, false}; };
    auto client = makeClient();
    // The call is signed, so the clock measurement meets the 302 as well. It fails, the request
    // goes out regardless, and the caller gets its status.
    const Outcome<Json> outcome = run(client->get(kPositions, kLinearUsdt));
    ASSERT_TRUE(outcome.error);
    EXPECT_EQ(outcome.error->httpStatus(), 302);
    EXPECT_EQ(outcome.error->kind(), BybitErrorKind::business);
}

TEST(RestClientNetwork, RefusedConnectionIsTransientWithTheErrorText) {
    quint16 port = 0;
    {
        // Port 0 lets the system choose a free port. The server closes at the end of the block, so
        // nothing listens there when the client connects.
        QTcpServer probe;
        ASSERT_TRUE(probe.listen(QHostAddress::LocalHost, 0));
        port = probe.serverPort();
    }
    SleepRecorder sleeps;
    BybitRestOptions options;
    const QString url = QStringLiteral("http://127.0.0.1:%1").arg(port);
    options.endpoints = {url, url, QString(), QString()};
    options.sleep = sleeps.function();
    BybitRestClient client(options);
    const Outcome<Json> outcome = run(client.get(kTime, {}, false));
    ASSERT_TRUE(outcome.error);
    EXPECT_EQ(outcome.error->kind(), BybitErrorKind::transient);
    // The wording comes from the network layer, so only one word is checked, whatever its case.
    EXPECT_TRUE(outcome.error->message().contains(QStringLiteral("refused"), Qt::CaseInsensitive))
        << outcome.error->message().toStdString();
    // Two pauses mean three attempts: a refused connection is tried again like other passing
    // failures.
    EXPECT_EQ(sleeps.recorded().size(), 2u);
}

}  // namespace
}  // namespace kestrand
