// Authentication and the read endpoints of the exchange simulator, checked from the outside.

#include "tools/sim_test_client.h"

namespace kestrand::sim::test {
namespace {

using Sig = RecordedRequest::Signature;

// The body is empty because SimFixture supplies everything. GoogleTest builds a new fixture object
// for each test, so clock offsets, extra accounts and recorded requests set up in one test are
// gone in the next.
class SimRestAuth : public SimFixture {};

TEST_F(SimRestAuth, PublicTimeFollowsTheExchangeClockIncludingSkew) {
    // Sampled before the request so that the answer is bracketed. The reply carries whole seconds,
    // so both bounds are divided by 1000 as well; comparing milliseconds would fail whenever the
    // fraction was cut off.
    const qint64 before = QDateTime::currentMSecsSinceEpoch();
    HttpResult r = client.get(QStringLiteral("/v5/market/time"));
    ASSERT_EQ(r.status, 200);
    EXPECT_EQ(r.retCode(), 0);
    const qint64 second = r.result().value(QStringLiteral("timeSecond")).toString().toLongLong();
    EXPECT_GE(second, before / 1000);
    EXPECT_LE(second, QDateTime::currentMSecsSinceEpoch() / 1000);

    // The offset is in milliseconds, so this sets the exchange clock one hour back without
    // touching the local clock.
    sim.setClockOffsetMs(-3600 * 1000);
    r = client.get(QStringLiteral("/v5/market/time"));
    const qint64 skewed = r.result().value(QStringLiteral("timeSecond")).toString().toLongLong();
    // The second request runs a little later than the first, so the expected value is second -
    // 3600 with two seconds of slack for elapsed time and rounding.
    EXPECT_NEAR(double(skewed), double(second - 3600), 2.0);
    // The envelope's time field is a number in milliseconds, while timeSecond inside result is a
    // string of whole seconds. Truncation alone can put them up to 999 ms apart, which the 1500 ms
    // tolerance covers.
    EXPECT_NEAR(r.json.value(QStringLiteral("time")).toDouble(), double(skewed) * 1000, 1500.0);
}

TEST_F(SimRestAuth, SignedRequestsAreCheckedLikeTheExchange) {
    struct Case {
        const char* name;
        Signing signing;
        int retCode;
        Sig recorded;
    };
    // The cases below start from this valid signing and change one property at a time, so a
    // differing retCode can be traced to that property.
    const Signing good = signing();
    Signing unknownKey = good;
    unknownKey.key = QStringLiteral("NOSUCHKEY");
    Signing wrongSecret = good;
    wrongSecret.secret = QStringLiteral("another-secret");
    Signing corrupted = good;
    corrupted.corruptSignature = true;
    Signing stale = good;
    stale.timestampShiftMs = -6000;  // older than the 5000 ms window
    // Copied from stale, not from good, so the -6000 ms shift stays. A 6000 ms old request fails a
    // 5000 ms window but fits one of 20000 ms, which shows that the window sent by the client is
    // honoured.
    Signing staleButWide = stale;
    staleButWide.recvWindow = QStringLiteral("20000");
    // A wider window would not be the way to make this pass: the case tests the separate limit on
    // the future side, where 1500 ms exceeds the 1000 ms allowance although it is well inside 5000
    // ms.
    Signing fromTheFuture = good;
    fromTheFuture.timestampShiftMs = 1500;  // the exchange allows at most 1 s ahead
    const Case cases[] = {
        {"valid", good, 0, Sig::valid},
        {"unknown key", unknownKey, 10003, Sig::invalid},
        {"wrong secret", wrongSecret, 10004, Sig::invalid},
        {"corrupted signature", corrupted, 10004, Sig::invalid},
        {"timestamp before the window", stale, 10002, Sig::invalid},
        {"same timestamp, wider window", staleButWide, 0, Sig::valid},
        {"timestamp ahead of the server", fromTheFuture, 10002, Sig::invalid},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this the log would still hold the requests of earlier cases, and the size check
        // below would fail from the second case on.
        sim.clearRequests();
        const HttpResult r =
            client.signedGet(c.signing, QStringLiteral("/v5/account/wallet-balance"),
                             QStringLiteral("accountType=UNIFIED&coin=USDT"));
        // Refusals of this kind arrive as HTTP 200 with the reason in retCode, so the status says
        // nothing about whether the signature was accepted.
        ASSERT_EQ(r.status, 200);
        EXPECT_EQ(r.retCode(), c.retCode) << r.body.toStdString();
        ASSERT_EQ(sim.requests().size(), 1);
        // The simulator's own record has to agree with the reply: one request, the expected
        // signature verdict and the same retCode that went over the wire.
        EXPECT_EQ(sim.requests().front().signature, c.recorded);
        EXPECT_EQ(sim.requests().front().retCode, c.retCode);
    }
}

TEST_F(SimRestAuth, ErrorMessagesAreTheExchangesAndNeverEchoTheKey) {
    Signing stale = signing();
    // One minute back is far outside the default 5000 ms window, so slow test runs cannot change
    // the outcome.
    stale.timestampShiftMs = -60000;
    HttpResult r = client.signedGet(stale, QStringLiteral("/v5/user/query-api"));
    EXPECT_EQ(r.retCode(), 10002);
    EXPECT_TRUE(r.retMsg().startsWith(QStringLiteral(
        "invalid request, please check your server timestamp or recv_window param")));
    // The message quotes the window the client sent, here the default from Signing. That is why
    // the check above compares a prefix and not the whole text.
    EXPECT_TRUE(r.retMsg().contains(QStringLiteral("recv_window[5000]")));

    Signing wrong = signing();
    wrong.corruptSignature = true;
    r = client.signedGet(wrong, QStringLiteral("/v5/user/query-api"));
    EXPECT_EQ(r.retCode(), 10004);
    EXPECT_TRUE(r.retMsg().startsWith(QStringLiteral("error sign!")));
    // The signature is wrong but the key is a real one, so this is the case where a message
    // repeating the request's details would expose it.
    EXPECT_FALSE(r.retMsg().contains(key));

    Signing unknown = signing();
    unknown.key = QStringLiteral("NOSUCHKEY");
    r = client.signedGet(unknown, QStringLiteral("/v5/user/query-api"));
    EXPECT_EQ(r.retCode(), 10003);
    // This message has no variable part, so it can be compared in full.
    EXPECT_EQ(r.retMsg(), QStringLiteral("API key is invalid."));
}

TEST_F(SimRestAuth, TheSignedPayloadIsTheRawQueryOrTheRawBody) {
    // A query signed in one order but sent in another must fail: the exchange signs what is sent.
    Signing s = signing();
    // Taken once and kept, because the header and the signed text must contain the same timestamp.
    // Reading the clock twice could give two values and fail for the wrong reason.
    const QByteArray ts = QByteArray::number(QDateTime::currentMSecsSinceEpoch());
    // The request is built by hand because Client::send uses one query string for both the URL and
    // the signature, so it cannot make the two differ.
    QNetworkAccessManager nam;
    QNetworkRequest request(
        QUrl(sim.restUrl() + QStringLiteral("/v5/position/list?settleCoin=USDT&category=linear")));
    request.setRawHeader("X-BAPI-API-KEY", key.toUtf8());
    request.setRawHeader("X-BAPI-TIMESTAMP", ts);
    request.setRawHeader("X-BAPI-RECV-WINDOW", "5000");
    // The signed text is timestamp, key, window and query joined without separators. The
    // parameters match those in the URL but come in the opposite order, so a server that sorted or
    // rebuilt the query before checking would wrongly accept it.
    request.setRawHeader(
        "X-BAPI-SIGN",
        sign(secret.toUtf8(), ts + key.toUtf8() + "5000" + "category=linear&settleCoin=USDT"));
    // Declared after nam, so the reply is destroyed first. The manager is the parent of its
    // replies, and the reverse order would delete this one twice.
    std::unique_ptr<QNetworkReply> reply(nam.get(request));
    ASSERT_TRUE(kestrand::test::waitUntil([&] { return reply->isFinished(); }));
    // toInt() gives 0 when retCode is absent, so a reply that is not the expected JSON fails here
    // instead of passing.
    EXPECT_EQ(
        QJsonDocument::fromJson(reply->readAll()).object().value(QStringLiteral("retCode")).toInt(),
        10004);

    // A POST is signed over its exact body bytes, spaces included.
    const QByteArray spaced = R"({"category": "linear", "symbol": "BTCUSDT", "orderId": "nope"})";
    // signedPost would not do here: it serialises a QJsonObject in compact form, which drops the
    // spaces. The raw variant signs and sends these bytes as they are.
    const HttpResult r = client.signedPostRaw(s, QStringLiteral("/v5/order/cancel"), spaced);
    // A bad signature would have given 10004. Getting 110001 means the request passed
    // authentication and was refused for its content, the order id "nope".
    EXPECT_EQ(r.retCode(), 110001) << r.body.toStdString();
    // Checked with ASSERT because back() on an empty list is undefined.
    ASSERT_FALSE(sim.requests(QStringLiteral("/v5/order/cancel")).isEmpty());
    EXPECT_EQ(sim.requests(QStringLiteral("/v5/order/cancel")).back().body, spaced);
}

TEST_F(SimRestAuth, MissingHeadersAreRefused) {
    // client.get sends none of the X-BAPI headers. The missing key is reported as 10003, like an
    // unknown key, but the record says notSigned and not invalid.
    HttpResult r = client.get(QStringLiteral("/v5/account/wallet-balance"),
                              QStringLiteral("accountType=UNIFIED"));
    EXPECT_EQ(r.retCode(), 10003);
    EXPECT_EQ(sim.requests().back().signature, Sig::notSigned);

    QNetworkAccessManager nam;
    QNetworkRequest request(QUrl(sim.restUrl() + QStringLiteral("/v5/user/query-api")));
    // Key and timestamp are present while the window and the signature are left out. The key is
    // known, so the refusal moves on from 10003 to the signature error 10004.
    request.setRawHeader("X-BAPI-API-KEY", key.toUtf8());
    request.setRawHeader("X-BAPI-TIMESTAMP",
                         QByteArray::number(QDateTime::currentMSecsSinceEpoch()));
    std::unique_ptr<QNetworkReply> reply(nam.get(request));
    ASSERT_TRUE(kestrand::test::waitUntil([&] { return reply->isFinished(); }));
    EXPECT_EQ(
        QJsonDocument::fromJson(reply->readAll()).object().value(QStringLiteral("retCode")).toInt(),
        10004);
}

TEST_F(SimRestAuth, ClockSkewMakesAnUnsyncedClientFailUntilItUsesServerTime) {
    sim.setClockOffsetMs(90 * 1000);  // the exchange runs 90 s ahead of this machine
    // Signed with the local clock, the timestamp looks 90 s old to the exchange, far beyond the
    // 5000 ms window.
    HttpResult r = client.signedGet(signing(), QStringLiteral("/v5/user/query-api"));
    EXPECT_EQ(r.retCode(), 10002);
    Signing synced = signing();
    // Adding the same 90 s puts the timestamp back on the exchange's clock, so the default window
    // is enough again.
    synced.timestampShiftMs = 90 * 1000;
    r = client.signedGet(synced, QStringLiteral("/v5/user/query-api"));
    EXPECT_EQ(r.retCode(), 0) << r.body.toStdString();
}

TEST_F(SimRestAuth, PermissionsOfTheKeyAreEnforced) {
    // Two accounts with opposite limits: this one may read but not trade, the next has contract
    // access switched off but can still read its wallet. Each is tried on one call that must pass
    // and one that must fail.
    SimAccount readOnly;
    readOnly.apiKey = QStringLiteral("READONLYKEY");
    readOnly.apiSecret = QStringLiteral("ro-secret");
    readOnly.readOnly = true;
    sim.addAccount(readOnly);
    SimAccount walletOnly;
    walletOnly.apiKey = QStringLiteral("WALLETKEY");
    walletOnly.apiSecret = QStringLiteral("w-secret");
    walletOnly.contractTrade = false;
    sim.addAccount(walletOnly);
    // Only key and secret are given, so both signings keep the defaults: no time shift, a 5000 ms
    // window and an intact signature. A refusal therefore comes from the permissions.
    const Signing ro{readOnly.apiKey, readOnly.apiSecret};
    const Signing wo{walletOnly.apiKey, walletOnly.apiSecret};

    EXPECT_EQ(client
                  .signedGet(ro, QStringLiteral("/v5/position/list"),
                             QStringLiteral("category=linear&settleCoin=USDT"))
                  .retCode(),
              0);
    const HttpResult refused = client.signedPost(ro, QStringLiteral("/v5/order/create"),
                                                 {{"category", "linear"},
                                                  {"symbol", "BTCUSDT"},
                                                  {"side", "Buy"},
                                                  {"orderType", "Market"},
                                                  {"qty", "0.01"}});
    EXPECT_EQ(refused.retCode(), 10005);
    // The error code alone would not show that nothing happened. An accepted market order would
    // have left a position, as the stream tests show.
    EXPECT_TRUE(sim.positions(readOnly.apiKey).isEmpty());

    // Listing positions is a read, yet it needs contract access, so it is refused here although
    // the read-only key was allowed to do it.
    EXPECT_EQ(client
                  .signedGet(wo, QStringLiteral("/v5/position/list"),
                             QStringLiteral("category=linear&settleCoin=USDT"))
                  .retCode(),
              10005);
    EXPECT_EQ(client
                  .signedGet(wo, QStringLiteral("/v5/account/wallet-balance"),
                             QStringLiteral("accountType=UNIFIED"))
                  .retCode(),
              0);
    const HttpResult identity = client.signedGet(ro, QStringLiteral("/v5/user/query-api"));
    // The flag travels as the number 1, not as a JSON boolean; toInt() would return 0 for true.
    EXPECT_EQ(identity.result().value(QStringLiteral("readOnly")).toInt(), 1);
}

TEST_F(SimRestAuth, WalletIdentityAndInstrumentsAnswerInTheExchangesShape) {
    const HttpResult wallet =
        client.signedGet(signing(), QStringLiteral("/v5/account/wallet-balance"),
                         QStringLiteral("accountType=UNIFIED&coin=USDT"));
    ASSERT_EQ(wallet.retCode(), 0);
    // The accounts sit in result.list, and the coins in an array inside the account, so the equity
    // is two levels down.
    const QJsonObject account = wallet.list().at(0).toObject();
    EXPECT_EQ(account.value(QStringLiteral("accountType")).toString(), QStringLiteral("UNIFIED"));
    const QJsonObject usdt = account.value(QStringLiteral("coin")).toArray().at(0).toObject();
    EXPECT_EQ(usdt.value(QStringLiteral("coin")).toString(), QStringLiteral("USDT"));
    EXPECT_EQ(usdt.value(QStringLiteral("equity")).toString(),
              QStringLiteral("12500.5"));  // a string, as on the wire

    // The signature is good but accountType is missing, which gives the parameter error 10001 and
    // not an authentication code.
    EXPECT_EQ(client.signedGet(signing(), QStringLiteral("/v5/account/wallet-balance")).retCode(),
              10001);

    const HttpResult identity = client.signedGet(signing(), QStringLiteral("/v5/user/query-api"));
    ASSERT_EQ(identity.retCode(), 0);
    // The fixture sets the id as a string, but it must arrive as a JSON number: toInteger()
    // returns 0 for a string value.
    EXPECT_EQ(identity.result().value(QStringLiteral("userID")).toInteger(), 424242);

    const HttpResult btc = client.get(QStringLiteral("/v5/market/instruments-info"),
                                      QStringLiteral("category=linear&symbol=BTCUSDT"));
    ASSERT_EQ(btc.retCode(), 0);
    // A fatal check, because at(0) below needs an element. It also shows that the symbol filter
    // works, since the fixture lists two instruments.
    ASSERT_EQ(btc.list().size(), 1);
    const QJsonObject lot =
        btc.list().at(0).toObject().value(QStringLiteral("lotSizeFilter")).toObject();
    EXPECT_EQ(lot.value(QStringLiteral("qtyStep")).toString(), QStringLiteral("0.001"));
    EXPECT_EQ(lot.value(QStringLiteral("minOrderQty")).toString(), QStringLiteral("0.001"));
    EXPECT_EQ(btc.list()
                  .at(0)
                  .toObject()
                  .value(QStringLiteral("priceFilter"))
                  .toObject()
                  .value(QStringLiteral("tickSize"))
                  .toString(),
              QStringLiteral("0.1"));
    // An unknown symbol is answered with an empty list.
    EXPECT_EQ(client
                  .get(QStringLiteral("/v5/market/instruments-info"),
                       QStringLiteral("category=linear&symbol=NOPEUSDT"))
                  .list()
                  .size(),
              0);
    // Rules travel as configured, trailing zeros included, as the exchange writes them.
    SimInstrument padded;
    padded.symbol = QStringLiteral("XRPUSDT");
    padded.qtyStep = QStringLiteral("1");
    padded.minOrderQty = QStringLiteral("1");
    // The trailing zero is the point of this value. If the tick size passed through a number on
    // its way out, it would come back as 0.0001.
    padded.tickSize = QStringLiteral("0.00010");
    sim.addInstrument(padded);
    const QJsonObject xrp = client
                                .get(QStringLiteral("/v5/market/instruments-info"),
                                     QStringLiteral("category=linear&symbol=XRPUSDT"))
                                .list()
                                .at(0)
                                .toObject();
    EXPECT_EQ(xrp.value(QStringLiteral("priceFilter"))
                  .toObject()
                  .value(QStringLiteral("tickSize"))
                  .toString(),
              QStringLiteral("0.00010"));
    // The category parameter is required here, just as accountType is for the wallet.
    EXPECT_EQ(client.get(QStringLiteral("/v5/market/instruments-info")).retCode(), 10001);
    // Public endpoints never ask for a signature.
    EXPECT_EQ(sim.requests(QStringLiteral("/v5/market/instruments-info")).back().signature,
              Sig::notSigned);
}

TEST_F(SimRestAuth, UnknownRoutesAndWrongMethodsAreHttp404) {
    // Routing failures are real HTTP errors, unlike the refusals above, which come as status 200
    // with a retCode.
    EXPECT_EQ(client.get(QStringLiteral("/v5/nothing/here")).status, 404);
    // The path exists for GET, as other tests use it, so the 404 comes from the method. The
    // request is unsigned, but the answer is still 404 and not an authentication error.
    EXPECT_EQ(client.send("POST", QStringLiteral("/v5/position/list"), {}, "{}").status, 404);
}

}  // namespace
}  // namespace kestrand::sim::test
