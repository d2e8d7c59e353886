#pragma once

#include <optional>
#include <unordered_map>

#include <QHash>
#include <QString>

#include "domain/models/limits.h"

namespace kestrand::ui {

// Where the card keeps limits the user edited but has not applied, per account, so a
// draft survives switching to another account and back. Memory only.
class LimitDrafts {
public:
    virtual ~LimitDrafts() = default;
    virtual std::optional<RiskLimits> draftOf(const QString& accountId) const = 0;
    virtual void setDraft(const QString& accountId, const RiskLimits& limits) = 0;
    virtual void clearDraft(const QString& accountId) = 0;
};

// A plain map: the card's own store until the workspace hands it its drafts.
class InMemoryLimitDrafts : public LimitDrafts {
public:
    std::optional<RiskLimits> draftOf(const QString& accountId) const override;
    void setDraft(const QString& accountId, const RiskLimits& limits) override;
    void clearDraft(const QString& accountId) override;

private:
    std::unordered_map<QString, RiskLimits> _drafts;
};

}  // namespace kestrand::ui
