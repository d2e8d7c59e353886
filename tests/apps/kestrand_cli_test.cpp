/*
 * Runs the built command-line program as a separate process and checks its exit status, standard
 * output and standard error. Most tests write a JSON snapshot into a temporary directory, pass its
 * path to the evaluate command and compare the action lines it prints. Actions go to standard
 * output and warnings to standard error, so the two are checked separately. Valid input exits with
 * 0 even when there is nothing to do, and unusable input or arguments exit with 2.
 */
#include <set>
#include <string>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// An exit code of -1 marks a run that did not start or end normally.
struct CliRun {
    int exitCode = -1;
    std::string out;
    std::string err;
};

// Starts the program with the given arguments and feeds it the input, which is empty by default.
// Blocking waits are enough here because the program depends on nothing served by this process.
CliRun runCli(const QStringList& args, const QByteArray& input = {}) {
    QProcess process;
    process.start(QStringLiteral(KESTRAND_CLI_PATH), args);
    CliRun run;
    if (!process.waitForStarted(30000)) {
        ADD_FAILURE() << "kestrand-cli did not start: " << process.errorString().toStdString();
        return run;
    }
    process.write(input);
    // Closing the channel gives the program its end of input once the data is written. Without it,
    // a run that reads standard input would wait until the timeout.
    process.closeWriteChannel();
    // The exit code is only meaningful after a normal exit, so a crash is reported in the same way
    // as a timeout.
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit) {
        ADD_FAILURE() << "kestrand-cli did not finish normally";
        process.kill();
        process.waitForFinished();
        return run;
    }
    run.exitCode = process.exitCode();
    run.out = process.readAllStandardOutput().toStdString();
    run.err = process.readAllStandardError().toStdString();
    return run;
}

// Every test has its own temporary directory, which is deleted together with the fixture.
class KestrandCli : public ::testing::Test {
protected:
    QTemporaryDir dir;

    // Returns the path for use as an argument. Opening truncates an existing file, so evaluate()
    // can reuse one name for case after case. The file is flushed and closed when the function
    // returns, before the program reads it.
    QString write(const char* name, const std::string& content) {
        const QString path = dir.filePath(QString::fromUtf8(name));
        QFile file(path);
        // An ASSERT cannot be used here because it returns no value and this function must return
        // a path.
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content.data(), static_cast<qint64>(content.size()));
        return path;
    }

    CliRun evaluate(const std::string& snapshot) {
        return runCli({QStringLiteral("evaluate"), write("snapshot.json", snapshot)});
    }
};

// Instrument rules as JSON fragments, spliced into the snapshots. The quantity steps, 0.001 and
// 0.01, decide how the expected amounts are rounded.
const std::string kBtcRules =
    R"({"symbol":"BTCUSDT","priceFilter":{"tickSize":"0.10"},"lotSizeFilter":{"minOrderQty":"0.001","qtyStep":"0.001"}})";
const std::string kEthRules =
    R"({"symbol":"ETHUSDT","priceFilter":{"tickSize":"0.01"},"lotSizeFilter":{"minOrderQty":"0.01","qtyStep":"0.01"}})";

// The single order is worth 0.05 x 30000 = 1500, so a ceiling of 1000 makes it too large and one
// of 2000 lets it pass.
std::string entryShrinkSnapshot(const char* entryCeiling) {
    return std::string(R"({"limits":{"maxEntryValue":")") + entryCeiling +
           R"(","entryPolicy":"shrink"},"positions":[],
        "orders":[{"orderId":"o-1","symbol":"BTCUSDT","side":"Buy","orderType":"Limit","price":"30000","qty":"0.05","cumExecQty":"0","positionIdx":0,"orderStatus":"New"}],
        "instruments":[)" +
           kBtcRules + "]}";
}

TEST_F(KestrandCli, PrintsOneCompactLinePerActionInTheEnginesOrder) {
    struct Case {
        const char* name;
        std::string snapshot;
        // The expected text uses raw strings with the delimiter j, because the messages end in a
        // parenthesis followed by a quote, which would close a plain raw string.
        std::string expected;
    };
    // What remains of an order is rounded down to the step and what is cut from a position is
    // rounded up, so the result stays within the ceiling. 1000 / 30000 = 0.0333 gives an order of
    // 0.033, worth 990. The excess of 500 / 30000 = 0.01667 gives a cut of 0.017, worth 510. In
    // the last case 9000 of ETHUSDT is already held, which leaves 1000 under the ceiling, or 10 of
    // the 20 ordered at 100.
    const Case cases[] = {
        {"entry ceiling, shrink", entryShrinkSnapshot("1000"),
         R"j({"action":"amend","symbol":"BTCUSDT","orderId":"o-1","newQty":"0.033","message":"Ордер BTCUSDT на 1 500.00 $ больше лимита входа 1 000.00 $ — уменьшаю ордер до 990.00 $ (0.033 BTC вместо 0.05 BTC)"})j"
         "\n"},
        {"entry ceiling, cancel, with a fresh market entry",
         R"({"limits":{"maxEntryValue":1000,"entryPolicy":"cancel","enabled":true},
            "orders":[{"orderId":"o-2","symbol":"BTCUSDT","side":"Buy","orderType":"Limit","price":"30000","qty":"0.05","cumExecQty":"0","positionIdx":0,"orderStatus":"New"}],
            "positions":[{"symbol":"BTCUSDT","side":"Buy","size":"0.05","avgPrice":"30000","markPrice":"30000","positionValue":"1500","positionIdx":0}],
            "instruments":[)" +
             kBtcRules + R"(],
            "increases":[{"symbol":"BTCUSDT","positionIdx":0,"qty":"0.05","price":"30000"}]})",
         R"j({"action":"reduce","symbol":"BTCUSDT","positionIdx":0,"side":"Buy","qty":"0.017","message":"Вход по BTCUSDT 1 500.00 $ больше лимита входа 1 000.00 $ — рыночный ордер перехватить не успели, сокращаю на 510.00 $ (0.017 BTC)"})j"
         "\n"
         R"j({"action":"cancel","symbol":"BTCUSDT","orderId":"o-2","message":"Ордер BTCUSDT на 1 500.00 $ больше лимита входа 1 000.00 $ — снимаю ордер (0.05 BTC)"})j"
         "\n"},
        {"position ceiling",
         R"({"limits":{"maxPositionValue":10000},
            "positions":[{"symbol":"BTCUSDT","side":"Buy","size":"0.5","markPrice":"30000","positionValue":"15000","positionIdx":0},
                         {"symbol":"ETHUSDT","side":"Buy","size":"90","markPrice":"100","positionValue":"9000","positionIdx":0}],
            "orders":[{"orderId":"e-1","symbol":"ETHUSDT","side":"Buy","orderType":"Limit","price":"100","qty":"20","cumExecQty":"0","positionIdx":0,"orderStatus":"PartiallyFilled"}],
            "instruments":[)" +
             kBtcRules + "," + kEthRules + "]}",
         R"j({"action":"reduce","symbol":"BTCUSDT","positionIdx":0,"side":"Buy","qty":"0.167","message":"Позиция BTCUSDT 15 000.00 $ больше лимита объёма 10 000.00 $ — сокращаю на 5 010.00 $ (0.167 BTC)"})j"
         "\n"
         R"j({"action":"amend","symbol":"ETHUSDT","orderId":"e-1","newQty":"10","message":"Ордер ETHUSDT на 2 000.00 $ поднимет позицию до 11 000.00 $ при лимите объёма 10 000.00 $ — уменьшаю ордер до 1 000.00 $ (10 ETH вместо 20 ETH)"})j"
         "\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const CliRun run = evaluate(c.snapshot);
        EXPECT_EQ(run.exitCode, 0);
        // An exact comparison, so the order of the lines, the order of the keys and the final
        // newline are all part of the contract.
        EXPECT_EQ(run.out, c.expected);
        EXPECT_EQ(run.err, "");
    }
}

TEST_F(KestrandCli, PrintsNothingWhenNothingIsToBeDone) {
    // An empty object is a valid snapshot with nothing in it. In the third snapshot the order is
    // worth 150000 against a ceiling of 1, and only the disabled limits keep it from being acted
    // on.
    const std::string snapshots[] = {
        entryShrinkSnapshot("2000"),
        "{}",
        R"({"limits":{"maxEntryValue":"1","enabled":false},"orders":[{"orderId":"o","symbol":"BTCUSDT","side":"Buy","orderType":"Limit","price":"30000","qty":"5","orderStatus":"New"}],"instruments":[)" +
            kBtcRules + "]}",
        // Over the ceiling, but filled already (not an active order) or without rules.
        R"({"limits":{"maxEntryValue":"1"},"orders":[{"orderId":"o","symbol":"BTCUSDT","side":"Buy","orderType":"Limit","price":"30000","qty":"5","orderStatus":"Filled"},
            {"orderId":"p","symbol":"SOLUSDT","side":"Buy","orderType":"Limit","price":"20","qty":"500","orderStatus":"New"}],"instruments":[)" +
            kBtcRules + "]}",
    };
    for (const std::string& snapshot : snapshots) {
        SCOPED_TRACE(snapshot);
        const CliRun run = evaluate(snapshot);
        EXPECT_EQ(run.exitCode, 0);
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err, "");
    }
}

TEST_F(KestrandCli, MembersOfTheWrongKindAreIgnoredWithAWarning) {
    // Orders must be an array, not a single object, and positions must not be a string. Each bad
    // member is named in a warning, while the run still succeeds.
    const CliRun run = evaluate(
        R"({"limits":{"maxEntryValue":"1000"},"orders":{"orderId":"o"},"positions":"none","instruments":[)" +
        kBtcRules + "]}");
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.out, "");
    EXPECT_NE(run.err.find("\"orders\""), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("\"positions\""), std::string::npos) << run.err;

    // Unusable limits mean no ceilings: the oversized order is left alone.
    std::string badLimits = entryShrinkSnapshot("1000");
    // Replacing zero characters inserts the text before the policy. The string where a boolean
    // belongs makes the limits as a whole unusable, although the ceiling of 1000 beside it is well
    // formed and would otherwise shrink the order.
    badLimits.replace(badLimits.find(R"("entryPolicy")"), 0, R"("enabled":"yes",)");
    const CliRun limits = evaluate(badLimits);
    EXPECT_EQ(limits.exitCode, 0);
    EXPECT_EQ(limits.out, "");
    EXPECT_NE(limits.err.find("\"limits\""), std::string::npos) << limits.err;
}

TEST_F(KestrandCli, UnreadableOrInvalidInputExitsWithTwo) {
    struct Case {
        const char* name;
        QStringList args;
    };
    // The write() calls create their files while the table is being built, so they exist before
    // the first run. The number 1e400 is valid JSON syntax but too large for a double, and the
    // array is refused although it holds an object with limits.
    const Case cases[] = {
        {"missing file", {"evaluate", dir.filePath("absent.json")}},
        {"directory", {"evaluate", dir.path()}},
        {"invalid JSON", {"evaluate", write("broken.json", R"({"limits": {"maxEntryValue": )")}},
        {"empty file", {"evaluate", write("empty.json", "")}},
        {"number out of range", {"evaluate", write("huge.json", R"({"limits": 1e400})")}},
        {"not an object", {"evaluate", write("array.json", R"([{"limits": {}}])")}},
        {"no file argument", {"evaluate"}},
        {"no command", {}},
        {"unknown command", {"guardx", "file.json"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const CliRun run = runCli(c.args);
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_EQ(run.out, "");
        EXPECT_FALSE(run.err.empty());
    }
    // The message must name the file, so that the user can see which path was wrong.
    const CliRun missing = runCli({"evaluate", dir.filePath("absent.json")});
    EXPECT_NE(missing.err.find("absent.json"), std::string::npos) << missing.err;
}

TEST_F(KestrandCli, ReadsStandardInputForDash) {
    // The same snapshot as in the first case of the action table, so the result must again be
    // 0.033 whichever way the input arrives.
    const CliRun run =
        runCli({"evaluate", "-"}, QByteArray::fromStdString(entryShrinkSnapshot("1000")));
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_NE(run.out.find(R"("newQty":"0.033")"), std::string::npos) << run.out;
}

TEST_F(KestrandCli, HelpDocumentsTheEvaluateContract) {
    for (const QStringList& args : {QStringList{"--help"}, QStringList{"-h"}}) {
        const CliRun run = runCli(args);
        EXPECT_EQ(run.exitCode, 0);
        EXPECT_NE(run.out.find("evaluate FILE"), std::string::npos) << run.out;
    }
    // Help for the command itself must win over the missing file argument, which alone would exit
    // with 2.
    const CliRun command = runCli({"evaluate", "--help"});
    EXPECT_EQ(command.exitCode, 0);
    for (const char* part : {R"("action":"reduce")", R"("action":"amend")", R"("action":"cancel")",
                             "\"increases\"", "Exit status"}) {
        EXPECT_NE(command.out.find(part), std::string::npos) << part;
    }
}

// The bundled example must keep showing every kind of action.
TEST_F(KestrandCli, VersionIsTheProjectsAndNamesTheProgram) {
    const CliRun run = runCli({"--version"});
    EXPECT_EQ(run.exitCode, 0);
    // The version macro is a string literal joined to its neighbours at compile time, so the test
    // and the program must be built with the same version.
    EXPECT_EQ(run.out, "kestrand-cli " KESTRAND_VERSION "\n");
    EXPECT_EQ(run.err, "");
}

TEST_F(KestrandCli, BundledExampleTakesEveryKindOfAction) {
    const CliRun run =
        runCli({"evaluate", QStringLiteral(KESTRAND_SOURCE_DIR "/examples/snapshot.json")});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.err, "");
    std::set<std::string> kinds;
    size_t lines = 0;
    for (const char* kind : {"reduce", "amend", "cancel"}) {
        // The search includes the opening brace, so it relies on the action being the first key
        // and on output without spaces.
        if (run.out.find(std::string(R"({"action":")") + kind + "\"") != std::string::npos) {
            kinds.insert(kind);
        }
    }
    for (char c : run.out) {
        lines += c == '\n' ? 1 : 0;
    }
    // With one line per action, three kinds and at least four lines mean that some kind occurs
    // more than once in the example.
    EXPECT_EQ(kinds.size(), 3u) << run.out;
    EXPECT_GE(lines, 4u);
}

}  // namespace
