/*
 * Pins the signing helpers to fixed digests, so a change in any signed byte shows up as a failed
 * comparison. The REST cases go from query building through the joined payload to the final
 * digest, and the stream login and raw HMAC cases check the hashing from other inputs. The cases
 * share two constants and no changing state, so they can run in any order.
 */
#include <gtest/gtest.h>

#include "data/bybit/bybit_signature.h"

namespace kestrand {
namespace {

// Expected digests computed independently with `openssl dgst -sha256 -hmac <secret>`.
const QString kKey = QStringLiteral("XXXXXXXXXXXXXXXXXX");
const QString kSecret = QStringLiteral("YYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYY");

TEST(BybitSignature, RestSignatureOfAQueryMatchesAnIndependentHmac) {
    const QString query =
        BybitSignature::buildQuery({{QStringLiteral("category"), QStringLiteral("linear")},
                                    {QStringLiteral("settleCoin"), QStringLiteral("USDT")}});
    EXPECT_EQ(query, QStringLiteral("category=linear&settleCoin=USDT"));
    // The payload is timestamp, key, 20000 and query, joined without separators and in a different
    // order from the arguments. Checking it apart from the digest shows whether a failure lies in
    // the text or in the hashing.
    EXPECT_EQ(
        BybitSignature::restPayload(kKey, query, 1658384314791),
        QStringLiteral("1658384314791XXXXXXXXXXXXXXXXXX20000category=linear&settleCoin=USDT"));
    EXPECT_EQ(BybitSignature::signRest(kKey, kSecret, query, 1658384314791),
              QStringLiteral("aa21a7222fb7e89d35af12a7910da99841dfc5464708ffb8d6daa6a80649c39f"));
}

TEST(BybitSignature, RestSignatureOfAJsonBodyMatchesAnIndependentHmac) {
    const QString body = QStringLiteral(
        R"({"category":"linear","symbol":"BTCUSDT","orderId":"abc-1","qty":"0.01"})");
    // The body goes in the argument that held the query. Its field order and lack of spaces count,
    // since the digest covers the exact text.
    EXPECT_EQ(BybitSignature::signRest(kKey, kSecret, body, 1658384431891),
              QStringLiteral("9d0dbb8fad8c19062573145439d780dd3d4fb91441584c164588267aaad57439"));
}

TEST(BybitSignature, StreamLoginSignsGetRealtimeAndTheExpiry) {
    EXPECT_EQ(BybitSignature::signWsAuth(kSecret, 1662350400000),
              QStringLiteral("9f96338b434359fa6300c2d0040ffe25962cbc700dac649bfc7c59ef64431f89"));
}

TEST(BybitSignature, HmacUsesUtf8BytesOfMessageAndSecret) {
    // Non-ASCII text exposes the encoding: the four-letter secret becomes eight bytes in UTF-8.
    EXPECT_EQ(BybitSignature::hmacHex(QStringLiteral("Привет мир"), QStringLiteral("ключ")),
              QStringLiteral("3e816ee0405b18cf9ca497c9c2106eb66aff338e025f349e19db14af50e19eb9"));
    // An empty message still has a digest.
    EXPECT_EQ(BybitSignature::hmacHex(QString(), QStringLiteral("k")),
              QStringLiteral("8bb990c40a7d61cb97597a942125025be50ac8beb74436e3735b98893a7f6620"));
}

TEST(BybitSignature, BuildQueryFormEncodesValuesAndDropsEmptyOnes) {
    struct Case {
        QueryParams params;
        QString expected;
    };
    // A space becomes + while a literal + becomes %2B, so the two stay distinct. A cursor that
    // already holds %3A is encoded again, to %253A, and é gives its two UTF-8 bytes, %C3%A9.
    const std::vector<Case> cases = {
        {{}, QString()},
        {{{QStringLiteral("a"), QString()}, {QStringLiteral("b"), QString()}}, QString()},
        {{{QStringLiteral("symbol"), QString()}, {QStringLiteral("limit"), QStringLiteral("50")}},
         QStringLiteral("limit=50")},
        {{{QStringLiteral("limit"), QStringLiteral("50")}, {QStringLiteral("cursor"), QString()}},
         QStringLiteral("limit=50")},
        // insertion order, not alphabetical
        {{{QStringLiteral("z"), QStringLiteral("1")}, {QStringLiteral("a"), QStringLiteral("2")}},
         QStringLiteral("z=1&a=2")},
        {{{QStringLiteral("v"), QStringLiteral("AZaz09-._~")}}, QStringLiteral("v=AZaz09-._~")},
        {{{QStringLiteral("v"), QStringLiteral("a b")}}, QStringLiteral("v=a+b")},
        {{{QStringLiteral("v"), QStringLiteral("+&=/?%#:,")}},
         QStringLiteral("v=%2B%26%3D%2F%3F%25%23%3A%2C")},
        {{{QStringLiteral("cursor"), QStringLiteral("page_args=3%3A0")}},
         QStringLiteral("cursor=page_args%3D3%253A0")},
        {{{QStringLiteral("v"), QStringLiteral("é€")}}, QStringLiteral("v=%C3%A9%E2%82%AC")},
        // keys are written as they are
        {{{QStringLiteral("a b"), QStringLiteral("1")}}, QStringLiteral("a b=1")},
    };
    for (const Case& c : cases) {
        // The expected text names the failing row, as the rows share one assertion.
        EXPECT_EQ(BybitSignature::buildQuery(c.params), c.expected) << c.expected.toStdString();
    }
}

}  // namespace
}  // namespace kestrand
