#pragma once

#include <QString>

#include "app_state/account_view.h"

namespace kestrand::ui {

enum class ProtectionStatus { protecting, idle, error };

// How an account's protection reads: the status, its tone ("ok", "danger", "muted") and
// the text. The first matching rule wins: an error (connection or a last error), then
// protecting, then idle with the reason (no keys, no limits, connecting, not connected,
// switch off).
struct ProtectionStatusLook {
    QString tone;
    ProtectionStatus status = ProtectionStatus::idle;
    QString text;
};

ProtectionStatusLook protectionStatusOf(const AccountView& account);

}  // namespace kestrand::ui
