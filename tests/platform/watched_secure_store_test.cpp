/*
 * Checks that a watched store reports an unavailable keyring once per unbroken run of failures and
 * still lets each failure through to its caller. A parameterised test plays a string of calls
 * against an inner store that throws while locked, and compares the running number of reports
 * after each call.
 */
#include <cctype>
#include <optional>
#include <string>
#include <vector>

#include <QCoroTask>
#include <QString>

#include <gtest/gtest.h>

#include "platform/secure_store/watched_secure_store.h"

namespace {

using namespace kestrand;

// A store whose keyring can be locked and unlocked between calls.
class LockableStore final : public SecureStore {
public:
    bool locked = false;

    QCoro::Task<std::optional<QString>> read(QString) override {
        _check();
        co_return QStringLiteral("value");
    }
    QCoro::Task<void> write(QString, QString) override {
        _check();
        co_return;
    }
    QCoro::Task<void> remove(QString) override {
        _check();
        co_return;
    }

private:
    void _check() const {
        if (locked) {
            throw SecureStoreUnavailable(QStringLiteral("the collection is locked"));
        }
    }
};

// One call: 'r', 'w' or 'd' (remove), upper case while the keyring is locked.
struct Case {
    const char* name;
    std::string calls;
    // Running total of reports, one entry per letter of calls, not the number added by that call.
    std::vector<int> toldAfterEach;
};

class WatchedSecureStoreTest : public ::testing::TestWithParam<Case> {};

TEST_P(WatchedSecureStoreTest, TellsOncePerSpellOfBeingUnreadable) {
    const Case& c = GetParam();
    LockableStore inner;
    int told = 0;
    QString reason;
    WatchedSecureStore store(inner, [&](const SecureStoreUnavailable& e) {
        ++told;
        reason = e.message();
    });
    ASSERT_EQ(c.calls.size(), c.toldAfterEach.size());
    for (std::size_t i = 0; i < c.calls.size(); ++i) {
        const char call = c.calls[i];
        // The letter's case sets the lock before the call; the lower-cased letter passed to
        // attempt then only picks the operation.
        inner.locked = std::isupper(static_cast<unsigned char>(call)) != 0;
        bool threw = false;
        // Nothing here suspends, so each call runs to its end at once.
        const auto attempt = [&](char op) -> QCoro::Task<void> {
            try {
                if (op == 'r') {
                    const std::optional<QString> value = co_await store.read(QStringLiteral("k"));
                    EXPECT_EQ(value, QStringLiteral("value"));
                } else if (op == 'w') {
                    co_await store.write(QStringLiteral("k"), QStringLiteral("v"));
                } else {
                    co_await store.remove(QStringLiteral("k"));
                }
            } catch (const SecureStoreUnavailable&) {
                threw = true;
            }
        };
        // QCoro tasks start eagerly, so the body has already run here and threw can be read
        // without an event loop.
        const QCoro::Task<void> done =
            attempt(static_cast<char>(std::tolower(static_cast<unsigned char>(call))));
        ASSERT_TRUE(done.isReady());
        // The failure still reaches the caller: the runtime retries on it.
        EXPECT_EQ(threw, inner.locked) << "call " << i;
        EXPECT_EQ(told, c.toldAfterEach[i]) << "after call " << i;
    }
    // With no report, reason is still empty, so its text is compared only after at least one.
    if (told > 0) {
        EXPECT_EQ(reason, QStringLiteral("the collection is locked"));
    }
}

// In "RRrRR" the first failure reports (1), the second stays silent (1), the successful read ends
// the spell (1), the next failure reports again (2) and the last is silent (2). "WDrRW" gives the
// same totals, which shows that reads, writes and removes share one state.
INSTANTIATE_TEST_SUITE_P(
    Calls, WatchedSecureStoreTest,
    ::testing::Values(Case{"NeverLocked", "rrwd", {0, 0, 0, 0}},
                      Case{"LockedThroughout", "RRRR", {1, 1, 1, 1}},
                      Case{"LockedAfterAnswering", "rrRR", {0, 0, 1, 1}},
                      Case{"LockedAgainAfterAnAnswer", "RRrRR", {1, 1, 1, 2, 2}},
                      Case{"AnyCallCounts", "WDrRW", {1, 1, 1, 2, 2}}),
    [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

}  // namespace
