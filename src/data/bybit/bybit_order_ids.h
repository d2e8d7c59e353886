#pragma once

#include <cstdint>

#include <QString>

#include "domain/decimal/decimal.h"

namespace kestrand {

// Client order ids of reduce orders. Pure functions.
//
// A reduction is identified by its seed (symbol, index, quantity). Its client order id
// depends on the seed, the minute of exchange time and a counter, so the exchange refuses
// a second copy of the same order within a minute while a new reduction after a settled
// one gets a fresh id.
class BybitOrderIds {
public:
    BybitOrderIds() = delete;

    static constexpr std::int64_t bucketMs = 60000;

    // symbol + "|" + positionIdx + "|" + the canonical text of qty (the text sent as qty).
    static QString reduceSeed(int positionIdx, const Decimal& qty, const QString& symbol);

    // "qv-" + the first 24 lower-case hex digits of SHA-256(seed + "|" + nowMs / 60000 +
    // "|" + counter): 27 characters.
    static QString reduceLinkId(std::int64_t nowMs, int positionIdx, const Decimal& qty, int counter,
                                const QString& symbol);
};

}  // namespace kestrand
