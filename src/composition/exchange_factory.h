#pragma once

#include <memory>

#include <QString>

#include "data/bybit/bybit_endpoints.h"
#include "domain/ports/exchange_client.h"

namespace kestrand {

// The endpoints this process may connect to: the environment's overrides as
// BybitEndpoints::fromEnvironment chooses them, pinned to a loopback simulator in the try-it
// profile. Decided once per process.
const EndpointsChoice& configuredEndpoints();

// A factory over `choice`: "Bybit" (exactly) gives a new BybitExchangeClient on its
// endpoints; any other name throws std::invalid_argument with the message
// "Биржа не поддерживается: " + the name. When the choice refused the overrides every call
// throws std::runtime_error with the refusal, so an account shows why it does not connect.
ExchangeClientFactory exchangeFactoryFor(EndpointsChoice choice);

// The factory the accounts store is handed: exchangeFactoryFor(configuredEndpoints()).
std::unique_ptr<ExchangeClient> createExchange(const QString& exchange);

}  // namespace kestrand
