/*
 * Checks the wording, colour and status that the interface derives from account views, from a
 * single row up to the summary over several accounts, the question asked on quitting, label
 * initials and the streak tooltip. The helpers build plain AccountView values, the functions under
 * test turn them into text, and tables of named cases hold the expected results. The interface
 * language is shared state: the fixture sets English before each of its tests, so a test may
 * switch language midway without spoiling the next one.
 */
#include "ui/state/account_status.h"

#include <QDateTime>

#include <gtest/gtest.h>

#include "ui/qstring_printer.h"

#include "ui/l10n/app_language.h"
#include "ui/l10n/interface_language.h"
#include "ui/l10n/l.h"
#include "ui/state/pending_changes.h"

namespace kestrand::ui {
namespace {

class English : public ::testing::Test {
protected:
    void SetUp() override { setInterfaceLanguage(*languageByCode(u"en")); }
    const L& l() const { return L::of(); }
};

// A null position, entry or error leaves that field at its default, which differs from passing "0"
// or "": those store a value that the status rules then have to judge. The label equals the id, so
// a test that needs a readable name overwrites it.
AccountView account(const char* id, ConnectionState connection, bool keys, bool enabled,
                    const char* position, const char* entry, const char* error = nullptr) {
    AccountView view;
    view.id = QString::fromLatin1(id);
    view.label = view.id;
    view.connection = connection;
    view.hasCredentials = keys;
    view.limits.enabled = enabled;
    if (position) {
        view.limits.maxPositionValue = Decimal::fromString(position);
    }
    if (entry) {
        view.limits.maxEntryValue = Decimal::fromString(entry);
    }
    // Tests the pointer and not the text, so "" stores a last error that is present but empty. The
    // status table needs this to show that such an error is ignored.
    if (error) {
        view.lastError = QString::fromUtf8(error);
    }
    return view;
}

// An account with a daily loss limit only; locked until `until` when given.
AccountView lossLimited(ConnectionState connection, std::optional<Timestamp> until = {},
                        const char* error = nullptr) {
    AccountView view = account("a", connection, true, true, nullptr, nullptr, error);
    view.limits.maxDailyLoss = Decimal::fromString("300");
    if (until) {
        // The lockout spans the 20 hours up to `until`, and its figures fit the limit above: a
        // result of -301 is one past a loss of 300. A past `until` gives a lockout that has
        // already ended.
        view.daily.state.lockout =
            Lockout{*until - std::chrono::hours(20), *until, Decimal(-301), Decimal(300)};
    }
    return view;
}

TEST_F(English, ProtectionStatusTakesTheFirstMatchingRule) {
    using C = ConnectionState;
    // 21:37 local time today, whatever the zone: shown as that time of day.
    const QDateTime local(QDate::currentDate(), QTime(21, 37));
    // A day is added because 21:37 today may already have passed when the test runs, and the
    // lockout must lie ahead to be in force. The text names the time of day without a date, so the
    // expected string stays the same.
    const Timestamp lockedUntil =
        Timestamp(std::chrono::milliseconds(local.toMSecsSinceEpoch() + 24LL * 3600 * 1000));
    // The case table keeps bare `const char*` pointers, so the array behind constData() is a named
    // local that lives as long as the table.
    const QByteArray lockedText = QByteArrayLiteral("Locked until 21:37");
    struct Case {
        const char* name;
        AccountView account;
        SemanticColor color;
        ProtectionStatus status;
        const char* text;
    };
    // A limit counts when it is above zero: "0" with "-5" reads as no limits set, while a
    // position, entry or daily loss limit alone is enough to protect. The keyless row is also
    // disconnected and switched off, yet its text speaks of the keys. A lockout keeps the status
    // at protecting and changes just colour and text, and an error hides it.
    const Case cases[] = {
        {"last error while connected",
         account("a", C::connected, true, true, "100", nullptr, "Invalid key"),
         SemanticColor::danger, ProtectionStatus::error, "Error: Invalid key"},
        {"connection error without text", account("a", C::error, true, true, "100", nullptr),
         SemanticColor::danger, ProtectionStatus::error, "Connection error"},
        {"empty last error does not count",
         account("a", C::connected, true, true, "100", nullptr, ""), SemanticColor::ok,
         ProtectionStatus::protecting, "Protection is working"},
        {"protecting with an entry limit only",
         account("a", C::connected, true, true, nullptr, "10"), SemanticColor::ok,
         ProtectionStatus::protecting, "Protection is working"},
        {"no keys wins over switch off",
         account("a", C::disconnected, false, false, "100", nullptr), SemanticColor::muted,
         ProtectionStatus::idle, "No API keys"},
        {"switch on, both limits empty", account("a", C::connected, true, true, nullptr, nullptr),
         SemanticColor::muted, ProtectionStatus::idle, "No limits set"},
        {"limits not above zero", account("a", C::connected, true, true, "0", "-5"),
         SemanticColor::muted, ProtectionStatus::idle, "No limits set"},
        {"connecting", account("a", C::connecting, true, true, "100", nullptr),
         SemanticColor::muted, ProtectionStatus::idle, "Connecting…"},
        {"disconnected", account("a", C::disconnected, true, true, "100", nullptr),
         SemanticColor::muted, ProtectionStatus::idle, "Not connected to the exchange"},
        {"switch off", account("a", C::connected, true, false, "100", nullptr),
         SemanticColor::muted, ProtectionStatus::idle, "Protection switch is off"},
        {"a daily loss limit alone protects", lossLimited(C::connected), SemanticColor::ok,
         ProtectionStatus::protecting, "Protection is working"},
        {"locked for the day", lossLimited(C::connected, lockedUntil), SemanticColor::warn,
         ProtectionStatus::protecting, lockedText.constData()},
        {"an error wins over the lockout", lossLimited(C::connected, lockedUntil, "Invalid key"),
         SemanticColor::danger, ProtectionStatus::error, "Error: Invalid key"},
        {"a lockout that ended", lossLimited(C::connected, nowTimestamp() - std::chrono::hours(1)),
         SemanticColor::ok, ProtectionStatus::protecting, "Protection is working"},
    };
    // EXPECT rather than ASSERT lets the remaining rows run after a mismatch, and the streamed
    // name tells which row failed.
    for (const Case& c : cases) {
        const ProtectionStatusInfo info = protectionStatusOf(l(), c.account);
        EXPECT_EQ(info.color, c.color) << c.name;
        EXPECT_EQ(info.status, c.status) << c.name;
        EXPECT_EQ(info.text, QString::fromUtf8(c.text)) << c.name;
    }
}

TEST_F(English, SummaryAcrossAccounts) {
    using C = ConnectionState;
    const AccountView protecting = account("p", C::connected, true, true, "100", nullptr);
    const AccountView failing = account("e", C::error, true, true, "100", nullptr);
    const AccountView noKeys = account("k", C::disconnected, false, true, "100", nullptr);
    const AccountView connecting = account("c", C::connecting, true, true, "100", nullptr);
    struct Case {
        const char* name;
        QList<AccountView> accounts;
        SemanticColor color;
        bool filled;
        const char* text;
    };
    // An error gives danger: beside a protecting account the text is partial and counts 1 of 3,
    // the keyless account included; with none protecting it says not working. Without errors, one
    // protecting account is enough for ok and a filled shield, and the count leaves out idle ones.
    // If none protects, the first account's text is used, but in warn and not in the muted colour
    // of its row. The last row passes the same view twice and expects 2, so entries are counted,
    // not distinct ids.
    const Case cases[] = {
        {"no accounts", {}, SemanticColor::muted, false, "No accounts"},
        {"protecting, error, idle",
         {protecting, failing, noKeys},
         SemanticColor::danger,
         false,
         "Protection is partial · 1 of 3"},
        {"only errors",
         {failing, noKeys},
         SemanticColor::danger,
         false,
         "Protection is not working — error"},
        {"all idle: the first one's text",
         {noKeys, connecting},
         SemanticColor::warn,
         false,
         "No API keys"},
        {"all idle, other order", {connecting, noKeys}, SemanticColor::warn, false, "Connecting…"},
        {"one protecting, one idle",
         {protecting, noKeys},
         SemanticColor::ok,
         true,
         "Protection is on · 1 account"},
        {"two protecting",
         {protecting, protecting},
         SemanticColor::ok,
         true,
         "Protection is on · 2 accounts"},
    };
    for (const Case& c : cases) {
        const ProtectionSummary summary = protectionSummary(l(), c.accounts);
        EXPECT_EQ(summary.color, c.color) << c.name;
        EXPECT_EQ(summary.filledShield, c.filled) << c.name;
        EXPECT_EQ(summary.text, QString::fromUtf8(c.text)) << c.name;
    }
}

TEST_F(English, APendingChangeIsSaidInTheRowAndTheSummary) {
    using C = ConnectionState;
    AccountView waiting = account("w", C::connected, true, true, "100", nullptr);
    const Timestamp now = nowTimestamp();
    // The due time is five minutes ahead, so the change is still waiting when the texts are built.
    waiting.pendingChanges = {PendingChange{"w", ChangeField::maxPositionValue, "200", now,
                                            now + std::chrono::minutes(5)}};
    const AccountView other = account("o", C::connected, true, true, "100", nullptr);
    const ProtectionStatusInfo row = protectionStatusOf(l(), waiting);
    EXPECT_EQ(row.status, ProtectionStatus::protecting);
    EXPECT_EQ(row.text, u"Protection is working · A change is pending"_qs);
    EXPECT_EQ(protectionStatusOf(l(), other).text, u"Protection is working"_qs);
    // The waiting account comes second, so the note must be found by looking past the first one.
    // It is said once, after the count.
    EXPECT_EQ(protectionSummary(l(), {other, waiting}).text,
              u"Protection is on · 2 accounts · A change is pending"_qs);
    // Not said twice when the summary is the first account's own text.
    AccountView idle = waiting;
    // The copy keeps its pending change, so the row text that the summary borrows already ends
    // with the note.
    idle.connection = C::disconnected;
    EXPECT_EQ(protectionSummary(l(), {idle}).text,
              u"Not connected to the exchange · A change is pending"_qs);
}

TEST_F(English, QuittingAsksOnlyWhileProtectingAndNamesThePendingChanges) {
    using C = ConnectionState;
    // One `now` serves the due time, the calls and the expected text, so the result does not
    // depend on how long the test runs.
    const Timestamp now = nowTimestamp();
    const AccountView idle = account("i", C::disconnected, false, true, "100", nullptr);
    EXPECT_EQ(quitWarning(l(), {}, now), QString());
    EXPECT_EQ(quitWarning(l(), {idle}, now), QString()) << "nothing protected: no question";

    AccountView main = account("m", C::connected, true, true, "10000", nullptr);
    main.label = u"Main"_qs;
    // One protecting account is enough to ask, and the idle one beside it adds nothing to the
    // text.
    EXPECT_EQ(quitWarning(l(), {idle, main}, now),
              u"Protection stops: no limit is enforced until Kestrand runs again."_qs);
    // The change carries just the new value "off"; the "on" in the expected line matches the
    // account's present switch. The account is named by its label Main and not by its id.
    main.pendingChanges = {
        PendingChange{"m", ChangeField::protection, "off", now, now + std::chrono::minutes(5)}};
    // The due time is worded by dueTimeText itself, so this check fixes the sentence around the
    // time and not the format of the time.
    EXPECT_EQ(quitWarning(l(), {idle, main}, now),
              u"Protection stops: no limit is enforced until Kestrand runs again.\n\n"
              "Pending changes apply at their time once Kestrand runs: Main: Protection on "
              "\u2192 off at "_qs +
                  dueTimeText(now + std::chrono::minutes(5), now));
}

TEST_F(English, TheLastErrorIsSaidThroughItsJournalledExplanation) {
    AccountView a = account("a", ConnectionState::error, true, true, "100", nullptr,
                            "Подключение не удалось: timeout");
    EnforcementEvent journalled;
    journalled.kind = EnforcementKind::error;
    journalled.success = false;
    // The stored error is plain text in one language. It can be told in another because an event
    // with the very same message carries an explanation with a key and arguments.
    journalled.message = *a.lastError;
    journalled.explanation = {{"connectFailed", {{"error", "timeout"}}}};
    // This second failed event stands first in the list below. A lookup that took the first error
    // it found would explain pollFailed, so the expected text proves that messages are compared.
    EnforcementEvent other = journalled;
    other.message = QStringLiteral("Опрос биржи: timeout");
    other.explanation = {{"pollFailed", {{"error", "timeout"}}}};
    a.events = {other, journalled};
    EXPECT_EQ(protectionStatusOf(l(), a).text, QStringLiteral("Error: Could not connect: timeout"));
    // The account is unchanged and just the language moves, so the words must be built at the time
    // of the call. The "Error: " prefix seen above belongs to the status text, not to this
    // function.
    setInterfaceLanguage(*languageByCode(u"ja"));
    EXPECT_EQ(accountErrorText(L::of(), a), QStringLiteral("接続できませんでした：timeout"));
    // An error no event explains (the client's own text) is shown as it stands.
    a.lastError = QStringLiteral("API key is invalid (retCode 10003)");
    EXPECT_EQ(accountErrorText(L::of(), a), *a.lastError);
    a.lastError.reset();
    // Without a last error the text is empty, although failed events are still in the list.
    EXPECT_EQ(accountErrorText(L::of(), a), QString());
}

TEST_F(English, SummaryFollowsTheInterfaceLanguage) {
    const AccountView protecting =
        account("p", ConnectionState::connected, true, true, "100", nullptr);
    // Russian has more plural forms than English: 1 аккаунт, 2 аккаунта, 5 аккаунтов. Five
    // accounts check the third form, which a choice between one and many could miss.
    setInterfaceLanguage(*languageByCode(u"ru"));
    EXPECT_EQ(
        protectionSummary(L::of(), {protecting, protecting, protecting, protecting, protecting})
            .text,
        QStringLiteral("Защита включена · 5 аккаунтов"));
}

TEST(Initials, FromLabels) {
    // One word gives its first two characters, the first in upper and the second in lower case, so
    // "éTAGE" becomes "Ét". Several words give the capitals of the first two; tabs and repeated
    // spaces separate like one space, and a third word is ignored. A blank label gives "?". The
    // bold 𝐀 takes two UTF-16 units, so cutting by unit would yield half a character and lose the
    // b.
    const std::pair<const char*, const char*> cases[] = {
        {"Bybit", "By"}, {"bybit demo", "BD"},
        {"X", "X"},      {"   ", "?"},
        {"", "?"},       {"  main\t account  two ", "MA"},
        {"éTAGE", "Ét"}, {"𝐀b", "𝐀b"},
    };
    for (const auto& [label, expected] : cases) {
        EXPECT_EQ(accountInitials(QString::fromUtf8(label)), QString::fromUtf8(expected)) << label;
    }
}

TEST_F(English, StreakTooltip) {
    struct Case {
        const char* name;
        StreakBanner banner;
        const char* text;
    };
    // The two numbers are the current and the best streak. The best line appears when the best is
    // greater: 5 of 9 shows it, 7 of 7 does not. A broken streak replaces the day count with its
    // own heading, and a paused one shows neither 4 nor 10. An unknown key still leaves the line
    // break after the heading.
    const Case cases[] = {
        {"steady below best",
         {StreakTone::steady, 5, 9, "stdHolding"},
         "5 days without a breach\nThe limit is holding. Nothing to do — that is the result.\nBest "
         "streak — 9 days"},
        {"equal to best: no best line",
         {StreakTone::milestone, 7, 7, "msWeek"},
         "7 days without a breach\nA full week without a single breach. The habit has started."},
        {"one day, best one day",
         {StreakTone::recovery, 1, 1, "recCleanDay"},
         "1 day without a breach\nYesterday was a breach, today is clean. The count starts over."},
        {"broken",
         {StreakTone::broken, 0, 1, "tipWalk"},
         "The streak broke today\nTake a walk without your phone. Twenty minutes on foot bring "
         "your arithmetic "
         "back.\nBest streak — 1 day"},
        {"unknown key leaves the message empty",
         {StreakTone::steady, 3, 3, "noSuchKey"},
         "3 days without a breach\n"},
        {"paused",
         {StreakTone::paused, 4, 10, ""},
         "Streak on hold\nProtection is not running right now, so days are not being counted. What "
         "you have "
         "earned is kept and continues once protection is back."},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(streakTooltip(l(), c.banner), QString::fromUtf8(c.text)) << c.name;
    }
}

}  // namespace
}  // namespace kestrand::ui
