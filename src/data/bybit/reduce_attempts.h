#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>

#include <QString>

#include "domain/decimal/decimal.h"

namespace kestrand {

// The reduce orders one client has sent, by leg (symbol, index), and the client order id
// each of them carries. Pure: the caller passes exchange time.
//
// An attempt stays `pending` while the exchange may hold an order with its id whose fate is
// unknown; a reduction of the same leg within a minute then re-sends that very order (same
// id), whatever its quantity now (the leg was looked at again and the excess it serves may
// have shrunk), so the exchange executes it at most once. Every other reduction gets a new id: the
// salt, random per client object, keeps ids apart across restarts and reconnections within
// the same minute, where minute and counter alone repeat.
class ReduceAttempts {
public:
    static constexpr std::int64_t reuseMs = 60000;
    static constexpr std::int64_t lifetimeMs = 120000;

    struct Attempt {
        QString orderLinkId;
        std::int64_t createdMs = 0;
        int counter = 0;
        // Set at creation; cleared once the order's fate is settled (answer or confirmation).
        bool pending = true;
    };

    // `salt` goes into every id; empty gives the unsalted id of BybitOrderIds.
    explicit ReduceAttempts(QString salt);

    // 16 lower-case hex digits from the system's random source.
    static QString randomSalt();

    // The attempt to send now: the pending one of this leg when it is under a minute old,
    // else a new one (counter one above a previous attempt under a minute old, else 0).
    // Attempts older than two minutes are forgotten first.
    std::shared_ptr<Attempt> attemptFor(std::int64_t nowMs, int positionIdx, const Decimal& qty,
                                        const QString& symbol);

    // The id of the attempt kept for this leg, if any (`qty` is not part of the key).
    std::optional<QString> linkIdOf(int positionIdx, const Decimal& qty,
                                    const QString& symbol) const;

    const QString& salt() const { return _salt; }
    std::size_t size() const { return _attempts.size(); }

private:
    QString _salt;
    std::map<QString, std::shared_ptr<Attempt>> _attempts;
};

}  // namespace kestrand
