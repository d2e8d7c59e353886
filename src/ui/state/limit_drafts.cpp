/*
 * Keeps drafts in a map by account id: a new draft overwrites the earlier one, an account without
 * a draft reads as nullopt, and clearing an absent draft does nothing.
 */
#include "ui/state/limit_drafts.h"

namespace kestrand::ui {

std::optional<RiskLimits> InMemoryLimitDrafts::draftOf(const QString& accountId) const {
    const auto it = _drafts.find(accountId);
    if (it == _drafts.end()) {
        return std::nullopt;
    }
    return it->second;
}

void InMemoryLimitDrafts::setDraft(const QString& accountId, const RiskLimits& limits) {
    _drafts.insert_or_assign(accountId, limits);
}

void InMemoryLimitDrafts::clearDraft(const QString& accountId) {
    _drafts.erase(accountId);
}

}  // namespace kestrand::ui
