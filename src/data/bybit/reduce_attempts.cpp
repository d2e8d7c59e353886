/*
 * Picks the client order id for each reduce order, keeping the latest attempt of each leg in a
 * map. attemptFor first drops expired attempts, then returns the leg's pending one or replaces it
 * with a new one. The caller and the map share the same attempt object, so clearing its pending
 * flag is what makes the next call issue a new id.
 */
#include "data/bybit/reduce_attempts.h"

#include <QRandomGenerator>

#include "data/bybit/bybit_order_ids.h"

namespace kestrand {
namespace {

QString legOf(int positionIdx, const QString& symbol) {
    return symbol + QLatin1Char('#') + QString::number(positionIdx);
}

}  // namespace

ReduceAttempts::ReduceAttempts(QString salt) : _salt(std::move(salt)) {}

QString ReduceAttempts::randomSalt() {
    const quint64 value = QRandomGenerator::system()->generate64();
    // Pads with zeros to a fixed 16 digits: 255 becomes 00000000000000ff.
    return QStringLiteral("%1").arg(value, 16, 16, QLatin1Char('0'));
}

std::shared_ptr<ReduceAttempts::Attempt> ReduceAttempts::attemptFor(std::int64_t nowMs,
                                                                    int positionIdx,
                                                                    const Decimal& qty,
                                                                    const QString& symbol) {
    // An attempt exactly lifetimeMs old is still kept. Callers that hold a dropped attempt keep
    // their object, but it no longer affects later calls for the leg.
    std::erase_if(_attempts, [nowMs](const auto& entry) {
        return nowMs - entry.second->createdMs > lifetimeMs;
    });
    const QString seed = legOf(positionIdx, symbol);
    std::shared_ptr<Attempt> previous;
    if (const auto it = _attempts.find(seed); it != _attempts.end()) {
        previous = it->second;
    }
    // The limit is inclusive: an attempt 60000 ms old is recent, one 60001 ms old is not.
    const bool recent = previous && nowMs - previous->createdMs <= reuseMs;
    if (previous && previous->pending && recent) {
        // The same order goes out again: the exchange accepts it once or calls it a duplicate.
        return previous;
    }
    auto attempt = std::make_shared<Attempt>();
    // A recent previous attempt is already settled at this point, so its counter 0 becomes 1 and
    // the ids differ. An older one starts again at 0, even if it is still pending.
    attempt->counter = recent ? previous->counter + 1 : 0;
    attempt->createdMs = nowMs;
    attempt->orderLinkId =
        BybitOrderIds::reduceLinkId(nowMs, positionIdx, qty, attempt->counter, symbol, _salt);
    _attempts[seed] = attempt;
    return attempt;
}

std::optional<QString> ReduceAttempts::linkIdOf(int positionIdx, const Decimal& /*qty*/,
                                                const QString& symbol) const {
    const auto it = _attempts.find(legOf(positionIdx, symbol));
    if (it == _attempts.end()) {
        return std::nullopt;
    }
    // Expiry is not checked here, so an old id is returned until the next attemptFor removes it.
    return it->second->orderLinkId;
}

}  // namespace kestrand
