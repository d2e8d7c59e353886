#include "composition/exchange_factory.h"

#include <stdexcept>

#include "data/bybit/bybit_exchange_client.h"
#include "platform/app_profile.h"

namespace kestrand {

const EndpointsChoice& configuredEndpoints() {
    static const EndpointsChoice choice =
        BybitEndpoints::fromEnvironment(/*simulatorOnly=*/AppProfile::current().tryIt);
    return choice;
}

ExchangeClientFactory exchangeFactoryFor(EndpointsChoice choice) {
    return
        [choice = std::move(choice)](const QString& exchange) -> std::unique_ptr<ExchangeClient> {
            if (exchange != QLatin1String("Bybit")) {
                throw std::invalid_argument(
                    (QStringLiteral("Биржа не поддерживается: ") + exchange).toStdString());
            }
            if (!choice.endpoints) {
                throw std::runtime_error(choice.refusal.toStdString());
            }
            BybitExchangeClientOptions options;
            options.rest.endpoints = *choice.endpoints;
            options.stream.endpoints = *choice.endpoints;
            return std::make_unique<BybitExchangeClient>(std::move(options));
        };
}

std::unique_ptr<ExchangeClient> createExchange(const QString& exchange) {
    static const ExchangeClientFactory factory = exchangeFactoryFor(configuredEndpoints());
    return factory(exchange);
}

}  // namespace kestrand
