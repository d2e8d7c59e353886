/*
 * Builds exchange clients that all draw on the same process-wide request budget and stream gate.
 * createExchange keeps one factory made from the endpoints chosen at first use, and each call of
 * that factory assembles a fresh client. The shared objects are created on first request and then
 * stay for the life of the process.
 */
#include "composition/exchange_factory.h"

#include <stdexcept>

#include <QRandomGenerator>

#include "data/bybit/bybit_exchange_client.h"
#include "platform/app_profile.h"

namespace kestrand {

const EndpointsChoice& configuredEndpoints() {
    // Evaluated on the first call only, so later changes to the environment have no effect.
    static const EndpointsChoice choice =
        BybitEndpoints::fromEnvironment(/*simulatorOnly=*/AppProfile::current().tryIt);
    return choice;
}

namespace {

// Process-wide, never destroyed: transports may still hold them while the process ends, after
// the event loop is gone.
std::shared_ptr<RestBudget> everlasting(RestBudget* budget) {
    // The empty deleter means that releasing the last pointer frees nothing.
    return std::shared_ptr<RestBudget>(budget, [](RestBudget*) {});
}

}  // namespace

const std::shared_ptr<RestBudget>& processRestBudget() {
    static const std::shared_ptr<RestBudget> budget =
        everlasting(new RestBudget(RestBudget::configFromEnvironment()));
    return budget;
}

const std::shared_ptr<RestBudget>& processStreamGate() {
    // The gate reuses RestBudget as a counter of stream opens, with its own limit and a window of
    // 300,000 ms.
    static const std::shared_ptr<RestBudget> gate = everlasting(new RestBudget([] {
        RequestBudgetConfig config;
        config.limit = 250;
        config.windowMs = 5 * 60 * 1000;
        config.banMs = 0;
        return config;
    }()));
    return gate;
}

ExchangeClientFactory exchangeFactoryFor(EndpointsChoice choice) {
    return
        [choice = std::move(choice)](const QString& exchange) -> std::unique_ptr<ExchangeClient> {
            // Checked before the endpoints, so an unknown name gives invalid_argument even when
            // the overrides were refused.
            if (exchange != QLatin1String("Bybit")) {
                throw std::invalid_argument(
                    (QStringLiteral("Биржа не поддерживается: ") + exchange).toStdString());
            }
            // A refusal surfaces when a client is requested; making the factory succeeds either
            // way.
            if (!choice.endpoints) {
                throw std::runtime_error(choice.refusal.toStdString());
            }
            BybitExchangeClientOptions options;
            options.rest.endpoints = *choice.endpoints;
            options.stream.endpoints = *choice.endpoints;
            // Sharing one budget keeps several accounts together under a single limit instead of
            // giving each its own.
            options.rest.budget = processRestBudget();
            options.stream.connectGate = processStreamGate();
            options.stream.jitter = [] { return QRandomGenerator::global()->generateDouble(); };
            return std::make_unique<BybitExchangeClient>(std::move(options));
        };
}

std::unique_ptr<ExchangeClient> createExchange(const QString& exchange) {
    static const ExchangeClientFactory factory = exchangeFactoryFor(configuredEndpoints());
    return factory(exchange);
}

}  // namespace kestrand
