/*
 * Pins down the enforcement journal from the bottom up: the ISO time text, the JSON line written
 * for an event, and EventJournal working over a log. The event() helper and the instant kAt feed
 * the later sections, so expected strings and times can be written out in full. The parameterized
 * suites hold tables of accepted and rejected input for the two parsers. The journal tests run on
 * MemoryLog, whose plain fields let a test seed raw lines, make the log fail, or read what the
 * journal asked of it.
 */
#include <chrono>
#include <ctime>

#include <QStringList>

#include <nlohmann/json.hpp>

#include <ostream>

#include <gtest/gtest.h>

#include "runtime/journal/event_journal.h"
#include "support/async_test.h"
#include "support/iso_time.h"
#include "support/scoped_time_zone.h"

using namespace kestrand;
using namespace std::chrono;
using kestrand::test::runAsync;

namespace {

// 2025-03-14T09:26:53.589Z
const Timestamp kAt = Timestamp{sys_days{year{2025} / 3 / 14}} + hours{9} + minutes{26} +
                      seconds{53} + milliseconds{589};

// With the defaults, two calls for the same account give equal events and so the same encoded
// line. The purge test relies on this when it compares whole log lines.
EnforcementEvent event(QString account, QString message = QStringLiteral("m"), Timestamp at = kAt) {
    return EnforcementEvent{.at = at,
                            .accountId = std::move(account),
                            .symbol = QStringLiteral("BTCUSDT"),
                            .kind = EnforcementKind::orderCancelled,
                            .message = std::move(message),
                            .success = true};
}

// ---- time ------------------------------------------------------------------------------

TEST(IsoTime, WritesMillisecondsAndMicrosecondsOnlyWhenPresent) {
    EXPECT_EQ(formatIsoUtc(kAt), "2025-03-14T09:26:53.589Z");
    // Seven microseconds past .589 need six digits, giving .589007. A whole number of milliseconds
    // keeps three digits, even when they are .000.
    EXPECT_EQ(formatIsoUtc(kAt + microseconds{7}), "2025-03-14T09:26:53.589007Z");
    EXPECT_EQ(formatIsoUtc(Timestamp{sys_days{year{2024} / 1 / 1}}), "2024-01-01T00:00:00.000Z");
}

// An expected value of nullopt means the text must be refused. GoogleTest finds PrintTo by
// argument-dependent lookup and prints the input text in place of the raw bytes of the struct.
struct ParseCase {
    const char* text;
    std::optional<Timestamp> expected;
    friend void PrintTo(const ParseCase& c, std::ostream* os) { *os << c.text; }
};

class IsoParse : public ::testing::TestWithParam<ParseCase> {};

TEST_P(IsoParse, ReadsTheFormsWeAcceptAndNothingElse) {
    EXPECT_EQ(parseIsoDateTime(QString::fromUtf8(GetParam().text)), GetParam().expected)
        << GetParam().text;
}

// The zoned forms reduce to the same instant: 12:26 at +03:00, 04:56 at -0430 and 10:26 at +01 are
// 09:26 UTC. Seven fractional digits are accepted, but .5891234 keeps six of them, which is kAt
// plus 123 microseconds. Seconds may be left out, while a bare dot, hour 24, 30 February and stray
// characters before or after the text are refused.
INSTANTIATE_TEST_SUITE_P(
    Cases, IsoParse,
    ::testing::Values(ParseCase{"2025-03-14T09:26:53.589Z", kAt},
                      ParseCase{"2025-03-14T09:26:53.589007Z", kAt + microseconds{7}},
                      ParseCase{"2025-03-14 09:26:53.5891234Z", kAt + microseconds{123}},
                      ParseCase{"2025-03-14T12:26:53.589+03:00", kAt},
                      ParseCase{"2025-03-14T04:56:53.589-0430", kAt},
                      ParseCase{"2025-03-14T10:26:53.589+01", kAt},
                      ParseCase{"2025-03-14T09:26Z", kAt - seconds{53} - milliseconds{589}},
                      ParseCase{"not a date", std::nullopt}, ParseCase{"", std::nullopt},
                      ParseCase{"2025-02-30T00:00:00Z", std::nullopt},
                      ParseCase{"2025-03-14T24:00:00Z", std::nullopt},
                      ParseCase{"2025-03-14T09:26:53.Z", std::nullopt},
                      ParseCase{"2025-03-14T09:26:53Zjunk", std::nullopt},
                      ParseCase{" 2025-03-14T09:26:53Z", std::nullopt}));

TEST(IsoTime, TextWithoutZoneIsLocalTime) {
    // The zone has to be set before parsing, since the result depends on it: 18:26 in Tokyo is
    // 09:26 UTC, whatever zone the machine runs in.
    const test::ScopedTimeZone tokyo("Asia/Tokyo");  // +09:00, no daylight saving
    EXPECT_EQ(parseIsoDateTime(u"2025-03-14T18:26:53.589"), kAt);
    // A date alone means local midnight. 00:00 on the 15th at +09:00 is 15:00 UTC on the 14th.
    EXPECT_EQ(parseIsoDateTime(u"2025-03-15"),
              Timestamp{sys_days{year{2025} / 3 / 14}} + hours{15});
}

// ---- encode / decode -------------------------------------------------------------------

TEST(EncodeEvent, IsCompactJsonWithMembersInOrder) {
    // The message holds a real line break and quotes. In the raw string below, \n and \" are two
    // characters each, so the encoded event stays on one line, while Cyrillic is written
    // unescaped.
    auto e = event(QStringLiteral("acc_1"), QStringLiteral("Ордер отменён:\n\"BTC\""));
    e.success = false;
    EXPECT_EQ(
        encodeEvent(e),
        QStringLiteral(
            R"({"at":"2025-03-14T09:26:53.589Z","accountId":"acc_1","symbol":"BTCUSDT",)"
            R"("kind":"orderCancelled","message":"Ордер отменён:\n\"BTC\"","success":false})"));
}

TEST(EncodeEvent, ClipsMessagesAt500Utf16Units) {
    // Parses with the JSON library directly and not with decodeEvent, so the clipping seen here is
    // known to happen while encoding.
    const auto messageOf = [](const QString& message) {
        const auto json = nlohmann::json::parse(encodeEvent(event("a", message)).toStdString());
        return QString::fromStdString(json["message"].get<std::string>());
    };
    // Exactly 500 units pass unchanged. The ellipsis is added on top of the 500 that are kept, so
    // a clipped message is up to 501 units long.
    EXPECT_EQ(messageOf(QString(500, u'я')), QString(500, u'я'));
    EXPECT_EQ(messageOf(QString(600, u'я')), QString(500, u'я') + QChar(0x2026));
    // Characters outside the BMP count twice.
    const QString emoji = QString::fromUtf8("😀");
    // 300 emoji take 600 units, and a cut at 500 falls cleanly after 250 of them. With one unit in
    // front, the same cut would land inside the 250th emoji, so 1 + 498 units stay before the
    // ellipsis.
    QString pairs;
    for (int i = 0; i < 300; ++i)
        pairs += emoji;
    EXPECT_EQ(messageOf(pairs), pairs.left(500) + QChar(0x2026));
    // A cut that would split a pair keeps the whole pair out instead.
    EXPECT_EQ(messageOf(u'x' + pairs), u'x' + pairs.left(498) + QChar(0x2026));
}

TEST(DecodeEvent, ReadsBackWhatEncodeWrote) {
    auto e = event(QStringLiteral("acc_1"), QStringLiteral("многострочное\r\nсообщение"),
                   kAt + microseconds{42});
    // A missing success is read as true, so false proves that the member was really written and
    // read. The empty symbol and the CRLF in the message check that neither is altered on the way.
    e.kind = EnforcementKind::positionReduced;
    e.success = false;
    e.symbol.clear();
    // decodeEvent returns an optional. Comparing it with a plain event also fails when nothing was
    // decoded.
    EXPECT_EQ(decodeEvent(encodeEvent(e)), e);
}

// The argument names are deliberately out of alphabetical order: symbol, value, limit. A container
// that sorted its keys would change the line and break the equality after decoding. The last value
// adds Cyrillic and quotes that need escaping.
EnforcementEvent withExplanation() {
    auto e = event(QStringLiteral("acc_1"),
                   QStringLiteral("Ордер BTCUSDT на 1 500.00 $ больше лимита входа 1 000.00 $ — "
                                  "снимаю ордер (0.05 BTC)"));
    e.explanation = {
        {"orderOverEntry", {{"symbol", "BTCUSDT"}, {"value", "1500.00"}, {"limit", "1000.00"}}},
        {"cancelOrder", {{"asset", "BTC"}, {"open", "0.05"}}},
        {"outcomeFailed", {{"reason", "ордер не найден \"x\""}}},
    };
    return e;
}

TEST(EncodeEvent, WritesTheExplanationAfterTheFixedMembersAndReadsItBack) {
    const EnforcementEvent e = withExplanation();
    // The expected text uses the raw string delimiter j because the message ends in a parenthesis
    // followed by a quote, which would close a plain raw string. The prefix stops after the first
    // clause; the other two are covered by the comparison after decoding.
    const QString line = encodeEvent(e);
    // The stored sentence and every member before it stay as older readers expect them.
    EXPECT_TRUE(line.startsWith(QStringLiteral(
        R"j({"at":"2025-03-14T09:26:53.589Z","accountId":"acc_1","symbol":"BTCUSDT",)j"
        R"j("kind":"orderCancelled","message":"Ордер BTCUSDT на 1 500.00 $ больше лимита входа 1 000.00 $ — снимаю ордер (0.05 BTC)","success":true,)j"
        R"j("explanation":[{"id":"orderOverEntry","args":{"symbol":"BTCUSDT","value":"1500.00","limit":"1000.00"}},)j")))
        << line.toStdString();
    const auto back = decodeEvent(line);
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, e) << "ids, argument names, their order and values survive";
    // An event without clauses writes no member at all.
    EXPECT_FALSE(encodeEvent(event("a")).contains(QStringLiteral("explanation")));
}

TEST(EncodeEvent, ClipsLongArgumentsLikeTheMessage) {
    auto e = event("a");
    // The limit applies to each argument value: 700 characters come back as 500 and an ellipsis.
    e.explanation = {{"pollFailed", {{"error", std::string(700, 'x')}}}};
    const auto back = decodeEvent(encodeEvent(e));
    ASSERT_TRUE(back);
    EXPECT_EQ(QString::fromStdString(*back->explanation[0].arg("error")),
              QString(500, u'x') + QChar(0x2026));
}

TEST(DecodeEvent, AMisshapenExplanationIsDroppedButTheLineIsKept) {
    // The head stops right after the explanation key. Each shape below supplies the value, and the
    // brace appended in the loop closes the object.
    const QString head = QStringLiteral(
        R"({"at":"2025-03-14T09:26:53.589Z","accountId":"a","message":"как было","explanation":)");
    // An explanation is taken whole or not at all. In the last shape a valid clause stands before
    // a bare string, and the valid one is dropped too. An argument value has to be text, so the
    // number 0.05 is refused.
    const char* shapes[] = {
        R"("text")",
        R"({"id":"cancelOrder"})",
        R"([1])",
        R"([{"args":{}}])",
        R"([{"id":7}])",
        R"([{"id":"cancelOrder","args":[]}])",
        R"([{"id":"cancelOrder","args":{"open":0.05}}])",
        R"([{"id":"cancelOrder","args":{"open":"0.05"}},"x"])",
    };
    for (const char* shape : shapes) {
        const auto e = decodeEvent(head + QString::fromUtf8(shape) + u'}');
        ASSERT_TRUE(e) << shape;
        EXPECT_TRUE(e->explanation.empty()) << shape;
        EXPECT_EQ(e->message, QStringLiteral("как было")) << shape;
    }
    // Unknown ids and arguments are kept as written: only the interface decides what it can say.
    const auto unknown = decodeEvent(
        head + QStringLiteral(R"([{"id":"somethingNew","args":{"k":"v"}},{"id":"cancelOrder"}]})"));
    ASSERT_TRUE(unknown);
    ASSERT_EQ(unknown->explanation.size(), 2U);
    EXPECT_EQ(unknown->explanation[0].id, "somethingNew");
    EXPECT_EQ(*unknown->explanation[0].arg("k"), "v");
    // A clause may leave out args and then has an empty list, whereas args of the wrong type spoil
    // the explanation.
    EXPECT_TRUE(unknown->explanation[1].args.empty());
}

TEST(DecodeEvent, OlderLinesHaveNoExplanation) {
    const auto e = decodeEvent(QStringLiteral(
        R"j({"at":"2025-03-14T09:26:53.589Z","accountId":"a","symbol":"BTCUSDT",)j"
        R"j("kind":"positionReduced","message":"Позиция BTCUSDT 15 000.00 $ больше лимита объёма 10 000.00 $ — сокращаю на 5 010.00 $ (0.167 BTC)","success":true})j"));
    ASSERT_TRUE(e);
    EXPECT_TRUE(e->explanation.empty());
    EXPECT_EQ(e->kind, EnforcementKind::positionReduced);
}

// The name also becomes the suffix of the generated test name, so it must be unique and made of
// letters, digits or underscores.
struct DecodeCase {
    const char* name;
    const char* line;
    bool readable;
    friend void PrintTo(const DecodeCase& c, std::ostream* os) { *os << c.name; }
};

class DecodeLines : public ::testing::TestWithParam<DecodeCase> {};

TEST_P(DecodeLines, SkipsEveryLineThatIsNotAnEvent) {
    EXPECT_EQ(decodeEvent(QString::fromUtf8(GetParam().line)).has_value(), GetParam().readable);
}

// An event needs a readable at and a textual accountId, which may be empty. Optional members can
// be absent, but a wrong type there, such as success as text or a null message, rejects the whole
// line, unlike a misshapen explanation. Blanks around the object do no harm.
INSTANTIATE_TEST_SUITE_P(
    Cases, DecodeLines,
    ::testing::Values(
        DecodeCase{"blank", "   ", false}, DecodeCase{"notJson", "{oops", false},
        DecodeCase{"array", "[1]", false},
        DecodeCase{"badDate", R"({"at":"not a date","accountId":"a"})", false},
        DecodeCase{"noAt", R"({"accountId":"a"})", false},
        DecodeCase{"noAccount", R"({"at":"2025-03-14T09:26:53.589Z"})", false},
        DecodeCase{"numericAccount", R"({"at":"2025-03-14T09:26:53.589Z","accountId":1})", false},
        DecodeCase{"successAsText",
                   R"({"at":"2025-03-14T09:26:53.589Z","accountId":"a","success":"yes"})", false},
        DecodeCase{"nullMessage",
                   R"({"at":"2025-03-14T09:26:53.589Z","accountId":"a","message":null})", false},
        DecodeCase{"minimal", R"({"at":"2025-03-14T09:26:53.589Z","accountId":"a"})", true},
        DecodeCase{"padded", "  {\"at\":\"2025-03-14T09:26:53Z\",\"accountId\":\"\"}  ", true}),
    [](const ::testing::TestParamInfo<DecodeCase>& info) { return std::string(info.param.name); });

TEST(DecodeEvent, FillsDefaultsAndUnknownKindsBecomeErrors) {
    const auto e =
        decodeEvent(R"({"at":"2025-03-14T09:26:53.589Z","accountId":"a","kind":"somethingNew"})");
    ASSERT_TRUE(e);
    EXPECT_EQ(e->kind, EnforcementKind::error);
    EXPECT_TRUE(e->success);
    EXPECT_EQ(e->symbol, "");
    EXPECT_EQ(e->message, "");
    EXPECT_EQ(e->at, kAt);
}

// ---- the journal over a log ------------------------------------------------------------

// Lines in memory, with a record of the trims asked for.
class MemoryLog final : public AppendOnlyLog {
public:
    // The co_return makes this a coroutine, so the exception is kept in the task and comes out
    // where the journal awaits it, as with a real failed write. Taking the line by value keeps it
    // alive in the coroutine frame.
    QCoro::Task<void> append(QString line) override {
        if (failing)
            throw std::runtime_error("disk full");
        lines.append(line);
        co_return;
    }
    QCoro::Task<QStringList> readRecent(int maxLines) override {
        if (failing)
            throw std::runtime_error("disk gone");
        // Clamping to zero returns the whole list when it is shorter than the limit: 30 lines with
        // a limit of 10 start at index 20, and 3 lines start at 0. The explicit type is needed
        // because the literal 0 is an int and the size is not.
        co_return lines.mid(std::max<qsizetype>(0, lines.size() - maxLines));
    }
    QCoro::Task<void> trim(int maxLines) override {
        trims.append(maxLines);
        lines = lines.mid(std::max<qsizetype>(0, lines.size() - maxLines));
        co_return;
    }
    QCoro::Task<void> removeWhere(LinePredicate predicate) override {
        QStringList kept;
        for (const QString& line : lines) {
            if (!predicate(line))
                kept.append(line);
        }
        lines = kept;
        co_return;
    }

    // Oldest first, as a file would hold them. Tests may put raw or broken lines here without
    // going through the journal.
    QStringList lines;
    QList<int> trims;
    // Makes append and readRecent throw. trim and removeWhere do not look at it.
    bool failing = false;
};

TEST(EventJournal, TrimsEvery200AppendsToTheLineLimit) {
    MemoryLog log;
    EventJournal journal(log, EventJournalConfig{.journalMaxLines = 50});
    for (int i = 0; i < 199; ++i) {
        runAsync(journal.append(event("a", QString::number(i))));
    }
    EXPECT_TRUE(log.trims.isEmpty());
    // This is the 200th append and the first to trim. The size of exactly 50 shows that the trim
    // runs after the new line is written; the other order would leave 51.
    runAsync(journal.append(event("a", "199")));
    EXPECT_EQ(log.trims, QList<int>{50});
    EXPECT_EQ(log.lines.size(), 50);
    // The count starts again after a trim, so the next one comes after another 200 appends.
    // rotate() then trims at once, without waiting for the count.
    for (int i = 0; i < 200; ++i) {
        runAsync(journal.append(event("a", "x")));
    }
    EXPECT_EQ(log.trims, (QList<int>{50, 50}));
    runAsync(journal.rotate());
    EXPECT_EQ(log.trims, (QList<int>{50, 50, 50}));
}

TEST(EventJournal, LoadRecentGivesEachAccountItsNewest200NewestFirst) {
    MemoryLog log;
    // Account "a" gets 250 events and "b" gets five, at i = 0, 50, 100, 150 and 200, each followed
    // by a corrupt line. The events of "b" share one time, so putting "200" first must come from
    // their place in the log.
    for (int i = 0; i < 250; ++i) {
        log.lines.append(encodeEvent(event("a", QString::number(i), kAt + seconds{i})));
        if (i % 50 == 0) {
            log.lines.append(encodeEvent(event("b", QString::number(i))));
            log.lines.append(QStringLiteral("{corrupt"));
        }
    }
    EventJournal journal(log);
    const auto recent = *runAsync(journal.loadRecent());
    ASSERT_EQ(recent.size(), 2);
    const auto& a = recent["a"];
    ASSERT_EQ(a.size(), 200);
    EXPECT_EQ(a.first().message, "249");
    // The newest 200 of 0 to 249 are 249 down to 50. The limit counts per account, so "b" keeps
    // its five, and the corrupt lines are skipped without ending the read.
    EXPECT_EQ(a.last().message, "50");
    EXPECT_EQ(a.first().at, kAt + seconds{249});
    EXPECT_EQ(recent["b"].size(), 5);
    EXPECT_EQ(recent["b"].first().message, "200");
}

TEST(EventJournal, LoadRecentReadsOnlyTheConfiguredTail) {
    MemoryLog log;
    for (int i = 0; i < 30; ++i) {
        log.lines.append(encodeEvent(event("a", QString::number(i))));
    }
    EventJournal journal(log, EventJournalConfig{.journalReadLines = 10});
    const auto recent = *runAsync(journal.loadRecent());
    // The last 10 of 30 lines are 20 to 29, so the oldest one delivered is 20.
    EXPECT_EQ(recent["a"].size(), 10);
    EXPECT_EQ(recent["a"].last().message, "20");
}

TEST(EventJournal, PurgeRemovesOnlyThatAccountsReadableLines) {
    MemoryLog log;
    // The fourth line names account "a" but has no time, so it does not decode as an event and the
    // purge must leave it, just like the garbage line.
    log.lines = {encodeEvent(event("a")), encodeEvent(event("b")), QStringLiteral("garbage"),
                 QStringLiteral(R"({"accountId":"a"})"), encodeEvent(event("a"))};
    EventJournal journal(log);
    runAsync(journal.purgeAccount("a"));
    EXPECT_EQ(log.lines, (QStringList{encodeEvent(event("b")), "garbage", R"({"accountId":"a"})"}));
}

TEST(EventJournal, FailuresOfTheLogNeverReachTheCaller) {
    MemoryLog log;
    log.failing = true;
    EventJournal journal(log);
    runAsync(journal.append(event("a")));
    // A failed read yields an empty result, not an exception, so a caller sees the same as for an
    // empty journal.
    EXPECT_TRUE(runAsync(journal.loadRecent())->isEmpty());
}

}  // namespace
