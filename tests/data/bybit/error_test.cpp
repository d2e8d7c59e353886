/*
 * Checks how exchange failures are sorted into kinds, worded for display and stripped of
 * credentials, using literal values and no network. Errors are built through the api and http
 * factories or the plain constructor, then read back through their kind, codes and text forms. The
 * kind matters beyond this test, because the REST client decides from it whether a request is
 * tried again. The last tests run the masking, redaction and credential checks on fixed strings.
 * No state is shared, so the tests can run in any order.
 */
#include <gtest/gtest.h>

#include "data/bybit/bybit_error.h"

namespace kestrand {
namespace {

TEST(BybitError, RetCodesAreClassifiedByTheTable) {
    // -1 is listed because it is the code an answer without a readable retCode ends up with; it
    // has to stay business, or such answers would be sent again.
    const std::vector<std::pair<std::int64_t, BybitErrorKind>> table = {
        {10002, BybitErrorKind::timestamp},  {10003, BybitErrorKind::auth},
        {10004, BybitErrorKind::auth},       {10005, BybitErrorKind::auth},
        {10010, BybitErrorKind::auth},       {33004, BybitErrorKind::auth},
        {10006, BybitErrorKind::transient},  {10018, BybitErrorKind::transient},
        {10429, BybitErrorKind::transient},  {170007, BybitErrorKind::transient},
        {131204, BybitErrorKind::transient}, {10016, BybitErrorKind::transient},
        {-1, BybitErrorKind::business},      {10001, BybitErrorKind::business},
        {110001, BybitErrorKind::business},  {1, BybitErrorKind::business},
    };
    for (const auto& [code, kind] : table) {
        EXPECT_EQ(BybitException::classifyRetCode(code), kind) << code;
        // The factory must agree with the static classifier. A refusal by retCode leaves the HTTP
        // status unset, so a caller can tell which layer failed.
        const BybitException e =
            BybitException::api(QStringLiteral("/v5/x"), code, QStringLiteral("m"));
        EXPECT_EQ(e.kind(), kind) << code;
        EXPECT_EQ(e.retCode(), code);
        EXPECT_FALSE(e.httpStatus().has_value());
    }
}

TEST(BybitError, HttpStatusesAreClassifiedAndClipped) {
    // The same meaning is sorted differently by layer: HTTP 401 is business, while retCode 10003
    // is auth. 403 sits with the passing failures, and 599 covers the top of the 5xx range.
    const std::vector<std::pair<int, BybitErrorKind>> table = {
        {403, BybitErrorKind::transient}, {429, BybitErrorKind::transient},
        {500, BybitErrorKind::transient}, {503, BybitErrorKind::transient},
        {599, BybitErrorKind::transient}, {400, BybitErrorKind::business},
        {401, BybitErrorKind::business},  {404, BybitErrorKind::business},
        {301, BybitErrorKind::business},
    };
    for (const auto& [status, kind] : table) {
        // An empty body leaves the bare status without a colon, for example "HTTP 403".
        const BybitException e = BybitException::http(status, QString(), QStringLiteral("/p"));
        EXPECT_EQ(e.kind(), kind) << status;
        EXPECT_EQ(e.httpStatus(), status);
        EXPECT_FALSE(e.retCode().has_value());
        EXPECT_EQ(e.message(), QStringLiteral("HTTP ") + QString::number(status));
    }
    EXPECT_EQ(
        BybitException::http(502, QStringLiteral("bad gateway"), QStringLiteral("/p")).message(),
        QStringLiteral("HTTP 502: bad gateway"));

    // The letter changes after position 200, so a cut one place early or late would show: the 200
    // a's stay and the 50 b's become one ellipsis. The "HTTP 500: " prefix does not count towards
    // the 200.
    const QString body250 = QString(200, u'a') + QString(50, u'b');
    EXPECT_EQ(BybitException::http(500, body250, QStringLiteral("/p")).message(),
              QStringLiteral("HTTP 500: ") + QString(200, u'a') + QChar(0x2026));
    // Exactly 200 characters is still within the limit, so no ellipsis is added.
    EXPECT_EQ(BybitException::clip(QString(200, u'x')), QString(200, u'x'));
    // 200 characters outside the basic plane are 400 UTF-16 units: nothing is cut.
    const QString emoji = QString::fromUtf8("\xF0\x9F\x98\x80");
    QString wide;
    for (int i = 0; i < 200; ++i) {
        wide += emoji;
    }
    EXPECT_EQ(BybitException::clip(wide), wide);
    // The 201st character is dropped and the ellipsis follows 200 whole ones. Counting UTF-16
    // units instead would cut after 100 of them.
    EXPECT_EQ(BybitException::clip(wide + emoji), wide + QChar(0x2026));
}

TEST(BybitError, DisplayTextsAndTextForm) {
    // The display text is built from the message, the code in brackets and, for the auth kind, a
    // hint to check the key and its rights. The text form adds the class name in front and the
    // path in square brackets behind.
    const BybitException refused = BybitException::api(
        QStringLiteral("/v5/account/wallet-balance"), 10003, QStringLiteral("API key is invalid."));
    EXPECT_EQ(
        refused.displayMessage(),
        QStringLiteral("API key is invalid. (retCode 10003) — проверьте API-ключ и его права"));
    EXPECT_EQ(refused.toString(),
              QStringLiteral("BybitException: API key is invalid. (retCode 10003) — проверьте "
                             "API-ключ и его права [/v5/account/wallet-balance]"));
    // Both temporaries live until the end of the full expression, so the pointer from c_str() is
    // valid during the comparison.
    EXPECT_STREQ(refused.what(), refused.toString().toStdString().c_str());

    // An empty exchange message is replaced by a fixed text, so the user does not see a lone code.
    const BybitException empty = BybitException::api(QStringLiteral("/p"), 170131, QString());
    EXPECT_EQ(empty.message(), QStringLiteral("Bybit error"));
    EXPECT_EQ(empty.displayMessage(), QStringLiteral("Bybit error (retCode 170131)"));

    // Without a retCode the bracket is left out, and the transient kind brings no hint.
    const BybitException timeout(QStringLiteral("таймаут 10s"), BybitErrorKind::transient,
                                 QStringLiteral("/v5/order/realtime"));
    EXPECT_EQ(timeout.displayMessage(), QStringLiteral("таймаут 10s"));
    EXPECT_FALSE(timeout.retCode() || timeout.httpStatus());

    // The hint follows the kind and not the code: this error has no retCode and still gets it.
    const BybitException noKey(QStringLiteral("API-ключ не задан"), BybitErrorKind::auth,
                               QStringLiteral("/p"));
    EXPECT_EQ(noKey.displayMessage(),
              QStringLiteral("API-ключ не задан — проверьте API-ключ и его права"));
}

TEST(BybitError, OrderGoneAndDuplicateCodes) {
    for (std::int64_t code : {110001, 110008, 110010, 170142, 170190, 170213, 700004}) {
        const BybitException e =
            BybitException::api(QStringLiteral("/v5/order/cancel"), code, QString());
        EXPECT_TRUE(e.isOrderGone()) << code;
        EXPECT_FALSE(e.isDuplicateOrder()) << code;
        EXPECT_EQ(e.kind(), BybitErrorKind::business);
    }
    for (std::int64_t code : {110072, 170141}) {
        const BybitException e =
            BybitException::api(QStringLiteral("/v5/order/create"), code, QString());
        EXPECT_TRUE(e.isDuplicateOrder()) << code;
        EXPECT_FALSE(e.isOrderGone()) << code;
    }
    // An ordinary business code must match neither list.
    const BybitException other = BybitException::api(QStringLiteral("/p"), 110007, QString());
    EXPECT_FALSE(other.isOrderGone() || other.isDuplicateOrder());
    // With no retCode at all both questions answer no; a 404 status does not count as a missing
    // order.
    const BybitException noCode = BybitException::http(404, QString(), QStringLiteral("/p"));
    EXPECT_FALSE(noCode.isOrderGone() || noCode.isDuplicateOrder());
}

TEST(BybitError, MaskApiKey) {
    EXPECT_EQ(maskApiKey(QString()), QStringLiteral("****"));
    // Four characters or fewer are hidden whole, since showing the last four would show the entire
    // key. From five on, the last four remain: "abcde" gives "****bcde".
    EXPECT_EQ(maskApiKey(QStringLiteral("abcd")), QStringLiteral("****"));
    EXPECT_EQ(maskApiKey(QStringLiteral("abcde")), QStringLiteral("****bcde"));
    EXPECT_EQ(maskApiKey(QStringLiteral("12345678")), QStringLiteral("****5678"));
}

TEST(BybitError, RedactionMasksTheKeyAndRemovesTheSecret) {
    const ExchangeCredentials credentials{QStringLiteral("KEYabcdefgh1234"),
                                          QStringLiteral("SECRETzzzzzz"), false};
    // The key runs straight into the digits around it, so it has to be found as a substring and
    // not as a word. KEYabcdefgh1234 followed by 20000 becomes ****1234 and 20000, hence
    // ****123420000. The secret keeps no tail and turns into plain ****.
    const QString echoed = QStringLiteral(
        "error sign! origin_string[1700000000000KEYabcdefgh123420000category=linear] "
        "secret=SECRETzzzzzz");
    const QString redacted = redactCredentials(echoed, credentials);
    EXPECT_EQ(redacted, QStringLiteral("error sign! origin_string[1700000000000****123420000"
                                       "category=linear] secret=****"));
    EXPECT_FALSE(redacted.contains(credentials.apiKey));
    EXPECT_FALSE(redacted.contains(credentials.apiSecret));
    EXPECT_EQ(redactCredentials(QStringLiteral("nothing here"), credentials),
              QStringLiteral("nothing here"));
}

TEST(BybitError, CredentialsAreFilledOnlyWithKeyAndSecret) {
    // The outer parentheses keep the preprocessor from splitting the braces at their commas into
    // several macro arguments. The third member has no say in the result.
    EXPECT_TRUE((ExchangeCredentials{QStringLiteral("k"), QStringLiteral("s"), true}.isFilled()));
    EXPECT_FALSE((ExchangeCredentials{QString(), QStringLiteral("s"), true}.isFilled()));
    EXPECT_FALSE((ExchangeCredentials{QStringLiteral("k"), QString(), false}.isFilled()));
    // No trimming: a key of spaces counts as entered.
    EXPECT_TRUE((ExchangeCredentials{QStringLiteral(" "), QStringLiteral(" "), false}.isFilled()));
}

}  // namespace
}  // namespace kestrand
