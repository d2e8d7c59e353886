// The reduce-attempt bookkeeping on its own: which id a reduction carries, step by step.

#include <vector>

#include <QRegularExpression>

#include <gtest/gtest.h>

#include "data/bybit/reduce_attempts.h"
#include "data/client/reference_link_id.h"

namespace kestrand {
namespace {

const QString kBtc = QStringLiteral("BTCUSDT");
const QString kSalt = QStringLiteral("5a17ed00aa55cc33");
constexpr std::int64_t kStart = 1'700'000'010'000;  // 10 s into a minute

TEST(ReduceAttempts, SequenceOfReductionsOfOneLeg) {
    struct Step {
        const char* name;
        std::int64_t atMs;  // since kStart
        const char* qty;
        bool settlePrevious;  // the previous step's attempt got its answer first
        int counter;
        int sameIdAsStep;  // -1: a new id, unlike every earlier one
    };
    // A pending attempt is handed out again, even at 31 s when the quantity has gone from 1 to 2.
    // By 92 s the attempt made at 30 s is 62 s old, so a new one starts at counter 0. The last
    // step repeats quantity 1 and counter 0 of the first, but falls in minute 28333336 instead of
    // 28333333, which keeps the ids apart.
    const std::vector<Step> steps{
        {"first", 0, "1", false, 0, -1},
        {"pending re-send", 10'000, "1.0", false, 0, 0},
        {"after a settled one", 20'000, "1", true, 1, -1},
        {"next after a settled one", 30'000, "1", true, 2, -1},
        {"pending, the excess looked at again", 31'000, "2", false, 2, 3},
        {"pending but older than a minute", 92'000, "2", false, 0, -1},
        {"settled, over a minute after the previous", 160'000, "1", true, 0, -1},
    };
    ReduceAttempts attempts(kSalt);
    std::vector<std::shared_ptr<ReduceAttempts::Attempt>> got;
    std::vector<QString> ids;
    static const QRegularExpression shape(QStringLiteral("^qv-[0-9a-f]{24}$"));
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        if (step.settlePrevious) {
            // The attempt object is shared with the bookkeeping, so clearing the flag here is how
            // it learns of the answer. This must come before attemptFor, whose choice between
            // reuse and the next counter depends on it.
            got.back()->pending = false;
        }
        const std::int64_t now = kStart + step.atMs;
        const Decimal qty = Decimal::fromString(step.qty);
        auto attempt = attempts.attemptFor(now, 0, qty, kBtc);
        EXPECT_EQ(attempt->counter, step.counter);
        EXPECT_TRUE(attempt->pending);
        EXPECT_TRUE(shape.match(attempt->orderLinkId).hasMatch())
            << attempt->orderLinkId.toStdString();
        if (step.sameIdAsStep >= 0) {
            // Compares pointers: reuse must return the very same object, not an equal copy.
            EXPECT_EQ(attempt, got[static_cast<size_t>(step.sameIdAsStep)]);
        } else {
            EXPECT_EQ(attempt->createdMs, now);
            // Takes the quantity as the step spells it, so a step that expects a new id must use
            // the canonical text. "1.0" works above only because that step reuses an id.
            const QByteArray seed = "BTCUSDT|0|" + QByteArray(step.qty);
            EXPECT_EQ(attempt->orderLinkId,
                      test::referenceLinkId(now, seed.constData(), step.counter, kSalt));
            for (const QString& earlier : ids) {
                EXPECT_NE(attempt->orderLinkId, earlier);
            }
        }
        // The lookup must agree with what was just handed out, also when the quantity differs from
        // the one the attempt was created with.
        EXPECT_EQ(attempts.linkIdOf(0, qty, kBtc), attempt->orderLinkId);
        got.push_back(attempt);
        ids.push_back(attempt->orderLinkId);
    }
}

TEST(ReduceAttempts, AttemptsOlderThanTwoMinutesAreForgotten) {
    ReduceAttempts attempts(kSalt);
    attempts.attemptFor(kStart, 0, Decimal::fromString("1"), kBtc);
    attempts.attemptFor(kStart + 60'000, 1, Decimal::fromString("1"), kBtc);
    EXPECT_EQ(attempts.size(), 2u);
    // Old entries are dropped during attemptFor. At this moment index 0 is 120'001 ms old, just
    // past the limit, and index 1 is 60'001 ms old, so 1 and 2 remain and the size stays 2.
    attempts.attemptFor(kStart + 120'001, 2, Decimal::fromString("1"), kBtc);
    EXPECT_EQ(attempts.size(), 2u);
    EXPECT_FALSE(attempts.linkIdOf(0, Decimal::fromString("1"), kBtc).has_value());
    EXPECT_TRUE(attempts.linkIdOf(1, Decimal::fromString("1"), kBtc).has_value());
}

// Two client objects (a reconnect, a restart) in the same minute: the same reduction gets
// different ids, so the exchange never takes a new order for a copy of an old one.
TEST(ReduceAttempts, ClientsWithTheirOwnSaltsNeverShareAnId) {
    const QString a = ReduceAttempts::randomSalt();
    const QString b = ReduceAttempts::randomSalt();
    static const QRegularExpression hex16(QStringLiteral("^[0-9a-f]{16}$"));
    EXPECT_TRUE(hex16.match(a).hasMatch()) << a.toStdString();
    EXPECT_NE(a, b);
    ReduceAttempts first(a);
    ReduceAttempts second(b);
    const Decimal qty = Decimal::fromString("0.5");
    // Time, index, quantity and symbol are identical, so only the salts can set these ids apart.
    EXPECT_NE(first.attemptFor(kStart, 0, qty, kBtc)->orderLinkId,
              second.attemptFor(kStart, 0, qty, kBtc)->orderLinkId);
    // With an equal salt a separate object arrives at the same id, so nothing else that is random
    // or per object enters it.
    ReduceAttempts sameSalt(a);
    EXPECT_EQ(sameSalt.attemptFor(kStart, 0, qty, kBtc)->orderLinkId, first.linkIdOf(0, qty, kBtc));
}

}  // namespace
}  // namespace kestrand
