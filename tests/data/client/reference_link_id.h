#pragma once

// Client order ids of reduce orders worked out here from their documented form, so that the
// expected ids do not come from the code under test: "qv-" and the first 24 hex digits of
// SHA-256 of "<symbol>|<index>|<quantity>|<minute of exchange time>|<counter>[|<salt>]".

#include <cstdint>

#include <QByteArray>
#include <QCryptographicHash>
#include <QString>

namespace kestrand::test {

// `seed` as the exchange would be told it: e.g. "BTCUSDT|0|1" (canonical quantity text).
inline QString referenceLinkId(std::int64_t nowMs, const char* seed, int counter,
                               const QString& salt) {
    QByteArray input = QByteArray(seed) + '|' +
                       QByteArray::number(static_cast<qint64>(nowMs / 60000)) + '|' +
                       QByteArray::number(counter);
    if (!salt.isEmpty()) {
        input += '|' + salt.toUtf8();
    }
    return QStringLiteral("qv-") +
           QString::fromLatin1(
               QCryptographicHash::hash(input, QCryptographicHash::Sha256).toHex().left(24));
}

}  // namespace kestrand::test
