/*
 * Turns account views into the colours, status values and sentences shown to the user. The rule
 * for one account sits in baseStatusOf; protectionStatusOf shows its result, and baseSummary
 * counts the same results over the list, so the two agree. The note about pending changes is added
 * only by the outer functions, once per text, which is why the base versions leave it out. Texts
 * come from the catalogue passed in, and nothing is remembered between calls. The lockout test
 * reads the current time itself, while quitWarning is given it.
 */
#include "ui/state/account_status.h"

#include <chrono>

#include <QDateTime>
#include <QRegularExpression>
#include <algorithm>

#include "ui/format/formatters.h"
#include "ui/l10n/explanation_text.h"
#include "ui/l10n/l.h"
#include "ui/state/pending_changes.h"

namespace kestrand::ui {

// There is no default case, so a compiler can warn about an enumerator left out; the last return
// covers a value outside the enum.
QString colorName(SemanticColor color) {
    switch (color) {
        case SemanticColor::ok:
            return QStringLiteral("ok");
        case SemanticColor::danger:
            return QStringLiteral("danger");
        case SemanticColor::warn:
            return QStringLiteral("warn");
        case SemanticColor::muted:
            return QStringLiteral("muted");
        case SemanticColor::live:
            return QStringLiteral("live");
    }
    return QStringLiteral("muted");
}

QString statusName(ProtectionStatus status) {
    switch (status) {
        case ProtectionStatus::protecting:
            return QStringLiteral("protecting");
        case ProtectionStatus::idle:
            return QStringLiteral("idle");
        case ProtectionStatus::error:
            return QStringLiteral("error");
    }
    // A value outside the enum reads as idle, so it does not claim protection.
    return QStringLiteral("idle");
}

// Takes the first error event whose message equals lastError, and prefers its explanation to the
// raw message. Without such an event, or when its explanation yields no text, programErrorText
// words the message instead.
QString accountErrorText(const L& l, const AccountView& account) {
    if (!account.lastError) {
        return {};
    }
    for (const EnforcementEvent& event : account.events) {
        if (event.kind == EnforcementKind::error && event.message == *account.lastError) {
            return explanationText(l, event.explanation)
                .value_or(programErrorText(l, *account.lastError));
        }
    }
    return programErrorText(l, *account.lastError);
}

namespace {

// A change that loosens protection waits: said after whatever the status is.
QString withPendingNote(const L& l, QString text, bool pending) {
    return pending ? text + QStringLiteral(" · ") + l.accountChangePending() : text;
}

// The order of the tests is the order of priority: error, lockout, protecting, then the reason for
// being idle. An empty lastError counts as none, so a failed connection without a message gets the
// general error text.
ProtectionStatusInfo baseStatusOf(const L& l, const AccountView& account) {
    const bool hasError = account.lastError && !account.lastError->isEmpty();
    if (account.connection == ConnectionState::error || hasError) {
        return {SemanticColor::danger, ProtectionStatus::error,
                hasError ? l.errorPrefix(accountErrorText(l, account)) : l.protError()};
    }
    // Tested before isProtecting, so when both hold, the reset time is shown instead of the plain
    // wording. A locked account that is not connected falls through to the tests below.
    if (const auto& lockout = account.daily.state.lockout;
        lockout && account.connection == ConnectionState::connected &&
        account.lockedAt(nowTimestamp())) {
        // Still protecting, and nothing may be entered until the reset.
        const auto until =
            std::chrono::duration_cast<std::chrono::milliseconds>(lockout->until.time_since_epoch())
                .count();
        // The time is shown in the user's zone: a reset at 22:00 UTC reads 00:00 at UTC+2.
        return {SemanticColor::warn, ProtectionStatus::protecting,
                l.lockedUntil(QDateTime::fromMSecsSinceEpoch(until).toLocalTime().toString(
                    QStringLiteral("HH:mm")))};
    }
    if (account.isProtecting()) {
        return {SemanticColor::ok, ProtectionStatus::protecting, l.protProtecting()};
    }
    // Names the first thing that is missing: keys, then the switch, then a limit, then the
    // connection. An account with neither keys nor the switch on is told about the keys.
    QString text;
    if (!account.hasCredentials) {
        text = l.protNoKeys();
    } else if (account.limits.enabled) {
        if (!account.limits.hasPositionLimit() && !account.limits.hasEntryLimit() &&
            !account.limits.hasDailyLossLimit()) {
            text = l.protNoLimits();
        } else if (account.connection == ConnectionState::connecting) {
            text = l.protConnecting();
        } else {
            text = l.protDisconnected();
        }
    } else {
        text = l.protSwitchOff();
    }
    return {SemanticColor::muted, ProtectionStatus::idle, text};
}

// Declared ahead because protectionSummary calls it before its definition; both unnamed namespace
// blocks are the same one within this file.
ProtectionSummary baseSummary(const L& l, const QList<AccountView>& accounts);

}  // namespace

ProtectionStatusInfo protectionStatusOf(const L& l, const AccountView& account) {
    ProtectionStatusInfo info = baseStatusOf(l, account);
    info.text = withPendingNote(l, std::move(info.text), !account.pendingChanges.empty());
    return info;
}

ProtectionSummary protectionSummary(const L& l, const QList<AccountView>& accounts) {
    ProtectionSummary summary = baseSummary(l, accounts);
    // One waiting change in any account is enough, and the note appears once however many there
    // are.
    const bool pending = std::any_of(accounts.begin(), accounts.end(), [](const AccountView& a) {
        return !a.pendingChanges.empty();
    });
    summary.text = withPendingNote(l, std::move(summary.text), pending);
    return summary;
}

namespace {

// Errors outrank everything: of three accounts with one failed and two protecting, the result is
// danger with "2 of 3" as its numbers. With two protecting and one idle it is ok, counting 2. A
// locked account counts as protecting.
ProtectionSummary baseSummary(const L& l, const QList<AccountView>& accounts) {
    if (accounts.isEmpty()) {
        return {SemanticColor::muted, false, l.statusNoAccounts()};
    }
    int errors = 0;
    int protecting = 0;
    QString firstText;
    for (const AccountView& account : accounts) {
        const ProtectionStatusInfo info = baseStatusOf(l, account);
        // Null means no text taken yet, so the first account in the list supplies it.
        if (firstText.isNull()) {
            firstText = info.text;
        }
        errors += info.status == ProtectionStatus::error ? 1 : 0;
        protecting += info.status == ProtectionStatus::protecting ? 1 : 0;
    }
    const int total = static_cast<int>(accounts.size());
    if (errors > 0) {
        return {SemanticColor::danger, false,
                protecting == 0 ? l.statusProtectionFailed()
                                : l.statusProtectionPartial(protecting, total)};
    }
    if (protecting == 0) {
        // Nothing failed and nothing protects: the first account's reason stands for the whole
        // list, raised from muted to warn.
        return {SemanticColor::warn, false, firstText};
    }
    return {SemanticColor::ok, true,
            l.statusProtectionOn() + QStringLiteral(" · ") + l.accountsCount(protecting)};
}

}  // namespace

// Empty when no account is protecting, even if changes are pending. Otherwise the pending changes
// of all the accounts are listed, including those not protecting themselves.
QString quitWarning(const L& l, const QList<AccountView>& accounts, Timestamp now) {
    const bool protecting = std::any_of(accounts.begin(), accounts.end(),
                                        [](const AccountView& a) { return a.isProtecting(); });
    if (!protecting) {
        return {};
    }
    QStringList changes;
    for (const AccountView& account : accounts) {
        for (const PendingChangeRow& row : pendingChangeRows(l, account, now)) {
            changes << displayLabel(account.label) + QStringLiteral(": ") + row.label +
                           QLatin1Char(' ') + row.text;
        }
    }
    QString text = l.quitBody();
    if (!changes.isEmpty()) {
        text += QStringLiteral("\n\n") + l.quitPending(changes.join(QStringLiteral("; ")));
    }
    return text;
}

// Two or more words give the first letters of the first two, so "main spot fund" becomes "MS". A
// single word gives its first two letters, "alpha" becoming "Al", and "x" becomes "X". A blank
// label gives "?".
QString accountInitials(QStringView label) {
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    const QStringList words = label.trimmed().toString().split(blanks, Qt::SkipEmptyParts);
    if (words.isEmpty()) {
        return QStringLiteral("?");
    }
    // Whole code points, so a letter outside the basic plane is not cut in half.
    const auto firstChar = [](const QString& word) {
        // Needs a non-empty word, which SkipEmptyParts and the check of `rest` ensure. The size
        // test keeps a lone surrogate at the end from being taken as a pair.
        return word.left(word.at(0).isHighSurrogate() && word.size() > 1 ? 2 : 1);
    };
    if (words.size() >= 2) {
        return firstChar(words[0]).toUpper() + firstChar(words[1]).toUpper();
    }
    const QString& word = words[0];
    const QString first = firstChar(word);
    // Skips by the size of `first`, which is 2 for a surrogate pair, so the second letter starts
    // on a whole code point.
    const QString rest = word.mid(first.size());
    if (rest.isEmpty()) {
        return first.toUpper();
    }
    return first.toUpper() + firstChar(rest).toLower();
}

QString streakMessageOf(const L& l, std::string_view key) {
    return l.streakMessage(key).value_or(QString());
}

// A paused streak returns early, without message or record. Otherwise the best streak is added
// only when it is above the current one: 3 days with a best of 10 shows it, 10 with 10 does not.
QString streakTooltip(const L& l, const StreakBanner& banner) {
    if (banner.tone == StreakTone::paused) {
        return l.streakPausedHeadline() + u'\n' + l.streakPausedNote();
    }
    const int days = static_cast<int>(banner.streakDays);
    QString text =
        banner.tone == StreakTone::broken ? l.streakBrokenHeadline() : l.streakHeadline(days);
    text += u'\n' + streakMessageOf(l, banner.messageId);
    if (banner.streakDays < banner.bestStreak) {
        text += u'\n' + l.streakBest(static_cast<int>(banner.bestStreak));
    }
    return text;
}

// Counts positions whatever the account's connection or status, so figures from a disconnected
// account are included.
int openPositionCount(const QList<AccountView>& accounts) {
    qsizetype count = 0;
    for (const AccountView& account : accounts) {
        count += static_cast<qsizetype>(account.positions.size());
    }
    return static_cast<int>(count);
}

}  // namespace kestrand::ui
