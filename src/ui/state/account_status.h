#pragma once

#include <string_view>

#include <QList>
#include <QString>
#include <QStringView>

#include "app_state/account_view.h"
#include "domain/streak/streak.h"

namespace kestrand::ui {

class L;

// The semantic colours a status can take; QML reads them from `Theme` by the same name.
enum class SemanticColor { ok, danger, warn, muted, live };

QString colorName(SemanticColor color);

enum class ProtectionStatus { protecting, idle, error };

QString statusName(ProtectionStatus status);

struct ProtectionStatusInfo {
    SemanticColor color = SemanticColor::muted;
    ProtectionStatus status = ProtectionStatus::idle;
    QString text;

    friend bool operator==(const ProtectionStatusInfo&, const ProtectionStatusInfo&) = default;
};

// Whether protection works on one account, with the colour and the text to show; the first
// matching rule wins: an error (connection or last error), then protecting, then idle with
// the reason (no keys; with the switch on: no limits, connecting, disconnected; switch off).
ProtectionStatusInfo protectionStatusOf(const L& l, const AccountView& account);

// The account's `lastError` (empty when none) in the interface language: the runtime
// journals each error it shows, so the newest error event with the same text lends its
// explanation; an error without one is shown as it stands.
QString accountErrorText(const L& l, const AccountView& account);

struct ProtectionSummary {
    SemanticColor color = SemanticColor::muted;
    bool filledShield = false;
    QString text;

    friend bool operator==(const ProtectionSummary&, const ProtectionSummary&) = default;
};

// Protection across all accounts in one line: none, failed or partial (any error), the
// first account's idle reason (nobody protecting), or "on" with the protecting count.
ProtectionSummary protectionSummary(const L& l, const QList<AccountView>& accounts);

// Up to two letters for the compact sidebar: "Bybit" gives "By", "bybit demo" "BD", "X"
// "X", blanks "?".
QString accountInitials(QStringView label);

// The text of a streak message key; empty for a key the catalogue does not know.
QString streakMessageOf(const L& l, std::string_view key);

// The streak's tooltip: the headline, the day's message and, below the best streak, the
// best streak; or the paused headline and note.
QString streakTooltip(const L& l, const StreakBanner& banner);

// What quitting the program means, or empty when no account is protected: protection stops,
// and the changes that wait for their delay ("Main: Max position value 10 000.00 USDT →
// 25 000.00 USDT at 14:32") apply only once a Kestrand process runs again.
QString quitWarning(const L& l, const QList<AccountView>& accounts, Timestamp now);

// Open positions over all accounts.
int openPositionCount(const QList<AccountView>& accounts);

}  // namespace kestrand::ui
