#pragma once

// A scripted ExchangeClient for the runtime's cycle and lifecycle tests: every answer is
// set by the test, every call is recorded, and any operation can be held open on a latch.

#include <coroutine>
#include <deque>
#include <memory>
#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

#include <QCoreApplication>
#include <QCoroTask>
#include <QMetaObject>
#include <QString>
#include <QStringList>

#include "domain/ports/exchange_client.h"

namespace kestrand::test {

// Coroutines wait here until the test releases them (resumed through the event loop).
class Latch {
public:
    // A plain pointer: gcc 12 may destroy a co_await operand twice. The test owns the latch.
    struct Awaiter {
        Latch* latch;
        bool await_ready() const noexcept { return latch->_open; }
        void await_suspend(std::coroutine_handle<> h) { latch->_waiters.push_back(h); }
        void await_resume() const noexcept {}
    };
    static std::shared_ptr<Latch> make() { return std::make_shared<Latch>(); }
    void release() {
        _open = true;
        for (auto h : std::exchange(_waiters, {})) {
            QMetaObject::invokeMethod(
                QCoreApplication::instance(), [h] { h.resume(); }, Qt::QueuedConnection);
        }
    }
    int waiting() const { return static_cast<int>(_waiters.size()); }

private:
    bool _open = false;
    std::vector<std::coroutine_handle<>> _waiters;
};

inline Latch::Awaiter wait(const std::shared_ptr<Latch>& latch) {
    return Latch::Awaiter{latch.get()};
}

// Shared with the test, so it outlives the client objects the runtime creates and drops.
struct ClientScript {
    // connect: throw with this text (after setting lastError to `connectLastError`).
    std::optional<QString> connectFailure;
    std::optional<QString> connectLastError;
    std::shared_ptr<Latch> connectLatch;  // hold connect open until released
    std::shared_ptr<Latch> disconnectLatch;
    std::shared_ptr<Latch> positionsLatch;  // hold fetchPositions open
    std::shared_ptr<Latch> ordersLatch;     // hold fetchOpenOrders open
    std::shared_ptr<Latch> identityLatch;   // hold fetchAccountIdentity open
    std::shared_ptr<Latch> actionLatch;     // hold cancel, amend and reduce open
    std::optional<QString> identity;
    int rulesMissing = 0;  // instrumentInfo answers none this many times

    std::vector<Position> positions;
    std::vector<OpenOrder> orders;
    Decimal equity{1000};
    std::optional<QString> equityFailure;  // fetchEquity fails with this text: 0 and lastError
    ConnectionState stateAfterConnect = ConnectionState::connected;

    struct Outcome {
        ActionOutcome outcome = ActionOutcome::done;
        std::optional<QString> lastError;
        std::optional<QString> raise;  // throw a plain error instead of answering
        bool removeOrder = false;      // the exchange no longer lists the order afterwards
    };
    std::deque<Outcome> outcomes;  // consumed by the enforcement calls; empty: done

    // Record.
    QStringList calls;  // "connect", "reduce BTCUSDT#0 0.5 Buy", "cancel O1", "amend O1 2", ...
    int created = 0;
    int destroyed = 0;
    int disposed = 0;
    int fetchPositionsCalls = 0;
    int fetchOrdersCalls = 0;

    int count(const QString& prefix) const {
        int n = 0;
        for (const QString& c : calls) {
            n += c.startsWith(prefix) ? 1 : 0;
        }
        return n;
    }
};

class ScriptedClient final : public ExchangeClient {
public:
    explicit ScriptedClient(std::shared_ptr<ClientScript> script) : _s(std::move(script)) {
        ++_s->created;
    }
    ~ScriptedClient() override {
        *_alive = false;
        ++_s->destroyed;
    }

    QCoro::Task<void> connect(ExchangeCredentials credentials) override {
        auto s = _s;
        auto alive = _alive;
        s->calls << QStringLiteral("connect %1 %2")
                        .arg(credentials.apiKey, credentials.isDemo ? "demo" : "live");
        _setState(ConnectionState::connecting);
        if (s->connectLatch) {
            co_await wait(s->connectLatch);
            if (!*alive) {
                // Destroyed while waiting, as the real client may be: end without touching it.
                co_return;
            }
        }
        if (s->connectFailure) {
            _lastError = s->connectLastError;
            _setState(ConnectionState::error);
            throw std::runtime_error(s->connectFailure->toStdString());
        }
        Q_EMIT positionUpdates(s->positions);
        Q_EMIT orderUpdates(s->orders);
        _setState(s->stateAfterConnect);
    }
    QCoro::Task<bool> testConnection() override { co_return true; }
    QCoro::Task<std::optional<QString>> fetchAccountIdentity() override {
        auto s = _s;
        if (s->identityLatch) {
            co_await wait(s->identityLatch);
        }
        co_return std::optional<QString>(s->identity);
    }
    QCoro::Task<Decimal> fetchEquity() override {
        if (_s->equityFailure) {
            _lastError = _s->equityFailure;
            _setState(ConnectionState::error);
            co_return Decimal();
        }
        _lastError.reset();
        co_return Decimal(_s->equity);
    }
    QCoro::Task<Fetched<Position>> fetchPositions() override {
        auto s = _s;
        ++s->fetchPositionsCalls;
        if (s->positionsLatch) {
            co_await wait(s->positionsLatch);
        }
        // QCoro 0.8 moves from a non-const lvalue given to co_return: hand out copies.
        co_return Fetched<Position>{std::vector<Position>(s->positions), true};
    }
    QCoro::Task<Fetched<OpenOrder>> fetchOpenOrders() override {
        auto s = _s;
        auto alive = _alive;
        ++s->fetchOrdersCalls;
        if (s->ordersLatch) {
            co_await wait(s->ordersLatch);
            if (!*alive) {
                co_return Fetched<OpenOrder>{};
            }
        }
        _lastError.reset();  // a successful request clears it, as in the real client
        co_return Fetched<OpenOrder>{std::vector<OpenOrder>(s->orders), true};
    }
    QCoro::Task<std::optional<Instrument>> instrumentInfo(QString symbol) override {
        if (_s->rulesMissing > 0) {
            --_s->rulesMissing;
            co_return std::nullopt;
        }
        co_return Instrument{symbol.toStdString(), Decimal::fromString("0.001"),
                             Decimal::fromString("0.001"), Decimal::fromString("0.1")};
    }

    QCoro::Task<ActionOutcome> cancelOrder(QString orderId, QString) override {
        _s->calls << QStringLiteral("cancel ") + orderId;
        co_return co_await held(orderId);
    }
    QCoro::Task<ActionOutcome> amendOrderQty(Decimal newQty, QString orderId, QString) override {
        _s->calls << QStringLiteral("amend %1 %2")
                         .arg(orderId, QString::fromStdString(newQty.toString()));
        co_return co_await held(orderId);
    }
    QCoro::Task<ActionOutcome> reducePosition(int positionIdx, Decimal qty, QString side,
                                              QString symbol) override {
        _s->calls << QStringLiteral("reduce %1#%2 %3 %4")
                         .arg(symbol)
                         .arg(positionIdx)
                         .arg(QString::fromStdString(qty.toString()), side);
        co_return co_await held(QString());
    }

    ConnectionState connectionState() const override { return _state; }
    std::optional<QString> lastError() const override { return _lastError; }

    QCoro::Task<void> disconnect() override {
        auto s = _s;
        auto alive = _alive;
        s->calls << QStringLiteral("disconnect");
        if (s->disconnectLatch) {
            co_await wait(s->disconnectLatch);
            if (!*alive) {
                co_return;
            }
        }
        _setState(ConnectionState::disconnected);
    }
    void dispose() override {
        ++_s->disposed;
        _s->calls << QStringLiteral("dispose");
    }

    // Test drivers.
    void pushPositions(const std::vector<Position>& list) { Q_EMIT positionUpdates(list); }
    void pushOrders(const std::vector<OpenOrder>& list) { Q_EMIT orderUpdates(list); }
    void setState(ConnectionState s, std::optional<QString> error = std::nullopt) {
        _lastError = std::move(error);
        _setState(s);
    }

private:
    // Waits on the action latch; a client destroyed meanwhile answers `unknown`, as the real
    // one does for a request whose answer never came.
    QCoro::Task<ActionOutcome> held(QString orderId) {
        auto s = _s;
        auto alive = _alive;
        if (s->actionLatch) {
            co_await wait(s->actionLatch);
            if (!*alive) {
                co_return ActionOutcome::unknown;
            }
        }
        co_return answer(orderId);
    }
    ActionOutcome answer(const QString& orderId) {
        if (_s->outcomes.empty()) {
            _lastError.reset();
            return ActionOutcome::done;
        }
        ClientScript::Outcome o = _s->outcomes.front();
        _s->outcomes.pop_front();
        if (o.raise) {
            throw std::runtime_error(o.raise->toStdString());
        }
        _lastError = o.lastError;
        if (o.removeOrder && !orderId.isEmpty()) {
            std::erase_if(_s->orders, [&](const OpenOrder& order) {
                return QString::fromStdString(order.orderId) == orderId;
            });
        }
        return o.outcome;
    }
    void _setState(ConnectionState s) {
        if (s != _state) {
            _state = s;
            Q_EMIT connectionStateChanges(s);
        }
    }

    std::shared_ptr<ClientScript> _s;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
    ConnectionState _state = ConnectionState::disconnected;
    std::optional<QString> _lastError;
};

}  // namespace kestrand::test
