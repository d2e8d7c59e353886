#include "composition/exchange_factory.h"

#include <stdexcept>

#include "data/bybit/bybit_exchange_client.h"

namespace kestrand {

std::unique_ptr<ExchangeClient> createExchange(const QString& exchange) {
    if (exchange == QLatin1String("Bybit")) {
        return std::make_unique<BybitExchangeClient>();
    }
    throw std::invalid_argument(
        (QStringLiteral("Биржа не поддерживается: ") + exchange).toStdString());
}

}  // namespace kestrand
