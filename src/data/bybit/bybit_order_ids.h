#pragma once

#include <cstdint>

#include <QString>

#include "domain/decimal/decimal.h"

namespace kestrand {

// Client order ids of reduce orders. Pure functions.
//
// A reduction is identified by its seed (symbol, index, quantity). Its client order id
// depends on the seed, the minute of exchange time, a counter and the sending client's
// random salt, so the exchange refuses a second copy of the same order while a new
// reduction after a settled one, or from another client object, gets a fresh id.
class BybitOrderIds {
public:
    BybitOrderIds() = delete;

    static constexpr std::int64_t bucketMs = 60000;

    // symbol + "|" + positionIdx + "|" + the canonical text of qty (the text sent as qty).
    static QString reduceSeed(int positionIdx, const Decimal& qty, const QString& symbol);

    // "qv-" + the first 24 lower-case hex digits of SHA-256(seed + "|" + nowMs / 60000 +
    // "|" + counter, then "|" + salt when the salt is not empty): 27 characters.
    static QString reduceLinkId(std::int64_t nowMs, int positionIdx, const Decimal& qty,
                                int counter, const QString& symbol,
                                const QString& salt = QString());
};

}  // namespace kestrand
