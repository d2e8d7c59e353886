/*
 * Derives the text that identifies a reduction and hashes it, with the minute, counter and salt,
 * into a fixed-length client order id. The result depends on the arguments alone: nowMs 119999
 * falls in bucket 1 and 120000 in bucket 2, so the id changes there.
 */
#include "data/bybit/bybit_order_ids.h"

#include <QCryptographicHash>

namespace kestrand {

QString BybitOrderIds::reduceSeed(int positionIdx, const Decimal& qty, const QString& symbol) {
    return symbol + QLatin1Char('|') + QString::number(positionIdx) + QLatin1Char('|') +
           QString::fromStdString(qty.toString());
}

QString BybitOrderIds::reduceLinkId(std::int64_t nowMs, int positionIdx, const Decimal& qty,
                                    int counter, const QString& symbol, const QString& salt) {
    // Integer division truncates toward zero, as the bucket must.
    QString digestInput = reduceSeed(positionIdx, qty, symbol) + QLatin1Char('|') +
                          QString::number(static_cast<qint64>(nowMs / bucketMs)) +
                          QLatin1Char('|') + QString::number(counter);
    // Without a salt no separator is added either, so the digest input ends with the counter.
    if (!salt.isEmpty()) {
        digestInput += QLatin1Char('|') + salt;
    }
    const QByteArray hash =
        QCryptographicHash::hash(digestInput.toUtf8(), QCryptographicHash::Sha256).toHex();
    return QStringLiteral("qv-") + QString::fromLatin1(hash.left(24));
}

}  // namespace kestrand
