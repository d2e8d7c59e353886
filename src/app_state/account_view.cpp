/*
 * Derives new snapshots of an account and computes figures from one. Both ways of deriving leave
 * the old view as it was: copyWith starts from a full copy and overwrites what is given, while
 * withoutAccountData starts from an empty view and carries over chosen fields, so a field not
 * named there falls back to its default. The queries read the stored positions and limits and
 * change nothing.
 */
#include "app_state/account_view.h"

#include <algorithm>

namespace kestrand {

std::string_view nameOf(AccountPauseReason) {
    return "noCredentials";
}

std::optional<QString> apiKeyTailOf(const QString& apiKey) {
    // A shorter key gives nothing, so the four characters shown are at most a third of the key.
    if (apiKey.size() < 12) {
        return std::nullopt;
    }
    return apiKey.right(4);
}

AccountView AccountView::copyWith(const Changes& c) const {
    AccountView next = *this;
    if (c.label)
        next.label = *c.label;
    if (c.connection)
        next.connection = *c.connection;
    if (c.isDemo)
        next.isDemo = *c.isDemo;
    if (c.hasCredentials)
        next.hasCredentials = *c.hasCredentials;
    if (c.limits)
        next.limits = *c.limits;
    if (c.accountIdentity)
        next.accountIdentity = c.accountIdentity;
    if (c.equity)
        next.equity = c.equity;
    if (c.positions)
        next.positions = *c.positions;
    if (c.openOrders)
        next.openOrders = *c.openOrders;
    if (c.events)
        next.events = *c.events;
    if (c.streak)
        next.streak = c.streak;
    if (c.pausedBy)
        next.pausedBy = c.pausedBy;
    if (c.lastError)
        next.lastError = c.lastError;
    if (c.lastSyncAt)
        next.lastSyncAt = c.lastSyncAt;
    if (c.apiKeyTail)
        next.apiKeyTail = c.apiKeyTail;
    if (c.daily)
        next.daily = *c.daily;
    // These steps run last and win over values set above: passing both lastError and clearError
    // leaves no error. An empty field in Changes means "keep", so clearing needs its own flags.
    if (!next.hasCredentials)
        next.apiKeyTail.reset();
    if (c.clearPausedBy)
        next.pausedBy.reset();
    if (c.clearError)
        next.lastError.reset();
    return next;
}

AccountView AccountView::withoutAccountData(std::optional<QString> newAccountIdentity) const {
    AccountView next;
    next.id = id;
    next.exchange = exchange;
    next.label = label;
    next.connection = connection;
    next.isDemo = isDemo;
    next.hasCredentials = hasCredentials;
    next.limits = limits;
    next.pausedBy = pausedBy;
    next.accountIdentity = std::move(newAccountIdentity);
    // A lockout outlasts a change of keys; the other account's day figures do not.
    next.daily.state.lockout = daily.state.lockout;
    return next;
}

bool AccountView::isProtecting() const {
    return connection == ConnectionState::connected &&
           (limits.isConfigured() || (limits.enabled && limits.hasDailyLossLimit()));
}

std::optional<double> AccountView::worstPositionUsage() const {
    const std::optional<Decimal>& limit = limits.maxPositionValue;
    if (!limit || !limits.hasPositionLimit() || positions.empty()) {
        return std::nullopt;
    }
    const double ceiling = limit->toDouble();
    double worst = 0.0;
    for (const Position& p : positions) {
        // The ratio is not capped: 150 against a limit of 100 gives 1.5.
        worst = std::max(worst, p.notional.toDouble() / ceiling);
    }
    return worst;
}

Decimal AccountView::valueOf(const Position& position) const {
    return position.notional;
}

Decimal AccountView::orderValueOf(const OpenOrder& order) const {
    // The mark price is tried only when both order prices are absent. A price of zero is present,
    // so it gives a value of 0 without looking further.
    std::optional<Decimal> price = order.price ? order.price : order.triggerPrice;
    if (!price) {
        if (const Position* p = _positionFor(order); p && p->markPrice.isPositive()) {
            price = p->markPrice;
        }
    }
    if (!price || !price->isPositive()) {
        return Decimal(0);
    }
    return order.qty * *price;
}

const Position* AccountView::_positionFor(const OpenOrder& order) const {
    const Position* firstOfSymbol = nullptr;
    const PositionSide wanted = order.isBuy() ? PositionSide::long_ : PositionSide::short_;
    for (const Position& p : positions) {
        if (p.symbol != order.symbol) {
            continue;
        }
        if (!firstOfSymbol) {
            firstOfSymbol = &p;
        }
        // A nonzero index decides alone; at 0 the side does, a buy matching a long. Without a
        // match the first position of the symbol is returned, or null if there is none.
        if (order.positionIdx != 0 ? p.positionIdx == order.positionIdx : p.side == wanted) {
            return &p;
        }
    }
    return firstOfSymbol;
}

}  // namespace kestrand
