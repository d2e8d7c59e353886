// The accounts store holding back changes that loosen protection, on a clock the test moves:
// the settings and the keys in memory, the journal in memory, no exchange.

#include <chrono>
#include <memory>
#include <optional>
#include <stdexcept>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "platform/settings/in_memory_settings_store.h"
#include "runtime/accounts_notifier.h"
#include "runtime/in_memory_secure_store.h"
#include "runtime/journal/event_journal.h"
#include "runtime/support/manual_scheduler.h"
#include "runtime/support/memory_log.h"
#include "support/async_test.h"

namespace kestrand {
namespace {

using namespace std::chrono_literals;
using Json = nlohmann::ordered_json;
using test::runAsync;

// Runs an AccountsNotifier through delay scenarios and checks what each call leaves in the account
// views, the stored settings JSON and the journal lines. A test opens the store, sets a delay,
// adds an account and edits it; moving the manual clock then lets the store's own timer apply what
// has come due. Settings, keys, log and clock belong to the fixture and outlive the store, so
// dropping the store and opening it again acts as a program restart on the same data.
class IdleEngine final : public LimitEnginePort {
public:
    // Asks for no action, so the changes and events the tests see come from the store and not from
    // a limit evaluation.
    QCoro::Task<std::vector<EnforcementAction>> evaluate(AccountSnapshot) override {
        co_return std::vector<EnforcementAction>{};
    }
};

std::optional<Decimal> dec(const char* text) {
    return Decimal::parse(text);
}

// A null argument leaves that ceiling unset, and the other fields keep their defaults, so whole
// RiskLimits values can be compared with ==.
RiskLimits ceilings(const char* position, const char* entry = nullptr) {
    RiskLimits limits;
    if (position != nullptr) {
        limits.maxPositionValue = dec(position);
    }
    if (entry != nullptr) {
        limits.maxEntryValue = dec(entry);
    }
    return limits;
}

// The store keeps raw pointers to the members above it. It is declared last and so destroyed
// first, while they are still alive; keep it last when adding members.
class ChangeDelayStore : public ::testing::Test {
protected:
    // 2026-12-18T10:00:00Z
    test::ManualScheduler clock{Timestamp(std::chrono::seconds(1'797'588'000))};
    InMemorySettingsStore settings;
    InMemorySecureStore secure;
    test::MemoryLog log;
    IdleEngine engine;
    std::unique_ptr<AccountsNotifier> store;

    // Opens the profile as a program does; `connect` false as the command-line tools do.
    AccountsNotifier& open() {
        // The old store must go before the new one is built, or two stores would briefly share the
        // same settings and scheduler.
        store.reset();
        AccountsNotifier::Dependencies deps;
        deps.settings = &settings;
        deps.secure = &secure;
        // Turns any attempt to build an exchange client into an exception instead of a silent
        // connection.
        deps.clientFactory = [](const QString&) -> std::unique_ptr<ExchangeClient> {
            throw std::logic_error("nothing connects here");
        };
        deps.engine = &engine;
        deps.enforcementLog = &log;
        // The time the store reads and the scheduler that fires its timers are the same object, so
        // one advance() moves both together.
        deps.clock = [this] { return clock.now(); };
        deps.scheduler = &clock;
        deps.connect = false;
        store = std::make_unique<AccountsNotifier>(std::move(deps));
        store->build();
        // Changes that fell due while no store existed are applied here, after build(); the
        // restart test depends on this step.
        runAsync(store->applyDueChanges());
        return *store;
    }

    // The account is created without ceilings, which then go through updateLimits like any later
    // edit. They hold at once even under a delay, because adding a ceiling tightens.
    QString addAccount(const RiskLimits& limits, bool keys = false) {
        const QString id =
            *runAsync(store->addAccount(QStringLiteral("Bybit"), QStringLiteral("A")));
        runAsync(store->updateLimits(id, limits));
        if (keys) {
            runAsync(
                store->saveCredentials(id, QStringLiteral("key-1234"), QStringLiteral("s"), true));
        }
        return id;
    }

    // The pointer refers to an element of the store's accounts, so look it up again after each
    // change or reopening instead of keeping it.
    const AccountView* view(const QString& id) const {
        for (const AccountView& v : store->accounts()) {
            if (v.id == id) {
                return &v;
            }
        }
        return nullptr;
    }

    // A missing key gives a null Json, whose empty() is true as well, so an empty() check accepts
    // both no entry and an empty list.
    Json stored(const QString& key) const {
        const auto text = settings.getString(key);
        return text ? Json::parse(text->toStdString()) : Json();
    }

    // The kinds of the journal's lines, in order, of the change kinds only.
    std::vector<std::string> changeKinds() const {
        std::vector<std::string> kinds;
        for (const QString& line : log.lines) {
            const Json json = Json::parse(line.toStdString());
            const std::string kind = json.value("kind", "");
            // Searching backwards from position 0 can match only at the start, which makes this a
            // prefix test; a line without a kind yields "" and is skipped.
            if (kind.rfind("change", 0) == 0) {
                kinds.push_back(kind);
            }
        }
        return kinds;
    }
};

TEST_F(ChangeDelayStore, LooseningWaitsForItsTimeTighteningNeverWaits) {
    open();
    runAsync(store->setChangeDelay(ChangeDelay::fifteenMinutes));
    EXPECT_EQ(store->changeSchedule().delay, ChangeDelay::fifteenMinutes)
        << "a longer delay applies at once";
    const QString id = addAccount(ceilings("10000", "500"));
    EXPECT_EQ(view(id)->limits, ceilings("10000", "500")) << "new ceilings are tightening";

    // Raise the position ceiling, lower the entry ceiling.
    runAsync(store->updateLimits(id, ceilings("25000", "400")));
    // One call is split by field: the entry ceiling drops from 500 to 400 at once, while the
    // position ceiling stays at 10000 until its raise is due.
    EXPECT_EQ(view(id)->limits, ceilings("10000", "400"));
    ASSERT_EQ(view(id)->pendingChanges.size(), 1u);
    const PendingChange pending = view(id)->pendingChanges[0];
    EXPECT_EQ(pending.field, ChangeField::maxPositionValue);
    EXPECT_EQ(pending.value, "25000");
    EXPECT_EQ(pending.dueAt, clock.now() + 15min);
    EXPECT_EQ(stored(QStringLiteral("accounts"))[0]["limits"]["maxPositionValue"], "10000");
    EXPECT_EQ(stored(QStringLiteral("changeDelay"))["pending"][0]["dueAt"], "2026-12-18T10:15:00Z");
    // The longer delay itself is journalled as applied.
    EXPECT_EQ(changeKinds(), (std::vector<std::string>{"changeApplied", "changeScheduled"}));

    clock.advance(14min + 59s);
    EXPECT_EQ(view(id)->limits.maxPositionValue, dec("10000"));

    // This reaches exactly 10:15:00, so a change applies at its due time, not only after it.
    clock.advance(1s);
    EXPECT_EQ(view(id)->limits, ceilings("25000", "400")) << "applied by the store's own timer";
    EXPECT_TRUE(view(id)->pendingChanges.empty());
    EXPECT_EQ(stored(QStringLiteral("accounts"))[0]["limits"]["maxPositionValue"], "25000");
    EXPECT_TRUE(stored(QStringLiteral("changeDelay"))["pending"].empty());
    // The first changeApplied is the delay, the last the raised ceiling. The first ceilings and
    // the lowered entry ceiling add no change line.
    EXPECT_EQ(changeKinds(),
              (std::vector<std::string>{"changeApplied", "changeScheduled", "changeApplied"}));
    ASSERT_FALSE(view(id)->events.isEmpty());
    EXPECT_EQ(view(id)->events[0].kind, EnforcementKind::changeApplied);
    EXPECT_EQ(view(id)->events[0].explanation.at(0).id, "changeApplied");
}

TEST_F(ChangeDelayStore, ASecondEditRestartsTheDelayAndCancellingWithdraws) {
    open();
    runAsync(store->setChangeDelay(ChangeDelay::fifteenMinutes));
    const QString id = addAccount(ceilings("10000"));
    runAsync(store->updateLimits(id, ceilings("25000")));
    clock.advance(10min);
    // 20000 is below the first request but still above the 10000 in force, so it loosens. It
    // replaces the pending 25000 and is due at 10:10 + 15 min = 10:25.
    runAsync(store->updateLimits(id, ceilings("20000")));
    ASSERT_EQ(view(id)->pendingChanges.size(), 1u);
    EXPECT_EQ(view(id)->pendingChanges[0].value, "20000");

    clock.advance(10min);  // the first edit's time has passed
    EXPECT_EQ(view(id)->limits.maxPositionValue, dec("10000"));
    clock.advance(5min);
    EXPECT_EQ(view(id)->limits.maxPositionValue, dec("20000"));

    // Protection off waits; cancelling keeps protection on for good.
    RiskLimits off = view(id)->limits;
    // Only this flag differs from the limits in force, so protection is the one change that waits.
    off.enabled = false;
    runAsync(store->updateLimits(id, off));
    EXPECT_TRUE(view(id)->limits.enabled);
    runAsync(store->cancelPendingChange(id, ChangeField::protection));
    EXPECT_TRUE(view(id)->pendingChanges.empty());
    // Well past the 15 minutes, so a cancelled change whose timer still fired would show here.
    clock.advance(1h);
    EXPECT_TRUE(view(id)->limits.enabled);
    EXPECT_EQ(changeKinds().back(), "changeCancelled");
}

TEST_F(ChangeDelayStore, PendingChangesSurviveARestartAndOverdueOnesApplyAtStart) {
    open();
    runAsync(store->setChangeDelay(ChangeDelay::oneHour));
    const QString early = addAccount(ceilings("10000"));
    const QString late = addAccount(ceilings("10000"));
    runAsync(store->updateLimits(early, ceilings("30000")));
    clock.advance(30min);
    // Due at 10:30 + 1 h = 11:30, while the early account's change is due at 11:00; the reopening
    // at 11:15 falls between them.
    runAsync(store->updateLimits(late, ceilings("40000")));
    store.reset();  // the program stops

    clock.advance(45min);  // nothing runs while the first change falls due
    open();
    EXPECT_EQ(view(early)->limits.maxPositionValue, dec("30000")) << "overdue: applied at start";
    EXPECT_EQ(view(late)->limits.maxPositionValue, dec("10000"));
    ASSERT_EQ(view(late)->pendingChanges.size(), 1u);
    EXPECT_EQ(formatUtcSeconds(view(late)->pendingChanges[0].dueAt), "2026-12-18T11:30:00Z")
        << "the due time is kept, not restarted";
    EXPECT_EQ(store->changeSchedule().delay, ChangeDelay::oneHour);

    // At 11:30 the reopened store applies the change by a timer of its own, since the first store
    // is gone.
    clock.advance(15min);
    EXPECT_EQ(view(late)->limits.maxPositionValue, dec("40000"));
}

TEST_F(ChangeDelayStore, AShorterDelayWaitsForTheLongerOne) {
    open();
    runAsync(store->setChangeDelay(ChangeDelay::fourHours));
    // Turning the delay off is itself a loosening, so it waits out the four hours in force.
    runAsync(store->setChangeDelay(ChangeDelay::off));
    EXPECT_EQ(store->changeSchedule().delay, ChangeDelay::fourHours);
    const QString id = addAccount(ceilings("10000"));
    runAsync(store->updateLimits(id, ceilings("12000")));
    EXPECT_EQ(view(id)->pendingChanges.at(0).dueAt, clock.now() + 4h)
        << "the delay in force still binds";

    // The delay change and the raised ceiling are both due at 14:00, so one step applies both.
    clock.advance(4h);
    EXPECT_EQ(store->changeSchedule().delay, ChangeDelay::off);
    EXPECT_EQ(view(id)->limits.maxPositionValue, dec("12000"));
    runAsync(store->updateLimits(id, ceilings("50000")));
    EXPECT_EQ(view(id)->limits.maxPositionValue, dec("50000")) << "off: at once";
}

TEST_F(ChangeDelayStore, RemovingKeysOrAnAccountThatProtectsWaits) {
    open();
    runAsync(store->setChangeDelay(ChangeDelay::fiveMinutes));
    const QString guarded = addAccount(ceilings("10000"), /*keys=*/true);
    const QString bare = addAccount(RiskLimits{}, /*keys=*/true);
    ASSERT_TRUE(view(guarded)->hasCredentials);

    runAsync(store->removeAccount(bare));
    EXPECT_EQ(view(bare), nullptr) << "an account without ceilings protects nothing: at once";

    runAsync(store->clearCredentials(guarded));
    EXPECT_TRUE(view(guarded)->hasCredentials);
    EXPECT_TRUE(secure.contains(apiKeyKey(guarded)));
    // Removing the keys and removing the account wait as two separate entries; the second does not
    // replace the first.
    runAsync(store->removeAccount(guarded));
    ASSERT_NE(view(guarded), nullptr);
    EXPECT_EQ(view(guarded)->pendingChanges.size(), 2u);

    clock.advance(5min);
    // Polls until the removal has finished, because the checks below need its end state.
    ASSERT_TRUE(test::waitUntil([&] { return view(guarded) == nullptr; }));
    EXPECT_FALSE(secure.contains(apiKeyKey(guarded)));
    EXPECT_TRUE(stored(QStringLiteral("accounts")).empty());
    EXPECT_TRUE(store->changeSchedule().pending.empty());
}

TEST_F(ChangeDelayStore, ADamagedScheduleBindsTheMost) {
    // Written before open(), so the store meets the unreadable text while loading and falls back
    // to nextReset instead of no delay.
    runAsync(settings.setString(QStringLiteral("changeDelay"), QStringLiteral("{not json")));
    open();
    EXPECT_EQ(store->changeSchedule().delay, ChangeDelay::nextReset);
    const QString id = addAccount(ceilings("10000"));
    runAsync(store->updateLimits(id, ceilings("20000")));
    // With nextReset, a change made at 10:00 is due at the following midnight UTC, 14 hours later.
    EXPECT_EQ(formatUtcSeconds(view(id)->pendingChanges.at(0).dueAt), "2026-12-19T00:00:00Z");
}

}  // namespace
}  // namespace kestrand
