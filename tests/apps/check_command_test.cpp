// "kestrand-cli check" run as a user runs it, against an in-process exchange simulator on
// loopback: the report, the JSON lines, refused keys and bad arguments, and that nothing but
// reads ever reaches the exchange.

#include <string>
#include <vector>

#include <QByteArray>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "exchange_sim/exchange_simulator.h"
#include "support/async_test.h"

namespace {

using Json = nlohmann::ordered_json;
using kestrand::sim::ExchangeSimulator;

// The exit code stays -1 when the process did not start or end normally, which differs from the 0,
// 1 and 2 the tests expect.
struct CliRun {
    int exitCode = -1;
    std::string out;
    std::string err;
};

// Each test gets its own simulator with one account, and the ceilings in the tests are chosen
// around its two holdings. The BTCUSDT position is worth 0.5 x 30000 = 15000 USDT, and the open
// ETHUSDT order is worth 5 x 1900 = 9500 USDT.
class CheckCommand : public ::testing::Test {
protected:
    const QString key = QStringLiteral("cli-check-key-9x4k");
    const QString secret = QStringLiteral("cli-check-secret-value");
    ExchangeSimulator sim;
    // Assigned by the simulator in SetUp, so tests compare the output with this value instead of a
    // fixed id.
    QString ethOrderId;

    void SetUp() override {
        ASSERT_TRUE(sim.start()) << sim.errorString().toStdString();
        kestrand::sim::SimAccount account;
        account.apiKey = key;
        account.apiSecret = secret;
        account.userId = QStringLiteral("424242");
        account.equity = QStringLiteral("25000");
        sim.addAccount(account);
        for (const auto& [symbol, mark] :
             {std::pair{"BTCUSDT", "30000"}, std::pair{"ETHUSDT", "2000"}}) {
            kestrand::sim::SimInstrument instrument;
            instrument.symbol = QString::fromUtf8(symbol);
            instrument.markPrice = QString::fromUtf8(mark);
            sim.addInstrument(instrument);
        }
        kestrand::sim::SimPosition position;
        position.symbol = QStringLiteral("BTCUSDT");
        position.side = QStringLiteral("Buy");
        position.size = QStringLiteral("0.5");
        position.avgPrice = QStringLiteral("30000");
        sim.setPosition(key, position);
        // The buy price of 1900 lies below the mark of 2000, and expectNothingSent later looks for
        // this order still New with its full quantity of 5.
        kestrand::sim::SimOrder order;
        order.symbol = QStringLiteral("ETHUSDT");
        order.side = QStringLiteral("Buy");
        order.qty = QStringLiteral("5");
        order.price = QStringLiteral("1900");
        ethOrderId = sim.placeOrder(key, order);
    }

    // Builds on the system environment so the command keeps what it needs to run, but drops the
    // program's own variables first, so that values from the developer's shell cannot change a
    // result. An empty key or secret leaves its variable unset instead of setting it to an empty
    // string.
    QProcessEnvironment environment(const QString& apiKey, const QString& apiSecret) const {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"KESTRAND_API_KEY", "KESTRAND_API_SECRET",
                                 "KESTRAND_BYBIT_REST_URL", "KESTRAND_BYBIT_WS_URL"}) {
            env.remove(QString::fromLatin1(name));
        }
        env.insert(QStringLiteral("KESTRAND_BYBIT_REST_URL"), sim.restUrl());
        env.insert(QStringLiteral("KESTRAND_BYBIT_WS_URL"), sim.wsUrl());
        if (!apiKey.isEmpty()) {
            env.insert(QStringLiteral("KESTRAND_API_KEY"), apiKey);
        }
        if (!apiSecret.isEmpty()) {
            env.insert(QStringLiteral("KESTRAND_API_SECRET"), apiSecret);
        }
        return env;
    }

    // The simulator lives in this process, so the event loop keeps turning while the
    // command runs.
    CliRun check(const QStringList& args, const QProcessEnvironment& env) {
        QProcess process;
        process.setProcessEnvironment(env);
        process.start(QStringLiteral(KESTRAND_CLI_PATH),
                      QStringList{QStringLiteral("check")} + args);
        CliRun run;
        if (!process.waitForStarted(30000)) {
            ADD_FAILURE() << "kestrand-cli did not start: " << process.errorString().toStdString();
            return run;
        }
        // QProcess::waitForFinished would block here without turning the event loop, and the
        // command would wait for replies the simulator could not send. Polling the state through
        // waitUntil lets both sides make progress.
        const bool finished = kestrand::test::waitUntil(
            [&] { return process.state() == QProcess::NotRunning; }, std::chrono::seconds(90));
        // A crashed process is also NotRunning, and its exit code means nothing, so the exit
        // status has to be checked as well.
        if (!finished || process.exitStatus() != QProcess::NormalExit) {
            ADD_FAILURE() << "kestrand-cli did not finish normally";
            // The process is ended and waited for before the QProcess goes out of scope. Blocking
            // is fine now, since a killed command needs no more replies.
            process.kill();
            process.waitForFinished();
            return run;
        }
        run.exitCode = process.exitCode();
        run.out = process.readAllStandardOutput().toStdString();
        run.err = process.readAllStandardError().toStdString();
        return run;
    }

    // Shorthand for runs with the account's real keys and both endpoints pointing at the
    // simulator.
    CliRun check(const QStringList& args) { return check(args, environment(key, secret)); }

    // Order endpoints are never called, and the account is as it was.
    void expectNothingSent() const {
        // Looks at the whole request log of the simulator, so one POST at any point of the run
        // fails the test. The checks below compare the holdings with the values set up in SetUp.
        for (const auto& request : sim.requests()) {
            EXPECT_NE(request.method, QStringLiteral("POST")) << request.path.toStdString();
        }
        EXPECT_EQ(sim.position(key, QStringLiteral("BTCUSDT"), 0)->size, QStringLiteral("0.5"));
        EXPECT_EQ(sim.order(key, ethOrderId)->qty, QStringLiteral("5"));
        EXPECT_EQ(sim.order(key, ethOrderId)->orderStatus, QStringLiteral("New"));
    }
};

bool contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

TEST_F(CheckCommand, ShowsTheAccountAndWhatWouldBeDoneWithoutSendingAnything) {
    // The two limits are passed in different forms on purpose of coverage: one with its value as
    // the next argument, the other joined by an equals sign.
    const CliRun run = check({QStringLiteral("--demo"), QStringLiteral("--max-position"),
                              QStringLiteral("10000"), QStringLiteral("--max-entry=5000")});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_TRUE(contains(run.out, "demo:424242")) << run.out;
    // Only the last four characters of the key appear in the report, enough to tell keys apart.
    EXPECT_TRUE(contains(run.out, "****9x4k (demo environment)")) << run.out;
    EXPECT_TRUE(contains(run.out, "Equity     25000 USDT")) << run.out;
    EXPECT_TRUE(contains(run.out, "BTCUSDT")) << run.out;
    EXPECT_TRUE(contains(run.out, ethOrderId.toStdString())) << run.out;
    // The position stands over 10000 USDT; the order alone is an entry of 9500 over 5000.
    EXPECT_TRUE(contains(run.out, "1. reduce BTCUSDT#0 by ")) << run.out;
    // No policy is given, so the order is shrunk and not cancelled. At 1900 a ceiling of 5000
    // leaves room for about 2.63 of the 5. The numbers in front also fix the sequence: the
    // position comes before the order.
    EXPECT_TRUE(contains(run.out, "2. shrink order " + ethOrderId.toStdString() + " (ETHUSDT) to "))
        << run.out;
    EXPECT_TRUE(contains(run.out, "nothing was sent")) << run.out;
    // Errors and warnings could leak the keys just as the report could, so both streams are
    // searched for the full values.
    for (const std::string& text : {run.out, run.err}) {
        EXPECT_FALSE(contains(text, key.toStdString()));
        EXPECT_FALSE(contains(text, secret.toStdString()));
    }
    expectNothingSent();
}

TEST_F(CheckCommand, JsonPrintsTheDecisionsInTheEvaluateFormat) {
    const CliRun run =
        check({QStringLiteral("--max-position"), QStringLiteral("10000"),
               QStringLiteral("--max-entry"), QStringLiteral("5000"), QStringLiteral("--policy"),
               QStringLiteral("cancel"), QStringLiteral("--json")});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    std::vector<Json> lines;
    size_t start = 0;
    // Cuts the output at each newline and parses every piece, so any report text mixed into the
    // JSON output would make the parse fail.
    while (start < run.out.size()) {
        const size_t end = run.out.find('\n', start);
        // Must stop the test here: with no newline found, end + 1 would wrap round to 0 and the
        // loop would start over without end.
        ASSERT_NE(end, std::string::npos) << "unterminated line";
        lines.push_back(Json::parse(run.out.substr(start, end - start)));
        start = end + 1;
    }
    ASSERT_EQ(lines.size(), 2u) << run.out;
    EXPECT_EQ(lines[0]["action"], "reduce");
    EXPECT_EQ(lines[0]["symbol"], "BTCUSDT");
    EXPECT_EQ(lines[0]["positionIdx"], 0);
    EXPECT_EQ(lines[0]["side"], "Buy");
    // 15000 USDT held against 10000: a third of the position, rounded up to the step.
    EXPECT_EQ(lines[0]["qty"], "0.167");
    // The same oversized order as in the report test, but the cancel policy removes it whole,
    // where the default would shrink it.
    EXPECT_EQ(lines[1]["action"], "cancel");
    EXPECT_EQ(lines[1]["orderId"], ethOrderId.toStdString());
    for (const Json& line : lines) {
        EXPECT_TRUE(line["message"].is_string() && !line["message"].get<std::string>().empty());
    }
    expectNothingSent();
}

TEST_F(CheckCommand, WithinTheLimitsOrWithoutLimitsNothingWouldBeDone) {
    // Both holdings, 15000 and 9500 USDT, are far below 100000, so the report has to say in words
    // that nothing would be done.
    const CliRun within = check({QStringLiteral("--max-position"), QStringLiteral("100000"),
                                 QStringLiteral("--max-entry"), QStringLiteral("100000")});
    ASSERT_EQ(within.exitCode, 0) << within.err;
    EXPECT_TRUE(contains(
        within.out, "Kestrand would do nothing: every position and order is within the limits."))
        << within.out;
    // No limits at all is a valid call. In JSON mode an empty result is empty output, not an empty
    // array or a sentence, so a reader can count lines as decisions.
    const CliRun none = check({QStringLiteral("--json")});
    ASSERT_EQ(none.exitCode, 0) << none.err;
    EXPECT_EQ(none.out, "");
    expectNothingSent();
}

TEST_F(CheckCommand, RefusedKeysEndWithTheReasonAndAFailureStatus) {
    // The key is known to the simulator but the secret is wrong, so the refusal comes from the
    // exchange side. That gives status 1, whereas bad arguments and refused endpoints give 2.
    const CliRun run = check({QStringLiteral("--max-position"), QStringLiteral("10000")},
                             environment(key, QStringLiteral("not-the-secret")));
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.out, "");
    EXPECT_TRUE(contains(run.err, "kestrand-cli: cannot connect to the account: ")) << run.err;
    // The Russian part tells the user to check the API key and its permissions. It is compared
    // byte for byte, so this file must stay in UTF-8.
    EXPECT_TRUE(contains(run.err, "(retCode 10004) — проверьте API-ключ и его права")) << run.err;
    // The rejected secret must not be echoed in the error either.
    EXPECT_FALSE(contains(run.err, "not-the-secret"));
    expectNothingSent();
}

// An override that is not accepted must end the run and not fall back to another endpoint. The
// cases cover a bad REST address, a bad stream address, one variable without the other, and the
// try-it profile with neither.
TEST_F(CheckCommand, ARefusedEndpointOverrideConnectsNowhereAndSaysWhy) {
    struct Case {
        const char* name;
        const char* rest;  // null: unset; "sim": the simulator
        const char* ws;
        bool tryIt;
        const char* line;
    };
    const Case cases[] = {
        {"REST to an address that is not loopback", "http://192.0.2.1:9", "sim", false,
         "kestrand-cli: KESTRAND_BYBIT_REST_URL refused (only https, or http to a loopback "
         "address, is accepted): nothing connects to an exchange\n"},
        {"stream to a LAN address", "sim", "ws://192.168.1.10:9", false,
         "kestrand-cli: KESTRAND_BYBIT_WS_URL refused (only wss, or ws to a loopback address, is "
         "accepted): nothing connects to an exchange\n"},
        {"REST alone", "sim", nullptr, false,
         "kestrand-cli: KESTRAND_BYBIT_REST_URL refused (KESTRAND_BYBIT_WS_URL is not set; set "
         "both or neither): nothing connects to an exchange\n"},
        {"try-it without the simulator", nullptr, nullptr, true,
         "kestrand-cli: the try-it profile connects only to a simulator on a loopback address, "
         "and KESTRAND_BYBIT_REST_URL and KESTRAND_BYBIT_WS_URL are not set: nothing connects "
         "to an exchange\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QProcessEnvironment env = environment(key, secret);
        // Clears the two addresses that environment() has just set, so that a null in the table
        // really means unset. The try-it variable is removed too because environment() does not
        // touch it and it could come in from the system.
        env.remove(QStringLiteral("KESTRAND_BYBIT_REST_URL"));
        env.remove(QStringLiteral("KESTRAND_BYBIT_WS_URL"));
        env.remove(QStringLiteral("KESTRAND_TRY_IT"));
        if (c.rest != nullptr) {
            env.insert(QStringLiteral("KESTRAND_BYBIT_REST_URL"),
                       std::string(c.rest) == "sim" ? sim.restUrl() : QString::fromUtf8(c.rest));
        }
        if (c.ws != nullptr) {
            env.insert(QStringLiteral("KESTRAND_BYBIT_WS_URL"),
                       std::string(c.ws) == "sim" ? sim.wsUrl() : QString::fromUtf8(c.ws));
        }
        if (c.tryIt) {
            env.insert(QStringLiteral("KESTRAND_TRY_IT"), QStringLiteral("1"));
        }
        const CliRun run = check({QStringLiteral("--max-position"), QStringLiteral("10000")}, env);
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_EQ(run.out, "");
        // Compares the whole error output, so a second line or a changed reason fails as well.
        EXPECT_EQ(run.err, c.line);
    }
    // Checked once after all cases. Some of them do point one variable at the simulator, and even
    // that usable address must not be contacted when its partner is refused or unset.
    EXPECT_TRUE(sim.requests().isEmpty());
}

// Except in the missing-keys case, valid keys are present, so the argument alone causes the
// failure. A key on the command line is refused even then, and policy names are case-sensitive:
// Shrink is not shrink.
TEST_F(CheckCommand, BadArgumentsAndMissingKeysAreUsageErrorsBeforeAnyRequest) {
    struct Case {
        QStringList args;
        bool withKeys;
        const char* message;
    };
    const Case cases[] = {
        {{}, false, "set KESTRAND_API_KEY and KESTRAND_API_SECRET"},
        {{QStringLiteral("--api-key"), QStringLiteral("abc")}, true, "never from the command line"},
        {{QStringLiteral("--max-position"), QStringLiteral("-5")},
         true,
         "--max-position must be a positive amount"},
        {{QStringLiteral("--max-entry")}, true, "--max-entry needs an amount"},
        {{QStringLiteral("--policy"), QStringLiteral("Shrink")},
         true,
         "--policy must be shrink or cancel"},
        {{QStringLiteral("extra")}, true, "unknown argument \"extra\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        const CliRun run =
            check(c.args, c.withKeys ? environment(key, secret) : environment({}, {}));
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_EQ(run.out, "");
        EXPECT_TRUE(contains(run.err, c.message)) << run.err;
    }
    // An empty log shows that arguments and keys are checked before the first connection.
    EXPECT_TRUE(sim.requests().isEmpty());
}

}  // namespace
