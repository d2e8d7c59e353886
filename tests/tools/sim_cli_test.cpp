// The kestrand-exchange-sim executable, started as a person would start it.

#include "tools/sim_test_client.h"

#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace kestrand::sim::test {
namespace {

class SimCli : public ::testing::Test {
protected:
    // Runs after a failed ASSERT too, so a simulator that is still serving does not outlive its
    // test. The wait lets the killed process end before the QProcess member is destroyed.
    void TearDown() override {
        if (process.state() != QProcess::NotRunning) {
            process.kill();
            process.waitForFinished(5000);
        }
    }

    // Starts the executable and waits until it printed its account lines (or ended).
    QString startAndRead(const QStringList& args) {
        process.start(QStringLiteral(KESTRAND_SIM_EXE), args);
        // Output can arrive in pieces, so it is gathered in the member until the awaited text is
        // there. A process that ends early stops the wait at once instead of using up the 15
        // seconds.
        kestrand::test::waitUntil(
            [&] {
                output += QString::fromUtf8(process.readAllStandardOutput());
                // With --market the wait goes on until the secret's label has been printed too,
                // because the caller reads the credentials from this output.
                const bool printed = output.contains(QStringLiteral("Point Kestrand")) &&
                                     (!args.contains(QStringLiteral("--market")) ||
                                      output.contains(QStringLiteral("API secret:")));
                return printed || process.state() == QProcess::NotRunning;
            },
            std::chrono::seconds(15));
        // Picks up what was written between the last read in the loop and the moment the process
        // was seen to have ended.
        output += QString::fromUtf8(process.readAllStandardOutput());
        return output;
    }

    // Returns the first run of non-blank characters after the label, taken from the output
    // gathered so far. For "API key: ABC" the label "API key:" gives "ABC"; a label that was not
    // printed gives an empty string, which the tests check for.
    QString field(const QString& label) const {
        const QRegularExpression re(QRegularExpression::escape(label) +
                                    QStringLiteral("\\s*(\\S+)"));
        return re.match(output).captured(1);
    }

    QProcess process;
    QString output;
};

TEST_F(SimCli, HelpDocumentsTheControlApi) {
    process.start(QStringLiteral(KESTRAND_SIM_EXE), {QStringLiteral("--help")});
    ASSERT_TRUE(process.waitForFinished(10000));
    const QString help = QString::fromUtf8(process.readAllStandardOutput());
    EXPECT_EQ(process.exitCode(), 0);
    for (const char* needle : {"--port", "--scenario", "--market", "/__control/fault",
                               "/__control/stream", "/v5/private"}) {
        EXPECT_TRUE(help.contains(QLatin1String(needle))) << needle;
    }
}

TEST_F(SimCli, MarketModePrintsWorkingKeysAndUrls) {
    // Port 0 leaves the choice of a free port to the system, so the address has to be read back
    // from the printed base URL.
    startAndRead({QStringLiteral("--port"), QStringLiteral("0"), QStringLiteral("--market"),
                  QStringLiteral("--tick-ms"), QStringLiteral("100")});
    const QString rest = field(QStringLiteral("REST base URL:"));
    const QString key = field(QStringLiteral("API key:"));
    const QString secret = field(QStringLiteral("API secret:"));
    ASSERT_TRUE(rest.startsWith(QStringLiteral("http://127.0.0.1:"))) << output.toStdString();
    ASSERT_FALSE(key.isEmpty());
    ASSERT_FALSE(secret.isEmpty());
    EXPECT_TRUE(field(QStringLiteral("Private stream:")).endsWith(QStringLiteral("/v5/private")));

    // A signed request with the printed credentials sees the demo account's positions.
    QNetworkAccessManager nam;
    const QString query = QStringLiteral("category=linear&settleCoin=USDT");
    const QByteArray ts = QByteArray::number(QDateTime::currentMSecsSinceEpoch());
    QNetworkRequest request(QUrl(rest + QStringLiteral("/v5/position/list?") + query));
    request.setRawHeader("X-BAPI-API-KEY", key.toUtf8());
    request.setRawHeader("X-BAPI-TIMESTAMP", ts);
    request.setRawHeader("X-BAPI-RECV-WINDOW", "5000");
    // The signature covers timestamp, key, receive window and query, joined in this order without
    // separators. Each part must be the same text as in the headers and the URL, so a change to
    // the window or the query has to be made in both places.
    request.setRawHeader("X-BAPI-SIGN",
                         sign(secret.toUtf8(), ts + key.toUtf8() + "5000" + query.toUtf8()));
    std::unique_ptr<QNetworkReply> reply(nam.get(request));
    ASSERT_TRUE(kestrand::test::waitUntil([&] { return reply->isFinished(); }));
    const QJsonObject json = QJsonDocument::fromJson(reply->readAll()).object();
    // The default of -1 keeps a missing retCode, or an answer that is not JSON, from passing as
    // the success code 0.
    EXPECT_EQ(json.value(QStringLiteral("retCode")).toInt(-1), 0);
    EXPECT_GE(json.value(QStringLiteral("result"))
                  .toObject()
                  .value(QStringLiteral("list"))
                  .toArray()
                  .size(),
              1);
}

TEST_F(SimCli, ScenarioFileIsLoadedAndBadOnesAreRefused) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QFile good(dir.filePath(QStringLiteral("good.json")));
    ASSERT_TRUE(good.open(QIODevice::WriteOnly));
    good.write(R"({"accounts":[{"apiKey":"FILEKEY","apiSecret":"file-secret","equity":"321"}]})");
    good.close();
    startAndRead({QStringLiteral("--port"), QStringLiteral("0"), QStringLiteral("--scenario"),
                  good.fileName()});
    const QString rest = field(QStringLiteral("REST base URL:"));
    ASSERT_FALSE(rest.isEmpty()) << output.toStdString();
    QNetworkAccessManager nam;
    std::unique_ptr<QNetworkReply> reply(
        nam.get(QNetworkRequest(QUrl(rest + QStringLiteral("/__control/state")))));
    ASSERT_TRUE(kestrand::test::waitUntil([&] { return reply->isFinished(); }));
    EXPECT_TRUE(reply->readAll().contains("FILEKEY"));
    // Ends the first simulator here, since the rest of the test starts its own process for the
    // refused file.
    process.kill();
    process.waitForFinished(5000);

    QFile bad(dir.filePath(QStringLiteral("bad.json")));
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    bad.write("{broken");
    bad.close();
    QProcess second;
    second.start(QStringLiteral(KESTRAND_SIM_EXE), {QStringLiteral("--port"), QStringLiteral("0"),
                                                    QStringLiteral("--scenario"), bad.fileName()});
    // A refused scenario must make the program end by itself; if it went on serving, this wait
    // would run out after ten seconds.
    ASSERT_TRUE(second.waitForFinished(10000));
    EXPECT_EQ(second.exitCode(), 2);
    EXPECT_TRUE(second.readAllStandardError().contains("scenario"));
}

}  // namespace
}  // namespace kestrand::sim::test
