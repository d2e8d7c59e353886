#pragma once

#include <QString>

#include "domain/models/enums.h"
#include "domain/models/explanation.h"
#include "domain/models/timestamp.h"

namespace kestrand {

// One journalled outcome of protection on one account: an action carried out, refused or
// uncertain, or a runtime error. Immutable value; `at` is an instant (shown in local
// time, written to the journal in UTC).
struct EnforcementEvent {
    Timestamp at;
    QString accountId;
    QString symbol;  // empty when no contract is concerned
    EnforcementKind kind = EnforcementKind::error;
    QString message;
    bool success = true;
    // `message` as clauses with their amounts, for the interface's language; empty for
    // events written without one (older journal lines, texts the program has no clause for).
    Explanation explanation;

    friend bool operator==(const EnforcementEvent&, const EnforcementEvent&) = default;
};

}  // namespace kestrand
