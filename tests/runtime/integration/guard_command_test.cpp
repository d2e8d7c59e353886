// "kestrand-cli guard" run as a user runs it: the built binary in a child process against an
// in-process exchange simulator, with its application-support directory in a temporary home.

#include <csignal>
#include <string>
#include <vector>

#include <QByteArray>
#include <QDateTime>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "domain/decimal/decimal.h"
#include "exchange_sim/exchange_simulator.h"
#include "support/async_test.h"

namespace {

using namespace std::chrono_literals;
using Json = nlohmann::ordered_json;
using kestrand::sim::ExchangeSimulator;
using kestrand::test::waitUntil;

// Starts the built kestrand-cli binary (and, where it is built, the desktop program) as child
// processes and judges them from outside: by exit status, standard output and error, the journal
// and profile files, and the orders and positions left in the simulator. A typical test sets a
// position, launches the guard, waits on a condition, stops it with a signal and then parses what
// was written. One fixture object holds the simulator, the temporary home, the guard process and
// its output buffers, so tests that launch more than once clear the buffers in between.
// ProfileCommands adds one-shot commands and the stored profile on top of the same state.
class GuardCommand : public ::testing::Test {
protected:
    // The last four characters matter: the guard prints the key masked as ****3m8q, and tests look
    // for exactly that tail.
    const QString key = QStringLiteral("guard-cli-key-3m8q");
    const QString secret = QStringLiteral("guard-cli-secret-value");
    // Members are destroyed in reverse order, so the process object goes before the directory and
    // the simulator it works with. The output buffers its handlers append to go even earlier,
    // which is why TearDown ends the process first.
    ExchangeSimulator sim;
    QTemporaryDir home;
    QProcess guard;
    QByteArray out;
    QByteArray err;

    void SetUp() override {
        // A fatal failure in SetUp keeps the test body from running, so no test launches a child
        // without a usable home directory or a listening simulator.
        ASSERT_TRUE(home.isValid());
        ASSERT_TRUE(sim.start()) << sim.errorString().toStdString();
        addAccount(key, secret, QStringLiteral("5001"));
        kestrand::sim::SimInstrument instrument;
        instrument.symbol = QStringLiteral("BTCUSDT");
        // Ceilings are in USDT while positions are in BTC, so this mark fixes the arithmetic of
        // the tests: a size of 0.5 is worth 15 000 and a size of 0.333 is worth 9 990.
        instrument.markPrice = QStringLiteral("30000");
        sim.addInstrument(instrument);
        // Output is collected as it arrives, so a wait can poll out and err while the child is
        // still running. The connections last for the whole fixture and serve each later launch of
        // the same QProcess object.
        QObject::connect(&guard, &QProcess::readyReadStandardOutput,
                         [this] { out += guard.readAllStandardOutput(); });
        QObject::connect(&guard, &QProcess::readyReadStandardError,
                         [this] { err += guard.readAllStandardError(); });
    }

    // A failed ASSERT leaves a test early with the guard still running. It is killed outright
    // here, since a graceful stop is what the tests themselves check, and waitForFinished reaps it
    // before the members go away.
    void TearDown() override {
        if (guard.state() != QProcess::NotRunning) {
            guard.kill();
            guard.waitForFinished(5000);
        }
    }

    // The user id comes back later as the account's identity: 5001 on a demo account is stored in
    // the profile as demo:5001.
    void addAccount(const QString& apiKey, const QString& apiSecret, const QString& userId) {
        kestrand::sim::SimAccount account;
        account.apiKey = apiKey;
        account.apiSecret = apiSecret;
        account.userId = userId;
        sim.addAccount(account);
    }

    // Sets a long BTCUSDT position entered at 30000, the same as the starting mark, so it begins
    // with no open profit or loss. Tests also call it with "0" to take a position away between
    // cases.
    void setPosition(const QString& apiKey, const char* size) {
        kestrand::sim::SimPosition p;
        p.symbol = QStringLiteral("BTCUSDT");
        p.side = QStringLiteral("Buy");
        p.size = QString::fromLatin1(size);
        p.avgPrice = QStringLiteral("30000");
        sim.setPosition(apiKey, p);
    }

    // Builds the child's environment from the system's, without the KESTRAND_ variables the test
    // run itself may carry, so keys or addresses set in a developer's shell cannot reach the
    // program under test. The extra pairs go in last and can therefore replace the simulator's
    // addresses, which the refused-override cases rely on.
    QProcessEnvironment environment(const QStringList& extra) const {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // keys() returns a list of its own, so removing entries from the environment inside the
        // loop does not disturb the iteration.
        for (const QString& name : env.keys()) {
            if (name.startsWith(QStringLiteral("KESTRAND_"))) {
                env.remove(name);
            }
        }
        env.insert(QStringLiteral("HOME"), home.path());
        env.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral("data")));
        env.insert(QStringLiteral("KESTRAND_BYBIT_REST_URL"), sim.restUrl());
        env.insert(QStringLiteral("KESTRAND_BYBIT_WS_URL"), sim.wsUrl());
        for (const QString& pair : extra) {
            // Splits at the first equals sign and keeps the rest whole: "NAME=a=b" gives the name
            // NAME and the value a=b.
            env.insert(pair.section(QLatin1Char('='), 0, 0), pair.section(QLatin1Char('='), 1));
        }
        return env;
    }

    // Prepends the guard subcommand, so callers pass only its options. The ASSERT returns from
    // this helper and not from the calling test; after a failed start the test goes on to its next
    // wait.
    void launch(const QStringList& args, const QStringList& env) {
        guard.setProcessEnvironment(environment(env));
        guard.start(QStringLiteral(KESTRAND_CLI_PATH), QStringList{QStringLiteral("guard")} + args);
        ASSERT_TRUE(guard.waitForStarted(10000));
    }

    // Runs to the end (usage errors) while the simulator keeps serving.
    int runToEnd(const QStringList& args, const QStringList& env) {
        // The process has exited by the time the buffers are topped up below, so whatever the read
        // handlers had not yet taken is included before the caller looks at err. The checks are
        // EXPECTs because ASSERT cannot be used in a function that returns a value.
        launch(args, env);
        EXPECT_TRUE(waitUntil([&] { return guard.state() == QProcess::NotRunning; }, 30s));
        out += guard.readAllStandardOutput();
        err += guard.readAllStandardError();
        return guard.exitCode();
    }

    // Lets a fixed time pass through waitUntil, like the other waits, instead of putting the
    // thread to sleep. The timeout is one second longer than the span so that the clock predicate
    // ends the wait: for 300 ms the predicate turns true at 300 and the timeout would come at
    // 1300.
    void settleFor(std::chrono::milliseconds span) {
        const auto until = std::chrono::steady_clock::now() + span;
        waitUntil([&] { return std::chrono::steady_clock::now() >= until; }, span + 1s);
    }

    // The guard has to be running when this is called: processId() is 0 for a process that is not,
    // and kill with pid 0 signals the caller's own process group.
    int stopWith(int signal) {
        ::kill(static_cast<pid_t>(guard.processId()), signal);
        EXPECT_TRUE(waitUntil([&] { return guard.state() == QProcess::NotRunning; }, 30s));
        out += guard.readAllStandardOutput();
        err += guard.readAllStandardError();
        // A process killed by the signal itself would be reported as CrashExit. NormalExit shows
        // that the guard caught the signal and left through its own shutdown, which is what makes
        // the returned exit code meaningful.
        EXPECT_EQ(guard.exitStatus(), QProcess::NormalExit);
        return guard.exitCode();
    }

    // Reads the size from the simulator, so it shows what the exchange holds and not what the
    // guard says it did. Without a position the result is a default-constructed Decimal.
    kestrand::Decimal sizeOf(const QString& apiKey) const {
        const auto p = sim.position(apiKey, QStringLiteral("BTCUSDT"), 0);
        return p ? kestrand::Decimal::fromString(p->size.toStdString()) : kestrand::Decimal();
    }

    // Splitting leaves an empty piece after the final newline, and removeAll drops it. While the
    // child runs, the last element can be a half-received line, so tests count lines during a run
    // but parse them after the stop.
    QStringList outLines() const {
        QStringList lines = QString::fromUtf8(out).split(QLatin1Char('\n'));
        lines.removeAll(QString());
        return lines;
    }

    // Reads the journal from the data directory that environment() hands to the child. A file that
    // cannot be opened gives an empty list, so this can be called before the first run. The
    // journal grows across launches within one test; callers compare counts or skip the lines that
    // were there before.
    QStringList journalLines() const {
        QFile f(home.filePath(QStringLiteral("data/kestrand/events.jsonl")));
        if (!f.open(QIODevice::ReadOnly)) {
            return {};
        }
        QStringList lines = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'));
        lines.removeAll(QString());
        return lines;
    }
};

TEST_F(GuardCommand, EnforcesPrintsEachJournalLineAndStopsCleanlyOnSignals) {
    // Both signals run in one home, so the second guard starts on the profile and the journal the
    // first one left behind.
    for (const int signal : {SIGINT, SIGTERM}) {
        SCOPED_TRACE(signal == SIGINT ? "SIGINT" : "SIGTERM");
        out.clear();
        err.clear();
        // 15 000 or 18 000 USDT. Not the same twice: a second process making the very same
        // reduction within the same minute would reuse its client order id.
        setPosition(key, signal == SIGINT ? "0.5" : "0.6");
        launch(
            {QStringLiteral("--demo"), QStringLiteral("--max-position"), QStringLiteral("10000")},
            {QStringLiteral("KESTRAND_API_KEY=") + key,
             QStringLiteral("KESTRAND_API_SECRET=") + secret});
        // The newline means a whole event line has arrived, not just its beginning.
        ASSERT_TRUE(waitUntil([&] { return out.contains("\n"); }, 30s)) << err.toStdString();
        // Stay through two more polls (each ends with a cycle): nothing more is needed, nothing
        // more is sent.
        const auto polls = [&] { return sim.requests(QStringLiteral("/v5/position/list")).size(); };
        const auto pollsAtCut = polls();
        ASSERT_TRUE(waitUntil([&] { return polls() >= pollsAtCut + 2; }, 30s));
        const int code = stopWith(signal);
        EXPECT_EQ(code, 0) << err.toStdString();

        const QStringList lines = outLines();
        // Exactly one line after two further polls: the first cut was enough, and the later cycles
        // found nothing to report.
        ASSERT_EQ(lines.size(), 1) << out.toStdString();
        const Json event = Json::parse(lines[0].toStdString());
        // Json is ordered_json, which keeps keys in the order they were parsed, so this comparison
        // covers the printed order of the fields and not just their presence.
        std::vector<std::string> keys;
        for (const auto& [k, v] : event.items()) {
            keys.push_back(k);
        }
        EXPECT_EQ(keys, (std::vector<std::string>{"at", "accountId", "symbol", "kind", "message",
                                                  "success", "explanation"}));
        // The sentence as clauses: what the engine found, then what it did.
        ASSERT_EQ(event["explanation"].size(), 2U);
        EXPECT_EQ(event["explanation"][0]["id"], "positionOverLimit");
        EXPECT_EQ(event["explanation"][0]["args"]["symbol"], "BTCUSDT");
        EXPECT_EQ(event["explanation"][1]["id"], "reducePosition");
        EXPECT_EQ(event["accountId"], "cli");
        EXPECT_EQ(event["symbol"], "BTCUSDT");
        EXPECT_EQ(event["kind"], "positionReduced");
        EXPECT_EQ(event["success"], true);
        // The round trip is byte for byte: dump() without an indent adds no spaces, and the
        // ordered type writes the keys back in their original order. A sorting JSON type would
        // fail here even on a correct line.
        EXPECT_EQ(lines[0].toStdString(), event.dump()) << "compact, as in the journal";
        // The same line is in the journal file; the exchange got one reduce-only order.
        EXPECT_EQ(journalLines().last(), lines[0]);
        // Cut by ceil(size x (value - 10 000) / value, 0.001): 0.167 or 0.267.
        EXPECT_EQ(sizeOf(key), kestrand::Decimal::fromString("0.333"));

        EXPECT_TRUE(err.contains("guard: cli connected")) << err.toStdString();
        EXPECT_TRUE(err.contains("guard: stopped"));
        EXPECT_TRUE(err.contains("****3m8q"));
        EXPECT_FALSE(err.contains(key.toUtf8())) << "the key appears only masked";
        EXPECT_FALSE(err.contains(secret.toUtf8()) || out.contains(secret.toUtf8()));
    }
    // One line from each signal's run: the second guard appended to the journal and did not start
    // it over.
    EXPECT_EQ(journalLines().size(), 2);
}

// Stopped while the exchange holds an order request without answering: the outcome of that
// request still reaches the journal file before the process ends.
TEST_F(GuardCommand, AStopWhileAnOrderRequestHangsStillJournalsItsOutcome) {
    struct Case {
        const char* name;
        const char* path;
        QStringList args;
    };
    // Each case pairs the request that will hang with options that provoke it. The first has a
    // position worth 15 000 over a ceiling of 10 000. The second has an entry order worth 0.1 x
    // 29000 = 2 900 over a ceiling of 1 000, with the policy that cancels the order instead of
    // shrinking it.
    const std::vector<Case> cases{
        {"reduce-only create",
         "/v5/order/create",
         {QStringLiteral("--demo"), QStringLiteral("--max-position"), QStringLiteral("10000")}},
        {"cancel",
         "/v5/order/cancel",
         {QStringLiteral("--demo"), QStringLiteral("--max-entry"), QStringLiteral("1000"),
          QStringLiteral("--policy"), QStringLiteral("cancel")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        out.clear();
        err.clear();
        // The previous case's fault and recorded requests are cleared, so the wait below sees a
        // request made by this case's guard.
        sim.clearFaults();
        sim.clearRequests();
        // The journal still holds the earlier case's line. Remembering the count lets the check
        // look at just the lines this run adds.
        const int before = static_cast<int>(journalLines().size());
        kestrand::sim::RestFault hang;
        hang.kind = kestrand::sim::RestFault::Kind::hang;
        hang.path = QString::fromLatin1(c.path);
        // Large enough that repeated attempts hang too, so no retry gets an answer that would
        // settle the outcome before the stop.
        hang.count = 1000;
        sim.addRestFault(hang);
        if (QByteArray(c.path).endsWith("create")) {
            setPosition(key, "0.5");
        } else {
            // The position left by the first case is taken away, so the oversized entry order is
            // what the guard has to act on.
            setPosition(key, "0");
            kestrand::sim::SimOrder order;
            order.symbol = QStringLiteral("BTCUSDT");
            order.qty = QStringLiteral("0.1");
            order.price = QStringLiteral("29000");
            sim.placeOrder(key, order);
        }
        launch(c.args, {QStringLiteral("KESTRAND_API_KEY=") + key,
                        QStringLiteral("KESTRAND_API_SECRET=") + secret});
        // The signal may be sent only once the simulator has received the request. Stopping
        // earlier would test a guard with nothing in flight, and there would be no unknown outcome
        // to journal.
        ASSERT_TRUE(waitUntil([&] { return !sim.requests(hang.path).isEmpty(); }, 30s))
            << err.toStdString();
        // An unanswered order does not turn the stop into a failure: the exit status is still 0,
        // and the uncertainty is recorded in the journal.
        EXPECT_EQ(stopWith(SIGTERM), 0) << err.toStdString();

        const QStringList lines = journalLines().mid(before);
        ASSERT_EQ(lines.size(), 1) << lines.join(QLatin1Char('\n')).toStdString();
        const Json event = Json::parse(lines[0].toStdString());
        EXPECT_EQ(event["kind"], "outcomeUnknown");
        EXPECT_EQ(event["success"], false);
        // The expected ending tells the user that work was stopped and the result was not
        // verified, which sets this apart from an outcome unknown for some other reason.
        EXPECT_TRUE(QString::fromStdString(event["message"].get<std::string>())
                        .endsWith(QStringLiteral(" — работа остановлена, результат не проверен")))
            << event.dump();
        EXPECT_EQ(outLines(), lines) << "printed as journalled";
    }
}

TEST_F(GuardCommand, GuardsSeveralAccountsNamedOnTheCommandLine) {
    const QString key2 = QStringLiteral("guard-cli-second-key");
    addAccount(key2, QStringLiteral("second-secret"), QStringLiteral("5002"));
    setPosition(key, "0.5");
    setPosition(key2, "0.6");
    // Each --account name selects its own pair of variables by suffix, so main reads
    // KESTRAND_API_KEY_main. It also becomes part of the journalled id: cli-main here, against
    // plain cli when no account is named. The ceiling is given in the --max-position=10000 form,
    // so that spelling is covered as well.
    launch({QStringLiteral("--demo"), QStringLiteral("--max-position=10000"),
            QStringLiteral("--account"), QStringLiteral("main"), QStringLiteral("--account"),
            QStringLiteral("spare_2")},
           {QStringLiteral("KESTRAND_API_KEY_main=") + key,
            QStringLiteral("KESTRAND_API_SECRET_main=") + secret,
            QStringLiteral("KESTRAND_API_KEY_spare_2=") + key2,
            QStringLiteral("KESTRAND_API_SECRET_spare_2=second-secret")});
    ASSERT_TRUE(waitUntil([&] { return outLines().size() >= 2; }, 30s)) << err.toStdString();
    EXPECT_EQ(stopWith(SIGTERM), 0);
    QStringList accounts;
    for (const QString& line : outLines()) {
        accounts << QString::fromStdString(
            Json::parse(line.toStdString())["accountId"].get<std::string>());
    }
    // The accounts are handled side by side and either may report first, so the ids are sorted
    // before they are compared.
    accounts.sort();
    EXPECT_EQ(accounts, (QStringList{QStringLiteral("cli-main"), QStringLiteral("cli-spare_2")}));
    // The ceiling applies to each account separately. 0.5 loses 0.167 and 0.6 loses 0.267, and
    // both end at 0.333, worth 9 990 USDT; one step more, 0.334, would be worth 10 020 and break
    // the ceiling.
    EXPECT_EQ(sizeOf(key), kestrand::Decimal::fromString("0.333"));
    EXPECT_EQ(sizeOf(key2), kestrand::Decimal::fromString("0.333"));
}

// The plain guard with a daily loss limit: a mark move past it locks the account, and a
// guard started again the same day keeps the lockout from the file beside the journal.
TEST_F(GuardCommand, ADailyLossLockoutOutlivesARestartOfTheGuard) {
    // With a size of 1, each dollar the mark moves is a dollar of profit or loss. The move to
    // 29800 below makes -200, past the limit of 100.
    setPosition(key, "1");
    const QStringList args{QStringLiteral("--demo"), QStringLiteral("--max-daily-loss"),
                           QStringLiteral("100")};
    const QStringList keys{QStringLiteral("KESTRAND_API_KEY=") + key,
                           QStringLiteral("KESTRAND_API_SECRET=") + secret};
    launch(args, keys);
    // The day's first look (its baseline) is taken once closed P&L was asked for.
    ASSERT_TRUE(waitUntil(
        [&] { return !sim.requests(QStringLiteral("/v5/position/closed-pnl")).isEmpty(); }, 30s))
        << err.toStdString();
    // The simulator records a request before the guard has handled its answer. The pause gives the
    // baseline time to settle at the old mark; if the price moved first, the loss could become
    // part of the baseline and no limit would be reached.
    settleFor(300ms);
    sim.setMarkPrice(QStringLiteral("BTCUSDT"), QStringLiteral("29800"));  // -200 today
    ASSERT_TRUE(waitUntil([&] { return out.contains("lossLimitReached"); }, 30s))
        << err.toStdString();
    EXPECT_EQ(stopWith(SIGINT), 0) << err.toStdString();
    // The lockout is stored per account id, under cli for the account without a name. It is read
    // after the guard has exited, so the file is in its final state.
    QFile days(home.filePath(QStringLiteral("data/kestrand/guard-day.json")));
    ASSERT_TRUE(days.open(QIODevice::ReadOnly));
    const Json kept = Json::parse(days.readAll().toStdString());
    ASSERT_TRUE(kept["cli"]["lockout"].is_object()) << kept.dump();

    // Back at the mark it opened at, with an order waiting that would add to the position.
    sim.setMarkPrice(QStringLiteral("BTCUSDT"), QStringLiteral("30000"));
    kestrand::sim::SimOrder o;
    o.symbol = QStringLiteral("BTCUSDT");
    o.side = QStringLiteral("Buy");
    o.qty = QStringLiteral("0.1");
    o.price = QStringLiteral("29000");
    const QString orderId = sim.placeOrder(key, o);
    // Cleared so that the checks below see output of the second run alone. The first run's
    // lossLimitReached would otherwise break the check that the lockout is not announced again.
    out.clear();
    err.clear();
    launch(args, keys);
    // The loss limit is the one ceiling configured, and at 30000 there is no loss any more. A
    // cancelled entry order can therefore come only from the lockout the second guard read back
    // from disk.
    ASSERT_TRUE(waitUntil([&] { return out.contains("orderCancelled"); }, 30s))
        << err.toStdString();
    EXPECT_EQ(stopWith(SIGINT), 0);
    EXPECT_EQ(sim.order(key, orderId)->orderStatus, QStringLiteral("Cancelled"));
    EXPECT_FALSE(out.contains("lossLimitReached")) << "one lockout, started once";
    // The lockout stops additions to the position and leaves the position itself alone: the size
    // is still 1 after both runs.
    EXPECT_EQ(sizeOf(key), kestrand::Decimal::fromString("1"));
}

TEST_F(GuardCommand, BadArgumentsAndMissingKeysAreUsageErrors) {
    const QStringList keys{QStringLiteral("KESTRAND_API_KEY=") + key,
                           QStringLiteral("KESTRAND_API_SECRET=") + secret};
    struct Case {
        QStringList args;
        QStringList env;
        // A part of the message expected on standard error. It also names the case in the trace,
        // so a failure shows which row it came from.
        const char* says;
    };
    // Each row fails at a different check. The a-b account is refused for its name, while x is a
    // valid name and gets as far as its key lookup: the unsuffixed pair is set, but a named
    // account does not fall back to it. The address rows replace one of the two simulator
    // addresses that environment() sets.
    const std::vector<Case> cases{
        {{}, keys, "at least one ceiling"},
        {{QStringLiteral("--max-entry"), QStringLiteral("-5")}, keys, "positive amount"},
        {{QStringLiteral("--max-entry"), QStringLiteral("100"), QStringLiteral("--policy"),
          QStringLiteral("drop")},
         keys,
         "shrink or cancel"},
        {{QStringLiteral("--max-entry"), QStringLiteral("100"), QStringLiteral("--api-key"), key},
         keys,
         "never from the command line"},
        {{QStringLiteral("--max-entry"), QStringLiteral("100")},
         {QStringLiteral("KESTRAND_API_KEY=") + key},
         "KESTRAND_API_SECRET"},
        {{QStringLiteral("--max-entry"), QStringLiteral("100"), QStringLiteral("--account"),
          QStringLiteral("a-b")},
         keys,
         "letters, digits"},
        {{QStringLiteral("--max-entry"), QStringLiteral("100"), QStringLiteral("--account"),
          QStringLiteral("x")},
         keys,
         "KESTRAND_API_KEY_x"},
        // An override that is refused, or one alone, connects nowhere instead of falling back.
        {{QStringLiteral("--max-entry"), QStringLiteral("100")},
         keys + QStringList{QStringLiteral("KESTRAND_BYBIT_REST_URL=http://192.0.2.1:9")},
         "kestrand-cli: KESTRAND_BYBIT_REST_URL refused (only https, or http to a loopback "
         "address, is accepted): nothing connects to an exchange\n"},
        {{QStringLiteral("--max-entry"), QStringLiteral("100")},
         keys + QStringList{QStringLiteral("KESTRAND_BYBIT_REST_URL=")},
         "KESTRAND_BYBIT_WS_URL refused (KESTRAND_BYBIT_REST_URL is not set; set both or "
         "neither)"},
        {{QStringLiteral("--profile")},
         {QStringLiteral("KESTRAND_BYBIT_WS_URL=ws://10.0.0.1:9/v5/private")},
         "KESTRAND_BYBIT_WS_URL refused (only wss"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.says);
        out.clear();
        err.clear();
        // Status 2 stands for a usage error throughout these tests, as opposed to 1 for a command
        // that was understood but refused.
        EXPECT_EQ(runToEnd(c.args, c.env), 2);
        EXPECT_TRUE(err.contains(c.says)) << err.toStdString();
        EXPECT_TRUE(out.isEmpty());
    }
    // Checked once after the loop, so it covers every row: the simulator was reachable in most of
    // them, and still no request was made.
    EXPECT_TRUE(sim.requests().isEmpty()) << "nothing reached the exchange";
    EXPECT_TRUE(journalLines().isEmpty());
}

// Two guards started in the same instant on a fresh profile, many times over: one enforces,
// the other stops before it connects.
TEST_F(GuardCommand, TwoGuardsStartedTogetherNeverBothEnforce) {
    const QStringList args{QStringLiteral("guard"), QStringLiteral("--max-entry"),
                           QStringLiteral("1000")};
    // The collision depends on timing, so a single round proves little. Each round gets a new
    // directory, because a profile that already exists would let the two processes skip the
    // first-time creation they are meant to race through.
    for (int round = 0; round < 12; ++round) {
        SCOPED_TRACE(round);
        QTemporaryDir fresh;
        QProcessEnvironment env = environment({QStringLiteral("KESTRAND_API_KEY=") + key,
                                               QStringLiteral("KESTRAND_API_SECRET=") + secret});
        env.insert(QStringLiteral("HOME"), fresh.path());
        env.insert(QStringLiteral("XDG_DATA_HOME"), fresh.filePath(QStringLiteral("data")));
        QProcess pair[2];
        QByteArray errors[2];
        for (int i = 0; i < 2; ++i) {
            pair[i].setProcessEnvironment(env);
            // The index is captured by value because the loop variable is gone by the time output
            // arrives. The arrays are captured by reference and live until the end of the round.
            QObject::connect(&pair[i], &QProcess::readyReadStandardError,
                             [&, i] { errors[i] += pair[i].readAllStandardError(); });
        }
        // Both are started before either is waited for, so that their startups overlap. Waiting
        // for the first in between would give it a head start and hide the race.
        pair[0].start(QStringLiteral(KESTRAND_CLI_PATH), args);
        pair[1].start(QStringLiteral(KESTRAND_CLI_PATH), args);
        ASSERT_TRUE(pair[0].waitForStarted(10000) && pair[1].waitForStarted(10000));
        const auto connected = [&](int i) { return errors[i].contains("guard: cli connected"); };
        const auto ended = [&](int i) { return pair[i].state() == QProcess::NotRunning; };
        // The state where both connected also ends the wait, although it is the failure being
        // looked for. That way the check below reports it at once and by name, instead of as a
        // timeout.
        ASSERT_TRUE(waitUntil(
            [&] {
                return (ended(0) && connected(1)) || (ended(1) && connected(0)) ||
                       (connected(0) && connected(1));
            },
            30s))
            << errors[0].toStdString() << errors[1].toStdString();
        EXPECT_FALSE(connected(0) && connected(1)) << "both enforce";
        // One of the two has ended unless the check above has already failed, so if it is not the
        // first it is the second.
        const int loser = ended(0) ? 0 : 1;
        EXPECT_EQ(pair[loser].exitCode(), 1);
        EXPECT_TRUE(errors[loser].contains("another Kestrand process"))
            << errors[loser].toStdString();
        for (QProcess& process : pair) {
            if (process.state() != QProcess::NotRunning) {
                ::kill(static_cast<pid_t>(process.processId()), SIGTERM);
                EXPECT_TRUE(
                    waitUntil([&] { return process.state() == QProcess::NotRunning; }, 30s));
            }
        }
    }
}

// The key is known to the simulator but the secret is wrong, so requests are refused. The second
// line of output shows that the guard tried again instead of giving up after the first refusal.
TEST_F(GuardCommand, RefusedKeysKeepRetryingUntilStopped) {
    launch({QStringLiteral("--max-entry"), QStringLiteral("1000")},
           {QStringLiteral("KESTRAND_API_KEY=") + key,
            QStringLiteral("KESTRAND_API_SECRET=wrong-secret")});
    ASSERT_TRUE(waitUntil([&] { return outLines().size() >= 2; }, 30s)) << err.toStdString();
    EXPECT_EQ(stopWith(SIGINT), 0);
    const Json first = Json::parse(outLines()[0].toStdString());
    EXPECT_EQ(first["kind"], "error");
    EXPECT_EQ(first["success"], false);
    // rfind with position 0 can match at the very start and nowhere else, which makes this a
    // starts-with test. The prefix says that connecting failed; the reason follows it and is left
    // open here.
    EXPECT_TRUE(first["message"].get<std::string>().rfind("Подключение не удалось: ", 0) == 0)
        << first.dump();
    EXPECT_TRUE(err.contains("guard: cli error: Подключение не удалось: "));
    EXPECT_FALSE(out.contains("wrong-secret") || err.contains("wrong-secret"));
}

}  // namespace

namespace {

// One "kestrand-cli" run to its end, for commands that do not talk to the exchange.
struct CliRun {
    // No command in these tests is expected to return -1, so a result that was never filled in
    // cannot pass for a real exit status.
    int status = -1;
    QString out;
    QString err;
};

// Works on accounts kept in a profile under the temporary home, while their keys go to a keychain
// that outlives it. Tests that store keys with set-keys therefore end by removing the account.
class ProfileCommands : public GuardCommand {
protected:
    // One account "Main" with a 10 000 USDT position ceiling and this fixture's demo keys;
    // its id.
    QString addProfileAccount() {
        // The steps depend on each other: add prints the new id, and set-limits and set-keys need
        // it. As the function returns a value it uses EXPECT, so a failed step is reported but the
        // later ones still run.
        const CliRun added =
            cli({QStringLiteral("accounts"), QStringLiteral("add"), QStringLiteral("Main")});
        EXPECT_EQ(added.status, 0) << added.err.toStdString();
        const QString id = added.out.trimmed();
        // Setting a position ceiling needs --yes; without it the command exits with 1 and asks for
        // it.
        EXPECT_EQ(cli({QStringLiteral("accounts"), QStringLiteral("set-limits"), id,
                       QStringLiteral("--max-position"), QStringLiteral("10000"),
                       QStringLiteral("--yes")})
                      .status,
                  0);
        EXPECT_EQ(cli({QStringLiteral("accounts"), QStringLiteral("set-keys"), id,
                       QStringLiteral("--demo")},
                      {QStringLiteral("KESTRAND_API_KEY=") + key,
                       QStringLiteral("KESTRAND_API_SECRET=") + secret})
                      .status,
                  0);
        return id;
    }

#ifdef KESTRAND_PATH
    // The desktop program on the offscreen platform, on this fixture's profile.
    void startDesktop(QProcess& desktop, QByteArray* errors) {
        // No keys are passed, so the program has to use those stored for the profile. The
        // configuration directory is moved into the temporary home as well, since environment()
        // redirects just the home and data directories. The errors buffer must stay valid for as
        // long as the process can still report output.
        QProcessEnvironment env = environment({});
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.remove(QStringLiteral("DISPLAY"));
        desktop.setProcessEnvironment(env);
        QObject::connect(&desktop, &QProcess::readyReadStandardError,
                         [&desktop, errors] { *errors += desktop.readAllStandardError(); });
        desktop.start(QStringLiteral(KESTRAND_PATH), {});
        ASSERT_TRUE(desktop.waitForStarted(10000));
    }
#endif

    // Passes the arguments as they are, including the subcommand that launch() would add.
    // waitForFinished blocks for up to 60 seconds without running the event loop, so this suits
    // commands that end on their own and need no answer from the exchange.
    CliRun cli(const QStringList& args, const QStringList& env = {}) {
        QProcess p;
        p.setProcessEnvironment(environment(env));
        p.start(QStringLiteral(KESTRAND_CLI_PATH), args);
        EXPECT_TRUE(p.waitForFinished(60000));
        return {p.exitCode(), QString::fromUtf8(p.readAllStandardOutput()),
                QString::fromUtf8(p.readAllStandardError())};
    }
};

// The desktop program's profile set up from the command line and protected by
// "guard --profile"; only one process may use a profile at a time. The keychain is the test
// session's, shared by every run of kestrand-cli, so this is one test.
TEST_F(ProfileCommands, AccountsBuildsAProfileThatGuardProfileProtectsAlone) {
    // Read from the test's own environment. The child processes do not see this variable, because
    // environment() strips the KESTRAND_ names.
    if (qEnvironmentVariableIsSet("KESTRAND_TEST_NO_KEYRING")) {
        GTEST_SKIP() << "no Secret Service in this run (KESTRAND_TEST_NO_KEYRING)";
    }
    const QStringList keys{QStringLiteral("KESTRAND_API_KEY=") + key,
                           QStringLiteral("KESTRAND_API_SECRET=") + secret};
    EXPECT_EQ(cli({QStringLiteral("guard"), QStringLiteral("--profile")}).status, 2)
        << "no accounts yet";

    const CliRun added =
        cli({QStringLiteral("accounts"), QStringLiteral("add"), QStringLiteral("Main")});
    ASSERT_EQ(added.status, 0) << added.err.toStdString();
    // Standard output carries just the id and a newline, so a script can use it directly. Later
    // commands accept either this id or the label Main.
    const QString id = added.out.trimmed();
    EXPECT_TRUE(id.startsWith(QStringLiteral("acc_")));

    const CliRun unconfirmed =
        cli({QStringLiteral("accounts"), QStringLiteral("set-limits"), QStringLiteral("Main"),
             QStringLiteral("--max-position"), QStringLiteral("10000")});
    EXPECT_EQ(unconfirmed.status, 1);
    EXPECT_TRUE(unconfirmed.err.contains(QStringLiteral("--yes")));
    ASSERT_EQ(
        cli({QStringLiteral("accounts"), QStringLiteral("set-limits"), id,
             QStringLiteral("--max-position"), QStringLiteral("10000"), QStringLiteral("--yes")})
            .status,
        0);
    EXPECT_EQ(cli({QStringLiteral("accounts"), QStringLiteral("set-keys"), id,
                   QStringLiteral("--demo"), QStringLiteral("--api-secret=") + secret})
                  .status,
              2)
        << "never from arguments";
    const CliRun stored =
        cli({QStringLiteral("accounts"), QStringLiteral("set-keys"), id, QStringLiteral("--demo")},
            keys);
    ASSERT_EQ(stored.status, 0) << stored.err.toStdString();
    EXPECT_TRUE(stored.out.contains(QStringLiteral("****") + key.right(4)));
    EXPECT_FALSE((stored.out + stored.err).contains(secret));

    const CliRun listed =
        cli({QStringLiteral("accounts"), QStringLiteral("list"), QStringLiteral("--json")});
    ASSERT_EQ(listed.status, 0);
    EXPECT_FALSE(listed.out.contains(secret));
    // The listing leaves out the key as well as the secret and reports merely that credentials
    // exist, through hasCredentials.
    EXPECT_FALSE(listed.out.contains(key));
    const auto list = nlohmann::ordered_json::parse(listed.out.toStdString());
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0]["label"], "Main");
    EXPECT_EQ(list[0]["isDemo"], true);
    EXPECT_EQ(list[0]["hasCredentials"], true);
    EXPECT_EQ(list[0]["limits"]["maxPositionValue"], "10000");
    // Storing keys does not ask the exchange whose they are. The identity stays null until a guard
    // has connected with them.
    EXPECT_TRUE(list[0]["accountIdentity"].is_null());

    // 15 000 USDT over a 10 000 ceiling: cut by the profile's guard.
    setPosition(key, "0.5");
    // Without keys in the environment the guard can reach the exchange just with the ones set-keys
    // stored, so a cut position also proves that they were saved and read back.
    guard.setProcessEnvironment(environment({}));
    guard.start(QStringLiteral(KESTRAND_CLI_PATH),
                {QStringLiteral("guard"), QStringLiteral("--profile")});
    ASSERT_TRUE(guard.waitForStarted(10000));
    ASSERT_TRUE(waitUntil([&] { return sizeOf(key) < kestrand::Decimal::fromString("0.5"); }, 30s))
        << err.toStdString();
    EXPECT_EQ(sizeOf(key), kestrand::Decimal::fromString("0.333"));
    // The exchange has cut before the guard hears its answer: a stop in between would rightly
    // journal the outcome as unknown.
    EXPECT_TRUE(waitUntil([&] { return out.contains("positionReduced"); }, 30s))
        << out.toStdString() << err.toStdString();
    // The identity has a request of its own, which may be answered after the cut.
    const auto profileText = [&] {
        // Gathers the text of each settings.json under the data directory while the guard may be
        // writing. A missing or unreadable file adds nothing, and the surrounding wait simply asks
        // again.
        QByteArray text;
        QDirIterator files(home.filePath(QStringLiteral("data")), {QStringLiteral("settings.json")},
                           QDir::Files, QDirIterator::Subdirectories);
        while (files.hasNext()) {
            QFile file(files.next());
            if (file.open(QIODevice::ReadOnly)) {
                text += file.readAll();
            }
        }
        return text;
    };
    EXPECT_TRUE(waitUntil([&] { return profileText().contains("demo:5001"); }, 30s));

    // Nothing else may use the profile meanwhile: not a second guard of either kind, not accounts.
    for (const QStringList& args :
         {QStringList{QStringLiteral("guard"), QStringLiteral("--profile")},
          QStringList{QStringLiteral("guard"), QStringLiteral("--max-position"),
                      QStringLiteral("10000")},
          QStringList{QStringLiteral("accounts"), QStringLiteral("list")}}) {
        // The keys are supplied on purpose: the second kind of guard then has everything it needs
        // to run, so the status of 1 can come just from the profile being in use.
        const CliRun refused = cli(args, keys);
        EXPECT_EQ(refused.status, 1) << args.join(QLatin1Char(' ')).toStdString();
        EXPECT_TRUE(refused.err.contains(QStringLiteral("another Kestrand process")))
            << refused.err.toStdString();
    }
    // The guard has to be gone before the listing below, which was refused a moment ago while it
    // held the profile.
    EXPECT_EQ(stopWith(SIGTERM), 0) << err.toStdString();
    EXPECT_TRUE(outLines().join(QLatin1Char('\n')).contains(QStringLiteral("positionReduced")))
        << out.toStdString() << err.toStdString();

    // The identity the exchange confirmed was stored in the profile by the guard.
    const auto after = nlohmann::ordered_json::parse(
        cli({QStringLiteral("accounts"), QStringLiteral("list"), QStringLiteral("--json")})
            .out.toStdString());
    EXPECT_EQ(after[0]["accountIdentity"], "demo:5001") << err.toStdString() << after.dump();
    EXPECT_EQ(cli({QStringLiteral("accounts"), QStringLiteral("remove"), id}).status, 0);
    EXPECT_EQ(cli({QStringLiteral("accounts"), QStringLiteral("list"), QStringLiteral("--json")})
                  .out.trimmed(),
              QStringLiteral("[]"));
}

// With a delay chosen, loosening from the command line waits; the profile's guard applies a
// change whose time passed while nothing ran as it starts, and one that falls due while it runs.
TEST_F(ProfileCommands, LooseningChangesWaitAndTheProfilesGuardAppliesThemWhenDue) {
    if (qEnvironmentVariableIsSet("KESTRAND_TEST_NO_KEYRING")) {
        GTEST_SKIP() << "no Secret Service in this run (KESTRAND_TEST_NO_KEYRING)";
    }
    const QString id = addProfileAccount();
    const auto accounts = [this](QStringList args) {
        return cli(QStringList{QStringLiteral("accounts")} + args);
    };
    const CliRun delay = accounts({QStringLiteral("set-delay"), QStringLiteral("15m")});
    ASSERT_EQ(delay.status, 0) << delay.err.toStdString();
    EXPECT_EQ(delay.out.trimmed(), QStringLiteral("change delay: 15 min"));
    // Two minutes is not an accepted delay, and the value is turned down as a usage error.
    EXPECT_EQ(accounts({QStringLiteral("set-delay"), QStringLiteral("2m")}).status, 2);

    // One command carries both directions. Raising the position ceiling from 10000 to 25000
    // loosens protection and has to wait out the delay; an entry ceiling where there was none
    // tightens it and takes effect immediately.
    const CliRun raised =
        accounts({QStringLiteral("set-limits"), id, QStringLiteral("--max-position"),
                  QStringLiteral("25000"), QStringLiteral("--max-entry"), QStringLiteral("400"),
                  QStringLiteral("--yes")});
    ASSERT_EQ(raised.status, 0) << raised.err.toStdString();
    EXPECT_TRUE(raised.out.contains(QRegularExpression(QStringLiteral(
        "position ceiling 25000 USDT scheduled for \\d\\d:\\d\\d \\(delay 15 min\\)"))))
        << raised.out.toStdString();
    EXPECT_TRUE(raised.out.contains(QStringLiteral("entry ceiling 400 USDT")))
        << "a new entry ceiling applies at once";

    // Switching the delay off is itself a loosening, so it waits for the 15 minutes in force.
    // Otherwise the delay could be sidestepped by removing it first.
    const CliRun shorter = accounts({QStringLiteral("set-delay"), QStringLiteral("off")});
    EXPECT_TRUE(shorter.out.contains(QStringLiteral("(delay 15 min)")))
        << shorter.out.toStdString();
    const CliRun pending = accounts({QStringLiteral("pending")});
    EXPECT_TRUE(
        pending.out.contains(QStringLiteral("position ceiling 10000 USDT -> 25000 USDT at ")))
        << pending.out.toStdString();
    EXPECT_TRUE(pending.out.contains(QStringLiteral("change delay 15 min -> off at ")))
        << pending.out.toStdString();
    EXPECT_EQ(accounts({QStringLiteral("cancel-pending"), QStringLiteral("--delay")}).status, 0);
    EXPECT_EQ(accounts({QStringLiteral("cancel-pending"), QStringLiteral("--delay")}).status, 2)
        << "nothing left to cancel";

    // Protection off: scheduled as well. Then the profile is closed for a while.
    EXPECT_EQ(accounts({QStringLiteral("set-limits"), id, QStringLiteral("--protection"),
                        QStringLiteral("off")})
                  .status,
              0);
    auto listed =
        Json::parse(accounts({QStringLiteral("list"), QStringLiteral("--json")}).out.toStdString());
    // The cancelled delay change is gone, which leaves the raise and the switch-off in the order
    // they were requested. The edit of the file below addresses them by that index.
    ASSERT_EQ(listed[0]["pendingChanges"].size(), 2u) << listed.dump();
    EXPECT_EQ(listed[0]["pendingChanges"][0]["field"], "maxPositionValue");
    EXPECT_EQ(listed[0]["pendingChanges"][1]["field"], "protection");
    // Until they fall due, scheduled changes leave the limits in force as they were.
    EXPECT_EQ(listed[0]["limits"]["maxPositionValue"], "10000");
    EXPECT_EQ(listed[0]["limits"]["enabled"], true);

    // Time passes without any Kestrand process: the raise fell due an hour ago, the switch-off
    // falls due a few seconds after the guard starts.
    const QString path = home.filePath(QStringLiteral("data/kestrand/settings.json"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    Json settings = Json::parse(file.readAll().toStdString());
    file.close();
    // The schedule is stored as a string that itself contains JSON. It has to be parsed a second
    // time, and dumped back into a string before the outer document is written, or the program
    // would find an object where it keeps text.
    Json schedule = Json::parse(settings["changeDelay"].get<std::string>());
    const auto utc = [](const QDateTime& at) {
        return at.toUTC().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ssZ")).toStdString();
    };
    const QDateTime now = QDateTime::currentDateTimeUtc();
    schedule["pending"][0]["dueAt"] = utc(now.addSecs(-3600));
    // Far enough ahead for the guard to be running when the change falls due, and well within the
    // 30 seconds the test waits for both.
    schedule["pending"][1]["dueAt"] = utc(now.addSecs(4));
    settings["changeDelay"] = schedule.dump();
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(QByteArray::fromStdString(settings.dump(2)));
    file.close();

    guard.setProcessEnvironment(environment({}));
    guard.start(QStringLiteral(KESTRAND_CLI_PATH),
                {QStringLiteral("guard"), QStringLiteral("--profile")});
    ASSERT_TRUE(guard.waitForStarted(10000));
    // Two events are needed because each covers a different path: the overdue raise is applied at
    // startup, the switch-off by a guard already at work.
    ASSERT_TRUE(waitUntil([&] { return out.count(R"("kind":"changeApplied")") >= 2; }, 30s))
        << out.toStdString() << err.toStdString();
    EXPECT_EQ(stopWith(SIGTERM), 0) << err.toStdString();

    listed =
        Json::parse(accounts({QStringLiteral("list"), QStringLiteral("--json")}).out.toStdString());
    EXPECT_EQ(listed[0]["limits"]["maxPositionValue"], "25000");
    EXPECT_EQ(listed[0]["limits"]["enabled"], false);
    EXPECT_TRUE(listed[0]["pendingChanges"].empty());
    EXPECT_EQ(accounts({QStringLiteral("remove"), id}).status, 0);
}

}  // namespace

#ifdef KESTRAND_PATH
namespace {

// Quitting the desktop program ends enforcement and writes the journal before the profile
// is free: an order request in flight at the quit still has its outcome journalled.
TEST_F(ProfileCommands, QuittingTheDesktopProgramStopsEnforcementAndDrainsTheJournal) {
    if (qEnvironmentVariableIsSet("KESTRAND_TEST_NO_KEYRING")) {
        GTEST_SKIP() << "no Secret Service in this run (KESTRAND_TEST_NO_KEYRING)";
    }
    const QString id = addProfileAccount();
    kestrand::sim::RestFault hang;
    hang.kind = kestrand::sim::RestFault::Kind::hang;
    hang.path = QStringLiteral("/v5/order/create");
    hang.count = 1000;
    sim.addRestFault(hang);
    // Set after the fault is in place, so the very first reducing order is caught by it.
    setPosition(key, "0.5");

    QProcess desktop;
    QByteArray errors;
    startDesktop(desktop, &errors);
    ASSERT_TRUE(waitUntil([&] { return !sim.requests(hang.path).isEmpty(); }, 60s))
        << errors.toStdString();
    // The journal as it stands the moment the profile is free again.
    const QString lock = home.filePath(QStringLiteral("data/kestrand/instance.lock"));
    // Confirms that the lock is at this path while the program runs. With a wrong path the wait
    // below would take the missing file for a release and pass without testing anything.
    ASSERT_TRUE(QFile::exists(lock));
    ::kill(static_cast<pid_t>(desktop.processId()), SIGTERM);
    QStringList atRelease;
    // The journal is read inside the predicate, in the same poll that first finds the lock gone.
    // Reading it after the process has exited would also pick up lines written after the release,
    // which is the very order of events being ruled out.
    ASSERT_TRUE(waitUntil(
        [&] {
            if (QFile::exists(lock)) {
                return false;
            }
            atRelease = journalLines();
            return true;
        },
        60s));
    ASSERT_TRUE(waitUntil([&] { return desktop.state() == QProcess::NotRunning; }, 60s));
    EXPECT_EQ(desktop.exitCode(), 0) << errors.toStdString();

    QStringList outcomes;
    for (const QString& line : atRelease) {
        const Json event = Json::parse(line.toStdString());
        // The desktop program may journal other events too, so just this account's unknown
        // outcomes are counted.
        if (event["accountId"] == id.toStdString() && event["kind"] == "outcomeUnknown") {
            outcomes.append(line);
        }
    }
    EXPECT_EQ(outcomes.size(), 1) << "journalled by the time the profile was free:\n"
                                  << atRelease.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(cli({QStringLiteral("accounts"), QStringLiteral("remove"), id}).status, 0);
}

// Opened while the headless guard holds the profile, the desktop program shows it instead of
// ending without a word; asked to take over, the guard stops, writes its journal and exits
// with status 3, and the window enforces from then on.
TEST_F(ProfileCommands, TheDesktopProgramBesideTheGuardShowsTheProfileAndTakesOver) {
    if (qEnvironmentVariableIsSet("KESTRAND_TEST_NO_KEYRING")) {
        GTEST_SKIP() << "no Secret Service in this run (KESTRAND_TEST_NO_KEYRING)";
    }
    const QString id = addProfileAccount();
    setPosition(key, "0.5");
    guard.setProcessEnvironment(environment({}));
    guard.start(QStringLiteral(KESTRAND_CLI_PATH),
                {QStringLiteral("guard"), QStringLiteral("--profile")});
    ASSERT_TRUE(guard.waitForStarted(10000));
    // A finished cut shows that the guard holds the profile and is enforcing before the desktop
    // program is opened beside it.
    ASSERT_TRUE(waitUntil([&] { return sizeOf(key) < kestrand::Decimal::fromString("0.5"); }, 60s))
        << err.toStdString();

    QProcess desktop;
    QByteArray errors;
    startDesktop(desktop, &errors);
    // The awaited text says that the window merely shows the accounts. An early exit ends the wait
    // too, so the check that follows can report it together with the program's messages instead of
    // timing out.
    ASSERT_TRUE(waitUntil(
        [&] {
            return errors.contains("окно только показывает аккаунты") ||
                   desktop.state() == QProcess::NotRunning;
        },
        60s));
    ASSERT_EQ(desktop.state(), QProcess::Running)
        << "ended beside the guard: " << errors.toStdString();
    EXPECT_EQ(guard.state(), QProcess::Running);

    // What "Take over" does.
    QFile request(home.filePath(QStringLiteral("data/kestrand/handover.request")));
    ASSERT_TRUE(request.open(QIODevice::WriteOnly));
    request.close();
    ASSERT_TRUE(waitUntil([&] { return guard.state() == QProcess::NotRunning; }, 60s));
    EXPECT_EQ(guard.exitStatus(), QProcess::NormalExit);
    // Status 3 sets a handover apart from a stop by signal, which ends with 0, and from the 1 of a
    // guard that found the profile in use.
    EXPECT_EQ(guard.exitCode(), 3) << err.toStdString();
    err += guard.readAllStandardError();
    EXPECT_TRUE(err.contains("guard: handed the profile over to the desktop program"))
        << err.toStdString();

    // The same process, started afresh, now holds the profile and enforces it.
    const QString lockFile = home.filePath(QStringLiteral("data/kestrand/instance.lock"));
    // The lock names the process that holds it. Comparing it with the id QProcess has for the
    // program it launched shows that the window took over under its original process id and did
    // not leave the work to another process.
    ASSERT_TRUE(waitUntil(
        [&] {
            QFile f(lockFile);
            return f.open(QIODevice::ReadOnly) &&
                   f.readAll().contains(QByteArray("\"pid\":") +
                                        QByteArray::number(desktop.processId()));
        },
        60s))
        << errors.toStdString();
    // The guard had already brought the size down to 0.333, so the position is raised again to
    // give the new holder something to cut.
    setPosition(key, "0.5");
    ASSERT_TRUE(waitUntil([&] { return sizeOf(key) < kestrand::Decimal::fromString("0.5"); }, 60s))
        << errors.toStdString();
    EXPECT_EQ(sizeOf(key), kestrand::Decimal::fromString("0.333"));

    ::kill(static_cast<pid_t>(desktop.processId()), SIGTERM);
    ASSERT_TRUE(waitUntil([&] { return desktop.state() == QProcess::NotRunning; }, 60s));
    EXPECT_EQ(desktop.exitCode(), 0) << errors.toStdString();
    EXPECT_EQ(cli({QStringLiteral("accounts"), QStringLiteral("remove"), id}).status, 0);
}

}  // namespace
#endif

namespace {

// A guard whose keyring is locked cannot read any account's keys: it says so once (one
// journal line per account, one desktop notification), not on every attempt, and keeps
// retrying. It runs on a Secret Service of its own, since locking the test session's
// keyring would lock it for every other test.
TEST_F(ProfileCommands, ALockedKeyringIsToldOnceWhileTheGuardKeepsRetrying) {
    // The account is set up step by step because addProfileAccount would put keys into the test
    // session's keychain. Here they travel in the environment of the separate session started
    // below.
    const CliRun added =
        cli({QStringLiteral("accounts"), QStringLiteral("add"), QStringLiteral("Main")});
    ASSERT_EQ(added.status, 0) << added.err.toStdString();
    const QString id = added.out.trimmed();
    ASSERT_EQ(
        cli({QStringLiteral("accounts"), QStringLiteral("set-limits"), id,
             QStringLiteral("--max-position"), QStringLiteral("10000"), QStringLiteral("--yes")})
            .status,
        0);

    QTemporaryDir runtime;
    ASSERT_TRUE(runtime.isValid());
    const QString notifications = home.filePath(QStringLiteral("notifications.txt"));
    const QString pidFile = home.filePath(QStringLiteral("guard.pid"));
    QProcessEnvironment env = environment({QStringLiteral("KESTRAND_API_KEY=") + key,
                                           QStringLiteral("KESTRAND_API_SECRET=") + secret,
                                           QStringLiteral("XDG_RUNTIME_DIR=") + runtime.path()});
    // Without a display a locked keyring fails at once instead of opening a prompt.
    env.remove(QStringLiteral("DISPLAY"));
    // The address of the session bus is dropped so that nothing started here can reach the test
    // session's bus. dbus-run-session starts a bus of its own and sets the address for its
    // children.
    env.remove(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"));
    guard.setProcessEnvironment(env);
    // The fixture's process is the dbus-run-session wrapper this time, with a shell script inside
    // it. Its process id is therefore not the guard's, and the id is passed back through pidFile.
    guard.start(QStringLiteral("dbus-run-session"),
                {QStringLiteral("--"), QStringLiteral("bash"),
                 QStringLiteral(KESTRAND_LOCKED_KEYRING_GUARD), QStringLiteral(KESTRAND_CLI_PATH),
                 id, notifications, pidFile});
    ASSERT_TRUE(guard.waitForStarted(10000));

    // This line is written for each attempt, so counting it tells how often the guard has tried.
    const QByteArray connecting = QStringLiteral("guard: %1 connecting").arg(id).toUtf8();
    // The first attempt and two retries (2 s and 5 s after it).
    ASSERT_TRUE(waitUntil([&] { return err.count(connecting) >= 3; }, 60s)) << err.toStdString();

    // stopWith would signal the wrapper, so the signal goes to the id read from the file, and the
    // test then waits for the whole session to end.
    QFile pid(pidFile);
    ASSERT_TRUE(pid.open(QIODevice::ReadOnly));
    ::kill(static_cast<pid_t>(pid.readAll().trimmed().toLongLong()), SIGINT);
    EXPECT_TRUE(waitUntil([&] { return guard.state() == QProcess::NotRunning; }, 30s));
    err += guard.readAllStandardError();
    out += guard.readAllStandardOutput();

    // At least three attempts were made by now, so a count of one shows that the message is tied
    // to the state of the keyring and not to the attempt.
    EXPECT_EQ(err.count("guard: the keyring cannot be read"), 1) << err.toStdString();
    QFile sent(notifications);
    ASSERT_TRUE(sent.open(QIODevice::ReadOnly));
    const QByteArray calls = sent.readAll();
    EXPECT_EQ(calls.count("member=Notify"), 1) << calls.toStdString();
    EXPECT_TRUE(calls.contains("the keyring is locked")) << calls.toStdString();

    int keyringErrors = 0;
    for (const QString& line : journalLines()) {
        const Json event = Json::parse(line.toStdString());
        if (event["kind"] == "error" && event["accountId"] == id.toStdString()) {
            ++keyringErrors;
            // The journal message is in Russian; the words looked for mean the key storage.
            EXPECT_NE(event["message"].get<std::string>().find("хранилище ключей"),
                      std::string::npos)
                << event.dump();
        }
    }
    EXPECT_EQ(keyringErrors, 1);
    EXPECT_FALSE(out.contains(secret.toUtf8()) || err.contains(secret.toUtf8()));
}

// A day whose loss limit was reached: the command line refuses what would lift the lockout
// early and takes what tightens.
TEST_F(ProfileCommands, ALockedDayRefusesLooseningAndRemovalFromTheCommandLine) {
    if (qEnvironmentVariableIsSet("KESTRAND_TEST_NO_KEYRING")) {
        GTEST_SKIP() << "no Secret Service in this run (KESTRAND_TEST_NO_KEYRING)";
    }
    const CliRun added =
        cli({QStringLiteral("accounts"), QStringLiteral("add"), QStringLiteral("Main")});
    ASSERT_EQ(added.status, 0) << added.err.toStdString();
    const QString id = added.out.trimmed();
    // Leaves out --yes, so the cases below run without confirmation. Setting a loss limit where
    // there was none is accepted that way.
    const auto setLimits = [&](const QStringList& options) {
        return cli(QStringList{QStringLiteral("accounts"), QStringLiteral("set-limits"), id} +
                   options);
    };
    const CliRun limited = setLimits({QStringLiteral("--max-daily-loss"), QStringLiteral("300")});
    ASSERT_EQ(limited.status, 0) << limited.err.toStdString();
    EXPECT_TRUE(limited.out.contains(QStringLiteral("max daily loss 300 USDT")));
    const auto listJson = [&] {
        const CliRun listed =
            cli({QStringLiteral("accounts"), QStringLiteral("list"), QStringLiteral("--json")});
        EXPECT_EQ(listed.status, 0);
        // With exceptions turned off, text that is not JSON gives a discarded value instead of
        // throwing from inside the helper.
        return nlohmann::ordered_json::parse(listed.out.toStdString(), nullptr, false);
    };
    auto list = listJson();
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0]["maxDailyLoss"], "300");
    EXPECT_TRUE(list[0]["lockout"].is_null());
    EXPECT_TRUE(list[0]["today"].is_null());

    // The profile as a guard leaves it when the limit was reached an hour ago.
    QString settingsPath;
    // The file is searched for under the home instead of being named by its path, so the test does
    // not depend on where the profile directory lies.
    QDirIterator it(home.path(), {QStringLiteral("settings.json")}, QDir::Files,
                    QDirIterator::Subdirectories);
    if (it.hasNext()) {
        settingsPath = it.next();
    }
    ASSERT_FALSE(settingsPath.isEmpty());
    QFile file(settingsPath);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    auto settings = nlohmann::ordered_json::parse(file.readAll().toStdString());
    file.close();
    // The accounts are kept as JSON text inside a string, so they are parsed separately here and
    // dumped back into a string before the file is written.
    auto accounts = nlohmann::ordered_json::parse(settings["accounts"].get<std::string>());
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    // Times are in milliseconds: the lockout began one hour ago and ends one hour from now, so it
    // stays in force for the whole test. The result of -312.5 lies past the limit of 300, as it
    // would after a real breach.
    accounts[0]["day"] = {{"baseline", nullptr},
                          {"lockout",
                           {{"since", now - 3600000},
                            {"until", now + 3600000},
                            {"result", "-312.5"},
                            {"limit", "300"}}}};
    settings["accounts"] = accounts.dump();
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(QByteArray::fromStdString(settings.dump(2)));
    file.close();

    list = listJson();
    ASSERT_TRUE(list[0]["lockout"].is_object()) << list.dump();
    EXPECT_EQ(list[0]["lockout"]["result"], "-312.5");

    struct Case {
        const char* name;
        QStringList args;
        int status;
    };
    // The three loosening attempts come first and the tightening one last. Since the limit is 200
    // afterwards, neither the 500 nor the removal was kept.
    const Case cases[] = {
        {"a higher loss limit", {QStringLiteral("--max-daily-loss"), QStringLiteral("500")}, 1},
        {"no loss limit", {QStringLiteral("--max-daily-loss"), QStringLiteral("none")}, 1},
        {"protection off", {QStringLiteral("--protection"), QStringLiteral("off")}, 1},
        {"a lower loss limit", {QStringLiteral("--max-daily-loss"), QStringLiteral("200")}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const CliRun run = setLimits(c.args);
        EXPECT_EQ(run.status, c.status) << run.err.toStdString();
        if (c.status != 0) {
            EXPECT_TRUE(run.err.contains(QStringLiteral("daily loss limit")))
                << run.err.toStdString();
        }
    }
    EXPECT_EQ(listJson()[0]["maxDailyLoss"], "200");
    // Clearing the keys or removing the account would end the lockout just as surely as raising
    // the limit, so both are refused as well.
    EXPECT_EQ(cli({QStringLiteral("accounts"), QStringLiteral("clear-keys"), id}).status, 1);
    EXPECT_EQ(cli({QStringLiteral("accounts"), QStringLiteral("remove"), id}).status, 1);
    EXPECT_EQ(listJson().size(), 1u);

    EXPECT_EQ(
        cli({QStringLiteral("accounts"), QStringLiteral("set-reset-hour"), QStringLiteral("24")})
            .status,
        2);
    // A new reset hour is accepted while the day is locked; the value 24 before it is out of range
    // and counts as a usage error.
    const CliRun hour =
        cli({QStringLiteral("accounts"), QStringLiteral("set-reset-hour"), QStringLiteral("2")});
    EXPECT_EQ(hour.status, 0) << hour.err.toStdString();
    EXPECT_TRUE(hour.out.contains(QStringLiteral("02:00 UTC")));
    // The command has rewritten the file since it was last read, so it is opened and parsed
    // afresh. The preferences are another JSON text held in a string, under the settings key.
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    settings = nlohmann::ordered_json::parse(file.readAll().toStdString());
    const auto preferences = nlohmann::ordered_json::parse(settings["settings"].get<std::string>());
    EXPECT_EQ(preferences["resetHourUtc"], 2);
}

}  // namespace
